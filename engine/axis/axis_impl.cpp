// The plain settings of an axis, and its link to another.
#include "axis/axis_impl.h"

#include <cmath>

#include "base/strings.h"

namespace plotwerk {
namespace {

/// Offsets of about this size count in tick steps.
constexpr double kRelativeOffsetUnit = 1e200;

// Accepts multiples of the unit from a millionth to a million, of either sign. Zero, NaN and
// infinity fail the test.
bool isRelativeOffset(double offset) { return std::abs(offset) >= 1e194 && std::abs(offset) <= 1e206; }

}  // namespace

Axis* Axis::create(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    // Allocated with new to match destroy(), which deletes the object.
    return new AxisImpl(chart, drawArea, formatter);
}

// ---- Place ----

void AxisImpl::setPos(int x, int y, int z) {
    painter_.position = {x, y};
    painter_.positionZ = z;
}

void AxisImpl::setMargin(int farMargin, int nearMargin) {
    farMargin_ = farMargin;
    nearMargin_ = nearMargin;
}

void AxisImpl::setLayoutHint(int first, int second) {
    painter_.hintCoors[0] = first;
    painter_.hintCoors[1] = second;
}

// The answer can change whenever labels_ is filled or emptied.
bool AxisImpl::isVisible() const { return painter_.isAlwaysVisible() || !labels_.empty(); }

// ---- Looks ----

void AxisImpl::setColors(int axisColor, int labelColor, int titleColor, int tickColor) {
    // Automatic colours are resolved at once, so a later change of the axis or label colour alone
    // does not reach ticks or title. Minor ticks keep their colour setting.
    painter_.lineColor = axisColor;
    painter_.labelStyle.setFontColor(labelColor);
    painter_.title.setFontColor(titleColor == kAutoColor ? labelColor : titleColor);
    painter_.majorTick.color = tickColor == kAutoColor ? axisColor : tickColor;
}

void AxisImpl::setTickLength(int majorLength) {
    // A length of 5 gives minor ticks of 3, and -5 gives -3, because integer division truncates
    // toward zero.
    painter_.majorTick.length = majorLength;
    painter_.minorTick.length = majorLength - majorLength / 2;  // Half, rounded away from zero.
}

void AxisImpl::setTickLength2(int majorLength, int minorLength) {
    painter_.majorTick.length = majorLength;
    painter_.minorTick.length = minorLength;
}

void AxisImpl::setTickWidth(int majorWidth, int minorWidth) {
    painter_.majorTick.width = majorWidth;
    painter_.minorTick.width = minorWidth;
}

void AxisImpl::setTickColor(int majorColor, int minorColor) {
    painter_.majorTick.color = majorColor;
    painter_.minorTick.color = minorColor;
}

void AxisImpl::setLabelAlignment(int alignment, int minLabelSpace) {
    painter_.labelShift = alignment;
    painter_.minLabelSpace = minLabelSpace;
}

// Returns the painter's own box, not a copy, so what the caller changes through the pointer
// changes the style itself.
TextBox* AxisImpl::setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    TextBox& style = painter_.labelStyle;
    style.setFontStyle(font);
    style.setFontSize(fontSize);
    style.setFontColor(fontColor);
    style.setFontAngle(fontAngle);
    return &style;
}

TextBox* AxisImpl::setTitle(const char* text, const char* font, double fontSize, int fontColor) {
    TextBox& title = painter_.title;
    title.setText(text);
    title.setFontStyle(isNullOrEmpty(font) ? AxisTitle::kDefaultFont : font);
    title.setFontSize(fontSize);
    title.setFontColor(fontColor);
    return &title;
}

void AxisImpl::setTitlePos(int alignment, int titleGap) {
    painter_.title.setAlignment(alignment);
    painter_.titleGap = titleGap;
}

// ---- Following another axis ----

void AxisImpl::syncAxis(const Axis* other, double slope, double intercept) {
    // Following an axis leaves its settings alone, but may have it compute its scale.
    link_ = AxisLink(other == this ? nullptr : const_cast<Axis*>(other), finiteOr(slope, 1), finiteOr(intercept, 0));
    scale_.type = link_ ? kScaleSynchronized : kScaleAutomatic;
}

// The order matters: syncAxis sets the link and resets the type, and only a link that holds then
// turns into a copy. With null or this axis the type stays automatic.
void AxisImpl::copyAxis(const Axis* other) {
    syncAxis(other, 1, 0);
    if (link_) scale_.type = kScaleCopied;
}

/// An axis that takes its ticks from another takes their offsets too.
double AxisImpl::offsetInForce(double offset, double (Axis::*ofOtherAxis)() const) const {
    // While the link is used, the offset set on this axis is ignored. The other one is scaled by
    // the slope, so 5 there with slope 2 is 10 here; the intercept plays no part, since an offset
    // is a distance. With roundMin switched off, a linked axis uses its own offset.
    if (link_ && scale_.request.roundMin != kSwitchOff) {
        return link_.ask(0.0, [&](const Axis& other) { return (other.*ofOtherAxis)() * link_.slope(); });
    }
    // With a tickStep of 20, an offset of 5e199 is half a step and gives 10, while a plain 5 stays
    // 5. The relative form follows the step in force at the time of the call.
    return isRelativeOffset(offset) ? offset / kRelativeOffsetUnit * scale_.tickStep : offset;
}

}  // namespace plotwerk
