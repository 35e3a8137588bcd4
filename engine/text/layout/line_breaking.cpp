#include "text/layout/line_breaking.h"

#include <algorithm>
#include <cmath>

#include "base/array_view.h"

namespace plotwerk {
namespace {

constexpr int kEllipsisDots = 3;

bool isSpace(const Glyph& glyph) {
    const int c = glyph.character;
    return c == ' ' || c == '\t' || (c >= 0x2000 && c <= 0x200B);
}

/// How far a line's glyphs fit.
struct Fit {
    int overflow = 0;     ///< The first glyph that does not fit, or the number of glyphs.
    int spacesStart = 0;  ///< The last stretch of spaces up to that glyph; both 0 when there is none.
    int spacesEnd = 0;
};

Fit fitGlyphs(std::vector<Glyph>& glyphs, int first, const LineRoom& room) {
    Fit fit;
    double pen = 0;
    for (fit.overflow = first; fit.overflow < countOf(glyphs); ++fit.overflow) {
        Glyph& glyph = glyphs[fit.overflow];
        if (isSpace(glyph)) {
            if (fit.overflow != fit.spacesEnd) fit.spacesStart = fit.overflow;
            fit.spacesEnd = fit.overflow + 1;
        }
        glyph.setPos(room.startX, pen, 0);
        if (glyph.x1 > room.available()) break;
        pen = glyph.x1;
    }
    return fit;
}

int wrapLine(const Fit& fit, int first, const LineRoom& room) {
    // In the middle of a line the run may yield nothing: its first word gets a whole line to try.
    if (fit.spacesStart > first || room.startX > 0) return std::max(fit.spacesStart, first);
    if (fit.spacesEnd > first) return fit.spacesEnd;
    return std::max(fit.overflow, first + 1);
}

/// Repeats the dot at index `dot` over the glyphs that follow it, and returns the end of the dots.
int completeEllipsis(GlyphRun& run, int dot) {
    const int end = dot + kEllipsisDots;
    const auto repeat = [dot, end](auto& values) {
        if (countOf(values) < end) values.resize(end);
        std::fill(values.begin() + dot + 1, values.begin() + end, values[dot]);
    };
    repeat(run.glyphs());
    if (!run.levels.empty()) repeat(run.levels);
    return end;
}

/// The first glyph always stays, if need be without dots.
int truncateLine(GlyphRun& run, int first, int overflow, const LineRoom& room) {
    for (int i = overflow; i > first; --i) {
        Glyph& dot = run.glyphs()[i];
        dot.makeGlyph('.', false);
        if (!dot.image) return i;
        if (std::floor(dot.x0 + kEllipsisDots * dot.image->advanceX) <= room.available())
            return completeEllipsis(run, i);
    }
    return first + 1;
}

}  // namespace

int skipSpaceGlyphs(const std::vector<Glyph>& glyphs, int from) {
    while (from < countOf(glyphs) && isSpace(glyphs[from])) ++from;
    return from;
}

int findLineEnd(GlyphRun& run, int first, const LineRoom& room) {
    const Fit fit = fitGlyphs(run.glyphs(), first, room);
    if (fit.overflow >= countOf(run.glyphs())) return countOf(run.glyphs());
    return room.isLastLine ? truncateLine(run, first, fit.overflow, room) : wrapLine(fit, first, room);
}

}  // namespace plotwerk
