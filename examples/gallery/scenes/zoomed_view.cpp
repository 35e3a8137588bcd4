/*
 * Shows one price series twice: a detail panel limited to a view port, and an overview of the full
 * range with that view port shaded. The view port manager links them, since it sets the detail's
 * date axis and also supplies the edges of the shaded zone. Its range and position must be set
 * before either panel asks for them.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

// The plot is 36 pixels lower than the panel: 8 above it and 28 below for the dates. Clipping
// matters for the detail, which receives the whole series but shows only part of it.
Value newPanel(Host& host, int height, const Value& days, const Value& prices, int lineWidth) {
    Value panel = host.create("KVXYChartTQZ", kWidth, height);
    setPlotArea(panel, 72, 8, 616, height - 36);
    panel.call("setClipping");
    const Value line = panel.call("addLineLayer", prices, kBlue);
    line.call("setXData", days);
    line.call("setLineWidth", lineWidth);
    return panel;
}

Value draw(Host& host) {
    const double first = chartTime(host, 2024, 1, 1), last = chartTime(host, 2025, 12, 31);
    const Value random = host.create("KVRanSeriesTQZ", 21);
    // 2024 is a leap year, so 366 + 365 = 731 points end exactly on last.
    const Value days = random.call("getDateSeries", 731, first, kSecondsPerDay);
    const Value prices = random.call("getSeries", 731, 220, -5, 5);

    // A view port is a fraction of the full range. A viewer would move it as the user drags and zooms.
    constexpr double kViewLeft = 0.55, kViewWidth = 0.125;
    const Value viewPort = host.create("KVViewPortManagerTQZ");
    viewPort.call("setFullRange", "x", first, last);
    viewPort.call("setViewPortLeft", kViewLeft);
    // An eighth of the 730 days between the ends is about 91 days, which is the three months in
    // the subtitle.
    viewPort.call("setViewPortWidth", kViewWidth);

    const Value detail = newPanel(host, 240, days, prices, 2);
    viewPort.call("syncDateAxisWithViewPort", "x", detail.get("xAxis"));
    // This range is fixed, so a change to the series or the view port may need new limits.
    detail.get("yAxis").call("setLinearScale", 140, 200, 20);
    detail.get("xAxis").call("setLabelFormat", "{value|d mmm}");

    const Value overview = newPanel(host, 106, days, prices, 1);
    overview.call("getPlotArea").call("setGridColor", kTransparent);
    overview.get("yAxis").call("setAutoScale", 0, 0, 0);
    overview.get("yAxis").call("setColors", kTransparent, kTransparent);
    overview.get("xAxis").call("setDateScale", first, last, 90 * kSecondsPerDay);
    overview.get("xAxis").call("setLabelFormat", "{value|mmm yyyy}");
    const auto dayAt = [&](double fraction) { return viewPort.call("getValueAtViewPort", "x", fraction); };
    overview.get("xAxis").call("addZone", dayAt(kViewLeft), dayAt(kViewLeft + kViewWidth), faded(kBlue, 82));

    Value page = newChart(host, "KVMultiChartTQZ", "Wheat, a closer look",
                          "Euros a tonne: the view port shows three months of two years");
    page.call("addChart", 0, 82, detail);
    // Starts at 82 + 240 = 322, directly below the detail.
    page.call("addChart", 0, 322, overview);
    return page;
}

const Scene scene(Section::kAxesAndText, "Zoomed view", draw);

}  // namespace
}  // namespace plotwerk::gallery
