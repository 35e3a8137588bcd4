/*
 * Builds 3-D scatter and surface charts and checks where their parts land, by projecting a data
 * point and reading the pixel there, or by asking axes, titles and marks for their places. A
 * fixture test works on one chart, so loops call startOver before they set the next view. Settings
 * come first, and label, title and mark boxes are read only once the chart has been drawn. Many
 * expected numbers follow from the head-on view, where a unit of x or z takes 20 pixels, x = 0 is
 * column 150 and z = 0 is row 350.
 */
#include <algorithm>
#include <cmath>
#include <functional>

#include "axis/color/color_axis.h"
#include "axis/labels/axis_label.h"
#include "axis/mark.h"
#include "chart/line.h"
#include "draw/draw_obj.h"
#include "support/outputs.h"
#include "threed/scatter_fixture.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk::test {
namespace {

class ThreeDChartTest : public ScatterFixture {
protected:
    // Right and bottom are the last pixels inside the box, hence the −1: a box at x = 10 that is 5
    // wide runs from 10 to 14.
    static Rect boundsOf(const Box& box) {
        return {box.getLeftX(), box.getTopY(), box.getLeftX() + box.getWidth() - 1,
                box.getTopY() + box.getHeight() - 1};
    }
    // An axis label without a text box gives an empty rectangle, which is how tests tell that a
    // label was left out. The value must be one that findLabel finds, as its result is
    // dereferenced at once.
    static Rect labelOf(Axis* axis, double value) {
        const auto& box = axis->findLabel(value)->textBox;
        return box ? boundsOf(*box) : Rect();
    }
};

/// Pixels between the first two major ticks of an axis; 0 when it has fewer.
int firstTickGap(const Axis& axis) {
    // Coordinates may run either way along an axis, so the gap is taken without its sign.
    const IntArray coors = axis.getTickCoors(false);
    return coors.size() < 2 ? 0 : std::abs(coors[1] - coors[0]);
}

// ---- View ----

TEST_F(ThreeDChartTest, ProjectsDataPoints) {
    // The point (10, 0, 7) lies 100 pixels right of and 40 above the middle of the box at (250,
    // 250), which gives (350, 210) head-on. A perspective of 100 magnifies both offsets by 1.55,
    // to 155 and 62, and so gives (405, 188).
    const struct {
        double elevation, rotation, twist, perspective;
        Point expected;
    } cases[] = {
        {0, 0, 0, 0, {350, 210}},  {0, 90, 0, 0, {150, 210}},  {90, 0, 0, 0, {350, 350}},
        {0, 0, 90, 0, {210, 150}}, {0, 0, 0, 100, {405, 188}}, {kNoValue, kNoValue, kNoValue, kNoValue, {250, 286}},
    };
    for (const auto& view : cases) {
        startOver();
        chart->setViewAngle(view.elevation, view.rotation, view.twist);
        chart->setPerspective(view.perspective);
        // Before the chart is laid out a coordinate reads 0, so this check has to stay ahead of
        // pointOf, which gets the real position.
        EXPECT_EQ(chart->getXCoor(10, 0, 7), 0);
        EXPECT_EQ(pointOf({10, 0, 7}), view.expected) << view.elevation << ' ' << view.rotation << ' ' << view.twist;
    }
}

TEST_F(ThreeDChartTest, PaintsDegenerateViewsAndBoxes) {
    // The same extremes serve as angles, as perspective and as the data in all three directions.
    // With four box sizes each they make 28 charts, and the test asks only that drawing ends and
    // leaves pixels.
    const Values odd{0, -1, 1e-300, -100, 1e300, INFINITY, NAN};
    for (const double value : odd) {
        for (const int size : {0, -50, INT_MAX, INT_MIN}) {
            startOver();
            chart->setSize(60, 60);
            chart->setPlotRegion(30, size, size, size, size);
            chart->setViewAngle(value, value, 0);
            chart->setPerspective(value);
            chart->setWallThickness(size);
            chart->xAxis()->setTitle("x");
            chart->zAxis()->setTitle("z");
            chart->addScatterGroup(odd, odd, odd)->setDropLine();
            EXPECT_FALSE(chart->makeChart3()->getPixels().empty());
        }
    }
}

// ---- Walls ----

TEST_F(ThreeDChartTest, PutsTheWallsBehindTheBox) {
    // One view from each quarter turn, two from above and two from below. At a rotation of 135,
    // for instance, the walls behind the box are the floor z = 0 and the sides x = 0 and y = 0.
    for (const auto& [elevation, rotation] : {std::pair{30, 45}, {30, 135}, {-30, 225}, {-30, 315}}) {
        startOver();
        chart->setViewAngle(elevation, rotation);
        chart->setWallColor(kRed, kGreen, kBlue);
        EXPECT_EQ(pixelOf({2, 3, elevation > 0 ? 0.0 : 10}), kRed) << rotation;
        EXPECT_EQ(pixelOf({rotation < 180 ? 0.0 : 10, 2, 3}), kGreen) << rotation;
        EXPECT_EQ(pixelOf({2, rotation < 90 || rotation > 270 ? 10.0 : 0, 3}), kBlue) << rotation;
    }
}

TEST_F(ThreeDChartTest, RepeatsWallSettingsAndShadesTheSlabs) {
    chart->setWallColor(0x646464);
    // The −1 keeps the floor at the grey of 100 set before, while the wall colour left out at the
    // end follows the one given before it, 200.
    chart->setWallColor(-1, 0xC8C8C8);
    chart->setWallThickness(-2, 30);
    EXPECT_EQ(pixelOf({2, 3, 0}), 0x646464);
    EXPECT_EQ(pixelOf({2, 10, 3}), 0xC8C8C8);
    // Faces of a slab are darkened by the way they look: 0.75 for the top, 0.55 for the end facing
    // along x and 0.45 for the one facing along y. A wall of 200 thus shows 150, 110 and 90, and
    // the floor's front edge 45.
    EXPECT_NEAR(redOf(pixelOf({2, 11, 10})), 200 * 0.75, 1.5);
    EXPECT_NEAR(redOf(pixelOf({10, 11, 2})), 200 * 0.55, 1.5);
    EXPECT_NEAR(redOf(pixelOf({-1, 0, 2})), 200 * 0.45, 1.5);
    EXPECT_NEAR(redOf(pixelOf({2, 0, -0.25})), 100 * 0.45, 1.5);
    // The floor's thickness was passed as −2 and stays thin, so a point 20 pixels below the floor
    // is already page.
    EXPECT_EQ(pixelOf({2, 0, -1}), kWhite);
}

TEST_F(ThreeDChartTest, DrawsGridsAndMarksBetweenTheFreeObjects) {
    chart->setViewAngle(0, 0);
    chart->xAxis()->setLinearScale(0, 10, 5, 2.5);
    chart->setWallGrid(kRed, kGreen, -1, kBlue);
    chart->zAxis()->addMark(2, kBlack)->setDrawOnTop(false);
    chart->zAxis()->addMark(8, kBlack);
    // The two free lines differ only in their z-order, one just below that of the grid lines and
    // one equal to it.
    chart->addLine(160, 170, 340, 170, 0x111111)->setZOrder(kGridLinesZ - 1);
    chart->addLine(160, 180, 340, 180, 0x222222)->setZOrder(kGridLinesZ);

    EXPECT_EQ(pixelOf({5, 10, 1}), kRed);
    EXPECT_EQ(pixelOf({2.5, 10, 1}), kBlue);
    EXPECT_EQ(pixelOf({1, 10, 5}), kGreen);
    EXPECT_EQ(pixelOf({1, 10, 2}), kBlack);
    // The mark at 8 was not sent behind, so unlike the one at 2 it leaves no line on the wall
    // here.
    EXPECT_EQ(pixelOf({1, 10, 8}), 0xEEEEEE);
    EXPECT_EQ(pixel({240, 170}), 0x111111);
    // Column 250 is x = 5, where the major grid line crosses both free lines: it covers the lower
    // one, while the line of equal z-order is drawn over it.
    EXPECT_EQ(pixel({250, 170}), kRed);
    EXPECT_EQ(pixel({250, 180}), 0x222222);
}

TEST_F(ThreeDChartTest, HidesTheAxesWithTheirWalls) {
    chart->setWallVisibility(false, true, false);
    EXPECT_EQ(pixelOf({7, 3, 0}), kWhite);
    // The x axis goes with the floor, but the z axis still has a visible wall to stand at.
    EXPECT_TRUE(labelOf(chart->xAxis(), 5).isEmpty());
    EXPECT_FALSE(labelOf(chart->zAxis(), 5).isEmpty());

    startOver();
    // With no wall left there are no axes or grids either, and the whole picture must be blank.
    chart->setWallVisibility(false, false, false);
    const IntArray pixels = chart->makeChart3()->getPixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), kWhite), pixels.size());
}

