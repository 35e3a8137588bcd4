/*
 * Checks where bar layers put their bars, how these are combined, shaped, shaded and labelled, and
 * which hot spots they report. Expectations are exact pixels on a chart with a fixed scale, where
 * a value v lies at y = 180 - 3v and, with swapped axes, at x = 250 + 4v. A test arranges the
 * layer first and reads pixels or hot spots afterwards, since the layer knows its hot spots only
 * after painting. A flat bar reports left, top, right and bottom, whereas solid and shaped bars
 * report the corners of their outline, so the length of the result tells the form.
 */
#include "layers/bar/bar_layer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <set>

#include "chart/chart.h"
#include "chart/legend_box.h"
#include "draw/brightness.h"
#include "picture_checks.h"
#include "plotwerk/plotwerk.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;
using Coords = std::vector<int>;

/// Three pixels for each unit of y, with 0 at y = 180. Two items stand at x = 150 and 350.
class BarChart : public ProbeChart {
public:
    // The base class is complete before the member is initialised, so the layer can already be
    // added to its chart here.
    BarChart(int method, const std::vector<Values>& sets, int depth = 0) : bars((*this)->addBarLayer2(method, depth)) {
        (*this)->yAxis()->setLinearScale(-50, 50, 50);
        // The colours repeat after the third data set.
        const int colors[] = {kRedFill, kGreenFill, kBlueFill};
        for (int i = 0; i < countOf(sets); ++i) bars->addDataSet(sets[i], colors[i % 3], "set");
    }

    // Painting comes first, because without it the result would be empty.
    Coords hotSpot(int dataSet, int item) const {
        (*this)->makeChart3();
        return hotSpotOf(bars, dataSet, item);
    }

    BarLayer* const bars;
};

TEST(BarLayer, SpacingDecidesWhereTheBarsOfAGroupStand) {
    struct Case {
        const char* name;
        void (*arrange)(BarLayer&);
        Coords edges;  // Of the three bars at the first item.
        int lastOffset;
    };
    // Each item has 200 pixels. By default a quarter stays free, so the group covers 75 to 224,
    // both included. The last offset is the step from one bar to the next, since the middle bar
    // stands at the item itself: 181 - 128 = 53.
    const Case cases[] = {
        {"default", [](BarLayer&) {}, {75, 118, 128, 171, 181, 224}, 53},
        {"fixed group", [](BarLayer& b) { b.setBarWidth(62, -1); }, {119, 136, 141, 158, 163, 180}, 22},
        {"fixed bars", [](BarLayer& b) { b.setBarWidth(20, 6); }, {140, 145, 147, 152, 154, 159}, 7},
        {"no inner gap", [](BarLayer& b) { b.setBarGap(0.5, 0); }, {100, 132, 133, 165, 166, 198}, 33},
        {"overlap", [](BarLayer& b) { b.setOverlapRatio(0.5, true); }, {75, 149, 113, 187, 151, 225}, 38},
        {"bars touch", [](BarLayer& b) { b.setBarGap(0.25, kTouchBar); }, {75, 125, 125, 175, 175, 224}, 50},
        {"all touch", [](BarLayer& b) { b.setBarGap(kTouchBar, kNoValue); }, {50, 117, 117, 184, 184, 250}, 67},
    };
    for (const Case& c : cases) {
        const BarChart chart(kSide, {{10, 10}, {20, 20}, {30, 30}});
        c.arrange(*chart.bars);
        Coords edges;
        for (int set = 0; set < 3; ++set) {
            // Entries 0 and 2 of a flat box are its left and right edge.
            const Coords box = chart.hotSpot(set, 0);
            edges.insert(edges.end(), {box.at(0), box.at(2)});
        }
        EXPECT_EQ(edges, c.edges) << c.name;
        EXPECT_EQ(chart.bars->getDataOffset(2), c.lastOffset) << c.name;
    }
}

