#include "vector/svg/svg_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/array_view.h"
#include "base/color.h"
#include "base/compression.h"
#include "vector/arc_curves.h"
#include "vector/shading.h"
#include "vector/svg/arc_digits.h"

namespace plotwerk {
namespace {

/// Two numbers with a comma between them, each to `decimals` places.
void writePair(SVGElementWriter& path, double first, double second, int decimals) {
    std::string text;
    appendToDecimals(text, first, decimals);
    text += ',';
    appendToDecimals(text, second, decimals);
    path << text;
}

/// Writes a point as every point is written or, for an arc that needs them, to `decimals` places.
void writePoint(SVGElementWriter& path, PointF point, std::optional<int> decimals) {
    if (decimals) return writePair(path, point.x, point.y, *decimals);
    path << point;
}

void writeRadii(SVGElementWriter& path, double rx, double ry, std::optional<int> decimals) {
    if (decimals) return writePair(path, rx, ry, *decimals);
    path << rx << "," << ry;
}

/// An arc from the pen to `to`, whose radii take `decimals` places and whose end `endDecimals`.
void writeArcTo(SVGElementWriter& path, const PathArc& arc, bool isLarge, PointF to, std::optional<int> decimals,
                std::optional<int> endDecimals) {
    path << " A";
    writeRadii(path, arc.rx, arc.ry, decimals);
    path << (isLarge ? " 0 1" : " 0 0") << (arc.isReversed ? " 0 " : " 1 ");
    writePoint(path, to, endDecimals);
}

/// Whether the edge is a whole ellipse, written as two halves: an arc that ends where it starts is dropped by viewers.
bool isWholeEllipse(const PathEdge& edge) { return edge.arc && edge.arc->isLarge && coincide(edge.from, edge.to); }

/// Whether the edge is a whole ellipse too small to write.
bool isDot(const PathEdge& edge) {
    constexpr double kMinRadius = 0.005;
    const PointF radius = edge.from - edge.arc->centre;
    return std::abs(radius.x) <= kMinRadius && std::abs(radius.y) <= kMinRadius;
}

/// The degrees that the arc sweeps, clockwise from its start bearing.
double sweepOf(const PathArc& arc) {
    const double start = nqv::pmod(arc.startAngle, 360);
    return nqv::pmod(nqv::pmod(arc.endAngle, 360) - start, 360);
}

/// How many curves the edge's arc is written as; none for a straight edge or an arc that one command keeps.
int curveCountOf(const PathEdge& edge) {
    if (!edge.arc) return 0;
    const PathArc& arc = *edge.arc;
    if (isWholeEllipse(edge)) {
        return isDot(edge) ? 0 : arcCurveCount({edge.from, arc.centre * 2 - edge.from, arc.rx, arc.ry}, false, 360);
    }
    if (coincide(edge.from, edge.to)) return 0;
    return arcCurveCount({edge.from, edge.to, arc.rx, arc.ry}, arc.isLarge, sweepOf(arc));
}

/// The decimals that the ends of the edge's arc need; none for a straight edge or an arc kept by six digits.
std::optional<int> decimalsOf(const PathEdge& edge) {
    if (!edge.arc) return std::nullopt;
    if (curveCountOf(edge) > 0) return kCurveDecimals;
    if (isWholeEllipse(edge)) {
        return arcDecimals({edge.from, edge.arc->centre * 2 - edge.from, edge.arc->rx, edge.arc->ry});
    }
    if (coincide(edge.from, edge.to)) return std::nullopt;
    return arcDecimals({edge.from, edge.to, edge.arc->rx, edge.arc->ry});
}

/// The arc from the pen to `to` as `count` curves of equal sweep, with `to` to `endDecimals` places. Viewers keep to
/// curves as written, where they draw an arc command with curves of their own and find its centre again.
void writeCurvesTo(SVGElementWriter& path, const PathArc& arc, double sweep, int count, PointF to,
                   std::optional<int> endDecimals) {
    const double start = nqv::pmod(arc.startAngle, 360);
    const double step = sweep / count;
    for (int i = 0; i < count; ++i) {
        // A reversed arc runs from its end bearing back to its start.
        Curve curve = curveAlong(arc, start + step * (arc.isReversed ? count - 1 - i : i), step);
        if (arc.isReversed) std::reverse(curve.begin(), curve.end());
        path << " C";
        writePoint(path, curve[1], kCurveDecimals);
        path << " ";
        writePoint(path, curve[2], kCurveDecimals);
        path << " ";
        writePoint(path, i + 1 < count ? curve[3] : to, i + 1 < count ? kCurveDecimals : endDecimals);
    }
}

/// The edge after the pen; its end takes `endDecimals` places, which the edge after it may need as its start.
void writeEdge(SVGElementWriter& path, const PathEdge& edge, std::optional<int> decimals,
               std::optional<int> endDecimals) {
    if (const int curves = curveCountOf(edge); curves > 0) {
        const double sweep = isWholeEllipse(edge) ? 360 : sweepOf(*edge.arc);
        return writeCurvesTo(path, *edge.arc, sweep, curves, edge.to, endDecimals);
    }
    if (!coincide(edge.from, edge.to)) {
        if (edge.arc) return writeArcTo(path, *edge.arc, edge.arc->isLarge, edge.to, decimals, endDecimals);
        path << " L";
        writePoint(path, edge.to, endDecimals);
    } else if (isWholeEllipse(edge) && !isDot(edge)) {
        writeArcTo(path, *edge.arc, false, edge.arc->centre * 2 - edge.from, decimals, decimals);
        writeArcTo(path, *edge.arc, false, edge.to, decimals, endDecimals);
    }
}

/// A corner of a rounded box, after the side that leads to it; it turns a quarter clockwise from the bearing `start`.
struct BoxCorner {
    PointF sideEnd;
    int radius;
    PointF centre;
    double start;
    PointF cornerEnd;

