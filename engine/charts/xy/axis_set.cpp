/*
 * Owns the axes of a chart, settles which side of the plot area they belong to, and places and
 * paints them. The arrangement's flags decide the sides of the main axes, and `onSide` works these
 * out anew instead of reading an axis's alignment. `placeAround` must run before scaling, as it
 * gives the axes their lengths. `placeAtOrigin` must run after it, since it looks up where 0 lies,
 * and it replaces the position and alignment of the axes that it moves.
 */
#include "charts/xy/axis_set.h"

#include <algorithm>

#include "base/alignment.h"
#include "chart/xy_chart.h"

namespace plotwerk {
namespace {

/// One of the two first axes, seen along the screen coordinate on which it would cross the other.
struct CrossingAxis {
    Axis& axis;
    bool atOrigin;
    int originCoor;      ///< Where it stands if it is at the origin.
    int sideCoor;        ///< Where it stands otherwise.
    const Axis& second;  ///< The axis across the plot area from it.
    // The coordinate of the side opposite to `sideCoor`.
    int secondCoor;
};

/// How far along the axis 0 lies or, if it is not on the scale, the end that is nearer to it.
double distanceToOrigin(const Axis& axis) {
    // `std::clamp` needs its bounds in ascending order, which a scale that runs from high to low
    // would not give. A scale from 20 to 100 yields the place of 20, and one from -50 to -10 that
    // of -10.
    const double first = axis.getMinValue();
    const double last = axis.getMaxValue();
    return axis.getExactCoor(std::clamp(0.0, std::min(first, last), std::max(first, last)));
}

/// Tells an axis that runs through the plot area where others cross it, so that its labels can make way.
void announceCrossings(const CrossingAxis& crossed, const CrossingAxis& crossing) {
    // An axis whose origin falls on either edge does not run through the plot area, so it needs no
    // hint.
    if (crossed.originCoor == crossed.sideCoor || crossed.originCoor == crossed.secondCoor) return;
    const int crossingCoor = crossing.atOrigin ? crossing.originCoor : crossing.sideCoor;
    crossed.axis.setLayoutHint(crossing.axis.isVisible() ? crossingCoor : Axis::kNoLayoutHint,
                               crossing.second.isVisible() ? crossing.secondCoor : Axis::kNoLayoutHint);
}

}  // namespace

AxisSet::AxisSet(BaseChart& chart) : chart_(chart) {
    // The four axes must exist before `assignSides`, which looks them up by index.
    for (int i = 0; i < kMainCount; ++i) append();
    assignSides();
}

Axis& AxisSet::append() {
    // The vector holds pointers, so references and pointers to axes handed out earlier stay valid
    // when it grows.
    axes_.push_back(std::unique_ptr<Axis>(Axis::create(&chart_, chart_.getRawDrawArea(), chart_.getFormatter())));
    axes_.back()->setPackable(true);  // packPlotArea may fit the plot area, and so these axes, to a box after scaling.
    return *axes_.back();
}

Axis* AxisSet::add(int side, int offset) {
    const bool horizontal = side == kBottom || side == kTop;
    // Checked before `append`, so that a wrong side leaves the set unchanged.
    if (!horizontal && side != kLeft && side != kRight) return nullptr;

    Axis& axis = append();
    axis.setAlignment(side);
    // Screen coordinates grow to the right and downwards, so outward is positive at the bottom and
    // right and negative at the left and top. An offset of 40 on the left side becomes (-40, 0).
    const int outward = PlotBox::limited(offset) * (side == kBottom || side == kRight ? 1 : -1);
    axis.setOffset(horizontal ? 0 : outward, horizontal ? outward : 0);
    return &axis;
}

int AxisSet::indexOf(const Axis* axis) const {
    const auto found = std::find_if(axes_.begin(), axes_.end(), [&](const auto& own) { return own.get() == axis; });
    return found == axes_.end() ? -1 : static_cast<int>(found - axes_.begin());
}

// ---- Sides ----

void AxisSet::rearrange(bool Arrangement::*flag, bool value) {
    arrangement_.*flag = value;
    assignSides();
}

// By default the top is a far side that shows x, and as `xAxisOnTop` is false it gets `kX2`. With
// `swapXY` the left side shows x; it is a near side, so it gets `kX`.
Axis& AxisSet::onSide(int side) const {
    const bool isFarSide = side == kTop || side == kRight;
    const bool showsX = (side == kBottom || side == kTop) != arrangement_.swapXY;
    if (showsX) return *axes_[isFarSide == arrangement_.xAxisOnTop ? kX : kX2];
    return *axes_[isFarSide == arrangement_.yAxisOnRight ? kY : kY2];
}

void AxisSet::assignSides() {
    for (const int side : {kBottom, kTop, kLeft, kRight}) onSide(side).setAlignment(side);
}

void AxisSet::placeAround(const PlotBox& box) const {
    const Rect wall = box.backWall();
    for (const auto& axis : axes_) {
        const int side = axis->getAlignment();
        // Bottom and left axes stand at the front edges of the box, top and right ones at the back
        // wall, which lies apart from them in a 3-D chart.
        if (side == kBottom || side == kLeft) axis->setPos(box.left, box.bottom());
        if (side == kRight) axis->setPos(wall.right, wall.bottom);
        if (side == kTop) axis->setPos(wall.left, wall.top);
        axis->setLength(axis->isVertical() ? box.height : box.width);
    }
}

void AxisSet::placeAtOrigin(const PlotBox& box) const {
    if (arrangement_.originMode == 0) return;
    const auto describe = [&](int index, int originCoor, int nearSide, int nearCoor, int farCoor) {
        Axis& axis = *axes_[index];
        const bool isNear = &axis == &onSide(nearSide);
        return CrossingAxis{
            .axis = axis,
            .atOrigin = (arrangement_.originMode & (index == kX ? kXAxisAtOrigin : kYAxisAtOrigin)) != 0,
            .originCoor = originCoor,
            .sideCoor = isNear ? nearCoor : farCoor,
            .second = *axes_[index == kX ? kX2 : kY2],
            .secondCoor = isNear ? farCoor : nearCoor};
    };

    const int horizontalIndex = arrangement_.swapXY ? kY : kX;
    const int verticalIndex = arrangement_.swapXY ? kX : kY;
    // A point on the horizontal axis tells where the vertical one stands, and the other way round.
    // If the box starts at 50 and 0 lies 100 along the horizontal axis, the vertical axis goes to
    // x = 150. Distances on the vertical axis count up from the bottom and are therefore
    // subtracted.
    const int x = PlotBox::limited(roundToInt(box.left + distanceToOrigin(*axes_[horizontalIndex])));
    const int y = PlotBox::limited(roundToInt(box.bottom() - distanceToOrigin(*axes_[verticalIndex])));
    const CrossingAxis horizontal = describe(horizontalIndex, y, kBottom, box.bottom(), box.top);
    const CrossingAxis vertical = describe(verticalIndex, x, kLeft, box.left, box.right());

    if (horizontal.atOrigin) {
        // The alignment follows from where the axis ends up, not from the side it came from.
        horizontal.axis.setAlignment(y == box.top ? kTop : kBottom);
        horizontal.axis.setPos(box.left, y);
        announceCrossings(horizontal, vertical);
    }
    if (vertical.atOrigin) {
        vertical.axis.setAlignment(x == box.right() ? kRight : kLeft);
        vertical.axis.setPos(x, box.bottom());
        announceCrossings(vertical, horizontal);
    }
}

// ---- Painting ----

/// The zones and marks of the main axes lie over those of further ones.
std::vector<Axis*> AxisSet::inOrderOfDecoration() const {
    std::vector<Axis*> order;
    for (int index = size() - 1; index >= kMainCount; --index) order.push_back(axes_[index].get());
    for (const int side : {kRight, kLeft, kTop, kBottom}) order.push_back(&onSide(side));
    return order;
}

void AxisSet::paintZones(const PlotBox& box) const {
    for (Axis* axis : inOrderOfDecoration()) {
        if (axis->isVertical()) {
            axis->paintVerticalZones(box.left, box.bottom(), box.width, box.depthX, box.depthY);
        } else {
            axis->paintHorizontalZones(box.left, box.bottom(), box.height, box.depthX, box.depthY);
        }
    }
}

void AxisSet::paintAxisPass(const PlotBox& box, bool onTop) const {
    for (Axis* axis : inOrderOfDecoration()) {
        // Goes by the current alignment, which `placeAtOrigin` may have changed.
        const int side = axis->getAlignment();
        const bool frontFace = onTop && (side == kRight || side == kTop);
        if (side == kLeft || side == kRight) {
            axis->paintMarkLinesH(box.left, box.bottom(), box.width, box.depthX, box.depthY, onTop, frontFace);
        } else if (side == kBottom || side == kTop) {
            axis->paintMarkLinesV(box.left, box.bottom(), box.height, box.depthX, box.depthY, onTop, frontFace);
        }
    }
}

void AxisSet::paint() const {
    // Runs backwards, so that the first x axis is painted last and lies over the others.
    for (auto axis = axes_.rbegin(); axis != axes_.rend(); ++axis) (*axis)->paint();
}

}  // namespace plotwerk
