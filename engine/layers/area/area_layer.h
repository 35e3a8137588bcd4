#pragma once

#include "layers/layer.h"

namespace plotwerk {

/// Fills the area between each data set and the base line, or the data set under it.
class AreaLayer : public virtual Layer {
public:
    /// The least thickness in pixels at which a stacked area gets a label.
    virtual void setMinLabelSize(int size) = 0;
    /// The colour that bridges missing values; the transparent colour leaves a gap.
    virtual void setGapColor(int color) = 0;
};

}  // namespace plotwerk
