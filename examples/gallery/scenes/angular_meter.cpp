/*
 * Draws a pressure gauge with coloured zones, one pointer and its reading as text.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value meter = newChart(host, "KVAngularMeterTQZ", "Boiler pressure", "Normal, raised and critical ranges");
    meter.call("setMeter", 360, 288, 176, -120, 120);
    meter.call("setScale", 0, 16, 2, 1, 0.25);
    meter.call("setMeterColors", kTransparent, kInk, kSilver);
    meter.call("setLabelStyle", "normal", 13, kInk);
    meter.call("setLabelPos", true, 5);
    meter.call("setTickLength", -14, -9, -5);
    meter.call("setLineWidth", 0, 2, 1, 1);

    // The zones meet at 10 and 13 and together cover the scale from 0 to 16; a new limit must be
    // changed in both neighbours.
    meter.call("addZone", 0, 10, 182, 200, kTeal);
    meter.call("addZone", 10, 13, 182, 200, kAmber);
    meter.call("addZone", 13, 16, 182, 200, kRose);

    meter.call("addPointer", 9.2, kInk, kInk, 6, -0.12, 0.72, 1.4);
    meter.call("setCap", 11, kInk, kInk);
    // The reading is written out by hand, so it must change together with the pointer's 9.2.
    meter.call("addText", 360, 368, "9.2 <*font=normal,size=13,color=5B6B82*>bar", "bold", 28, kInk, kCenter);
    return meter;
}

const Scene scene(Section::kOtherCharts, "Angular meter", draw);

}  // namespace
}  // namespace plotwerk::gallery
