// A free-standing axis, which runs in any direction.
#include <cmath>

#include "axis/labels/axis_label.h"
#include "axis/paint/axis_painter.h"
#include "axis/paint/label_placement.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// Labels stand as on the straight axis that is nearest in direction. A positive gap puts them on the right hand of
/// someone who walks along the axis.
LabelSide labelSideAt(double angle, int gap) {
    // Angles run clockwise from straight up. The bounds are shared out so that each exact diagonal
    // counts as vertical: 45 and 315 as up, 135 and 225 as down, which is what remains when no
    // flag is set.
    const bool pointsUp = angle <= 45 || angle >= 315;
    const bool pointsRight = angle > 45 && angle < 135;
    const bool pointsLeft = angle > 225 && angle < 315;
    // The right hand of the walker is the side of greater screen coordinates only for axes that
    // run up or right. At angle 180 with a gap of 5 the comparison gives false, so the labels
    // stand on the left of the screen.
    return {.horizontal = pointsRight || pointsLeft,
            .positive = (gap > 0) == (pointsUp || pointsRight),
            .centered = gap == 0};
}

// Serves a single painting: it holds references to the painter, the axis and the surface and must
// not outlive them.
class AngledAxis {
public:
    AngledAxis(const AxisPainter& painter, const Axis& axis, DrawArea& area)
        : painter_(painter),
          axis_(axis),
          area_(area),
          origin_(toPointF(painter.origin())),
          along_{std::sin(toRadians(painter.angle)), -std::cos(toRadians(painter.angle))},
          across_{-along_.y, along_.x},
          side_(labelSideAt(painter.angle, painter.labelGap)),
          showsLabels_(!isTransparent(painter.labelStyle.getTextColor())) {}

    void paintLine() const { drawLine(origin_, along_ * axis_.getLength(), painter_.lineColor, painter_.lineWidth); }

    /// Comes before `paintEntry`, whose labels give way to these.
    void placeMarkLabels() {
        for (const auto& mark : painter_.marks) {
            // An empty or transparent mark label reserves no room, so tick labels may stand there.
            if (!showsMark(*mark) || !mark->isLabelVisible()) continue;
            placeLabel(*mark, mark->getValue());
            markExtents_.push_back(side_.extentOf(*mark));
        }
    }

    void paintEntry(double value, AxisLabel& entry) const {
        if (!painter_.isWithinReach(pointOf(value))) return;
        // The tick comes before any test of the label, so it stays even where the label gives way
        // to a mark.
        if (!entry.has(AxisLabel::NoTick)) paintTick(value, painter_.tickStyle(entry.has(AxisLabel::MinorTick)));
        if (!showsLabels_ || !entry.showsText()) return;

        auto box = std::make_unique<AxisLabelPrototype>(painter_.labelStyle);
        box->setText(entry.text.c_str());
        placeLabel(*box, value);
        // Tick labels are tested against mark labels only, not against each other. One that gives
        // way leaves `entry.textBox` empty, as `resetPaintedLabels` left it.
        if (overlapsAny(side_.extentOf(*box), markExtents_)) return;
        box->setAlignment(side_.textAlignmentOf(*box));
        box->paint(&area_);
        entry.textBox = std::move(box);
    }

    void paintMarks() const {
        for (const auto& mark : painter_.marks) {
            if (!showsMark(*mark)) continue;
            // The width of the tick is that of the mark's line, so a line width of 0 hides the
            // tick too.
            paintTick(mark->getValue(), {painter_.majorTick.length, mark->getTickColor(), mark->getLineWidth()});
            // The alignment is handed over for this painting rather than set on the mark, because
            // `hasAutoLabel` recognises the mark by its stored alignment of -1.
            if (mark->isLabelVisible()) mark->paint(&area_, side_.textAlignmentOf(*mark));
        }
    }

private:
    static bool showsMark(const AxisPainter::MarkImpl& mark) { return mark.hasAutoLabel() && mark.isInRange(); }

    // Stays unrounded, so that ticks on a slanting axis start on its line; only label points are
    // rounded to whole pixels.
    PointF pointOf(double value) const { return origin_ + along_ * axis_.getExactCoor(value); }

    void drawLine(PointF from, PointF run, int color, int width) const {
        area_.line(from.x, from.y, from.x + run.x, from.y + run.y, color, width);
    }

    void paintTick(double value, const TickStyle& style) const {
        if (style.isVisible()) drawLine(pointOf(value), across_ * style.length, style.color, style.width);
    }

    void placeLabel(TextBoxImpl2& label, double value) const {
        const double gap = painter_.labelGap;
        const int tickLength = painter_.majorTick.length;
        // Where label and tick share a side, the gap counts from the tip of the tick. A gap of 5
        // puts the label 9 pixels out with a tick length of 4, but 5 pixels out with a length of
        // -4. A gap of 0 centres it on the line whatever the tick.
        const bool onTickSide = gap != 0 && (gap < 0) == (tickLength < 0);
        const PointF point = pointOf(value) + across_ * (onTickSide ? gap + tickLength : gap);
        side_.place(label, {roundToInt(point.x), roundToInt(point.y)});
    }

    const AxisPainter& painter_;
    const Axis& axis_;
    DrawArea& area_;
    const PointF origin_;
    const PointF along_;
    // `along_` turned a quarter clockwise on the screen, so positive lengths and gaps go to the
    // walker's right: up, (0, -1), gives (1, 0). It is computed from `along_`, which must
    // therefore be declared first.
    const PointF across_;
    const LabelSide side_;
    /// A label style with transparent text hides the tick labels, boxes and all, as on a straight axis.
    const bool showsLabels_;
    // Filled by `placeMarkLabels`; until then no tick label gives way.
    std::vector<LabelExtent> markExtents_;
};

}  // namespace

// Mark labels are placed early, so that tick labels can avoid them, but painted last, so that they
// and their ticks lie over everything else of the axis.
void AxisPainter::paintAngled(Axis& axis, DrawArea& area) {
    AngledAxis angled(*this, axis, area);
    angled.paintLine();
    angled.placeMarkLabels();
    for (const double value : resetPaintedLabels(axis)) angled.paintEntry(value, *axis.findLabel(value));
    angled.paintMarks();
}

}  // namespace plotwerk
