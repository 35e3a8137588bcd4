/*
 * Moves a picture by an affine map, copying whole pixels where the map allows it and resampling
 * otherwise. `applyAffine` matches the matrix, rounded to six decimals, against the identity,
 * flips and right-angle turns; what matches none of them is inverted and handed to
 * `applyXYTransform`. Maps change direction on the way: `applyAffine` takes source to target,
 * while `movePixels` and `applyReverseAffine` take target to source.
 */
#include "raster/resample/affine.h"

#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

class RAffineTransform final : public XYTransform {
public:
    // The scales are the same at each pixel, so they are worked out once. Each is the steepest
    // rate at which one source coordinate changes across the target: with a = 2 and b = 0,
    // neighbouring target pixels lie two source pixels apart.
    explicit RAffineTransform(const AffineMap& m)
        : map_(m), scaleX_(std::sqrt(m.a * m.a + m.b * m.b)), scaleY_(std::sqrt(m.d * m.d + m.e * m.e)) {}

    SourcePoint transform(int x, int y) const override {
        return {map_.a * x + map_.b * y + map_.c, map_.d * x + map_.e * y + map_.f, scaleX_, scaleY_};
    }

private:
    AffineMap map_;
    double scaleX_;
    double scaleY_;
};

bool isWhole(double value) { return value == std::floor(value); }

/// Forgives the error that a sine or an inverted matrix brings.
double snap(double coefficient) { return nqv::round(coefficient * 1e6) / 1e6; }

/// Whether the filter is wide enough to soften even a picture that lands on whole pixels.
bool mixesNeighbours(const WarpOptions& options) { return options.filter.support * options.blur > 1.001; }

/// Like `applyReverseAffine`, for whole coefficients and the whole picture.
void movePixels(Bitmap& picture, const AffineMap& targetToSource, const Paint& background) {
    // The sums are formed in 64 bits because they can leave the range of int; clamped back, such a
    // position fails the bounds test and shows the background.
    const int64_t a = truncToInt(targetToSource.a), b = truncToInt(targetToSource.b), c = truncToInt(targetToSource.c);
    const int64_t d = truncToInt(targetToSource.d), e = truncToInt(targetToSource.e), f = truncToInt(targetToSource.f);
    const Rect bounds = picture.bounds();
    // Needs its own bitmap: written in place, pixels would be overwritten before they are read.
    Bitmap result(picture.width, picture.height);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const int fromX = clampToInt(a * x + b * y + c);
            const int fromY = clampToInt(d * x + e * y + f);
            result.at(x, y) = bounds.contains(fromX, fromY) ? picture.at(fromX, fromY) : background.at(x, y);
        }
    }
    picture = std::move(result);
}

void flipVertically(Bitmap& picture) {
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(picture.row(top), picture.row(top) + picture.width, picture.row(bottom));
    }
}

void flipHorizontally(Bitmap& picture) {
    for (int y = 0; y < picture.height; ++y) std::reverse(picture.row(y), picture.row(y) + picture.width);
}

void translate(Canvas& canvas, double dx, double dy, const WarpOptions& options) {
    const AffineMap back{1, 0, -dx, 0, 1, -dy};
    // A softening filter has to run even when the offset is zero; without one, a zero offset
    // leaves the picture as it is.
    if (!isWhole(dx) || !isWhole(dy) || mixesNeighbours(options)) {
        applyReverseAffine(canvas, back, options);
    } else if (dx != 0 || dy != 0) {
        movePixels(canvas.bitmap(), back, options.background);
    }
}

void rotateFiltered(Canvas& canvas, double degrees, PointF c, const WarpOptions& options) {
    const double sin = std::sin(toRadians(degrees));
    const double cos = std::cos(toRadians(degrees));
    // The offsets make the centre map to itself.
    applyReverseAffine(canvas, {cos, -sin, c.x - cos * c.x + sin * c.y, sin, cos, c.y - sin * c.x - cos * c.y},
                       options);
}

