/*
 * Shows how many candidates remain after each hiring stage, as a funnel with labels beside it.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newChart(host, "KVPyramidChartTQZ", "From application to first day", "Candidates at each stage");
    chart.call("setFunnelSize", 300, 258, 170, 290);
    // Counts and names pair by position, so a new stage needs an entry in both lists.
    chart.call("setData", Numbers{480, 310, 190, 110, 80},
               Texts{"Applied", "Screened", "Interviewed", "Offered", "Hired"});
    chart.call("setViewAngle", 10);
    chart.call("setLayerGap", 0.02);
    // The mark-up overrides the muted colour for the number alone.
    chart.call("setRightLabel", "{label}  <*font=bold,color=0F172A*>{value}", "normal", 10, kMuted);
    chart.call("setJoinLine", kSilver);
    return chart;
}

const Scene scene(Section::kOtherCharts, "Funnel", draw);

}  // namespace
}  // namespace plotwerk::gallery
