/*
 * Checks how area layers paint, stack, label and report hot spots, by reading single pixels and
 * polygon corners from a chart with a fixed scale. A test builds a chart, adjusts it through the
 * layer pointer, and only then asks for pixels or hot spots, because a hot spot is empty until the
 * chart has been painted. The expected numbers follow from the scale: a value v lies at y = 180 -
 * 3v, and a share of p percent at y = 330 - 3p.
 */
#include "layers/area/area_layer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "base/alignment.h"
#include "picture_checks.h"
#include "plotwerk/plotwerk.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;
using Coords = std::vector<int>;

/// Three pixels for each unit of y, with 0 at y = 180. Three items stand at x = 50, 250 and 450.
class AreaChart : public ProbeChart {
public:
    AreaChart(int method, const std::vector<Values>& sets, int depth = 0)
        : areas((*this)->addAreaLayer2(method, depth)) {
        // Both ranges span 100 units, so the scale stays at three pixels per unit, but percentages
        // have their 0 at the bottom edge, y = 330.
        const double lowest = method == kPercentage ? 0 : -50;
        (*this)->yAxis()->setLinearScale(lowest, lowest + 100, 50);
        // There is one colour for each possible data set, so a chart takes three sets at most.
        const int colors[] = {kRedFill, kGreenFill, kBlueFill};
        for (int i = 0; i < countOf(sets); ++i) areas->addDataSet(sets[i], colors[i], "set");
    }

    Coords hotSpot(int dataSet, int item) const {
        (*this)->makeChart3();
        return hotSpotOf(areas, dataSet, item);
    }

    AreaLayer* const areas;
};

TEST(AreaLayer, HotSpotsReachHalfWayToTheNeighbours) {
    // At x = 150, half way between 10 and 30, the line has the value 20 and so y = 120, which both
    // neighbouring polygons share. Item 2 is negative, so its end at x = 450 runs from the base
    // line at 180 down to 210.
    const AreaChart chart(kOverlay, {{10, 30, -10}, {40, 40}});
    EXPECT_EQ(chart.hotSpot(0, 0), (Coords{50, 150, 50, 180, 150, 180, 150, 120}));
    EXPECT_EQ(chart.hotSpot(0, 1), (Coords{150, 120, 150, 180, 250, 180, 350, 180, 350, 150, 250, 90}));
    EXPECT_EQ(chart.hotSpot(0, 2), (Coords{350, 150, 350, 180, 450, 210, 450, 180}));
    // Data set -1 means the outline of all sets together. The second set has no third value, so at
    // x = 350 only the first one counts, with y = 150.
    EXPECT_EQ(chart.hotSpot(-1, 1), (Coords{150, 60, 150, 180, 250, 180, 350, 180, 350, 150, 250, 60}));
    EXPECT_EQ(chart.hotSpot(1, 2), Coords{});
    EXPECT_EQ(chart.pixel(200, 150), kRedFill) << "the first data set is in front";
    EXPECT_EQ(chart.pixel(200, 70), kGreenFill);
}

TEST(AreaLayer, EveryHotSpotLiesOnItsBand) {
    for (int variant = 0; variant < 16; ++variant) {
        // The bits of the variant select depth (1), swapped axes (2), a reversed x axis (4) and
        // percentages (8), which gives all 16 combinations.
        const AreaChart chart(variant & 8 ? kPercentage : kStack, {{20, 15, 25}, {20, 25, 15}}, variant & 1 ? 10 : 0);
        chart->swapXY(variant & 2);
        chart->xAxis()->setReverse(variant & 4);
        for (int i = 0; i < 6; ++i) {
            const Point middle = middleOf(chart.hotSpot(i / 3, i % 3));
            EXPECT_EQ(chart.pixel(middle.x, middle.y), i < 3 ? kRedFill : kGreenFill) << variant << " " << i;
        }
    }
}

