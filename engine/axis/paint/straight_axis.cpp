// The ticks, labels and marks of a horizontal or vertical axis.
#include <algorithm>
#include <cstdlib>

#include "axis/labels/axis_label.h"
#include "axis/paint/axis_painter.h"
#include "axis/paint/label_placement.h"

namespace plotwerk {
namespace {

using MarkImpl = AxisPainter::MarkImpl;

// `entry` belongs to the axis. `box` is owned here until `paintStraight` hands it to the entry,
// and an empty one marks a label that `discardOverlapping` removes.
struct PlacedLabel {
    AxisLabel* entry;
    std::unique_ptr<TextBoxImpl2> box;
    RankedLabel rank;
};

/// One run over an axis, for painting it or for measuring it.
class StraightAxis {
public:
    // Labels stand on the positive side when the sign of the gap and the outward direction agree:
    // a gap of -5 on an axis with outward 1 puts them on the negative side.
    StraightAxis(const AxisPainter& painter, Axis& axis)
        : painter_(painter),
          axis_(axis),
          vertical_(painter.isVertical()),
          outward_(painter.outward()),
          side_{.horizontal = !vertical_, .positive = (painter.labelGap >= 0) == (outward_ > 0)},
          shift_(int64_t{painter.labelShift} * (axis.isReversed() ? -1 : 1)) {}

    /// Comes before `placeLabels`, whose labels give way to these.
    void placeMarkLabels(AxisBounds& bounds);
    std::vector<PlacedLabel> placeLabels(const std::vector<double>& values, LabelLayouts& layouts) const;
    void includeLineAndTicks(AxisBounds& bounds) const;

    void paintTicks(DrawArea& area, const std::vector<double>& values) const;
    void paintMarks(DrawArea& area) const;

private:
    WidePoint pointAt(int64_t coor, int64_t across) const {
        return painter_.origin() + axisOffset(vertical_, coor, across);
    }
    bool reachesSurface(int64_t coor) const {
        const WidePoint point = pointAt(coor, 0);
        return painter_.isWithinReach(vertical_ ? point.y : point.x, !vertical_);
    }
    /// A colour axis has no plot area, so all its marks show here.
    bool showsMark(const MarkImpl& mark) const {
        return (mark.hasAutoLabel() || painter_.noAxisLine) && mark.isInRange();
    }

    int64_t distanceBeyondTicks() const;
    int64_t labelDistance() const;
    int64_t alignedMarkDistance(int alignment) const;
    bool leavesRoomForShift(int coor) const;
    bool isOnCrossingAxis(int coor) const;
    void paintTick(DrawArea& area, double value, const TickStyle& style) const;

