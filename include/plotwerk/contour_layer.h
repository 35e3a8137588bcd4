/* The contour layer of an XY chart, which owns it: bands of colour and contour lines for z values over the plot area.
 */
#ifndef PLOTWERK_CONTOUR_LAYER_H
#define PLOTWERK_CONTOUR_LAYER_H

#include "plotwerk/handles.h"

PLOTWERK_API Layer* ContourLayer2Layer(ContourLayer* layer);

/* Data: one z value for each point, or one for each pair of an x and a y value, with x running fastest. */
PLOTWERK_API void CContourLayer_setZData(ContourLayer* layer, const double* zData, int count);
/* Limits the interpolated values. 1.7e308 is no limit, and -1.7e-100 is that end of the values. */
PLOTWERK_API void CContourLayer_setZBounds(ContourLayer* layer, double minZ, double maxZ);
PLOTWERK_API void CContourLayer_setSmoothInterpolation(ContourLayer* layer, bool smooth);

/* The lines at the major and minor ticks of the colour axis. A minor value of -1 follows the major one. */
PLOTWERK_API void CContourLayer_setContourColor(ContourLayer* layer, int contourColor, int minorContourColor);
PLOTWERK_API void CContourLayer_setContourWidth(ContourLayer* layer, int contourWidth, int minorContourWidth);
/* Whether the lines of ticks and of marks outline a plateau at their level on every side. */
PLOTWERK_API void CContourLayer_setExactContour(ContourLayer* layer, bool contour, bool markContour);

/* The colour axis. It is shown once it has been given a place. */
PLOTWERK_API ColorAxis* CContourLayer_setColorAxis(ContourLayer* layer, int x, int y, int alignment, int length,
                                                   int orientation);
PLOTWERK_API ColorAxis* CContourLayer_colorAxis(ContourLayer* layer);

#endif
