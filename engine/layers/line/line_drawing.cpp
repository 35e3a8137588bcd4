/*
 * Samples a line object at pixel columns and draws the result as thinned polylines. `LineObjDraw`
 * walks the visible columns from left to right and passes each segment that can show to a pen. The
 * pen collects joined segments of one colour and draws them when the colour changes, when the line
 * is interrupted, or at the final flush.
 */
#include "layers/line/line_drawing.h"

#include <algorithm>
#include <vector>

#include "base/color.h"
#include "base/reduce_line.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

constexpr double kThinningTolerance = 0.3;

/// Gathers joined segments of one colour, and draws them with as few points as keep their shape.
class ThinningPen {
public:
    ThinningPen(const LayerPainter& painter, int lineWidth) : painter_(painter), lineWidth_(lineWidth) {
        painter_.initLineTo();
    }

    void addSegment(PointF from, PointF to, int color) {
        // Comparing x is enough: a skipped segment leaves the last point at an earlier column, so
        // the next one starts a new run.
        const bool joins = !run_.empty() && run_.back().x == from.x;
        if (!joins || color != color_) {
            // Flushing comes before `color_` changes, because the collected run is drawn in the
            // old colour.
            flush();
            if (!joins) painter_.initLineTo();
            color_ = color;
            run_.push_back(from);
        }
        run_.push_back(to);
    }

    void flush() {
        const std::vector<PointF> kept = nqv::reducedLine(run_, kThinningTolerance);
        for (size_t i = 1; i < kept.size(); ++i)
            painter_.lineTo(kept[i - 1].x, kept[i - 1].y, kept[i].x, kept[i].y, color_, lineWidth_);
        run_.clear();
    }

private:
    const LayerPainter& painter_;
    const int lineWidth_;
    int color_ = kTransparent;
    std::vector<PointF> run_;
};

bool showsInBox(double y0, double y1, double height) {
    return isUsableValue(y0) && isUsableValue(y1) && std::max(y0, y1) >= 1 && std::min(y0, y1) <= height - 1;
}

}  // namespace

void LineObjDraw(const LayerPainter& painter, LineObj* line, int color, int gapColor, int lineWidth, int x, int y,
                 int width, int height) {
    if (width < 1 || lineWidth < 0 || (isTransparent(color) && isTransparent(gapColor))) return;
    const Rect previousClip = painter.pushClipRect(x, y, width, height);
    ThinningPen pen(painter, lineWidth);

    const ColumnRange shown = painter.visibleColumns(x, width, kOffSurfaceReach + int64_t{2} * lineWidth);
    const int step = columnStep(shown.count());
    double y0 = line->getY(shown.first);
    for (double column = shown.first; column < shown.end - 1;) {
        // The last step is cut short to hit the final column: with a step of 4 and an end of 11,
        // the columns are 0, 4, 8 and 10.
        const double next = std::min(column + step, shown.end - 1.0);
        // `isGap` takes no column, so it is asked before `getY(next)` reads further along the
        // line.
        const int segmentColor = line->isGap() ? gapColor : color;
        const double y1 = line->getY(next);
        if (!isTransparent(segmentColor) && showsInBox(y0, y1, height))
            pen.addSegment({x + column, y + y0}, {x + next, y + y1}, segmentColor);
        y0 = y1;
        column = next;
    }
    // Draws the last run, which no later segment would push out, while the clip rectangle still
    // applies.
    pen.flush();
    painter.initLineTo();
    painter.popClipRect(previousClip);
}

}  // namespace plotwerk
