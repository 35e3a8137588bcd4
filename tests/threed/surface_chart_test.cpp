/*
 * Draws surface charts and judges them by single pixels or by counting the records in a dump of
 * the picture. The fixture's unlit two-color scale lets a pixel tell whether the surface there is
 * below or above 5, and a green ink marks lines. Tests set up data and view, then call helpers
 * that render the chart and look up where a value was drawn. The last test works on the painting
 * order alone, without a chart.
 */
#include "plotwerk/surface_chart.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "axis/color/color_axis.h"
#include "axis/mark.h"
#include "draw/surface/surface_test.h"
#include "threed/surface/painting_order.h"
#include "threed/surface/surface_chart.h"
#include "threed/threed_engine.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;

// Neither red nor blue has any green in it, so the green part of a pixel reveals a line.
constexpr int kInk = 0x00FF00;

/// A chart without walls whose axes run from 0 to 10. Its surface is unlit: red below 5, and blue above.
class SurfaceChartTest : public testing::Test {
protected:
    SurfaceChartTest() { newChart(); }

    void newChart() {
        chart.reset(CSurfaceChart_create(240, 240, kWhite, kTransparent, 0));
        chart->setWallVisibility(false, false, false);
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->zAxis()}) axis->setLinearScale(0, 10, 5);
        chart->colorAxis()->setColorScale(Values{0, kRed, 5, kBlue, 10});
        // Full ambient light and no other kind leaves the scale's colors unchanged at any angle of
        // the surface.
        CSurfaceChart_setLighting(chart.get(), 1, 0, 0, -1);
    }

    void setData(const Values& x, const Values& y, const Values& z) {
        CSurfaceChart_setData(chart.get(), x.data(), countOf(x), y.data(), countOf(y), z.data(), countOf(z));
    }

    // Fills z row by row with x running fastest, in the order in which xs and ys are given, even
    // when they are unsorted.
    void setFunction(const Values& xs, const Values& ys, const std::function<double(double, double)>& f) {
        Values z;
        for (const double y : ys) {
            for (const double x : xs) z.push_back(f(x, y));
        }
        setData(xs, ys, z);
    }

    int colorAt(double x, double y, double z, Point offset = {}) {
        // The chart is rendered before its coordinates are asked for, as these depend on its
        // layout.
        DrawArea* picture = chart->makeChart3();
        return picture->getPixel(chart->getXCoor(x, y, z) + offset.x, chart->getYCoor(x, y, z) + offset.y);
    }

    bool hasInkNear(double x, double y, double z) {
        // Probes the 3 by 3 pixels around the point, since a thin line may fall one pixel beside
        // it. The threshold of 60 also accepts ink blended with the surface, and white is excluded
        // because it contains full green.
        for (int i = 0; i < 9; ++i) {
            const uint32_t color = colorBits(colorAt(x, y, z, {i % 3 - 1, i / 3 - 1}));
            if (greenOf(color) > 60 && color != kWhite) return true;
        }
        return false;
    }

    int countRecords(const std::string& name) {
        const std::string dump = textOf(chart->makeChart3()->outAGF2());
        int count = 0;
        // A record starts its line, so the leading line break keeps the same word inside a line
        // from being counted.
        for (auto at = dump.find('\n' + name); at != std::string::npos; at = dump.find('\n' + name, at + 1)) ++count;
        return count;
    }

    // A cell is painted as two triangles.
    int countCells() { return countRecords("GouraudShadedTriangle") / 2; }

    Owned<SurfaceChart> chart;
};

double ramp(double x, double) { return x; }
/// A ridge of height 10 along y = 3, on a plain at 1.
double ridge(double, double y) { return y == 3 ? 10 : 1; }

TEST_F(SurfaceChartTest, ShowsItsFrontFromAboveWhicheverWayDataAndAxesRun) {
    // The divisions run through every combination of three x orders, two y orders and both
    // directions of either axis: 3 * 2 * 2 * 2 = 24. Variant 17, for example, has x order 2, y
    // order 1, x forward and y reversed. The angle and the shading mode, from -1 to 2, vary along
    // with it.
    for (int variant = 0; variant < 24; ++variant) {
        SCOPED_TRACE(variant);
        newChart();
        const Values orders[] = {{0, 4, 10}, {10, 4, 0}, {4, 10, 0}};
        setFunction(orders[variant % 3], orders[variant / 3 % 2], [](double x, double y) { return (x + y) / 2; });
        chart->xAxis()->setReverse(variant / 6 % 2);
        chart->yAxis()->setReverse(variant / 12);
        chart->setViewAngle(80, variant * 47);
        chart->setShadingMode(variant % 4 - 1);
        // The function gives (2 + 3) / 2 = 2.5 here, which is red, and (8 + 6) / 2 = 7 below,
        // which is blue.
        EXPECT_EQ(colorAt(2, 3, 2.5), kRed);
        EXPECT_EQ(colorAt(8, 6, 7), kBlue);
    }
}

