#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "draw/glyph.h"

namespace plotwerk {

/// Glyphs of one face and colour on one baseline: what a document can show as a single piece of text.
struct VectorGlyphRun {
    std::span<const Glyph> glyphs;  ///< At least one has an image.
    const FontFace& face;
    int color;
    Point origin;  ///< The pen position of the first glyph in the drawing.
};

/// Cuts glyphs first to end - 1 of a text drawn at `origin` in `color` into runs, leaving out those that show nothing.
std::vector<VectorGlyphRun> splitIntoRuns(GlyphContainer& glyphs, int first, int end, Point origin, int color);

}  // namespace plotwerk
