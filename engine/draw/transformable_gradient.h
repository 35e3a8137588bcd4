#pragma once

#include "base/array_view.h"

namespace plotwerk {

/// A scale from values to colours, behind `DrawArea::transformableZColor`. It is read once, at the colour's first use.
class TransformableGradient {
public:
    virtual ~TransformableGradient() = default;
    virtual void destroy() { delete this; }

    /// The values at which the scale has its stops, ascending.
    virtual DoubleArray getThresholds() = 0;
    virtual int getColor(double value) = 0;
    /// True when colours blend between the thresholds, false when they form bands.
    virtual bool isSmooth() = 0;
};

}  // namespace plotwerk
