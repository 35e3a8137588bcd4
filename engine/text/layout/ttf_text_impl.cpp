/*
 * Lays out and draws one line of a glyph run. Layout finds where the line ends, sets its glyphs
 * along a pen, measures them, brings them into visual order and shifts them so that y counts from
 * the line's top. What is left over becomes a further line object, made on demand, so a paragraph
 * is a chain of lines that share one run. Because the lines reorder glyphs in that shared run, an
 * old layout has to be undone before a new one is made. Drawing reads the stored positions and
 * changes nothing in the run.
 */
#include "text/layout/ttf_text_impl.h"

#include <algorithm>
#include <utility>

#include "base/color.h"
#include "text/layout/line_breaking.h"

namespace plotwerk {
namespace {

/// Sets the glyphs one after the other and returns where the pen ends in the writing direction.
double placeGlyphs(std::span<Glyph> glyphs, int startX, bool vertical) {
    PointF pen;
    for (Glyph& glyph : glyphs) {
        // The next pen position is read from the glyph's far edge, so the glyph has to be set
        // first.
        glyph.setPos(startX, pen.x, pen.y);
        pen = vertical ? PointF{0, glyph.y1} : PointF{glyph.x1, 0};
    }
    return vertical ? pen.y : pen.x;
}

/// Sets reordered glyphs one after the other again, each keeping its advance.
void closeUp(std::span<Glyph> glyphs, bool vertical) {
    double pen = 0;
    for (Glyph& glyph : glyphs) {
        double& start = vertical ? glyph.y0 : glyph.x0;
        double& end = vertical ? glyph.y1 : glyph.x1;
        // The end moves first because the shift needs the old start. With the pen at 0, a glyph
        // from 30 to 42 becomes 0 to 12, and the next one starts at 12.
        end += pen - start;
        start = pen;
        pen = end;
    }
}

// `first` and `end` count from the front of the span, and `end` is excluded. Applying the same
// stretch twice restores the order.
void reverseStretch(std::span<Glyph> glyphs, Reversal stretch) {
    std::reverse(glyphs.begin() + stretch.first, glyphs.begin() + stretch.end);
}

/// The largest measures among the faces of a line.
struct FaceExtremes {
    int ascent = 0;
    int descent = 0;
    int gap = 0;
};

FaceExtremes faceExtremesOf(std::span<const Glyph> glyphs) {
    FaceExtremes most;
    for (const Glyph& glyph : glyphs) {
        // A glyph without a face adds nothing, so a line of nothing but such glyphs has extremes
        // of 0.
        if (!glyph.face) continue;
        const FontMetrics& face = glyph.face->metrics();
        most = {std::max(most.ascent, face.ascent), std::max(most.descent, face.descent),
                std::max(most.gap, face.gap())};
    }
    return most;
}

/// The box around glyph images, with y growing upwards.
struct InkBox {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;

    int width() const { return toTextExtent(right - left); }
    int height() const { return toTextExtent(top - bottom); }

