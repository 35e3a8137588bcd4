#pragma once

#include <optional>

namespace plotwerk {

class Canvas;
class Paint;

struct LineSegment {
    double x0, y0, x1, y1;
};

/// Paints a straight line that is `width` pixels across its minor axis. With an even width the extra pixel lies to the
/// left of the direction of travel.
void paintLine(Canvas& canvas, const LineSegment& line, const Paint& paint, int width);

/// Paints a chain of segments and fills the notch that two thick ones leave where the chain turns a corner.
class PolyLinePainter {
public:
    explicit PolyLinePainter(Canvas& canvas) : canvas_(canvas) {}

    /// The next segment joins nothing.
    void begin() { previous_.reset(); }
    /// The next segment joins `leadIn`, which is not painted.
    void start(const LineSegment& leadIn, int width);
    void add(const LineSegment& line, int color, int width);

private:
    Canvas& canvas_;
    std::optional<LineSegment> previous_;
    int previousWidth_ = 0;
};

}  // namespace plotwerk
