/*
 * Exports AreaLayer's own two setters to C callers, who reach Layer's through the conversion.
 */
#include "plotwerk/area_layer.h"

#include "api/forward.h"
#include "layers/area/area_layer.h"

using namespace plotwerk;

UPCAST(AreaLayer, Layer)

FORWARD(CAreaLayer_setMinLabelSize, 2, &AreaLayer::setMinLabelSize)
FORWARD(CAreaLayer_setGapColor, 2, &AreaLayer::setGapColor)
