/*
 * Checks how a view port, kept as fractions of a full range, is zoomed, dragged, limited and
 * carried over to the scales of a chart's axes. The manager must first be told the plot area in
 * pixels, because it turns mouse positions into fractions with it. A control on top of the manager
 * turns mouse events into view port changes and paints the result on the chart. The two fixtures
 * build on each other: one holds a chart and a manager with the same plot area, the other adds the
 * control. Horizontal fractions run from the left and vertical ones from the top, so a top of 0
 * shows the highest values.
 */
#include <gmock/gmock.h>

#include "axis/axis.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "draw/draw_area.h"
#include "viewer/view_port_control_base.h"
#include "viewer/view_port_manager.h"

namespace plotwerk {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;

// The tolerance is relative, but at least 1e-9. For 10000 it is 1e-5, and for 0 a purely relative
// one would allow no error at all.
auto Near(double value) { return DoubleNear(value, 1e-9 * std::max(1.0, std::abs(value))); }

std::array<double, 4> viewOf(const ViewPortManager& manager) {
    return {manager.getViewPortLeft(), manager.getViewPortTop(), manager.getViewPortWidth(),
            manager.getViewPortHeight()};
}

// Takes left, top, width, height, whereas a ViewPort is written as {left, width}, {top, height}.
auto IsView(double left, double top, double width, double height) {
    return ElementsAre(Near(left), Near(top), Near(width), Near(height));
}

/// The plot area runs from (100, 50) to (500, 250).
Owned<XYChart> makeChart() {
    Owned<XYChart> chart(XYChart::create(600, 300, kWhite, kTransparent, 0));
    chart->setPlotArea(100, 50, 400, 200, kTransparent, -1, -1, kTransparent, kTransparent);
    return chart;
}

class ViewPorts : public testing::Test {
protected:
    // These must be the numbers of makeChart(), or pixels would mean different fractions to the
    // chart and the manager.
    ViewPorts() { manager_.setChartMetrics("w=600&h=300&vl=100&vt=50&vw=400&vh=200"); }

