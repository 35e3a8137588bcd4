/*
 * Shows weekly servings by food group as a pyramid, with a label beside each layer.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newChart(host, "KVPyramidChartTQZ", "A balanced plate", "Servings in a week");
    chart.call("setPyramidSize", 280, 226, 150, 268);
    // The numbers are servings, not percentages: they add up to 94. They pair with the names by
    // position.
    chart.call("setData", Numbers{35, 28, 16, 10, 5},
               Texts{"Vegetables and fruit", "Grains", "Dairy", "Fish, eggs and meat", "Sweets"});
    chart.call("setViewAngle", 12, 25);
    chart.call("setLayerGap", 0.02);
    // The label has the muted style, and the mark-up makes just the number bold and dark.
    chart.call("setRightLabel", "{label}  <*font=bold,color=0F172A*>{value}", "normal", 10, kMuted);
    chart.call("setJoinLine", kSilver);
    return chart;
}

const Scene scene(Section::kOtherCharts, "Pyramid", draw);

}  // namespace
}  // namespace plotwerk::gallery
