/*
 * Plots a random daily series against a real date scale, as a line with a fading area beneath it.
 * One generator makes both the dates and the levels, and the two layers share them, so line and
 * fill stay in step. The Scene object at the end takes draw together with its section and title.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Water in the reservoir", "Daily level, per cent of capacity");
    const Value random = host.create("KVRanSeriesTQZ", 11);
    // The 427 daily steps run from 1 July 2024 to 31 August 2025. Levels must have the same count,
    // because days and levels pair by position.
    const Value days = random.call("getDateSeries", 427, chartTime(host, 2024, 7, 1), kSecondsPerDay);
    const Value levels = random.call("getSeries", 427, 62, -4, 4, 28, 96);

    const Value line = chart.call("addLineLayer", levels, kBlue);
    line.call("setXData", days);
    line.call("setLineWidth", 2);
    const Value fade = chart.call("linearGradientColor", 0, 92, 0, 378, faded(kBlue, 55), faded(kBlue, 98));
    const Value area = chart.call("addAreaLayer", levels, fade);
    area.call("setXData", days);
    area.call("setBorderColor", kTransparent);

    // The first label of each year names the year too.
    const Value axis = chart.get("xAxis");
    // The scale counts in seconds, hence days times kSecondsPerDay. A range of 427 days has room
    // for seven 60-day steps.
    axis.call("setDateScale", chartTime(host, 2024, 7, 1), chartTime(host, 2025, 9, 1), 60 * kSecondsPerDay);
    axis.call("setMultiFormat", host.callShared("KVBaseChartTQZ", "StartOfYearFilter"), "<*font=bold*>{value|mmm yyyy}",
              host.callShared("KVBaseChartTQZ", "AllPassFilter"), "{value|mmm}");

    chart.get("yAxis").call("setLinearScale", 0, 100, 20);
    const Value mark = chart.get("yAxis").call("addMark", 20, chart.call("dashLineColor", kRose, kDashLine),
                                               "Drought reserve", "bold", 9);
    mark.call("setAlignment", kTopRight);
    mark.call("setFontColor", kRose);
    return chart;
}

const Scene scene(Section::kAxesAndText, "Date axis", draw);

}  // namespace
}  // namespace plotwerk::gallery