    InkBox joined(const InkBox& other) const {
        return {std::min(left, other.left), std::max(right, other.right), std::max(top, other.top),
                std::min(bottom, other.bottom)};
    }
};

/// Empty space counts as the point where it ends.
InkBox inkOf(const Glyph& glyph, bool vertical) {
    if (!glyph.image) {
        // The point is rounded inwards: an end at x = 10.4 gives left 11 and right 10, so a
        // trailing space does not claim the pixel that it merely touches.
        const PointF end = vertical ? PointF{glyph.x0, glyph.y1} : PointF{glyph.x1, glyph.y0};
        return {toTextExtent(ceilToInt(end.x)), toTextExtent(floorToInt(end.x)), toTextExtent(floorToInt(end.y)),
                toTextExtent(ceilToInt(end.y))};
    }
    const int left = toTextExtent(truncToInt(glyph.x0)) + glyph.image->left;
    const int top = toTextExtent(truncToInt(glyph.y0)) + glyph.image->top;
    // Rows run downwards while y grows upwards, hence the subtraction: a top of 9 with 12 rows
    // puts the bottom at -3.
    return {left, left + glyph.image->pixelWidth(), top, top - glyph.image->rows};
}

InkBox inkOf(std::span<const Glyph> glyphs, bool vertical) {
    if (glyphs.empty()) return {};
    // Starts from a real glyph, since joining with a zero box would pull the origin into the ink.
    InkBox ink = inkOf(glyphs.front(), vertical);
    for (const Glyph& glyph : glyphs) ink = ink.joined(inkOf(glyph, vertical));
    return ink;
}

struct LineMeasure {
    TextMetrics metrics;
    int baseline = 0;  ///< Of the first glyph, downwards from the top.
};

LineMeasure measureInk(std::span<const Glyph> glyphs, bool vertical) {
    const InkBox ink = inkOf(glyphs, vertical);
    // The first glyph stands at y = 0 horizontally, so the ink's top is also the distance from the
    // box's top down to the baseline.
    return {TextMetrics::ofBox(ink.width(), ink.height()), ink.top};
}

/// `pen` is where the line ends in its writing direction.
LineMeasure measureByFaces(std::span<const Glyph> glyphs, bool vertical, double pen) {
    const FaceExtremes faces = faceExtremesOf(glyphs);
    const int width = vertical ? inkOf(glyphs, vertical).width() : roundToTextExtent(pen);
    // A vertical pen runs towards negative y, so it is negated to give a height. Horizontally, an
    // ascent of 12 and a descent of 4 give 16.
    const int height = vertical ? -roundToTextExtent(pen) : faces.ascent + faces.descent;
    // For a horizontal line this is the faces' ascent again; for a vertical one it is everything
    // above the last descent.
    const int ascent = height - faces.descent;
    return {{width, height, ascent, faces.descent, ascent + faces.gap}, faces.ascent};
}

/// A stroke under one or more glyphs; `from` and `to` both belong to it.
struct Underline {
    int from = 0;
    int to = 0;
    int y = 0;
    int thickness = 0;
    int color = kTransparent;

