/*
 * Checks the arrows of vector layers: first the painter alone, for the outline and icon size that
 * follow from head and stem, then whole layers on a probe chart. The layer tests read hot spots,
 * pixels, axis limits and legend sizes. Directions count clockwise from straight up, so 90 points
 * right. What the length and direction lists mean depends on the scale: with end points they are
 * the x and y where the arrow ends.
 */
#include "layers/vector/vector_layer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "chart/legend_box.h"
#include "layers/vector/vector_painter.h"
#include "picture_checks.h"
#include "plotwerk/vector_layer.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Values = std::vector<double>;

Size iconSize(const VectorPainter& painter) {
    const auto icon = painter.getVectorIcon({});
    return {icon->getWidth(), icon->getHeight()};
}

TEST(VectorPainter, MeasuresFollowHeadAndStem) {
    VectorPainter painter;
    const Arrow arrow{{100, 50}, 90, 30};
    // Both icon measures are one pixel more than the arrow's, 20 by 8.
    EXPECT_EQ(iconSize(painter), (Size{21, 9}));
    EXPECT_THAT(painter.getImageMap(arrow), ElementsAre(100, 46, 130, 46, 130, 54, 100, 54));

    // Shapes are x, y pairs with the arrow pointing along y. With 100 units to 10 pixels, the
    // stem's -60 reaches 6 pixels above the arrow (44) and the head's 30 reaches 3 below it (53).
    // The stem's -50 along the arrow starts it behind its tail, at 90.
    const int triangle[] = {-20, 0, 0, 100, 30, 0};
    const int fletched[] = {-60, -50, 0, 100, 10, -50};
    painter.setArrowHead(triangle);
    painter.setArrowStem(fletched);
    EXPECT_THAT(painter.getImageMap(arrow), ElementsAre(90, 44, 130, 44, 130, 53, 90, 53));

    // Neither list has three whole points now. The icon is back in the default proportions: asked
    // for a width of 12 and no length, it stretches 20 by 8 to 30 by 12.
    painter.setArrowHead({triangle, 5});
    painter.setArrowStem({fletched, 4});
    painter.setIconSize(12, 0);
    EXPECT_EQ(iconSize(painter), (Size{31, 13}));
    // Without a head width there is nothing to derive a length from, which leaves 0 plus the one
    // pixel.
    painter.setArrowHead(0, 5);
    EXPECT_EQ(iconSize(painter), (Size{1, 13}));
}

// The point lies at pixel (250, 180).
TEST(VectorLayer, PlacesArrows) {
    // A negative length turns the arrow round. Centred with a margin of 3, the span 240 to 260
    // shrinks at both ends to 243 to 257, while a length of 5 cannot spare two margins and
    // vanishes. Ten units are 40 pixels on the x axis scale but 30 on the y axis scale. A margin
    // that is not a number counts as none.
    const struct {
        double length, direction;
        int scale, alignment;
        double margin;
        std::vector<int> expected;
    } cases[] = {
        {20, 90, kPixelScale, kBottomCenter, 0, {250, 176, 270, 176, 270, 184, 250, 184}},
        {-20, 90, kPixelScale, kBottomCenter, 0, {250, 184, 230, 184, 230, 176, 250, 176}},
        {20, 90, kPixelScale, kTopCenter, 0, {230, 176, 250, 176, 250, 184, 230, 184}},
        {20, 90, kPixelScale, kCenter, 3, {243, 176, 257, 176, 257, 184, 243, 184}},
        {10, 0, kXAxisScale, kBottomCenter, 0, {246, 180, 246, 140, 254, 140, 254, 180}},
        {10, 0, kYAxisScale, kBottomCenter, 0, {246, 180, 246, 150, 254, 150, 254, 180}},
        {50, 40, kEndPoints, kBottomCenter, 0, {254, 180, 254, 210, 246, 210, 246, 180}},
        {5, 90, kPixelScale, kBottomCenter, 3, {}},
        {NAN, 90, kPixelScale, kBottomCenter, 0, {}},
        {20, INFINITY, kPixelScale, kBottomCenter, 0, {}},
        {20, 90, kPixelScale, kBottomCenter, NAN, {250, 176, 270, 176, 270, 184, 250, 184}},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        chart.scaleBothAxesTo100();
        VectorLayer* layer =
            chart->addVectorLayer(Values{50, 60}, Values{50, 60}, {&c.length, 1}, {&c.direction, 1}, c.scale, -1, "");
        layer->setArrowAlignment(c.alignment);
        layer->setVectorMargin(c.margin, kNoValue);
        chart->makeChart3();
        EXPECT_EQ(hotSpotOf(layer, 0, 0), c.expected) << &c - cases;
        // The second point has no length or direction of its own, so it gets no arrow.
        EXPECT_THAT(hotSpotOf(layer, 0, 1), testing::IsEmpty());
    }
}

