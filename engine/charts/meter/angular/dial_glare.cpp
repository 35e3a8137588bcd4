/*
 * Paints the glare as a translucent white area between an outer arc around the dial's centre and
 * an inner arc through the same two end points. The inner arc runs from left to right and the
 * outer one back, which closes the outline. If no inner arc fits, nothing is painted.
 */
#include "charts/meter/angular/dial_glare.h"

#include <algorithm>
#include <optional>

#include "base/color.h"

namespace plotwerk {
namespace {

constexpr double kMaxStepDegrees = 5;

double radiusOr(double radius, double fallback) { return isNoValue(radius) || radius < 0 ? fallback : radius; }

int whiteOfTransparency(int transparency) {
    return transparency == kInvisible ? kTransparent : toColor(packColor(transparency, 0xFF, 0xFF, 0xFF));
}

/// The short anticlockwise arc of a given radius between two points, if they are neither equal nor too far apart.
std::optional<SpiralArc> arcBetween(PointF from, PointF to, double radius) {
    const PointF chord = to - from;
    const double length = std::hypot(chord.x, chord.y);
    // No circle passes through two points farther apart than its diameter. Written so that NaN
    // fails too.
    if (!(length > 0 && length <= 2 * radius && std::isfinite(radius))) return std::nullopt;

    // A chord of 100 on a radius of 100 gives a half sweep of 30 degrees.
    const double halfSweep = std::asin(length / (2 * radius));
    const PointF towardsCenter{chord.y / length, -chord.x / length};
    const PointF center = from + chord * 0.5 + towardsCenter * (radius * std::cos(halfSweep));
    const double middle = std::atan2(-towardsCenter.x, towardsCenter.y);
    return SpiralArc{center, toDegrees(middle + halfSweep), toDegrees(middle - halfSweep), radius, radius};
}

std::vector<double> knotsOf(const SpiralArc& arc, bool backwards) {
    // At least one step, as `knots` divides by the count.
    const double sweep = std::min(std::abs(arc.endAngle - arc.startAngle), 360.0);
    return arc.knots(std::max(ceilToInt(sweep / kMaxStepDegrees), 1), backwards);
}

}  // namespace

void DialGlare::paint(DrawArea& area, const MeterDial& dial) const {
    const double radius = radiusOr(outerRadius, dial.radius);
    const int transparency = std::clamp(roundToInt(kInvisible * (1 - intensity)), 0, kInvisible);
    // A span of 0 is the default, so a meter without a glare stops here.
    if (span == 0 || radius <= 0 || transparency == kInvisible) return;

    const double halfSpan = std::min(std::abs(span), 360.0) / 2;
    const SpiralArc outer{dial.exactCenter(), rotate + halfSpan, rotate - halfSpan, radius, radius};
    const PointF left = dial.at(outer.endAngle, radius);
    const PointF right = dial.at(outer.startAngle, radius);

    // A positive span makes a lens, a negative one a crescent.
    const bool isCrescent = span < 0;
    // The default of 1.5 radii spans any chord of the outer circle. Swapping the ends flips the
    // side to which the arc bulges.
    const auto inner =
        arcBetween(isCrescent ? right : left, isCrescent ? left : right, radiusOr(innerArcRadius, radius * 1.5));
    if (!inner) return;

    // Gives the edge half the opacity of the fill.
    const int edgeTransparency = kInvisible - (kInvisible - transparency) / 2;
    paintBetweenCurves(area, knotsOf(*inner, isCrescent), knotsOf(outer, false), whiteOfTransparency(edgeTransparency),
                       whiteOfTransparency(transparency));
}

}  // namespace plotwerk
