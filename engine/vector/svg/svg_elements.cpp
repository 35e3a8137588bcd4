#include "vector/svg/svg_elements.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/array_view.h"
#include "base/color.h"
#include "base/compression.h"
#include "vector/arc_curves.h"
#include "vector/box_corners.h"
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

void writeLineTo(SVGElementWriter& path, PointF to, std::optional<int> decimals) {
    path << " L";
    writePoint(path, to, decimals);
}

ArcSize sizeOf(const PathArc& arc) { return arc.isLarge ? ArcSize::Large : ArcSize::Small; }

/// The flags of an arc command, between its radii and its end.
std::string_view arcFlagsOf(const PathArc& arc, ArcSize size) {
    if (size == ArcSize::Large) return arc.isReversed ? " 0 1 0 " : " 0 1 1 ";
    return arc.isReversed ? " 0 0 0 " : " 0 0 1 ";
}

/// An arc from the pen to `to`, whose radii take `decimals` places and whose end `endDecimals`.

void writeArcTo(SVGElementWriter& path, const PathArc& arc, ArcSize size, PointF to, std::optional<int> decimals,
                std::optional<int> endDecimals) {
    path << " A";
    writeRadii(path, arc.rx, arc.ry, decimals);
    path << arcFlagsOf(arc, size);
    writePoint(path, to, endDecimals);
}

/// The same with every number to the usual digits.
void writeNearArcTo(SVGElementWriter& path, const PathArc& arc, ArcSize size, PointF to) {
    path << " A" << arc.rx << "," << arc.ry << arcFlagsOf(arc, size) << to;
}

/// Whether the edge is a whole ellipse, written as two halves: an arc that ends where it starts is dropped by viewers.
bool isWholeEllipse(const PathEdge& edge) { return edge.arc && edge.arc->isLarge && coincide(edge.from, edge.to); }

/// Whether the edge is a whole ellipse too small to write.
bool isDot(const PathEdge& edge) {
    constexpr double kMinRadius =
        0.005;  // Pixels: a dot a hundredth of a pixel across covers too little of one to show.
    const PointF radius = edge.from - edge.arc->centre;
    return std::abs(radius.x) <= kMinRadius && std::abs(radius.y) <= kMinRadius;
}

/// Where the first half of a whole ellipse ends: across the centre from its start.
PointF oppositeStart(const PathEdge& edge) { return edge.arc->centre * 2 - edge.from; }

/// The degrees that the arc sweeps, clockwise from its start bearing.
double sweepOf(const PathArc& arc) {
    const double start = nqv::pmod(arc.startAngle, 360);
    return nqv::pmod(nqv::pmod(arc.endAngle, 360) - start, 360);
}

/// The plan of an edge that is no arc, or that writes nothing of one.
constexpr ArcEdgePlan kNoArc{0, 0, std::nullopt};

/// What an edge is written as after the pen.
enum class EdgeForm { Nothing, Line, Arc, WholeEllipse };

/// How an edge is written. The edge that goes on from it is planned before it is written: an edge's end takes the
/// finer decimals of the two.
struct EdgePlan {
    EdgeForm form;
    ArcEdgePlan arc;
};

/// Whether every number of the arc stays below `kLeastFarArcNumber`, where one arc command of the usual digits keeps
/// it: far cheaper to tell than its sweep and its plan. A value that is not a number leaves the arc to the plan.
bool isNearArc(const ArcNumbers& arc) {
    const auto isNear = [](double number) { return std::abs(number) < kLeastFarArcNumber; };
    return isNear(arc.from.x) && isNear(arc.from.y) && isNear(arc.to.x) && isNear(arc.to.y) && isNear(arc.rx) &&
           isNear(arc.ry);
}

/// What the edge is written as, whatever the digits of its numbers.
EdgeForm formOf(const PathEdge& edge) {
    const bool endsWhereItStarts = coincide(edge.from, edge.to);
    if (!edge.arc) return endsWhereItStarts ? EdgeForm::Nothing : EdgeForm::Line;
    if (edge.arc->isLarge && endsWhereItStarts) return isDot(edge) ? EdgeForm::Nothing : EdgeForm::WholeEllipse;
    return endsWhereItStarts ? EdgeForm::Nothing : EdgeForm::Arc;
}

