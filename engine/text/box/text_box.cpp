/*
 * Turns margins left open by the caller into pixels and places a laid-out text within them. A
 * negative margin is derived from the font size, the angle of the text and the border, all read
 * through virtual getters, so the result follows the settings at the time of the call. Margins
 * that are zero or more pass through unchanged, and adjusting them a second time does no harm.
 */
#include "text/box/text_box.h"

#include <cmath>

#include "base/numeric.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "draw/ttf_text.h"

namespace plotwerk {
namespace {

/// Text within this many degrees of an axis gets the margins of text along that axis.
constexpr double kAxisTolerance = 15;

/// Whole points, bounded so that sums of margins cannot overflow.
int wholePoints(double fontSize) { return std::clamp(truncToInt(fontSize), -(1 << 24), 1 << 24); }

}  // namespace

int TextBox::getAdjustedMargin(int margin, int side) const {
    if (margin >= 0) return margin;

    const double angle = getTextAngle();
    // Rounds to the nearest quarter turn: 80 degrees gives (80 + 45) / 90 = 1, and being 10
    // degrees off the axis it counts as upright text. 30 degrees gives 0 but is 30 off, so it is
    // slanted.
    const auto quarterTurns = static_cast<int>((int64_t{truncToInt(angle)} + 45) / 90);
    const bool alongAxis = std::abs(90.0 * quarterTurns - angle) <= kAxisTolerance;
    if (!alongAxis) return getDefaultMargin() + getBorderAllowance();

    // Finds which side of the text faces this side of the box. After one quarter turn
    // anticlockwise the box's left side, 3, becomes (1 + 3) % 4 = 0, the top of the text.
    const int textSide = (quarterTurns + side) % 4;
    if (BorderEffect(getRaisedEffect()).has(BorderEffect::kRelativeThickness)) return getSpecialMargin(textSide);
    return getTextMargin(textSide) + getBorderAllowance();
}

Margins TextBox::adjustMargins(const Margins& given) const {
    return {getAdjustedMargin(given.left, Margins::kLeftSide), getAdjustedMargin(given.right, Margins::kRightSide),
            getAdjustedMargin(given.top, Margins::kTopSide), getAdjustedMargin(given.bottom, Margins::kBottomSide)};
}

// For a font 12 points high and wide: top 2, right 3, bottom 1, left 4. The slanted margin is
// their average, 10 / 4 = 2.
int TextBox::getTextMargin(int side) const {
    switch (side) {
        case Margins::kTopSide: return wholePoints(getFontHeight()) / 12 + 1;
        case Margins::kRightSide: return (wholePoints(getFontWidth()) + 2) / 4;
        case Margins::kBottomSide: return wholePoints(getFontHeight()) / 12;
        default: return (wholePoints(getFontWidth()) + 2) / 4 + 1;
    }
}

/// The roomier margin of a box whose border grows with it, as with glass and soft lighting.
int TextBox::getSpecialMargin(int side) const {
    switch (side) {
        case Margins::kTopSide: return (wholePoints(getFontHeight()) + 4) / 6 + 2;
        case Margins::kRightSide: return (wholePoints(getFontWidth()) + 1) / 2 + 2;
        case Margins::kBottomSide: return (wholePoints(getFontHeight()) + 4) / 6 + 1;
        default: return (wholePoints(getFontWidth()) + 1) / 2 + 3;
    }
}

/// The margin all around slanted text.
int TextBox::getDefaultMargin() const {
    int sum = 0;
    for (int side = 0; side < 4; ++side) sum += getTextMargin(side);
    return sum / 4;
}

int TextBox::getBorderAllowance() const {
    const BorderEffect effect(getRaisedEffect());
    if (effect.has(BorderEffect::kRelativeThickness)) return 0;
    if (effect.isFlat()) return effect.sunken ? 0 : std::max(effect.thickness() - 1, 0);
    return getRaisedMargin(effect.thickness());
}

void TextBox::drawInside(const TTFText& text, const Rect& bounds, const Margins& margins, int color, int alignment) {
    // The right and bottom edges belong to the box, hence the 1: from 10 to 109 is 100 pixels, and
    // margins of 4 and 3 leave 93.
    const int innerWidth = clampToInt(int64_t{bounds.right} - bounds.left + 1 - margins.horizontal());
    const int innerHeight = clampToInt(int64_t{bounds.bottom} - bounds.top + 1 - margins.vertical());
    text.draw(clampToInt(int64_t{bounds.left} + margins.left + DrawArea::alignX(innerWidth, alignment)),
              clampToInt(int64_t{bounds.top} + margins.top + DrawArea::alignY(innerHeight, alignment)), color,
              alignment);
}

}  // namespace plotwerk
