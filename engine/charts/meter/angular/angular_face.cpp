// The parts of an angular meter that lie under its scale: rings, zones, backgrounds and colour scales.
#include <algorithm>
#include <cmath>

#include "charts/meter/angular/angular_meter_impl.h"
#include "charts/meter/arguments.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Each radius is passed twice, once for each axis, so rings stay circular. The draw area takes the
// edge colour before the fill colour, the reverse of the order of these fields.
struct PaintedRing {
    int startRadius;
    int endRadius;
    int fillColor;
    int edgeColor;

    void paint(DrawArea& area, Point center) const {
        area.ring(center.x, center.y, startRadius, startRadius, endRadius, endRadius, edgeColor, fillColor);
    }

    void paintSector(DrawArea& area, Point center, double a1, double a2) const {
        area.ringSector(center.x, center.y, startRadius, startRadius, endRadius, endRadius, a1, a2, edgeColor,
                        fillColor);
    }
};

/// How many degrees a circle of `radius` must run past each end of a scale for its chord to keep the same distance
/// from the scale's chord as its arc does from the scale. NaN if that chord misses the circle.
double overhangAround(const MeterDial& scale, double radius) {
    // The scale's chord lies `scale.radius * cos(span / 2)` from the centre. Shifting it by the
    // margin and taking the arc cosine gives half the angle of the other circle's arc. With a
    // scale radius of 100, a span of 180 and a radius of 120 that is acos(-20 / 120), about 99.6
    // degrees, and less 90 it leaves an overhang of 9.6.
    const double margin = radius - scale.radius;
    if (margin == 0) return 0;
    double span = nqv::pmod(scale.endAngle - scale.startAngle, 360);
    // The modulus turns a full turn into 0, so it is put back to 360, for which the overhang comes
    // out as 0. Equal angles keep a span of 0.
    if (span == 0 && scale.startAngle != scale.endAngle) span = 360;
    return toDegrees(std::acos((scale.radius * nqv::cosDegree(span / 2) - margin) / radius)) - span / 2;
}

/// A radius about `center` that lies wholly outside the chart.
double radiusBeyond(Size chart, PointF center) {
    // The farther side on each axis leads to the farthest corner, even if the centre is off the
    // chart. The middle of a chart of 200 by 200 gives about 141.4 + 5.
    const double dx = std::max(std::abs(chart.width - center.x), std::abs(center.x));
    const double dy = std::max(std::abs(chart.height - center.y), std::abs(center.y));
    return std::sqrt(dx * dx + dy * dy) + 5;
}

}  // namespace

// ---- Rings and zones ----

class AngularMeterImpl::MeterRing final : public DrawObj {
public:
    MeterRing(const MeterDial& dial, PaintedRing ring) : dial_(dial), ring_(ring) {}

    void paint(DrawArea* area) override { ring_.paint(*area, dial_.center); }

private:
    // Refers to the meter's own dial, so the ring must not outlive the meter.
    const MeterDial& dial_;
    PaintedRing ring_;
};

// The angles are fixed degrees, not scale values. A later `setMeter` moves the sector's centre but
// leaves its angles and radii alone.
class AngularMeterImpl::MeterRingSector final : public DrawObj {
public:
    MeterRingSector(const MeterDial& dial, PaintedRing ring, double a1, double a2)
        : dial_(dial), ring_(ring), a1_(a1), a2_(a2) {}

    void paint(DrawArea* area) override { ring_.paintSector(*area, dial_.center, a1_, a2_); }

private:
    const MeterDial& dial_;
    PaintedRing ring_;
    double a1_;
    double a2_;
};

// Keeps values and looks up their angles when painting, so its sides move with the scale. Its
// radii are fixed pixels.
class AngularMeterImpl::MeterZone final : public DrawObj {
public:
    MeterZone(const AngularMeterImpl& meter, PaintedRing ring, double startValue, double endValue)
        : meter_(meter), ring_(ring), startValue_(startValue), endValue_(endValue) {}

    void paint(DrawArea* area) override {
        if (!meter_.hasPlace(startValue_) || !meter_.hasPlace(endValue_)) return;
        // The smaller angle must come first, whichever way the scale runs: from 90 to -90, the
        // fractions 0 and 0.5 give 0 to 90. The braces matter, since `std::minmax` with two plain
        // arguments would return references to temporaries that are gone by the next line.
        const auto [from, to] = std::minmax({meter_.getExactCoor(startValue_), meter_.getExactCoor(endValue_)});
        // Two coats: callers choose their translucent colours for the density that this gives.
        for (int coat = 0; coat < 2; ++coat) ring_.paintSector(*area, meter_.dial_.center, from, to);
    }

private:
    const AngularMeterImpl& meter_;
    PaintedRing ring_;
    double startValue_;
    double endValue_;
};

void AngularMeterImpl::addRing(int startRadius, int endRadius, int fillColor, int edgeColor) {
    const PaintedRing ring{startRadius, endRadius, fillColor, edgeOrFill(edgeColor, fillColor)};
    addUnderScale(std::make_unique<MeterRing>(dial_, ring));
}

void AngularMeterImpl::addRingSector(int startRadius, int endRadius, double a1, double a2, int fillColor,
                                     int edgeColor) {
    // A non-finite angle drops the call silently.
    if (!std::isfinite(a1) || !std::isfinite(a2)) return;
    const PaintedRing ring{startRadius, endRadius, fillColor, edgeOrFill(edgeColor, fillColor)};
    addUnderScale(std::make_unique<MeterRingSector>(dial_, ring, a1, a2));
}

