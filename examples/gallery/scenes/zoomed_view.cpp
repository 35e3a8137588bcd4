#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kDays = 731;
constexpr int kHorizontal = 0;

Value newPanel(Host& host, int height, const Value& days, const Value& prices, int lineWidth) {
    Value panel = host.create("KVXYChartTQZ", kWidth, height);
    setPlotArea(panel, 72, 8, 616, height - 34);
    panel.call("setClipping");
    const Value line = panel.call("addLineLayer", prices, kBlue);
    line.call("setXData", days);
    line.call("setLineWidth", lineWidth);
    return panel;
}

Value draw(Host& host) {
    const double first = chartTime(host, 2024, 1, 1), last = chartTime(host, 2026, 1, 1);
    const Value random = host.create("KVRanSeriesTQZ", 21);
    const Value days = random.call("getDateSeries", kDays, first, kSecondsPerDay);
    const Value prices = random.call("getSeries", kDays, 220, -4, 4);

    // Zoom in eightfold, as a click at this place of a 616-pixel plot area would.
    const Value viewPort = host.create("KVViewPortManagerTQZ");
    const Value overview = newPanel(host, 96, days, prices, 1);
    overview.get("xAxis").call("setDateScale", first, last, 90 * kSecondsPerDay);
    overview.get("xAxis").call("setLabelFormat", "{value|mmm yyyy}");
    overview.get("yAxis").call("setColors", kTransparent, kTransparent);
    overview.call("getPlotArea").call("setGridColor", kTransparent);
    viewPort.call("setFullRange", "x", first, last);
    viewPort.call("setViewPortLeft", 0.55);
    viewPort.call("setViewPortWidth", 0.125);
    overview.get("xAxis").call("addZone", viewPort.call("getValueAtViewPort", "x", 0.55), viewPort.call("getValueAtViewPort", "x", 0.675), faded(kBlue, 82));

    const Value detail = newPanel(host, 246, days, prices, 2);
    viewPort.call("syncDateAxisWithViewPort", "x", detail.get("xAxis"));
    detail.get("xAxis").call("setLabelFormat", "{value|d mmm}");

    Value page = newChart(host, "KVMultiChartTQZ", "Wheat, a closer look", "Euros a tonne: the view port shows three months of two years");
    page.call("addChart", 0, 82, detail);
    page.call("addChart", 0, 332, overview);
    return page;
}

const Scene scene(Section::kAxesAndText, "Zoomed view", draw);

}  // namespace
}  // namespace plotwerk::gallery
