// Where the values of an axis lie, and the painting that it leaves to its painter.
#include <cmath>

#include "axis/axis_impl.h"
#include "axis/pixel_coor.h"

namespace plotwerk {
namespace {

/// Calls `visit(value, isMinor)` for each tick, at the place to which the tick offset has moved it.
template <class Visit>
void forEachTick(const Axis& axis, const AxisLabelMap& labels, Visit visit) {
    // An offset leaves the start value without a tick on one side, so its label yields a second,
    // major one at start - offset: with start 0 and offset 0.5 the ticks are -0.5 and 0.5. The
    // sign of the offset decides which is visited first, which keeps the two in ascending order.
    // Only the moved tick is tested against the range.
    const double start = axis.getTickStartValue();
    const double offset = axis.getTickOffset();
    for (const auto& [value, label] : labels) {
        if (label.has(AxisLabel::NoTick)) continue;
        if (value == start && offset > 0) visit(start - offset, false);
        if (axis.isInRange(value + offset)) visit(value + offset, label.has(AxisLabel::MinorTick));
        if (value == start && offset < 0) visit(start - offset, false);
    }
}

}  // namespace

// ---- Coordinates ----

int Axis::getCoor(double value) const { return clampRound(getExactCoor(value)); }

double AxisImpl::getExactCoor(double value) const {
    if (link_ && !scale_.customMapping) {
        // The target supplies the coordinate, so the reversal, indent and margins of this axis
        // play no part. With slope 1.8 and intercept 32, the value 212 asks the target for the
        // place of 100. A circle of links ends in 0.
        return link_.ask(0.0, [&](const Axis& other) { return other.getExactCoor(link_.toTarget(value)); });
    }
    double fraction = scale_.customMapping ? toScaleValue(value) : scale_.mapping.toFraction(value);
    if (scale_.reversed) fraction = 1 - fraction;
    // Indenting keeps half a unit free at both ends. With ends 0 and 4 the span is 4 and the
    // length holds 5 units, so 0 lies at 0.5 / 5 = 0.1 and 4 at 4.5 / 5 = 0.9. The added 1 also
    // keeps the divisor above zero when both ends are equal.
    if (indent_ == kSwitchOn) {
        const double span = std::abs(getMaxValue() - getMinValue());
        fraction = (fraction * span + 0.5) / (span + 1);
    }
    return fraction * static_cast<double>(scaleLength()) + nearMargin_;
}

// The result is a view of `lists_`, which the next call on this axis overwrites. Minor ticks carry
// `kMinorTickBit` in their coordinate, so a reader must remove it to get the pixel.
IntArray AxisImpl::getTickCoors(bool withMinor) const {
    lists_.tickCoors.clear();
    forEachTick(*this, labels_, [&](double value, bool minor) {
        if (!minor || withMinor) lists_.tickCoors.push_back(getCoor(value) | (minor ? kMinorTickBit : 0));
    });
    return lists_.tickCoors;
}

// The two arrays run in parallel and stay owned by the axis; the next call refills them. Either
// pointer may be null when the caller does not need that array.
int AxisImpl::getVisibleTicks(double** values, char** minorFlags) const {
    lists_.tickValues.clear();
    lists_.minorFlags.clear();
    forEachTick(*this, labels_, [&](double value, bool minor) {
        lists_.tickValues.push_back(value);
        lists_.minorFlags.push_back(minor ? 1 : 0);
    });
    if (values) *values = lists_.tickValues.data();
    if (minorFlags) *minorFlags = lists_.minorFlags.data();
    return countOf(lists_.tickValues);
}

int AxisImpl::getThickness() {
    // Without a draw area the painter only measures. The box is relative to the start of the axis,
    // so a left edge of -35 means a thickness of 35; negating in 64 bits keeps the lowest int from
    // overflowing.
    const Rect box = painter_.paint(this, nullptr);
    switch (painter_.alignment) {
        case kBottom: return box.bottom;
        case kRight: return box.right;
        case kLeft: return clampToInt(-int64_t{box.left});
        case kTop: return clampToInt(-int64_t{box.top});
        default: return 0;
    }
}

// ---- Marks and zones ----

Mark* AxisImpl::addMark(double value, int color, const char* text, const char* font, double fontSize) {
    // The painter owns the mark. Each one is a separate heap object, so pointers handed out
    // earlier stay valid when the list grows.
    Mark& mark = *painter_.marks.emplace_back(std::make_unique<AxisPainter::MarkImpl>(*this, drawArea_, value));
    mark.setMarkColor(color);
    mark.setText(text);
    mark.setFontStyle(font);
    mark.setFontSize(fontSize);
    return &mark;
}

Mark* AxisImpl::getMark(int index) const {
    return hasIndex(painter_.marks, index) ? painter_.marks[index].get() : nullptr;
}

void AxisImpl::paintMarkLinesH(int left, int bottom, int width, int depthX, int depthY, bool onTop, bool frontFace) {
    painter_.paintMarkLines(*this, *drawArea_, {true, {left, bottom}, width, {depthX, depthY}}, onTop, frontFace);
}

void AxisImpl::paintMarkLinesV(int left, int bottom, int height, int depthX, int depthY, bool onTop, bool frontFace) {
    painter_.paintMarkLines(*this, *drawArea_, {false, {left, bottom}, height, {depthX, depthY}}, onTop, frontFace);
}

// Passes the same flag and width as `paintMarkLinesH`, so it pairs with that method and not with
// `paintMarkLinesV`.
void AxisImpl::paintVerticalZones(int left, int bottom, int width, int depthX, int depthY) {
    painter_.paintZones(*this, *drawArea_, {true, {left, bottom}, width, {depthX, depthY}});
}

void AxisImpl::paintHorizontalZones(int left, int bottom, int height, int depthX, int depthY) {
    painter_.paintZones(*this, *drawArea_, {false, {left, bottom}, height, {depthX, depthY}});
}

}  // namespace plotwerk
