/*
 * Fetches a glyph's image from its face and works out its end point, which serves as the pen
 * position for the next glyph.
 */
#include "draw/glyph.h"

#include <algorithm>

#include "text/layout/bidi.h"

namespace plotwerk {

void Glyph::makeGlyph(int code, bool shown) {
    if (code == kNoCharacter) {
        image.reset();
        xOffset = yOffset = advance = advanceTo = 0;
        return;
    }
    if (!face) return;

    // A shown form leaves `character` as it was.
    if (!shown) character = code;
    shownCharacter = shown ? code : 0;
    advance = advanceTo = 0;
    image = face->getGlyph(code, mode);
    if (!image) image = face->getGlyph(0, mode);
}

void Glyph::setPos(int lineStart, double x, double y) {
    x0 = x;
    y0 = y;
    // `advanceTo` counts from the line's start, `x` from the run's: with 100, a run starting at 30
    // moves on to 70, but never back.
    x1 = image ? x + image->advanceX : std::max(x + advance, static_cast<double>(advanceTo) - lineStart);
    y1 = image ? y + image->advanceY : std::min(y - advance, -static_cast<double>(advanceTo));
}

BidiType Glyph::getBidiType() const { return image ? nqv::getBidiType(character) : BidiType::Neutral; }

}  // namespace plotwerk
