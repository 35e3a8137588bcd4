/*
 * Tests what charts have in common through a plain chart whose hooks stand in for the layout and
 * content of a real one. Most tests set up a chart and then read pixels, encoded bytes or box
 * coordinates. Several change the chart after its picture has been read, because settings,
 * painting and later additions have to work together in a fixed order: layout, objects behind the
 * content, the content, objects in front.
 */
#include "chart/chart.h"
#include "chart/line.h"
#include "plain_chart.h"
#include "support/outputs.h"
#include "support/system.h"
#include "text/box/kvml_table.h"
#include "text/box/text_box.h"
#include "text/format/kv_parser.h"

namespace plotwerk::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;

/// Writes its name into a log when it is painted.
class Witness final : public DrawObj {
public:
    // The log is held by reference and the name by pointer, so both must outlive the object: the
    // test declares its log before the chart and passes string literals.
    Witness(std::string& log, const char* name, int z) : log_(log), name_(name) { setZOrder(z); }
    void paint(DrawArea*) override { log_ += name_; }

private:
    std::string& log_;
    const char* name_;
};

TEST(BaseChart, PaintsObjectsInZOrderAroundItsContentAndOnlyOnce) {
    std::string log;
    const auto chart = PlainChart::create(20, 20);
    const auto add = [&](const char* name, int z) { chart->addDrawObj(new Witness(log, name, z)); };
    add("front1 ", kChartFrontZ);
    add("4096 ", 4096);
    add("front2 ", kChartFrontZ);
    add("4095 ", 4095);
    chart->layoutLegendHook = [&] { log += "legend "; };
    chart->layoutHook = [&] {
        log += "layout ";
        // An object added during layout still takes its place by z order: "back" is painted first
        // although it was added last.
        add("back ", kChartBackZ);
    };
    chart->paintHook = [&] {
        log += "( ";
        // Objects just below the content, such as 4095, are painted before the hook runs. This
        // call brings out 4096 in the middle of the content, and what lies above follows after the
        // hook.
        chart->paintObjectsUpTo(kGridLinesZ);
        log += ") ";
    };

    chart->layoutLegend();
    chart->makeChart3();
    // The two objects at the front share a z value and keep the order in which they were added.
    EXPECT_EQ(log, "legend layout back 4095 ( 4096 ) front1 front2 ");

    log.clear();
    add("late1 ", 9);
    add("late2 ", 1);
    chart->layout();
    chart->makeChart3();
    chart->makeChart3();
    // Once the picture exists, additions reach it in the order they were made, z 9 before z 1, and
    // once only. Neither the layout hook nor the paint hook runs again.
    EXPECT_EQ(log, "late1 late2 ");
}

TEST(BaseChart, BackgroundMayUseAColourOfTheChartAndClearsAPaintedPicture) {
    const auto chart = PlainChart::create(40, 30);
    // The gradient runs from x = 10 to x = 30 and holds its end colours beyond, so x = 5 is pure
    // red and x = 35 nearly blue.
    chart->setBackground(chart->linearGradientColor(10, 0, 30, 0, kRed, kBlue), kGreen);
    chart->addLine(0, 20, 39, 20);
    EXPECT_EQ(chart->pixelAt(5, 5), kRed);
    EXPECT_GT(blueOf(colorBits(chart->pixelAt(35, 5))), 250);
    EXPECT_EQ(chart->pixelAt(39, 29), kGreen);
    EXPECT_EQ(chart->pixelAt(5, 20), kBlack);

    chart->setBackground(kBlue);
    // The black line was here a moment ago; the new background has wiped it out.
    EXPECT_EQ(chart->pixelAt(5, 20), kBlue);
    chart->setSize(60, 30);
    EXPECT_EQ(chart->pixelAt(55, 20), kBlue);
}