TEST(VectorLayer, JoinsPointsInASwappedChart) {
    const ProbeChart chart;
    chart.scaleBothAxesTo100();
    chart->swapXY(true);
    // Without end points each arrow runs to the next point, and the last point has none.
    VectorLayer* layer = chart->addVectorLayer(Values{50, 50}, Values{25, 75}, {}, {}, kEndPoints, -1, "Path");
    layer->getDataSet(0)->setDataColor(kRedFill, -1, kBlueFill, -1);
    layer->setArrowHead(20, 40);
    layer->setLineWidth(5);
    EXPECT_EQ(chart.pixel(200, 181), kBlueFill);
    EXPECT_EQ(chart.pixel(335, 181), kRedFill);
    // Swapped, y runs across at 4 pixels a unit, so 25 and 75 land at 150 and 350. The head's
    // width of 20 sets the height.
    EXPECT_THAT(hotSpotOf(layer, 0, 0), ElementsAre(150, 170, 350, 170, 350, 190, 150, 190));
    EXPECT_THAT(hotSpotOf(layer, 0, 1), testing::IsEmpty());
    // The derived end point fills the usual fields: its x, 50, is the length and its y, 75, the
    // direction.
    EXPECT_THAT(layer->getHTMLImageMap("a", "", "", 0, 0), HasSubstr("value=25&dir=75&len=50"));
}

TEST(VectorLayer, OnlyEndPointsWidenTheAxes) {
    const ProbeChart chart;
    VectorLayer* layer = chart->addVectorLayer(Values{1}, Values{2}, Values{30}, Values{-40}, kEndPoints, -1, "");
    EXPECT_EQ(layer->getMaxX(), 30);
    EXPECT_EQ(layer->getMinY(nullptr), -40);
    EXPECT_EQ(layer->getMinY(chart->yAxis2()), kNoValue);
    // The same numbers are now a length and a direction, so only the point itself counts for the
    // axis.
    layer->setVector(Values{30}, Values{-40}, kXAxisScale);
    EXPECT_EQ(layer->getMaxX(), 1);
}

TEST(VectorLayer, LabelsKeepClearOfTheirArrows) {
    // An arrow given by length is labelled at its tail, on the side away from the head: below when
    // it points up, above when it points down. One given by its end is labelled beside its middle,
    // here column 350 or row 105.
    const struct {
        double length, direction;
        int scale;
        Point inLabel;
    } cases[] = {
        {40, 0, kPixelScale, {250, 184}},
        {40, -180, kPixelScale, {250, 176}},
        {100, 50, kEndPoints, {350, 176}},
        {50, 100, kEndPoints, {254, 105}},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        chart.scaleBothAxesTo100();
        // Text and background share one colour, so any pixel inside the label will do.
        chart->addVectorLayer(Values{50}, Values{50}, {&c.length, 1}, {&c.direction, 1}, c.scale, kRedFill, "")
            ->setDataLabelStyle("", 8, kBlueFill, 0)
            ->setBackground(kBlueFill);
        EXPECT_EQ(chart.pixel(c.inLabel.x, c.inLabel.y), kBlueFill) << &c - cases;
    }
}

TEST(VectorLayer, TheFlatIconSizeHasTheLengthFirst) {
    const ProbeChart chart;
    VectorLayer* layer = chart->addVectorLayer({}, Values{1}, Values{9}, Values{0}, kPixelScale, kRedFill, "");
    CVectorLayer_setIconSize(layer, 60, 10);
    LegendBox* legend = chart->addLegend(0, 0);
    chart->addText(100, 100, layer->getLegendIcon(0));
    chart->makeChart3();
    // With the two measures exchanged the key would be over 60 high and fail the second check.
    EXPECT_GT(legend->getPreferredKeyWidth(), 60);
    EXPECT_LT(legend->getPreferredKeyHeight(), 30);
}

}  // namespace
}  // namespace plotwerk::test
