#pragma once

#include "layers/layer.h"
#include "layers/scale_type.h"

namespace plotwerk {

/// Draws an arrow at each point.
class VectorLayer : public virtual Layer {
public:
    /// Directions are degrees clockwise from straight up; `lengthScale` is a `ScaleType`.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) = 0;
    /// The size of the head in pixels.
    virtual void setArrowHead(int width, int height) = 0;
    /// The outline of the head and of the stem, x and y in turn.
    virtual void setArrowHead2(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    /// Which part of the arrow lies at the point: `kBottomCenter` its tail, `kCenter` its middle, `kTopCenter` its tip.
    virtual void setArrowAlignment(int alignment) = 0;
    /// The size of the legend icon in pixels.
    virtual void setIconSize(int height, int width) = 0;
    /// Shortens the arrows at tail and tip, in pixels. An `endMargin` of `kNoValue` equals `startMargin`.
    virtual void setVectorMargin(double startMargin, double endMargin) = 0;
};

}  // namespace plotwerk