// ---- Axes ----

TEST_F(ThreeDChartTest, StandsTheZAxisWhereItIsAsked) {
    // At this rotation the left edge of the walls is the nearer one.
    for (const auto& [position, onLeft] : {std::pair{kLeft, true}, {kRight, false}, {kTop, true}, {kBottom, false}}) {
        startOver();
        chart->setViewAngle(30, 30);
        chart->setZAxisPos(position);
        chart->makeChart3();
        const Rect label = labelOf(chart->zAxis(), 5);
        // The free upright edges of the walls stand at (0, 0) and (10, 10), so the label must
        // clear the one on its own side.
        EXPECT_TRUE(onLeft ? label.right < pointOf({0, 0, 5}).x : label.left > pointOf({10, 10, 5}).x) << position;
    }
}

TEST_F(ThreeDChartTest, KeepsLabelsAndTitlesOutsideTheBoxFromEverySide) {
    constexpr int kFaintText = toColor(0xFE000000);  // Shows what lies behind it.
    for (const int elevation : {-60, -25, 25, 60}) {
        // Starting at 20 in steps of 45 gives eight rotations, none of them square to a wall; with
        // four elevations that makes 32 views.
        for (int rotation = 20; rotation < 360; rotation += 45) {
            startOver();
            chart->setViewAngle(elevation, rotation);
            Axis* const axes[] = {chart->xAxis(), chart->yAxis(), chart->zAxis()};
            const TextBox* titles[] = {axes[0]->setTitle("x"), axes[1]->setTitle("y"), axes[2]->setTitle("z")};
            // Red has no green in it, so a high green channel behind the nearly clear text proves
            // that the text lies over the page and not over a wall.
            chart->setWallColor(kRed);
            chart->setWallThickness(0);
            for (Axis* axis : axes) axis->setColors(kBlack, kFaintText);
            chart->makeChart3();
            for (int i = 0; i < 3; ++i) {
                const Rect label = labelOf(axes[i], 5);
                const Rect title = boundsOf(*titles[i]);
                SCOPED_TRACE(testing::Message() << "axis " << i << " at " << elevation << ", " << rotation);
                EXPECT_TRUE(label.intersected(title).isEmpty());
                for (const Rect& text : {label, title}) {
                    EXPECT_GT(greenOf(pixel({(text.left + text.right) / 2, (text.top + text.bottom) / 2})), 200);
                }
            }
        }
    }
}