    bool isContinuedBy(const Underline& next) const {
        // Both ends belong to a stroke, so one from 10 to 14 is continued by one that starts at
        // 15.
        return next.color == color && next.thickness == thickness && next.y == y && next.from == to + 1;
    }
    void paint(DrawArea& surface) const {
        if (!isTransparent(color)) surface.line(from, y, to, y, color, thickness);
    }
};

}  // namespace

TTFTextImpl::~TTFTextImpl() { dropRemainingText(); }

bool TTFTextImpl::layout(int startX, int maxWidth, int maxLines) {
    // Comes first: restoring the glyph order needs the old `end_`, and the search for the line end
    // has to see logical order.
    discardLayout();
    const LineRoom room{startX, maxWidth, maxLines <= 1};
    end_ = options_.vertical ? run_->container->getCount() : findLineEnd(*run_, first_, room);

    const std::span<Glyph> glyphs = lineGlyphs();
    const double pen = placeGlyphs(glyphs, startX, options_.vertical);
    // Needs the new `end_`. Ink is measured only if nothing but space follows; a line with more
    // text after it is measured by its faces.
    const bool tight = options_.tightBox && !hasRemainingText();
    const LineMeasure line =
        tight ? measureInk(glyphs, options_.vertical) : measureByFaces(glyphs, options_.vertical, pen);
    metrics_ = line.metrics;

    if (!run_->levels.empty()) reorderVisually();
    // Comes after the reordering because it moves `y0` but not `y1`: `closeUp` takes a vertical
    // glyph's advance from the difference of the two.
    for (Glyph& glyph : glyphs) glyph.y0 -= line.baseline;
    // True when glyphs are left over but no further line is allowed. Leftover spaces count here,
    // although `hasRemainingText` ignores them.
    return end_ < run_->container->getCount() && room.isLastLine;
}

bool TTFTextImpl::hasRemainingText() const {
    return skipSpaceGlyphs(run_->glyphs(), end_) < run_->container->getCount();
}

// Returns null if only space is left. The line is made once and stays owned by this object, so the
// pointer is good until the next `layout` or the destructor. Spaces between `end_` and the new
// start belong to neither line. The new line is empty until it is laid out, and it does not
// inherit `tightBox`.
TTFText* TTFTextImpl::getRemainingText() {
    if (!remaining_ && hasRemainingText()) {
        const int first = skipSpaceGlyphs(run_->glyphs(), end_);
        remaining_ = std::make_unique<TTFTextImpl>(ownSurface(), run_, first, Options{.vertical = options_.vertical});
    }
    return remaining_.get();
}

void TTFTextImpl::discardLayout() {
    // Later lines have reordered their own parts of the shared run, and their records of that go
    // with them, so each one restores its part before the chain is dropped.
    for (TTFTextImpl* line = this; line; line = line->remaining_.get()) line->restoreLogicalOrder();
    dropRemainingText();
}

/// Line by line: a long paragraph has too many for nested destructors.
void TTFTextImpl::dropRemainingText() {
    while (remaining_) remaining_ = std::move(remaining_->remaining_);
}

void TTFTextImpl::reorderVisually() {
    // The levels are cut to this line, so the stretches count from its first glyph, as
    // `lineGlyphs` does.
    reversals_ = visualReversals(std::span(run_->levels).subspan(first_, end_ - first_));
    for (const Reversal& stretch : reversals_) reverseStretch(lineGlyphs(), stretch);
    // The glyphs still carry the positions of their old places, so they are set again from 0 in
    // the new order.
    closeUp(lineGlyphs(), options_.vertical);
}

void TTFTextImpl::restoreLogicalOrder() {
    // Last reversal first, because stretches can overlap. Each is removed once undone, so a second
    // call does nothing. Positions are left alone, as the next layout sets them anew.
    for (; !reversals_.empty(); reversals_.pop_back()) reverseStretch(lineGlyphs(), reversals_.back());
}

void TTFTextImpl::draw(DrawArea* surface, int x, int y, int color, int alignment) const {
    // Also covers a line that has not been laid out, whose `end_` still equals `first_`.
    if (first_ >= end_) return;
    const int textColor = surface->getARGBColor(color);
    const Point origin = originFor(x, y, alignment);
    // Backgrounds go first so that they do not cover the glyphs, and underlines go on top.
    drawBackgrounds(*surface, origin);
    surface->textBlock(run_->container.get(), first_, end_, origin.x, origin.y, textColor);
    drawUnderlines(*surface, origin, textColor);
}

void TTFTextImpl::drawBackgrounds(DrawArea& surface, Point origin) const {
    for (const Glyph& glyph : lineGlyphs()) {
        if (isTransparent(glyph.bgColor)) continue;
        const int baseline = origin.y - roundToTextExtent(glyph.y0);
        // In a horizontal line the background reaches up to the line's top. In a vertical one it
        // starts at the glyph's own ascent, or it would paint over the glyphs above.
        const int top = options_.vertical && glyph.face ? baseline - glyph.face->metrics().ascent : origin.y;
        surface.rect(origin.x + roundToTextExtent(glyph.x0), top, origin.x + roundToTextExtent(glyph.x1) - 1,
                     baseline + metrics_.descent - 1, glyph.bgColor, glyph.bgColor);
    }
}

void TTFTextImpl::drawUnderlines(DrawArea& surface, Point origin, int textColor) const {
    // Counted from the bottom of the line: with a height of 16 and a descent of 4 it lies 12 below
    // the origin.
    const int baseline = origin.y + metrics_.height - metrics_.descent;
    Underline stroke;
    for (const Glyph& glyph : lineGlyphs()) {
        if (glyph.underline <= 0) continue;
        // The stroke's y is moved down by half its thickness: a thickness of 3 gives the baseline
        // plus 2.
        const Underline next{.from = origin.x + roundToTextExtent(glyph.x0),
                             .to = origin.x + roundToTextExtent(glyph.x1) - 1,
                             .y = baseline + 1 + glyph.underline / 2,
                             .thickness = glyph.underline,
                             .color = glyph.color == Glyph::kTextColor ? textColor : glyph.color};
        if (stroke.isContinuedBy(next)) {
            stroke.to = next.to;
        } else {
            // Stores the new stroke and paints the one it replaces. The first one replaced is the
            // transparent default, which paints nothing.
            std::exchange(stroke, next).paint(surface);
        }
    }
    // The last stroke has no successor to trigger its painting.
    stroke.paint(surface);
}

}  // namespace plotwerk
