/*
 * Draws demand over a day as two smooth curves and labels the winter peak.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "A day on the grid", "Household demand, megawatts");
    chart.get("xAxis").call("setLinearScale", 0, 24, 4);
    chart.get("xAxis").call("setLabelFormat", "{value}:00");
    addLegend(chart).call("setLineStyleKey");

    const Value layer = chart.call("addSplineLayer");
    // Spreads the 13 values of a data set evenly from 0 to 24, one every two hours.
    layer.call("setXData", 0, 24);
    layer.call("setLineWidth", 3);
    layer.call("addDataSet", Numbers{310, 250, 245, 390, 610, 520, 540, 490, 560, 790, 720, 500, 320}, kBlue, "Winter");
    layer.call("addDataSet", Numbers{230, 190, 180, 260, 400, 330, 250, 230, 310, 480, 530, 390, 240}, kAmber,
               "Summer");

    // Data set 0 is Winter, and point 9 lies at 9 * 2 = 18:00 with 790 MW. Both are fixed
    // positions, so the label does not follow the peak if the data change.
    const Value peak = layer.call("addCustomDataLabel", 0, 9, "Evening peak: {value} MW", "bold", 9, kBlue);
    peak.call("setAlignment", kBottom);
    peak.call("setMargin", 8);
    chart.get("yAxis").call("setLinearScale", 0, 1000, 200);
    return chart;
}

const Scene scene(Section::kLayers, "Spline", draw);

}  // namespace
}  // namespace plotwerk::gallery
