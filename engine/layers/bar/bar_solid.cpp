/*
 * Computes the points of 3-D bars on the surface. Prisms project the corners of their cross
 * section, cylinders take points on a sheared circle, and both go through `place`, which handles
 * the bar's orientation. Points are first found at level 0 and then moved along the value axis by
 * `atLevel`. The object refers to the bar and its frame, so it must not outlive them.
 */
#include "layers/bar/bar_solid.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr int kOutlineUnits = 1000;
constexpr int kMaxHotSpotSteps = 12;
/// Enough for a cylinder wider than any picture.
constexpr int kMaxSteps = 4096;

// Rounds to whole pixels, 1499 to 1 and 1500 to 2, so that sides sharing a corner meet exactly.
double fromThousandths(int64_t value) { return static_cast<double>((value + kOutlineUnits / 2) / kOutlineUnits); }

}  // namespace

// The width is one less than the number of pixels: a bar on pixels 10 to 19 has 9, which puts its
// outer corners on the first and the last pixel.
BarSolid::BarSolid(const Bar& bar) : bar_(bar), frame_(bar.frame()), width_(bar.across().last - bar.across().first) {}

/// `across` counts from the left of a vertical bar and from the underside of a horizontal one; `rise` towards the top.
PointF BarSolid::place(double across, double rise) const {
    // Surface y grows downwards, so it is subtracted from, by `across` on a horizontal bar and by
    // `rise` on a vertical one.
    return frame_.horizontal ? PointF{rise, bar_.across().last - across} : PointF{bar_.across().first + across, -rise};
}

PointF BarSolid::atLevel(PointF point, int level) const {
    (frame_.horizontal ? point.x : point.y) += level;
    return point;
}

void BarSolid::endFace(int level, Points& face) const {
    face.clear();
    if (bar_.shape().isPolygon()) {
        for (const CrossSection::Corner& corner : section().corners) face.push_back(atLevel(project(corner), level));
    } else {
        const int count = 2 * stepsPerHalfTurn();
        // Stops one step short of the full turn, as that point would repeat the first.
        for (int i = 0; i < count; ++i) face.push_back(atLevel(onEllipse(i * kTwoPi / count), level));
    }
}

BarSolid::Points BarSolid::silhouette(const BarSegment& segment, bool withEndFace) const {
    if (bar_.shape().isPolygon()) return prismSilhouette(segment, withEndFace);
    Points outline;
    cylinderOutline(segment, std::clamp(radius() / 2, 1, kMaxHotSpotSteps), withEndFace, outline);
    return outline;
}

// ---- Prisms ----

const CrossSection& BarSolid::section() const {
    return bar_.shape().crossSection(frame_.horizontal, frame_.depthAcross < 0);
}

double BarSolid::acrossOf(const CrossSection::Corner& corner) const {
    // The depth shifts a corner sideways: with a width of 40 and a depth of 10 across, the rear
    // right corner lies at (40000 + 10000) / 1000 = 50.
    return fromThousandths(corner.across * width_ + corner.deep * frame_.depthAcross);
}

PointF BarSolid::project(const CrossSection::Corner& corner) const {
    return place(acrossOf(corner), fromThousandths(corner.deep * frame_.depthAlong));
}

std::vector<BarSolid::Side> BarSolid::visibleSides() const {
    const CrossSection& cut = section();
    std::vector<Side> sides;
    for (const int side : cut.paintingOrder) {
        const CrossSection::Corner& from = cut.corner(side - 1);
        const CrossSection::Corner& to = cut.corner(side);
        // A side faces the viewer if it advances across the surface when followed in the winding
        // direction. With the numbers above, a rectangle's front runs from 0 to 40 and its right
        // side from 40 to 50, and both stay; its back runs from 50 to 10 and its left side from 10
        // to 0. Sides without length drop out too, so `brightnessOf` does not divide by zero for
        // them.
        if ((acrossOf(to) - acrossOf(from)) * cut.winding <= 0) continue;
        const double brightness = brightnessOf(static_cast<double>((to.across - from.across) * cut.winding),
                                               static_cast<double>((to.deep - from.deep) * cut.winding));
        sides.push_back({project(from), project(to), from.deep == to.deep, brightness});
    }
    return sides;
}

