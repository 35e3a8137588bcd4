#include "plotwerk/contour_layer.h"

#include "api/forward.h"
#include "layers/contour/contour_layer.h"

UPCAST(ContourLayer, Layer)
FORWARD(CContourLayer_setZData, 3, &ContourLayer::setZData)
FORWARD(CContourLayer_setZBounds, 3, &ContourLayer::setZBounds)
FORWARD(CContourLayer_setSmoothInterpolation, 2, &ContourLayer::setSmoothInterpolation)
FORWARD(CContourLayer_setContourColor, 3, &ContourLayer::setContourColor)
FORWARD(CContourLayer_setContourWidth, 3, &ContourLayer::setContourWidth)
FORWARD(CContourLayer_setExactContour, 3, plotwerk::overload<bool, bool>(&ContourLayer::setExactContour))
FORWARD(CContourLayer_setColorAxis, 6, &ContourLayer::setColorAxis)
FORWARD(CContourLayer_colorAxis, 1, &ContourLayer::colorAxis)
