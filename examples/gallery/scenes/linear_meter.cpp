/*
 * Stacks three horizontal gauges on one page, each a small chart of its own built by newGauge with
 * its own limit.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kTriangularPointer = 1;

// The reading is only text and is not derived from value, so the two must be kept in agreement by
// the caller. Limit must be above zero, since the tick step and the colour stops are fractions of
// it.
Value newGauge(Host& host, const char* title, const char* reading, double value, double limit) {
    Value meter = host.create("KVLinearMeterTQZ", kWidth, 108);
    meter.call("addText", 34, 4, title, "bold", 11, kInk);
    meter.call("addText", 686, 4, reading, "bold", 11, kInk, kTopRight);
    meter.call("setMeter", 38, 40, 644, 20, kBottom);
    meter.call("setScale", 0, limit, limit / 10);
    meter.call("setMeterColors", kTransparent, kMuted, kWhite);
    meter.call("setRail", kTransparent);
    meter.call("setLabelPos", false, 4);
    meter.call("setLabelStyle", "normal", 9, kMuted);
    // Values and colours alternate. For a limit of 2000 the stops are 0, 900, 1400 and 2000, so a
    // reading of 740 lies between teal and yellow.
    meter.call("addColorScale", Numbers{0, kTeal, 0.45 * limit, 0xF7E07A, 0.7 * limit, kAmber, limit, kRose});
    meter.call("addPointer", value, kInk).call("setShape", kTriangularPointer, 0.8, 2.0);
    return meter;
}

Value draw(Host& host) {
    Value page = newChart(host, "KVMultiChartTQZ", "Air in the workshop", "Readings at noon");
    // Gauges are 108 high and placed 112 apart, which leaves 4 pixels between them.
    page.call("addChart", 0, 92, newGauge(host, "Carbon dioxide", "740 ppm", 740, 2000));
    page.call("addChart", 0, 204, newGauge(host, "Fine dust", "12 µg/m³", 12, 50));
    page.call("addChart", 0, 316, newGauge(host, "Solvents", "780 ppb", 780, 1000));
    return page;
}

const Scene scene(Section::kOtherCharts, "Linear meter", draw);

}  // namespace
}  // namespace plotwerk::gallery
