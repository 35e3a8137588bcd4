// Where a fit that was made in pixels runs through the plot area. All coordinates are in the layer's own orientation.
#pragma once

#include <optional>
#include <vector>

#include "draw/line_obj.h"
#include "layers/layer_impl.h"
#include "layers/trend/regression.h"

namespace plotwerk {

/// The fitted curve as a line object. It has no values until it is given a fit, which must outlast its use.
class TrendLine final : public LineObj {
public:
    void setFit(const nqv::Regression* fit, Point plotCorner);
    double getY(double x) override;

private:
    const nqv::Regression* fit_ = nullptr;
    Point plotCorner_;
};

/// One edge of a band around the fitted curve.
class ErrBand final : public LineObj {
public:
    struct Reach {
        bool isConfidence = true;  ///< The error is that of the curve, not that of a further point.
        /// How many standard errors lie between curve and edge; positive for the upper edge.
        double errors = 0;
        /// For an exponential curve, whose errors are factors: the y from which it grows.
        std::optional<double> growthOrigin;
    };

    ErrBand(const nqv::Regression& fit, Point plotCorner, const Reach& reach)
        : fit_(fit), plotCorner_(plotCorner), reach_(reach) {}

    double getY(double x) override;

private:
    const nqv::Regression& fit_;
    Point plotCorner_;
    Reach reach_;
};

struct TrendSegment {
    Point from;
    Point to;
};

/// The part of a straight fit that lies in the plot area, if any.
std::optional<TrendSegment> computeTrendLine(const nqv::Regression& fit, const LayerFrame& plot);

/// The outline, x and y in turn, of a strip that reaches `reach` pixels to each side of a curve over some columns of
/// the plot area. Where the curve leaves the plot area the strip follows its edge. `corner` is where the plot area's
/// first pixel is drawn.
std::vector<int> outlineOfCurve(LineObj& curve, Point corner, int plotHeight, ColumnRange columns, int reach);

}  // namespace plotwerk
