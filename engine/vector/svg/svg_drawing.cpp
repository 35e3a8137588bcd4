// Lines, areas, text and pixel blocks.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

#include "base/color.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"
#include "vector/glyph_runs.h"
#include "vector/svg/draw_svg_impl.h"
#include "vector/svg/svg_elements.h"
#include "vector/svg/xml_text.h"

namespace plotwerk {
namespace {

SVGElementWriter& writeStrokeWidth(SVGElementWriter& shape, int width) {
    return width == 1 ? shape : shape.integer("stroke-width", width);
}

/// A miter is what the document's style gives.
SVGElementWriter& writeJoin(SVGElementWriter& shape, LineJoin join) {
    return join == LineJoin::Bevel ? shape.attribute("stroke-linejoin", "bevel") : shape;
}

/// Viewers that hold coordinates in 24.8 fixed point wrap those beyond about 8.4 million pixels round onto the page.
/// Values that are not finite are written as 0 instead, and are left to that.
bool runsFarOut(PointF from, PointF to) {
    constexpr double kLargestHeldCoordinate = 1 << 22;
    const std::array coordinates = {from.x, from.y, to.x, to.y};
    return std::ranges::all_of(coordinates, [](double value) { return std::isfinite(value); }) &&
           std::ranges::any_of(coordinates, [](double value) { return std::abs(value) > kLargestHeldCoordinate; });
}

/// Where shapes may reach on a drawing of this size. Lines and rectangles that run far out are cut to it: nothing
/// further out can show.
struct PageReach {
    double left, top, right, bottom;

    explicit PageReach(Size size)
        : left(-kOffSurfaceReach),
          top(-kOffSurfaceReach),
          right(static_cast<double>(size.width) + kOffSurfaceReach),
          bottom(static_cast<double>(size.height) + kOffSurfaceReach) {}

