// Settings given NaN or an infinity, as callers and web pages send them.
#include <gmock/gmock.h>

#include <cmath>
#include <optional>

#include "axis/axis.h"
#include "axis/polar/angular_axis.h"
#include "chart/xy_chart.h"
#include "charts/chart_outputs.h"
#include "charts/meter/angular_meter.h"
#include "charts/meter/linear_meter.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"
#include "charts/pyramid/pyramid_layer.h"
#include "layers/bar/bar_layer.h"
#include "layers/line/line_layer.h"
#include "threed/scatter/threed_scatter_chart.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk::test {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr double kDay = 86400;
// Counted in seconds, like kDay. It is not a multiple of kDay but leaves 44,800 seconds over, so a
// tick on a whole day does not fall on the first point.
constexpr double kFirstDay = 63'700'000'000;  // In 2018.

Owned<XYChart> makeBars() {
    Owned<XYChart> chart(XYChart::create(300, 200, kWhite, kTransparent, 0));
    chart->setPlotArea(40, 20, 230, 150, kWhite, -1, kTransparent, kBlack, kBlack);
    const char* const labels[] = {"a", "b", "c", "d"};
    chart->xAxis()->setLabels(labels);
    // The highest bar, 71, stays below the limits of 90 and more that the setters pass for the y
    // axis. This is the chart's only layer, and barsOf depends on its being a bar layer.
    chart->addBarLayer(Values{12, 47, 25, 71}, kRed, "bars", 0);
    return chart;
}

/// Bars over days, on a date scale.
Owned<XYChart> makeDays() {
    Owned<XYChart> chart(XYChart::create(300, 200, kWhite, kTransparent, 0));
    chart->setPlotArea(40, 20, 230, 150, kWhite, -1, kTransparent, kBlack, kBlack);
    LineLayer* layer = chart->addLineLayer(Values{3, 8, 5, 9}, kBlue, "days", 0);
    // The points lie on days 0, 3, 5 and 9. The date scale test takes day 9 as the least that an
    // automatic upper limit must reach.
    layer->setXData(Values{kFirstDay, kFirstDay + 3 * kDay, kFirstDay + 5 * kDay, kFirstDay + 9 * kDay});
    return chart;
}

// Gives null if the first layer is not a bar layer. Callers use the result unchecked, so pass only
// charts from makeBars.
BarLayer* barsOf(XYChart& chart) { return dynamic_cast<BarLayer*>(chart.getLayerByZ(0)); }

Owned<ThreeDScatterChart> makeScatter() {
    Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(300, 300, kWhite));
    chart->setPlotRegion(150, 150, 120, 120, 100);
    chart->addScatterGroup(Values{1, 4, 7}, Values{2, 8, 5}, Values{3, 9, 6}, "points", 7, 11, kRed);
    return chart;
}

Owned<SurfaceChart> makeSurface() {
    Owned<SurfaceChart> chart(SurfaceChart::create(300, 300, kWhite));
    chart->setPlotRegion(150, 150, 120, 120, 100);
    // Three x and three y values span a grid of nine points, so the last list needs exactly nine
    // heights.
    chart->setData(Values{0, 1, 2}, Values{0, 1, 2}, Values{1, 3, 2, 4, 6, 5, 2, 4, 3});
    return chart;
}

Owned<AngularMeter> makeDial() {
    Owned<AngularMeter> meter(AngularMeter::create(200, 200, kWhite));
    meter->setMeter(100, 100, 80, -135, 135);
    // Steps of 10 from 0 to 100 make 11 ticks, the count that the last test expects. The setters
    // for the dial repeat the limits 0 and 100, so that only the step differs from this scale.
    meter->setScale(0, 100, 10);
    meter->addPointer(40, kRed);
    return meter;
}

Owned<LinearMeter> makeTrack() {
    Owned<LinearMeter> meter(LinearMeter::create(200, 100, kWhite));
    meter->setMeter(20, 30, 160, 40, kTop);
    // The major step passed for the track has to differ from this 10, or the usable value would
    // change nothing in the picture.
    meter->setScale(0, 100, 10);
    meter->addPointer(40, kRed);
    return meter;
}

Owned<PyramidChart> makeFunnel() {
    Owned<PyramidChart> chart(PyramidChart::create(200, 200, kWhite));
    const char* const labels[] = {"one", "two", "three"};
    // The setters for the tube repeat these numbers except for the one under test; if 0.2 or 0.3
    // changes here, it has to change there too, or a row would vary two settings at once.
    chart->setFunnelSize(100, 100, 60, 160, 0.2, 0.3);
    chart->setData(Values{1, 2, 3}, labels);
    chart->setViewAngle(20);
    return chart;
}

