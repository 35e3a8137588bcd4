/*
 * Turns ellipses and arcs into calls on the recorder's outline builder. An arc is described twice,
 * by its angles and by the offsets of its ends; each factory takes one description and derives the
 * other, so `addArc` can pass both on.
 */
#include "draw/surface/edge_shape.h"

#include <cmath>

#include "base/numeric.h"

namespace plotwerk {
namespace {

/// An end that all but touches an axis of its ellipse must lie on it, or the arc would seem to cross the axis.
double snapToAxis(double offset) { return std::fabs(offset) <= 0.01 ? 0 : offset; }

// Sine goes with x because angles run clockwise from 12 o'clock: 90 degrees with `rx` 50 gives
// (50, 0), the tiny cosine left by rounding being snapped away.
PointF offsetAt(const Ellipse& ellipse, double angle) {
    const double radians = toRadians(angle);
    return {snapToAxis(ellipse.rx * std::sin(radians)), snapToAxis(ellipse.ry * std::cos(radians))};
}

double angleOf(PointF offset) { return nqv::atan(offset.x, offset.y); }

}  // namespace

EllipticArc EllipticArc::betweenAngles(const Ellipse& ellipse, double startAngle, double endAngle) {
    const double from = nqv::pmod(startAngle, 360);
    const double to = nqv::pmod(endAngle, 360);
    return {ellipse, from, to, offsetAt(ellipse, from), offsetAt(ellipse, to)};
}

EllipticArc EllipticArc::betweenOffsets(const Ellipse& ellipse, PointF startOffset, PointF endOffset) {
    return {ellipse, angleOf(startOffset), angleOf(endOffset), startOffset, endOffset};
}

void EdgeShape::addArc(const EllipticArc& arc, int color, bool backwards) {
    const Ellipse& ellipse = arc.ellipse;
    builder_.addArc2(ellipse.center.x, ellipse.center.y, ellipse.rx, ellipse.ry, arc.startAngle, arc.endAngle,
                     arc.startOffset.x, arc.startOffset.y, arc.endOffset.x, arc.endOffset.y, color, backwards);
}

void EdgeShape::addOneSidedArc(const Ellipse& ellipse, PointF startOffset, PointF endOffset, int color) {
    builder_.addArc(ellipse.center.x, ellipse.center.y, ellipse.rx, ellipse.ry, startOffset.x, startOffset.y,
                    endOffset.x, endOffset.y, color);
}

void EdgeShape::addEllipse(const Ellipse& ellipse, int color) {
    const PointF top{0, static_cast<double>(ellipse.ry)};
    // Subtracting from 0 keeps a zero radius at plain zero, where a unary minus would give
    // negative zero.
    const PointF bottom{0, 0 - top.y};
    // Clockwise from the top, so this is the right half; the left half follows and closes the
    // outline.
    addOneSidedArc(ellipse, top, bottom, color);
    addOneSidedArc(ellipse, bottom, top, color);
}

}  // namespace plotwerk
