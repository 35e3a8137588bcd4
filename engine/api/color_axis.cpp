#include "plotwerk/color_axis.h"

#include "api/forward.h"
#include "axis/color/color_axis.h"

UPCAST(ColorAxis, Axis)
FORWARD(CColorAxis_setColorGradient, 6, &ColorAxis::setColorGradient)
FORWARD(CColorAxis_setColorScale, 5, &ColorAxis::setColorScale)
FORWARD(CColorAxis_setLevels, 2, &ColorAxis::setLevels)
FORWARD(CColorAxis_getColor, 2, &ColorAxis::getColor)
FORWARD(CColorAxis_setAxisPos, 4, &ColorAxis::setAxisPos)
FORWARD(CColorAxis_setCompactAxis, 2, &ColorAxis::setCompactAxis)
FORWARD(CColorAxis_setAxisBorder, 3, &ColorAxis::setAxisBorder)
FORWARD(CColorAxis_setBoundingBox, 4, &ColorAxis::setBoundingBox)
FORWARD(CColorAxis_setBoxMargin, 2, &ColorAxis::setBoxMargin)
FORWARD(CColorAxis_setBoxMargin2, 5, &ColorAxis::setBoxMargin2)
FORWARD(CColorAxis_setRoundedCorners, 5, &ColorAxis::setRoundedCorners)
FORWARD(CColorAxis_getBoxWidth, 1, &ColorAxis::getBoxWidth)
FORWARD(CColorAxis_getBoxHeight, 1, &ColorAxis::getBoxHeight)