/// The brightness of a side that runs in a direction. The front has 1; at equal depths, the right side of a vertical
/// bar has 0.5 and the upper side of a horizontal one 0.85.
double BarSolid::brightnessOf(double across, double deep) const {
    const double length = std::hypot(across, deep);
    // Sides turned away from the light stop at 0.5 instead of getting darker still.
    if (frame_.horizontal) return 0.5 + 0.5 * std::max(0.0, across + 0.7 * deep) / length;

    constexpr double kAmbient = 0.75;
    const double depthX = frame_.depthAcross;
    const double depthY = frame_.depthAlong;
    const double scale = std::sqrt(8 * (depthX * depthX + depthY * depthY));
    // Dividing by the front's own value gives the front 1. For equal depths d the scale is 4d, so
    // the right side gets (-0.25 + 0.75) / (0.25 + 0.75) = 0.5.
    return ((depthY * across - depthX * deep) / (scale * length) + kAmbient) / (depthY / scale + kAmbient);
}

BarSolid::Points BarSolid::prismSilhouette(const BarSegment& segment, bool withEndFace) const {
    const CrossSection& cut = section();
    const auto [least, most] =
        std::minmax_element(cut.corners.begin(), cut.corners.end(),
                            [&](const auto& a, const auto& b) { return acrossOf(a) < acrossOf(b); });

    Points outline;
    const auto addChain = [&](const CrossSection::Corner& first, const CrossSection::Corner& last, int step,
                              int level) {
        // Finds the index from the address, so `first` and `last` must be elements of
        // `cut.corners` and not copies.
        for (auto i = static_cast<int>(&first - cut.corners.data());; i += step) {
            outline.push_back(atLevel(project(cut.corner(i)), level));
            if (&cut.corner(i) == &last) return;
        }
    };
    addChain(*least, *most, cut.winding, segment.bottom);
    // Returns along the top, either round the back of the end face or along the front again. A
    // rectangle that leans right goes 0, 1, 2 at the bottom, then 2, 3, 0 with its end face or 2,
    // 1, 0 without.
    addChain(*most, *least, withEndFace ? cut.winding : -cut.winding, segment.top);
    return outline;
}

// ---- Cylinders ----

int BarSolid::radius() const { return std::max(width_ / 2, frame_.depthAlong / 2); }

int BarSolid::stepsPerHalfTurn() const {
    // Small circles get at least 4 steps and large ones a quarter of their radius: 2 gives 4, 20
    // gives 10 and 100 gives 25.
    return std::min(std::max(std::clamp(radius(), 4, 10), radius() / 4), kMaxSteps);
}

/// The circle is sheared along the depth. Angle 0 lies in the direction of `across`, and a quarter turn at the back.
PointF BarSolid::onEllipse(double angle) const {
    const double across = (1 + std::cos(angle)) / 2;
    const double deep = (1 + std::sin(angle)) / 2;
    return place(across * width_ + deep * frame_.depthAcross, deep * frame_.depthAlong);
}

// Here `width * cos + depthAcross * sin`, the part of the position across that varies with the
// angle, is largest. Half a turn on, it is smallest.
double BarSolid::outermostAngle() const { return std::atan2(frame_.depthAcross, width_); }

PixelRange BarSolid::wallExtent() const {
    const auto acrossAt = [&](double angle) {
        const PointF point = onEllipse(angle);
        return roundToInt(frame_.horizontal ? point.y : point.x);
    };
    const int one = acrossAt(outermostAngle());
    const int other = acrossAt(outermostAngle() + kPi);
    // On a horizontal bar y falls as `across` grows, so the order of the two ends depends on the
    // orientation.
    return {std::min(one, other), std::max(one, other)};
}

void BarSolid::wall(const BarSegment& segment, Points& out) const {
    cylinderOutline(segment, stepsPerHalfTurn(), false, out);
}

void BarSolid::cylinderOutline(const BarSegment& segment, int steps, bool withEndFace, Points& outline) const {
    const double start = outermostAngle();
    const double stepAngle = kPi / steps;
    outline.clear();
    outline.reserve(2 * steps + 2);
    // Falling angles lead from the outermost point past the front to the opposite one.
    for (int i = 0; i <= steps; ++i) outline.push_back(atLevel(onEllipse(start - i * stepAngle), segment.bottom));
    for (int i = steps; i >= 0; --i) {
        // Walks back to the start at the upper level. Both signs begin at the same point, as half
        // a turn either way is the same; plus then passes the back and takes in the end face,
        // minus retraces the front.
        outline.push_back(atLevel(onEllipse(start + (withEndFace ? i : -i) * stepAngle), segment.top));
    }
}

}  // namespace plotwerk