TEST(AreaLayer, TheGapColourBridgesMissingValuesOrBreaksTheArea) {
    struct Case {
        int gapColor;
        int inGap;
        int onTopLine;
        bool hasHotSpot;
    };
    const Case cases[] = {{kSameAsMainColor, kRedFill, kBlack, true},
                          {kBlueFill, kBlueFill, kBlack, true},
                          {kTransparent, kWhite, kWhite, false}};
    for (const Case& c : cases) {
        for (const int method : {kOverlay, kStack}) {
            // The gap is at x = 350, and only one item follows it. If the gap is not bridged, that
            // item has no neighbour to span an area with, and so no hot spot.
            const AreaChart chart(method, {{20, 20, 20, kNoValue, 20}, {0, 0, 0, kNoValue, 0}});
            chart.areas->setGapColor(c.gapColor);
            EXPECT_EQ(chart.pixel(200, 150), kRedFill);
            EXPECT_EQ(chart.pixel(350, 150), c.inGap);
            EXPECT_EQ(chart.pixel(350, 120), c.onTopLine);
            EXPECT_EQ(chart.hotSpot(0, 3), Coords{});
            EXPECT_EQ(!chart.hotSpot(0, 4).empty(), c.hasHotSpot);
        }
    }
}

TEST(AreaLayer, StacksPileUpSignedValuesOrShares) {
    struct Case {
        int method;
        Values column;
        Coords tops;  // Of each data set's line.
    };
    // Signed values add up in a plain stack: 30, 10 and 20 give 90, 150 and 120. Percentages use
    // absolute values, so -1, 1 and 2 end at 25, 50 and 100 percent, and a column of zeros is
    // split into equal thirds.
    const Case cases[] = {
        {kStack, {30, -20, 10}, {90, 150, 120}},
        {kStack, {10, kNoValue, 10}, {150, 150, 120}},
        {kPercentage, {-1, 1, 2}, {255, 180, 30}},
        {kPercentage, {0, 0, 0}, {230, 130, 30}},
    };
    for (const Case& c : cases) {
        const AreaChart chart(c.method, {{1, c.column[0], 1}, {1, c.column[1], 1}, {1, c.column[2], 1}});
        int base = c.method == kStack ? 180 : 330;
        for (int set = 0; set < 3; ++set) {
            const Coords spot = chart.hotSpot(set, 1);
            // An inner item has six corners. Index 5 is the y of the lower edge at the item itself
            // and index 11 that of the upper edge; a negative value swaps the roles of base and
            // top.
            ASSERT_EQ(spot.size(), 12u);
            EXPECT_EQ(spot[11], std::min(base, c.tops[set]));
            EXPECT_EQ(spot[5], std::max(base, c.tops[set]));
            base = c.tops[set];
        }
    }
}

TEST(AreaLayer, OverlaidSolidsShareTheDepth) {
    // Each of the three sets gets 10 of the 30 pixels of depth, so their top faces follow each
    // other upwards from y = 120 to 90.
    const AreaChart chart(kOverlay, {{20, 20, 20}, {20, 20, 20}, {20, 20, 20}}, 30);
    EXPECT_EQ(chart.pixel(250, 115), kRedFill);
    EXPECT_EQ(chart.pixel(250, 105), kGreenFill);
    EXPECT_EQ(chart.pixel(250, 95), kBlueFill);
    EXPECT_EQ(chart.pixel(250, 85), kWhite);
}

TEST(AreaLayer, TheBaseLineShowsWhereASolidHangsBelowIt) {
    // Below the base line the top face of the solid shows, from y = 180 at the front to 160 at the
    // back.
    const AreaChart chart(kOverlay, {{20, -20, -20, kNoValue, -20}}, 20);
    chart.areas->setGapColor(kBlueFill);
    EXPECT_EQ(chart.pixel(200, 170), kRedFill);
    EXPECT_EQ(chart.pixel(350, 170), kBlueFill);
    EXPECT_EQ(chart.pixel(200, 160), kBlack);
    EXPECT_EQ(chart.pixel(200, 155), kWhite);
}

TEST(AreaLayer, ASolidStackIsClosedBeforeAGap) {
    const AreaChart chart(kStack, {{20, 20, kNoValue, 20, 20}, {20, 20, kNoValue, 20, 20}}, 20);
    chart.areas->setGapColor(kTransparent);
    // Ten pixels right of the last item before the gap lies the side face, half way into the depth
    // of 20.
    EXPECT_EQ(chart.pixel(160, 140), kRedFill);
    EXPECT_EQ(chart.pixel(160, 80), kGreenFill);
    EXPECT_EQ(chart.pixel(250, 140), kWhite);
}

// The bounds cover whatever has the mark colour, so each call needs a chart without an earlier
// label.
Rect labelOf(const AreaChart& chart, int dataSet, int item, int alignment = -1) {
    marked(chart.areas->addCustomDataLabel(dataSet, item, "label", nullptr, 8, kBlack, 0))->setAlignment(alignment);
    return boundsOfColor(chart, kLabelMark);
}

