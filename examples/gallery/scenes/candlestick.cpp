/*
 * Draws candles from a table of generated prices, with a moving average of the closing prices.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Northwind Shipping", "Share price, euros");
    addLegend(chart).call("setLineStyleKey");

    const Value table = host.create("KVRanTableTQZ", 9, 5, 50);
    // Column 0 holds the dates and columns 1 to 4 the high, low, open and close, which is the
    // order the candle layer receives below.
    table.call("setDateCol", 0, chartTime(host, 2025, 9, 1), kSecondsPerDay, true);
    table.call("setHLOCCols", 1, 84, -2.4, 2.8);
    const auto column = [&](int index) { return table.call("getCol", index).call("Values"); };

    // Labels instead of a date scale leave no gaps for the weekends.
    chart.get("xAxis").call("setLabels", column(0), "{value|d mmm}");
    chart.get("xAxis").call("setLabelStep", 5);

    // The average is computed inside this array object, which is then passed to the line layer, so
    // the candles still get the plain closing prices.
    const Value average = host.create("KVArrayTQZ", column(4));
    average.call("movAvg", 8);
    chart.call("addLineLayer", average, kBlue, "8-day average").call("setLineWidth", 2);

    const Value candles = chart.call("addCandleStickLayer", column(1), column(2), column(3), column(4));
    candles.call("setColors", kTeal, kTeal, kRose, kRose);
    candles.call("setDataGap", 0.35);
    return chart;
}

const Scene scene(Section::kLayers, "Candlestick", draw);

}  // namespace
}  // namespace plotwerk::gallery
