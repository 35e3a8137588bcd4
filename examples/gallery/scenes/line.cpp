/*
 * Draws the yearly temperatures of three cities as lines on one shared layer, against month
 * labels.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Three climates", "Average daily high, °C");
    chart.get("xAxis").call("setLabels", kMonths);
    chart.get("xAxis").call("setIndent", true);
    addLegend(chart);

    const Value layer = chart.call("addLineLayer");
    layer.call("setLineWidth", 3);
    // The layer holds the common line width, while the marker goes on the data set that addDataSet
    // returns. The stated Numbers type lets callers pass a bare braced list, which should have
    // twelve values to match the months.
    const auto addCity = [&](const char* name, int color, const Numbers& highs) {
        layer.call("addDataSet", highs, color, name).call("setDataSymbol", kCircleSymbol, 9, color, kWhite);
    };
    addCity("Oslo", kBlue, {0, 1, 5, 11, 17, 20, 23, 21, 16, 10, 4, 1});
    addCity("Seville", kAmber, {16, 18, 22, 24, 28, 33, 36, 35, 31, 26, 20, 17});
    addCity("Sydney", kTeal, {27, 27, 25, 23, 20, 18, 17, 19, 21, 23, 24, 26});
    return chart;
}

const Scene scene(Section::kLayers, "Line", draw);

}  // namespace
}  // namespace plotwerk::gallery