    Owned<XYChart> chart_ = makeChart();
    ViewPortManager manager_;
};

TEST_F(ViewPorts, KnowThePlotAreaAndItsMouseMargins) {
    // The right and bottom edges belong to the plot area.
    EXPECT_TRUE(manager_.inPlotArea(500, 250));
    EXPECT_FALSE(manager_.inPlotArea(501, 250));
    manager_.setPlotAreaMouseMargin(5, 200, 5, 5);
    // A margin of 200 would reach to x = 700, but the chart ends it: at a width of 600 the last
    // pixel is 599. The top margin of 5 makes 45 the first row.
    EXPECT_TRUE(manager_.inExtendedPlotArea(599, 45));
    EXPECT_FALSE(manager_.inExtendedPlotArea(600, 45));
    // A part without "=" is skipped, "vleft" still sets the left side, the number is read up to
    // the first letter behind it, and an empty value gives 0.
    manager_.setChartMetrics("junk&vleft= +7px&vw=");
    EXPECT_EQ(std::pair(manager_.getPlotAreaLeft(), manager_.getPlotAreaWidth()), std::pair(7, 0));
}

TEST_F(ViewPorts, ZoomingAndDraggingMoveTheScalesOfAChart) {
    // The point is the middle of the plot area, so half the width and height remain around 0.5.
    ASSERT_TRUE(manager_.zoomAt(kDirectionHorizontalVertical, 300, 150, 2));
    EXPECT_THAT(viewOf(manager_), IsView(0.25, 0.25, 0.5, 0.5));
    manager_.startDrag();
    manager_.dragTo(kDirectionHorizontalVertical, 10, 10);
    // 100 pixels down are half the plot height, and half of the visible 0.5 is 0.25, which takes
    // the top from 0.25 to 0. The 1000 pixels to the left would take the left side to 1.5; it
    // stops at 0.5, where the view port ends at 1.
    ASSERT_TRUE(manager_.dragTo(kDirectionHorizontalVertical, -1000, 100));
    EXPECT_THAT(viewOf(manager_), IsView(0.5, 0, 0.5, 0.5));

    const double newYear = 63113904000;
    manager_.setFullRange("x", newYear, newYear + 864000);
    manager_.setFullRange("y", 1, 10000);
    manager_.setFullRange("y2", -50, 50);
    manager_.syncDateAxisWithViewPort("x", chart_->xAxis());
    manager_.syncLogAxisWithViewPort("y", chart_->yAxis());
    manager_.syncLinearAxisWithViewPort("y2", chart_->yAxis2());
    chart_->layout();
    const auto scaleOf = [](const Axis* axis) { return std::array{axis->getMinValue(), axis->getMaxValue()}; };
    // The right half of the x range and the upper half of the y ranges. On the logarithmic axis,
    // half of 1 to 10000 is measured in powers of ten, so it starts at 100.
    EXPECT_THAT(scaleOf(chart_->xAxis()), ElementsAre(newYear + 432000, newYear + 864000));
    EXPECT_THAT(scaleOf(chart_->yAxis()), ElementsAre(Near(100), Near(10000)));
    EXPECT_THAT(scaleOf(chart_->yAxis2()), ElementsAre(0, 50));
    // 10 is one of the four powers of ten between 1 and 10000. This fraction counts from the low
    // end, not from the top.
    EXPECT_THAT(manager_.getViewPortAtValue("y", 10, true), Near(0.25));
}

TEST_F(ViewPorts, StayWithinTheirZoomLimits) {
    // The two points come in reverse order and are 2 pixels apart, a width of 0.005. That is below
    // the limit of 0.01, so the view port is widened around its centre at 0.5.
    ASSERT_TRUE(manager_.zoomTo(kDirectionHorizontal, 301, 0, 299, 0));
    EXPECT_THAT(viewOf(manager_), IsView(0.495, 0, 0.01, 1));
    EXPECT_FALSE(manager_.canZoomIn(kDirectionHorizontal));
    // The height is still 1, so one of the two directions can go on.
    EXPECT_TRUE(manager_.canZoomIn(kDirectionHorizontalVertical));

    // The setter itself does not apply the limit. The zoom that follows in both directions does,
    // and it raises the width to 0.01 while it changes the height.
    manager_.setViewPortWidth(0.005);
    EXPECT_FALSE(manager_.zoomAt(kDirectionHorizontal, 300, 150, 2));
    EXPECT_TRUE(manager_.zoomAt(kDirectionHorizontalVertical, 300, 150, 2));
    EXPECT_EQ(manager_.getViewPortWidth(), 0.01);

    manager_.setViewPort({{0.25, 0.5}, {0.25, 0.5}});
    // A ratio that is not a positive number has no meaning as a zoom and must leave the view port
    // alone.
    for (const double ratio : {double{NAN}, -HUGE_VAL, -2.0, 0.0}) {
        EXPECT_FALSE(manager_.zoomAt(kDirectionHorizontalVertical, 300, 150, ratio)) << ratio;
        EXPECT_FALSE(manager_.zoomAround(300, 150, ratio, ratio)) << ratio;
        EXPECT_THAT(viewOf(manager_), IsView(0.25, 0.25, 0.5, 0.5)) << ratio;
    }

    // setViewPort() takes these values as they are, and validateViewPort() brings them into range.
    // The width of 0.5 is kept by moving the left side from 0.9 to 0.5, and the negative top and
    // height become 0.
    manager_.setViewPort({{0.9, 0.5}, {-0.2, -0.5}});
    manager_.validateViewPort();
    EXPECT_THAT(viewOf(manager_), IsView(0.5, 0, 0.5, 0));
}

TEST_F(ViewPorts, TakeNoSettingThatIsNotFinite) {
    using Setter = void (ViewPortManager::*)(double);
    const Setter setters[] = {&ViewPortManager::setViewPortLeft,      &ViewPortManager::setViewPortTop,
                              &ViewPortManager::setViewPortWidth,     &ViewPortManager::setViewPortHeight,
                              &ViewPortManager::setZoomInWidthLimit,  &ViewPortManager::setZoomOutWidthLimit,
                              &ViewPortManager::setZoomInHeightLimit, &ViewPortManager::setZoomOutHeightLimit};
    manager_.setViewPort({{0.25, 0.5}, {0.25, 0.5}});
    // One check after the loops is enough, since a single value that got through would still show
    // there. The finite parts of the view port set afterwards equal the current ones.
    for (const Setter set : setters) {
        for (const double value : {double{NAN}, HUGE_VAL, -HUGE_VAL}) (manager_.*set)(value);
    }
    manager_.setViewPort({{NAN, 0.5}, {0.25, HUGE_VAL}});
    EXPECT_THAT(viewOf(manager_), IsView(0.25, 0.25, 0.5, 0.5));
    EXPECT_THAT((std::array{manager_.getZoomInWidthLimit(), manager_.getZoomOutWidthLimit(),
                            manager_.getZoomInHeightLimit(), manager_.getZoomOutHeightLimit()}),
                ElementsAre(0.01, 1, 0.01, 1));
}

TEST_F(ViewPorts, LeaveAnAxisAsItWasWhereTheViewPortGivesItNoFiniteEnds) {
    const double newYear = 63113904000;
    manager_.setFullRange("x", newYear, newYear + 864000);
    manager_.setFullRange("y", 1, 10000);
    manager_.setFullRange("y2", -50, 50);
    // The numbers are finite, but the ends they give are not, because a fraction near 1e308 times
    // the range overflows. One bad end is enough: in the second case x starts at newYear + 0 and
    // only its other end overflows.
    const ViewPort cases[] = {
        {{-1e308, 1.7e308}, {-1e308, 1}}, {{0, 1e308}, {0.5, -1e308}}, {{1e308, 1}, {-1e308, 1.7e308}}};
    for (const ViewPort& viewPort : cases) {
        // Each case needs a chart of its own, so that a scale left by the case before cannot pass
        // for an untouched one.
        const Owned<XYChart> chart = makeChart();
        chart->xAxis()->setLinearScale(10, 20);
        chart->yAxis()->setLogScale(1, 100);
        chart->yAxis2()->setLinearScale(-5, 5);
        manager_.setViewPort(viewPort);
        manager_.syncDateAxisWithViewPort("x", chart->xAxis());
        manager_.syncLogAxisWithViewPort("y", chart->yAxis());
        manager_.syncLinearAxisWithViewPort("y2", chart->yAxis2());
        chart->layout();
        const auto scaleOf = [](const Axis* axis) { return std::array{axis->getMinValue(), axis->getMaxValue()}; };
        EXPECT_THAT(scaleOf(chart->xAxis()), ElementsAre(10, 20));
        EXPECT_THAT(scaleOf(chart->yAxis()), ElementsAre(Near(1), Near(100)));
        EXPECT_THAT(scaleOf(chart->yAxis2()), ElementsAre(-5, 5));
    }
}

TEST_F(ViewPorts, KeepTheirFullRangeAndViewPortWhereANewOneIsNotFinite) {
    manager_.setFullRange("x", 0, 100);
    manager_.setViewPort({{0.5, 0.25}});
    // In the first two ranges both ends are finite but their difference, 3.4e308 and 2e308, is
    // not. Such a range must be refused as a whole, so neither end may change.
    const FullRange wrong[] = {{-1.7e308, 1.7e308}, {-1e308, 1e308}, {NAN, 1}, {0, HUGE_VAL}};
    for (const auto& [min, max] : wrong) {
        EXPECT_FALSE(manager_.updateFullRangeHV("x", min, max, ViewPortManager::kKeepValues, true));
        manager_.setFullRange("x", min, max);
        EXPECT_EQ(std::pair(manager_.getCustomAttr("x_min"), manager_.getCustomAttr("x_max")), std::pair(0.0, 100.0));
        EXPECT_THAT(viewOf(manager_), IsView(0.5, 0, 0.25, 1));
    }

    // The old range maps this view port to no finite values.
    manager_.setViewPortLeft(-1e308);
    // With no values to keep, the new range is taken and the fractions stay. They now stand for
    // other values, hence the true.
    EXPECT_TRUE(manager_.updateFullRangeHV("x", 0, 200, ViewPortManager::kKeepValues, true));
    EXPECT_EQ(manager_.getCustomAttr("x_max"), 200);
    EXPECT_THAT(viewOf(manager_), IsView(-1e308, 0, 0.25, 1));
}

TEST_F(ViewPorts, ZoomAroundKeepsThePointUnderTheMouse) {
    // The view port already shows everything, so zooming out changes nothing and returns false.
    EXPECT_FALSE(manager_.zoomAround(200, 250, 0.5, 1));
    // The mouse is at 0.25 across and at 1 down. A width of 1/4 puts the left side at 0.25 - 0.25
    // * 0.25 = 0.1875, and a height of 1/2 puts the top at 1 - 0.5.
    ASSERT_TRUE(manager_.zoomAround(200, 250, 4, 2));
    EXPECT_THAT(viewOf(manager_), IsView(0.1875, 0.5, 0.25, 0.5));
}

TEST_F(ViewPorts, FollowAGrowingRange) {
    // The view port shows 50 to 100 when the range grows to 200. Kept fractions now show 100 to
    // 200, kept values need 0.25 and 0.25 and no new picture, and following the maximum shows 150
    // to 200 with the same length of 50.
    const struct {
        ViewPortManager::UpdateType type;
        bool needsRedraw;
        double left, width;
    } cases[] = {{ViewPortManager::kKeepFractions, true, 0.5, 0.5},
                 {ViewPortManager::kKeepValues, false, 0.25, 0.25},
                 {ViewPortManager::kFollowMax, true, 0.75, 0.25}};
    for (const auto& c : cases) {
        manager_.setFullRange("x", 0, 100);
        manager_.setViewPort({{0.5, 0.5}});
        EXPECT_EQ(manager_.updateFullRangeHV("x", 0, 200, c.type, true), c.needsRedraw);
        EXPECT_THAT(viewOf(manager_), IsView(c.left, 0, c.width, 1));
    }
    // The limit shrinks with the growing range and is a quarter of 0.01 after the three updates.
    // The calls of setFullRange() in between do not restore it.
    EXPECT_EQ(manager_.getZoomInWidthLimit(), 0.0025);
}

TEST_F(ViewPorts, DeriveAMissingFullRangeFromTheAxis) {
    chart_->xAxis()->setLinearScale(10, 20);
    const auto fullRange = [this] {
        return std::pair(manager_.getCustomAttr("x_min"), manager_.getCustomAttr("x_max"));
    };
    // Without a full range the axis cannot be set from the view port. The call is kept until
    // commitPendingSyncAxis(), which works the other way round, from the axis to the range.
    manager_.setViewPort({{0.5, 0}});
    manager_.syncLinearAxisWithViewPort("x", chart_->xAxis());
    manager_.commitPendingSyncAxis(chart_.get());
    EXPECT_EQ(fullRange(), std::pair(0.0, 0.0)) << "a view port without width shows no part of any range";

    manager_.setViewPort({{0.5, 0.5}});
    manager_.syncLinearAxisWithViewPort("x", chart_->xAxis());
    manager_.commitPendingSyncAxis(chart_.get());
    // Half the range shows 10 to 20, so all of it is 20 long. The view port starts at half of
    // that, which puts the minimum at 10 - 0.5 * 20 = 0.
    EXPECT_EQ(fullRange(), std::pair(0.0, 20.0));
}

/// The view port's rectangle runs from (200, 100) to (300, 200).
class ViewPortControl : public ViewPorts {
protected:
    using enum ViewPortControlBase::Property;