TEST(BaseChart, BackgroundImageIsAlignedTiledOrSkipped) {
    const std::string file = scratchPath("tile.png");
    // The tile is a 4 by 4 red chart, written by the library itself.
    ASSERT_TRUE(PlainChart::create(4, 4, kRed)->makeChart(file.c_str()));
    const struct {
        std::string file;
        int alignment, topLeft, middle, bottomRight;
    } cases[] = {{file, kTopLeft, kRed, kWhite, kWhite},
                 {file, kCenter, kWhite, kRed, kWhite},
                 {file, kBottomRight, kWhite, kWhite, kRed},
                 {file, 10, kRed, kRed, kRed},
                 {scratchPath("missing.png"), kCenter, kWhite, kWhite, kWhite}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alignment);
        const auto chart = PlainChart::create(30, 20);
        // Alignment 10 repeats the tile over the whole chart. A file that cannot be read leaves
        // the background white.
        chart->setBgImage(c.file.c_str(), c.alignment);
        EXPECT_EQ(chart->pixelAt(0, 0), c.topLeft);
        EXPECT_EQ(chart->pixelAt(15, 10), c.middle);
        EXPECT_EQ(chart->pixelAt(29, 19), c.bottomRight);
    }
}

TEST(BaseChart, CornerRadiiAreLimitedByTheSizeAndTheirNeighbours) {
    const auto picture = [](Size size, BoxCornerRadii r) {
        const auto chart = PlainChart::create(size.width, size.height, kRed, kBlack);
        chart->setRoundedFrame(kBlue, r.topLeft, r.topRight, r.bottomRight, r.bottomLeft);
        EXPECT_EQ(chart->pixelAt(0, 0), kBlue);
        return textOf(chart->makeChart(kDisplayListOutput));
    };
    // Negative radii take over the first one, and 10 is cut to 7, the whole half of 15.
    EXPECT_EQ(picture({15, 15}, {10, -1, -1, -1}), picture({15, 15}, {7, 7, 7, 7}));
    // With no radius at the corners beside it, the first may use the full height of 20.
    EXPECT_EQ(picture({40, 20}, {30, 0, 0, -5}), picture({40, 20}, {20, 0, 0, 0}));
    // Shows that the comparison notices a single pixel, and that the limit is not below 20.
    EXPECT_NE(picture({40, 20}, {30, 0, 0, 0}), picture({40, 20}, {19, 0, 0, 0}));
}

TEST(BaseChart, ThickFrameHasItsThreeColoursAndPushesTitlesInwards) {
    const auto plain = PlainChart::create(200, 100);
    const auto framed = PlainChart::create(200, 100);
    framed->setThickFrame(6, kRed, kGreen, kBlue);
    const auto growth = [&](int place) {
        const TextBox* before = plain->addTitle2(place, "T");
        const TextBox* after = framed->addTitle2(place, "T");
        // Margins passed in come back without the frame's width added; with {} the box's own
        // margins are returned, frame included.
        EXPECT_EQ(after->adjustMargins({3, 3, 3, 3}).horizontal(), 6);
        const Margins a = before->adjustMargins({});
        const Margins b = after->adjustMargins({});
        // The differences between the framed and the plain chart are what the frame alone
        // contributes, whatever the font's own margins are.
        return std::vector{b.left - a.left, b.right - a.right, b.top - a.top, b.bottom - a.bottom};
    };
    EXPECT_EQ(growth(kTopRight), (std::vector{6, 6, 6, 1}));
    EXPECT_EQ(growth(kBottomLeft), (std::vector{6, 6, 0, 6}));
    EXPECT_EQ(growth(kLeft), (std::vector{6, 0, 6, 6}));
    EXPECT_EQ(growth(kRight), (std::vector{0, 6, 6, 6}));
    // A centred title touches no edge, and 42 names no place, so neither is moved.
    EXPECT_EQ(growth(kCenter), (std::vector{0, 0, 0, 0}));
    EXPECT_EQ(growth(42), (std::vector{0, 0, 0, 0}));

    // From the edge inwards the frame shows its outer colour, its face and its inner colour within
    // six pixels; x = 7 is already the chart.
    EXPECT_EQ(framed->pixelAt(0, 30), kGreen);
    EXPECT_EQ(framed->pixelAt(3, 30), kRed);
    EXPECT_EQ(framed->pixelAt(5, 30), kBlue);
    EXPECT_EQ(framed->pixelAt(7, 30), kWhite);
}

