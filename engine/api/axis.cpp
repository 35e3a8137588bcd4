/*
 * Gives C callers flat functions for the members of Axis and Mark, with the object as the first
 * argument. The number in each FORWARD entry counts the C arguments, that object included, so it
 * has to change together with the member's parameter list. A call passes straight to the member
 * named in its entry, and no state is kept here between calls. Mark has few functions of its own,
 * because its text settings are reached by converting it to a TextBox.
 */
#include "plotwerk/axis.h"

#include "api/forward.h"
#include "axis/axis.h"
#include "axis/mark.h"

using namespace plotwerk;

// A getter such as getX counts 1, for the axis alone. A list travels as a pointer and a length, so
// setLabels counts 3: axis, pointer, length. Where a member has several overloads, its bare
// address is ambiguous and would not compile; overload<int, int> picks the setMargin that takes
// two ints, and setLogScale is picked by its four doubles in the same way.
FORWARD(CAxis_setLength, 2, &Axis::setLength)
FORWARD(CAxis_setAngle, 2, &Axis::setAngle)
FORWARD(CAxis_setOffset, 3, &Axis::setOffset)
FORWARD(CAxis_setMargin, 3, overload<int, int>(&Axis::setMargin))
FORWARD(CAxis_setIndent, 2, &Axis::setIndent)
FORWARD(CAxis_getX, 1, &Axis::getX)
FORWARD(CAxis_getY, 1, &Axis::getY)
FORWARD(CAxis_getAlignment, 1, &Axis::getAlignment)
FORWARD(CAxis_getThickness, 1, &Axis::getThickness)

FORWARD(CAxis_setColors, 5, &Axis::setColors)
FORWARD(CAxis_setWidth, 2, &Axis::setWidth)
FORWARD(CAxis_setTickLength, 2, &Axis::setTickLength)
FORWARD(CAxis_setTickLength2, 3, &Axis::setTickLength2)
FORWARD(CAxis_setTickWidth, 3, &Axis::setTickWidth)
FORWARD(CAxis_setTickColor, 3, &Axis::setTickColor)
FORWARD(CAxis_setTickOffset, 2, &Axis::setTickOffset)
FORWARD(CAxis_setTitle, 5, &Axis::setTitle)
FORWARD(CAxis_setTitlePos, 3, &Axis::setTitlePos)

FORWARD(CAxis_setLabelStyle, 5, &Axis::setLabelStyle)
FORWARD(CAxis_setLabels, 3, &Axis::setLabels)
FORWARD(CAxis_setLabels2, 4, &Axis::setLabels2)
FORWARD(CAxis_addLabel, 3, &Axis::addLabel)
FORWARD(CAxis_setLabelStep, 5, &Axis::setLabelStep)
FORWARD(CAxis_setLabelGap, 2, &Axis::setLabelGap)
FORWARD(CAxis_setLabelOffset, 2, &Axis::setLabelOffset)
FORWARD(CAxis_setLabelAlignment, 3, &Axis::setLabelAlignment)
FORWARD(CAxis_makeLabelTable, 1, &Axis::makeLabelTable)
FORWARD(CAxis_getLabelTable, 1, &Axis::getLabelTable)
FORWARD(CAxis_getTicks, 3, &Axis::getTicks)
FORWARD(CAxis_getLabel, 2, &Axis::getLabel)
FORWARD(CAxis_getFormattedLabel, 3, &Axis::getFormattedLabel)

FORWARD(CAxis_setLabelFormat, 2, &Axis::setLabelFormat)
FORWARD(CAxis_setMultiFormat, 7, &Axis::setMultiFormat)
FORWARD(CAxis_setMultiFormat2, 5, &Axis::setMultiFormat2)
FORWARD(CAxis_setFormatCondition, 3, &Axis::setFormatCondition)

FORWARD(CAxis_setAutoScale, 4, &Axis::setAutoScale)
FORWARD(CAxis_setRounding, 3, &Axis::setRounding)
FORWARD(CAxis_setTickDensity, 3, &Axis::setTickDensity)
FORWARD(CAxis_setMinTickInc, 2, &Axis::setMinTickInc)
FORWARD(CAxis_setReverse, 2, &Axis::setReverse)
FORWARD(CAxis_setLinearScale, 5, &Axis::setLinearScale)
FORWARD(CAxis_setLinearScale2, 5, &Axis::setLinearScale2)
FORWARD(CAxis_setLinearScale3, 2, &Axis::setLinearScale3)
FORWARD(CAxis_setLogScale, 5, overload<double, double, double, double>(&Axis::setLogScale))
FORWARD(CAxis_setLogScale2, 5, &Axis::setLogScale2)
FORWARD(CAxis_setLogScale3, 2, &Axis::setLogScale3)
FORWARD(CAxis_setDateScale, 5, &Axis::setDateScale)
FORWARD(CAxis_setDateScale2, 5, &Axis::setDateScale2)
FORWARD(CAxis_setDateScale3, 2, &Axis::setDateScale3)
FORWARD(CAxis_syncAxis, 4, &Axis::syncAxis)
FORWARD(CAxis_copyAxis, 2, &Axis::copyAxis)
FORWARD(CAxis_getMinValue, 1, &Axis::getMinValue)
FORWARD(CAxis_getMaxValue, 1, &Axis::getMaxValue)
FORWARD(CAxis_getCoor, 2, &Axis::getCoor)

FORWARD(CAxis_addMark, 6, &Axis::addMark)
FORWARD(CAxis_addZone, 4, &Axis::addZone)

FORWARD(CAxis_getAxisImageMap, 8, &Axis::getAxisImageMap)
FORWARD(CAxis_getHTMLImageMap, 6, &Axis::getHTMLImageMap)

UPCAST(Mark, TextBox)
FORWARD(CMark_setValue, 2, &Mark::setValue)
FORWARD(CMark_setMarkColor, 4, &Mark::setMarkColor)
FORWARD(CMark_setLineWidth, 2, &Mark::setLineWidth)
FORWARD(CMark_setDrawOnTop, 2, &Mark::setDrawOnTop)
FORWARD(CMark_getLine, 1, &Mark::getLine)
