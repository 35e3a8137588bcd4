// Angles that are no numbers, given to the charts that are laid out by angles.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "axis/axis.h"
#include "base/ownership.h"
#include "charts/chart_outputs.h"
#include "charts/meter/angular_meter.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"
#include "draw/draw_area.h"

namespace plotwerk::test {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
// Each setter gets this angle before an unusable one, so it is the state that has to survive. Two
// rows shift it to make a plausible dial: 30 - 150 gives a start of -120, and 30 + 90 gives an end
// of 120, both unlike the -90 to 90 of makeDial().
constexpr double kUsableAngle = 30;

Owned<PieChart> makePie() {
    Owned<PieChart> pie(PieChart::create(200, 200, kWhite));
    const char* const labels[] = {"one", "two", "three"};
    pie->setPieSize(100, 100, 60);
    // Unequal values give sectors of 60, 120 and 180 degrees, so that turning the pie visibly
    // changes the picture. Three equal unlabelled sectors could look the same after some turns.
    pie->setData(Values{1, 2, 3}, labels);
    return pie;
}

Owned<AngularMeter> makeDial() {
    Owned<AngularMeter> meter(AngularMeter::create(200, 200, kWhite));
    meter->setMeter(100, 100, 80, -90, 90);
    meter->setScale(0, 100, 10);
    meter->addPointer(40, kRed);
    return meter;
}

Owned<PolarChart> makePolar() {
    Owned<PolarChart> chart(PolarChart::create(200, 200, kWhite));
    chart->setPlotArea(100, 100, 70);
    chart->addLineLayer(Values{40, 70, 100}, kRed, "a");
    return chart;
}

Owned<PyramidChart> makePyramid() {
    Owned<PyramidChart> chart(PyramidChart::create(200, 200, kWhite));
    const char* const labels[] = {"one", "two", "three"};
    chart->setPyramidSize(100, 100, 60, 160);
    chart->setData(Values{1, 2, 3}, labels);
    chart->setCenterLabel("{label}", "", 8, kBlack);
    return chart;
}

// The rule under test is that a setter given NaN or an infinity leaves the angle set before in
// force. The chart that got 30 and then the unusable angle has to match, in pixels and image map,
// the one that got 30 alone.
TEST(Angles, UnusableOnesLeaveEveryChartAsItWas) {
    // Each row varies one angle and holds the other arguments fixed, so a failure names the one
    // parameter that let the value through. Shifting the angle, as in a - 150, is harmless here:
    // NaN stays NaN and an infinity stays infinite.
    const std::pair<const char*, Build> setters[] = {
        {"pie start", calling(makePie, [](PieChart& c, double a) { c.setStartAngle(a, false); })},
        {"pie tilt", calling(makePie, [](PieChart& c, double a) { c.set3D(12, a); })},
        {"pie tilt with depths", calling(makePie,
                                         [](PieChart& c, double a) {
                                             c.set3D2(Values{10, 20}, a);
                                         })},
        {"meter start", calling(makeDial, [](AngularMeter& m, double a) { m.setMeter(100, 100, 80, a - 150, 90); })},
        {"meter end", calling(makeDial, [](AngularMeter& m, double a) { m.setMeter(100, 100, 80, -90, a + 90); })},
        {"ring sector start",
         calling(makeDial, [](AngularMeter& m, double a) { m.addRingSector(50, 60, a, 120, kBlue); })},
        {"ring sector end", calling(makeDial, [](AngularMeter& m, double a) { m.addRingSector(50, 60, 0, a, kBlue); })},
        {"scale background start",
         calling(makeDial, [](AngularMeter& m,
                              double a) { m.addScaleBackground(90, kBlue, 0, -1, BaseMeter::kUnset, a, kNoValue); })},
        {"scale background end",
         calling(makeDial, [](AngularMeter& m,
                              double a) { m.addScaleBackground(90, kBlue, 0, -1, BaseMeter::kUnset, kNoValue, a); })},
        {"glare span", calling(makeDial, [](AngularMeter& m, double a) { m.addGlare(kNoValue, a, 0, kNoValue, 1); })},
        {"glare direction",
         calling(makeDial, [](AngularMeter& m, double a) { m.addGlare(kNoValue, 135, a, kNoValue, 1); })},
        {"polar start", calling(makePolar, [](PolarChart& c, double a) { c.setStartAngle(a, false); })},
        {"angular axis", calling(makePolar, [](PolarChart& c, double a) { c.angularAxis()->setAngle(a); })},
        {"radial axis", calling(makePolar, [](PolarChart& c, double a) { c.radialAxis()->setAngle(a); })},
        {"pyramid elevation", calling(makePyramid, [](PyramidChart& c, double a) { c.setViewAngle(a, 10, 5); })},
        {"pyramid rotation", calling(makePyramid, [](PyramidChart& c, double a) { c.setViewAngle(20, a, 5); })},
        {"pyramid twist", calling(makePyramid, [](PyramidChart& c, double a) { c.setViewAngle(20, 10, a); })}};
    for (const auto& [setter, build] : setters) {
        const Outputs expected = outputsOf(build({kUsableAngle}));
        // Guards against an empty comparison: if 30 degrees looked like the untouched chart, the
        // checks below would pass even for a setter that ignores its angle or falls back to the
        // default. A new row therefore needs a setting whose effect can be seen at 30.
        ASSERT_FALSE(expected.pixels == outputsOf(build({})).pixels) << setter << " shows nothing";
        for (const double angle : kUnusableValues)
            expectSame(outputsOf(build({kUsableAngle, angle})), expected, setter + (" " + std::to_string(angle)));
    }
}

TEST(Angles, AnUnusableStartKeepsThePlaceButTakesTheDirection) {
    // The two arrays are paired by index, and a reference dynamic_cast throws std::bad_cast on the
    // wrong chart, so the pie and polar entries have to stay in the same order in both.
    const std::function<void(BaseChart&, double, bool)> starts[] = {
        [](BaseChart& c, double a, bool clockwise) { dynamic_cast<PieChart&>(c).setStartAngle(a, clockwise); },
        [](BaseChart& c, double a, bool clockwise) { dynamic_cast<PolarChart&>(c).setStartAngle(a, clockwise); }};
    const std::function<Owned<BaseChart>()> makers[] = {[] { return Owned<BaseChart>(makePie().release()); },
                                                        [] { return Owned<BaseChart>(makePolar().release()); }};
    for (int kind = 0; kind < 2; ++kind) {
        const Owned<BaseChart> turned = makers[kind]();
        starts[kind](*turned, 40, false);
        // Only the angle of this call is unusable. The place stays at 40 while the direction turns
        // clockwise, so the result must equal a direct call with 40 and true; a setter that
        // returned early on NaN would keep the direction false and fail.
        starts[kind](*turned, NAN, true);
        const Owned<BaseChart> expected = makers[kind]();
        starts[kind](*expected, 40, true);
        expectSame(outputsOf(turned), outputsOf(expected), std::to_string(kind));
    }
}

}  // namespace
}  // namespace plotwerk::test
