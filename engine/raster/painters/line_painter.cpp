#include "raster/painters/line_painter.h"

#include <array>
#include <cmath>
#include <cstdlib>

#include "base/geometry.h"
#include "raster/canvas.h"

namespace plotwerk {
namespace {

/// Distances from the ideal line are counted in sixteenths of a pixel; from a whole pixel on nothing is painted.
constexpr int kFilterSteps = 16;

/// trunc(16 √t) for every transparency t. It lightens the ends of a line, where the next one may overlap it.
constexpr std::array<uint8_t, 256> kSoftened = [] {
    std::array<uint8_t, 256> table{};
    for (int t = 0, root = 0; t < 256; ++t) {
        while ((root + 1) * (root + 1) <= 256 * t) ++root;
        table[t] = static_cast<uint8_t>(root);
    }
    return table;
}();

Pixel soften(Pixel color) { return normalizePixel(withTransparency(color, kSoftened[transparencyOf(color)])); }

LineSegment transposed(const LineSegment& line) { return {line.y0, line.x0, line.y1, line.x1}; }

LineSegment rounded(const LineSegment& line) {
    return {nqv::round(line.x0), nqv::round(line.y0), nqv::round(line.x1), nqv::round(line.y1)};
}

bool isFinite(const LineSegment& line) {
    return std::isfinite(line.x0) && std::isfinite(line.y0) && std::isfinite(line.x1) && std::isfinite(line.y1);
}

bool isSteep(const LineSegment& line) { return std::abs(line.y1 - line.y0) > std::abs(line.x1 - line.x0); }

bool isWholeDiagonal(const LineSegment& line) {
    const auto isWhole = [](double value) { return value == std::floor(value); };
    return std::abs(line.x1 - line.x0) == std::abs(line.y1 - line.y0) && isWhole(line.x0) && isWhole(line.x1) &&
           isWhole(line.y0);
}

bool missesRange(double a, double b, double last) { return (a < 0 && b < 0) || (a > last && b > last); }

/// How far y moves over `run` along a line that rises by `dy` over `dx`.
using RiseFunction = double (*)(double run, double dy, double dx);

double exactRise(double run, double dy, double dx) { return run / dx * dy; }

/// In single precision, as long as that is good to a pixel.
double wholeRise(double run, double dy, double dx) {
    constexpr double kLargest = 1 << 20;
    if (std::abs(dy) > kLargest) return nqv::round(exactRise(run, dy, dx));
    return std::floor(static_cast<float>(run) * static_cast<float>(dy) / static_cast<float>(dx) + 0.5f);
}

/// Moves the ends along the line until both have an x from 0 to `last`. Returns false when that cannot be done.
bool clipX(LineSegment& line, double last, RiseFunction rise) {
    if (missesRange(line.x0, line.x1, last)) return false;
    // Halved, so that the differences cannot overflow.
    const double dx = line.x1 / 2 - line.x0 / 2;
    const double dy = line.y1 / 2 - line.y0 / 2;
    const auto moveInside = [&](double& x, double& y) {
        const double inside = std::clamp(x, 0.0, last);
        if (inside != x) y += rise(inside - x, dy, dx);
        x = inside;
    };
    moveInside(line.x0, line.y0);
    moveInside(line.x1, line.y1);
    return true;
}

/// Cuts a line to the canvas; the clip rectangle has no say in where a line's pixels fall.
bool clipToCanvas(LineSegment& line, const Canvas& canvas, RiseFunction rise) {
    const double right = canvas.width() - 1;
    const double bottom = canvas.height() - 1;
    const auto isInside = [&](double x, double y) { return x >= 0 && x <= right && y >= 0 && y <= bottom; };
    if (isInside(line.x0, line.y0) && isInside(line.x1, line.y1)) return true;

    if (!clipX(line, right, rise)) return false;
    LineSegment turned = transposed(line);
    if (!isFinite(turned) || !clipX(turned, bottom, rise) || !isFinite(turned)) return false;
    line = {std::clamp(turned.y0, 0.0, right), turned.x0, std::clamp(turned.y1, 0.0, right), turned.x1};
    return true;
}

/// Paints the columns of a line. Its coordinates are (major, minor): (x, y), or (y, x) for a steep line.
template <bool kSteep>
class ColumnPainter {
public:
    ColumnPainter(Canvas& canvas, const Paint& paint, int width, bool backwards)
        : canvas_(canvas),
          paint_(paint),
          clip_(canvas.clip()),
          pixels_(canvas.row(0)),
          stride_(canvas.width()),
          before_(width / 2),
          after_((width - 1) / 2) {
        if (kSteep != backwards) std::swap(before_, after_);
    }

    void paintCrisp(int major, int center) {
        paintRun(major, center - before_, center + after_, colorAt(major, center));
    }