void AngularMeterImpl::addZone(double startValue, double endValue, int startRadius, int endRadius, int fillColor,
                               int edgeColor) {
    if (!isUsableValue(startValue) || !isUsableValue(endValue)) return;
    const PaintedRing ring{startRadius, endRadius, fillColor, visibleEdgeOrFill(edgeColor, fillColor)};
    addUnderScale(std::make_unique<MeterZone>(*this, ring, startValue, endValue));
}

void AngularMeterImpl::addZone2(double startValue, double endValue, int fillColor, int edgeColor) {
    // Radius and tick length are read now, not when painting, so later changes of them do not
    // resize the zone. A radius of 100 and a tick length of -10 give 100 to 90. The sum is made in
    // 64 bits so that it cannot overflow before it is clamped.
    addZone(startValue, endValue, dial_.radius, clampToInt(int64_t{dial_.radius} + majorTickLength()), fillColor,
            edgeColor);
}

// ---- Scale backgrounds ----

class AngularMeterImpl::MeterCircleSegment final : public DrawObj {
public:
    struct Style {
        int radius;
        int fillColor;
        int edgeColor;
        int edgeWidth;
    };

    /// What is unset in `scale` is taken from `dial`.
    MeterCircleSegment(const MeterDial& dial, const MeterDial& scale, Style style)
        : dial_(dial), scale_(scale), style_(style) {}

    void paint(DrawArea* area) override {
        // Merged at painting time, so unset parts follow the dial. The centre comes from the dial
        // in any case; the one in `scale_` is not read.
        const MeterDial scale{dial_.center, givenOr(scale_.radius, dial_.radius),
                              givenOr(scale_.startAngle, dial_.startAngle), givenOr(scale_.endAngle, dial_.endAngle)};
        const double overhang = overhangAround(scale, style_.radius);
        // Happens, for instance, to a background of radius 50 for a scale of radius 100 that spans
        // 60 degrees.
        if (std::isnan(overhang)) return;
        area->angularColorScale(scale.center.x, scale.center.y, style_.radius, scale.startAngle - overhang,
                                scale.endAngle + overhang, style_.fillColor, style_.edgeColor, style_.edgeWidth);
    }

private:
    const MeterDial& dial_;
    MeterDial scale_;
    Style style_;
};

void AngularMeterImpl::addScaleBackground(int bgRadius, int fillColor, int edgeWidth, int edgeColor, int scaleRadius,
                                          double startAngle, double endAngle) {
    const MeterCircleSegment::Style style{bgRadius, fillColor, edgeOrFill(edgeColor, fillColor), edgeWidth};
    // The test of the radius also keeps `overhangAround` from dividing by zero.
    if (bgRadius <= 0 || (isTransparent(fillColor) && isTransparent(style.edgeColor))) return;
    if (!std::isfinite(startAngle) || !std::isfinite(endAngle)) return;
    addUnderScale(std::make_unique<MeterCircleSegment>(dial_, MeterDial{{}, scaleRadius, startAngle, endAngle}, style));
}

// ---- Colour scales ----

class AngularMeterImpl::AngularColorScale final : public DrawObj {
public:
    AngularColorScale(const AngularMeterImpl& meter, MeterColorBand band) : meter_(meter), band_(std::move(band)) {}

    void paint(DrawArea* area) override {
        const PointF center = meter_.dial_.exactCenter();
        // Band edges are limited to the span from the centre to just outside the chart, which
        // bounds the coordinates without changing what is visible.
        const MeterColorBand::Edges radii = band_.edges(meter_.dial_.radius, meter_.majorTickLength())
                                                .clamped(0, radiusBeyond(meter_.chartSize(), center));
        const auto [minRadius, maxRadius] = std::minmax({radii.nearStart, radii.farStart, radii.nearEnd, radii.farEnd});
        const double from = meter_.getExactCoor(band_.firstValue());
        const double to = meter_.getExactCoor(band_.lastValue());
        // The difference is non-finite if either angle is, so one test covers both.
        if (!std::isfinite(to - from) || std::abs(to - from) < kMinSweep || maxRadius == 0) return;

        const int fill =
            area->angleGradientColor(center.x, center.y, from, to, minRadius, maxRadius, band_.gradientTable());
        // A sweep of 180 degrees gives 18 steps. The lower limit is needed because a sweep of -5
        // rounds up to 0, and `knots` divides by the number of steps.
        const int steps = std::clamp(truncToInt(std::abs(std::ceil((to - from) / kStepDegrees))), 1, kMaxSteps);
        // The near edge runs forwards and the far edge backwards, so that together they form one
        // closed outline.
        const SpiralArc nearEdge{center, from, to, radii.nearStart, radii.nearEnd};
        const SpiralArc farEdge{center, from, to, radii.farStart, radii.farEnd};
        paintBetweenCurves(*area, nearEdge.knots(steps, false), farEdge.knots(steps, true),
                           visibleEdgeOrFill(band_.edgeColor, fill), fill);
    }

private:
    static constexpr double kMinSweep = 0.00001;
    static constexpr double kStepDegrees = 10;
    /// Limits the work for a stop that lies far off the scale.
    static constexpr int kMaxSteps = 3600;

    const AngularMeterImpl& meter_;
    MeterColorBand band_;
};

std::unique_ptr<DrawObj> AngularMeterImpl::createColorScale(MeterColorBand band) const {
    return std::make_unique<AngularColorScale>(*this, std::move(band));
}

}  // namespace plotwerk
