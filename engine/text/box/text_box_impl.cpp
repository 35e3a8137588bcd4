/*
 * Stores the settings of a plain text box and paints it. The setters only record values; the first
 * painting lays the text out, which settles the margins, then the size, then the top left corner,
 * and writes them back into the same settings. Later paintings reuse that result. The getters and
 * the outline read the settings as they stand, so until the layout they give the position and size
 * that were set, not the fitted ones.
 */
#include "text/box/text_box_impl.h"

#include "base/strings.h"
#include "draw/draw_area.h"

namespace plotwerk {

// The virtual base is built by the most derived class, so its part is copied afterwards.
TextBoxImpl::TextBoxImpl(const TextBoxImpl& other) : TextBox(), settings_(other.settings_) { copy(other); }

TextBoxImpl& TextBoxImpl::operator=(const TextBoxImpl& other) {
    // The old text was laid out for the old settings; without it, the next painting lays out the
    // new ones. If `other` has been laid out already, its fitted size arrives here as a given one.
    laidOutText_.reset();
    settings_ = other.settings_;
    copy(other);
    return *this;
}

void TextBoxImpl::setPos(int x, int y) {
    settings_.x = x;
    settings_.y = y;
}

void TextBoxImpl::setSize(int width, int height) {
    settings_.width = width;
    settings_.height = height;
}

void TextBoxImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    settings_.fillColor = color;
    settings_.edgeColor = edgeColor;
    settings_.raisedEffect = raisedEffect;
}

void TextBoxImpl::setText(const char* text) { settings_.text = orEmpty(text); }

void TextBoxImpl::setFontStyle(const char* font, int fontIndex) {
    settings_.font = orEmpty(font);
    settings_.fontIndex = fontIndex;
}

void TextBoxImpl::setFontSize(double fontHeight, double fontWidth) {
    setIfFinite(settings_.fontHeight, fontHeight);
    setIfFinite(settings_.fontWidth, fontWidth);
}

void TextBoxImpl::setFontAngle(double angle, bool vertical) {
    setIfFinite(settings_.angle, angle);
    settings_.vertical = vertical;
}

void TextBoxImpl::setMargin2(int left, int right, int top, int bottom) {
    settings_.margins = {left, right, top, bottom};
}

// Also sets the width at which the text wraps, and through setMaxWidth lifts any limit on the
// number of lines. A call to setTruncate that is meant to last has to come after this one.
void TextBoxImpl::setWidth(int width) {
    settings_.width = width;
    setMaxWidth(width);
}

void TextBoxImpl::setTruncate(int maxWidth, int maxLines) {
    settings_.maxWidth = maxWidth;
    settings_.maxLines = std::max(maxLines, 1);
}

double TextBoxImpl::getFontHeight() const {
    // A size of 0 takes the other one: the default height of 8 and width of 0 count as 8 by 8.
    return settings_.fontHeight > 0 ? settings_.fontHeight : settings_.fontWidth;
}
double TextBoxImpl::getFontWidth() const {
    return settings_.fontWidth > 0 ? settings_.fontWidth : settings_.fontHeight;
}

Rect TextBoxImpl::bounds(int offsetX, int offsetY) const {
    return boundsOf(int64_t{settings_.x} + offsetX, int64_t{settings_.y} + offsetY, settings_.width, settings_.height);
}

Outline TextBoxImpl::getPreciseCoor() const {
    const Rect box = bounds(0, 0);
    return {box.left, box.top, box.right, box.bottom};
}

std::string TextBoxImpl::rectCoordinates(const Rect& rect) {
    return "shape=\"rect\" coords=\"" + std::to_string(rect.left) + ',' + std::to_string(rect.top) + ',' +
           std::to_string(rect.right) + ',' + std::to_string(rect.bottom) + '"';
}

// The result points into this box and holds until the next call, which overwrites it.
const char* TextBoxImpl::getImageCoor(int offsetX, int offsetY) {
    imageCoor_ = rectCoordinates(bounds(offsetX, offsetY));
    return imageCoor_.c_str();
}

void TextBoxImpl::layout(DrawArea* area) {
    if (laidOutText_ || settings_.text.empty()) return;
    // Has to come first: the wrapping width and the fitted size are both computed from the
    // margins, and a negative one would enlarge the room instead of reducing it.
    settings_.margins = adjustMargins(settings_.margins);
    laidOutText_.reset(area->createText(settings_.text.c_str(), settings_.font.c_str(), settings_.fontIndex,
                                        settings_.fontHeight, settings_.fontWidth, settings_.angle, settings_.vertical,
                                        textWidthLimit(), settings_.maxLines));
    fitHorizontally(laidOutText_->getWidth());
    fitVertically(laidOutText_->getHeight());
}

int TextBoxImpl::textWidthLimit() const {
    const int outerLimit = settings_.maxWidth > 0 ? settings_.maxWidth : settings_.width;
    // The limit is for the whole box, so the margins come off: 120 with margins of 4 and 3 leaves
    // 113 for the text. At least 1 remains, however wide the margins are.
    return outerLimit > 0 ? std::max(clampToInt(outerLimit - settings_.margins.horizontal()), 1) : kNoTextLimit;
}

// In both directions it is the text that is centred on the position, not the box with its uneven margins.
void TextBoxImpl::fitHorizontally(int textWidth) {
    // Example with x = 100, a text 40 wide and margins of 4 and 3: the width becomes 47. Aligned
    // right, x moves to 54, so that the last pixel is 100; centred, it moves to 100 - 4 - 20 = 76,
    // so that the text starts at 80. Aligned left, x stays. A given width without `anchored` means
    // that x is the left edge already.
    if (settings_.width < 1) {
        settings_.width = clampToInt(textWidth + settings_.margins.horizontal());
    } else if (!settings_.anchored) {
        return;
    }
    const int64_t x = settings_.x;
    if (isInRightColumn(settings_.alignment)) settings_.x = clampToInt(x + 1 - settings_.width);
    if (isInCenterColumn(settings_.alignment)) settings_.x = clampToInt(x - settings_.margins.left - textWidth / 2);
}

void TextBoxImpl::fitVertically(int textHeight) {
    if (settings_.height < 1) {
        settings_.height = clampToInt(textHeight + settings_.margins.vertical());
    } else if (!settings_.anchored) {
        return;
    }
    const int64_t y = settings_.y;
    if (isInBottomRow(settings_.alignment)) settings_.y = clampToInt(y + 1 - settings_.height);
    if (isInMiddleRow(settings_.alignment)) settings_.y = clampToInt(y - settings_.margins.top - textHeight / 2);
}

void TextBoxImpl::paint(DrawArea* area, int offsetX, int offsetY) {
    layout(area);
    // A box without a text is painted only if it has been given both a width and a height. The
    // offset is not stored, so the same box can be painted again elsewhere.
    if (laidOutText_ || (settings_.width > 0 && settings_.height > 0)) paintBox(area, offsetX, offsetY);
    if (laidOutText_) {
        drawInside(*laidOutText_, bounds(offsetX, offsetY), settings_.margins, settings_.fontColor,
                   settings_.alignment);
    }
}

// Does no layout, so a box that is to fit its text has to be laid out before this is called.
void TextBoxImpl::paintBox(DrawArea* area, int offsetX, int offsetY) const {
    const int edgeColor = settings_.edgeColor == kAutoColor ? settings_.fillColor : settings_.edgeColor;
    paintBackground(area, bounds(offsetX, offsetY), edgeColor, settings_.fillColor, settings_.raisedEffect);
}

}  // namespace plotwerk