TEST(BarLayer, TouchingBarsMeetHalfWayAndReachThePlotEdges) {
    // Without indent the axis maps 0 to 100 onto x = 50 to 450, so the items stand at 138, 210 and
    // 370. Neighbours meet at the midpoints 174 and 290, and the last bar runs on to the plot edge
    // at 450.
    const BarChart chart(kOverlay, {{10, 20, 30}});
    chart->xAxis()->setLinearScale(0, 100, 50);
    chart->xAxis()->setIndent(false);
    chart.bars->setXData(Values{22, 40, 80});
    chart.bars->setBarGap(kTouchBar, kNoValue);
    EXPECT_EQ(chart.hotSpot(0, 0), (Coords{80, 150, 174, 180}));
    EXPECT_EQ(chart.hotSpot(0, 1), (Coords{174, 120, 290, 180}));
    EXPECT_EQ(chart.hotSpot(0, 2), (Coords{290, 90, 450, 180}));

    // The x values fall here, to 330, 250 and 210, so the neighbour on the right is the previous
    // item. The fourth item has a y value but no place on the axis.
    const BarChart descending(kOverlay, {{30, 20, 10, 5}});
    descending->xAxis()->setLinearScale(0, 100, 50);
    descending->xAxis()->setIndent(false);
    descending.bars->setXData(Values{70, 50, 40, kNoValue});
    descending.bars->setBarGap(kTouchBar, kNoValue);
    EXPECT_EQ(descending.hotSpot(0, 0), (Coords{290, 90, 350, 180}));
    EXPECT_EQ(descending.hotSpot(0, 2), (Coords{190, 150, 230, 180})) << "an item without an x value is no neighbour";
}

TEST(BarLayer, CombineMethodsDecideTheSegments) {
    struct Case {
        int method;
        std::vector<Values> sets;
        Coords topsAndBottoms;
    };
    // Unlike areas, bars stack positive and negative values apart: 15 and 20 pile up to y = 75,
    // while -10 hangs from 180 to 210. In an overlay the larger bar keeps only the part that the
    // smaller one leaves visible, here 105 to 150 of 25 behind 10. Zeros alone share the full
    // height equally.
    const Case cases[] = {
        {kStack, {{15}, {-10}, {20}}, {135, 180, 180, 210, 75, 135}},
        {kOverlay, {{25}, {10}, {-5}}, {105, 150, 150, 180, 180, 195}},
        {kPercentage, {{-1}, {0}, {3}}, {255, 330, 255, 255, 30, 255}},
        {kPercentage, {{0}, {0}}, {180, 330, 30, 180}},
    };
    for (const Case& c : cases) {
        const BarChart chart(c.method, c.sets);
        if (c.method == kPercentage) chart->yAxis()->setLinearScale(0, 100, 50);
        Coords found;
        for (int set = 0; set < countOf(c.sets); ++set) {
            const Coords box = chart.hotSpot(set, 0);
            found.insert(found.end(), {box.at(1), box.at(3)});
        }
        EXPECT_EQ(found, c.topsAndBottoms) << c.method;
        const auto [top, bottom] = std::minmax_element(found.begin(), found.end());
        // Data set -1 stands for the whole bar, from the highest top to the lowest bottom of its
        // segments.
        EXPECT_EQ(chart.hotSpot(-1, 0), (Coords{100, *top, 399, *bottom}));
    }
}

TEST(BarLayer, DataGroupsAreStacksSideBySide) {
    const BarChart chart(kStack, {{10}, {10}});
    // The sets added before this call form the first stack, and those added after it go into the
    // second one.
    chart.bars->addDataGroup("second");
    chart.bars->addDataSet(Values{5}, kBlueFill, "");
    EXPECT_EQ(chart.hotSpot(1, 0), (Coords{100, 120, 235, 150}));
    EXPECT_EQ(chart.hotSpot(2, 0), (Coords{264, 165, 399, 180}));
}

