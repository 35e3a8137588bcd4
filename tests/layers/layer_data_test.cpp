/*
 * Checks how a layer turns its stored values into ranges, stacked positions, x values and pixel
 * coordinates. Each test builds a chart with probe layers, fills them with a few values and asks
 * for the results. Combine method, data groups, the y axis of a data set and the trim window
 * decide the answers, and kNoValue stands for a missing value. The coordinate tests lay out the
 * axes before they ask where a value lies.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "support/probe_layer.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAreArray;
using Values = std::vector<double>;

/// One data set for each value; NaN begins a new group.
ProbeLayer& addColumn(const ProbeChart& chart, int method, const Values& column) {
    ProbeLayer& layer = chart.addLayer(method);
    // The cast gives both branches the type void. kNoValue is not NaN, so it adds a data set with
    // a missing value rather than a group.
    for (const double value : column) std::isnan(value) ? layer.addDataGroup("") : void(layer.add({value}));
    return layer;
}

TEST(LayerRanges, FollowTheCombineMethod) {
    const struct {
        int method;
        Values column;
        // Without values the range is inside out, kNoValue to -kNoValue, so that a real value
        // replaces it in a min or max. A stack adds each sign by itself, so 3, 4, -2, -1 reach
        // from -3 to 7; a new group starts again from zero.
        double min, max, posMin, negMax;
    } cases[] = {
        {kOverlay, {}, kNoValue, -kNoValue, kNoValue, -kNoValue},
        {kOverlay, {3, 4, kNoValue, -2, -1}, -2, 4, 3, -1},
        {kOverlay, {-2, 0}, -2, 0, kNoValue, -2},
        {kStack, {3, 4, -2, -1}, -3, 7, 3, -1},
        {kStack, {3, -2, NAN, 4, -1}, -2, 4, 3, -1},
        {kStack, {3, NAN, kNoValue}, 0, 3, 3, -kNoValue},
        {kPercentage, {3, -500}, 0, 100, 100, -kNoValue},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        const ProbeLayer& layer = addColumn(chart, c.method, c.column);
        EXPECT_THAT((Values{layer.getMinY(nullptr), layer.getMaxY(nullptr), layer.getPosMinY(nullptr),
                            layer.getNegMaxY(nullptr)}),
                    ElementsAreArray({c.min, c.max, c.posMin, c.negMax}))
            << testing::PrintToString(c.column);
    }
}

TEST(LayerRanges, AStackStandsOnTheAxisOfItsFirstDataSet) {
    const ProbeChart chart;
    ProbeLayer& layer = addColumn(chart, kStack, {1, 2, NAN, 10, 20});
    // Data set 2 opens the second group, so its whole stack of 10 + 20 moves to the second axis.
    // Without stacking each data set follows its own axis, and 20 comes back.
    layer.getDataSet(2)->setUseYAxis2(true);
    EXPECT_EQ(layer.getMaxY(chart->yAxis()), 3);
    EXPECT_EQ(layer.getMaxY(chart->yAxis2()), 30);

    layer.setDataCombineMethod(kOverlay);
    EXPECT_EQ(layer.getMaxY(chart->yAxis()), 20);
    layer.setUseYAxis2(true);
    EXPECT_EQ(layer.getMaxY(chart->yAxis()), -kNoValue);
}

TEST(DataSet, PositionsStackBySignOrByShare) {
    const struct {
        int method;
        // In a percentage stack the size counts, not the sign: of 2, 0 and -6 the first has 2 / 8
        // = 25%, and the last completes 100. Where the sum is 0 the data sets share equally, in
        // whole numbers.
        Values column, positions;
    } cases[] = {
        {kStack, {5, -3, 2, -4, NAN, 1}, {5, -3, 7, -7, 1}},
        {kPercentage, {2, 0, kNoValue, -6}, {25, 25, kNoValue, 100}},
        {kPercentage, {0, 0, 0}, {33, 66, 100}},
        {kSide, {5, 2}, {5, 2}},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        Values positions;
        for (const auto& set : addColumn(chart, c.method, c.column).dataSets())
            positions.push_back(set->getPosition(0));
        EXPECT_EQ(positions, c.positions);
    }
}

TEST(DataSet, KeepsTheTrimWindowAndTakesNaNForMissing) {
    const ProbeChart chart;
    // The window starts at item 1 and holds three, so 1, NaN and 3 remain, and nothing of a list
    // with a single value.
    chart->setTrimData(1, 3);
    ProbeLayer& layer = chart.addLayer();
    DataSetImpl* set = layer.add({0, 1, NAN, 3, 4});
    EXPECT_EQ(set->values().stored().toVector(), (Values{1, kNoValue, 3}));
    for (const int item : {INT_MIN, -1, 3, INT_MAX}) EXPECT_EQ(set->getPosition(item), kNoValue);
    EXPECT_EQ(layer.add({0})->values().size(), 0);

    chart->setTrimData(-5, 100);
    set->setData(Values(9, 1));
    EXPECT_EQ(set->getValue(8), 1);
    EXPECT_EQ(layer.dataLength(), 3);
    for (const int index : {INT_MIN, -1, 2}) EXPECT_FALSE(layer.getDataSet(index) || layer.getDataSetByZ(index));
    // The z order counts from the other end: of two data sets, the first has z 1.
    EXPECT_EQ(layer.getDataSetByZ(1), set);
}

TEST(DataSet, SparseSetsAnswerLikeFullOnes) {
    const Values data{9, 4, -2, NAN, 7, 8};
    const auto describe = [&](int method, bool sparse) {
        const ProbeChart chart;
        chart->setTrimData(1, 4);
        ProbeLayer& layer = chart.addLayer(method);
        // Each item becomes a data set of its own, given either as the full list with an item
        // number or as missing values around the one value. Both must yield the same text for
        // model, image map and stacking.
        for (int item = 0; item < countOf(data); ++item) {
            Values alone(data.size(), kNoValue);
            alone[item] = data[item];
            sparse ? layer.addSparseDataSet(data, item, -1, "") : layer.add(alone);
        }
        layer.add({0, 1, 1});
        layer.hotSpot = [&](int set, int item) {
            return isNoValue(layer.getDataValue(set, item)) ? std::vector<int>{}
                                                            : std::vector{item, set, item + 1, set + 1};
        };
        chart->layout();
        return std::string(chart->getVelkaroModel("")) +
               chart->getHTMLImageMap("u", "{accValue}/{percent}/{gpercent}") +
               std::to_string(layer.getDataSet(6)->getPosition(0));
    };
    for (const int method : {kOverlay, kStack, kPercentage}) EXPECT_EQ(describe(method, true), describe(method, false));
}

TEST(DataSet, TheImageMapAsksOnceForEachSparseValue) {
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    const Values data(2000, 1);
    for (int item = 0; item < countOf(data); ++item) layer.addSparseDataSet(data, item, -1, "");
    int requests = 0;
    // Asking for each item of each data set would take 2000 * 2000 requests.
    layer.hotSpot = [&](int, int) { return ++requests, std::vector<int>{}; };
    chart->getHTMLImageMap("u");
    EXPECT_EQ(requests, countOf(data));
}

TEST(LayerXValues, ComeFromAListARangeOrTheIndex) {
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    EXPECT_EQ(layer.getMinX(), kNoValue);
    layer.add({1});
    // A single item takes the middle of the range. With five the step is 10 / 4 = 2.5, and index 7
    // runs on past the end: 10 + 7 * 2.5 = 27.5.
    layer.setXData2(10, 20);
    EXPECT_EQ(layer.getXPosition(0), 15);
    EXPECT_EQ(layer.getXPosition(1), kNoValue);

    layer.add(Values(5, 1));
    EXPECT_EQ(layer.getXPosition(7), 27.5);
    layer.setXData(Values{NAN, -4, 6});
    EXPECT_THAT((Values{layer.getXPosition(0), layer.getXPosition(3), layer.getMinX(), layer.getPosMinX()}),
                ElementsAreArray({kNoValue, kNoValue, -4.0, 6.0}));
    EXPECT_FALSE(layer.xIsEnumerated());

    layer.setXData2(NAN, 20);
    EXPECT_TRUE(layer.xIsEnumerated());
    layer.setXData({});
    EXPECT_TRUE(layer.xIsEnumerated());
    EXPECT_EQ(layer.getMaxX(), 4);
}

TEST(LayerCoordinates, FollowDepthAlignmentAndSwap) {
    for (const bool swapped : {false, true}) {
        const ProbeChart chart;
        chart.scaleBothAxesTo100();
        chart->swapXY(swapped);
        ProbeLayer& front = chart.addLayer();
        ProbeLayer& back = chart.addLayer();
        front.set3D(kAutoDepth, 3);
        front.dataOffset = 2;
        back.alignLayer(&front, 0);
        chart->layoutAxes();

        // Depth 7 and the gap of 3 put the back layer 10 pixels to the right and up, 450 to 460
        // and 30 to 20. The other 2 are the offset of the layer it is aligned to.
        EXPECT_EQ(front.frame().depthX, 300 / 40);
        EXPECT_EQ(front.getXCoor(100), swapped ? 30 : 450);
        EXPECT_EQ(front.getYCoor(100, true), swapped ? 450 : 30);
        EXPECT_EQ(back.getXCoor(100), (swapped ? 20 : 460) + 2);
        EXPECT_EQ(back.getYCoor(100, true), swapped ? 460 : 20);
        EXPECT_EQ(std::abs(front.getXCoor(1e300)), kMaxPixelCoor);
    }
}

TEST(LayerCoordinates, TheNearestItemIsAmongThoseOnTheAxis) {
    const ProbeChart chart;
    chart.scaleBothAxesTo100();
    EXPECT_EQ(chart->getNearestXValue(100), kNoValue);
    ProbeLayer& layer = chart.addLayer();
    layer.add(Values(5, 1));
    layer.setXData(Values{30, 101, 10, NAN, 20});
    ProbeLayer& other = chart.addLayer();
    other.add({1});
    other.setXData(Values{50});
    chart->layoutAxes();

    // x 15 is equally far from 10 and 20, and a tie goes to the smaller; a tenth of a pixel
    // decides it. 101 lies off the axis and is passed over even from the far right.
    const double between = chart->getExactXCoor(15);
    EXPECT_EQ(layer.getNearestXValue(between), 10);
    EXPECT_EQ(layer.getNearestXValue(between + 0.1), 20);
    EXPECT_EQ(layer.getNearestXValue(-1e9), 10);
    EXPECT_EQ(layer.getNearestXValue(1e9), 30);
    EXPECT_EQ(layer.getXIndexOf(21, 1), 4);
    EXPECT_EQ(layer.getXIndexOf(21, 0.5), -1);
    EXPECT_EQ(layer.getXIndexOf(NAN, 100), -1);
    EXPECT_EQ(chart->getNearestXValue(chart->getExactXCoor(40)), 30);
    EXPECT_EQ(chart->getNearestXValue(chart->getExactXCoor(41)), 50);
}

}  // namespace
}  // namespace plotwerk::test
