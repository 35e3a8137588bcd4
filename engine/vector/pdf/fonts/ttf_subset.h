#pragma once

#include "vector/pdf/fonts/ttf_file.h"

namespace plotwerk {

/// The glyphs that a document uses, each with the character that it last stood for.
using GlyphChars = std::map<uint16_t, char32_t>;

/// A font program that keeps the numbering of the glyphs, but the outlines of only glyph 0, the used glyphs and all
/// that they are composed of. Empty when the font has no outlines or they make no sense.
std::string buildTTFSubset(const TTFFile& file, const GlyphChars& used);

}  // namespace plotwerk