TEST(BarLayer, OnlyStacksOfTheirOwnStandOnTheBaseLineOfTheSecondAxis) {
    // The second axis has 0 at y = 330 and 30 at y = 240.
    for (const int method : {kStack, kSide}) {
        const BarChart chart(method, {{10}});
        chart->yAxis2()->setLinearScale(0, 100, 50);
        chart.bars->addDataGroup("second");
        chart.bars->addDataSet(Values{30}, kBlueFill, "")->setUseYAxis2(true);
        EXPECT_EQ(chart.hotSpot(0, 0), (Coords{100, 150, 235, 180}));
        // A stack that belongs to the second axis alone starts at that axis's own 0, y = 330. Side
        // by side, the bars keep the common base line at 180, so the value 30 at y = 240 is drawn
        // downwards from there.
        EXPECT_EQ(chart.hotSpot(1, 0), method == kStack ? (Coords{264, 240, 399, 330}) : (Coords{264, 180, 399, 240}));
    }
}

TEST(BarLayer, LayersMayBeAlignedWithEachOther) {
    const BarChart chart(kSide, {{10, 10}, {20, 20}});
    BarLayer* other = chart->addBarLayer(Values{5, 5}, kBlueFill, "", 0);
    other->alignLayer(chart.bars, 1);
    // The two layers now refer to each other, and below a layer refers to itself. Such circles
    // must come to an end and still leave usable positions.
    chart.bars->alignLayer(other, 0);
    const int middle = middleOf(chart.hotSpot(1, 0)).x;
    EXPECT_NEAR(other->getXCoor(0), middle, 1);

    const BarChart same(kSide, {{10, 10}, {20, 20}});
    same.bars->alignLayer(same.bars, 1);
    EXPECT_FALSE(same.hotSpot(0, 0).empty());
}

TEST(BarLayer, EveryHotSpotLiesOnItsSegment) {
    for (const int shape : {kNoShape, kCircleShape, kDiamondShape}) {
        for (int variant = 0; variant < 8; ++variant) {
            const BarChart chart(kStack, {{20, -20}, {25, -25}}, variant & 1 ? 10 : 0);
            chart->swapXY(variant & 2);
            chart->xAxis()->setReverse(variant & 4);
            chart->yAxis()->setReverse(variant & 4);
            chart.bars->setBarShape(shape, -1, -1);
            for (int i = 0; i < 4; ++i) {
                // The index covers two sets of two items: i / 2 is the set and i % 2 the item.
                const Point middle = middleOf(chart.hotSpot(i / 2, i % 2));
                const int color = chart.pixel(middle.x + 4, middle.y + 4);
                // Shapes and depth change the brightness, so the test only asks which of red and
                // green clearly dominates, with the sign turned for the green set.
                EXPECT_GT((redOf(color) - greenOf(color)) * (i / 2 == 0 ? 1 : -1), 60) << shape << " " << variant;
            }
        }
    }
}

TEST(BarLayer, ShortOutermostSegmentsGetALongerHotSpotInTheirDirection) {
    // The value 0.4 is little more than one pixel high, so its hot spot grows to five pixels, away
    // from the base line: upwards for positive and downwards for negative values.
    EXPECT_EQ(BarChart(kOverlay, {{0.4, 9}}).hotSpot(0, 0), (Coords{75, 175, 224, 180}));
    EXPECT_EQ(BarChart(kOverlay, {{-0.4, -9}}).hotSpot(0, 0), (Coords{75, 180, 224, 185}));

    // Zero counts as positive, so its hot spot extends to the right of the base line, by the eight
    // pixels asked for.
    const BarChart swapped(kOverlay, {{0, 9}});
    swapped->swapXY(true);
    swapped.bars->setMinImageMapSize(8);
    EXPECT_EQ(swapped.hotSpot(0, 0), (Coords{250, 199, 258, 310}));
}

