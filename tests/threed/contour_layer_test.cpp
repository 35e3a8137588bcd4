#include "plotwerk/contour_layer.h"

#include <cmath>

#include "axis/color/color_axis.h"
#include "axis/mark.h"
#include "base/geometry.h"
#include "chart/xy_chart.h"
#include "draw/surface/surface_test.h"
#include "layers/contour/contour_layer.h"
#include "support/outputs.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;

/// A plot area of 100 x 100 pixels at (20, 20), whose axes both run from 0 to 10.
class ContourLayerTest : public testing::Test {
protected:
    ContourLayerTest() { newChart(); }

    void newChart(Size plot = {100, 100}) {
        chart.reset(XYChart::create(200, 160, kWhite, kTransparent, 0));
        chart->setPlotArea(20, 20, plot.width, plot.height, kWhite, -1, kTransparent, kTransparent, kTransparent);
        chart->xAxis()->setLinearScale(0, 10);
        chart->yAxis()->setLinearScale(0, 10);
    }

    /// z = x, red below 5 and blue above.
    ContourLayer* addRamp() {
        return withBands(chart->addContourLayer(Values{0, 10}, Values{0, 10}, Values{0, 10, 0, 10}));
    }

    static ContourLayer* withBands(ContourLayer* layer) {
        CContourLayer_colorAxis(layer)->setColorScale(Values{0, kRed, 5, kBlue, 10});
        return layer;
    }

    int pixel(int x, int y) { return chart->makeChart3()->getPixel(x, y); }

    Owned<XYChart> chart;
};

TEST_F(ContourLayerTest, PaintsBandsWithALineBetweenThem) {
    CContourLayer_setContourColor(addRamp(), kGreen, -1);
    EXPECT_EQ(pixel(67, 50), kRed);
    EXPECT_EQ(pixel(70, 50), kGreen);
    EXPECT_EQ(pixel(73, 50), kBlue);
    EXPECT_EQ(pixel(125, 50), kWhite);
}

TEST_F(ContourLayerTest, FollowsSwappedAxes) {
    newChart({140, 100});
    chart->swapXY(true);
    CContourLayer_setContourColor(addRamp(), kGreen, -1);
    EXPECT_EQ(pixel(150, chart->getXCoor(2)), kRed);
    EXPECT_EQ(pixel(150, 70), kGreen);
    EXPECT_EQ(pixel(150, chart->getXCoor(8)), kBlue);
}

TEST_F(ContourLayerTest, ScatteredPointsCoverOnlyTheirHull) {
    withBands(chart->addContourLayer(Values{0, 10, 0, 9}, Values{0, 0, 10, 9}, Values{0, 10, 0, NAN}));
    EXPECT_EQ(pixel(30, 100), kRed);
    EXPECT_EQ(pixel(90, 110), kBlue);
    EXPECT_EQ(pixel(100, 40), kWhite);
}

TEST_F(ContourLayerTest, CurvesBetweenTheDataUnlessToldOtherwise) {
    // At x = 2.5 the line from 0 to 8 has reached 4, and the curve that turns at x = 5 has reached 5.5.
    for (const bool smooth : {true, false}) {
        newChart();
        const Values zAndSurplus{0, 8, 0, 0, 8, 0, NAN};
        ContourLayer* layer = withBands(chart->addContourLayer(Values{0, 5, 10}, Values{0, 10}, zAndSurplus));
        CContourLayer_setSmoothInterpolation(layer, smooth);
        CContourLayer_setContourWidth(layer, 0, -1);
        for (const int y : {22, 70, 118}) EXPECT_EQ(pixel(45, y), smooth ? kBlue : kRed);
    }
}

TEST_F(ContourLayerTest, OutlinesAPlateauTowardHigherGroundOnlyWhenExact) {
    for (const bool exact : {false, true}) {
        newChart();
        const Values z{0, 5, 5, 10, 0, 5, 5, 10};
        ContourLayer* layer = withBands(chart->addContourLayer(Values{0, 3, 7, 10}, Values{0, 10}, z));
        CContourLayer_setContourColor(layer, kGreen, -1);
        CContourLayer_setSmoothInterpolation(layer, false);
        CContourLayer_setExactContour(layer, exact, false);
        EXPECT_EQ(pixel(50, 70), kGreen);
        EXPECT_EQ(pixel(90, 70), exact ? kGreen : kBlue);
    }
}

TEST_F(ContourLayerTest, AMarkTakesOverTheContourAtItsValue) {
    ContourLayer* layer = addRamp();
    layer->colorAxis()->addMark(5, kTransparent);
    layer->colorAxis()->addMark(2, kGreen)->setLineWidth(3);
    EXPECT_EQ(pixel(70, 50), kBlue);
    EXPECT_EQ(pixel(41, 50), kGreen);
}

