// Lines, areas, text and pixel blocks.
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <span>
#include <utility>
#include <variant>
#include <vector>

#include "base/color.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"
#include "vector/glyph_runs.h"
#include "vector/page_reach.h"
#include "vector/stroke_plan.h"
#include "vector/svg/draw_svg_impl.h"
#include "vector/svg/svg_elements.h"
#include "vector/svg/xml_text.h"

namespace plotwerk {
namespace {

// Turns drawing calls for lines, chains, paths, boxes, text and pixel blocks into SVG elements
// appended to the body. Shapes and text are first tested or planned against what the page can
// show, so that parts far outside are cut or dropped; then the element is written and `paintShape`
// gives it its colours. The two steps are linked by `lastShape_`, the id of the element written
// last, which `paintOver` uses later to fill that element again. Groups work as a pair:
// `openGroup` refers to a clip id that `closeGroup` defines.
SVGElementWriter& writeStrokeWidth(SVGElementWriter& shape, int width) {
    return width == 1 ? shape : shape.integer("stroke-width", width);
}

/// A miter is what the document's style gives.
SVGElementWriter& writeJoin(SVGElementWriter& shape, LineJoin join) {
    return join == LineJoin::Bevel ? shape.attribute("stroke-linejoin", "bevel") : shape;
}

/// Writes `runs` as the path data of `path`.
void writeRunsData(SVGElementWriter& path, std::span<const std::vector<PointF>> runs, PathEnds ends) {
    path.beginValue("d");
    const char* move = "M";
    for (const auto& run : runs) {
        // The first run starts with "M" and later ones with " M", because `exchange` hands out the
        // old text once. `front` needs every run to hold at least one point.
        path << std::exchange(move, " M") << run.front();
        for (const PointF point : std::span(run).subspan(1)) path << " L" << point;
    }
    // The one "Z" closes the run written last; without runs there is no pen position to close to,
    // so none is written.
    if (ends == PathEnds::Closed && !runs.empty()) path << " Z";
    path.endValue();
}

/// Writes `points` into the attribute value begun last.
void writePoints(SVGElementWriter& shape, std::span<const PointF> points) {
    const char* separator = "";
    for (const PointF point : points) {
        shape << separator << roundCoordinate(point.x) << " " << roundCoordinate(point.y);
        separator = " ";
    }
}

/// Starts the dash pattern of a line `lengthBefore` pixels in. Viewers hold the offset in single precision, so it is
/// kept within one round of the pattern.
SVGElementWriter& writeDashOffset(SVGElementWriter& shape, double lengthBefore, int period) {
    // For example, 1000 pixels into a pattern of 12 gives 4, since 83 rounds take up 996. A period
    // of 0 stands for a solid line and must not reach `fmod`, which has no remainder for it.
    const double offset = period > 0 ? std::fmod(lengthBefore, period) : 0;
    return offset > 0 ? shape.number("stroke-dashoffset", offset) : shape;
}

/// The outline of a box, which starts its dash pattern where viewers start that of the "rect" it stands for.
std::vector<PathEdge> rectOutline(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int period) {
    // The rotation changes only which edge comes first: the third with round corners, the second
    // with square ones. `paintRect` paints the outline closed, so its shape stays the same while
    // its dashes begin elsewhere.
    std::vector<PathEdge> outline = roundedRectEdges(topLeft, bottomRight, radii);
    // Viewers dash a rect from the left end of its top side.
    if (period > 0 && radii.allEqual())
        std::rotate(outline.begin(), outline.begin() + (radii.topLeft > 0 ? 2 : 1), outline.end());
    return outline;
}

}  // namespace

// Sets `lastShape_` to the new element's id. The caller must finish the element before it calls
// `paintShape`, which works at the end of the same body.
SVGElementWriter DrawSVGImpl::startShape(std::string_view name) {
    std::string& out = bodyEnd();
    lastShape_ = nextSVGId();
    return {out, name, *lastShape_};
}

// Needs `lastShape_` to hold an id, as it is dereferenced unchecked. Callers pass `kTransparent`
// for the stroke or the fill to paint the other alone.
void DrawSVGImpl::paintShape(int strokeColor, int fillColor) {
    SVGPainter(*this, body_.end(), defs_.elements, defs_.twins, *lastShape_)
        .paintOpaquely(paintsOpaquely())
        .paintDefinition(strokeColor, fillColor);
}

// The clip is referred to before it exists; `closeGroup` defines it once the outline is known.
// `groupClip_` holds a single id, so a group must be closed before the next one opens. A
// transparency of 51 gives an opacity of 204 / 255 = 0.8.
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
    // A clip takes in what each of its runs encloses, as a fill does, so a run that reaches far out is cut as a
    // polygon.
    if (const PageReach reach = pageReach(); pathRunsBeyondHeld(outline, PathEnds::Closed, reach)) {
        // Open ends are enough, since a clip closes each run by itself, as filling does.
        writeRunsData(path, cutRunsToReach(outline, PathEnds::Closed, reach), PathEnds::Open);
    } else if (!outline.empty()) {
        writePathData(path, outline, PathEnds::Open);
    }
    // If neither branch ran, the path has no "d" and encloses nothing, so the clip hides the whole
    // group.
    path.empty();
    defs_.elements += "</clipPath>";
}

void DrawSVGImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    const int period = dashPeriodOf(color);
    const LineDrawing drawing = period > 0 ? LineDrawing::DashByDash : LineDrawing::Whole;
    const auto shown = shownPartOf(pageReach(), toPage(x1, y1), toPage(x2, y2), drawing);
    if (!shown) return;
    // `lengthBefore` is what was cut off ahead of `from`. Passed on as the dash offset, it keeps
    // the dashes where the uncut line would have them.
    const auto [from, to, lengthBefore] = *shown;
    SVGElementWriter shape = startShape("line");
    shape.coordinate("x1", from.x).coordinate("y1", from.y).coordinate("x2", to.x).coordinate("y2", to.y);
    writeDashOffset(shape, lengthBefore, period);
    writeStrokeWidth(shape, width).empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::paintDashedRuns(std::span<const DashedRun> runs, int color, int width, LineJoin join) {
    const int period = dashPeriodOf(color);
    for (const auto& [points, lengthBefore] : runs) {
        // Each run is an element with its own id and is painted at once, so afterwards
        // `lastShape_` names the last run only. Callers that need another shape there must restore
        // it.
        lastShape_ = nextSVGId();
        SVGElementWriter shape(body_.endForNew(), "polyline", *lastShape_);
        writeJoin(writeStrokeWidth(shape, width), join).beginValue("points");
        writePoints(shape, points);
        writeDashOffset(shape.endValue(), lengthBefore, period).empty();
        paintShape(color, kTransparent);
    }
}

void DrawSVGImpl::paintPolyLine(std::span<const PointF> points, PathEnds ends, int color, int width) {
    const StrokePlan plan = planChainStroke(points, ends, dashPeriodOf(color), pageReach());
    if (const auto* dashed = std::get_if<DashedStroke>(&plan))
        return paintDashedRuns(dashed->runs, color, width, joinOf(width));
    if (const auto* cut = std::get_if<CutStroke>(&plan)) {
        // A chain cut to less than an edge shows nothing.
        if (cut->runs.front().size() < 2) return;
        // `points` now views memory owned by `plan`, which therefore has to live until the points
        // are written.
        points = cut->runs.front();
    }
    lastShape_ = nextSVGId();
    // A "polygon" joins its last point to the first by itself, so the first point isn't repeated
    // for closed ends.
    SVGElementWriter shape(body_.end(), ends == PathEnds::Closed ? "polygon" : "polyline", *lastShape_);
    writeJoin(writeStrokeWidth(shape, width), joinOf(width)).beginValue("points");
    writePoints(shape, points);
    shape.endValue().empty();
    paintShape(color, kTransparent);
}

void DrawSVGImpl::writeOutline(std::span<const PathEdge> edges, PathEnds ends, const CutRuns* cut, LineJoin join) {
    SVGElementWriter shape = startShape("path");
    writeJoin(shape.attribute("stroke-linecap", "butt"), join);
    // A null `cut` means that the edges are written as they are, arcs included; otherwise the
    // straight runs of the cut replace them.
    if (cut) {
        writeRunsData(shape, *cut, ends);
    } else {
        writePathData(shape, edges, ends);
    }
    shape.empty();
}

