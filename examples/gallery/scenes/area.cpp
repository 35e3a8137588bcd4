/*
 * Draws three stacked yearly series on a linear scale of years.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Renewable electricity", "Terawatt-hours generated");
    chart.get("xAxis").call("setLinearScale", 2013, 2025, 2);
    addLegend(chart);

    const Value layer = chart.call("addAreaLayer", kStack);
    // Only the end years are given. From 2013 to 2025 there are 13 years, so each data set needs
    // 13 values; in the last year they stack to 45 + 88 + 74 = 207.
    layer.call("setXData", 2013, 2025);
    layer.call("setBorderColor", kWhite);
    layer.call("addDataSet", Numbers{42, 40, 43, 41, 39, 44, 42, 45, 43, 38, 44, 46, 45}, kBlue, "Water");
    layer.call("addDataSet", Numbers{18, 22, 30, 31, 41, 44, 53, 58, 54, 66, 75, 79, 88}, kTeal, "Wind");
    layer.call("addDataSet", Numbers{4, 6, 8, 10, 12, 17, 19, 25, 29, 40, 47, 61, 74}, kAmber, "Sun");
    return chart;
}

const Scene scene(Section::kLayers, "Area", draw);

}  // namespace
}  // namespace plotwerk::gallery
