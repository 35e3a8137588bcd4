/* Surface charts: z values over the x-y plane as a lit 3-D surface. CBaseChart_destroy releases one. */
#ifndef PLOTWERK_SURFACE_CHART_H
#define PLOTWERK_SURFACE_CHART_H

#include "plotwerk/handles.h"

PLOTWERK_API SurfaceChart* CSurfaceChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API ThreeDChart* SurfaceChart2ThreeDChart(SurfaceChart* chart);

/* Data: one z value for each point, or one for each pair of an x and a y value, with x running fastest. */
PLOTWERK_API void CSurfaceChart_setData(SurfaceChart* chart, const double* xData, int xCount, const double* yData,
                                        int yCount, const double* zData, int zCount);
/* Resamples the data to this many columns and rows; fewer than 2 rows are as many as columns. */
PLOTWERK_API void CSurfaceChart_setInterpolation(SurfaceChart* chart, int xSamples, int ySamples, bool isSmooth);

/* The front. A negative lighting value leaves that setting as it is. */
PLOTWERK_API void CSurfaceChart_setLighting(SurfaceChart* chart, double ambientIntensity, double diffuseIntensity,
                                            double specularIntensity, double shininess);
/* 0 smooth, 1 flat triangles, 2 flat cells, 3 a frame of triangles, 4 a frame of cells. */
PLOTWERK_API void CSurfaceChart_setShadingMode(SurfaceChart* chart, int shadingMode, int wireWidth);

/* Lines on the surface. A minor colour of -1 follows the major one, and a y colour of -1 the x colour. */
PLOTWERK_API void CSurfaceChart_setSurfaceAxisGrid(SurfaceChart* chart, int majorXGridColor, int majorYGridColor,
                                                   int minorXGridColor, int minorYGridColor);
PLOTWERK_API void CSurfaceChart_setSurfaceDataGrid(SurfaceChart* chart, int xGridColor, int yGridColor);
PLOTWERK_API void CSurfaceChart_setContourColor(SurfaceChart* chart, int contourColor, int minorContourColor);

/* The back: like the front at another brightness, in one colour, or with lighting of its own. */
PLOTWERK_API void CSurfaceChart_setBackSideBrightness(SurfaceChart* chart, double brightness);
PLOTWERK_API void CSurfaceChart_setBackSideColor(SurfaceChart* chart, int color);
PLOTWERK_API void CSurfaceChart_setBackSideLighting(SurfaceChart* chart, double ambientLight, double diffuseLight,
                                                    double specularLight, double shininess);

#endif
