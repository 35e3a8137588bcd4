/*
 * Checks trend layers through what they paint, the hot spots they map and the numbers they report.
 * Most tests put a few points on a probe chart with both axes from 0 to 100, then compare pixels
 * or outline corners with positions worked out by hand. On that chart x = 0 to 100 spans columns
 * 50 to 450 and y = 0 to 100 spans rows 330 up to 30. Hot spots exist only after layout, so tests
 * lay out or paint before asking for them. The last tests feed extreme data and enormous plot
 * areas.
 */
#include "layers/trend/trend_layer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "chart/legend_box.h"
#include "draw/line_obj.h"
#include "layers/trend/trend_geometry.h"
#include "picture_checks.h"
#include "plotwerk/trend_layer.h"
#include "support/counted_level.h"
#include "viewer/image_map_handler.h"

namespace plotwerk::test {
namespace {

using testing::HasSubstr;
using Values = std::vector<double>;

// Gives 4 pixels to a unit of x and 3 to a unit of y, which the expected coordinates rely on.
TrendLayer* addTrend(const ProbeChart& chart, const Values& x, const Values& y, int type = 1, int depth = 0) {
    chart.scaleBothAxesTo100();
    TrendLayer* layer = chart->addTrendLayer2(x, y, kBlueFill, "Fit", depth);
    layer->setRegressionType(type);
    layer->setLineWidth(3);
    return layer;
}

TEST(TrendLayer, StraightLinesEndAtThePlotArea) {
    // The hot spot reaches 5 pixels to each side of the line. The third fit, y = 4x - 150, meets
    // the bottom at x = 37.5 (column 200) and the top at 62.5 (column 300), so it ends there and
    // not at the sides. Type 0 runs through the origin, so one point is enough for the diagonal. A
    // line wholly above the plot area, or one without usable values, has no hot spot.
    const struct {
        Values x, y;
        int type;
        std::vector<int> hotSpot;
    } cases[] = {
        {{10, 20}, {50, 50}, 1, {50, 175, 450, 185}},
        {{25, 25}, {10, 90}, 1, {145, 30, 155, 330}},
        {{40, 60}, {10, 90}, 1, {204, 331, 195, 328, 295, 28, 304, 31}},
        {{50}, {50}, 0, {53, 334, 47, 326, 447, 26, 453, 34}},
        {{10, 20}, {150, 150}, 1, {}},
        {{10, 20}, {kNoValue, NAN}, 0, {}},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        TrendLayer* layer = addTrend(chart, c.x, c.y, c.type);
        chart->layout();
        EXPECT_EQ(hotSpotOf(layer, -1, 0), c.hotSpot);
    }
}

TEST(TrendLayer, TheHotSpotLiesOnTheCurve) {
    const Values x{10, 30, 50, 70}, y{30, 36, 45, 55};
    for (const int type : {1, 2, -1, -2}) {
        for (const bool swap : {false, true}) {
            SCOPED_TRACE(testing::Message() << type << ' ' << swap);
            const ProbeChart chart;
            chart->swapXY(swap);
            addTrend(chart, x, y, type, type == 1 ? 0 : 15);
            chart->makeChart3();
            // The map is read back as a viewer would read it: 1 is the first hot spot, 0 is none.
            const Owned<ImageMapHandler> map(ImageMapHandler::create(chart->getHTMLImageMap("a")));
            int found = 0;
            for (int column = 130; column < 350; column += 10) {
                for (int row = 60; row < 300; ++row) {
                    // Only pixels of exactly the fill colour count, so shaded or blended ones are
                    // passed over.
                    if (chart.pixel(column, row) != kBlueFill) continue;
                    ++found;
                    EXPECT_EQ(map->getHotSpot(column, row), 1);
                    // A spot 30 pixels right and down must miss, which an outline swollen over the
                    // whole plot would fail.
                    EXPECT_EQ(map->getHotSpot(column + 30, row + 30), 0);
                }
            }
            // Without this the test would pass on a chart that shows no curve at all.
            EXPECT_GT(found, 10);
        }
    }
}

TEST(TrendLayer, TheHotSpotOfACurveOfMillionsOfColumnsIsSteppedAFewColumnsApart) {
    CountedLevel curve(10);
    constexpr int kColumns = 1 << 26;
    // The level of 10 on top of 20 puts the curve at 30, and the half width of 3 gives 27 and 33.
    // As the curve is flat, the many steps collapse to four corners.
    EXPECT_EQ(outlineOfCurve(curve, {100, 20}, 50, {0, kColumns}, 3),
              (std::vector<int>{100, 27, 100 + kColumns - 1, 27, 100 + kColumns - 1, 33, 100, 33}));
    // A number of steps needs one more reading than that, for both ends, however many of the 67
    // million columns there are.
    EXPECT_EQ(curve.calls, kMostColumnSteps + 1);
}

// At the mean x the curve is at 50, and with t = 4.303 for two degrees of freedom the bands reach 12.2 and 27.2
// further.
TEST(TrendLayer, BandsReachAsFarAsTheirErrors) {
    const ProbeChart chart;
    // The mean is 50 and every residual is 4, so the standard error is √(64 / 2) = 5.66. At the
    // mean x the curve's error is half of that, 2.83, and a point's is 6.32; times 4.303 they give
    // the two reaches.
    TrendLayer* layer = addTrend(chart, {20, 40, 60, 80}, {46, 54, 54, 46});
    // The confidence band comes first yet must show on top of the wider prediction band. Its lower
    // half, given as -1, takes the colour of the upper half.
    CTrendLayer_addConfidenceBand(layer, 0.95, kGreenFill, kTransparent, -1, -1, -1, -1);
    CTrendLayer_addPredictionBand(layer, 0.95, kRedFill, kTransparent, -1, kBlack, -1, -1);
    // The samples lie just inside and just outside each edge: 77.2 and 62.2 above the curve, 37.8
    // and 22.8 below it.
    const std::pair<double, int> colors[] = {{78, kWhite},       {76.5, kRedFill}, {63, kRedFill},
                                             {61.5, kGreenFill}, {50, kBlueFill},  {38.5, kGreenFill},
                                             {37, kBlack},       {23.5, kBlack},   {22, kWhite}};
    for (const auto& [y, color] : colors) EXPECT_EQ(chart.pixel(250, roundToInt(330 - 3 * y)), color) << y;
}

TEST(TrendLayer, ReportsItsFirstFitInDataUnits) {
    const ProbeChart chart;
    chart->yAxis()->setLogScale(1, 1000, 10);
    chart->xAxis()->setLinearScale(0, 4, 1);
    TrendLayer* layer = chart->addTrendLayer(Values{1, 10, 100}, kBlueFill, "Fit", 0);
    LegendBox* legend = chart->addLegend(0, 0);
    chart->layout();
    // A straight line on a logarithmic axis is exponential in the data: ln y grows by ln 10 with
    // each x.
    EXPECT_NEAR(CTrendLayer_getSlope(layer), std::log(10), 1e-12);
    // The line counts pixels from the plot area's corner. Column 250 is x = 2.5 at 100 pixels a
    // unit, the fit there is 2.5 decades up, and 300 - 250 leaves 50 from the top.
    EXPECT_NEAR(layer->getLine()->getY(250), 50, 1e-9);

    // Naming the exponential fit outright, even after layout, must leave the same numbers: ln y =
    // 2.30 x + 0, met exactly, so the correlation is 1 and the error 0.
    layer->setRegressionType(2);
    EXPECT_THAT(legend->getHTMLImageMap("a", "{slope|2} {coeff1|1} {intercept|0} {corr|0} {stderr|0} {dataSetName}"),
                HasSubstr("2.30 2.3 0 1 0 Fit"));
    EXPECT_EQ(layer->getCoefficient(2), kNoValue);
}

TEST(TrendLayer, GivesNothingBeforeLayoutOrWithoutAWidth) {
    const ProbeChart chart;
    TrendLayer* layer = addTrend(chart, {10, 20}, {30, 40});
    EXPECT_STREQ(layer->getHTMLImageMap("a", "", "", 0, 0), "");
    EXPECT_EQ(layer->getLine()->getY(10), kNoValue);
    chart->layout();
    EXPECT_THAT(layer->getHTMLImageMap("a", "", "", 0, 0), HasSubstr("a?dataSetName=Fit"));
    // A negative width takes the hot spot away although the layout is done.
    layer->setImageMapWidth(-3);
    EXPECT_STREQ(layer->getHTMLImageMap("a", "", "", 0, 0), "");
}

TEST(TrendLayer, SurvivesWildData) {
    for (const int type : {-2, -1, 0, 1, 3, 255}) {
        // The lists are shorter than x, empty or as long, and 1e300 squared overflows a double.
        for (const Values& y : {Values{}, Values{1, INFINITY, 3, -1e300}, Values{1e-300, 1e300, 1, 1e300, 5}}) {
            const ProbeChart chart;
            TrendLayer* layer = addTrend(chart, {1, 2, 2.001, 1e18, -INFINITY}, y, type);
            // A confidence level of 7 lies far outside 0 to 1.
            layer->addPredictionBand(type > 0 ? 0.9 : 7, kRedFill, kBlack, 1, -1, -1, -1);
            layer->setImageMapWidth(INT_MAX);
            chart->makeChart3();
            chart->getHTMLImageMap("a");
            // This holds for empty data too, so the answer for no value must itself be finite.
            EXPECT_TRUE(std::isfinite(layer->getSlope()));
        }
    }
}

// The x axis gives one pixel to each unit whatever the plot area's length, so that the part that shows is the same on a
// plot area that ends far beyond the chart. Only what lies on the chart may cost work.
TEST(TrendLayer, PaintsOnlyWhatShowsOfAVastPlotArea) {
    // The plot area starts at 20, so its far end comes to exactly INT_MAX without overflowing.
    constexpr int kVast = INT_MAX - 20;
    constexpr int kWide = 1 << 28;
    const auto makeChart = [](bool swap, int plotLength) {
        Owned<XYChart> chart(XYChart::create(swap ? 120 : 160, swap ? 160 : 120, kWhite, kTransparent, 0));
        chart->swapXY(swap);
        if (swap) {
            chart->setPlotArea(10, 20, 90, plotLength, kWhite, -1, -1, kTransparent, kTransparent);
        } else {
            chart->setPlotArea(20, 10, plotLength, 90, kWhite, -1, -1, kTransparent, kTransparent);
        }
        chart->xAxis()->setLinearScale(0, plotLength, plotLength);
        // In the swapped chart x runs upwards, so unreversed its start would lie at the far end
        // below the chart. Reversing it brings x = 0 to the top, where it shows.
        chart->xAxis()->setReverse(swap);
        chart->yAxis()->setLinearScale(0, 90, 90);
        TrendLayer* layer = chart->addTrendLayer2(Values{10, 30, 50, 70, 90, 110, 130},
                                                  Values{20, 50, 35, 60, 40, 70, 55}, kBlueFill, "Fit", 0);
        layer->setRegressionType(3);
        layer->setLineWidth(2);
        layer->addConfidenceBand(0.95, kGreenFill, kBlack, 1, kRedFill, -1, -1);
        layer->addPredictionBand(0.9, 0x80FFFF00, kTransparent, -1, -1, -1, -1);
        return chart;
    };
    // The size of the output stands for the work done, so it may not grow with the hidden length.
    const auto outputSize = [&](bool swap, int plotLength, int format) {
        return makeChart(swap, plotLength)->makeChart(format).size();
    };
    const auto pixels = [&](bool swap, int plotLength) {
        const Owned<XYChart> chart = makeChart(swap, plotLength);
        const IntArray all = chart->makeChart3()->getPixels();
        // Copied into a vector because the chart is destroyed on return.
        return std::vector<int>(all.begin(), all.end());
    };
    const auto mapSize = [&](bool swap, int plotLength) {
        const Owned<XYChart> chart = makeChart(swap, plotLength);
        chart->layout();
        return std::strlen(chart->getHTMLImageMap("a"));
    };
    for (const bool swap : {false, true}) {
        SCOPED_TRACE(swap);
        for (const int format : {kDisplayListOutput, kSvgOutput, kPdfOutput}) {
            // A length of 140 from 20 on just reaches the chart's edge at 160, so it is the same
            // visible part with nothing hidden.
            EXPECT_LT(outputSize(swap, kVast, format), 2 * outputSize(swap, 140, format)) << format;
        }
        EXPECT_LT(mapSize(swap, kVast), 2 * mapSize(swap, 140));
        EXPECT_EQ(pixels(swap, kWide), pixels(swap, 1000));
    }
}

}  // namespace
}  // namespace plotwerk::test