void turnHalf(Canvas& canvas, PointF centre, const WarpOptions& options) {
    if (mixesNeighbours(options) || !isWhole(2 * centre.x) || !isWhole(2 * centre.y)) {
        return rotateFiltered(canvas, 180, centre, options);
    }
    // Column x shows column 2 * centre.x - x, so a centre halfway between pixels still gives whole
    // columns: about 1.5, column 0 shows column 3.
    movePixels(canvas.bitmap(), {-1, 0, 2 * centre.x, 0, -1, 2 * centre.y}, options.background);
}

/// `degrees` is 90 or 270. A turn about one of the picture's centre lines stays sharp even where that puts it half a
/// pixel off.
void turnQuarter(Canvas& canvas, int degrees, PointF centre, const WarpOptions& options) {
    const double sum = centre.x + centre.y;
    const double difference = centre.y - centre.x;
    const bool isCentred = centre.x == (canvas.width() - 1) / 2.0 || centre.y == (canvas.height() - 1) / 2.0;
    if (mixesNeighbours(options) || !(isCentred || (isWhole(sum) && isWhole(difference)))) {
        return rotateFiltered(canvas, degrees, centre, options);
    }
    // Only a centred turn can have fractions to drop here. A 4 by 3 picture has its centre at
    // (1.5, 1), so 2.5 and -0.5 become 2 and 0, and a turn by 90 reads column 2 - y of row x.
    const double p = std::trunc(sum);
    const double q = std::trunc(difference);
    const AffineMap back = degrees == 90 ? AffineMap{0, -1, p, 1, 0, q} : AffineMap{0, 1, -q, -1, 0, p};
    movePixels(canvas.bitmap(), back, options.background);
}

void applyInverted(Canvas& canvas, const AffineMap& map, const WarpOptions& options) {
    const auto [a, b, c, d, e, f] = map;
    const double det = a * e - b * d;
    if (det == 0) return;
    // The inverse of the map. Doubling with c = 10 gives a factor of 0.5 and an offset of -5, so
    // target column 10 shows source column 0.
    const AffineMap back{e / det, -b / det, (b * f - c * e) / det, -d / det, a / det, (c * d - a * f) / det};
    applyReverseAffine(canvas, back, options);
}

}  // namespace

void applyReverseAffine(Canvas& canvas, const AffineMap& targetToSource, const WarpOptions& options) {
    applyXYTransform(canvas, RAffineTransform(targetToSource), options);
}

void applyAffine(Canvas& canvas, const AffineMap& sourceToTarget, const WarpOptions& options) {
    const AffineMap& m = sourceToTarget;
    for (const double coefficient : {m.a, m.b, m.c, m.d, m.e, m.f}) {
        if (!std::isfinite(coefficient)) return;
    }
    // Compares the matrix part alone. The flips below also need the exact offsets that keep the
    // picture in its own frame; other mirrorings are resampled.
    const auto hasMatrix = [&m](double a, double b, double d, double e) {
        return snap(m.a) == a && snap(m.b) == b && snap(m.d) == d && snap(m.e) == e;
    };

    if (hasMatrix(1, 0, 0, 1)) return translate(canvas, snap(m.c), snap(m.f), options);
    if (hasMatrix(1, 0, 0, -1) && m.c == 0 && m.f == canvas.height() - 1) return flipVertically(canvas.bitmap());
    if (hasMatrix(-1, 0, 0, 1) && m.c == canvas.width() - 1 && m.f == 0) return flipHorizontally(canvas.bitmap());
    if (hasMatrix(-1, 0, 0, -1)) return turnHalf(canvas, {m.c / 2, m.f / 2}, options);
    // The centre is the point that the map leaves in place, found by solving x = y + c and y = f -
    // x.
    if (hasMatrix(0, 1, -1, 0)) return turnQuarter(canvas, 90, {(m.f + m.c) / 2, (m.f - m.c) / 2}, options);
    if (hasMatrix(0, -1, 1, 0)) return turnQuarter(canvas, 270, {(m.c - m.f) / 2, (m.c + m.f) / 2}, options);
    applyInverted(canvas, m, options);
}

}  // namespace plotwerk
