#pragma once

#include <string_view>
#include <vector>

#include "base/ownership.h"
#include "draw/glyph.h"
#include "text/layout/bidi.h"

namespace plotwerk {

class DrawArea;
class FontStyleStack;

/// The glyphs of one stretch of text, before they are broken into lines.
struct GlyphRun {
    Ref<GlyphContainer> container = Ref<GlyphContainer>::adopt(GlyphContainer::create());
    std::vector<BidiLevel> levels;  ///< One for each glyph, in logical order; empty without right-to-left characters.

    std::vector<Glyph>& glyphs() const { return container->glyphs(); }

    /// Fetches the glyphs of `text`, applying its font tags to `styles` on the way. Needs the font lock.
    static GlyphRun build(const DrawArea& surface, std::wstring_view text, FontStyleStack& styles,
                          TextDirection direction);
};

}  // namespace plotwerk