// The border of the plot area covers the outermost pixels of the labels at the ends.
TEST(AreaLayer, PlainLabelsStandOutsideAndTurnInwardsAtTheEnds) {
    const std::vector<Values> sets{{20, -20, 20}};
    const Rect first = labelOf(AreaChart(kOverlay, sets), 0, 0);
    EXPECT_EQ((Point{first.left, first.bottom}), (Point{51, 120}));
    // A label below a negative value hangs from the front edge at 240, while one above a positive
    // value is lifted by the depth, from 120 to 110.
    EXPECT_EQ(labelOf(AreaChart(kOverlay, sets, 10), 0, 1).top, 240);
    const Rect last = labelOf(AreaChart(kOverlay, sets, 10), 0, 2);
    EXPECT_EQ((Point{last.right, last.bottom}), (Point{459, 110}));

    // With swapped axes a unit is four pixels wide and 0 is at x = 250, so 20 ends at x = 330.
    const AreaChart swapped(kOverlay, sets);
    swapped->swapXY(true);
    const Rect lowest = labelOf(swapped, 0, 0);
    EXPECT_EQ((Point{lowest.left, lowest.bottom}), (Point{330, 329}));
}

TEST(AreaLayer, StackedLabelsHangInsideTheirBandIfItIsThickEnough) {
    const std::vector<Values> sets{{20, 20, 20}, {1, 20, 1}};
    EXPECT_EQ(labelOf(AreaChart(kStack, sets), 1, 1).top, 60);
    EXPECT_EQ(labelOf(AreaChart(kStack, sets), kAllDataSets, 1).bottom, 60);
    const Rect centred = labelOf(AreaChart(kStack, sets), 1, 1, kCenter);
    EXPECT_NEAR((centred.top + centred.bottom) / 2.0, 90, 1);

    // The band of value 1 is three pixels thick, just enough for a minimum of 3. With -1 the layer
    // decides for itself and drops the label.
    for (const auto& [minSize, isShown] : {std::pair{-1, false}, {3, true}, {4, false}}) {
        const AreaChart chart(kStack, sets);
        chart.areas->setMinLabelSize(minSize);
        EXPECT_EQ(!labelOf(chart, 1, 0).isEmpty(), isShown) << minSize;
    }
}

TEST(AreaLayer, AbsurdInputIsHarmless) {
    const Values wild{INFINITY, -INFINITY, NAN, 1e300, -1e300, 5};
    for (int variant = 0; variant < 20; ++variant) {
        // The variants run through the combine methods 0 to 4, first flat and then with a depth of
        // 7 or the largest integer.
        const AreaChart chart(variant % 5, {wild, {}, {-INFINITY, 2}}, variant < 10 ? 0 : variant % 3 ? 7 : INT_MAX);
        chart->swapXY(variant & 1);
        if (variant % 3 == 0) chart.areas->setXData(Values{1, NAN, 1e300, -INFINITY});
        if (variant % 4 == 0) chart.areas->setGapColor(kTransparent);
        chart.areas->setDataLabelFormat("{value}");
        chart.areas->setAggregateLabelFormat("{value}");
        EXPECT_EQ(hotSpotOf(chart.areas, 0, 0), Coords{}) << "before painting";
        EXPECT_EQ(chart.hotSpot(0, 2), Coords{});
        EXPECT_NE(chart.areas->getHTMLImageMap("u", "", "", 0, 0), nullptr);
    }
    EXPECT_EQ(AreaChart(kStack, {}).hotSpot(-1, 0), Coords{});
    // A single item has no neighbour and encloses no area.
    EXPECT_EQ(AreaChart(kOverlay, {{5}}).hotSpot(0, 0), Coords{});
}

TEST(FlatAreaLayer, SettingsReachTheLayer) {
    const ProbeChart chart;
    const double values[] = {5, kNoValue, 5};
    AreaLayer* areas = CXYChart_addAreaLayer(chart.get(), values, 3, kRedFill, "", 0);
    CAreaLayer_setGapColor(areas, kBlueFill);
    // Reading a pixel paints the chart, which the hot spot on the next line depends on.
    EXPECT_EQ(chart.pixel(250, 320), kBlueFill);
    EXPECT_EQ(hotSpotOf(AreaLayer2Layer(areas), 0, 0).size(), 8u);
}

}  // namespace
}  // namespace plotwerk::test
