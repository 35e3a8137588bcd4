/*
 * Checks the static helpers of Chart: integer codes for colours, effects, shapes and filters, then
 * searching, time conversion and symbol outlines. Expected codes are written as literal bit
 * patterns, so a changed layout shows even if the code that reads it changes in step. The first
 * and last tests are linked, since makePolygon takes the codes that shapeCode and arrowShape
 * return.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "base/color.h"
#include "chart/chart.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Sizes are capped to the low twelve bits, so flatBorder(5000) ends in FFF, which is 4095. A
// negative border negates the whole code, and INT_MIN, whose magnitude does not fit an int, must
// be capped too.
TEST(ChartStatics, CodesHaveTheBitsThatCallersStore) {
    const std::pair<int, uint32_t> cases[] = {
        {Chart::glassEffect(), 0x933037},
        {Chart::glassEffect(9, kRight, INT_MAX), 0x9F3FFF},
        {Chart::glassEffect(-1, kLeft, INT_MIN), 0x943032},
        {Chart::softLighting(), 0x993036},
        {Chart::softLighting(kLeft, -7), 0x9D3007},
        {Chart::softLighting(kBottomRight, 0), 0x993000},
        {Chart::flatBorder(5000), 0x600FFF},
        {Chart::flatBorder(-5), -0x600005},
        {Chart::flatBorder(INT_MIN), -0x600FFF},
        {Chart::barLighting(), 0x10008F4B},
        {Chart::metalColor(0xFF0000), 0xFF820F00},
        {Chart::metalColor(0x80190809, -45), 0xFF838101},
        {Chart::metalColor(0, 158), 0xFF840000},
        {Chart::metalColor(kLineColor), 0xFF82F801},
        {Chart::metalColor(kDynamicColorBase + 3, 0), 0xFF80F003},
        {Chart::metalColor(kPalette + 0x8800, 0), 0xFF800080},
        {Chart::metalColor(kAutoColor), 0xFF000000},
        {Chart::metalColor(toColor(0xF7123456)), 0xFF000000},
        {Chart::arrowShape(), 0x3265912},
        {Chart::arrowShape(-90, 2, -1, NAN), 0xB7200012},
        {Chart::encodeFilter(kStartOfDayFilter, 3, 0.5), 0x28000003},
        {Chart::encodeFilter(kStartOfSecondFilter, -1, 7), 0xBFFFFFFF},
    };
    for (const auto& c : cases) EXPECT_EQ(static_cast<uint32_t>(c.first), c.second) << "case " << &c - cases;
    EXPECT_EQ(filterTagOf(Chart::encodeFilter(kStartOfSecondFilter, 1, 0)), kStartOfSecondFilter);
}

TEST(ChartStatics, SearchInterpolatesAndStaysWithinTheValues) {
    const double values[] = {1, 2, 2, 6};
    const std::pair<double, double> cases[] = {{0, 0}, {1.25, 0.25}, {2, 1}, {5, 2.75}, {9, 3}};
    // For 5 the index is 2 + (5 - 2) / (6 - 2) = 2.75. Of the two equal values, 2 gives the first
    // index, and values beyond either end stop at 0 or 3.
    for (const auto& [value, index] : cases) EXPECT_EQ(Chart::bSearch(values, value), index);
    EXPECT_EQ(Chart::bSearch({}, 1), -1);
}

TEST(ChartStatics, TimesConvertBothWays) {
    EXPECT_EQ(Chart::chartTime(1970, 1, 1), 62135596800.0);
    EXPECT_EQ(Chart::getChartYMD(Chart::chartTime(2024, 2, 29, 23, 59, 59) + 0.9), 20240229);
    EXPECT_EQ(Chart::getChartWeekDay(Chart::chartTime(2024, 1, 7)), 0);
    // 1700000000 is 22:13:20 in UTC. The tolerance of 14 hours leaves room for a result in local
    // time, whatever the zone of the machine.
    EXPECT_NEAR(Chart::chartTime2(1700000000), Chart::chartTime(2023, 11, 14, 22, 13, 20), 14 * 3600);
    EXPECT_EQ(Chart::chartTime2(-5), Chart::chartTime2(0));
}

TEST(ChartStatics, ShapesHaveTheirOutlines) {
    const auto outline = [](ShapeKind kind, int parameter) { return Chart::makePolygon(shapeCode(kind, parameter)); };
    EXPECT_THAT(outline(kPolygonShape, 5), ElementsAre(0, 1000, 476, 655, 294, 95, -294, 95, -476, 655));
    EXPECT_THAT(outline(kFlatTopPolygonShape, 6),
                ElementsAre(250, 933, 500, 500, 250, 67, -250, 67, -500, 500, -250, 933));
    EXPECT_EQ(outline(kFlatTopPolygonShape, 4), outline(kSquareShape, 0));
    EXPECT_EQ(outline(kStarShape, 2), outline(kCircleShape, 0));
    // Each point of a star has an outer and an inner corner with two coordinates each, hence four
    // numbers per point.
    for (int points = 3; points < 12; ++points) EXPECT_THAT(outline(kStarShape, points), SizeIs(4 * points));
    EXPECT_THAT(Chart::makePolygon(15), IsEmpty());

    EXPECT_THAT(Chart::makePolygon(Chart::arrowShape(270)),
                ElementsAre(-500, 500, 0, 1000, 0, 750, 500, 750, 500, 250, 0, 250, 0, 0));
    // A stem of no width adds no corners, so three remain: the head is 0.5 * 1000 wide and starts
    // at 0.2 * 1000.
    EXPECT_THAT(Chart::makePolygon(Chart::arrowShape(0, 0.5, 0, 0.2)), ElementsAre(0, 1000, 250, 200, -250, 200));
    const std::vector<int> slanted = Chart::makePolygon(Chart::arrowShape(42, 1, 1, 0));
    EXPECT_EQ(slanted[12], -500) << "a turned arrow shrinks to fit its box";
}

}  // namespace
}  // namespace plotwerk::test
