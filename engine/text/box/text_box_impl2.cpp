// The attributes of the styled text box and their inheritance.
#include "text/box/text_box_impl2.h"

#include <cmath>

#include "base/alignment.h"
#include "base/color.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

// Must give a value to each attribute that has a mark: `supplierOf` has no other end, and the
// root's default is the root itself, so one attribute left at its mark would make the search loop
// forever. Values such as -1 count as set, since they differ from the marks.
class RootStyle final : public TextBoxImpl2 {
public:
    RootStyle() : TextBoxImpl2(nullptr) {
        setPos(0, 0);
        setSize(0, 0);
        setMargin(-1);
        setFontStyle("", 0);
        setFontSize(8, 8);
        setFontAngle(0, false);
        setFontColor(kTextColor);
        setAlignment(kCenter);
        setBackground(kTransparent, kAutoColor, 0);
        setTruncate(kNoTextLimit, kNoTextLimit);
    }
};

}  // namespace

TextBox* createTextBox2(DrawArea* surface) { return new TextBoxImpl2(surface); }

// The laid-out text is not taken over either, so the copy lays out its own on the first query that
// needs it.
TextBoxImpl2::TextBoxImpl2(const TextBoxImpl2& other)
    : TextBox(), surface_(other.surface_), text_(other.text_), origin_(other.origin_), style_(other.style_) {}

const TextBoxImpl2& TextBoxImpl2::root() {
    static const RootStyle style;
    return style;
}

// ---- Setting ----

void TextBoxImpl2::setPos(int x, int y) {
    // Each coordinate has its own mark: `setPos(kUnset, 5)` inherits x and sets y. Neither
    // position nor size goes into the layout, so the cached text may stay.
    style_.x = x;
    style_.y = y;
}

void TextBoxImpl2::setSize(int width, int height) {
    style_.width = width;
    style_.height = height;
}

void TextBoxImpl2::setBackground(int color, int edgeColor, int raisedEffect) {
    style_.fillColor = color;
    style_.edgeColor = edgeColor;
    style_.raisedEffect = raisedEffect;
}

void TextBoxImpl2::setText(const char* text) {
    text_ = orEmpty(text);
    invalidate();
}

void TextBoxImpl2::setFontStyle(const char* font, int fontIndex) {
    style_.font = orEmpty(font);
    // The index carries the mark for the name as well. With `kUnset` here the stored name is
    // ignored and both come from a default box.
    style_.fontIndex = fontIndex;
    invalidate();
}

void TextBoxImpl2::setFontSize(double fontHeight, double fontWidth) {
    setIfFinite(style_.fontHeight, fontHeight);
    setIfFinite(style_.fontWidth, fontWidth);
    invalidate();
}

void TextBoxImpl2::setFontAngle(double angle, bool vertical) {
    if (std::isfinite(angle)) style_.angle = nqv::pmod(angle, 360);  // An angle still unset stays inherited.
    style_.vertical = vertical;
    invalidate();
}

void TextBoxImpl2::setMargin2(int left, int right, int top, int bottom) {
    style_.leftMargin = left;
    style_.rightMargin = right;
    style_.topMargin = top;
    style_.bottomMargin = bottom;
    // The horizontal margins reduce the width limit that the text is laid out with.
    invalidate();
}

void TextBoxImpl2::setWidth(int width) {
    style_.width = width;
    // A positive width becomes the maximum width too, while zero or less passes the mark.
    // `setSize` and `setGivenWidth` store a width without this step.
    setMaxWidth(width > 0 ? width : kUnset);
}

void TextBoxImpl2::setTruncate(int maxWidth, int maxLines) {
    style_.maxWidth = maxWidth;
    style_.maxLines = maxLines;
    invalidate();
}

// ---- Inheriting ----

