/*
 * Works out, for each target pixel, which source point it shows when a picture is bent round a
 * sphere or cylinder, squeezed into a triangle or shaken by a wave. Except for the triangle, the
 * constructors do the trigonometry once per row or column and `transform` looks the results up, so
 * x and y must lie within the size given at construction. Places beside the shape get a coordinate
 * of -1 or a default `SourcePoint`.
 */
#include "raster/resample/distortions.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr double kUncovered = -1;

/// Source pixels per radian, such that the arc visible within `halfExtent` of the centre spans the whole source.
double arcScale(double radius, double halfExtent) {
    // A circle wider than the picture shows only part of its front, asin(halfExtent / radius) to
    // either side; a smaller one shows a quarter turn each way. For a half extent of 50, radius
    // 100 gives about 95.5 and radius 50 about 31.8.
    return radius > halfExtent ? halfExtent / std::asin(halfExtent / radius) : 2 * halfExtent / kPi;
}

/// The source coordinate seen at `position` on a circle about `centre`.
double unwrap(int position, double centre, double radius, double scale) {
    const double sine = (centre - position) / radius;
    // A zero radius makes the sine infinite or NaN, which fails the test too and counts as
    // uncovered.
    return std::abs(sine) <= 1 ? centre - scale * std::asin(sine) : kUncovered;
}

struct Squeezed {
    double source;
    double scale;
};

/// A point on a line of `extent` pixels that has been squeezed about its middle to `fraction` of its length.
Squeezed unsqueeze(int position, int extent, double fraction) {
    if (fraction == 0) return {double(extent / 2), double(extent)};  // The apex averages the whole line.
    // Undoes the margin first, then the squeeze: at half of 100 pixels the margin is 25, so
    // position 25 shows source 0, at two source pixels per target pixel.
    if (fraction > 0) return {(position - (1 - fraction) * extent / 2) / fraction, 1 / fraction};
    return {kUncovered, 1};
}

double displacement(const Wave& wave, int position) {
    const int i = position % wave.period;
    const double n = wave.period;
    if (!wave.longitudinal) return wave.amplitude * std::sin(toRadians(360.0 * i / n + wave.startAngle));

    // A triangle wave.
    if (i < wave.period / 4) return wave.amplitude * 4 * i / n;
    // Three times a long period may not fit an int, hence the 64-bit product.
    if (i < int64_t{3} * wave.period / 4) return wave.amplitude * (2 - 4.0 * i / n);
    return wave.amplitude * (4.0 * i / n - 4);
}

}  // namespace

SphereTransform::SphereTransform(Size size, int xDiameter, int yDiameter)
    : centreX_(size.width / 2.0), arcScaleX_(arcScale(xDiameter / 2.0, centreX_)) {
    const double centreY = size.height / 2.0;
    const double radiusY = yDiameter / 2.0;
    const double arcScaleY = arcScale(radiusY, centreY);
    rows_.assign(size_t(size.height), {kUncovered, 0});
    for (int y = 0; y < size.height; ++y) {
        const double sine = (centreY - y) / radiusY;
        // Negated so that the NaN of a zero radius is skipped as well; skipped rows stay
        // uncovered.
        if (!(std::abs(sine) <= 1)) continue;
        const double latitude = std::asin(sine);
        // The ellipsoid narrows towards its poles, so each row is unwrapped as a circle of its own
        // half width.
        rows_[size_t(y)] = {centreY - arcScaleY * latitude, xDiameter / 2.0 * std::cos(latitude)};
    }
}

SourcePoint SphereTransform::transform(int x, int y) const {
    const Row& row = rows_[size_t(y)];
    if (row.sourceY < 0) return {};
    return {unwrap(x, centreX_, row.halfWidth, arcScaleX_), row.sourceY};
}

CylinderTransform::CylinderTransform(Size size, Upright upright, int diameter) : upright_(upright) {
    const int extent = upright == Upright::Yes ? size.width : size.height;
    const double centre = extent / 2.0;
    const double radius = diameter / 2.0;
    const double scale = arcScale(radius, centre);
    for (int i = 0; i < extent; ++i) sources_.push_back(unwrap(i, centre, radius, scale));
}

SourcePoint CylinderTransform::transform(int x, int y) const {
    if (upright_ == Upright::Yes) return {sources_[size_t(x)], double(y)};
    return {double(x), sources_[size_t(y)]};
}

TriangleTransform::TriangleTransform(Size size, Upright upright, int length)
    : size_(size), upright_(upright), length_(length) {
    if (length == -1) length_ = upright == Upright::Yes ? size.height : size.width;
}

SourcePoint TriangleTransform::transform(int x, int y) const {
    if (length_ == 0) return {};
    if (upright_ == Upright::Yes) {
        // The fraction runs from 0 at the apex to 1 at the base, and is negative beyond the apex,
        // which leaves those rows uncovered. With height 100 and length 40 the apex is at 60, and
        // row 80 is squeezed to half.
        const double apex = length_ > 0 ? size_.height - length_ : -length_;
        const Squeezed across = unsqueeze(x, size_.width, (y - apex) / length_);
        return {across.source, double(y), across.scale, 1};
    }
    const double apex = length_ > 0 ? length_ : size_.width + length_;
    const Squeezed across = unsqueeze(y, size_.height, (apex - x) / length_);
    return {double(x), across.source, 1, across.scale};
}

WaveTransform::WaveTransform(Size size, const Wave& wave)
    : sin_(std::sin(toRadians(wave.direction))),
      cos_(std::cos(toRadians(wave.direction))),
      longitudinal_(wave.longitudinal) {
    // One table serves both columns and rows, so it must reach the longer side.
    for (int i = 0; i < std::max(size.width, size.height); ++i) displacements_.push_back(displacement(wave, i));
}

SourcePoint WaveTransform::transform(int x, int y) const {
    const double ofColumn = displacements_[size_t(x)];
    const double ofRow = displacements_[size_t(y)];
    if (longitudinal_) return {x - ofColumn * cos_, y - ofRow * sin_};
    // Subtracted because the map runs from target to source: a positive displacement moves the
    // picture right or down when the sine or cosine is positive.
    return {x - ofRow * sin_, y - ofColumn * cos_};
}

}  // namespace plotwerk