Owned<PolarChart> makePolar() {
    Owned<PolarChart> chart(PolarChart::create(200, 200, kWhite));
    chart->setPlotArea(100, 100, 70);
    // The values reach 100, and the angular scale row passes 180 as its usable upper limit with a
    // step of 45.
    chart->addLineLayer(Values{40, 70, 100}, kRed, "a");
    return chart;
}

/// A setter, a value that it takes, and what it takes NaN and infinity for: the no-value mark where that means
/// "automatic" or "as it is", and otherwise nothing, which keeps the setting.
struct Setter {
    // Appears in the failure messages, where it is the only clue to which row went wrong.
    const char* name;
    // Makes the outputs from a list of values for the setter. The test passes an empty list for
    // the untouched chart, one value for the usable setting, and two to follow that setting with
    // another.
    Build build;
    // Must alter the picture compared with the untouched chart. A value equal to the default could
    // not show whether a later NaN kept it or reset it.
    double usable;
    // Empty for settings that NaN must leave alone. Linear axis steps use 0 here and meter steps
    // use kNoValue, so the mark depends on the setter.
    std::optional<double> sameAs;
};

TEST(UnusableSettings, KeepWhatTheSetterHadOrMeanNoValue) {
    // The labelled scale row captures this array by reference, so it has to be declared before the
    // table and live as long as it.
    const char* const twoLabels[] = {"low", "high"};
    // Each row varies a single argument and fixes the others, so a difference in the outputs
    // points to one parameter. For example, label size 14 followed by NaN must look like 14 alone,
    // while a lower limit of -20 followed by NaN must look like -20 followed by kNoValue.
    const Setter setters[] = {
        {"linear lower", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLinearScale(v, 90); }), -20,
         kNoValue},
        {"linear upper", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLinearScale(0, v); }), 150,
         kNoValue},
        {"linear major step", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLinearScale(0, 90, v); }), 30,
         0},
        {"linear minor step", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLinearScale(0, 90, 30, v); }),
         10, 0},
        {"log lower", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLogScale(v, 1000); }), 1, kNoValue},
        {"log upper", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLogScale(1, v); }), 1000, kNoValue},
        {"date lower",
         calling(makeDays, [](XYChart& c, double v) { c.xAxis()->setDateScale(v, kFirstDay + 12 * kDay); }),
         kFirstDay - 2 * kDay, kNoValue},
        {"date upper", calling(makeDays, [](XYChart& c, double v) { c.xAxis()->setDateScale(kFirstDay, v); }),
         kFirstDay + 12 * kDay, kNoValue},
        {"labelled scale",
         calling(makeBars, [&](XYChart& c, double v) { c.yAxis()->setLinearScale2(0, v, twoLabels); }), 120,
         std::nullopt},
        {"fixed scale", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setFixedScale(v, 100); }), -10,
         std::nullopt},
        {"top extension", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setAutoScale(v, 0, 0); }), 0.4,
         kNoValue},
        {"zero affinity", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setAutoScale(0, 0, v); }), 0.1,
         kNoValue},
        {"smallest step", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setMinTickInc(v); }), 40,
         std::nullopt},
        {"tick offset", calling(makeBars, [](XYChart& c, double v) { c.xAxis()->setTickOffset(v); }), 0.5,
         std::nullopt},
        {"label size", calling(makeBars, [](XYChart& c, double v) { c.yAxis()->setLabelStyle("", v); }), 14,
         std::nullopt},
        {"label angle", calling(makeBars, [](XYChart& c, double v) { c.xAxis()->setLabelStyle("", 8, kBlack, v); }), 45,
         std::nullopt},
        {"bar gap", calling(makeBars, [](XYChart& c, double v) { barsOf(c)->setBarGap(v, 0.2); }), 0.6, std::nullopt},
        {"base line", calling(makeBars, [](XYChart& c, double v) { barsOf(c)->setBaseLine(v); }), 30, std::nullopt},
        {"scatter elevation", calling(makeScatter, [](ThreeDScatterChart& c, double v) { c.setViewAngle(v, 30); }), 50,
         std::nullopt},
        {"scatter rotation", calling(makeScatter, [](ThreeDScatterChart& c, double v) { c.setViewAngle(20, v); }), 70,
         std::nullopt},
        {"scatter twist", calling(makeScatter, [](ThreeDScatterChart& c, double v) { c.setViewAngle(20, 30, v); }), 15,
         std::nullopt},
        {"scatter perspective", calling(makeScatter, [](ThreeDScatterChart& c, double v) { c.setPerspective(v); }), 40,
         std::nullopt},
        {"surface elevation", calling(makeSurface, [](SurfaceChart& c, double v) { c.setViewAngle(v, 30); }), 50,
         std::nullopt},
        {"surface lighting", calling(makeSurface, [](SurfaceChart& c, double v) { c.setLighting(v, 0.5, 1, 8); }), 0.9,
         std::nullopt},
        {"dial major step", calling(makeDial, [](AngularMeter& m, double v) { m.setScale(0, 100, v); }), 25, kNoValue},
        {"dial minor step", calling(makeDial, [](AngularMeter& m, double v) { m.setScale(0, 100, 10, v); }), 5,
         kNoValue},
        {"dial label size", calling(makeDial, [](AngularMeter& m, double v) { m.setLabelStyle("bold", v); }), 14,
         std::nullopt},
        {"glare radius", calling(makeDial, [](AngularMeter& m, double v) { m.addGlare(v, 135, 0, kNoValue, 0.6); }), 60,
         kNoValue},
        {"track major step", calling(makeTrack, [](LinearMeter& m, double v) { m.setScale(0, 100, v); }), 25, kNoValue},
        {"funnel tube radius",
         calling(makeFunnel, [](PyramidChart& c, double v) { c.setFunnelSize(100, 100, 60, 160, v, 0.3); }), 0.35,
         std::nullopt},
        {"funnel tube height",
         calling(makeFunnel, [](PyramidChart& c, double v) { c.setFunnelSize(100, 100, 60, 160, 0.2, v); }), 0.5,
         std::nullopt},
        {"layer gap", calling(makeFunnel, [](PyramidChart& c, double v) { c.setLayerGap(v); }), 0.05, std::nullopt},
        {"gap of one layer", calling(makeFunnel, [](PyramidChart& c, double v) { c.getLayer(0)->setLayerGap(v); }), 0.1,
         kNoValue},
        {"pyramid lighting", calling(makeFunnel, [](PyramidChart& c, double v) { c.setLighting(v); }), 0.9,
         std::nullopt},
        {"angular scale",
         calling(makePolar, [](PolarChart& c, double v) { c.angularAxis()->setLinearScale(0, v, 45); }), 180,
         std::nullopt}};
    for (const auto& [setter, build, usable, sameAs] : setters) {
        // The usable value comes first in both branches, so that the expected chart has the same
        // history as the one under test. Passing only the mark would miss anything the first call
        // leaves behind.
        const Outputs expected = outputsOf(sameAs ? build({usable, *sameAs}) : build({usable}));
        // Guards the row itself: if the usable value left no trace in the pixels, the comparisons
        // below would pass without proving that it was kept. ASSERT ends the whole test, so later
        // rows go unchecked until this one is mended.
        ASSERT_FALSE(outputsOf(build({usable})).pixels == outputsOf(build({})).pixels) << setter << " shows nothing";
        for (const double value : kUnusableValues) {
            // The inner parentheses matter: they form a std::string first, whereas adding a
            // literal straight to the character pointer would not compile.
            expectSame(outputsOf(build({usable, value})), expected, setter + (" " + std::to_string(value)));
        }
    }
}

