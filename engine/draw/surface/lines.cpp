// Single lines and joined runs of them.
#include <algorithm>

#include "draw/surface/draw_area_impl.h"

namespace plotwerk {
namespace {

// True only if both ends lie beyond the same edge, since then the whole line does. Ends beyond
// opposite edges may still cross the surface.
bool bothOutside(double a, double b, int extent) { return (a < 0 && b < 0) || (a > extent - 1 && b > extent - 1); }

// The line is a rectangle one pixel high or wide, with both ends included, so clipping it is a
// plain intersection.
void recordClipped(MetaDraw& recorder, const Rect& line, const Rect& clip, int color) {
    const Rect visible = line.intersected(clip);
    if (isTransparent(color) || visible.isEmpty()) return;
    recorder.line(visible.left, visible.top, visible.right, visible.bottom, color, 1);
}

}  // namespace

void DrawAreaImpl::hline(int x1, int x2, int y, int color) {
    // Sorting the ends lets callers give them in either order; an unsorted rectangle would count
    // as empty.
    recordClipped(*recorder_, {std::min(x1, x2), y, std::max(x1, x2), y}, clip_, getARGBColor(color));
}

void DrawAreaImpl::vline(int y1, int y2, int x, int color) {
    recordClipped(*recorder_, {x, std::min(y1, y2), x, std::max(y1, y2)}, clip_, getARGBColor(color));
}

void DrawAreaImpl::line(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    const int paint = getARGBColor(color);
    if (isTransparent(paint) || lineWidth < 1) return;
    // Tests against the surface, not against clip_, and leaves a partly visible line at its full
    // length.
    if (bothOutside(x1, x2, size_.width) || bothOutside(y1, y2, size_.height)) return;
    // A line wider than the longer side is limited to that side.
    recorder_->line(x1, y1, x2, y2, paint, std::min(lineWidth, std::max(size_.width, size_.height)));
}

void DrawAreaImpl::polyLine(double x1, double y1, double x2, double y2, int color, int lineWidth) {
    const int paint = getARGBColor(color);
    // Unlike in line(), a segment outside the surface is recorded too, so that the joined run
    // keeps its points.
    if (!isTransparent(paint) && lineWidth >= 1) recorder_->polyLine(x1, y1, x2, y2, paint, lineWidth);
}

void DrawAreaImpl::multiLine(double x1, double y1, double x2, double y2, int lineWidth) {
    recorder_->multiLine(x1, y1, x2, y2, lineWidth);
}

void DrawAreaImpl::flushLines() { recorder_->flushLines(); }

}  // namespace plotwerk
