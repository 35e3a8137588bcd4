#pragma once

#include <memory>
#include <vector>

#include "base/geometry.h"
#include "layers/bar/bar_shape.h"
#include "layers/bar/bar_spacing.h"

namespace plotwerk {

/// What all bars of a layer have in common. On a horizontal bar, the "top" is the right end and the "left" side is the
/// upper one.
struct BarFrame {
    bool horizontal = false;
    int depthAcross = 0;  ///< How far the back lies from the front: to the right of a vertical bar,
    int depthAlong = 0;   ///< and towards its top.
    PixelRange limits;    ///< Segments are cut to these pixels along the value axis, which lie out of sight.

    bool is3D() const { return depthAcross != 0 || depthAlong != 0; }
    /// The step in pixels towards the top.
    int up() const { return horizontal ? 1 : -1; }
    bool isAbove(double a, double b) const { return horizontal ? a > b : a < b; }
    Point toSurface(int across, int along) const { return horizontal ? Point{along, across} : Point{across, along}; }
    Rect toSurface(PixelRange across, PixelRange along) const;
};

/// Where bars start on a value axis.
struct BarBase {
    double coor = 0;
    bool growsDown = false;  ///< Settles the direction of bars and segments that have no length.
};

/// The part of a bar that stands for one value.
struct BarSegment {
    double from = 0;  ///< The exact coordinate of its inner end,
    double to = 0;    ///< and of its outer one.
    int top = 0;
    int bottom = 0;
    int fillColor = 0;
    int edgeColor = 0;

    PixelRange pixels() const { return {std::min(top, bottom), std::max(top, bottom)}; }
};

struct LabelAnchor {
    Point position;
    int alignment = 0;
    bool isAtBack = false;  ///< At the back of a 3-D bar, where later bars may hide it.
};

/// The values that share one place on the x axis, as segments that grow from the base in both directions.
class Bar {
public:
    Bar(const BarFrame& frame, std::shared_ptr<const BarShape> shape, PixelRange across, BarBase base)
        : frame_(frame), shape_(std::move(shape)), across_(across), base_(base), top_(base.coor), bottom_(base.coor) {}

    /// Extends the nearer end of the bar to a coordinate. Segments are numbered from 0 as they are added.
    void addSegment(double coor, int fillColor, int edgeColor);

    const BarFrame& frame() const { return frame_; }
    const BarShape& shape() const { return *shape_; }
    PixelRange across() const { return across_; }
    const std::vector<BarSegment>& segments() const { return segments_; }
    /// The segment whose colours the top of the bar takes. There must be one.
    const BarSegment& topSegment() const { return segments_[topSegment_]; }
    int topPixel() const { return pixelOf(top_); }
    int bottomPixel() const { return pixelOf(bottom_); }
    bool reachesAboveBase() const { return frame_.isAbove(top_, base_.coor); }
    bool reachesBelowBase() const { return frame_.isAbove(base_.coor, bottom_); }

    /// Outside that end of the bar which lies on the coordinate's side of the base.
    LabelAnchor getAggregateLabelAnchor(double coor) const;
    /// Inside a segment. The alignment is meant for one that grows upwards; a negative one is its outer end.
    LabelAnchor getDataLabelAnchor(int alignment, const BarSegment& segment) const;
    /// Replaces `outline` by a segment's hot spot. That of a flat bar's top segment is at least `minLength` long.
    void getImageMapOutline(int segment, int minLength, std::vector<int>& outline) const;

private:
    int pixelOf(double coor) const;

    BarFrame frame_;
    std::shared_ptr<const BarShape> shape_;
    PixelRange across_;
    BarBase base_;
    double top_;
    double bottom_;
    std::vector<BarSegment> segments_;
    int topSegment_ = 0;
};

}  // namespace plotwerk