TEST(BarLayer, FacesOfASolidBarAreShaded) {
    // Brightness is given in parts of 1024, so 0.85 becomes 870.
    const auto shade = [](double factor) { return toColor(scaleBrightness(kRedFill, roundToInt(factor * 1024))); };
    const BarChart upright(kOverlay, {{30, kNoValue}}, 20);
    // The outline joins front, side and top: the front box from 75 to 224 and 90 to 180, shifted
    // by the depth to the right and up, which gives 244 and 70.
    EXPECT_EQ(upright.hotSpot(0, 0), (Coords{75, 180, 224, 180, 244, 160, 244, 70, 95, 70, 75, 90}));
    EXPECT_EQ(upright.pixel(150, 130), kRedFill);
    EXPECT_EQ(upright.pixel(234, 130), shade(0.5));
    EXPECT_EQ(upright.pixel(150, 80), shade(0.85));

    const BarChart lying(kOverlay, {{30, kNoValue}}, 20);
    lying->swapXY(true);
    lying.bars->setBorderColor(kTransparent, 0);
    EXPECT_EQ(lying.pixel(300, 250), kRedFill);
    EXPECT_EQ(lying.pixel(300, 190), shade(0.85));
    // The row at y = 199 is where front and top face meet. Background shining through there would
    // bring in some green.
    EXPECT_EQ(greenOf(lying.pixel(300, 199)), 0) << "no seam between faces without edges";
}

TEST(BarLayer, TheApexOfATriangularPrismIsAtTheBackOrIfItLiesOnTop) {
    const BarChart upright(kOverlay, {{30, kNoValue}}, 20);
    upright.bars->setBarShape(kTriangleShape, -1, -1);
    // The apex lies in the middle of the bar at the full depth: about 150 + 20 = 170 across and 90
    // - 20 = 70 up.
    EXPECT_EQ(upright.hotSpot(0, 0), (Coords{75, 180, 224, 180, 224, 90, 170, 70, 75, 90}));

    const BarChart lying(kOverlay, {{30, kNoValue}}, 20);
    lying->swapXY(true);
    lying.bars->setBarShape(kTriangleShape, -1, -1);
    // Lying down, the prism rests on its base and the apex is a ridge at half the depth, shifted
    // by 10 from (250, 199) to (260, 189). The back edge of the base has the full shift, from
    // (370, 310) to (390, 290).
    EXPECT_EQ(lying.hotSpot(0, 0), (Coords{250, 310, 260, 189, 380, 189, 390, 290, 370, 310}));
}

TEST(BarLayer, ATransparentSegmentUncoversTheEndOfTheOneBelow) {
    const BarChart chart(kStack, {{10}, {20}, {10}}, 20);
    // The middle segment covers y = 90 to 150. As it hides nothing, the top face of the red one,
    // from 150 up to 130, has to be painted although it is not the end of the bar.
    chart.bars->getDataSet(1)->setDataColor(kTransparent, kTransparent, -1, -1);
    EXPECT_EQ(chart.pixel(250, 140), toColor(scaleBrightness(kRedFill, 870)));
    EXPECT_EQ(chart.pixel(250, 110), kWhite);
}

TEST(BarLayer, OnlyTheEndsOfTheWholeBarAreRounded) {
    // The third set adds segments of no height at the ends, which must not take the rounding away
    // from the visible segment beneath. The first bar is square at its foot on the base line and
    // at the joint at 150, while the second has a free end on either side, so both are rounded.
    const BarChart chart(kStack, {{10, 10}, {20, -20}, {0, 0}});
    chart.bars->setRoundedCorners(12, kNotGiven, kNotGiven, kNotGiven);
    EXPECT_EQ(chart.pixel(76, 91), kWhite);
    EXPECT_EQ(chart.pixel(76, 149), kGreenFill);
    EXPECT_EQ(chart.pixel(76, 151), kRedFill);
    EXPECT_EQ(chart.pixel(76, 179), kRedFill);
    EXPECT_EQ(chart.pixel(276, 151), kWhite);
    EXPECT_EQ(chart.pixel(276, 239), kWhite);
}