    ArcNumbers numbers() const { return {sideEnd, cornerEnd, double(radius), double(radius)}; }
    int curveCount() const { return radius > 0 ? arcCurveCount(numbers(), false, 90) : 0; }
};

/// The corners clockwise from the top left.
std::array<BoxCorner, 4> boxCorners(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const auto [x1, y1] = topLeft;
    const auto [x2, y2] = bottomRight;
    const auto [r1, r2, r3, r4] = radii;
    return {{{{x1, y1 + r1}, r1, {x1 + r1, y1 + r1}, 270, {x1 + r1, y1}},
             {{x2 - r2, y1}, r2, {x2 - r2, y1 + r2}, 0, {x2, y1 + r2}},
             {{x2, y2 - r3}, r3, {x2 - r3, y2 - r3}, 90, {x2 - r3, y2}},
             {{x1 + r4, y2}, r4, {x1 + r4, y2 - r4}, 180, {x1, y2 - r4}}}};
}

/// Paints the input's alpha in `color`. Filters work on linear light, for which squaring is close enough.
void writeTint(std::string& out, const char* input, const char* result, int color) {
    SVGElementWriter matrix(out, "feColorMatrix");
    matrix.attribute("type", "matrix").attribute("result", result).attribute("in", input).beginValue("values");
    for (const int channel : {redOf(color), greenOf(color), blueOf(color)}) {
        matrix << "0 0 0 0 " << (channel / 255.0) * (channel / 255.0) << " ";
    }
    (matrix << "0 0 0 " << 1 - transparencyOf(color) / 255.0 << " 0").endValue().empty();
}

void writeImage(SVGElementWriter&& element, Point topLeft, const EmbeddedImage& image) {
    element.box(topLeft.x, topLeft.y, image.size.width, image.size.height).beginValue("xlink:href");
    (element << "data:" << image.mediaType << ";base64," << nqv::b64Encode(image.bytes)).endValue().empty();
}

}  // namespace

void writePathData(SVGElementWriter& path, std::span<const PathEdge> edges, bool isClosed) {
    std::vector<std::optional<int>> decimals(edges.size());
    std::ranges::transform(edges, decimals.begin(), decimalsOf);
    path.beginValue("d");
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const PathEdge& edge = edges[i];
        if (i == 0 || !edge.continues(edges[i - 1])) {
            path << (i == 0 ? "M" : " M");
            writePoint(path, edge.from, decimals[i]);
        }
        const bool isFollowed = i + 1 < edges.size() && edges[i + 1].continues(edge);
        writeEdge(path, edge, decimals[i], isFollowed ? finerDecimals(decimals[i], decimals[i + 1]) : decimals[i]);
    }
    if (isClosed) path << " Z";
    path.endValue();
}

