/*
 * Checks charts that hold other charts: where children are drawn, what the image map, model and
 * metrics say about them, and what happens when one side is destroyed or a chart contains itself.
 * Offsets add up along the path from the outermost chart, and the same sums must appear in pixels,
 * links and model. PlainChart stands in as the child, since its colour and its single link area
 * are easy to find.
 */
#include "chart/multi_chart.h"

#include "plain_chart.h"

namespace plotwerk::test {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

class MultiChartTest : public testing::Test {
protected:
    Owned<MultiChart> outer{MultiChart::create(200, 100)};
    Owned<MultiChart> inner{MultiChart::create(80, 70)};
    Owned<PlainChart> red = PlainChart::create(30, 20, kRed);
    Owned<PlainChart> blue = PlainChart::create(30, 20, kBlue);
};

TEST_F(MultiChartTest, NestedChartsAppearAtTheirAbsoluteOffsets) {
    inner->addChart(10, 20, red.get());
    // A null chart is not counted, so blue gets index 1.
    inner->addChart(0, 0, nullptr);
    inner->addChart(30, 30, blue.get());
    outer->addChart(100, 5, inner.get());

    EXPECT_EQ(inner->getChartCount(), 2);
    EXPECT_EQ(inner->getChart(1), blue.get());
    for (const int index : {-2, -1, 2}) EXPECT_EQ(inner->getChart(index), nullptr);
    EXPECT_EQ(red->getAbsOffsetX(), 110);
    EXPECT_EQ(red->getAbsOffsetY(), 25);

    DrawArea* picture = outer->makeChart3();
    EXPECT_EQ(picture->getPixel(109, 25), kWhite);
    EXPECT_EQ(picture->getPixel(110, 25), kRed);
    // Red covers 110 to 139 across and 25 to 44 down, so this point lies in both charts and shows
    // that the later one is drawn on top.
    EXPECT_EQ(picture->getPixel(130, 35), kBlue);
    EXPECT_EQ(outer->getHTMLImageMap("u", "", "", 1, 1), plainChartArea(111, 26) + plainChartArea(131, 36));
    EXPECT_STREQ(outer->getVelkaroModel(""), R"({"charts":[{"x":100,"y":5,"c":{"charts":[)"
                                             R"({"x":110,"y":25,"c":{}},{"x":130,"y":35,"c":{}}]}}]})");
}

TEST_F(MultiChartTest, MainChartGivesTheDataArea) {
    outer->addChart(10, 50, red.get());
    outer->addChart(60, 5, blue.get());
    outer->makeChart3();
    // Extents are one less than sizes. The outer chart as its own main chart gives the union of
    // its children, from (10, 5) to (89, 69), hence 79 and 64. Without a main chart the whole
    // picture counts.
    const std::pair<const BaseChart*, std::string> cases[] = {{red.get(), "vl=10&vt=50&vw=29&vh=19"},
                                                              {outer.get(), "vl=10&vt=5&vw=79&vh=64"},
                                                              {inner.get(), "vl=0&vt=0&vw=79&vh=69"},
                                                              {nullptr, "vl=0&vt=0&vw=199&vh=99"}};
    for (const auto& [main, area] : cases) {
        outer->setMainChart(main);
        EXPECT_EQ(outer->getChart(MultiChart::kMainChartIndex), main);
        EXPECT_EQ(outer->getChartMetrics(), "w=200&h=100&" + area);
    }
}

TEST_F(MultiChartTest, EitherSideMayBeDestroyedFirst) {
    for (MultiChart* multi : {outer.get(), inner.get()}) {
        multi->addChart(10, 20, red.get());
        multi->addChart(40, 40, blue.get());
        multi->setMainChart(red.get());
    }
    // Inner makes its picture while red exists and keeps it afterwards. Outer makes its own only
    // after red is gone, so it shows the background there.
    inner->makeChart3();
    red.reset();
    EXPECT_EQ(inner->makeChart3()->getPixel(10, 20), kRed);
    EXPECT_EQ(outer->makeChart3()->getPixel(10, 20), kWhite);
    EXPECT_EQ(outer->getChartCount(), 1);
    EXPECT_EQ(outer->getHTMLImageMap("u"), plainChartArea(40, 40));
    EXPECT_STREQ(outer->getChartMetrics(), "w=200&h=100&vl=0&vt=0&vw=199&vh=99");

    EXPECT_EQ(blue->getAbsOffsetX(), 40);
    inner.reset();
    // Blue was added to inner last and took its offset from there, so it falls back to 0 although
    // outer still lists it.
    EXPECT_EQ(blue->getAbsOffsetX(), 0);
    EXPECT_EQ(blue->pixelAt(0, 0), kBlue);
}

TEST_F(MultiChartTest, CyclesEndWhereTheyClose) {
    outer->addChart(100, 0, inner.get());
    outer->addChart(1, 1, outer.get());
    inner->addChart(10, 20, red.get());
    inner->addChart(2, 2, outer.get());
    outer->setMainChart(inner.get());
    inner->setMainChart(outer.get());

    EXPECT_EQ(outer->makeChart3()->getPixel(110, 20), kRed);
    EXPECT_EQ(outer->getHTMLImageMap("u"), plainChartArea(110, 20));
    EXPECT_EQ(red->getAbsOffsetX(), 110);
    // The main charts lead from outer to inner at 100 and back to outer at 2, where the chain
    // closes and outer counts with its full width, whose last pixel is 199.
    EXPECT_EQ(outer->getProperty(kDataAreaEdgeProperty + kRight), 100 + 2 + 199);
    // A chart met again on its own path is written with empty content, which ends the recursion.
    EXPECT_STREQ(outer->getVelkaroModel(""),
                 R"({"charts":[{"x":102,"y":2,"c":{"charts":[{"x":110,"y":20,"c":{}},{"x":102,"y":2,"c":{}}]}},)"
                 R"({"x":0,"y":0,"c":{}}]})");
}

}  // namespace
}  // namespace plotwerk::test