TEST_F(ThreeDChartTest, LeadsTicksAcrossTheSlabAndHangsLabelsBelowThem) {
    chart->setViewAngle(0, 0);
    chart->xAxis()->setLinearScale(0, 10, 5, 2.5);
    chart->xAxis()->setTickLength2(4, 2);
    chart->xAxis()->setTickColor(kRed);
    // The major tick crosses the 10 pixels of the slab and goes on for 4, so row 363 is its last.
    // The minor tick at column 200 ends sooner, still within the slab.
    EXPECT_EQ(pixel({250, 363}), kRed);
    EXPECT_EQ(pixel({200, 356}), kRed);
    EXPECT_NE(pixel({200, 359}), kRed);
    EXPECT_EQ(labelOf(chart->xAxis(), 5).top, 350 + 10 + 4 + 3);
}

TEST_F(ThreeDChartTest, GivesAnAxisSeenEndOnALevelTitle) {
    // Seen head-on the y axis shrinks to a point and gives its title no direction to follow, so
    // the title is centred below the corner at (350, 350).
    chart->setViewAngle(0, 0);
    const TextBox* title = chart->yAxis()->setTitle("depth");
    chart->makeChart3();
    const Rect bounds = boundsOf(*title);
    EXPECT_NEAR((bounds.left + bounds.right) / 2, pointOf({10, 0, 0}).x, 1);
    EXPECT_GT(bounds.top, 350);
    EXPECT_LT(bounds.top, 390);
}

