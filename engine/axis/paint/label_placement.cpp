/*
 * Hangs a label box on a point beside an axis and tells which stretch along the axis it then
 * covers. `LabelSide` derives an anchor from the text angle and the side of the axis, then hands
 * it to the variant for a horizontal or a vertical axis. `place` and `extentOf` derive that anchor
 * separately, so the angle must not change between them, and `place` comes first because the
 * extent is read from the position of the box.
 */
#include "axis/paint/label_placement.h"

#include "axis/paint/axis_text_boxes.h"
#include "base/alignment.h"

namespace plotwerk {
namespace {

/// What a corner anchor is moved by, so that the middle of the line of text points at the tick.
int64_t halfLineOf(const TextBoxImpl2& label) { return (int64_t{roundToInt(label.getFontHeight())} + 1) / 2; }

// A box anchored by a corner already covers the pixel of that corner, so the move is one less than
// the shift: 5 gives 4 and -5 gives -4. Callers rule out zero, which would give 1.
int64_t shiftMovement(int64_t shift) { return shift > 0 ? shift - 1 : shift + 1; }

void placeLabelV(TextBoxImpl2& label, WidePoint point, int anchor, int64_t shift) {
    if (isInTopRow(anchor)) {
        point.y -= halfLineOf(label);
    } else if (isInBottomRow(anchor)) {
        point.y += halfLineOf(label);
    } else if (shift != 0) {
        const int topCorner = anchor == kLeft ? kTopLeft : kTopRight;
        anchor = shift > 0 ? topCorner : vReflectAlignment(topCorner);
        point.y += shiftMovement(shift);
    }
    anchorBox(label, point, anchor);
}

void placeLabelH(TextBoxImpl2& label, WidePoint point, int anchor, int64_t shift) {
    if (isInLeftColumn(anchor)) point.x -= halfLineOf(label);
    if (isInRightColumn(anchor)) {
        point.x += halfLineOf(label);
    } else if (shift != 0) {
        const int leftCorner = isInTopRow(anchor) ? kTopLeft : kBottomLeft;
        anchor = shift > 0 ? leftCorner : hReflectAlignment(leftCorner);
        point.x += shiftMovement(shift);
    }
    anchorBox(label, point, anchor);
}

LabelExtent labelExtentV(const TextBoxImpl2& label, int anchor) {
    const int64_t top = label.getTopY();
    // Both ends are inclusive: a box at 100 with height 20 covers 100 to 119, and slanted text of
    // font height 10 anchored at its bottom counts as 109 to 119.
    const int64_t bottom = top + label.getHeight() - 1;
    const int line = roundToInt(label.getFontHeight());
    if (isInBottomRow(anchor)) return {bottom - line, bottom};
    return {top, isInTopRow(anchor) ? top + line : bottom};
}

LabelExtent labelExtentH(const TextBoxImpl2& label, int anchor) {
    const int64_t left = label.getLeftX();
    const int64_t right = left + label.getWidth() - 1;
    const int line = roundToInt(label.getFontWidth());
    if (isInRightColumn(anchor)) return {right - line, right};
    return {left, isInLeftColumn(anchor) ? left + line : right};
}

}  // namespace

int defaultLabelAlignment(const TextBoxImpl2& label, bool positiveSide, bool horizontal) {
    // Text turned by half a circle has the same slope, so 225 degrees is treated as 45, which
    // gives `kTopRight` below a horizontal axis. The limits themselves, such as 15 and 75, keep
    // the middle of the edge.
    const double angle = nqv::pmod(label.getTextAngle(), 180);
    int anchor = horizontal ? kTop : kLeft;
    if (angle > 15 && angle < 75) anchor = horizontal ? kTopRight : kBottomLeft;
    if (angle > 105 && angle < 165) anchor = kTopLeft;
    return positiveSide ? anchor : reflectAlignment(anchor);
}

int LabelSide::anchorOf(const TextBoxImpl2& label) const {
    return centered ? kCenter : defaultLabelAlignment(label, positive, horizontal);
}

int LabelSide::textAlignmentOf(const TextBoxImpl2& label) const {
    return label.getAlignment() == kAxisAutoAlignment ? anchorOf(label) : label.getAlignment();
}

void LabelSide::place(TextBoxImpl2& label, WidePoint point, int64_t shift) const {
    (horizontal ? placeLabelH : placeLabelV)(label, point, anchorOf(label), shift);
}

LabelExtent LabelSide::extentOf(const TextBoxImpl2& label) const {
    return (horizontal ? labelExtentH : labelExtentV)(label, anchorOf(label));
}

bool overlapsAny(const LabelExtent& extent, const std::vector<LabelExtent>& others) {
    return std::any_of(others.begin(), others.end(), [&](const LabelExtent& other) { return extent.overlaps(other); });
}

}  // namespace plotwerk