    /// The ideal line lies `offset` from the centre; `spacing` turns that into a perpendicular distance.
    template <bool kIsEnd>
    void paintSmooth(int major, int center, double offset, double spacing) {
        const Pixel color = colorAt(major, center);
        if (isInvisiblePixel(color)) return;
        const int opacity = 255 - transparencyOf(color);
        const auto paintFaded = [&](int minor, double distance) {
            const int step = static_cast<int>(std::abs(distance) * spacing * kFilterSteps + 0.5);
            if (step >= kFilterSteps) return;
            const int transparency = (255 * kFilterSteps - opacity * (kFilterSteps - step)) / kFilterSteps;
            put(major, minor, withTransparency(color, kIsEnd ? kSoftened[transparency] : transparency));
        };

        const int low = center - before_;
        const int high = center + after_;
        paintFaded(low - 1, offset + 1);
        paintFaded(high + 1, 1 - offset);
        paintFaded(offset >= 0 ? low : high, offset);
        if (low == high) return;
        const Pixel solid = kIsEnd ? soften(color) : color;
        offset >= 0 ? paintRun(major, low + 1, high, solid) : paintRun(major, low, high - 1, solid);
    }

private:
    Pixel colorAt(int major, int minor) const { return kSteep ? paint_.at(minor, major) : paint_.at(major, minor); }

    void put(int major, int minor, Pixel color) {
        const int x = kSteep ? minor : major;
        const int y = kSteep ? major : minor;
        if (clip_.contains(x, y)) canvas_.blend(pixels_[y * stride_ + x], color);
    }

    void paintRun(int major, int low, int high, Pixel color) {
        for (int minor = low; minor <= high; ++minor) put(major, minor, color);
    }