/// The first box of this one's chain, counting from the link `from`, that sets an attribute. The root sets them all.
template <typename T>
const TextBoxImpl2& TextBoxImpl2::supplierOf(T Style::*attribute, T unset, const TextBoxImpl2* from) const {
    // The next link is asked of this box, not of the link reached, so an override of
    // `defaultAfter` governs the whole walk.
    const TextBoxImpl2* link = from ? from : this;
    while (link->style_.*attribute == unset) link = defaultAfter(*link);
    // Returning the box instead of the value lets callers read fields that have no mark of their
    // own, or resume the search from there.
    return *link;
}

int TextBoxImpl2::inherited(int Style::*attribute, int unset) const {
    return supplierOf(attribute, unset).style_.*attribute;
}

Point TextBoxImpl2::getOffset() const { return {inherited(&Style::x), inherited(&Style::y)}; }
int TextBoxImpl2::getGivenWidth() const { return inherited(&Style::width); }
int TextBoxImpl2::getGivenHeight() const { return inherited(&Style::height); }
int TextBoxImpl2::getFontIndex() const { return inherited(&Style::fontIndex); }
int TextBoxImpl2::getTextColor() const { return inherited(&Style::textColor, kUnsetColor); }
int TextBoxImpl2::getAlignment() const { return inherited(&Style::alignment); }
int TextBoxImpl2::getFillColor() const { return inherited(&Style::fillColor, kUnsetColor); }
int TextBoxImpl2::getRaisedEffect() const { return inherited(&Style::raisedEffect); }
int TextBoxImpl2::getMaxWidth() const { return inherited(&Style::maxWidth); }
int TextBoxImpl2::getMaxLines() const { return inherited(&Style::maxLines); }

// The pointer belongs to the supplying box, and does not outlive that box or a change of its font.
const char* TextBoxImpl2::getFontName() const { return supplierOf(&Style::fontIndex, kUnset).style_.font.c_str(); }
double TextBoxImpl2::getTextAngle() const { return supplierOf(&Style::angle, kNoValue).style_.angle; }
// Read from the box that supplies the angle, so a vertical flag on a box whose angle is still
// unset has no effect.
bool TextBoxImpl2::isVertical() const { return supplierOf(&Style::angle, kNoValue).style_.vertical; }

Margins TextBoxImpl2::getMargins() const {
    return adjustMargins({inherited(&Style::leftMargin), inherited(&Style::rightMargin), inherited(&Style::topMargin),
                          inherited(&Style::bottomMargin)});
}

double TextBoxImpl2::getFontHeight() const {
    // The width's mark decides for both sizes, so the height's initial 8 is not mistaken for a
    // setting. After `setFontSize(12)` the height is 12 and the width 0, and both getters give 12.
    const Style& style = supplierOf(&Style::fontWidth, kNoValue).style_;
    return style.fontHeight > 0 ? style.fontHeight : style.fontWidth;
}

double TextBoxImpl2::getFontWidth() const {
    const Style& style = supplierOf(&Style::fontWidth, kNoValue).style_;
    return style.fontWidth > 0 ? style.fontWidth : style.fontHeight;
}

int TextBoxImpl2::getEdgeColor() const {
    const TextBoxImpl2& supplier = supplierOf(&Style::edgeColor, kUnsetColor);
    if (supplier.style_.edgeColor != kAutoColor) return supplier.style_.edgeColor;
    // The search resumes at the box that asked for the automatic edge. If this box sets a red fill
    // and its default sets a blue one with an automatic edge, the edge is blue.
    return supplierOf(&Style::fillColor, kUnsetColor, &supplier).style_.fillColor;
}

std::optional<int> TextBoxImpl2::getExplicitMaxWidth() const {
    const TextBoxImpl2& supplier = supplierOf(&Style::maxWidth, kUnset);
    // Compares addresses, not values: a box that sets the same limit as the root still counts as
    // explicit.
    return &supplier == &root() ? std::nullopt : std::optional(supplier.style_.maxWidth);
}

}  // namespace plotwerk