void DrawSVGImpl::paintPath(std::span<const PathEdge> edges, PathEnds ends, int strokeColor, int fillColor,
                            LineJoin join) {
    const PageReach reach = pageReach();
    const PathShape path{edges, ends, pathRunsBeyondHeld(edges, ends, reach)};
    const StrokePlan plan = planPathStroke(path, dashPeriodOf(strokeColor), reach);
    const CutRuns* cut = cutOutlineOf(plan);
    // A path cut to nothing has no outline to paint, nor to paint over.
    const bool showsOutline = !cut || !cut->empty();
    const auto* dashed = std::get_if<DashedStroke>(&plan);
    if (!dashed) {
        if (!showsOutline) {
            // Without an id, a later `paintOver` does nothing instead of filling some earlier
            // shape.
            lastShape_.reset();
            return;
        }
        writeOutline(edges, ends, cut, join);
        return paintShape(strokeColor, fillColor);
    }
    // The outline is written for the fill alone, which is what paints the path over; the runs are painted apart.
    std::optional<SVGId> fill;
    // The fill goes first so that the dashes lie on top of it.
    if (!isTransparent(fillColor) && showsOutline) {
        writeOutline(edges, ends, cut, join);
        paintShape(kTransparent, fillColor);
        fill = lastShape_;
    }
    // `paintDashedRuns` appends to `body_` itself instead of going through `startShape`, so the
    // flush has to come before it.
    flushPolyLine();
    paintDashedRuns(dashed->runs, strokeColor, 1, join);
    // The runs have overwritten `lastShape_`. This puts back the filled outline, or nothing if
    // none was written, so that `paintOver` never fills a single dashed run.
    lastShape_ = fill;
}

void DrawSVGImpl::paintOver(int fillColor) {
    if (lastShape_) paintShape(kTransparent, fillColor);
}

void DrawSVGImpl::paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                            int fillColor) {
    const int period = dashPeriodOf(strokeColor);
    const BoxPlan plan = planBox(topLeft, bottomRight, radii, period, pageReach());
    // Viewers would draw the corners of a "rect" far out off their circles, as they draw far arcs. Square corners
    // have none.
    const bool isFarRoundedRect =
        radii.allEqual() && radii.topLeft > 0 && cornersNeedCurves(topLeft, bottomRight, radii);
    const auto* box = std::get_if<BoxCorners>(&plan);
    // The path form is used when the plan gives no plain corners, or when round corners lie so far
    // out that they need curves.
    if (!box || isFarRoundedRect)
        return paintPath(rectOutline(topLeft, bottomRight, radii, period), PathEnds::Closed, strokeColor, fillColor,
                         LineJoin::Miter);
    const auto [shownTopLeft, shownBottomRight] = *box;
    // A "rect" has one radius for all its corners, so unequal radii need a "path". Shown corners
    // (10, 20) and (110, 70) with radii of 8 give a "rect" at 10, 20 of 100 by 50 with an "rx" of
    // 8.
    SVGElementWriter shape = startShape(radii.allEqual() ? "rect" : "path");
    if (radii.allEqual()) {
        const PointF extent = shownBottomRight - shownTopLeft;
        shape.box(shownTopLeft.x, shownTopLeft.y, extent.x, extent.y);
        if (radii.topLeft > 0) shape.integer("rx", radii.topLeft);
    } else {
        writeRoundedRectData(shape, shownTopLeft, shownBottomRight, radii);
    }
    shape.empty();
    paintShape(strokeColor, fillColor);
}

void DrawSVGImpl::paintTextRun(const VectorGlyphRun& run) {
    const PointF origin = {static_cast<double>(run.origin.x), static_cast<double>(run.origin.y)};
    const double reach = reachOfGlyphs(run);
    // Tests a square around the origin: an origin of (100, 50) with a reach of 40 covers (60, 10)
    // to (140, 90).
    if (liesFarOutOfSight(origin - PointF{reach, reach}, origin + PointF{reach, reach}, {origin})) return;
    SVGElementWriter shape = startShape("text");
    // The style value is opened by hand and stays open while the optional italic and bold parts
    // are added; the quote written after them ends it.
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
    // Rejects a width of 0 before the division below, and a block with less than one full row.
    if (width < 1 || width > countOf(pixels)) return;
    // Pixels after the last full row are ignored: 250 pixels at a width of 100 make 2 rows.
    const int height = countOf(pixels) / width;
    const PointF corner = {static_cast<double>(x), static_cast<double>(y)};
    const PointF extent = {static_cast<double>(width), static_cast<double>(height)};
    if (liesFarOutOfSight(corner, corner + extent, {corner + PointF{0, extent.y}, extent})) return;
    nqv::ostrstream png;
    // If encoding fails, the body is left untouched.
    if (DrawArea::encodePNG(png, pixels.data(), width, height)) {
        writeImage(bodyEnd(), {x, y}, {{width, height}, DrawArea::getMediaType(kPngImage), png.view()});
    }
}

}  // namespace plotwerk