    Canvas& canvas_;
    // Copies, which unlike the canvas's own fields need not be read again after every pixel that is written.
    const Paint paint_;
    const Rect clip_;
    Pixel* const pixels_;
    const ptrdiff_t stride_;
    int before_;  ///< The pixels of a column on either side of its centre.
    int after_;
};

/// A midpoint walk along `whole`, over the part of it that is `visible`. Both are in (major, minor) whole numbers.
template <bool kSteep>
[[gnu::flatten]] void walkCrisp(Canvas& canvas, const LineSegment& whole, const LineSegment& visible,
                                const Paint& paint, int width) {
    const int majorStep = whole.x1 < whole.x0 ? -1 : 1;
    const int minorStep = whole.y1 < whole.y0 ? -1 : 1;
    const auto run = static_cast<int64_t>(std::max(1.0, std::abs(whole.x1 - whole.x0)));
    const auto rise = static_cast<int64_t>(std::abs(whole.y1 - whole.y0));
    const auto first = static_cast<int>(visible.x0);
    const int steps = (static_cast<int>(visible.x1) - first) * majorStep;

    // The distance of the ideal line from the start, plus half a pixel, in units of 1 / (2 run).
    const int64_t position = 2 * rise * static_cast<int64_t>(std::abs(visible.x0 - whole.x0)) + run;
    int center = static_cast<int>(static_cast<int64_t>(whole.y0) + minorStep * (position / (2 * run)));
    int64_t remainder = position % (2 * run);

    ColumnPainter<kSteep> columns(canvas, paint, width, majorStep < 0);
    for (int i = 0; i <= steps; ++i) {
        columns.paintCrisp(first + i * majorStep, center);
        remainder += 2 * rise;
        if (remainder >= 2 * run) {
            remainder -= 2 * run;
            center += minorStep;
        }
    }
}

void paintCrispLine(Canvas& canvas, const LineSegment& line, const Paint& paint, int width) {
    const auto limit = [](double value) {
        constexpr double kLargest = (1 << 30) - 1;
        return std::clamp(nqv::round(value), -kLargest, kLargest);
    };
    const LineSegment whole{limit(line.x0), limit(line.y0), limit(line.x1), limit(line.y1)};
    LineSegment visible = whole;
    if (!clipToCanvas(visible, canvas, wholeRise)) return;
    if (isSteep(whole)) return walkCrisp<true>(canvas, transposed(whole), transposed(visible), paint, width);
    walkCrisp<false>(canvas, whole, visible, paint, width);
}

/// `line` lies on the canvas and is in (major, minor) coordinates.
template <bool kSteep>
[[gnu::flatten]] void walkSmooth(Canvas& canvas, const LineSegment& line, const Paint& paint, int width) {
    const int majorStep = line.x1 < line.x0 ? -1 : 1;
    const int minorStep = line.y1 < line.y0 ? -1 : 1;
    const double run = line.x1 == line.x0 ? 1 : std::abs(line.x1 - line.x0);
    const double rise = line.y1 - line.y0;
    const double slope = rise / run;  // Per step of the walk.
    const double length = std::sqrt(run * run + rise * rise);
    const double spacing = length > 0 ? run / length : 1;

    int major = roundToInt(line.x0);
    const int last = roundToInt(line.x1);
    int center = roundToInt(line.y0);
    double offset = line.y0 - center + (major - line.x0) * majorStep * slope;
    const auto advance = [&] {
        major += majorStep;
        offset += slope;
        if (offset * minorStep >= 0.5) {
            center += minorStep;
            offset -= minorStep;
        }
    };

    ColumnPainter<kSteep> columns(canvas, paint, width, majorStep < 0);
    columns.template paintSmooth<true>(major, center, offset, spacing);
    if (major == last) return;
    advance();
    while (major != last) {
        columns.template paintSmooth<false>(major, center, offset, spacing);
        advance();
    }
    columns.template paintSmooth<true>(major, center, offset, spacing);
}

void paintSmoothLine(Canvas& canvas, LineSegment line, const Paint& paint, int width) {
    if (!clipToCanvas(line, canvas, exactRise)) return;
    if (isSteep(line)) return walkSmooth<true>(canvas, transposed(line), paint, width);
    walkSmooth<false>(canvas, line, paint, width);
}

/// The direction of a segment, reduced to a unit step along its dominant axis.
Point dominantDirection(const LineSegment& line) {
    if (isSteep(line)) return {0, line.y1 < line.y0 ? -1 : 1};
    return {line.x1 < line.x0 ? -1 : 1, 0};
}

/// The triangle that fills the outside of a corner. It reaches `reach` pixels from the corner, towards `outwards`.
struct CornerPatch {
    PointF corner;
    Point outwards;
    int reach;
};

/// Paints the `count` pixels beside `start`, moving away from it: a dashed colour follows the order of painting.
void paintOutwards(Canvas& canvas, Point start, int stepX, int64_t count, const Paint& paint) {
    if (count == 0) return;
    const auto [left, right] = std::minmax({int64_t{start.x} + stepX, start.x + count * stepX});
    const Rect run = cutRect(canvas.clip(), left, start.y, right, start.y);
    for (int i = 0; i < run.width(); ++i) canvas.pixel(stepX > 0 ? run.left + i : run.right - i, start.y, paint);
}

/// The row and the column through the corner overlap the ends of the segments and get the softer `seam`.
void paintCornerPatch(Canvas& canvas, const CornerPatch& patch, const Paint& paint, const Paint& seam) {
    const Point origin{roundToInt(patch.corner.x), roundToInt(patch.corner.y)};
    const auto [stepX, stepY] = patch.outwards;
    const double shift =
        (patch.corner.y - nqv::round(patch.corner.y)) * stepY + (patch.corner.x - nqv::round(patch.corner.x)) * stepX;
    const Rect rows = cutRect(canvas.clip(), 0, origin.y + std::min<int64_t>(0, patch.reach * stepY), INT_MAX,
                              origin.y + std::max<int64_t>(0, patch.reach * stepY));
    for (int i = 0; i < rows.height(); ++i) {
        const int y = stepY > 0 ? rows.top + i : rows.bottom - i;
        const int row = std::abs(y - origin.y);
        const double extent = shift + (patch.reach - row);
        if (extent < 0) continue;
        const Paint& rowPaint = row == 0 ? seam : paint;
        const auto whole = static_cast<int64_t>(extent);
        canvas.pixel(origin.x, y, seam);
        paintOutwards(canvas, {origin.x, y}, stepX, whole, rowPaint);
        canvas.partialPixel(clampToInt(origin.x + (whole + 1) * stepX), y, rowPaint, extent - std::floor(extent));
    }
}

void paintJoin(Canvas& canvas, const LineSegment& from, const LineSegment& to, const Paint& paint, int width) {
    const Point in = dominantDirection(from);
    const Point out = dominantDirection(to);
    const int turn = out.y * in.x - in.y * out.x;
    // The extra pixel of an even width lies on the outside of a right turn only.
    const int reach = (turn > 0 ? width : width - 1) / 2;
    if (turn == 0 || reach == 0) return;
    const Paint seam = paint.isPlain() ? Paint(soften(paint.color())) : paint;
    paintCornerPatch(canvas, {{to.x0, to.y0}, in - out, reach}, paint, seam);
}

}  // namespace

void paintLine(Canvas& canvas, const LineSegment& line, const Paint& paint, int width) {
    if (width < 1 || paint.isNone() || !isFinite(line)) return;
    if (missesRange(line.x0, line.x1, canvas.width() - 1) || missesRange(line.y0, line.y1, canvas.height() - 1)) return;
    width = std::min(width, std::max(canvas.width(), canvas.height()));
    if (canvas.antiAlias() && !isWholeDiagonal(line)) return paintSmoothLine(canvas, line, paint, width);
    paintCrispLine(canvas, line, paint, width);
}

void PolyLinePainter::start(const LineSegment& leadIn, int width) {
    previous_ = canvas_.antiAlias() ? leadIn : rounded(leadIn);
    previousWidth_ = width;
}

void PolyLinePainter::add(const LineSegment& line, int color, int width) {
    if (width < 1 || isTransparent(color)) return;
    const Paint paint = canvas_.paint(color);
    paintLine(canvas_, line, paint, width);

    const LineSegment current = canvas_.antiAlias() ? line : rounded(line);
    if (width >= 2 && width == previousWidth_ && previous_ && previous_->x1 == current.x0 &&
        previous_->y1 == current.y0 && isFinite(*previous_) && isFinite(current)) {
        paintJoin(canvas_, *previous_, current, paint, width);
    }
    previous_ = current;
    previousWidth_ = width;
}

}  // namespace plotwerk