TEST_F(SurfaceChartTest, TheBackFollowsTheLastOfItsSettings) {
    // The surface lies at 2 and is red in front. A brightness of 0.2 gives 255 * 0.2 = 51 = 0x33,
    // and an ambient light of 0.75 gives 191 = 0xBF. Both replace the fixed color that is set
    // before them.
    const std::pair<std::function<void(SurfaceChart*)>, int> cases[] = {
        {[](SurfaceChart*) {}, toColor(0x123456)},
        {[](SurfaceChart* c) { CSurfaceChart_setBackSideBrightness(c, 0.2); }, 0x330000},
        {[](SurfaceChart* c) { CSurfaceChart_setBackSideLighting(c, 0.75, 0, 0, 8); }, 0xBF0000},
        {[](SurfaceChart* c) { CSurfaceChart_setBackSideColor(c, kTextColor); }, kBlack},
    };
    for (const auto& [setUp, expected] : cases) {
        newChart();
        setFunction({0, 10}, {0, 10}, [](double, double) { return 2; });
        // A negative elevation looks from below, so the flat surface shows its back.
        chart->setViewAngle(-40, 20);
        chart->setBackSideColor(0x123456);
        setUp(chart.get());
        EXPECT_EQ(colorAt(3, 6, 2), expected);
    }
}

TEST_F(SurfaceChartTest, IsLitByItsAngleToTheViewerInEveryFilledMode) {
    for (const int mode : {kSmoothShading, kTriangularShading, kRectangularShading}) {
        newChart();
        setFunction({0, 5, 10}, {0, 5, 10}, [](double, double) { return 2; });
        // Without perspective the viewing angle is the same all over the flat surface.
        chart->setPerspective(0);
        CSurfaceChart_setShadingMode(chart.get(), mode, 1);
        CSurfaceChart_setLighting(chart.get(), 0.2, 0.8, 0, 8);
        // The sine of 30 degrees is 0.5, so the light is 0.2 + 0.4 = 0.6 and red comes to 153.
        EXPECT_NEAR(redOf(colorAt(1, 4, 2)), 255 * (0.2 + 0.8 * 0.5), 1.5) << mode;  // Seen from 30 degrees above.
    }
}

TEST_F(SurfaceChartTest, LinesOnTheBackTakeItsShade) {
    setFunction({0, 10}, {0, 10}, [](double, double) { return 2; });
    chart->setViewAngle(-60, 0);
    chart->setBackSideLighting(1, 0.2, 0, 8);
    // At five pixels wide, the line fully covers the probed pixel at its middle, which is then
    // free of blending.
    chart->xAxis()->addMark(5, kInk)->setLineWidth(5);
    EXPECT_NEAR(greenOf(colorAt(5, 3, 2)), 255 * 1.7 * 0.2, 1);
}

TEST_F(SurfaceChartTest, ShowsItsColorAxisWhereItIsPlaced) {
    setFunction({0, 10}, {0, 10}, ramp);
    chart->setColorAxis(5, 5, kTopLeft, 40, kRight)->setAxisBorder(kTransparent, 0);
    // High values are at the top of the upright axis, so the upper pixel is blue and the lower one
    // red.
    EXPECT_EQ(chart->makeChart3()->getPixel(12, 18), kBlue);
    EXPECT_EQ(chart->makeChart3()->getPixel(12, 40), kRed);
}

TEST_F(SurfaceChartTest, NearerPartsHideFartherOnesAndTheirLines) {
    for (const double perspective : {0, 12}) {
        for (const bool fromBehind : {false, true}) {
            newChart();
            setFunction({0, 5, 10}, ordinals(11), ridge);
            chart->setPerspective(perspective);
            chart->setViewAngle(40, fromBehind ? 200 : 20);
            chart->yAxis()->addMark(7, kInk);
            // The ridge at y = 3 stands between the viewer and the plain behind it, so the mark at
            // y = 7 shows only from the other side.
            EXPECT_EQ(hasInkNear(2, 7, 1), fromBehind);
            // Where the plain is hidden, the pixel shows the ridge in blue; seen from behind it
            // shows the plain, at height 1, in red.
            EXPECT_EQ(colorAt(5, 9, 1), fromBehind ? kRed : kBlue);
        }
    }
}

