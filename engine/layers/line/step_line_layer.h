#pragma once

#include "layers/line/line_layer.h"

namespace plotwerk {

/// A line layer whose lines run in level steps.
class StepLineLayer : public virtual LineLayer {
public:
    /// Where a point lies on its step: `kLeft`, `kCenter` or `kRight`.
    virtual void setAlignment(int alignment) = 0;
};

}  // namespace plotwerk
