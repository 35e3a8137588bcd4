// Lines, areas, text and pixel blocks.
#include <algorithm>
#include <utility>
#include <variant>
#include <vector>

#include "base/array_view.h"
#include "draw/line_obj.h"
#include "vector/glyph_runs.h"
#include "vector/page_reach.h"
#include "vector/pdf/draw_pdf_impl.h"
#include "vector/pdf/pdf_painter.h"
#include "vector/pdf/pdf_paths.h"
#include "vector/stroke_plan.h"

namespace plotwerk {
namespace {

/// A miter is what every form starts with.
PDFText& writeJoin(PDFText& path, LineJoin join) { return join == LineJoin::Bevel ? path.token("2 j") : path; }

/// The path that a group is cut to, its outline. A clip takes in what each of its runs encloses, as a fill does, so a
/// run that reaches far out is cut as a polygon. A group of which nothing can show is cut to a box of no area, as the
/// operators need a path.
void writeGroupClip(PDFText& clip, std::span<const PathEdge> outline, const PageReach& reach) {
    if (!writesFarOut(outline, reach)) {
        if (outline.empty()) {
            clip.token("0 0 0 0 re");
        } else {
            writeShapePath(clip, outline, PathEnds::Open);
        }
        return;
    }
    const auto runs = cutRunsToReach(outline, PathEnds::Closed, reach);
    if (runs.empty()) {
        clip.token("0 0 0 0 re");
    } else {
        writeRunsPath(clip, runs, PathEnds::Open);
    }
}

/// Writes the outline of a path, cut to the reach as `cut` holds, or whole where it is null.
void writeOutline(PDFText& path, std::span<const PathEdge> edges, PathEnds ends, const CutRuns* cut) {
    if (cut) {
        writeRunsPath(path, *cut, ends);
    } else {
        writeShapePath(path, edges, ends);
    }
}

}  // namespace

PDFText& DrawPDFImpl::startShape() {
    flushPolyLine();
    return path_.clear();
}

std::string_view DrawPDFImpl::paintShape(int strokeColor, int fillColor, ShapeKind kind) {
    PDFPainter(*this, document(), painted_.clear())
        .paintOpaquely(paintsOpaquely())
        .paintPath({path_, kind == ShapeKind::Text}, strokeColor, fillColor);
    return painted_;
}

std::string_view DrawPDFImpl::paintLine(const PDFText& path, int color, double dashPhase) {
    PDFPainter(*this, document(), painted_.clear())
        .paintOpaquely(paintsOpaquely())
        .paintPath({.path = path, .dashPhase = dashPhase}, color, kTransparent);
    return painted_;
}

void DrawPDFImpl::line(double x1, double y1, double x2, double y2, int color, int width) {
    const auto shown = shownPartOf(pageReach(), toPage(x1, y1), toPage(x2, y2), LineDrawing::Whole);
    if (!shown) return;
    startShape().point(shown->from).token("m").point(shown->to).token("l").integer(width).token("w");
    content_.append(paintLine(path_, color, shown->lengthBefore));
}

void DrawPDFImpl::paintDashedRuns(std::span<const DashedRun> runs, int color, int width, LineJoin join) {
    PDFText run;
    for (const auto& [points, lengthBefore] : runs) {
        writeJoin(run.clear().integer(width).token("w"), join).point(points.front()).token("m");
        for (const PointF point : std::span(points).subspan(1)) run.point(point).token("l");
        content_.append(paintLine(run, color, lengthBefore));
    }
}

void DrawPDFImpl::paintPolyLine(std::span<const PointF> points, PathEnds ends, int color, int width) {
    const StrokePlan plan = planChainStroke(points, ends, dashPeriodOf(color), pageReach());
    if (const auto* dashed = std::get_if<DashedStroke>(&plan))
        return paintDashedRuns(dashed->runs, color, width, joinOf(width));
    if (const auto* cut = std::get_if<CutStroke>(&plan)) {
        // A path starts at a point, and a chain cut to less than an edge shows nothing.
        if (cut->runs.front().size() < 2) return;
        points = cut->runs.front();
    }
    writeJoin(path_.clear().integer(width).token("w"), joinOf(width)).point(points.front()).token("m");
    for (const PointF point : points.subspan(1)) path_.point(point).token("l");
    if (ends == PathEnds::Closed) path_.token("h");
    content_.append(paintShape(color, kTransparent));
}

void DrawPDFImpl::paintPath(std::span<const PathEdge> edges, PathEnds ends, int strokeColor, int fillColor,
                            LineJoin join) {
    PDFText& path = writeJoin(startShape(), join);
    const PageReach reach = pageReach();
    const StrokePlan plan = planPathStroke({edges, ends, writesFarOut(edges, reach)}, dashPeriodOf(strokeColor), reach);
    const CutRuns* cut = cutOutlineOf(plan);
    if (cut && cut->empty()) {
        // Nothing of the path can show, and a painting operator needs a path: it is neither painted nor painted over.
        path.clear();
        return;
    }
    const auto* dashed = std::get_if<DashedStroke>(&plan);
    if (!dashed) {
        writeOutline(path, edges, ends, cut);
        content_.append(paintShape(strokeColor, fillColor));
        return;
    }
    // The outline is written for the fill alone, which is what paints the path over; the runs are painted apart.
    if (isTransparent(fillColor)) {
        path.clear();
    } else {
        writeOutline(path, edges, ends, cut);
        content_.append(paintShape(kTransparent, fillColor));
    }
    paintDashedRuns(dashed->runs, strokeColor, 1, join);
}

void DrawPDFImpl::paintOver(int fillColor) {
    if (path_.str().empty()) return;
    content_.append(paintShape(kTransparent, fillColor));
}

void DrawPDFImpl::paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                            int fillColor) {
    const BoxPlan plan = planBox(topLeft, bottomRight, radii, dashPeriodOf(strokeColor), pageReach());
    const auto* box = std::get_if<BoxCorners>(&plan);
    if (!box)
        return paintPath(roundedRectEdges(topLeft, bottomRight, radii), PathEnds::Closed, strokeColor, fillColor,
                         LineJoin::Miter);
    writeRoundedRectPath(startShape(), box->topLeft, box->bottomRight, radii);
    content_.append(paintShape(strokeColor, fillColor));
}

