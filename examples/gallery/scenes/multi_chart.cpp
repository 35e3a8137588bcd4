/*
 * Composes one page from three key-figure panels and a bar chart. Both panel builders start from
 * newPanel, which gives them the same frame and title, and draw then places the finished panels on
 * the page by pixel position.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value newPanel(Host& host, int width, int height, const char* title) {
    Value panel = host.create("KVXYChartTQZ", width, height, kMist);
    panel.call("setRoundedFrame", kWhite, 8);
    panel.call("addText", 12, 8, title, "bold", 10, kInk);
    return panel;
}

// Puts a large figure on the left and a small curve, with its axes hidden, on the right. The
// figure is plain text and is not taken from history: the returns panel says 4.6% while its curve
// ends at 4.1.
Value keyFigure(Host& host, const char* title, const char* figure, int color, const Numbers& history) {
    Value panel = newPanel(host, 212, 100, title);
    panel.call("addText", 12, 46, figure, "bold", 20, color);
    panel.call("setPlotArea", 112, 36, 84, 46, kTransparent, -1, kTransparent, kTransparent);
    for (const char* axis : {"xAxis", "yAxis"}) panel.get(axis).call("setColors", kTransparent, kTransparent);
    panel.get("yAxis").call("setAutoScale", 0, 0, 0);
    panel.call("addSplineLayer", history, color).call("setLineWidth", 2);
    return panel;
}

Value monthlyOrders(Host& host) {
    Value panel = newPanel(host, 664, 218, "Orders by month");
    // Ends at 42 + 144 = 186 of 218, which leaves 32 pixels below for the month names.
    setPlotArea(panel, 52, 42, 594, 144);
    panel.get("xAxis").call("setLabels", kMonths);
    panel.get("xAxis").call("setTickLength", 0);
    const Value bars =
        panel.call("addBarLayer", Numbers{310, 295, 360, 385, 420, 405, 380, 415, 490, 540, 690, 760}, kBlue);
    bars.call("setBorderColor", kTransparent);
    bars.call("setBarGap", 0.4);
    bars.call("setRoundedCorners", 4, 4, 0, 0);
    return panel;
}

Value draw(Host& host) {
    Value page = newChart(host, "KVMultiChartTQZ", "The shop in 2025", "Four charts in one picture");
    // Panels 212 wide at steps of 226 leave gaps of 14. The third ends at 480 + 212 = 692, level
    // with the orders panel at 28 + 664, and the row below starts another 14 lower.
    page.call("addChart", 28, 84, keyFigure(host, "Visitors", "182k", kViolet, {9, 11, 10, 14, 13, 17, 21}));
    page.call("addChart", 254, 84, keyFigure(host, "Conversion", "3.0%", kTeal, {2.4, 2.7, 2.5, 2.6, 3.1, 2.9, 3.3}));
    page.call("addChart", 480, 84, keyFigure(host, "Returns", "4.6%", kRose, {6.1, 6.3, 5.4, 5.6, 4.8, 4.9, 4.1}));
    page.call("addChart", 28, 198, monthlyOrders(host));
    return page;
}

const Scene scene(Section::kAxesAndText, "Multi-chart", draw);

}  // namespace
}  // namespace plotwerk::gallery
