#pragma once

#include "text/layout/glyph_run.h"

namespace plotwerk {

/// The room left for a run on a line.
struct LineRoom {
    int startX = 0;    ///< How much of the line earlier parts have taken.
    int maxWidth = 0;  ///< Of the whole line.
    bool isLastLine = false;

    double available() const { return static_cast<double>(maxWidth) - startX; }
};

/// The index of the first glyph at or after `from` that is not a space, or the number of glyphs.
int skipSpaceGlyphs(const std::vector<Glyph>& glyphs, int from);

/// Where the line that begins with glyph `first` ends. Lines break at spaces, else inside a word. A last line that
/// overflows gets three dots in place of its last glyphs, which needs the font lock and changes the run for good.
int findLineEnd(GlyphRun& run, int first, const LineRoom& room);

}  // namespace plotwerk
