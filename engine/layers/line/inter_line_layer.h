#pragma once

#include "layers/layer.h"

namespace plotwerk {

/// Fills between two lines, in one colour where the first is on top and in another where the second is.
class InterLineLayer : public virtual Layer {
public:
    /// The two colours for where either line bridges missing values; a `gapColor21` of -1 is `gapColor12`.
    virtual void setGapColor(int gapColor12, int gapColor21) = 0;
};

}  // namespace plotwerk
