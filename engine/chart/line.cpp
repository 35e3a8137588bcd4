/*
 * Keeps the end points, colour and width of a straight line and hands them to the drawing area on
 * paint. The setters only store, so whatever was set last before painting is drawn.
 */
#include "chart/line.h"

#include "base/color.h"
#include "base/geometry.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

class LineImpl final : public Line {
public:
    void setPos(int x1, int y1, int x2, int y2) override {
        from_ = {x1, y1};
        to_ = {x2, y2};
    }
    void setColor(int color) override { color_ = color; }
    void setWidth(int width) override { width_ = width; }

    void paint(DrawArea* area) override { area->line(from_.x, from_.y, to_.x, to_.y, color_, width_); }

private:
    Point from_;
    Point to_;
    int color_ = kLineColor;
    int width_ = 1;
};

}  // namespace

Line* Line::create() { return new LineImpl; }

}  // namespace plotwerk
