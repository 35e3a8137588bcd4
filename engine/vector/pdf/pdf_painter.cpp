/*
 * Paints a shape as layers of operators, each between q and Q so that no colour, dash or opacity
 * leaks into the next. Plain colours go straight to `paintPlain`; a dynamic colour hands control
 * to its brush, which calls back for patterns, further colours or lit layers. The parts being
 * painted, the dash and the two mode flags are kept in the painter between these calls.
 * `paintPath` has to come first when there is a brush, because it chooses the parts that the
 * callbacks paint.
 */
#include "vector/pdf/pdf_painter.h"

#include <cmath>
#include <numeric>
#include <utility>

#include "vector/dash_pattern.h"
#include "vector/shading.h"

namespace plotwerk {
namespace {

bool isVisible(int color) { return transparencyOf(color) != kInvisible; }

bool isTranslucent(int color) { return isVisible(color) && transparencyOf(color) != 0; }

}  // namespace

void PDFPainter::paintPath(const PDFShape& shape, int strokeColor, int fillColor) {
    // Without brushes, fill and stroke can share one layer. Otherwise they are split into passes,
    // and `wanted_` tells each pass which parts it covers.
    if (!writer_.findBrush(fillColor) && !writer_.findBrush(strokeColor))
        return paintPlain(shape, strokeColor, fillColor);
    forEachPaintPass(strokeColor, fillColor, [&](int color, ShapeParts parts) {
        wanted_ = parts;
        paintWithColor(shape, color);
    });
}

void PDFPainter::paintWithColor(const PDFShape& shape, int color) {
    if (auto* brush = static_cast<PDFBrush*>(writer_.findBrush(color))) {
        chain_.descend(color, [&] { brush->apply(*this, shape); });
    } else {
        paintPlain(shape, wanted_.stroke ? color : kTransparent, wanted_.fill ? color : kTransparent);
    }
}

void PDFPainter::paintWithPattern(const PDFShape& shape, int pattern, std::optional<int> graphicsState) {
    out_.token("q");
    if (wanted_.fill) out_.resource("/Pattern cs/P", pattern).token("scn");
    if (wanted_.stroke) {
        out_.resource("/Pattern CS/P", pattern).token("SCN");
        writeDash(shape.dashPhase);
    }
    if (graphicsState) out_.resource("/G", *graphicsState).token("gs");
    finishLayer(shape, wanted_);
}

void PDFPainter::paintLit(const PDFShape& shape, int base, const std::function<void(PDFPainter&)>& paintOverlay) {
    // The mask must hold the base's alpha alone, so the overlay is left out.
    if (paintsMask_) return paintWithColor(shape, base);
    const BaseOpacity opacity = writer_.variesInTransparency(base) ? BaseOpacity::Varies : BaseOpacity::Constant;
    if (paintsOpaquely_ || !(opacity == BaseOpacity::Varies || writer_.isEvenlyTranslucent(base))) {
        paintWithColor(shape, base);
        // The overlay works through its own transparency, so the opaque mode is lifted for it and
        // then restored for the caller's remaining layers.
        const bool wasOpaque = std::exchange(paintsOpaquely_, false);
        paintOverlay(*this);
        paintsOpaquely_ = wasOpaque;
        return;
    }
    paintLitOverTranslucent(shape, base, opacity, paintOverlay);
}

void PDFPainter::paintLitOverTranslucent(const PDFShape& shape, int base, BaseOpacity opacity,
                                         const std::function<void(PDFPainter&)>& paintOverlay) {
    // Over a translucent base, the overlay would light what shows through as well. So base and overlay are painted
    // opaquely into a group, which then lets through as much as the base alone would: by a constant opacity, or where
    // that varies, through a mask of the base's own alpha.
    const int outerDash = dash_;
    PDFText group;
    PDFPainter opaque = subPainter(group);
    // This also ends the recursion, since an opaque painter takes the direct branch of `paintLit`.
    opaque.paintsOpaquely_ = true;
    opaque.paintLit(shape, base, paintOverlay);
    // Painting the base may change the dash, and later strokes need the new one. The mask paints
    // the base again from the beginning, so it gets the dash from before.
    dash_ = opaque.dash_;
    const int state = opacity == BaseOpacity::Varies
                          ? baseAlphaMask(shape, base, outerDash)
                          : document_.alphaState(*writer_.constantTransparency(base), {.fill = true, .stroke = true});
    out_.token("q").resource("/G", state).token("gs");
    const int form = shape.isText ? document_.addForm(drawingSize(), group) : document_.addGroup(drawingSize(), group);
    out_.resource("/X", form).token("Do Q");
}

int PDFPainter::baseAlphaMask(const PDFShape& shape, int base, int dash) {
    PDFText mask;
    PDFPainter alpha = subPainter(mask);
    alpha.dash_ = dash;
    alpha.paintsMask_ = true;
    alpha.paintWithColor(shape, base);
    return document_.addAlphaMask(drawingSize(), mask, shape.isText);
}

// The two mode flags are not passed on: the new painter keeps transparency until its caller says
// otherwise.
PDFPainter PDFPainter::subPainter(PDFText& out) const {
    PDFPainter painter(writer_, document_, out);
    painter.wanted_ = wanted_;
    painter.dash_ = dash_;
    painter.chain_ = chain_;
    return painter;
}

void PDFPainter::paintPlain(const PDFShape& shape, int strokeColor, int fillColor) {
    if (paintsOpaquely_) {
        strokeColor = withoutTransparency(strokeColor);
        fillColor = withoutTransparency(fillColor);
    }
    // Two different partial opacities are painted as two layers, the fill first so that the stroke
    // lies on top. The nested call has no visible stroke and cannot split again.
    if (isTranslucent(fillColor) && isTranslucent(strokeColor) &&
        transparencyOf(fillColor) != transparencyOf(strokeColor)) {
        paintPlain(shape, kTransparent, fillColor);
        fillColor = kTransparent;
    }
    const ShapeParts parts{.fill = isVisible(fillColor), .stroke = isVisible(strokeColor)};
    if (!parts.fill && !parts.stroke) return;

    out_.token("q");
    if (parts.fill) setColor(fillColor, PaintedPart::Fill);
    if (parts.stroke) {
        setColor(strokeColor, PaintedPart::Stroke);
        writeDash(shape.dashPhase);
    }
    finishLayer(shape, parts);
}

void PDFPainter::setColor(int color, PaintedPart part) {
    const bool isStroking = part == PaintedPart::Stroke;
    out_.numbers({redOf(color) / 255.0, greenOf(color) / 255.0, blueOf(color) / 255.0}).token(isStroking ? "RG" : "rg");
    if (const int transparency = transparencyOf(color)) {
        // The state names only the part being coloured, so setting the stroke's opacity leaves
        // that of the fill alone.
        out_.resource("/G", document_.alphaState(transparency, {.fill = !isStroking, .stroke = isStroking}))
            .token("gs");
    }
}

void PDFPainter::writeDash(double phase) {
    const DashPattern pattern(dash_);
    if (pattern.isSolid()) return;
    out_.token("0 J [");
    for (const int length : pattern.lengths()) out_.integer(length);
    // The phase of a line cut far from its start would be a vast real, which readers need not hold, so it is kept
    // within one round of the pattern.
    const int period = std::accumulate(pattern.lengths().begin(), pattern.lengths().end(), 0);
    // With lengths 4 and 2 the period is 6, and a phase of 1000 becomes 4. A remainder that is
    // zero, negative or not a number is written as 0.
    if (const double within = std::fmod(phase, period); within > 0) {
        out_.token("]").number(within).token("d");
    } else {
        out_.token("] 0 d");
    }
}

void PDFPainter::finishLayer(const PDFShape& shape, ShapeParts parts) {
    // Colours, dash and opacity are already set, because PDF allows no such operators between the
    // construction of a path and its painting.
    out_.raw(shape.path);
    if (!shape.isText) out_.token(!parts.fill ? "S" : parts.stroke ? "B*" : "f*");
    out_.token("Q");
}

}  // namespace plotwerk