TEST_F(ContourLayerTest, BoundsClampTheValuesAndScaleTheColorAxis) {
    struct Case {
        double minZ, maxZ, scaleMin, scaleMax;
    };
    for (const Case& c : {Case{8, 2, 2, 8},
                          {kDataBound, 4, 0, 4},
                          {12, 20, 12, 20},
                          {12, kNoValue, 12, 12},
                          {kNoValue, -3, -3, -3},
                          {12, kDataBound, 12, 12}}) {
        newChart();
        ContourLayer* layer = chart->addContourLayer(Values{0, 10}, Values{0, 10}, Values{0, 10, 0, 10});
        CContourLayer_setZBounds(layer, c.minZ, c.maxZ);
        ColorAxis* axis = CContourLayer_setColorAxis(layer, 130, 20, kTopLeft, 100, kRight);
        chart->makeChart3();

        const double slack = c.scaleMin == c.scaleMax ? 15 : 2;
        EXPECT_NEAR(axis->getMinValue(), c.scaleMin, slack) << c.minZ << " to " << c.maxZ;
        EXPECT_NEAR(axis->getMaxValue(), c.scaleMax, slack) << c.minZ << " to " << c.maxZ;
    }
}

TEST_F(ContourLayerTest, DataFarBeyondTheScaleStillCoversThePlotArea) {
    withBands(chart->addContourLayer(Values{-1e15, 1e308}, Values{-1e15, 1e15}, Values{2, 2, 2, 2}));
    EXPECT_EQ(pixel(70, 70), kRed);
}

/// A colour axis keeps the length that it is given and shares it among its levels, so it has as many levels, and
/// the layer as many contours, however far it runs past the page.
TEST_F(ContourLayerTest, AColorAxisFarLongerThanThePageKeepsItsLevels) {
    const auto levels = [&](int length) {
        newChart();
        ContourLayer* layer = chart->addContourLayer(Values{0, 10}, Values{0, 10}, Values{0, 10, 0, 10});
        Axis* colors = layer->setColorAxis(180, 20, kTopLeft, length, kRight);
        chart->makeChart3();
        return colors->getTicks().size();
    };
    const int ordinary = levels(400);
    EXPECT_GE(ordinary, 5);
    for (const int length : {12'000, 2'000'000'000}) EXPECT_EQ(levels(length), ordinary) << length;
}

TEST_F(ContourLayerTest, SurvivesOddDataAndPlotAreas) {
    const Values lists[] = {{}, {1}, {5, 5, 5, 5}, {0, INFINITY, NAN, 3}, {1.6e308, -1.6e308, 1, 2, 3, 4}};
    for (const Values& xy : lists) {
        for (const Values& z : lists) {
            chart->addContourLayer(xy, xy, z);
            chart->addContourLayer({}, xy, z);
            chart->addContourLayer(Values{1, 2}, Values{1, 2}, z);
        }
    }
    EXPECT_EQ(pixel(150, 50), kWhite);

    for (const Size size : {Size{-1, 50}, {50, -7}, {0, 0}}) {
        newChart(size);
        addRamp();
        EXPECT_EQ(pixel(40, 40), kWhite);
    }
}

