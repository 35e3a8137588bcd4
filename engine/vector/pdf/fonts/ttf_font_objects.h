#pragma once

#include "vector/pdf/fonts/ttf_subset.h"

namespace plotwerk {

class PDFDocument;

/// Adds a composite font whose codes are the glyph indices of `file`, and returns the number of its dictionary. The
/// used glyphs are embedded, unless the font's licence forbids that or its outlines are damaged.
int writeTTFFontObjects(const TTFFile& file, PDFDocument& document, const GlyphChars& used);

}  // namespace plotwerk
