/*
 * Applies font tags to a block's current style. Attributes take effect one by one from left to
 * right; "font" pushes a copy of the style and "/font" brings it back. Changing the name or size
 * drops the opened face, so that a later glyph does not use one that no longer fits.
 */
#include "text/markup/font_style.h"

#include "text/markup/attributes.h"

namespace plotwerk {
namespace {

constexpr size_t kMaxFontName = 511;
constexpr int kAnyBase = 0;

enum ScriptPosition { kSubscript = -1, kSuperscript = 1 };

void setSize(FontStyle& style, FontSize size) {
    style.size = size.limited();
    style.face.reset();
}

/// Two thirds, in whole points or, for small sizes, half points.
double scriptSize(double points) {
    const double shrunk = points * 2 / 3;
    // 12 points shrink to 8. 10 points shrink to 6.67, which is below 7 and becomes 6.5.
    return shrunk >= 7 ? nqv::round(shrunk) : nqv::round(2 * shrunk) / 2;
}

void startScript(FontStyle& style, ScriptPosition position) {
    setSize(style, {scriptSize(style.size.height), scriptSize(style.size.width)});
    // Uses the size already reduced: 12 points become 8, and 0.4 of that rounds to an offset of 3.
    // Width stands in where no positive height is set.
    const int offset = roundToInt(0.4 * (style.size.height > 0 ? style.size.height : style.size.width));
    // The position is the sign: 3 up for a superscript, 3 down for a subscript. The lower bound
    // keeps the negation from overflowing.
    style.yOffset = position * std::max(offset, -kMaxMarkupInteger);
}

// "size" resets the width to 0, while "height" and "width" each keep the other measure. Base 0
// lets integers be written as "0x10" for 16.
void applyAttribute(FontStyle& style, const MarkupAttribute& attribute) {
    // clang-format off
    if      (attribute.is("size"))      setSize(style, {attribute.number(), 0});
    else if (attribute.is("height"))    setSize(style, {attribute.number(), style.size.width});
    else if (attribute.is("width"))     setSize(style, {style.size.height, attribute.number()});
    else if (attribute.is("color"))     style.color = attribute.color();
    else if (attribute.is("bgcolor"))   style.bgColor = attribute.color();
    else if (attribute.is("underline")) style.underline = attribute.integer(kAnyBase);
    else if (attribute.is("advance"))   style.advance = attribute.integer(kAnyBase);
    else if (attribute.is("advanceto")) style.advanceTo = attribute.integer(kAnyBase);
    else if (attribute.is("xoffset"))   style.xOffset = attribute.integer(kAnyBase);
    else if (attribute.is("yoffset"))   style.yOffset = attribute.integer(kAnyBase);
    else if (attribute.is("sub"))       startScript(style, kSubscript);
    else if (attribute.is("super"))     startScript(style, kSuperscript);
    // clang-format on
}

}  // namespace

// Order matters: in "font=a.ttf, size=12" the old size is saved and "/font" restores it, but in
// "size=12, font=a.ttf" the 12 is saved.
void FontStyleStack::applyTag(std::string_view attributes) {
    forEachMarkupAttribute(attributes, [this](const MarkupAttribute& attribute) {
        if (attribute.is("font")) {
            save(attribute);
        } else if (attribute.is("/font")) {
            restore();
        } else {
            applyAttribute(current_, attribute);
        }
    });
}

void FontStyleStack::save(const MarkupAttribute& font) {
    saved_.push_back(current_);
    // A bare "font" still saves the style, so its "/font" has something to restore.
    if (!font.value) return;
    current_.name = trimSpacesAndTabs(*font.value).substr(0, kMaxFontName);
    current_.face.reset();
}

void FontStyleStack::restore() {
    // A surplus "/font" changes nothing.
    if (saved_.empty()) return;
    // The saved style brings its face along, so one that was already open need not be opened
    // again.
    current_ = std::move(saved_.back());
    saved_.pop_back();
}

}  // namespace plotwerk