/// The data fill the first 100 pixels of a plot area up to thirty million pixels long, whose raster is kept only as far
/// as it can reach the page; the colour axis still spans the values of the whole plot area.
TEST_F(ContourLayerTest, APlotAreaFarLargerThanThePageShowsWhatLiesOnThePage) {
    for (const int length : {100, 20'000, 100'000, 30'000'000}) {
        for (const bool scattered : {false, true}) {
            SCOPED_TRACE(testing::Message() << length << (scattered ? " scattered" : " grid"));
            newChart({length, length});
            const double nearEdge = 10.0 * 100 / length;
            ContourLayer* layer =
                scattered ? chart->addContourLayer(Values{0, nearEdge, 0, nearEdge, nearEdge / 2},
                                                   Values{0, 0, 10, 10, 4}, Values{0, 10, 0, 10, 5})
                          : chart->addContourLayer(Values{0, nearEdge}, Values{0, 10}, Values{0, 10, 0, 10});
            layer->setSmoothInterpolation(!scattered);  // Flat triangles hold the ramp's values exactly.
            CContourLayer_setContourColor(withBands(layer), kGreen, -1);
            EXPECT_EQ(pixel(67, 50), kRed);
            EXPECT_EQ(pixel(70, 50), kGreen);
            EXPECT_EQ(pixel(73, 50), kBlue);
            EXPECT_EQ(pixel(125, 50), kWhite);
        }
    }
    // With swapped axes, x runs up the page from the bottom of the plot area, far below it.
    for (const int length : {100, 100'000}) {
        SCOPED_TRACE(length);
        newChart({length, length});
        chart->swapXY(true);
        const double nearEdge = 10 - 10.0 * 100 / length;
        withBands(chart->addContourLayer(Values{nearEdge, 10}, Values{0, 10}, Values{0, 10, 0, 10}));
        chart->makeChart3();
        EXPECT_EQ(pixel(50, chart->getXCoor(nearEdge + (10 - nearEdge) * 0.3)), kRed);
        EXPECT_EQ(pixel(50, chart->getXCoor(nearEdge + (10 - nearEdge) * 0.7)), kBlue);
    }
    const auto scale = [&](int length, bool swapped) {
        newChart({length, length});
        chart->swapXY(swapped);
        ContourLayer* layer = chart->addContourLayer(Values{0, 10}, Values{0, 10}, Values{0, 10, 0, 10});
        chart->makeChart3();
        return std::pair(layer->colorAxis()->getMinValue(), layer->colorAxis()->getMaxValue());
    };
    for (const bool swapped : {false, true}) EXPECT_EQ(scale(100'000, swapped), scale(100, swapped)) << swapped;
}

// The colour axis spans the values of the whole plot area however little of it shows: here the top edge lies above the
// data, and the page shows only values near 0.
TEST_F(ContourLayerTest, AColorAxisSpansAPlotAreaFarLargerThanThePageAlongEitherSide) {
    const auto scale = [&](Size plot) {
        newChart(plot);
        ContourLayer* layer = chart->addContourLayer(Values{0, 10}, Values{0, 5}, Values{0, 10, 0, 10});
        chart->makeChart3();
        return std::pair(layer->colorAxis()->getMinValue(), layer->colorAxis()->getMaxValue());
    };
    const auto fitting = scale({100, 100});
    for (const Size plot : {Size{1'000'000, 160}, Size{160, 1'000'000}, Size{200'000'000, 100}}) {
        EXPECT_EQ(scale(plot), fitting) << plot.width << " x " << plot.height;
    }
}

// Scattered points too, from a plot area whose raster could not be held whole.
TEST_F(ContourLayerTest, AColorAxisSpansScatteredPointsOnAPlotAreaFarLargerThanThePage) {
    const auto scale = [&](Size plot) {
        newChart(plot);
        ContourLayer* layer =
            chart->addContourLayer(Values{0, 10, 0, 10, 4}, Values{0, 0, 5, 5, 2}, Values{0, 10, 0, 10, 4});
        chart->makeChart3();
        return std::pair(layer->colorAxis()->getMinValue(), layer->colorAxis()->getMaxValue());
    };
    const auto fitting = scale({100, 100});
    for (const Size plot : {Size{2'000'000, 160}, Size{160, 2'000'000}, Size{200'000'000, 100}}) {
        EXPECT_EQ(scale(plot), fitting) << plot.width << " x " << plot.height;
    }
}

/// A plot area that runs far past the page, or lies far beside it, costs about as much as one that fits the page.
TEST_F(ContourLayerTest, ThePartOfAPlotAreaFarOffThePageCostsNothing) {
    const auto output = [&](int left, Size plot, int format, bool withBands) {
        chart.reset(XYChart::create(200, 160, kWhite, kTransparent, 0));
        chart->setPlotArea(left, 20, plot.width, plot.height, kWhite, -1, kTransparent, kTransparent, kTransparent);
        const Values z = withBands ? Values{0, 3, 1, 4, 1, 5, 9, 2, 6} : Values{};
        chart->addContourLayer(Values{0, 5, 10}, Values{0, 5, 10}, z);
        return static_cast<int64_t>(textOf(chart->makeChart(format)).size());
    };
    // What the bands and contours add to the same chart without them.
    const auto layerCost = [&](int left, Size plot, int format) {
        return output(left, plot, format, true) - output(left, plot, format, false);
    };
    for (const int format : {kPdfOutput, kSvgOutput, kDisplayListOutput}) {
        SCOPED_TRACE(format);
        const int64_t fitting = layerCost(20, {160, 120}, format);
        EXPECT_LT(layerCost(20, {6'000, 5'000}, format), 4 * fitting);
        EXPECT_LT(layerCost(-1'000'000, {6'000, 5'000}, format), fitting);
    }
}

}  // namespace
}  // namespace plotwerk::test
