#pragma once

#include <vector>

#include "base/geometry.h"
#include "base/numeric.h"
#include "draw/line_obj.h"

namespace plotwerk {

/// A point of a line, in pixels.
struct XYPoint {
    double x = 0;
    double y = 0;
    bool gapAfter = false;  ///< The segment that starts here bridges missing values.

    PointF position() const { return {x, y}; }
};

/// A line of straight segments through points that rise or fall in x.
class MultiLine : public LineObj {
public:
    /// Appends the point of data item `index`. With a coordinate of `kNoValue` it marks a gap after the last point.
    virtual void setData(double x, double y, int /*index*/) {
        if (!isNoValue(x) && !isNoValue(y)) {
            points_.push_back({x, y});
        } else if (!points_.empty()) {
            points_.back().gapAfter = true;
        }
    }
    void reserve(int pointCount) { points_.reserve(pointCount); }

    /// Ends the filling. `getY` measures from the given origin; steps and curves take their shape here.
    virtual void layout(PointF origin) { origin_ = origin; }

    double getY(double x) final;
    const std::vector<XYPoint>& points() const { return points_; }

protected:
    std::vector<XYPoint> points_;

private:
    PointF origin_;
};

}  // namespace plotwerk