TEST(BarLayer, EdgesAreInTheLineColourUnlessShapedOrChosen) {
    EXPECT_EQ(BarChart(kOverlay, {{30, 30}}).pixel(75, 130), kBlack);

    const BarChart shaped(kOverlay, {{30, 30}});
    shaped.bars->setBarShape(kSquareShape, -1, -1);
    // A shaped bar has edges in a darker tone of its fill instead of the line colour.
    EXPECT_EQ(shaped.pixel(75, 130), 0xBF0000);

    const BarChart own(kStack, {{10, 10}, {20, 20}});
    own.bars->setBorderColor(kSameAsMainColor, 0);
    // The pixel lies on the left edge of the upper segment, so each segment takes its own fill for
    // the edge, not that of the first set.
    EXPECT_EQ(own.pixel(75, 120), kGreenFill);
}

TEST(BarLayer, TheChosenEndOfOverlappingBarsIsOnTopAndFirstInTheMap) {
    for (const bool firstOnTop : {true, false}) {
        const BarChart chart(kSide, {{30}, {30}});
        chart.bars->setOverlapRatio(0.5, firstOnTop);
        // At x = 250 both bars are present, so the colour tells which one was painted last.
        EXPECT_EQ(chart.pixel(250, 130), firstOnTop ? kRedFill : kGreenFill);
        const std::string map = chart.bars->getHTMLImageMap("u", "s{dataSet}", "", 0, 0);
        // In an image map the first matching area wins, so the order of the areas has to be the
        // reverse of the painting order.
        EXPECT_EQ(map.find("?s0") < map.find("?s1"), firstOnTop);
    }
}

TEST(BarLayer, TheMostSpecificShapeAppliesAndOutlivesItsReplacement) {
    const BarChart chart(kSide, {{30, 30}, {30, 30}}, 10);
    chart->addLegend(60, 0, false, nullptr, 10);
    const Coords triangle{-500, 0, 500, 0, 0, 1000};
    // The calls overlap on purpose: one for a whole data set, one for an item across all sets and
    // one for a single bar. For the second bar of set 1 the circle of the item wins over the
    // triangle of the set.
    chart.bars->setBarShape2(triangle, 1, -1);
    chart.bars->setBarShape(kCircleShape, -1, 1);
    chart.bars->setBarShape(kCircleShape, 0, 0);
    // An empty list of corners takes the shape away from this one bar again, which leaves the
    // plain box with its six corners.
    chart.bars->setBarShape2({}, 0, 0);
    chart->layoutLegend();
    // This replaces a shape after the legend has been laid out with it, and the diamond below
    // replaces one after painting. What was prepared with the older shape must stay valid, and the
    // painted triangle still has its five corners.
    chart.bars->setBarShape2(triangle, 1, -1);
    chart->makeChart3();
    chart.bars->setBarShape(kDiamondShape, 1, -1);

    EXPECT_EQ(chart.hotSpot(0, 0).size(), 12u);
    EXPECT_EQ(chart.hotSpot(1, 0).size(), 10u);
    EXPECT_EQ(chart.hotSpot(1, 1).size(), 52u);
}

TEST(BarLayer, DataLabelsStandInsideTheOuterEndIfTheyFit) {
    // A bar of value 1 is three pixels high, so its label disappears by default, appears with a
    // minimum size of 3, at y = 177, and disappears again with 4.
    const auto labelOf = [](double value, int minSize) {
        const BarChart chart(kOverlay, {{value}});
        marked(chart.bars->setDataLabelStyle(nullptr, 8, kBlack, 0));
        chart.bars->setMinLabelSize(minSize);
        return boundsOfColor(chart, kLabelMark);
    };
    EXPECT_EQ(labelOf(30, -1).top, 90);
    EXPECT_EQ(labelOf(-30, -1).bottom, 270);
    EXPECT_TRUE(labelOf(1, -1).isEmpty());
    EXPECT_EQ(labelOf(1, 3).top, 177);
    EXPECT_TRUE(labelOf(1, 4).isEmpty());
}