TEST(BaseChart, TitlesSpanTheirSide) {
    const auto chart = PlainChart::create(200, 100);
    const auto bounds = [&](int place) {
        const Outline box = chart->addTitle2(place, "Title")->getPreciseCoor();
        return Rect{box[0], box[1], box[2], box[3]};
    };
    // The thickness depends on the font, so it is measured once at the top and then expected at
    // the other sides, lengthways or across. Coordinates are inclusive: 200 pixels end at 199.
    const int band = bounds(kTop).height();
    EXPECT_EQ(bounds(kTop), (Rect{0, 0, 199, band - 1}));
    EXPECT_EQ(bounds(kBottomRight), (Rect{0, 100 - band, 199, 99}));
    EXPECT_EQ(bounds(kLeft), (Rect{0, 0, band - 1, 99}));
    EXPECT_EQ(bounds(kRight), (Rect{200 - band, 0, 199, 99}));
    EXPECT_TRUE(bounds(kCenter).contains(100, 50));
    EXPECT_LT(bounds(kCenter).width(), 100);
}

TEST(BaseChart, ImageMapFollowsThePictureIntoItsShadow) {
    const struct {
        int shadowColor;
        Point shift;
        const char* metrics;
    } cases[] = {{0x888888, {8, 8}, "w=60&h=50&vl=0&vt=0&vw=39&vh=29"},
                 {kTransparent, {0, 0}, "w=40&h=30&vl=0&vt=0&vw=39&vh=29"}};
    for (const auto& c : cases) {
        const auto chart = PlainChart::create(40, 30, kRed, kGreen);
        // The blur of 10 adds 10 pixels on either side, 40 + 20 = 60, and the offset of 2 moves
        // the picture back towards the corner, 10 - 2 = 8. A transparent shadow adds nothing.
        chart->setDropShadow(c.shadowColor, 2, BaseChart::kSameAsOffsetX, 10);
        EXPECT_EQ(chart->pixelAt(c.shift.x, c.shift.y), kGreen);
        EXPECT_EQ(chart->getHTMLImageMap("u", "", "", 100, 0), plainChartArea(100 + c.shift.x, c.shift.y));
        EXPECT_STREQ(chart->getChartMetrics(), c.metrics);
        EXPECT_STREQ(chart->getVelkaroModel(""), "{}");
    }
}

TEST(BaseChart, OutputFormatsAreChosenByNumberOrEnding) {
    const auto chart = PlainChart::create(20, 20);
    // The WBMP signature contains zero bytes, so its length is given explicitly; 0x14 is the
    // chart's width and height of 20. Numbers that name no format, 42 and -1, yield PNG.
    const std::pair<int, std::string> signatures[] = {{kPngOutput, "\x89PNG"},   {kGifOutput, "GIF8"},
                                                      {kJpegOutput, "\xFF\xD8"}, {kWbmpOutput, {"\0\0\x14\x14", 4}},
                                                      {kBmpOutput, "BM"},        {kScreenOutput, "BM"},
                                                      {42, "\x89PNG"},           {-1, "\x89PNG"},
                                                      {kSvgOutput, "<?xml"},     {kCompressedSvgOutput, "\x1F\x8B"},
                                                      {kPdfOutput, "%PDF"}};
    for (const auto& [format, signature] : signatures) {
        const char* data = nullptr;
        int length = 0;
        ASSERT_TRUE(chart->makeChart2(format, &data, &length)) << format;
        EXPECT_THAT(std::string(data, length), StartsWith(signature)) << format;
    }

    // The ending is recognised in capitals too.
    EXPECT_TRUE(chart->makeChart(scratchPath("chart.GIF").c_str()));
    EXPECT_THAT(readFile(scratchPath("chart.GIF")), StartsWith("GIF8"));
    EXPECT_TRUE(chart->makeChart(""));
    EXPECT_FALSE(chart->makeChart(scratchPath("no/such/folder.png").c_str()));
}

