#pragma once

#include <optional>
#include <vector>

#include "base/alignment.h"
#include "layers/scale_type.h"
#include "layers/vector/vector_painter.h"

namespace plotwerk {

/// The vectors of a vector layer, in an XY or a polar chart, and how their arrows stand to their points.
class VectorField {
public:
    /// Copies both arrays; NaN counts as missing.
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale);
    void setAlignment(int alignment) { alignment_ = alignment; }
    /// An `endMargin` of `kNoValue` equals `startMargin`.
    void setMargin(double startMargin, double endMargin);

    DoubleArray lengths() const { return lengths_; }
    DoubleArray directions() const { return directions_; }
    int lengthScale() const { return lengthScale_; }
    /// Whether lengths and directions are the coordinates of the tips. Where either list is empty, the next point's
    /// coordinate takes its place.
    bool hasEndPoints() const { return lengthScale_ == kEndPoints; }
    const char* defaultDataLabel() const { return hasEndPoints() ? "({x},{value})->({len},{dir})" : "({len},{dir|0})"; }

    /// A negative length turns an arrow round.
    static double directionOf(double direction, double length);
    /// Aligns the arrow of a vector that starts at its data point, and takes the margins off it. The sign of the length
    /// is ignored. There is none if nothing is left of it, or if it is not finite.
    std::optional<Arrow> place(Arrow vector) const;

private:
    std::vector<double> lengths_;
    std::vector<double> directions_;
    int lengthScale_ = kPixelScale;
    int alignment_ = kBottomCenter;
    double startMargin_ = 0;
    double endMargin_ = 0;
};

}  // namespace plotwerk
