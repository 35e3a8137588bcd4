#include "vector/svg/svg_elements.h"

#include <algorithm>
#include <utility>

#include "base/color.h"
#include "base/compression.h"

namespace plotwerk {
namespace {

void writeArcTo(SVGElementWriter& path, const PathArc& arc, bool isLarge, PointF to) {
    path << " A" << arc.rx << "," << arc.ry << (isLarge ? " 0 1" : " 0 0") << (arc.isReversed ? " 0 " : " 1 ") << to;
}

void writeEdge(SVGElementWriter& path, const PathEdge& edge) {
    if (!coincide(edge.from, edge.to)) {
        if (edge.arc) return writeArcTo(path, *edge.arc, edge.arc->isLarge, edge.to);
        path << " L" << edge.to;
    } else if (edge.arc && edge.arc->isLarge) {
        // An arc that ends where it starts is dropped by viewers, so a whole ellipse takes two halves.
        constexpr double kMinRadius = 0.005;
        const PointF radius = edge.from - edge.arc->centre;
        if (std::abs(radius.x) <= kMinRadius && std::abs(radius.y) <= kMinRadius) return;
        writeArcTo(path, *edge.arc, false, edge.arc->centre * 2 - edge.from);
        writeArcTo(path, *edge.arc, false, edge.to);
    }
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

}  // namespace

void writePathData(SVGElementWriter& path, std::span<const PathEdge> edges, bool isClosed) {
    path.beginValue("d");
    const PathEdge* previous = nullptr;
    for (const PathEdge& edge : edges) {
        if (!previous || !edge.continues(*previous)) path << (previous ? " M" : "M") << edge.from;
        writeEdge(path, edge);
        previous = &edge;
    }
    if (isClosed) path << " Z";
    path.endValue();
}

void writeRoundedRectData(SVGElementWriter& path, PointF topLeft, PointF bottomRight, const CornerRadii& radii) {
    const auto [x1, y1] = topLeft;
    const auto [x2, y2] = bottomRight;
    const auto [r1, r2, r3, r4] = radii;
    const auto sideAndCorner = [&path](PointF sideEnd, int radius, PointF cornerEnd) {
        path << " L" << sideEnd;
        if (radius > 0) path << " A" << radius << "," << radius << " 0 0 1 " << cornerEnd;
    };

    path.beginValue("d") << "M" << PointF{x1, y2 - r4};
    sideAndCorner({x1, y1 + r1}, r1, {x1 + r1, y1});
    sideAndCorner({x2 - r2, y1}, r2, {x2, y1 + r2});
    sideAndCorner({x2, y2 - r3}, r3, {x2 - r3, y2});
    sideAndCorner({x1 + r4, y2}, r4, {x1, y2 - r4});
    path.endValue();
}

void writeImage(std::string& out, Point topLeft, const EmbeddedImage& image) {
    SVGElementWriter element(out, "image");
    element.box(topLeft.x, topLeft.y, image.size.width, image.size.height).beginValue("xlink:href");
    (element << "data:" << image.mediaType << ";base64," << nqv::b64Encode(image.bytes)).endValue().empty();
}

void writePattern(std::string& out, SVGId id, Point origin, const EmbeddedImage& tile) {
    SVGElementWriter(out, "pattern", id)
        .attribute("patternUnits", "userSpaceOnUse")
        .box(origin.x, origin.y, tile.size.width, tile.size.height)
        .open();
    writeImage(out, {0, 0}, tile);
    out += "</pattern>";
}

Size patternCellOf(Size tile) {
    const auto copies = [](int side) { return side < kLeastPatternCell ? (kLeastPatternCell + side - 1) / side : 1; };
    const Size cell{tile.width * copies(tile.width), tile.height * copies(tile.height)};
    return int64_t{cell.width} * cell.height <= kMostRepeatedCellPixels ? cell : tile;
}

PixelTile repeatedTile(std::span<const int> pixels, Size size) {
    const Size cell = patternCellOf(size);
    PixelTile out{std::vector<int>(static_cast<std::size_t>(cell.width) * cell.height), cell};
    for (int y = 0; y < cell.height; ++y) {
        const int* source = pixels.data() + static_cast<std::size_t>(y % size.height) * size.width;
        int* row = out.pixels.data() + static_cast<std::size_t>(y) * cell.width;
        for (int x = 0; x < cell.width; x += size.width) std::copy_n(source, size.width, row + x);
    }
    return out;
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