    // The base class has set the plot area by now, so these fractions have a place in pixels. The
    // control gets plain pointers; chart and manager are members of the base class and outlive it.
    // Both directions are on because an edge can be grabbed only where its direction may zoom.
    ViewPortControl() {
        manager_.setViewPort({{0.25, 0.25}, {0.25, 0.5}});
        control_.setChart(chart_.get());
        control_.setViewPortManager(&manager_);
        control_.setProperty(ZoomDirection, kDirectionHorizontalVertical);
        control_.setProperty(ScrollDirection, kDirectionHorizontalVertical);
    }

    void drag(PointF from, PointF to) {
        control_.handleMouseDown(from.x, from.y);
        // The last argument tells a drag from a plain movement. With equal points it is false, and
        // the release counts as a click.
        control_.handleMouseMove(to.x, to.y, from != to);
        control_.handleMouseUp(to.x, to.y);
    }

    ViewPortControlBase control_;
};

TEST_F(ViewPortControl, ShowsTheNearestHandleAsTheCursor) {
    // An edge is caught from 4 pixels outside but not from 5. A corner reaches further along its
    // edges: 6 pixels below the top still give the corner, 20 give the left edge. Inside and away
    // from all edges the whole rectangle is held.
    const std::pair<PointF, int> cases[] = {{{250, 150}, kCenter},      {{201, 150}, kLeft}, {{201, 103}, kTopLeft},
                                            {{200, 106}, kTopLeft},     {{200, 120}, kLeft}, {{250, 204}, kBottom},
                                            {{304, 204}, kBottomRight}, {{305, 150}, 0}};
    for (const auto& [point, cursor] : cases) {
        control_.handleMouseMove(point.x, point.y, false);
        EXPECT_EQ(control_.getProperty(Cursor), cursor) << point.x << ',' << point.y;
    }
    // Without vertical zooming the bottom edge is no handle, and the point lies outside the
    // rectangle, so nothing is left to show.
    control_.setProperty(ZoomDirection, kDirectionHorizontal);
    control_.handleMouseMove(250, 204, false);
    EXPECT_EQ(control_.getProperty(Cursor), 0);
}

TEST_F(ViewPortControl, MovesResizesSelectsAndCentres) {
    // The left edge goes from 200 to 400 past the right one at 300, so the two swap and the result
    // runs from 0.5 to 0.75. The selection from (460, 70) to (420, 900) spans 0.8 to 0.9 and is
    // cut off at the bottom of the plot area. The click at (400, 60) is at 0.75 and 0.05: the left
    // side becomes 0.75 - 0.125, and the top stops at 0.
    const struct {
        PointF from, to;
        std::array<double, 4> view;
    } cases[] = {
        {{250, 150}, {900, 130}, {0.75, 0.15, 0.25, 0.5}},  // Moved against the right end.
        {{200, 150}, {400, 150}, {0.5, 0.25, 0.25, 0.5}},   // The left edge, past the right one.
        {{300, 200}, {340, 220}, {0.25, 0.25, 0.35, 0.6}},  // A corner.
        {{460, 70}, {420, 900}, {0.8, 0.1, 0.1, 0.9}},      // A selection.
        {{520, 70}, {560, 90}, {0.25, 0.25, 0.25, 0.5}},    // One outside the plot area.
        {{400, 60}, {400, 60}, {0.625, 0, 0.25, 0.5}},      // A click.
        {{250, 150}, {NAN, 130}, {0.25, 0.25, 0.25, 0.5}},  // Moves and presses that point nowhere.
        {{INFINITY, 60}, {400, 60}, {0.25, 0.25, 0.25, 0.5}},
    };
    const ViewPort start = manager_.getViewPort();
    for (const auto& [from, to, view] : cases) {
        manager_.setViewPort(start);
        drag(from, to);
        EXPECT_THAT(viewOf(manager_), IsView(view[0], view[1], view[2], view[3])) << from.x;
        // The cases share one control, so the flag must also go back to false when a refused drag
        // follows one that changed the view port.
        EXPECT_EQ(control_.getProperty(needUpdateImageMap), manager_.getViewPort() != start);
    }
}

TEST_F(ViewPortControl, ARefusedSelectionEndsWithTheRelease) {
    control_.setProperty(ViewPortExternalColor, kTransparent);
    control_.setProperty(SelectionBorderColor, 0xFF0000);
    drag({520, 70}, {560, 90});
    // If the selection were still open, its rectangle would now run from (520, 70) to (400, 200)
    // and its border would cover the pixel read below. The transparent outside colour keeps other
    // paint away from that pixel.
    control_.handleMouseMove(400, 200, false);
    control_.paintViewPort();
    EXPECT_EQ(chart_->getDrawArea()->getPixel(400, 151), kWhite);
}

TEST_F(ViewPortControl, PaintsOnTheDynamicLayer) {
    control_.setProperty(ViewPortExternalColor, 0x00FF00);
    control_.setProperty(ViewPortBorderColor, 0xFF0000);
    control_.paintViewPort();
    DrawArea& picture = *chart_->getDrawArea();
    // One pixel outside the rectangle, one on its left border at 200, and one inside, which stays
    // unpainted.
    EXPECT_THAT((std::array{picture.getPixel(199, 151), picture.getPixel(200, 151), picture.getPixel(250, 151)}),
                ElementsAre(0x00FF00, 0xFF0000, kWhite));
    EXPECT_TRUE(control_.getProperty(needUpdateDisplay));

    // The default view port leaves nothing outside. The second painting must therefore also remove
    // what the first one left.
    manager_.setViewPort({});
    control_.paintViewPort();
    EXPECT_EQ(picture.getPixel(199, 151), kWhite);
}

}  // namespace
}  // namespace plotwerk