/// A box far larger than the page is never fitted to it, and shows its walls, grids and axes at the scale of the box:
/// its ticks keep the spacing asked for however long its sides are.
TEST(ThreeDAxes, KeepTheirTickSpacingOnABoxFarLargerThanThePage) {
    // Two values a side make a grid of four heights, which rise along x only.
    const Values sides{-5, 5}, levels{-10, 10, -10, 10};
    const auto surface = [&]() -> Owned<ThreeDChart> {
        SurfaceChart* chart = SurfaceChart::create(200, 200);
        chart->setData(sides, sides, levels);
        return Owned<ThreeDChart>(chart);
    };
    const auto scatter = [&]() -> Owned<ThreeDChart> {
        ThreeDScatterChart* chart = ThreeDScatterChart::create(200, 200);
        chart->addScatterGroup(sides, sides, Values{-10, 10});
        return Owned<ThreeDChart>(chart);
    };
    using MakeChart = std::function<Owned<ThreeDChart>()>;
    // A chart is made anew for each side, so no layout carries over from a smaller box.
    for (const MakeChart& make : {MakeChart(surface), MakeChart(scatter)}) {
        for (const int side : {1000, 12000, 1'000'000}) {
            Owned<ThreeDChart> chart = make();
            chart->setPlotRegion(100, 100, side, side, side);
            chart->setViewAngle(30, 45, 0);
            chart->setWallGrid(kBlack, kBlack, kBlack);
            chart->makeChart3();
            const std::pair<const char*, const Axis*> axes[] = {
                {"x", chart->xAxis()}, {"y", chart->yAxis()}, {"z", chart->zAxis()}, {"colour", chart->colorAxis()}};
            for (const auto& [name, axis] : axes) {
                SCOPED_TRACE(testing::Message() << "side " << side << ", " << name << " axis");
                // An axis with fewer than two ticks gives 0, which would pass the upper limit
                // below, so this has to be checked as well.
                EXPECT_GT(firstTickGap(*axis), 0);
                EXPECT_LE(firstTickGap(*axis), 125);  // The widest spacing of any axis rounded up to a nice step.
            }
        }
    }
}

/// Most of the thousands of grid lines and ticks of a box two billion pixels across pass the page far off, and are left
/// out of every picture.
TEST(ThreeDAxes, LeaveOutTheLinesOfAVastBoxThatPassThePageFarOff) {
    constexpr int kGrey = 0xA0A0A0;
    // Returns the whole document as text, so its length tells how much was written.
    const auto output = [](int side, int format) {
        const Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(200, 200));
        chart->addScatterGroup(Values{-5, 5}, Values{-5, 5}, Values{-10, 10});
        chart->setPlotRegion(100, 100, side, side, side / 2);
        chart->setViewAngle(30, 45, 0);
        chart->setWallGrid(kBlack, kBlack, kBlack, kGrey, kGrey, kGrey);
        return textOf(chart->makeChart(format));
    };
    for (const int format : {kPdfOutput, kSvgOutput, kDisplayListOutput}) {
        SCOPED_TRACE(format);
        // Each format is measured against its own output for an ordinary box, which keeps fixed
        // overhead out of the comparison. Lines written for the far reaches of the vast box would
        // push it past double.
        EXPECT_LT(output(2'000'000'000, format).size(), 2 * output(200, format).size());
    }
}

TEST_F(ThreeDChartTest, DropsTheLabelUnderAMarkLabel) {
    // A tenth of a unit is 2 pixels at most, so the mark's label and the tick label for 5 would
    // overlap; the one for 10 is far enough away to stay.
    const Mark* mark = chart->zAxis()->addMark(5.1, kRed, "limit");
    const Point foot = pointOf({0, 0, 5.1});
    chart->makeChart3();
    EXPECT_TRUE(labelOf(chart->zAxis(), 5).isEmpty());
    EXPECT_FALSE(labelOf(chart->zAxis(), 10).isEmpty());
    EXPECT_TRUE(boundsOf(*mark).contains(foot.x - 20, foot.y - 4));
}

}  // namespace
}  // namespace plotwerk::test
