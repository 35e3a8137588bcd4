/*
 * Paints a picture turned about its top-left corner. Both ways of doing so walk over the target
 * pixels inside the clip rectangle and map each one back to the source, which leaves no holes.
 * `rotateInto` sends angles near a quarter turn to `placeExactly`, which copies pixels with
 * integer arithmetic, and the others to `placeFiltered`, which samples between pixels.
 */
#include <cmath>

#include "base/geometry.h"
#include "raster/resample/merge.h"
#include "raster/resample/sampler.h"

namespace plotwerk {
namespace {

/// Angles this close to a right one, in degrees, are not worth the blur of resampling.
constexpr double kSnapAngle = 0.1;

// The sine and cosine are whole numbers here, so that a quarter turn maps pixels onto pixels
// without rounding.
struct RightAngle {
    double degrees;
    int64_t cos;
    int64_t sin;
};
constexpr RightAngle kRightAngles[] = {{0, 1, 0}, {90, 0, 1}, {180, -1, 0}, {270, 0, -1}};

void placeExactly(const Bitmap& source, Canvas& target, int64_t x, int64_t y, const RightAngle& turn) {
    // Where the source's bottom-right pixel lands. Together with (x, y) it spans the turned
    // picture: a 4 × 3 source at (10, 10) turned by 90 degrees has its far corner at (12, 7), so
    // it covers 3 columns and 4 rows.
    const int64_t farX = x + turn.cos * (source.width - 1) + turn.sin * (source.height - 1);
    const int64_t farY = y - turn.sin * (source.width - 1) + turn.cos * (source.height - 1);
    const Rect area =
        cutRect(target.clip(), std::min(x, farX), std::min(y, farY), std::max(x, farX), std::max(y, farY));
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            // The inverse turn. In the same example target (12, 7) gives u = 3 and v = 2. Each
            // pixel of the area lands inside the source, so no bounds check is needed.
            const int64_t u = turn.cos * (column - x) - turn.sin * (row - y);
            const int64_t v = turn.sin * (column - x) + turn.cos * (row - y);
            target.plainPixel(column, row, source.at(int(u), int(v)));
        }
    }
}

/// The top-left corner of the turned picture's bounding box.
PointF boxCorner(const Bitmap& source, double x, double y, double angle, double cos, double sin) {
    // A source point (u, v) lands on (x + u·cos + v·sin, y - u·sin + v·cos). The signs of cos and
    // sin in each quadrant decide which corners give the smallest x and y.
    const double w = source.width, h = source.height;
    if (angle <= 90) return {x, y - w * sin};
    if (angle <= 180) return {x + w * cos, y - w * sin + h * cos};
    if (angle <= 270) return {x + w * cos + h * sin, y + h * cos};
    return {x + h * sin, y};
}

void placeFiltered(const Bitmap& source, Canvas& target, double x, double y, double angle) {
    const double cos = std::cos(toRadians(angle));
    const double sin = std::sin(toRadians(angle));
    const PointF corner = boxCorner(source, x, y, angle, cos, sin);
    const int64_t left = roundToInt(corner.x);
    const int64_t top = roundToInt(corner.y);
    // The box may be slightly too large. That does no harm, as the sampler gives a transparent
    // pixel where its window misses the source.
    const int64_t right = left + ceilToInt(std::abs(source.height * sin) + std::abs(source.width * cos));
    const int64_t bottom = top + ceilToInt(std::abs(source.width * sin) + std::abs(source.height * cos));
    const Rect area = cutRect(target.clip(), left, top, right, bottom);

    Sampler sampler(source, filterFor(kLinearFilter));
    for (int row = area.top; row <= area.bottom; ++row) {
        for (int column = area.left; column <= area.right; ++column) {
            const double u = cos * (column - x) - sin * (row - y);
            const double v = sin * (column - x) + cos * (row - y);
            target.plainPixel(column, row, sampler.sampleFiltered(u, v));
        }
    }
}

}  // namespace

void rotateInto(const Bitmap& source, Canvas& target, double x, double y, double angle) {
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(angle)) return;
    angle = nqv::pmod(angle, 360);
    for (const RightAngle& turn : kRightAngles) {
        if (std::abs(angle - turn.degrees) <= kSnapAngle) {
            return placeExactly(source, target, roundToInt(x), roundToInt(y), turn);
        }
    }
    placeFiltered(source, target, x, y, angle);
}

}  // namespace plotwerk