void DrawPDFImpl::paintTextRun(const VectorGlyphRun& run) {
    const PointF origin = {static_cast<double>(run.origin.x), static_cast<double>(run.origin.y)};
    const double reach = reachOfGlyphs(run);
    if (liesFarOutOfSight(origin - PointF{reach, reach}, origin + PointF{reach, reach}, {origin})) return;
    constexpr double kItalicSkew = 0.25;
    PDFFont& font = shared_->fonts.getFont(run.face);
    const bool isOutlined = font.isSyntheticBold();

    PDFText& text = startShape().token("BT");
    text.numbers({1, 0, font.isSyntheticItalic() ? kItalicSkew : 0, 1});
    text.integer(run.origin.x).integer(-int64_t{run.origin.y}).token(isOutlined ? "Tm 2 Tr" : "Tm");
    text.resource("/F", font.getId()).integer(run.face.getPixelSize()).raw("Tf <");
    for (const Glyph& glyph : run.glyphs) {
        if (glyph.image) font.writeCode(text, static_cast<char32_t>(glyph.displayedCharacter()));
    }
    text.token("> Tj ET");
    content_.append(paintShape(isOutlined ? run.color : kTransparent, run.color, ShapeKind::Text));
}

void DrawPDFImpl::openGroup(int transparency) {
    outsideGroup_ = std::exchange(content_, {});
    groupTransparency_ = transparency;
}

void DrawPDFImpl::closeGroup(std::span<const PathEdge> outline) {
    PDFText clip;
    writeGroupClip(clip, outline, pageReach());
    std::string operators = clip.token("W n").str();
    operators.reserve(operators.size() + content_.size());
    content_.forEachPiece([&operators](std::string_view piece) { operators += piece; });
    content_ = std::exchange(outsideGroup_, {});
    const int form = document().addGroup(size(), operators);
    const int state = document().alphaState(groupTransparency_, {.fill = true, .stroke = true});
    content_.append(PDFText("q").resource("/G", state).token("gs").resource("/X", form).token("Do Q"));
}

void DrawPDFImpl::mergeBitMap(std::span<const int> pixels, int width, int x, int y) {
    if (width < 1 || width > countOf(pixels)) return;
    // An image fills the unit square.
    const int height = countOf(pixels) / width;
    const PointF corner = {static_cast<double>(x), static_cast<double>(y)};
    const PointF extent = {static_cast<double>(width), static_cast<double>(height)};
    if (liesFarOutOfSight(corner, corner + extent, {corner + PointF{0, extent.y}, extent})) return;
    const std::optional<int> image = document().addImage(pixels, width);
    if (!image) return;
    PDFText placement("q 1 0 0 1");
    placement.integer(x).integer(-(int64_t{y} + height)).token("cm");
    placement.integer(width).token("0 0").integer(height).token("0 0 cm");
    appendContent(placement.resource("/X", document().addXObject(*image)).token("Do Q"));
}

}  // namespace plotwerk