EdgePlan planOf(const PathEdge& edge) {
    const EdgeForm form = formOf(edge);
    if (!edge.arc || form == EdgeForm::Line) return {form, kNoArc};
    const PathArc& arc = *edge.arc;
    if (isWholeEllipse(edge)) {
        const ArcNumbers halves{edge.from, oppositeStart(edge), arc.rx, arc.ry};
        if (isNearArc(halves)) return {form, kNoArc};
        // A dot writes nothing, but its start takes the decimals of the arc it would be.
        if (form == EdgeForm::Nothing) return {form, {0, 0, arcDecimals(halves)}};
        return {form, planArcEdge(halves, ArcSize::Small, 360)};
    }
    if (form == EdgeForm::Nothing) return {form, kNoArc};
    const ArcNumbers numbers{edge.from, edge.to, arc.rx, arc.ry};
    if (isNearArc(numbers)) return {form, kNoArc};
    return {form, planArcEdge(numbers, sizeOf(arc), sweepOf(arc))};
}

/// Whether `planOf` finds every arc of the path near, so that none needs a plan of its own: the numbers of an arc, and
/// for one that may be a whole ellipse those of its halves too, all stay below `kLeastFarArcNumber`.
bool hasOnlyNearArcs(std::span<const PathEdge> edges) {
    return std::ranges::all_of(edges, [](const PathEdge& edge) {
        if (!edge.arc) return true;
        const PathArc& arc = *edge.arc;
        return isNearArc({edge.from, edge.to, arc.rx, arc.ry}) &&
               (!arc.isLarge || isNearArc({edge.from, oppositeStart(edge), arc.rx, arc.ry}));
    });
}

/// The arc from the pen to `to` as the curves of equal sweep that `plan` counts, with `to` to `endDecimals` places.
/// Viewers keep to curves as written, where they draw an arc command with curves of their own and find its centre
/// again.
void writeCurvesTo(SVGElementWriter& path, const PathArc& arc, const ArcEdgePlan& plan, PointF to,
                   std::optional<int> endDecimals) {
    const double start = nqv::pmod(arc.startAngle, 360);
    const int count = plan.curves;
    const double step = plan.sweep / count;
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
void writeEdge(SVGElementWriter& path, const PathEdge& edge, const EdgePlan& plan, std::optional<int> endDecimals) {
    const ArcEdgePlan& arc = plan.arc;
    if (arc.curves > 0) return writeCurvesTo(path, *edge.arc, arc, edge.to, endDecimals);
    switch (plan.form) {
        case EdgeForm::Nothing: return;
        case EdgeForm::Line: return writeLineTo(path, edge.to, endDecimals);
        case EdgeForm::Arc: return writeArcTo(path, *edge.arc, sizeOf(*edge.arc), edge.to, arc.decimals, endDecimals);
        case EdgeForm::WholeEllipse:
            writeArcTo(path, *edge.arc, ArcSize::Small, oppositeStart(edge), arc.decimals, arc.decimals);
            return writeArcTo(path, *edge.arc, ArcSize::Small, edge.to, arc.decimals, endDecimals);
    }
}

/// The edge after the pen, for a path whose arcs are all near.
void writeNearEdge(SVGElementWriter& path, const PathEdge& edge) {
    switch (formOf(edge)) {
        case EdgeForm::Nothing: return;
        case EdgeForm::Line: path << " L" << edge.to; return;
        case EdgeForm::Arc: return writeNearArcTo(path, *edge.arc, sizeOf(*edge.arc), edge.to);
        case EdgeForm::WholeEllipse:
            writeNearArcTo(path, *edge.arc, ArcSize::Small, oppositeStart(edge));
            return writeNearArcTo(path, *edge.arc, ArcSize::Small, edge.to);
    }
}

/// The edges of a path whose arcs are all near, as most are: every number takes the usual digits.
void writeNearEdges(SVGElementWriter& path, std::span<const PathEdge> edges) {
    const PathEdge* previous = nullptr;
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) path << (previous ? " M" : "M") << edge.from;
        writeNearEdge(path, edge);
        previous = &edge;
    }
}

