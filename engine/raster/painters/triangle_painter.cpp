#include "raster/painters/triangle_painter.h"

#include <cmath>

#include "base/index_range.h"
#include "draw/brightness.h"
#include "raster/canvas.h"

namespace plotwerk {
namespace {

/// Twice the area; positive when the corners run clockwise on the screen.
double doubleArea(const ShadedTriangle& corners) {
    const auto& [a, b, c] = corners;
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

/// From top to bottom, and from left to right on a row.
void sortCorners(ShadedTriangle& corners) {
    const auto order = [](ShadedVertex& a, ShadedVertex& b) {
        if (b.y < a.y || (b.y == a.y && b.x < a.x)) std::swap(a, b);
    };
    order(corners[0], corners[1]);
    order(corners[1], corners[2]);
    order(corners[0], corners[1]);
}

/// The colour of a triangle at each pixel.
class Shader {
public:
    Shader(const ShadedTriangle& corners, const Paint& paint) : paint_(paint), origin_(corners[0]) {
        const auto& [a, b, c] = corners;
        const auto [dimmest, brightest] = std::minmax({a.brightness, b.brightness, c.brightness});
        min_ = truncToInt(dimmest * kUnitBrightness + 0.5);
        max_ = std::max(min_, truncToInt(brightest * kUnitBrightness + 0.5));
        if (min_ == max_) {
            if (!paint.isPlain()) return;
            paint_ = Paint(scaleBrightness(paint.color(), min_));
            min_ = max_ = kUnitBrightness;
            return;
        }
        const double toB = (b.brightness - a.brightness) * kUnitBrightness;
        const double toC = (c.brightness - a.brightness) * kUnitBrightness;
        const double area = doubleArea(corners);
        perX_ = (toB * (c.y - a.y) - toC * (b.y - a.y)) / area;
        perY_ = (toC * (b.x - a.x) - toB * (c.x - a.x)) / area;
    }

    Pixel at(int x, int y) const {
        const Pixel color = paint_.at(x, y);
        if (min_ == max_) return min_ == kUnitBrightness ? normalizePixel(color) : scaleBrightness(color, min_);
        const double level = origin_.brightness * kUnitBrightness + perY_ * (y - origin_.y) + perX_ * (x - origin_.x);
        return scaleBrightness(color, std::clamp(truncToInt(level + 0.5), min_, max_));
    }

private:
    Paint paint_;
    ShadedVertex origin_;
    double perX_ = 0;
    double perY_ = 0;
    int min_;
    int max_;
};

/// The line through an edge. It is measured from the edge's upper end, so that two triangles agree on it to the bit.
struct EdgeLine {
    double x, y, slope;

    double xAt(double row) const { return x + slope * (row - y); }
};

/// The edges of a triangle with sorted corners: a long one from top to bottom, and two short ones on the other side.
struct TriangleEdges {
    EdgeLine longEdge, upper, lower;
    bool longEdgeIsLeft;

    template <class Slope>
    TriangleEdges(const ShadedTriangle& corners, Slope slope) : longEdgeIsLeft(doubleArea(corners) > 0) {
        const auto lineOf = [&](const ShadedVertex& from, const ShadedVertex& to) {
            return EdgeLine{from.x, from.y, slope(to.x - from.x, to.y - from.y)};
        };
        longEdge = lineOf(corners[0], corners[2]);
        upper = lineOf(corners[0], corners[1]);
        lower = lineOf(corners[1], corners[2]);
    }
};

// Each row of pixels has four sub-rows. Sample n of a sub-row is the (n % 4)-th from the left in pixel n / 4.

constexpr int kSubSamples = 4;
constexpr std::array<double, kSubSamples> kSampleOffsets{-0.375, -0.125, 0.125, 0.375};
using SubRows = std::array<int, kSubSamples>;

/// Finds where edges cut the sub-rows, within a range of columns.
class SampleGrid {
public:
    SampleGrid(int left, int right)
        : lowest_(left * kSubSamples + kShift - 0.5), highest_((right + 1) * kSubSamples + kShift - 0.5) {}

    /// For each sub-row of row y, the first sample to the right of the edge.
    SubRows cut(const EdgeLine& edge, int y) const {
        const double atCenter = edge.xAt(y);
        SubRows samples;
        for (int i = 0; i < kSubSamples; ++i) samples[i] = firstRightOf(atCenter + edge.slope * kSampleOffsets[i]);
        return samples;
    }

private:
    /// One pixel's worth, which keeps positions positive so that truncating rounds them down.
    static constexpr int kShift = kSubSamples;

    /// A sample exactly on the edge counts as to its right when it lies in the right half of its pixel.
    int firstRightOf(double x) const {
        const double position = std::min(highest_, std::max(lowest_, x * kSubSamples + (1.5 + kShift)));
        const int below = static_cast<int>(position);
        if (below == position && below % kSubSamples >= 2) [[unlikely]]
            return below - kShift;
        return below + 1 - kShift;
    }

    double lowest_;
    double highest_;
};

/// The covered samples of four neighbouring pixels: 16 bits for each sub-row.
class SampleBlock {
public:
    static constexpr int kPixels = 4;

    /// The samples from `begin` up to `end` of each sub-row, in the pixels from x on.
    SampleBlock(int x, const SubRows& begin, const SubRows& end) {
        const auto below = [x](int sample) { return (1u << std::clamp(sample - x * kSubSamples, 0, kBits)) - 1; };
        for (int i = 0; i < kSubSamples; ++i) bits_ |= uint64_t{below(end[i]) & ~below(begin[i])} << (i * kBits);
    }

    SampleMask maskOf(int pixel) const {
        uint64_t nibbles = bits_ >> (pixel * kSubSamples) & 0x000F000F000F000F;
        nibbles |= nibbles >> 12;
        return static_cast<SampleMask>((nibbles & 0xFF) | (nibbles >> 24 & 0xFF00));
    }

private:
    static constexpr int kBits = kPixels * kSubSamples;

    uint64_t bits_ = 0;
};

void paintSampledRow(Canvas& canvas, int y, const SubRows& begin, const SubRows& end, const Shader& shader) {
    const int first = std::min({begin[0], begin[1], begin[2], begin[3]}) / kSubSamples;
    const int last = (std::max({end[0], end[1], end[2], end[3]}) + kSubSamples - 1) / kSubSamples - 1;
    Pixel* const row = canvas.row(y);
    SuperPixels& superPixels = canvas.superPixels();
    for (int blockX = first; blockX <= last; blockX += SampleBlock::kPixels) {
        const SampleBlock block(blockX, begin, end);
        for (int x = blockX; x < blockX + SampleBlock::kPixels && x <= last; ++x) {
            Pixel& pixel = row[x];
            const SampleMask mask = block.maskOf(x - blockX);
            if (mask == kAllSamples) {
                if (SuperPixels::isMarker(pixel)) pixel = superPixels.resolve(pixel);
                pixel = blendColors(shader.at(x, y), pixel);
            } else if (mask != 0) {
                superPixels.cover(pixel, shader.at(x, y), mask);
            }
        }
    }
}

[[gnu::flatten]] void paintSmoothTriangle(Canvas& canvas, const ShadedTriangle& corners, const Shader& shader) {
    const auto& [top, middle, bottom] = corners;
    const auto [minX, maxX] = std::minmax({top.x, middle.x, bottom.x});
    const Rect area =
        cutRect(canvas.clip(), floorToInt(minX), roundToInt(top.y), ceilToInt(maxX), roundToInt(bottom.y));
    if (area.isEmpty()) return;
    canvas.superPixels().touchRows(area.top, area.bottom);

    // A level edge becomes a very flat one, which cuts off whole sub-rows.
    const TriangleEdges edges(corners, [](double dx, double dy) { return dx / std::max(dy, 1e-6); });
    const SampleGrid grid(area.left, area.right);
    const int middleRow = roundToInt(middle.y);
    const auto paintRow = [&](int y) {
        const SubRows longSide = grid.cut(edges.longEdge, y);
        SubRows shortSide = grid.cut(y <= middleRow ? edges.upper : edges.lower, y);
        if (y == middleRow) {
            const SubRows lower = grid.cut(edges.lower, y);
            for (int i = 0; i < kSubSamples; ++i) {
                shortSide[i] =
                    edges.longEdgeIsLeft ? std::min(shortSide[i], lower[i]) : std::max(shortSide[i], lower[i]);
            }
        }
        edges.longEdgeIsLeft ? paintSampledRow(canvas, y, longSide, shortSide, shader)
                             : paintSampledRow(canvas, y, shortSide, longSide, shader);
    };

    // Above and below the middle row, which cuts both short edges, the span lies between two straight edges whose cuts
    // move one way down the rows. The rows where the right edge cuts every sub-row at the grid's left end, or the left
    // edge at its right end, cover no sample and are runs at the ends of each part: they are left out, so that a
    // triangle that mostly lies beside the area costs no more than what it paints.
    const int firstSample = area.left * kSubSamples;
    const int endSample = (area.right + 1) * kSubSamples;
    const auto paintPart = [&](const EdgeLine& left, const EdgeLine& right, IndexRange rows) {
        rows = narrowedTo(rows, [&](int y) {
            const SubRows cut = grid.cut(right, y);
            return std::max({cut[0], cut[1], cut[2], cut[3]}) > firstSample;
        });
        rows = narrowedTo(rows, [&](int y) {
            const SubRows cut = grid.cut(left, y);
            return std::min({cut[0], cut[1], cut[2], cut[3]}) < endSample;
        });
        for (int y = rows.first; y < rows.end; ++y) paintRow(y);
    };
    const auto& [longEdge, upper, lower, longEdgeIsLeft] = edges;
    const IndexRange upperRows{area.top, std::min(middleRow, area.bottom + 1)};
    const IndexRange lowerRows{std::max(std::min(middleRow, area.bottom) + 1, area.top), area.bottom + 1};
    longEdgeIsLeft ? paintPart(longEdge, upper, upperRows) : paintPart(upper, longEdge, upperRows);
    if (middleRow >= area.top && middleRow <= area.bottom) paintRow(middleRow);
    longEdgeIsLeft ? paintPart(longEdge, lower, lowerRows) : paintPart(lower, longEdge, lowerRows);
}

void paintCrispTriangle(Canvas& canvas, const ShadedTriangle& corners, const Shader& shader) {
    const auto& [top, middle, bottom] = corners;
    const TriangleEdges edges(
        corners, [](double dx, double dy) { return std::clamp(dy == 0 ? dx * 1000 : dx / dy, -1e7, 1e7); });
    // Rounding to a millionth first keeps noise from deciding on which side of an edge a pixel falls.
    const auto columnAt = [](const EdgeLine& edge, int y) {
        return truncToInt(nqv::round((edge.xAt(y) + 0.5) * 1e6) / 1e6);
    };
    const Rect& clip = canvas.clip();
    // Rows where the span lies wholly beside the clip are runs at the ends, as each edge moves one way: they are left
    // out, so that a triangle that mostly lies beside it costs no more than what it paints.
    const auto paintBetween = [&](const EdgeLine& left, const EdgeLine& right, IndexRange rows) {
        rows = narrowedTo(rows, [&](int y) { return columnAt(right, y) > clip.left; });
        rows = narrowedTo(rows, [&](int y) { return columnAt(left, y) <= clip.right; });
        for (int y = rows.first; y < rows.end; ++y) {
            const int end = std::min(columnAt(right, y), clip.right + 1);
            Pixel* const row = canvas.row(y);
            for (int x = std::max(columnAt(left, y), clip.left); x < end; ++x) canvas.blend(row[x], shader.at(x, y));
        }
    };
    const int firstRow = std::max(floorToInt(top.y), clip.top);
    const int bendRow = ceilToInt(middle.y);
    const int endRow = std::min(ceilToInt(bottom.y), clip.bottom + 1);
    const IndexRange upperRows{firstRow, std::min(bendRow, endRow)};
    const IndexRange lowerRows{std::max(bendRow, firstRow), endRow};
    const auto& [longEdge, upper, lower, longEdgeIsLeft] = edges;
    longEdgeIsLeft ? paintBetween(longEdge, upper, upperRows) : paintBetween(upper, longEdge, upperRows);
    longEdgeIsLeft ? paintBetween(longEdge, lower, lowerRows) : paintBetween(lower, longEdge, lowerRows);
}

}  // namespace

void paintTriangle(Canvas& canvas, ShadedTriangle corners, const Paint& paint) {
    const double size = std::abs(doubleArea(corners)) / kUnitBrightness;
    if (paint.isNone() || !std::isfinite(size) || size < (canvas.antiAlias() ? 1e-10 : 1e-5)) return;
    const Shader shader(corners, paint);
    sortCorners(corners);
    canvas.antiAlias() ? paintSmoothTriangle(canvas, corners, shader) : paintCrispTriangle(canvas, corners, shader);
}

}  // namespace plotwerk
