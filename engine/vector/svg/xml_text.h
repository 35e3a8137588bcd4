// Texts from outside (labels, options, font names) made safe for a document, whatever bytes they hold.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "draw/glyph.h"

namespace plotwerk {

/// The text as the value of an attribute between apostrophes.
std::string escapeAttribute(std::string_view text);

/// The text as a CSS string between apostrophes, inside an attribute between quotation marks.
std::string escapeCssString(std::string_view text);

/// Appends the characters of glyphs that stand in display order as the content of a text element.
void appendTextContent(std::string& out, std::span<const Glyph> glyphs);

}  // namespace plotwerk
