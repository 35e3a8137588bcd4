#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "draw/glyph.h"
#include "text/font/font_names.h"

namespace plotwerk {

struct MarkupAttribute;

/// How the next glyph is set. Offsets and advances are pixels.
struct FontStyle {
    std::string name;  ///< As written: the surface resolves it.
    int faceIndex = 0;
    FontSize size;
    int antiAlias = 0;
    std::shared_ptr<FontFace> face;  ///< Null until a glyph needs it, and again once the name or size changes.

    int color = Glyph::kTextColor;
    int bgColor = kTransparent;
    int underline = 0;
    int advance = 0;    ///< Empty space before the next glyph.
    int advanceTo = 0;  ///< The least distance of the next glyph from the start of its line.
    int xOffset = 0;
    int yOffset = 0;  ///< Upwards.
};

/// The font style of one block as its font tags change it, with the styles that "font" saved for "/font".
class FontStyleStack {
public:
    explicit FontStyleStack(FontStyle start) : current_(std::move(start)) {}

    FontStyle& current() { return current_; }

    /// Applies the content of a font tag.
    void applyTag(std::string_view attributes);

private:
    void save(const MarkupAttribute& font);
    void restore();

    FontStyle current_;
    std::vector<FontStyle> saved_;
};

}  // namespace plotwerk