TEST_F(SurfaceChartTest, LinesLieAtTheTicksAndMarksOfTheirAxes) {
    for (const bool reversed : {false, true}) {
        newChart();
        // The data has no column at 5 and no row at the probed lines, so these must be cut through
        // the cells and cannot just follow their edges.
        setFunction({0, 3, 10}, {0, 4, 10}, [](double, double y) { return y * 0.8; });
        chart->setViewAngle(75, 20);
        chart->xAxis()->setReverse(reversed);
        CSurfaceChart_setSurfaceAxisGrid(chart.get(), kInk, kTransparent, -1, -1);
        CSurfaceChart_setContourColor(chart.get(), kInk, -1);
        chart->zAxis()->addMark(2, kInk);
        chart->xAxis()->addMark(8, kInk)->setDrawOnTop(false);
        EXPECT_TRUE(hasInkNear(5, 1, 0.8));
        // The height is 6.25 * 0.8 = 5, the middle tick of the z axis, where a contour runs. The
        // next check finds the contour of the mark at 2, since 2.5 * 0.8 = 2.
        EXPECT_TRUE(hasInkNear(2, 6.25, 5));
        EXPECT_TRUE(hasInkNear(2, 2.5, 2));
        // The y axis has a tick at 5, but its grid is transparent.
        EXPECT_FALSE(hasInkNear(2, 5, 4));
        // The mark at 8 is not drawn on top, so it leaves no line on the surface.
        EXPECT_FALSE(hasInkNear(8, 8, 6.4));
    }
}

TEST_F(SurfaceChartTest, ResamplesOnlyWhatNeedsIt) {
    struct Case {
        const char* name;
        Values x, y, z;
        int samples, cells;
    };
    const Values nine{1, 2, 3, 4, 5, 6, 7, 8, 9};
    // Three by three points make four cells, and six samples a side make 5 * 5 = 25. A hole inside
    // is filled and keeps its four cells, while a missing corner costs its cell. A column beyond
    // the scale takes its two cells with it. Four points that form a grid stay one cell, and data
    // without any area or with too many samples draws nothing.
    const Case cases[] = {
        {"grid", {0, 1, 10}, {0, 1, 10}, nine, 0, 4},
        {"asked for", {0, 1, 10}, {0, 1, 10}, nine, 6, 25},
        {"inner hole", {0, 1, 10}, {0, 1, 10}, {1, 2, 3, 4, NAN, 6, 7, 8, 9}, 0, 4},
        {"missing corner", {0, 5, 10}, {0, 5, 10}, {NAN, 2, 3, 4, 5, 6, 7, 8, 9}, 0, 3},
        {"numbered columns", {}, {0, 1, 10}, nine, 0, 4},
        {"column off the scale", {0, 1, 11}, {0, 1, 10}, nine, 0, 2},
        {"grid as points", {0, 9, 9, 0}, {0, 0, 9, 9}, {1, 2, 3, 4}, 0, 1},
        {"scattered", {0, 9, 9, 0, 4}, {0, 0, 9, 9, 4}, {1, 2, 3, 4, 5}, 0, 14 * 14},
        {"one row", {0, 1, 2}, {0}, nine, 0, 0},
        {"collinear", {0, 1, 2}, {0, 1, 2}, {1, 2, 3}, 0, 0},
        {"all off the scale", {20, 21, 22}, {0, 1, 2}, {1, 2, 3}, 0, 0},
        {"too many samples", {0, 1, 10}, {0, 1, 10}, nine, 70000, 0},
        {"nothing", {}, {}, {}, 0, 0},
    };
    for (const Case& c : cases) {
        newChart();
        setData(c.x, c.y, c.z);
        CSurfaceChart_setInterpolation(chart.get(), c.samples, -1, true);
        EXPECT_EQ(countCells(), c.cells) << c.name;
    }
}

TEST_F(SurfaceChartTest, ValuesBeyondTheZScaleAreClamped) {
    setData({0, 10}, {0, 10}, {50, 1e300, 1e308, 11});
    // Every corner is above 10, so the surface lies flat at the top of the scale.
    EXPECT_EQ(colorAt(3, 6, 10), kBlue);
}

TEST_F(SurfaceChartTest, FramesAndDataGridsDrawEachEdgeOnce) {
    // Four columns by three rows have 3 * 3 = 9 edges along x and 4 * 2 = 8 along y, 17 in all.
    // Triangular frames add a diagonal in each of the six cells, which makes 23. An edge shared by
    // two cells must count once.
    const std::pair<int, int> linesByMode[] = {{kSmoothShading, 17}, {kRectangularFrame, 17}, {kTriangularFrame, 23}};
    for (const auto& [mode, lines] : linesByMode) {
        newChart();
        setFunction({0, 2, 7, 10}, {0, 5, 10}, ramp);
        CSurfaceChart_setShadingMode(chart.get(), mode, 1);
        CSurfaceChart_setSurfaceDataGrid(chart.get(), kInk, -1);
        EXPECT_EQ(countRecords("Line("), lines) << mode;
        EXPECT_EQ(countCells(), mode == kSmoothShading ? 6 : 0);
    }
}

