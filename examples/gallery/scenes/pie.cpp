/*
 * Shows a household budget as a pie with its labels set outside the slices.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kSideLayout = 0;

Value draw(Host& host) {
    Value chart = newChart(host, "KVPieChartTQZ", "Where the household budget goes", "Share of monthly spending");
    chart.call("setPieSize", 360, 250, 148);
    chart.call("setData", Numbers{1240, 610, 480, 390, 300, 260},
               Texts{"Housing", "Food", "Transport", "Leisure", "Savings", "Other"});
    chart.call("setLineColor", kWhite, kSilver);
    // Slice 0 is the first data entry, Housing, so reordering the data would pull out another
    // slice.
    chart.call("setExplode", 0, 12);

    chart.call("setLabelLayout", kSideLayout, 36);
    const Value labels = chart.call("setLabelStyle", "normal", 10, kMuted);
    labels.call("setBackground", kTransparent, kTransparent);
    labels.call("setMargin", 6);
    // The share is computed from the data: Housing is 1240 of 3280, shown as 38%.
    chart.call("setLabelFormat", "{label}  <*font=bold,color=0F172A*>{percent|0}%");
    return chart;
}

const Scene scene(Section::kOtherCharts, "Pie", draw);

}  // namespace
}  // namespace plotwerk::gallery
