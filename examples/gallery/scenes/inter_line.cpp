/*
 * Compares two yearly curves and fills the space between them, so that surplus and shortfall show
 * as different colours.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "A solar roof through the year", "Surplus and shortfall, kilowatt-hours a month");
    chart.get("xAxis").call("setLabels", kMonths);
    addLegend(chart).call("setLineStyleKey");

    const Value lines = chart.call("addSplineLayer");
    lines.call("setLineWidth", 3);
    lines.call("addDataSet", Numbers{130, 230, 410, 590, 700, 730, 715, 630, 480, 300, 160, 110}, kTeal, "Produced");
    lines.call("addDataSet", Numbers{560, 510, 450, 370, 320, 290, 300, 295, 340, 410, 490, 570}, kRose, "Used");

    // The fill takes the colour of whichever line is on top.
    chart.call("addInterLineLayer", lines.call("getLine", 0), lines.call("getLine", 1), faded(kTeal, 78),
               faded(kRose, 78));
    return chart;
}

const Scene scene(Section::kLayers, "Inter-line fill", draw);

}  // namespace
}  // namespace plotwerk::gallery
