/*
 * Plots forty days of random prices as high-low-open-close bars, all read from one generated
 * table.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kOpenToClose = 1;

Value draw(Host& host) {
    Value chart = newXYChart(host, "Copper futures", "Forty trading days, dollars a tonne");
    chart.get("yAxis").call("setLabelFormat", "{value|0,}");

    // Five columns by forty rows: column 0 holds the dates, and columns 1 to 4 hold the prices in
    // the order that addHLOCLayer takes them.
    const Value table = host.create("KVRanTableTQZ", 12, 5, 40);
    table.call("setDateCol", 0, chartTime(host, 2025, 3, 3), kSecondsPerDay, true);
    table.call("setHLOCCols", 1, 9200, -110, 120);
    const auto column = [&](int index) { return table.call("getCol", index).call("Values"); };

    // Dates serve as plain labels, not as a date scale, so days absent from the table leave no
    // gap.
    chart.get("xAxis").call("setLabels", column(0), "{value|d mmm}");
    chart.get("xAxis").call("setLabelStep", 5);
    const Value layer =
        chart.call("addHLOCLayer", column(1), column(2), column(3), column(4), kTeal, kRose, kOpenToClose);
    layer.call("setLineWidth", 2);
    return chart;
}

const Scene scene(Section::kLayers, "High-low-open-close", draw);

}  // namespace
}  // namespace plotwerk::gallery