TEST(BarLayer, AggregateLabelsStandOutsideBothEnds) {
    // The positive part ends at 30, y = 90, and the negative one at -10, y = 210. The upper label
    // is moved by the depth to (260, 80), while the lower one stays at the front edge.
    const BarChart upright(kStack, {{10}, {-10}, {20}}, 10);
    marked(upright.bars->setAggregateLabelStyle(nullptr, 8, kBlack, 0));
    const Rect both = boundsOfColor(upright, kLabelMark);
    EXPECT_EQ(upright.pixel(260, 80), kLabelMark);
    EXPECT_EQ(upright.pixel(250, 210), kLabelMark);
    // Both labels extend equally far from the ends they belong to.
    EXPECT_EQ(80 - both.top, both.bottom - 210);

    const BarChart lying(kStack, {{10}, {20}});
    lying->swapXY(true);
    marked(lying.bars->setAggregateLabelStyle(nullptr, 8, kBlack, 0));
    EXPECT_EQ(boundsOfColor(lying, kLabelMark).left, 370);
}

TEST(BarLayer, AnOverlaidZeroDoesNotOverprintTheLargestValue) {
    const BarChart chart(kOverlay, {{30}, {0}});
    // The box takes the colour of the data set it speaks for. No green may be found, and red above
    // the bar's top at 90 proves that the label of the larger value is there.
    marked(chart.bars->setAggregateLabelStyle(nullptr, 8, kBlack, 0), kSameAsMainColor);
    EXPECT_TRUE(boundsOfColor(chart, kGreenFill).isEmpty());
    EXPECT_LT(boundsOfColor(chart, kRedFill).top, 90);
}

TEST(BarLayer, RoundBarsHaveALitIconThatImageMapsLeaveAlone) {
    const BarChart chart(kOverlay, {{30}});
    chart.bars->setBarShape(kCircleShape, -1, -1);
    chart.bars->setIconSize(20, -1);
    // The icon is a text that the drawing area can render, fetched here before the first painting
    // and used again after the hot spots have been computed.
    const std::string icon = chart.bars->getLegendIcon(0);
    const auto paintIcon = [&](int y) {
        DrawArea* area = chart->makeChart3();
        // Each painting uses its own height, to the right of the plot area, so that the second row
        // cannot be read from the first icon.
        area->text(icon.c_str(), nullptr, 8, 470, y, kBlack);
        Coords row;
        for (int x = 460; x < 500; ++x) row.push_back(area->getPixel(x, y + 6));
        return row;
    };
    const Coords before = paintIcon(50);
    chart.hotSpot(0, 0);
    EXPECT_EQ(paintIcon(100), before);
    // The row has 40 pixels, and the icon fills 20 of them. More than five different colours show
    // that it is shaded like a round bar.
    EXPECT_EQ(std::count(before.begin(), before.end(), kWhite), 20);
    EXPECT_GT(std::set<int>(before.begin(), before.end()).size(), 5u);
}

TEST(BarLayer, ShadedBarsLeaveNoColourIdsBehind) {
    const auto idsAfter = [](int barCount, int effect, int depth) {
        const BarChart chart(kOverlay, {Values(barCount, 30)}, depth);
        chart.bars->setBorderColor(-1, effect);
        // The number of the next colour shows how many are still taken, so it must not depend on
        // whether 1 or 20 bars were shaded.
        return chart->makeChart3()->newDynamicColor();
    };
    for (const int effect : {Chart::barLighting(), Chart::glassEffect()}) {
        for (const int depth : {0, 5}) EXPECT_EQ(idsAfter(20, effect, depth), idsAfter(1, effect, depth));
    }
}

