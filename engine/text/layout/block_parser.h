#pragma once

#include <memory>
#include <string_view>

#include "text/layout/ttf_blocks.h"
#include "text/markup/font_style.h"

namespace plotwerk {

/// Parsing, layout, drawing and deletion all recurse into blocks. A block tag nested deeper opens none.
inline constexpr int kMaxBlockNesting = 100;

/// Turns mark-up into a top-level block that is not laid out yet. Needs the font lock.
std::unique_ptr<TTFBlocks> parseMarkup(DrawArea* surface, std::wstring_view markup, FontStyle font, double angle,
                                       bool vertical);

}  // namespace plotwerk
