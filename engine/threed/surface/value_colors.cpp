/*
 * Turns the values at the corners of a line or triangle into one colour number to draw with. Both
 * entry points fit a plane of values through the corner pixels and pass it to overPlane, which
 * loads it into a dynamic colour backed by the colour axis. Shapes that need no gradient, or allow
 * none, get a plain colour instead.
 */
#include "threed/surface/value_colors.h"

#include <memory>

#include "axis/color/color_axis.h"
#include "base/plane_vectors.h"
#include "draw/brightness.h"
#include "draw/draw_area.h"
#include "draw/transformable_gradient.h"

namespace plotwerk {
namespace {

class SurfaceColor final : public TransformableGradient {
public:
    explicit SurfaceColor(const ColorAxis& axis) : axis_(axis) {}

    DoubleArray getThresholds() override { return axis_.getThresholds(); }
    int getColor(double value) override { return axis_.getColor(value); }
    bool isSmooth() override { return axis_.isSmooth(); }

private:
    const ColorAxis& axis_;
};

bool isEdgeOn(PointF u, PointF v) { return std::abs(plane::cross(u, v)) < 1e-9; }

/// Spreads two sides that lie on one line a little, across that line.
void widen(PointF& u, PointF& v) {
    const auto nudge = [](double direction) { return direction > 0 ? 0.2 : direction < 0 ? -0.2 : 0; };
    // The shift goes across the longer direction, and its signs make both parts add up in the
    // cross product: (0, 10) and (0, 5) become (0.2, 10) and (-0.2, 5), with a product of 3
    // instead of 0.
    if (std::abs(u.x) + std::abs(v.x) <= std::abs(u.y) + std::abs(v.y)) {
        u.x += nudge(v.y);
        v.x -= nudge(u.y);
    } else {
        u.y += nudge(v.x);
        v.y -= nudge(u.x);
    }
}

}  // namespace

int ValueColors::alongLine(const Vertex& from, const Vertex& to, double brightness) {
    const PointF way = to.pixel - from.pixel;
    const int lowColor = axis_.getColor(std::min(from.value, to.value));
    const bool isDot = std::abs(way.x) < 0.01 && std::abs(way.y) < 0.01;
    if (isDot || lowColor == axis_.getColor(std::max(from.value, to.value))) {
        return brightness == 1 ? lowColor
                               : DrawArea::rawColorAdjustBrightness(lowColor, roundToInt(brightness * kUnitBrightness));
    }

    const double rise = to.value - from.value;
    // Only the longer direction carries the gradient, so the divisor is at least 0.01 in size.
    // From (10, 20) at value 0 to (30, 25) at 100, it is (5, 0) with offset -50.
    const PointF gradient = std::abs(way.x) >= std::abs(way.y) ? PointF{rise / way.x, 0} : PointF{0, rise / way.y};
    return overPlane(gradient, from.value - gradient.x * from.pixel.x - gradient.y * from.pixel.y, brightness);
}

int ValueColors::acrossTriangle(const std::array<Vertex, 3>& corners) {
    const auto& [p, q, r] = corners;
    PointF u = q.pixel - p.pixel;
    PointF v = r.pixel - p.pixel;
    if (isEdgeOn(u, v)) {
        widen(u, v);
        // Still flat after widening means that the three corners practically coincide, so their
        // mean value decides.
        if (isEdgeOn(u, v)) return axis_.getColor((p.value + q.value + r.value) / 3);
    }

    const double determinant = plane::cross(u, v);
    const double riseU = q.value - p.value;
    const double riseV = r.value - p.value;
    const PointF gradient{(v.y * riseU - u.y * riseV) / determinant, (riseV * u.x - riseU * v.x) / determinant};
    if (gradient == PointF{}) return axis_.getColor(p.value);
    return overPlane(gradient, p.value - gradient.x * p.pixel.x - gradient.y * p.pixel.y, 1);
}

int ValueColors::overPlane(PointF gradient, double offset, double brightness) {
    // release() gives up ownership here. Later calls rescale this same colour, which also changes
    // what a number returned earlier paints.
    if (surfaceColor_ == 0) surfaceColor_ = area_.transformableZColor(std::make_unique<SurfaceColor>(axis_).release());
    area_.rescaleColor(surfaceColor_, gradient.x, gradient.y, offset, brightness);
    return surfaceColor_;
}

}  // namespace plotwerk