TEST(BaseChart, DynamicLayerComesOffAgain) {
    const auto chart = PlainChart::create(20, 20);
    chart->addLine(0, 5, 19, 5, kRed);
    // The blue line lies exactly over the red one, so the same pixel shows whether the layer
    // covers the picture and whether it leaves anything behind.
    chart->initDynamicLayer()->hline(0, 19, 5, kBlue);
    EXPECT_EQ(chart->pixelAt(9, 5), kBlue);
    chart->removeDynamicLayer();
    EXPECT_EQ(chart->pixelAt(9, 5), kRed);
}

TEST(BaseChart, PaletteIsEditedByIndexColourOrList) {
    const auto chart = PlainChart::create(20, 20);
    EXPECT_EQ(chart->getColor(chart->autoColor()), 0xFF3333);
    // The call in the line above took the first data colour, so this one returns the second.
    EXPECT_EQ(chart->autoColor(), kDataColor + 1);
    EXPECT_EQ(chart->getColor(kPalette + 39), 0x999999);
    // One index past the last entry, 39, leads back to the first data colour.
    EXPECT_EQ(chart->getColor(kPalette + 40), 0xFF3333);

    // -1 ends the list, so the blue after it must not reach the third data colour.
    const int marked[] = {kRed, kGreen, -1, kBlue};
    chart->setColors(kDataColor, +marked);
    chart->setColor(2, kBlue);
    // This list has no -1 among its 65535 entries and changes nothing, as the checks below show.
    // The vector is exactly that long, so reading one entry further would leave it.
    chart->setColors(std::vector<int>(65535, kRed).data());
    EXPECT_EQ(chart->getColor(kDataColor + 1), kGreen);
    EXPECT_EQ(chart->getColor(kDataColor + 2), 0x6666FF);
    EXPECT_EQ(chart->getColor(kTextColor), kBlue);
}

TEST(BaseChart, FormatsValuesAndExtraFieldsWithItsOwnSettings) {
    const auto chart = PlainChart::create(20, 20);
    chart->setNumberFormat('.', ',');
    EXPECT_STREQ(chart->formatValue(1234.5, "2"), "1.234,50");
    EXPECT_STREQ(chart->formatValue(1234.5, nullptr), "1.234,5");
    // The value inside the expression is taken as a plain number, doubled to 2469 and only then
    // formatted. The unknown name stays as written.
    EXPECT_STREQ(chart->formatValue(1234.5, "{value|2} {other} {={value}*2}"), "1.234,50 {other} 2.469");

    const char* const texts[] = {"a", "b"};
    const double numbers[] = {1.5, Chart::chartTime(2020, 1, 1)};
    chart->addExtraField(texts);
    chart->addExtraField2(numbers);
    const Formatter& formatter = *chart->getFormatter();
    const auto resolve = [&](KVParser& parser, std::string_view name) {
        // 0 is the index that dsField names use, 1 the one for field names: field0 gives "b",
        // dsField1 gives 1.5 and field1 the date. Fields are numbered in the order they were
        // added.
        chart->formatCustomAttr(parser, formatter, 0, 1, name);
    };
    EXPECT_EQ(expandTemplate("{field0} {dsField1} {field1} {field5}", 0, formatter, resolve),
              "b 1,5 Jan 01, 2020 {field5}");
}

TEST(BaseChart, SurvivesExtremeSettings) {
    // Sizes of zero or less become one pixel, which the metrics confirm. INT_MAX for radius, frame
    // and position makes careless additions overflow, and the null texts must be accepted.
    for (const int n : {INT_MIN, -1, 0}) {
        const auto chart = PlainChart::create(n, n, kWhite, kBlack, 2);
        chart->setRoundedFrame(kWhite, INT_MAX, n);
        chart->setThickFrame(INT_MAX);
        for (int place = 0; place <= 10; ++place) chart->addTitle2(place, "Title", nullptr);
        chart->addText(n, INT_MAX, nullptr, nullptr);
        chart->addTable(n, n, kCenter, 1, 1)->setText(0, 0, "cell");
        EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
        EXPECT_THAT(chart->getChartMetrics(), HasSubstr("w=1&h=1&"));
    }
}

}  // namespace
}  // namespace plotwerk::test