void writeRoundedRectData(SVGElementWriter& path, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    path.beginValue("d") << "M" << PointF{topLeft.x, bottomRight.y - radii.bottomLeft};
    for (const BoxCorner& corner : boxCorners(topLeft, bottomRight, radii)) {
        const int curves = corner.curveCount();
        const std::optional<int> decimals = curves > 0          ? kCurveDecimals
                                            : corner.radius > 0 ? arcDecimals(corner.numbers())
                                                                : std::nullopt;
        path << " L";
        writePoint(path, corner.sideEnd, decimals);
        if (corner.radius <= 0) continue;
        const double radius = corner.radius;
        if (curves > 0) {
            const PathArc arc{corner.centre, radius, radius, corner.start, corner.start + 90, false, false};
            writeCurvesTo(path, arc, 90, curves, corner.cornerEnd, decimals);
            continue;
        }
        path << " A";
        if (decimals) {
            writePair(path, radius, radius, *decimals);
        } else {
            path << corner.radius << "," << corner.radius;
        }
        path << " 0 0 1 ";
        writePoint(path, corner.cornerEnd, decimals);
    }
    path.endValue();
}

bool cornersNeedCurves(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    return std::ranges::any_of(boxCorners(topLeft, bottomRight, radii),
                               [](const BoxCorner& corner) { return corner.curveCount() > 0; });
}

void writeImage(std::string& out, Point topLeft, const EmbeddedImage& image) {
    writeImage(SVGElementWriter(out, "image"), topLeft, image);
}

CellFill cellFillOf(std::span<const int> pixels) {
    const bool isUniform = std::adjacent_find(pixels.begin(), pixels.end(), std::not_equal_to<>()) == pixels.end();
    if (pixels.empty() || !areOpaque(pixels)) return {isUniform, {}};
    std::array<int64_t, 3> sums{};
    for (const int pixel : pixels) {
        sums[0] += redOf(pixel);
        sums[1] += greenOf(pixel);
        sums[2] += blueOf(pixel);
    }
    const auto mean = [&](int64_t sum) {
        return static_cast<int>((2 * sum + countOf(pixels)) / (2 * countOf(pixels)));
    };
    return {isUniform, mean(sums[0]) << 16 | mean(sums[1]) << 8 | mean(sums[2])};
}

void writePattern(std::string& out, SVGId id, Point origin, const EmbeddedImage& tile, Size cell,
                  const CellFill& fill) {
    SVGElementWriter(out, "pattern", id)
        .attribute("patternUnits", "userSpaceOnUse")
        .box(origin.x, origin.y, cell.width, cell.height)
        .open();
    if (cell == tile.size) {
        writeImage(out, {0, 0}, tile);
    } else if (fill.isUniform) {
        writeImage(out, {0, 0}, {cell, tile.mediaType, tile.bytes});
    } else {
        writeRepeated(out, tile.size, cell, fill.underlay, [&](SVGId image) {
            writeImage(SVGElementWriter(out, "image", image), {0, 0}, tile);
        });
    }
    out += "</pattern>";
}

void writeRepeated(std::string& out, Size step, Size cell, std::optional<int> underlay,
                   const std::function<void(SVGId)>& first) {
    // The sizes may be any that an image header states, and their sums run past an int.
    const auto copies = [](int length, int side) { return static_cast<int>((int64_t{length} + side - 1) / side); };
    const int columns = copies(cell.width, step.width);
    const int rows = copies(cell.height, step.height);
    if (underlay) SVGElementWriter(out, "rect").box(0, 0, cell.width, cell.height).rgb("fill", *underlay).empty();
    const SVGId row = rows > 1 ? nextSVGId() : SVGId{};
    if (rows > 1) SVGElementWriter(out, "g", row).open();
    const SVGId element = nextSVGId();
    first(element);
    for (int column = 1; column < columns; ++column) {
        SVGElementWriter(out, "use").integer("x", int64_t{column} * step.width).integer("y", 0).href(element).empty();
    }
    if (rows == 1) return;
    out += "</g>";
    for (int y = 1; y < rows; ++y) {
        SVGElementWriter(out, "use").integer("x", 0).integer("y", int64_t{y} * step.height).href(row).empty();
    }
}

