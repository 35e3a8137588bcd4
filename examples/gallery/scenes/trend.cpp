/*
 * Makes noisy sales that rise with temperature, then fits a straight line with two bands around
 * it.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Warm days sell ice cream", "Linear fit with its 95 % bands");
    setAxisTitle(chart.get("xAxis"), "Daily high, °C");
    setAxisTitle(chart.get("yAxis"), "Scoops sold");
    chart.get("xAxis").call("setLinearScale", 12, 34, 2);
    addLegend(chart);

    const Numbers highs = steps(12, 0.5, 45);
    // Converted to C++ numbers because the slope is added below. The count must match the 45
    // highs, which the loop reads by the same index.
    Numbers scoops = host.create("KVRanSeriesTQZ", 7).call("getSeries", 45, -85, 85).toDoubles();
    for (std::size_t i = 0; i < scoops.size(); ++i) scoops[i] += 19 * highs[i] - 20;

    chart.call("addScatterLayer", highs, scoops, "", kCircleSymbol, 9, kInk, kWhite);
    const Value trend = chart.call("addTrendLayer", highs, scoops, kBlue);
    trend.call("setLineWidth", 3);
    trend.call("addConfidenceBand", 0.95, faded(kBlue, 70));
    trend.call("addPredictionBand", 0.95, faded(kBlue, 88));
    // The confidence band lies on top of the prediction band. Fading of 70 over 88 gives 0.70 *
    // 0.88, about 0.62, so the key uses 62 to look like the overlap.
    chart.call("getLegend").call("addKey", "Confidence", faded(kBlue, 62));
    chart.call("getLegend").call("addKey", "Prediction", faded(kBlue, 88));
    return chart;
}

const Scene scene(Section::kLayers, "Trend", draw);

}  // namespace
}  // namespace plotwerk::gallery
