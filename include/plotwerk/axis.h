/* Axes and their marks. They all belong to the chart that made them. Lengths and gaps are in pixels. */
#ifndef PLOTWERK_AXIS_H
#define PLOTWERK_AXIS_H

#include "plotwerk/handles.h"

/* Axis: one scale of a chart, with its line, ticks, labels and title. Coordinates count from its start. */
PLOTWERK_API void CAxis_setLength(Axis* axis, int pixels);
PLOTWERK_API void CAxis_setAngle(Axis* axis, double degrees);
PLOTWERK_API void CAxis_setOffset(Axis* axis, int dx, int dy);
/* Pixels that the scale leaves free at the end and at the start of the axis. */
PLOTWERK_API void CAxis_setMargin(Axis* axis, int farMargin, int nearMargin);
PLOTWERK_API void CAxis_setIndent(Axis* axis, bool indent);
PLOTWERK_API int CAxis_getX(Axis* axis);
PLOTWERK_API int CAxis_getY(Axis* axis);
PLOTWERK_API int CAxis_getAlignment(Axis* axis);
PLOTWERK_API int CAxis_getThickness(Axis* axis);

/* Line, ticks and title. A colour or width of -1 follows the axis, the labels or the major ticks. */
PLOTWERK_API void CAxis_setColors(Axis* axis, int axisColor, int labelColor, int titleColor, int tickColor);
PLOTWERK_API void CAxis_setWidth(Axis* axis, int width);
PLOTWERK_API void CAxis_setTickLength(Axis* axis, int majorLength);
PLOTWERK_API void CAxis_setTickLength2(Axis* axis, int majorLength, int minorLength);
PLOTWERK_API void CAxis_setTickWidth(Axis* axis, int majorWidth, int minorWidth);
PLOTWERK_API void CAxis_setTickColor(Axis* axis, int majorColor, int minorColor);
/* In the units of the scale; a multiple of 1e200 counts in tick steps. */
PLOTWERK_API void CAxis_setTickOffset(Axis* axis, double offset);
PLOTWERK_API TextBox* CAxis_setTitle(Axis* axis, const char* text, const char* font, double fontSize, int fontColor);
PLOTWERK_API void CAxis_setTitlePos(Axis* axis, int alignment, int titleGap);

/* Labels. A text that begins with "-" has a minor tick, one with "~" no tick. The text boxes style all labels. */
PLOTWERK_API TextBox* CAxis_setLabelStyle(Axis* axis, const char* font, double fontSize, int fontColor,
                                          double fontAngle);
PLOTWERK_API TextBox* CAxis_setLabels(Axis* axis, const char* const* labels, int count);
PLOTWERK_API TextBox* CAxis_setLabels2(Axis* axis, const double* labels, int count, const char* format);
PLOTWERK_API void CAxis_addLabel(Axis* axis, double value, const char* label);
PLOTWERK_API void CAxis_setLabelStep(Axis* axis, int majorStep, int minorStep, int majorOffset, int minorOffset);
PLOTWERK_API void CAxis_setLabelGap(Axis* axis, int gap);
PLOTWERK_API void CAxis_setLabelOffset(Axis* axis, double offset);
PLOTWERK_API void CAxis_setLabelAlignment(Axis* axis, int alignment, int minLabelSpace);
PLOTWERK_API KVMLTable* CAxis_makeLabelTable(Axis* axis);
PLOTWERK_API KVMLTable* CAxis_getLabelTable(Axis* axis);
/* The values that have a tick or a label; valid until the axis changes. */
PLOTWERK_API void CAxis_getTicks(Axis* axis, const double** values, int* count);
/* Null if there is no label at exactly this value. */
PLOTWERK_API const char* CAxis_getLabel(Axis* axis, double value);
PLOTWERK_API const char* CAxis_getFormattedLabel(Axis* axis, double value, const char* format);

