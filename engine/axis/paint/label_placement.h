// Setting a label beside an axis line.
#pragma once

#include <vector>

#include "axis/paint/axis_geometry.h"
#include "axis/paint/label_overlap.h"

namespace plotwerk {

/// The point of a label that faces the axis: the middle of an edge, or for slanted text the corner at which it ends.
/// The positive side is below a horizontal axis and right of a vertical one.
int defaultLabelAlignment(const TextBoxImpl2& label, bool positiveSide, bool horizontal);

/// Where the labels of an axis stand.
struct LabelSide {
    bool horizontal;
    bool positive;
    bool centered = false;  ///< On the line itself.

    int anchorOf(const TextBoxImpl2& label) const;
    /// How the text stands in its box: by its own alignment, or toward the axis.
    int textAlignmentOf(const TextBoxImpl2& label) const;

    /// Hangs a label on a point of the screen. With a `shift`, in screen pixels along the axis, it does not straddle
    /// the point but begins that far after it, or ends that far before it if the shift is negative.
    void place(TextBoxImpl2& label, WidePoint point, int64_t shift = 0) const;
    /// Of a placed label. Slanted text counts with the thickness of one line, since it may reach over its neighbours.
    LabelExtent extentOf(const TextBoxImpl2& label) const;
};

bool overlapsAny(const LabelExtent& extent, const std::vector<LabelExtent>& others);

}  // namespace plotwerk
