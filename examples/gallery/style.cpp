/*
 * Builds charts in a scripting host by calling their methods by name, so that scenes start from
 * one page, heading and axis style. newXYChart goes through newChart and then setPlotArea, which
 * styles both axes before it adjusts each. Nothing is kept between calls: the state lives in the
 * host's objects.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

// Palette entries.
constexpr int kLineColorEntry = 1;
constexpr int kTextColorEntry = 2;
constexpr int kFirstDataColorEntry = 8;

constexpr int kMargin = 28;
constexpr int kAntiAlias = 1;

}  // namespace

Value newChart(Host& host, const char* className, const char* title, const char* subtitle) {
    Value chart = host.create(className, kWidth, kHeight);
    chart.call("setAntiAlias", true, kAntiAlias);
    chart.call("setColor", kLineColorEntry, kSilver);
    chart.call("setColor", kTextColorEntry, kMuted);
    chart.call("setColors", kFirstDataColorEntry, Integers{kBlue, kTeal, kAmber, kRose, kViolet, kSilver});
    chart.call("addText", kMargin, 20, title, "bold", 15, kInk).call("setMargin", 0);
    chart.call("addText", kMargin, 47, subtitle, "normal", 10, kMuted).call("setMargin", 0);
    return chart;
}

Value newXYChart(Host& host, const char* title, const char* subtitle) {
    Value chart = newChart(host, "KVXYChartTQZ", title, subtitle);
    // On the page of 720 by 440 this ends at x = 688 and y = 378, which leaves 32 at the right and
    // 62 below for the labels of the x axis.
    setPlotArea(chart, 80, 92, 608, 286);
    return chart;
}

Value setPlotArea(const Value& chart, int x, int y, int width, int height) {
    styleAxis(chart.get("xAxis"), kSilver);
    styleAxis(chart.get("yAxis"), kTransparent);
    chart.get("xAxis").call("setTickDensity", 70);
    chart.get("yAxis").call("setTickLength", 0);
    // Must follow styleAxis, which sets a gap of 5: the y axis ends with 8, the x axis keeps 5.
    chart.get("yAxis").call("setLabelGap", 8);
    chart.get("yAxis").call("setTickDensity", 40);
    return chart.call("setPlotArea", x, y, width, height, kTransparent, -1, kTransparent, kRule);
}

void styleAxis(const Value& axis, const Value& lineColor) {
    axis.call("setColors", lineColor, kMuted);
    axis.call("setLabelStyle", "normal", 9, kMuted);
    axis.call("setLabelGap", 5);
}

void setAxisTitle(const Value& axis, const char* title) {
    axis.call("setTitle", title, "normal", 9, kMuted).call("setMargin", 4);
}

Value addLegend(const Value& chart) {
    Value legend = chart.call("addLegend", kWidth - kMargin, 40, false, "normal", 9);
    legend.call("setAlignment", kTopRight);
    legend.call("setBackground", kTransparent, kTransparent);
    legend.call("setKeyBorder", kTransparent);
    return legend;
}

double chartTime(Host& host, int year, int month, int day) {
    return host.callShared("KVBaseChartTQZ", "chartTime", year, month, day).toDouble();
}

Numbers steps(double first, double step, int count) {
    Numbers values;
    // Multiplying instead of adding up keeps rounding errors from growing along the series. A
    // count of zero or less gives an empty list.
    for (int i = 0; i < count; ++i) values.push_back(first + i * step);
    return values;
}

}  // namespace plotwerk::gallery