TEST_F(SurfaceChartTest, SurvivesOddViewsAndValues) {
    // A surface lying exactly on a tick, a difference of 3.2e308 that overflows a double, and
    // corners that are not finite.
    const Values zs[] = {{5, 5, 5, 5}, {1.6e308, -1.6e308, 0, 1}, {-INFINITY, NAN, 1, 2}};
    for (int variant = 0; variant < 30; ++variant) {
        chart.reset(SurfaceChart::create(60, 60));
        setData({0, 1}, {0, 1}, zs[variant % 3]);
        // Plot sizes of zero, below zero and far beyond the page, while the last of the five goes
        // with an elevation that is not a number.
        const int size = std::array{30, 0, -30, 2000000000, 30}[variant % 5];
        chart->setPlotRegion(30, 30, size, size, size);
        chart->setViewAngle(variant % 5 == 4 ? NAN : variant * 45, variant * 90);
        chart->setShadingMode(variant / 5);
        chart->setContourColor(kSameAsMainColor);
        chart->setSurfaceAxisGrid(kBlack);
        EXPECT_FALSE(chart->makeChart3()->getPixels().empty());
    }
}

/// A plot region fifty times the page's size shows a part of the surface with its axis grid at the spacing of the
/// region's axes: some thirty-five pixels apart, so that many lines of each direction cross the page.
TEST_F(SurfaceChartTest, DrawsItsAxisGridOnAPlotRegionFarLargerThanThePage) {
    const Values sides{-5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5};
    const auto picture = [&](int region, int xGrid, int yGrid) {
        chart.reset(SurfaceChart::create(200, 200));
        chart->setPlotRegion(100, 100, region, region, region / 2);
        chart->setViewAngle(30, 45, 0);
        setFunction(sides, sides, [](double x, double y) { return std::sin(x) * std::cos(0.7 * y) * 10 + 0.3 * x; });
        CSurfaceChart_setShadingMode(chart.get(), kSmoothShading, 1);
        CSurfaceChart_setSurfaceAxisGrid(chart.get(), xGrid, yGrid, -1, -1);
        // Copies the pixels out, because the next call replaces the chart.
        return chart->makeChart3()->getPixels().toVector();
    };
    for (const int region : {4000, 10000}) {
        const std::vector<int> bare = picture(region, kTransparent, kTransparent);
        for (const auto& [xGrid, yGrid] : {std::pair{kBlack, kTransparent}, std::pair{kTransparent, kBlack}}) {
            const std::vector<int> lined = picture(region, xGrid, yGrid);
            ASSERT_EQ(lined.size(), bare.size());
            int changed = 0;
            // Both pictures differ only in their grid lines, so a differing pixel belongs to a
            // line.
            for (size_t i = 0; i < bare.size(); ++i) changed += lined[i] != bare[i] ? 1 : 0;
            // This asks for more pixels than four one-pixel lines as long as the page's side would
            // cover, so a stray line or two cannot pass.
            EXPECT_GT(changed, 4 * 200) << "region " << region << (xGrid == kBlack ? ", x lines" : ", y lines");
        }
    }
}

TEST(SurfacePaintingOrder, HoldsForMoreCellsAlongASideThanSixteenBitsCount) {
    // More than 65536, so a cell index cut to 16 bits would start again from 0 partway along the
    // row.
    constexpr int kColumns = 66000;
    const Values level(2 * kColumns, 0);
    const SurfaceGrid grid{ordinals(kColumns), {0, 1}, level, level};
    ThreeDEngine engine;
    // The view runs along the row of cells, so painting order and column order must agree.
    engine.setTransform(Matrix3D::view(30, 90, 0));
    const SurfaceMesh mesh(grid, engine);

    const std::vector<SurfaceCell> cells = PaintingOrder(mesh, engine, {{}, kColumns, kColumns, 1}).cells();
    EXPECT_THAT(cells, SizeIs(kColumns - 1));
    // Compares the cells by their column index i; one that had wrapped around would break the
    // rising order.
    EXPECT_TRUE(std::ranges::is_sorted(cells, {}, &SurfaceCell::i));
}

}  // namespace
}  // namespace plotwerk::test
