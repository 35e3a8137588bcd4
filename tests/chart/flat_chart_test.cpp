/*
 * Drives the library through its flat C functions, as a caller without the C++ classes would: it
 * builds a panel with a line and a legend inside a board, encodes the board and reads back bytes,
 * a pixel and coordinates. Handles must be converted to their base type before the shared
 * functions accept them.
 */
#include <gmock/gmock.h>

#include "plotwerk/plotwerk.h"

namespace plotwerk::test {
namespace {

TEST(FlatChart, BuildsAndEncodesADashboard) {
    constexpr int kNone = static_cast<int>(0xFF000000);
    constexpr int kFirstDataColor = static_cast<int>(0xFFFF0008);
    constexpr int kTeal = 0x008080;
    MultiChart* board = CMultiChart_create(200, 120, 0xFFFFFF, kNone, 0);
    BaseChart* panel = MultiChart2BaseChart(CMultiChart_create(150, 100, 0xEEEEEE, 0, 0));
    CMultiChart_addChart(board, 30, 10, panel);

    CBaseChart_setColors(panel, kFirstDataColor, &kTeal, 1);
    CLine_setWidth(CBaseChart_addLine(panel, 0, 90, 149, 90, kFirstDataColor, 1), 5);
    LegendBox* legend = CBaseChart_addLegend(panel, 0, 0, true, nullptr, 10);
    CLegendBox_addKey(legend, "Sales", kFirstDataColor, -1, nullptr);
    CTextBox_setMargin(LegendBox2TextBox(legend), 4);

    BaseChart* chart = MultiChart2BaseChart(board);
    const char* data = nullptr;
    int length = 0;
    ASSERT_TRUE(CBaseChart_makeChart2(chart, 0, &data, &length));
    EXPECT_THAT(std::string(data, length), testing::StartsWith("\x89PNG"));
    // The panel lies at (30, 10), so its line at y = 90 runs at 100 on the board. Row 101 is teal
    // only if the width of 5 and the replaced data colour both took effect.
    EXPECT_EQ(CDrawArea_getPixel(CBaseChart_makeChart3(chart), 100, 101), kTeal);
    // The key starts at the panel's offset plus the margin: 30 + 4 = 34 and 10 + 4 = 14.
    EXPECT_THAT(CLegendBox_getImageCoor(legend, 0, CBaseChart_getAbsOffsetX(panel), CBaseChart_getAbsOffsetY(panel)),
                testing::HasSubstr("\"34,14,"));

    const char* const months[] = {"Januar", "Februar"};
    CBaseChart_setMonthNames(chart, months, 2);
    EXPECT_STREQ(CBaseChart_formatValue(chart, CChart_chartTime(2024, 2, 1, 0, 0, 0), "mmm yyyy"), "Februar 2024");

    for (BaseChart* handle : {chart, panel, MultiChart2BaseChart(nullptr)}) CBaseChart_destroy(handle);
}

}  // namespace
}  // namespace plotwerk::test
