#pragma once

#include <vector>

#include "layers/line/multi_line.h"
#include "layers/line/spline_geometry.h"
#include "layers/line/spline_layer.h"

namespace plotwerk {

/// The directions in which the points never turn back.
Monotonicity detectMonotonicity(const std::vector<XYPoint>& points);

/// A line that `layout` replaces by a smooth curve through its points.
class CardinalSpline final : public MultiLine {
public:
    void setShape(const SplineShape& shape) { shape_ = shape; }
    void setData(double x, double y, int index) override;
    void layout(PointF origin) override;

    /// Two points are joined by a straight line.
    bool hasPointsToBend() const { return points_.size() > 2; }
    /// Whether `layout` has made a curve.
    bool isBent() const { return !pointOfItem_.empty(); }

    /// The piece of the curve that reaches from an item's point half way to its neighbours; empty if it has no point.
    /// Unless the curve `bridgesGaps`, a missing item leaves it without a neighbour on that side.
    std::vector<PointF> pieceAround(int item, bool bridgesGaps) const;

private:
    /// Replaces the points by the curve through `knots`, unless it would have more than `mostPoints`.
    bool bendThrough(const std::vector<XYPoint>& knots, const SplineShape& shape, int mostPoints);
    int pointOf(int item) const;
    int neighbourPoint(int item, int direction, bool bridgesGaps) const;
    double halfWayBetween(int a, int b) const;
    PointF positionAt(double place) const;

    SplineShape shape_;
    std::vector<int> itemOfPoint_;  ///< For the points as they were given.
    std::vector<int> pointOfItem_;  ///< Its index on the curve, or -1.
};

}  // namespace plotwerk