/// The edges of any path. Each edge is planned once, one edge ahead of the one written, which is all that its end
/// needs.
void writePlannedEdges(SVGElementWriter& path, std::span<const PathEdge> edges) {
    EdgePlan plan = edges.empty() ? EdgePlan{} : planOf(edges.front());
    for (std::size_t i = 0; i < edges.size(); ++i) {
        const PathEdge& edge = edges[i];
        const EdgePlan next = i + 1 < edges.size() ? planOf(edges[i + 1]) : EdgePlan{};
        const std::optional<int> decimals = plan.arc.decimals;
        if (i == 0 || !edge.continues(edges[i - 1])) {
            path << (i == 0 ? "M" : " M");
            writePoint(path, edge.from, decimals);
        }
        const bool isFollowed = i + 1 < edges.size() && edges[i + 1].continues(edge);
        writeEdge(path, edge, plan, isFollowed ? finerDecimals(decimals, next.arc.decimals) : decimals);
        plan = next;
    }
}

/// The plan of a corner of a rounded box; a square corner has no arc.
ArcEdgePlan planOf(const BoxCorner& corner) {
    if (corner.radius <= 0) return kNoArc;
    const double radius = corner.radius;
    return planArcEdge({corner.from, corner.to, radius, radius}, ArcSize::Small, 90);
}

/// A corner as one arc command. Its radius is whole, and written so unless the arc needs decimals.
void writeCornerArc(SVGElementWriter& path, const BoxCorner& corner, std::optional<int> decimals) {
    path << " A";
    if (decimals) {
        writePair(path, corner.radius, corner.radius, *decimals);
    } else {
        path << corner.radius << "," << corner.radius;
    }
    path << " 0 0 1 ";
    writePoint(path, corner.to, decimals);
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

void writePathData(SVGElementWriter& path, std::span<const PathEdge> edges, PathEnds ends) {
    path.beginValue("d");
    if (hasOnlyNearArcs(edges)) {
        writeNearEdges(path, edges);
    } else {
        writePlannedEdges(path, edges);
    }
    if (ends == PathEnds::Closed) path << " Z";
    path.endValue();
}

void writeRoundedRectData(SVGElementWriter& path, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const std::array<BoxCorner, 4> corners = boxCornersOf(topLeft, bottomRight, radii);
    path.beginValue("d") << "M" << corners.back().to;
    for (const BoxCorner& corner : corners) {
        const ArcEdgePlan plan = planOf(corner);
        path << " L";
        writePoint(path, corner.from, plan.decimals);
        if (corner.radius <= 0) continue;
        if (plan.curves > 0) {
            writeCurvesTo(path, corner.arc(), plan, corner.to, plan.decimals);
        } else {
            writeCornerArc(path, corner, plan.decimals);
        }
    }
    path.endValue();
}

bool cornersNeedCurves(PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    return std::ranges::any_of(boxCornersOf(topLeft, bottomRight, radii),
                               [](const BoxCorner& corner) { return planOf(corner).curves > 0; });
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

namespace {

/// Writes the steps that make the shadow of the drawing moved by `shift`: its alpha, offset, blurred and tinted as
/// the shadow says. Returns the name of the last step's result.
const char* writeShadowShape(std::string& out, const SVGShadow& shadow, Point shift) {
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
    return shape;
}

}  // namespace

void writeShadowFilter(std::string& out, SVGId id, const SVGShadow& shadow, Size oldSize, Size newSize, Point shift) {
    SVGElementWriter(out, "filter", id)
        .integer("x", 0)
        .integer("y", 0)
        .number("width", static_cast<double>(newSize.width) / oldSize.width)
        .number("height", static_cast<double>(newSize.height) / oldSize.height)
        .open();
    SVGElementWriter(out, "feOffset").attribute("result", "ofG").integer("dx", shift.x).integer("dy", shift.y).empty();
    const char* shape = writeShadowShape(out, shadow, shift);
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