/* Label formats: templates with the fields {value} and {tickInc}. Filters come from CChart_encodeFilter. */
PLOTWERK_API void CAxis_setLabelFormat(Axis* axis, const char* format);
PLOTWERK_API void CAxis_setMultiFormat(Axis* axis, int filter1, const char* format1, int filter2, const char* format2,
                                       int labelSpan, bool promoteFirst);
PLOTWERK_API void CAxis_setMultiFormat2(Axis* axis, int filter, const char* format, int labelSpan, bool promoteFirst);
PLOTWERK_API void CAxis_setFormatCondition(Axis* axis, const char* condition, double operand);

/* Scale. A step of 0 leaves the ticks automatic, and a limit of 1.7e308 that end as well. */
PLOTWERK_API void CAxis_setAutoScale(Axis* axis, double topExtension, double bottomExtension, double zeroAffinity);
PLOTWERK_API void CAxis_setRounding(Axis* axis, bool roundMin, bool roundMax);
PLOTWERK_API void CAxis_setTickDensity(Axis* axis, int majorSpacing, int minorSpacing);
PLOTWERK_API void CAxis_setMinTickInc(Axis* axis, double step);
PLOTWERK_API void CAxis_setReverse(Axis* axis, bool reversed);
PLOTWERK_API void CAxis_setLinearScale(Axis* axis, double lower, double upper, double majorStep, double minorStep);
PLOTWERK_API void CAxis_setLinearScale2(Axis* axis, double lower, double upper, const char* const* labels, int count);
PLOTWERK_API void CAxis_setLinearScale3(Axis* axis, const char* format);
PLOTWERK_API void CAxis_setLogScale(Axis* axis, double lower, double upper, double majorStep, double minorStep);
PLOTWERK_API void CAxis_setLogScale2(Axis* axis, double lower, double upper, const char* const* labels, int count);
PLOTWERK_API void CAxis_setLogScale3(Axis* axis, const char* format);
PLOTWERK_API void CAxis_setDateScale(Axis* axis, double lower, double upper, double majorStep, double minorStep);
PLOTWERK_API void CAxis_setDateScale2(Axis* axis, double lower, double upper, const char* const* labels, int count);
PLOTWERK_API void CAxis_setDateScale3(Axis* axis, const char* format);
/* The other axis must outlive this one; null makes the scale automatic again. */
PLOTWERK_API void CAxis_syncAxis(Axis* axis, const Axis* other, double slope, double intercept);
PLOTWERK_API void CAxis_copyAxis(Axis* axis, const Axis* other);
PLOTWERK_API double CAxis_getMinValue(Axis* axis);
PLOTWERK_API double CAxis_getMaxValue(Axis* axis);
PLOTWERK_API int CAxis_getCoor(Axis* axis, double value);

/* Marks and zones: lines and bands across the plot area. */
PLOTWERK_API Mark* CAxis_addMark(Axis* axis, double value, int color, const char* text, const char* font,
                                 double fontSize);
PLOTWERK_API void CAxis_addZone(Axis* axis, double start, double end, int color);

/* Image maps of equal segments of the line, and of the painted labels. Valid until the axis makes the next one. */
PLOTWERK_API const char* CAxis_getAxisImageMap(Axis* axis, int segmentCount, int mapWidth, const char* url,
                                               const char* queryFormat, const char* extraAttr, int offsetX,
                                               int offsetY);
PLOTWERK_API const char* CAxis_getHTMLImageMap(Axis* axis, const char* url, const char* queryFormat,
                                               const char* extraAttr, int offsetX, int offsetY);

/* Mark: its text box is its label. A text or tick colour of -1 is the line colour. */
PLOTWERK_API TextBox* Mark2TextBox(Mark* mark);
PLOTWERK_API void CMark_setValue(Mark* mark, double value);
PLOTWERK_API void CMark_setMarkColor(Mark* mark, int lineColor, int textColor, int tickColor);
PLOTWERK_API void CMark_setLineWidth(Mark* mark, int width);
PLOTWERK_API void CMark_setDrawOnTop(Mark* mark, bool onTop);
PLOTWERK_API LineObj* CMark_getLine(Mark* mark);

#endif
