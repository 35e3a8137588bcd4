/*
 * Draws a ring of visit shares with the total written in its hole and a legend that doubles as a
 * small table.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kCircleLayout = 1;

Value draw(Host& host) {
    Value chart = newChart(host, "KVPieChartTQZ", "How visitors find us", "Visits in November");
    chart.call("setDonutSize", 250, 250, 156, 92);
    chart.call("setData", Numbers{19200, 12400, 8100, 5300, 3600},
               Texts{"Search", "Direct", "Social media", "Newsletter", "Partners"});
    chart.call("setLineColor", kWhite);
    // The ring spans radii 92 to 156, so it is 64 wide. An offset of -31 is about half of that,
    // which puts the white labels on the coloured slices.
    chart.call("setLabelLayout", kCircleLayout, -31);
    chart.call("setLabelStyle", "bold", 11, kWhite);
    chart.call("setLabelFormat", "{percent|0}%");
    // The total is typed in, not computed: 19200 + 12400 + 8100 + 5300 + 3600 = 48600. Change it
    // together with the data.
    chart.call("addText", 250, 240, "48,600", "bold", 26, kInk, kCenter);
    chart.call("addText", 250, 272, "visits", "normal", 11, kMuted, kCenter);

    const Value legend = chart.call("addLegend", 470, 250, true, "normal", 11);
    legend.call("setAlignment", kLeft);
    legend.call("setBackground", kTransparent, kTransparent);
    legend.call("setKeyBorder", kTransparent);
    legend.call("setKeySpacing", 0, 14);
    // Blocks of fixed width make columns, so the right-aligned counts line up however long the
    // names are.
    legend.call(
        "setText",
        "<*block,width=105*>{label}<*/*><*block,width=60,halign=right*><*font=bold,color=0F172A*>{value|0,}<*/*>");
    return chart;
}

const Scene scene(Section::kOtherCharts, "Donut", draw);

}  // namespace
}  // namespace plotwerk::gallery
