// What every layer type owes its chart, whichever way the chart is turned.
#include <gmock/gmock.h>

#include "chart/legend_box.h"
#include "picture_checks.h"
#include "plotwerk/plotwerk.h"

namespace plotwerk::test {
namespace {

using testing::HasSubstr;

// The C functions take each array with its own length, so this one constant serves as the length
// of all three arrays.
constexpr int kCount = 5;
constexpr double kX[kCount] = {0, 1, 2, 3, 4};
// Item 2 is kNoValue here and in kLows, so four of the five items can be drawn. The default of
// four hot spots below rests on this.
constexpr double kHighs[kCount] = {61, 72, kNoValue, 83, 94};
constexpr double kLows[kCount] = {10, 20, kNoValue, 30, 40};

struct LayerType {
    const char* name;
    void (*add)(XYChart* chart);
    int hotSpots = 4;
    bool hasLabels = true;
};

// Each entry passes kHighs as one of its series, because the test looks for those values in the
// model whatever the type. The trend entry expects a single hot spot and no labels. The lambdas
// capture nothing, so they convert to the plain function pointer in `add`.
const LayerType kTypes[] = {
    {"line", [](XYChart* c) { CXYChart_addLineLayer(c, kHighs, kCount, kRedFill, "", 0); }},
    {"scatter", [](XYChart* c) { CXYChart_addScatterLayer(c, kX, kCount, kHighs, kCount, "", 1, 9, kRedFill, -1); }},
    {"spline", [](XYChart* c) { CXYChart_addSplineLayer(c, kHighs, kCount, kRedFill, ""); }},
    {"step", [](XYChart* c) { CXYChart_addStepLineLayer(c, kHighs, kCount, kRedFill, ""); }},
    {"trend", [](XYChart* c) { CXYChart_addTrendLayer(c, kHighs, kCount, kRedFill, "", 0); }, 1, false},
    {"vector",
     [](XYChart* c) {
         CXYChart_addVectorLayer(c, kX, kCount, kHighs, kCount, kLows, kCount, kX, kCount, 0, kRedFill, "");
     }},
    {"high-low",
     [](XYChart* c) { CXYChart_addHLOCLayer(c, kHighs, kCount, kLows, kCount, nullptr, 0, nullptr, 0, kRedFill); }},
    {"candle",
     [](XYChart* c) {
         CXYChart_addCandleStickLayer(c, kHighs, kCount, kLows, kCount, kLows, kCount, kHighs, kCount, kRedFill, -1,
                                      -1);
     }},
    {"box",
     [](XYChart* c) {
         CXYChart_addBoxWhiskerLayer(c, kHighs, kCount, kLows, kCount, nullptr, 0, nullptr, 0, nullptr, 0, kRedFill, -1,
                                     -1);
     }},
};

TEST(LayerTypes, HaveLabelsKeysHotSpotsAndAModel) {
    for (const LayerType& type : kTypes) {
        for (const bool turned : {false, true}) {
            SCOPED_TRACE(testing::Message() << type.name << (turned ? ", swapped, reversed and deep" : ""));
            const ProbeChart chart;
            chart->swapXY(turned);
            chart->xAxis()->setReverse(turned);
            LegendBox* legend = chart->addLegend(50, 360);
            type.add(chart.get());
            Layer* layer = CXYChart_getLayer(chart.get(), 0);
            CLayer_set3D(layer, turned ? 10 : 0, 0);
            CLayer_setLineWidth(layer, 3);
            CDataSet_setDataName(CLayer_getDataSet(layer, 0), "Highs");
            marked(CLayer_setDataLabelStyle(layer, "", 8, kBlack, 0));

            // One box spans the red of the plot and of the legend, which sits at y = 360. Its top
            // can therefore only vouch for the data and its bottom for the key.
            const Rect red = boundsOfColor(chart, kRedFill);
            EXPECT_LT(red.top, 330) << "the data";
            EXPECT_GT(red.bottom, 360) << "the key";
            EXPECT_EQ(!boundsOfColor(chart, kLabelMark).isEmpty(), type.hasLabels);
            EXPECT_THAT(legend->getHTMLImageMap("u", "{dataSetName}"), HasSubstr("u?Highs"));

            const std::string map = CLayer_getHTMLImageMap(layer, "u", "", "", 0, 0);
            // Each tag in the map opens with one '<', so counting them counts the hot spots.
            EXPECT_EQ(std::count(map.begin(), map.end(), '<'), type.hotSpots);
            // The missing item must keep its place as null, or the values after it would move to
            // other items.
            EXPECT_THAT(CBaseChart_getVelkaroModel(chart.get(), ""), HasSubstr("[61,72,null,83,94]"));
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
