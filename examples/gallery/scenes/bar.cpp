/*
 * Draws three data sets as bars side by side, grouped by year.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Revenue by region", "Million euros");
    chart.get("xAxis").call("setLabels", Texts{"2021", "2022", "2023", "2024", "2025"});
    chart.get("xAxis").call("setTickLength", 0);
    addLegend(chart);

    const Value layer = chart.call("addBarLayer", kSide);
    // Values meet the years by position: the fifth of each set belongs to "2025", where Europe has
    // 79, the Americas 61 and Asia 68. A new year needs a label and a value in every set.
    layer.call("addDataSet", Numbers{42, 51, 58, 66, 79}, kBlue, "Europe");
    layer.call("addDataSet", Numbers{31, 36, 47, 52, 61}, kTeal, "Americas");
    layer.call("addDataSet", Numbers{12, 21, 29, 44, 68}, kAmber, "Asia");
    layer.call("setBorderColor", kTransparent);
    layer.call("setBarGap", 0.25, 0.12);
    layer.call("setRoundedCorners", 4, 4, 0, 0);
    layer.call("setAggregateLabelStyle", "bold", 9, kInk);
    return chart;
}

const Scene scene(Section::kLayers, "Bar", draw);

}  // namespace
}  // namespace plotwerk::gallery