TEST(UnusableSettings, PinOnlyTheFiniteLimitOfADateScale) {
    for (const double limit : kUnusableValues) {
        const Owned<XYChart> chart = makeDays();
        Axis& axis = *chart->xAxis();
        // The lower limit and the step are usable and only the upper limit is not, so one bad
        // argument must not discard the other two.
        axis.setDateScale(kFirstDay, limit, 2 * kDay);
        // The limits and ticks read below depend on the layout, so this has to come first.
        chart->layout();
        // An exact match, because a given limit must not be rounded to a tick.
        EXPECT_EQ(axis.getMinValue(), kFirstDay) << limit;
        // The upper limit becomes automatic and has to take in the last point, on day 9.
        EXPECT_GE(axis.getMaxValue(), kFirstDay + 9 * kDay) << limit;
        // Steps of two days across at least nine days give more than two ticks; two or fewer would
        // mean that the step was lost or the range went wrong.
        EXPECT_GT(axis.getTicks().size(), 2) << limit;
    }
}

TEST(UnusableSettings, GiveAMeterNoFurtherTicksForAStepThatIsNoNumber) {
    const Owned<AngularMeter> meter = makeDial();
    meter->setScale(0, 100, NAN, NAN, NAN);
    // Eleven is the count for 0, 10 and so on up to 100. NaN for the smaller steps must add no
    // ticks between these, and NaN for the major step must not leave the scale empty.
    EXPECT_EQ(meter->getTicks().size(), 11);
}

}  // namespace
}  // namespace plotwerk::test