TEST(BarLayer, MultiColourBarsHaveADataSetEach) {
    const ProbeChart chart;
    chart->yAxis()->setLinearScale(-50, 50, 50);
    // There are fewer names than values here, and only the first data set is asked for its name.
    const char* names[] = {"first"};
    BarLayer* bars = chart->addBarLayer3(Values{10, -20}, Coords{kRedFill, kBlueFill}, names, 0);
    EXPECT_EQ(chart.pixel(150, 170), kRedFill);
    EXPECT_EQ(chart.pixel(350, 230), kBlueFill);
    EXPECT_EQ(hotSpotOf(bars, 1, 1), (Coords{275, 180, 424, 240}));
    // Each data set has a value only at its own item, so the other combinations have no bar and no
    // hot spot.
    EXPECT_EQ(hotSpotOf(bars, 1, 0), Coords{});
    EXPECT_EQ(hotSpotOf(bars, 0, 1), Coords{});
    EXPECT_STREQ(bars->getDataSet(0)->getDataName(), "first");
}

TEST(BarLayer, AbsurdInputIsHarmless) {
    const Values wild{INFINITY, -INFINITY, NAN, 1e300, -1e300, 5};
    for (int variant = 0; variant < 20; ++variant) {
        // The variants run through the combine methods 0 to 4, first flat and then with a depth of
        // 7 or the smallest integer.
        const BarChart chart(variant % 5, {wild, {}, {1, 2}}, variant < 10 ? 0 : variant % 3 ? 7 : INT_MIN);
        chart->swapXY(variant & 1);
        if (variant % 3 == 0) chart.bars->setXData(Values{1, NAN, 1e300, -INFINITY});
        if (variant % 4 == 0) chart.bars->setBarWidth(INT_MAX, INT_MAX);
        if (variant % 4 == 1) chart.bars->setBarGap(NAN, -1.5);
        if (variant % 4 == 2) chart.bars->setBarGap(kTouchBar, INFINITY);
        // The first list has an odd number of coordinates and extreme values, and the second has
        // not even one complete point.
        chart.bars->setBarShape2(Coords{INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0, INT_MIN, 3}, -1, 0);
        chart.bars->setBarShape2(Coords{4}, -1, 1);
        chart.bars->setRoundedCorners(INT_MAX, INT_MIN, 3, kNotGiven);
        chart.bars->setMinImageMapSize(INT_MAX);
        chart.bars->setDataLabelFormat("{value}");
        chart.bars->setAggregateLabelFormat("{value}");
        // Item 5 has an ordinary value, so the empty result comes from the missing painting and
        // not from the data.
        EXPECT_EQ(hotSpotOf(chart.bars, 0, 5), Coords{}) << "before painting";
        chart.bars->getDataOffset(INT_MIN);
        // Item 2 is not a number and has no bar even after painting.
        EXPECT_EQ(chart.hotSpot(0, 2), Coords{});
        EXPECT_NE(chart.bars->getHTMLImageMap("u", "", "", 0, 0), nullptr);
    }
    EXPECT_EQ(BarChart(kStack, {}).hotSpot(-1, 0), Coords{});
}

TEST(FlatBarLayer, SettingsReachTheLayer) {
    const ProbeChart chart;
    chart->yAxis()->setLinearScale(-50, 50, 50);
    // The zero leaves nothing to see at the first item, so its hot spot shows the settings alone:
    // 20 pixels wide, from 140 to 159, and 9 high, from 171 to 180.
    const double values[] = {0, 20};
    BarLayer* bars = CXYChart_addBarLayer(chart.get(), values, 2, kRedFill, "", 0);
    CBarLayer_setBarWidth(bars, 20, -1);
    CBarLayer_setMinImageMapSize(bars, 9);
    // This also paints the chart, which the hot spot needs.
    EXPECT_EQ(chart.pixel(350, 150), kRedFill);
    EXPECT_EQ(hotSpotOf(BarLayer2Layer(bars), 0, 0), (Coords{140, 171, 159, 180}));
}

}  // namespace
}  // namespace plotwerk::test
