// Where the title of a horizontal or vertical axis stands.
#include <algorithm>
#include <cmath>

#include "axis/paint/axis_painter.h"

namespace plotwerk {
namespace {

// `anchor` is the point of the title that is put at `offset`. The default, used for an unknown
// alignment, is the origin itself with anchor 0.
struct TitlePlace {
    WidePoint offset;  ///< From the origin of the axis.
    int anchor = 0;
};

// `taken` is measured from the origin, like the result. With its bottom at 30 and a gap of 5,
// `kBottom` puts the middle of the title's top edge at y 35, so the anchor faces the axis.
TitlePlace horizontalTitlePlace(int alignment, const Rect& taken, int64_t length, int64_t gap) {
    const int64_t below = taken.bottom + gap;
    const int64_t above = taken.top - gap;
    switch (alignment) {
        case kBottomLeft: return {{0, below}, kTopLeft};
        case kBottom: return {{length / 2, below}, kTop};
        case kBottomRight: return {{length, below}, kTopRight};
        case kLeft: return {{-gap, 0}, kRight};
        case kCenter: return {{length / 2, 0}, kCenter};
        case kRight: return {{length + gap, 0}, kLeft};
        case kTopLeft: return {{0, above}, kBottomLeft};
        case kTop: return {{length / 2, above}, kBottom};
        case kTopRight: return {{length, above}, kBottomRight};
        // The variants ending in 2 stand beyond an end of the line, with a corner at its level:
        // this title lies left of the start and above the line.
        case kTopLeft2: return {{-gap, 0}, kBottomRight};
        case kTopRight2: return {{length + gap, 0}, kBottomLeft};
        case kBottomLeft2: return {{-gap, 0}, kTopRight};
        case kBottomRight2: return {{length + gap, 0}, kTopLeft};
        default: return {};
    }
}

/// The labels at the ends reach `overhang` pixels beyond the line.
TitlePlace verticalTitlePlace(int alignment, const Rect& taken, int64_t length, int64_t gap, int overhang) {
    const int64_t left = taken.left - gap;
    const int64_t right = taken.right + gap;
    const int64_t below = gap + overhang;
    // Screen y decreases toward the end of the axis: length 200, gap 5 and overhang 8 give -213,
    // while `below` is 13.
    const int64_t above = -length - gap - overhang;
    switch (alignment) {
        case kBottomLeft: return {{left, 0}, kBottomRight};
        case kBottom: return {{0, below}, kTop};
        case kBottomRight: return {{right, 0}, kBottomLeft};
        case kLeft: return {{left, -length / 2}, kRight};
        case kCenter: return {{0, -length / 2}, kCenter};
        case kRight: return {{right, -length / 2}, kLeft};
        case kTopLeft: return {{left, -length}, kTopRight};
        case kTop: return {{0, above}, kBottom};
        case kTopRight: return {{right, -length}, kTopLeft};
        case kTopLeft2: return {{0, above}, kBottomRight};
        case kTopRight2: return {{0, above}, kBottomLeft};
        case kBottomLeft2: return {{0, below}, kTopRight};
        case kBottomRight2: return {{0, below}, kTopLeft};
        default: return {};
    }
}

// `placeTitle` does not turn such titles by 90 degrees, as they stand above or below the line. The
// range test relies on the four variants ending in 2 having consecutive values from `kTopLeft2` to
// `kBottomRight2`.
bool isBeyondVerticalEnd(int alignment) {
    return alignment == kTop || alignment == kBottom || (alignment >= kTopLeft2 && alignment <= kBottomRight2);
}

/// Whether zero, where the other axis crosses, is so near the end that the title goes to the start.
bool isZeroNearEnd(const Axis& axis) {
    const double start = axis.getMinValue();
    const double end = axis.getMaxValue();
    const bool spansZero = (start < 0 && end > 0) || (start > 0 && end < 0);
    // The end nearer to zero decides: 0 to 100 gives false, -100 to 0 gives true, and equal
    // distances give true.
    if (!spansZero) return std::abs(start) >= std::abs(end);

    const int64_t length = axis.getLength();
    const int titleRoom = axis.isVertical() ? 20 : 50;
    // The stricter limit holds: a horizontal axis of length 200 needs zero at 160 or beyond, one
    // of length 400 at 350.
    return axis.getCoor(0) >= std::max(4 * length / 5, length - titleRoom);
}

int titleAlignment(const AxisPainter& painter, const Axis& axis) {
    if (painter.title.getAlignment() != kAxisAutoAlignment) return painter.title.getAlignment();

    const bool vertical = painter.isVertical();
    const bool runsThroughPlot =
        painter.hintCoors[0] != Axis::kNoLayoutHint || painter.hintCoors[1] != Axis::kNoLayoutHint;
    if (runsThroughPlot) {
        if (isZeroNearEnd(axis)) return vertical ? kBottom : kBottomLeft;
        return vertical ? kTop : kBottomRight;
    }
    // A colour bar stands between its labels and its title.
    if (!painter.noAxisLine) return painter.alignment;
    return vertical ? hReflectAlignment(painter.alignment) : vReflectAlignment(painter.alignment);
}

}  // namespace

void AxisPainter::placeTitle(const Axis& axis, DrawArea* area, AxisBounds& bounds) {
    const int where = titleAlignment(*this, axis);
    // Set before the title is anchored, since the angle changes the size of its box.
    title.setDefaultFontAngle(isVertical() && !isBeyondVerticalEnd(where) ? 90 : 0);

    const int overhang = truncToInt(0.75 * labelStyle.getFontHeight());
    // Reads `bounds` before the title is included, so ticks and labels must already be in it for
    // the title to clear them.
    const TitlePlace place = isVertical()
                                 ? verticalTitlePlace(where, bounds.rect(), axis.getLength(), titleGap, overhang)
                                 : horizontalTitlePlace(where, bounds.rect(), axis.getLength(), titleGap);
    anchorBox(title, origin() + place.offset, place.anchor);
    if (area) title.paint(area, place.anchor);
    bounds.include(title);
}

}  // namespace plotwerk
