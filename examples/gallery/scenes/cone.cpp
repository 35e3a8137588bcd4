/*
 * Draws a cone whose layers show the shares of a portfolio.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart =
        newChart(host, "KVPyramidChartTQZ", "A cautious portfolio", "The higher the layer, the higher the risk");
    chart.call("setConeSize", 430, 226, 160, 280);
    // Values and names pair up by position, and their order carries the subtitle's claim. The
    // values add up to 100, so each percentage in the labels equals its value.
    chart.call("setData", Numbers{40, 28, 20, 12},
               Texts{"Government bonds", "Index funds", "Property", "Single shares"});
    chart.call("setViewAngle", 14);
    chart.call("setLayerGap", 0.04);
    chart.call("setLeftLabel", "{label}  <*font=bold,color=0F172A*>{percent|0}%", "normal", 10, kMuted);
    chart.call("setJoinLine", kSilver);
    return chart;
}

const Scene scene(Section::kOtherCharts, "Cone", draw);

}  // namespace
}  // namespace plotwerk::gallery
