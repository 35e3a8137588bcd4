/*
 * Walks the glyphs once, each run taking the longest stretch that shares its first glyph's colour,
 * offset, baseline and face. Runs that are transparent or hold no image are dropped, yet still
 * advance the walk. The results point into the container's glyphs and refer to their faces, so
 * both must outlive them.
 */
#include "vector/glyph_runs.h"

#include <algorithm>

#include "base/color.h"

namespace plotwerk {
namespace {

/// Empty space of a width that no font knows.
bool isBlank(const Glyph& glyph) {
    return !glyph.image && (glyph.character == 0 || glyph.character == Glyph::kNoCharacter);
}

double baselineOf(const Glyph& glyph) { return glyph.y0 + glyph.yOffset; }

int colorOf(const Glyph& glyph, int textColor) {
    // Blank space counts as transparent, so it ends a visible run and is left out itself.
    if (isBlank(glyph)) return kTransparent;
    return glyph.color == Glyph::kTextColor ? textColor : glyph.color;
}

// Glyph heights grow upwards but the drawing's y downwards, hence the subtraction; 64-bit sums
// cannot overflow before the clamp.
Point penPosition(const Glyph& glyph, Point origin) {
    return {clampToInt(int64_t{origin.x} + roundToInt(glyph.x0 + glyph.xOffset)),
            clampToInt(int64_t{origin.y} - roundToInt(baselineOf(glyph)))};
}

}  // namespace

std::vector<VectorGlyphRun> splitIntoRuns(GlyphContainer& glyphs, int first, int end, Point origin, int color) {
    std::vector<VectorGlyphRun> runs;
    const FontFace* face = nullptr;  // Glyphs without an image keep the face before them.
    const auto last = glyphs.glyphs().cbegin() + end;
    for (auto start = glyphs.glyphs().cbegin() + first; start < last;) {
        const int runColor = colorOf(*start, color);
        if (start->image) face = start->image->face;
        // While no image has come yet, `face` is null, so the first glyph with a face starts a new
        // run.
        const auto stop = std::find_if_not(start + 1, last, [&](const Glyph& glyph) {
            return colorOf(glyph, color) == runColor && (!glyph.image || glyph.image->face == face) &&
                   glyph.xOffset == start->xOffset && baselineOf(glyph) == baselineOf(*start);
        });
        const bool hasImage = std::any_of(start, stop, [](const Glyph& glyph) { return glyph.image != nullptr; });
        if (!isTransparent(runColor) && hasImage && face) {
            runs.push_back({{start, stop}, *face, runColor, penPosition(*start, origin)});
        }
        start = stop;
    }
    return runs;
}

}  // namespace plotwerk
