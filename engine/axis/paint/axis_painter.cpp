/*
 * Runs the painting or measuring of one axis and holds the tests and tick styles that its branches
 * share. `paint` sends a free-standing axis to `paintAngled`; any other gets its line, then either
 * its label table or plain ticks and labels, then its title. Each of these steps is handed the
 * same bounds, so the title comes last, when they cover the rest.
 */
#include "axis/paint/axis_painter.h"

#include <algorithm>

#include "axis/labels/axis_label.h"
#include "draw/draw_area.h"

namespace plotwerk {

Rect AxisPainter::paint(Axis* axis, DrawArea* area) {
    AxisBounds bounds(origin());
    if (isFreeStanding()) {
        if (area) paintAngled(*axis, *area);
        return bounds.rect();
    }

    const WidePoint end = axisOffset(isVertical(), axis->getLength(), 0);
    bounds.include(end);
    const bool hasTable = axis->getLabelTable() != nullptr;
    // An axis with nothing to show still reports the extent of its line, though the line is not
    // drawn.
    if (!hasTable && !isAlwaysVisible() && axis->getTicks().empty()) return bounds.rect();

    if (area && !noAxisLine) drawAxisLine(*area, origin(), origin() + end, lineColor, lineWidth);
    if (hasTable) {
        paintLabelTable(*axis, area, bounds);
        // Set only when really painting, so a mere layout does not make `hasPainted` true.
        if (area) paintedTable_ = axis->getLabelTable();
    } else {
        paintStraight(*axis, area, bounds);
    }
    if (!title.isEmpty()) placeTitle(*axis, area, bounds);
    return bounds.rect();
}

bool AxisPainter::isWithinReach(int64_t screenCoor, bool alongX) const {
    if (!surface_) return true;
    const int64_t extent = alongX ? surface_->getWidth() : surface_->getHeight();
    return screenCoor >= -kOffSurfaceReach && screenCoor <= extent + kOffSurfaceReach;
}

bool AxisPainter::isSpanWithinReach(int64_t from, int64_t to, bool alongX) const {
    if (!surface_) return true;
    const int64_t extent = alongX ? surface_->getWidth() : surface_->getHeight();
    // A run that crosses the whole surface counts although both its ends lie outside.
    return std::max(from, to) >= -kOffSurfaceReach && std::min(from, to) <= extent + kOffSurfaceReach;
}

TickStyle AxisPainter::tickStyle(bool minor) const {
    if (!minor) return majorTick;
    // The length is not inherited: minor ticks of length 0 stay hidden beside visible major ones.
    return {minorTick.length, minorTick.color == kAutoColor ? majorTick.color : minorTick.color,
            minorTick.width == -1 ? majorTick.width : minorTick.width};
}

std::vector<double> resetPaintedLabels(Axis& axis) {
    std::vector<double> values = axis.getTicks().toVector();
    for (const double value : values) axis.findLabel(value)->textBox.reset();
    return values;
}

}  // namespace plotwerk
