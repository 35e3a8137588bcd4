// How an arc of an outline falls into pieces that each keep to one side of the vertical through its centre.
#pragma once

#include "base/geometry.h"

namespace plotwerk {

/// Calls `visit(from, to)` for each piece of the clockwise arc from angle `a0` to `a1` (degrees in [0, 360) from 12
/// o'clock), in order: the arc is cut where it passes the top or the bottom of its ellipse, and runs through 360 = 0
/// when `a1` is below `a0`. The ends are offsets from the centre with y pointing up, `ry` the vertical radius. An angle
/// that is not finite compares as neither below nor above another, so the arc then has a piece with an end that is not
/// finite, and the pieces that its finite end places. Outlines draw the latter alone, and fill nothing.
template <class Visit>
void forEachArcPiece(double a0, double a1, PointF start, PointF end, double ry, Visit&& visit) {
    const PointF top{0, ry};
    const PointF bottom{0, -ry};
    PointF pen = start;
    const auto arcTo = [&](PointF to) {
        visit(pen, to);
        pen = to;
    };

    if (a1 >= a0) {
        if (a0 < 180 && a1 > 180) arcTo(bottom);
    } else if (a0 < 180) {
        arcTo(bottom);
        arcTo(top);
    } else {
        arcTo(top);
        if (a1 <= 0) return;
        if (a1 > 180) arcTo(bottom);
    }
    arcTo(end);
}

}  // namespace plotwerk
