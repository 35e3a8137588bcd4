/*
 * Exports the bar-specific settings of a BarLayer to C callers; each entry hands its arguments to
 * the member of the same name.
 */
#include "plotwerk/bar_layer.h"

#include "api/forward.h"
#include "layers/bar/bar_layer.h"

using namespace plotwerk;

// C has no inheritance, so callers convert explicitly before using a function that takes a Layer.
UPCAST(BarLayer, Layer)

FORWARD(CBarLayer_setBarGap, 3, &BarLayer::setBarGap)
FORWARD(CBarLayer_setBarWidth, 3, &BarLayer::setBarWidth)
FORWARD(CBarLayer_setOverlapRatio, 3, &BarLayer::setOverlapRatio)
FORWARD(CBarLayer_setBarShape, 4, &BarLayer::setBarShape)
FORWARD(CBarLayer_setBarShape2, 5, &BarLayer::setBarShape2)
FORWARD(CBarLayer_setRoundedCorners, 5, &BarLayer::setRoundedCorners)
FORWARD(CBarLayer_setMinLabelSize, 2, &BarLayer::setMinLabelSize)
FORWARD(CBarLayer_setMinImageMapSize, 2, &BarLayer::setMinImageMapSize)
FORWARD(CBarLayer_setIconSize, 3, &BarLayer::setIconSize)
