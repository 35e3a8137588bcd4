#pragma once

#include "layers/line/line_layer.h"

namespace plotwerk {

/// The directions in which a curve must not overshoot its points.
enum Monotonicity : int {
    kMonotonicNone = 0,
    kMonotonicX = 1,
    kMonotonicY = 2,
    kMonotonicXY = 3,
    kMonotonicAuto = 4,  ///< Chosen from the data.
};

/// A line layer whose lines are cardinal splines.
class SplineLayer : public virtual LineLayer {
public:
    /// From 0, a round curve, to 1, straight segments.
    virtual void setTension(double tension) = 0;
    /// Takes a `Monotonicity`.
    virtual void setMonotonicity(int monotonicity) = 0;
};

}  // namespace plotwerk
