/*
 * Draws two interest rates as steps, because a rate holds until the next one is set.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Interest rates", "Set at the start of each quarter, per cent");
    chart.get("xAxis").call("setLinearScale", 2021, 2026, 1);
    chart.get("yAxis").call("setLabelFormat", "{value} %");
    addLegend(chart).call("setLineStyleKey");

    // Both lists need 21 values: five years of quarters and the closing point at 2026.
    const Numbers loans{1.25, 1.25, 1.25, 1.5, 1.5,  2,    3,    3.75, 4.5, 5,  5.25,
                        5.5,  5.5,  5.5,  5,   4.75, 4.25, 3.75, 3.5,  3.5, 3.5};
    const Numbers savings{0.25, 0.25, 0.25, 0.25, 0.5,  0.5, 1, 1.5, 2.25, 2.75, 3.25,
                          3.5,  3.5,  3.25, 3.25, 2.75, 2.5, 2, 2,   1.75, 1.75};
    const Value layer = chart.call("addStepLineLayer", loans, kViolet, "Mortgages");
    layer.call("addDataSet", savings, kTeal, "Savings");
    // Twenty equal steps over five years are 0.25 each, so value 6, a loan rate of 3, starts at
    // 2022.5.
    layer.call("setXData", 2021, 2026);
    layer.call("setLineWidth", 3);
    return chart;
}

const Scene scene(Section::kLayers, "Step line", draw);

}  // namespace
}  // namespace plotwerk::gallery
