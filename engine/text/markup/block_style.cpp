/*
 * Reads the content of a block or image tag into a `BlockStyle`. Starting from the defaults, it
 * applies the attributes in the order in which they are written, so a later one overrides an
 * earlier one for the same field. Names it does not know are skipped. Defaults that depend on
 * other attributes are filled in at the end.
 */
#include "text/markup/block_style.h"

#include <utility>

#include "base/number_text.h"
#include "text/markup/attributes.h"

namespace plotwerk {
namespace {

using Align = BlockStyle::Align;

constexpr std::pair<std::string_view, Align> kAlignWords[] = {
    {"top", Align::Top},
    {"bottom", Align::Bottom},
    {"center", Align::Center},
    {"middle", Align::Center},
    {"abscenter", Align::AbsoluteCenter},
    {"absmiddle", Align::AbsoluteCenter},
    {"left", Align::Left},
    {"right", Align::Right},
};

Align readAlign(std::string_view value) {
    for (const auto& [word, align] : kAlignWords) {
        // Only the beginning has to match, so text after the word is tolerated: "centered" reads
        // as "center".
        if (startsWithIgnoringCase(value, word)) return align;
    }
    return Align::Baseline;
}

/// One number is for all four sides; more are for left, right, top and bottom in turn.
BlockStyle::Margins readMargins(std::string_view value) {
    // The copy supplies the terminating zero that the number reader needs, which a view lacks.
    const std::string text(value);
    int sides[4] = {};
    int count = 0;
    for (const char *next = text.c_str(), *end = nullptr; count < countOf(sides); next = end) {
        const double number = nqv::atofCLocale(next, &end);
        // Stops when no number was read; otherwise the remaining sides would be counted as given.
        // "4 8 2" sets left 4, right 8 and top 2, and leaves bottom 0. Commas cannot separate the
        // numbers, because they already end the attribute.
        if (end == next) break;
        sides[count++] = std::clamp(roundToInt(number), -kMaxMarkupInteger, kMaxMarkupInteger);
    }
    if (count == 1) return {sides[0], sides[0], sides[0], sides[0]};
    return {sides[0], sides[1], sides[2], sides[3]};
}

// A bare "rtl" has the value 0 and so means left to right; automatic direction needs a negative
// number.
TextDirection readDirection(int rightToLeft) {
    if (rightToLeft < 0) return TextDirection::Automatic;
    return rightToLeft > 0 ? TextDirection::RightToLeft : TextDirection::LeftToRight;
}

// "size" writes both width and height, so "size=40, height=20" gives 40 by 20, while the reverse
// order gives 40 by 40. "color" and "bgcolor" share one field.
void applyAttribute(BlockStyle& style, const MarkupAttribute& attribute) {
    // clang-format off
    if      (attribute.is("halign"))      style.horizontalAlign = readAlign(attribute.text());
    else if (attribute.is("valign"))      style.verticalAlign = readAlign(attribute.text());
    else if (attribute.is("angle"))       style.angle = attribute.number();
    else if (attribute.is("linespacing")) style.lineSpacing = attribute.number();
    else if (attribute.is("img"))         style.image = attribute.text();
    else if (attribute.is("width"))       style.width = attribute.integer();
    else if (attribute.is("height"))      style.height = attribute.integer();
    else if (attribute.is("size"))        style.width = style.height = attribute.integer();
    else if (attribute.is("maxwidth"))    style.maxWidth = attribute.integer();
    else if (attribute.is("truncate"))    style.maxLines = attribute.integer();
    else if (attribute.is("bgcolor"))     style.color = attribute.color();
    else if (attribute.is("color"))       style.color = attribute.color();
    else if (attribute.is("edgecolor"))   style.edgeColor = attribute.color();
    else if (attribute.is("margin"))      style.margins = readMargins(attribute.text());
    else if (attribute.is("rtl"))         style.direction = readDirection(attribute.integer());
    // clang-format on
}

}  // namespace

BlockStyle BlockStyle::parse(std::string_view attributes) {
    BlockStyle style;
    forEachMarkupAttribute(attributes, [&](const MarkupAttribute& attribute) { applyAttribute(style, attribute); });
    // Done after the loop so that the order of the attributes does not matter: "width=200" alone
    // also limits the lines to 200. If neither is given, both stay unset.
    if (style.maxWidth == kUnset) style.maxWidth = style.width;
    return style;
}

}  // namespace plotwerk