Size patternImageOf(Size tile) {
    const auto copies = [](int side) { return side < kLeastPatternCell ? (kLeastPatternCell + side - 1) / side : 1; };
    const Size cell{tile.width * copies(tile.width), tile.height * copies(tile.height)};
    return int64_t{cell.width} * cell.height <= kMostRepeatedCellPixels ? cell : tile;
}

Size patternCellOf(Size tile, Size page) {
    if (tile.width < 1 || tile.height < 1) return tile;
    const int64_t pageSide = std::max(page.width, page.height);
    const int64_t least =
        std::clamp<int64_t>((pageSide + kLeastShownPageSide - 1) / kLeastShownPageSide, 1, kMostPatternCellSide);
    // A side that is already longer than the most stays as it is, and no copies make one longer, nor reach further than
    // the page does: a cell past its edge would only cost viewers pixels.
    const auto copies = [least](int side, int pageLength) {
        if (side >= least) return 1;
        const int64_t most = std::max<int64_t>(
            std::min<int64_t>(kMostPatternCellSide / side, (int64_t{pageLength} + side - 1) / side), 1);
        return static_cast<int>(std::min<int64_t>((least + side - 1) / side, most));
    };
    return {tile.width * copies(tile.width, page.width), tile.height * copies(tile.height, page.height)};
}

PixelTile repeatedTile(std::span<const int> pixels, Size tile, Size size) {
    PixelTile out{std::vector<int>(static_cast<std::size_t>(size.width) * size.height), size};
    for (int y = 0; y < size.height; ++y) {
        const int* source = pixels.data() + static_cast<std::size_t>(y % tile.height) * tile.width;
        int* row = out.pixels.data() + static_cast<std::size_t>(y) * size.width;
        for (int x = 0; x < size.width; x += tile.width) std::copy_n(source, tile.width, row + x);
    }
    return out;
}

PixelTile patternPixels(std::span<const int> pixels, Size tile, Size page) {
    const Size image = patternImageOf(tile);
    const Size cell = patternCellOf(image, page);
    const bool isWhole = int64_t{cell.width} * cell.height <= kMostRepeatedCellPixels &&
                         !cellFillOf(pixels.first(static_cast<std::size_t>(tile.width) * tile.height)).isUniform;
    return repeatedTile(pixels, tile, isWhole ? cell : image);
}

void writeClipRect(std::string& out, SVGId id, double x, double y, double width, double height) {
    SVGElementWriter(out, "clipPath", id).open();
    SVGElementWriter(out, "rect").box(x, y, width, height).empty();
    out += "</clipPath>";
}

void writeShadowFilter(std::string& out, SVGId id, const SVGShadow& shadow, Size oldSize, Size newSize, Point shift) {
    SVGElementWriter(out, "filter", id)
        .integer("x", 0)
        .integer("y", 0)
        .number("width", static_cast<double>(newSize.width) / oldSize.width)
        .number("height", static_cast<double>(newSize.height) / oldSize.height)
        .open();
    SVGElementWriter(out, "feOffset").attribute("result", "ofG").integer("dx", shift.x).integer("dy", shift.y).empty();

    const char* shape = "ofA";
    SVGElementWriter(out, "feOffset")
        .attribute("result", shape)
        .attribute("in", "SourceAlpha")
        .integer("dx", int64_t{shift.x} + shadow.offset.x)
        .integer("dy", int64_t{shift.y} + shadow.offset.y)
        .empty();
    if (shadow.blurRadius != 0) {
        SVGElementWriter(out, "feGaussianBlur")
            .attribute("result", "brR")
            .attribute("in", std::exchange(shape, "brR"))
            .number("stdDeviation", shadow.blurRadius * 0.5)
            .empty();
    }
    if (shadow.color != kBlack) writeTint(out, std::exchange(shape, "cmR"), "cmR", shadow.color);

    SVGElementWriter(out, "feBlend").attribute("in", "ofG").attribute("in2", shape).empty();
    out += "</filter>";
}

void writeFadeFilter(std::string& out, SVGId id, int transparency) {
    std::string values = "1 0 0 0 0 0 1 0 0 0 0 0 1 0 0 0 0 0 ";
    appendNumber(values, 1 - transparency / 255.0, 4);
    SVGElementWriter(out, "filter", id).open();
    SVGElementWriter(out, "feColorMatrix").attribute("type", "matrix").attribute("values", values + " 0").empty();
    out += "</filter>";
}

}  // namespace plotwerk