    PointF nearest(PointF point) const { return {std::clamp(point.x, left, right), std::clamp(point.y, top, bottom)}; }
};

/// The part of the line from `from` to `to` within `reach`, as the fractions of its length where that part begins
/// and ends; none when the line passes outside.
std::optional<std::pair<double, double>> partWithin(const PageReach& reach, PointF from, PointF to) {
    double enter = 0;
    double leave = 1;
    const auto cut = [&](double start, double step, double low, double high) {
        if (step == 0) return start >= low && start <= high;
        const double atLow = (low - start) / step;
        const double atHigh = (high - start) / step;
        enter = std::max(enter, std::min(atLow, atHigh));
        leave = std::min(leave, std::max(atLow, atHigh));
        return enter <= leave;
    };
    if (!cut(from.x, to.x - from.x, reach.left, reach.right) || !cut(from.y, to.y - from.y, reach.top, reach.bottom))
        return std::nullopt;
    return std::pair{enter, leave};
}

}  // namespace

SVGElementWriter DrawSVGImpl::startShape(std::string_view name) {
    std::string& out = bodyEnd();
    lastShape_ = nextSVGId();
    return {out, name, lastShape_};
}

void DrawSVGImpl::paintShape(int strokeColor, int fillColor) {
    SVGPainter(*this, body_.end(), defs_.elements, defs_.twins, lastShape_)
        .paintOpaquely(paintsOpaquely())
        .paintDefinition(strokeColor, fillColor);
}

void DrawSVGImpl::openGroup(int transparency) {
    groupClip_ = nextSVGId();
    SVGElementWriter(bodyEnd(), "g")
        .url("clip-path", groupClip_)
        .number("opacity", (255 - transparency) / 255.0, 4)
        .open();
}

void DrawSVGImpl::closeGroup(std::span<const PathEdge> outline) {
    bodyEnd() += "</g>";
    SVGElementWriter(defs_.elements, "clipPath", groupClip_).open();
    SVGElementWriter path(defs_.elements, "path");
    if (!outline.empty()) writePathData(path, outline, false);
    path.empty();
    defs_.elements += "</clipPath>";
}

void DrawSVGImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    PointF from = toPage(x1, y1);
    PointF to = toPage(x2, y2);
    double dashOffset = 0;  // How much of a dashed line's pattern lies before the part that is written.
    if (runsFarOut(from, to)) {
        const auto part = partWithin(PageReach(largestSize()), from, to);
        if (!part) return;
        const auto [enter, leave] = *part;
        const PointF along = {to.x - from.x, to.y - from.y};
        // Viewers hold the offset in single precision, so it is kept within one round of the pattern.
        if (const int period = dashPeriodOf(color); period > 0)
            dashOffset = std::fmod(enter * std::hypot(along.x, along.y), period);
        to = {from.x + leave * along.x, from.y + leave * along.y};
        from = {from.x + enter * along.x, from.y + enter * along.y};
    }
    SVGElementWriter shape = startShape("line");
    shape.coordinate("x1", from.x).coordinate("y1", from.y).coordinate("x2", to.x).coordinate("y2", to.y);
    if (dashOffset > 0) shape.number("stroke-dashoffset", dashOffset);
    writeStrokeWidth(shape, width).empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::paintPolyLine(std::span<const PointF> points, bool isClosed, int color, int width) {
    lastShape_ = nextSVGId();
    SVGElementWriter shape(body_.end(), isClosed ? "polygon" : "polyline", lastShape_);
    writeJoin(writeStrokeWidth(shape, width), joinOf(width)).beginValue("points");
    const char* separator = "";
    for (const PointF point : points) {
        shape << separator << roundCoordinate(point.x) << " " << roundCoordinate(point.y);
        separator = " ";
    }
    shape.endValue().empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::paintPath(std::span<const PathEdge> edges, bool isClosed, int strokeColor, int fillColor,
                            LineJoin join) {
    SVGElementWriter shape = startShape("path");
    writeJoin(shape.attribute("stroke-linecap", "butt"), join);
    writePathData(shape, edges, isClosed);
    shape.empty();
    paintShape(strokeColor, fillColor);
}

void DrawSVGImpl::paintOver(int fillColor) { paintShape(kTransparent, fillColor); }

void DrawSVGImpl::paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                            int fillColor) {
    if (radii.allEqual() && radii.topLeft <= 0 && runsFarOut(topLeft, bottomRight)) {
        const PageReach reach(largestSize());
        topLeft = reach.nearest(topLeft);
        bottomRight = reach.nearest(bottomRight);
    }
    SVGElementWriter shape = startShape(radii.allEqual() ? "rect" : "path");
    if (radii.allEqual()) {
        shape.box(topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y);
        if (radii.topLeft > 0) shape.integer("rx", radii.topLeft);
    } else {
        writeRoundedRectData(shape, topLeft, bottomRight, radii);
    }
    shape.empty();
    paintShape(strokeColor, fillColor);
}

void DrawSVGImpl::paintTextRun(const VectorGlyphRun& run) {
    SVGElementWriter shape = startShape("text");
    shape << " style=\"font-family:'" << escapeCssString(run.face.getFamilyName())
          << "';font-size:" << run.face.getPixelSize() << "px;";
    if (run.face.isItalic()) shape << "font-style:italic;";
    if (run.face.isBold()) shape << "font-weight:bold;";
    (shape << "\"").integer("x", run.origin.x).integer("y", run.origin.y).open();
    appendTextContent(body_.end(), run.glyphs);
    body_.end() += "</text>";
    paintShape(kTransparent, run.color);
}

void DrawSVGImpl::mergeBitMap(std::span<const int> pixels, int width, int x, int y) {
    if (width < 1 || width > countOf(pixels)) return;
    const int height = countOf(pixels) / width;
    nqv::ostrstream png;
    if (DrawArea::encodePNG(png, pixels.data(), width, height)) {
        writeImage(bodyEnd(), {x, y}, {{width, height}, DrawArea::getMediaType(kPngImage), png.view()});
    }
}

}  // namespace plotwerk