    const AxisPainter& painter_;
    Axis& axis_;
    // Must stay declared before `side_`, as `outward_` must: members are initialized in order of
    // declaration, and the initializer of `side_` reads both.
    const bool vertical_;
    const int64_t outward_;
    const LabelSide side_;
    const int64_t shift_;  ///< Of the labels, toward the end of the axis.
    // Filled by `placeMarkLabels` with the automatic labels, and read by `placeLabels` to drop
    // tick labels in their way.
    std::vector<LabelExtent> markExtents_;
};

// ---- Distances from the line, in screen direction ----

int64_t StraightAxis::distanceBeyondTicks() const {
    // Ticks count only when they point to the side of the labels. With outward 1 and gap 4, length
    // 5 gives 9 and length -5 gives 4.
    const bool onTickSide = (painter_.labelGap < 0) == (painter_.majorTick.length < 0);
    return outward_ * (int64_t{painter_.labelGap} + (onTickSide ? painter_.majorTick.length : 0));
}

/// Labels that stand between the ticks need not clear them.
int64_t StraightAxis::labelDistance() const {
    const bool atTicks = axis_.getLabelOffset() == axis_.getTickOffset() && shift_ == 0;
    return atTicks || painter_.noAxisLine ? distanceBeyondTicks() : outward_ * painter_.labelGap;
}

/// The label of a mark on a colour bar stands on the bar or beside it.
int64_t StraightAxis::alignedMarkDistance(int alignment) const {
    const int64_t barEdge = outward_ * painter_.lineWidth;
    if (vertical_ ? isInCenterColumn(alignment) : isInMiddleRow(alignment)) return barEdge / 2;
    // The list form of `std::minmax` returns copies, so the pair may outlive the list. A bar edge
    // of 20 and ticks and gap reaching 29 give 0 and 29; with outward -1 the same sizes give -29
    // and 0.
    const auto [before, after] = std::minmax({barEdge, int64_t{0}, distanceBeyondTicks()});
    return (vertical_ ? isInLeftColumn(alignment) : isInTopRow(alignment)) ? before : after;
}

// ---- Layout ----

void StraightAxis::includeLineAndTicks(AxisBounds& bounds) const {
    bounds.include(axisOffset(vertical_, 0, outward_ * painter_.majorTick.length));
    bounds.include(axisOffset(vertical_, 0, outward_ * painter_.minorTick.length));
    if (painter_.noAxisLine) return;
    const int64_t extraWidth = int64_t{painter_.lineWidth} - 1;
    bounds.include(axisOffset(vertical_, 0, extraWidth / 2));
    bounds.include(axisOffset(vertical_, axis_.getLength(), extraWidth - extraWidth / 2));
}

void StraightAxis::placeMarkLabels(AxisBounds& bounds) {
    for (const auto& mark : painter_.marks) {
        if (!showsMark(*mark) || !mark->isLabelVisible()) continue;
        const int coor = axis_.getCoor(mark->getValue());
        if (mark->hasAutoLabel()) {
            side_.place(*mark, pointAt(coor, distanceBeyondTicks()));
            markExtents_.push_back(side_.extentOf(*mark));
        } else {
            const int alignment = mark->getAlignment();
            // The reflected anchor makes the label stand outside the chosen edge: alignment
            // `kLeft` fixes its right edge there. Its extent is not recorded, so tick labels do
            // not give way to it.
            anchorBox(*mark, pointAt(coor, alignedMarkDistance(alignment)), reflectAlignment(alignment));
        }
        bounds.include(*mark);
    }
}

bool StraightAxis::leavesRoomForShift(int coor) const {
    // Matches `shiftMovement`, which moves by one pixel less than the shift. With length 200,
    // space 30 and shift 10 the last coordinate that passes is 161; with shift -10 the first is
    // 39.
    if (shift_ > 0) return coor + shift_ - 1 <= int64_t{axis_.getLength()} - painter_.minLabelSpace;
    return shift_ == 0 || coor + shift_ + 1 >= painter_.minLabelSpace;
}

/// Whether the label at this coordinate gives way to an axis that crosses there. On a horizontal axis only those at the
/// ends do, so that of two axes through the origin one keeps its zero.
bool StraightAxis::isOnCrossingAxis(int coor) const {
    if (!vertical_ && coor != 0 && coor != axis_.getLength()) return false;
    const int64_t screenCoor = vertical_ ? pointAt(coor, 0).y : pointAt(coor, 0).x;
    // One pixel either way counts as a hit: a crossing at 150 claims 149 to 151.
    return std::any_of(std::begin(painter_.hintCoors), std::end(painter_.hintCoors),
                       [&](int hint) { return std::abs(screenCoor - hint) <= 1; });
}

std::vector<PlacedLabel> StraightAxis::placeLabels(const std::vector<double>& values, LabelLayouts& layouts) const {
    std::vector<PlacedLabel> labels;
    if (isTransparent(painter_.labelStyle.getTextColor())) return labels;

    const double offset = axis_.getLabelOffset();
    const int64_t distance = labelDistance();
    for (const double value : values) {
        // Each value must be one the axis holds a label for, as the result is used without a test
        // for null.
        AxisLabel& entry = *axis_.findLabel(value);
        if (!entry.showsText() || !axis_.isInRange(value + offset)) continue;
        const int coor = axis_.getCoor(value + offset);
        // Either end of the shift is enough: a tick beyond the surface may still have text that
        // begins within reach.
        if (!reachesSurface(coor) && !reachesSurface(coor + shift_)) continue;
        const bool automatic = entry.has(AxisLabel::HasPriority);
        if (!leavesRoomForShift(coor) || (automatic && value == 0 && isOnCrossingAxis(coor))) continue;

        auto box = std::make_unique<TextBoxImpl2>(painter_.labelStyle);
        box->setAlignment(side_.textAlignmentOf(*box));
        box->setText(entry.text.c_str());
        layouts.supply(*box);
        // Coordinates grow upward on a vertical axis while screen y grows downward, so a shift of
        // 8 is passed as -8 and the text ends above its tick.
        side_.place(*box, pointAt(coor, distance), vertical_ ? -shift_ : shift_);
        // The extent can be read only once the box is placed. Labels without `HasPriority` rank as
        // `kFixed`, yet they too give way to an overlapping mark label.
        const RankedLabel rank{side_.extentOf(*box), automatic ? entry.priority : RankedLabel::kFixed};
        if (!overlapsAny(rank.extent, markExtents_)) labels.push_back({&entry, std::move(box), rank});
    }
    return labels;
}

void discardOverlapping(std::vector<PlacedLabel>& labels) {
    std::vector<RankedLabel> ranks;
    ranks.reserve(labels.size());
    for (const PlacedLabel& label : labels) ranks.push_back(label.rank);
    const std::vector<bool> kept = removeOverlaps(ranks);
    for (size_t i = 0; i < labels.size(); ++i) {
        // Erasing here would shift the indexes that tie `kept` to `labels`, so dropped boxes are
        // emptied first and removed afterwards.
        if (!kept[i]) labels[i].box.reset();
    }
    std::erase_if(labels, [](const PlacedLabel& label) { return !label.box; });
}

// ---- Painting ----

/// A tick begins beside the line, or in its place if there is none.
void StraightAxis::paintTick(DrawArea& area, double value, const TickStyle& style) const {
    const int coor = axis_.getCoor(value);
    if (!style.isVisible() || !reachesSurface(coor)) return;
    const int sign = style.length > 0 ? 1 : -1;
    // With outward 1 a tick of length 5 covers 1 to 5 beside the line, or 0 to 4 when there is
    // none; length -5 mirrors this.
    const int inset = painter_.noAxisLine ? sign : 0;
    drawAxisLine(area, pointAt(coor, outward_ * (sign - inset)), pointAt(coor, outward_ * (style.length - inset)),
                 style.color, style.width);
}

void StraightAxis::paintTicks(DrawArea& area, const std::vector<double>& values) const {
    const double start = axis_.getTickStartValue();
    const double offset = axis_.getTickOffset();
    for (const double value : values) {
        const AxisLabel& entry = *axis_.findLabel(value);
        if (entry.has(AxisLabel::NoTick)) continue;
        // Where ticks stand between labels, the first label needs one on either side: start 0 with
        // offset 0.5 gives -0.5 here and 0.5 below. The comparison is exact, so this tick appears
        // only if the start is itself one of `values`.
        if (value == start) paintTick(area, value - offset, painter_.majorTick);
        if (axis_.isInRange(value + offset))
            paintTick(area, value + offset, painter_.tickStyle(entry.has(AxisLabel::MinorTick)));
    }
}

void StraightAxis::paintMarks(DrawArea& area) const {
    for (const auto& mark : painter_.marks) {
        if (!showsMark(*mark)) continue;
        paintTick(area, mark->getValue(), {painter_.majorTick.length, mark->getTickColor(), mark->getLineWidth()});
        if (mark->isLabelVisible()) mark->paint(&area, side_.textAlignmentOf(*mark));
    }
}

}  // namespace

// A null `area` gives a measuring run that goes through placement and enlarges `bounds`, then
// returns before painting.
void AxisPainter::paintStraight(Axis& axis, DrawArea* area, AxisBounds& bounds) {
    // Measuring leaves the painted labels alone: the image map still needs them.
    const std::vector<double> values = area ? resetPaintedLabels(axis) : axis.getTicks().toVector();

    StraightAxis straight(*this, axis);
    straight.includeLineAndTicks(bounds);
    straight.placeMarkLabels(bounds);
    labelLayouts_.adaptTo(labelStyle);
    std::vector<PlacedLabel> labels = straight.placeLabels(values, labelLayouts_);
    // Thinning applies to a horizontal axis. It precedes the next loop so that discarded labels
    // take no room in `bounds`.
    if (!isVertical()) discardOverlapping(labels);
    for (const PlacedLabel& label : labels) bounds.include(*label.box);
    if (!area) return;

    straight.paintTicks(*area, values);
    for (PlacedLabel& label : labels) {
        label.box->paint(area);
        label.entry->textBox = std::move(label.box);
    }
    // Comes last, so that marks cover the ticks and labels they meet.
    straight.paintMarks(*area);
}

}  // namespace plotwerk
