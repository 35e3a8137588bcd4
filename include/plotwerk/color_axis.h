/* The colour axis of contour layers and 3-D charts, which own it: a colour scale, shown as a bar with ticks and labels.
 */
#ifndef PLOTWERK_COLOR_AXIS_H
#define PLOTWERK_COLOR_AXIS_H

#include "plotwerk/handles.h"

PLOTWERK_API Axis* ColorAxis2Axis(ColorAxis* axis);

/* Colours. An underflow or overflow colour of -1 is the colour at that end of the scale. */
/* The palette from low to high; none for blue to red. */
PLOTWERK_API void CColorAxis_setColorGradient(ColorAxis* axis, bool isContinuous, const int* colors, int colorCount,
                                              int underflowColor, int overflowColor);
/* Values and colours in turn: bands between the values if a value comes last, blends if a colour does. */
PLOTWERK_API void CColorAxis_setColorScale(ColorAxis* axis, const double* colorStops, int count, int underflowColor,
                                           int overflowColor);
PLOTWERK_API void CColorAxis_setLevels(ColorAxis* axis, int maxLevels);
PLOTWERK_API int CColorAxis_getColor(ColorAxis* axis, double z);

/* Place and bar. The alignment names the point of the box that lies at (x, y). */
PLOTWERK_API void CColorAxis_setAxisPos(ColorAxis* axis, int x, int y, int alignment);
PLOTWERK_API void CColorAxis_setCompactAxis(ColorAxis* axis, bool compact);
PLOTWERK_API void CColorAxis_setAxisBorder(ColorAxis* axis, int edgeColor, int raisedEffect);

/* The box around bar, labels and title; each of the setters turns it on. */
PLOTWERK_API void CColorAxis_setBoundingBox(ColorAxis* axis, int fillColor, int edgeColor, int raisedEffect);
PLOTWERK_API void CColorAxis_setBoxMargin(ColorAxis* axis, int margin);
PLOTWERK_API void CColorAxis_setBoxMargin2(ColorAxis* axis, int leftMargin, int rightMargin, int topMargin,
                                           int bottomMargin);
PLOTWERK_API void CColorAxis_setRoundedCorners(ColorAxis* axis, int r1, int r2, int r3, int r4);
PLOTWERK_API int CColorAxis_getBoxWidth(ColorAxis* axis);
PLOTWERK_API int CColorAxis_getBoxHeight(ColorAxis* axis);

#endif
