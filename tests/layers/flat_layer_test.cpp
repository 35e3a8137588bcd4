/*
 * Drives charts through the plain functions that take the object as their first argument, and
 * checks what comes back. One test follows values to the axes and back to pixels. The other builds
 * the same two data sets as bars or areas in 80 arrangements, and for each compares the painted
 * picture, the hot spots, the legend and the chart model.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "picture_checks.h"
#include "plotwerk/plotwerk.h"

namespace plotwerk::test {
namespace {

TEST(FlatLayer, DataReachTheAxesAndComeBackAsPixels) {
    XYChart* chart = CXYChart_create(300, 200, kWhite, kTransparent, 0);
    PlotArea* plot = CXYChart_setPlotArea(chart, 40, 20, 200, 100, -1, -1, -1, -1, -1);
    chart->addLayer(new ProbeLayer);
    Layer* layer = CXYChart_getLayer(chart, 0);

    const double values[] = {1, 2, 3};
    CLayer_setDataCombineMethod(layer, kPercentage);
    CLayer_setXData2(layer, 0, 10);
    // The second data set lacks the third item. So the first has 2 of 4 at item 1, which is 50%
    // and row 20 + 50 = 70, and the whole 100% at item 2, the top of the plot.
    const auto addSet = [&](int count) { return CLayer_addDataSet(layer, values, count, -1, nullptr); };
    DataSet* first = addSet(3);
    addSet(2);
    CXYChart_layoutAxes(chart);

    EXPECT_EQ(CLayer_getYCoor2(layer, CDataSet_getPosition(first, 1), nullptr), 70);
    EXPECT_EQ(CLayer_getYCoor(layer, CDataSet_getPosition(first, 2), true), CPlotArea_getTopY(plot));
    EXPECT_EQ(CXYChart_getNearestXValue(chart, CPlotArea_getRightX(plot)), 10);
    // The chart came as a plain pointer and is destroyed by hand.
    CBaseChart_destroy(XYChart2BaseChart(chart));
}

struct Arrangement {
    bool bars = false;
    int method = kOverlay;
    int depth = 0;
    bool swapped = false;
    bool reversed = false;
};

/// A layer on the second y axis. Its red data set has a gap at the second item, and exceeds the green one at the third.
Layer* addTwoDataSets(XYChart* chart, const Arrangement& look) {
    CXYChart_swapXY(chart, look.swapped);
    CAxis_setReverse(CXYChart_xAxis(chart), look.reversed);
    Layer* layer = look.bars ? BarLayer2Layer(CXYChart_addBarLayer2(chart, look.method, look.depth))
                             : AreaLayer2Layer(CXYChart_addAreaLayer2(chart, look.method, look.depth));
    const double green[] = {10, 10, 10, 10};
    // In an overlay the middle of the red item, at 20, lies clear of the green one, which ends at
    // 10.
    const double red[] = {40, NAN, 40, 40};
    CLayer_setUseYAxis2(layer, true);
    CLayer_addDataSet(layer, green, 4, kGreenFill, "Green");
    CLayer_addDataSet(layer, red, 4, kRedFill, "Red");
    marked(CLayer_addCustomDataLabel(layer, 1, 0, "{value}", "", 8, kBlack, 0));
    return layer;
}

void expectPictureMapAndModelToAgree(const Arrangement& look) {
    const ProbeChart chart;
    BaseChart* base = XYChart2BaseChart(chart.get());
    LegendBox* legend = CBaseChart_addLegend(base, 50, 360, false, "", 8);
    Layer* layer = addTwoDataSets(chart.get(), look);
    EXPECT_FALSE(boundsOfColor(chart, kLabelMark).isEmpty());

    for (const auto& [dataSet, color] : {std::pair{0, kGreenFill}, {1, kRedFill}}) {
        const Point middle = middleOf(hotSpotOf(layer, dataSet, 2));
        EXPECT_EQ(chart.pixel(middle.x, middle.y), color);
        EXPECT_NE(CLegendBox_getImageCoor(legend, dataSet, 0, 0), nullptr);
    }
    // Colours are written as decimal numbers, 0x00FF00 as 65280, and the gap as null.
    const std::string dataSets = R"("dataSets":[{"id":"Green","g":0,"color":65280,"axis":3,"data":[10,10,10,10]},)"
                                 R"({"id":"Red","g":0,"color":16711680,"axis":3,"data":[40,null,40,40]}],"dcm":)";
    EXPECT_THAT(CBaseChart_getVelkaroModel(base, ""), testing::HasSubstr(dataSets + std::to_string(look.method)));
}

TEST(FlatLayer, BarsAndAreasAreWholeInEveryCombineMethodAndOrientation) {
    for (const int method : {kOverlay, kStack, kDepth, kSide, kPercentage}) {
        for (int variant = 0; variant < 16; ++variant) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", variant " << variant);
            // The bits of variant choose bars, depth, swapped and reversed: 5 is 1 + 4, flat bars
            // on a swapped chart.
            expectPictureMapAndModelToAgree(
                {(variant & 1) != 0, method, variant & 2 ? 6 : 0, (variant & 4) != 0, (variant & 8) != 0});
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
