#include <gtest/gtest.h>

#include "plotwerk/plotwerk.h"
#include "support/probe_layer.h"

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
    const auto addSet = [&](int count) { return CLayer_addDataSet(layer, values, count, -1, nullptr); };
    DataSet* first = addSet(3);
    addSet(2);
    CXYChart_layoutAxes(chart);

    EXPECT_EQ(CLayer_getYCoor2(layer, CDataSet_getPosition(first, 1), nullptr), 70);
    EXPECT_EQ(CLayer_getYCoor(layer, CDataSet_getPosition(first, 2), true), CPlotArea_getTopY(plot));
    EXPECT_EQ(CXYChart_getNearestXValue(chart, CPlotArea_getRightX(plot)), 10);
    CBaseChart_destroy(XYChart2BaseChart(chart));
}

}  // namespace
}  // namespace plotwerk::test
