/* What 3-D charts share (the view, the axes and the walls of their box), and the 3-D scatter chart. */
#ifndef PLOTWERK_THREED_CHART_H
#define PLOTWERK_THREED_CHART_H

#include "plotwerk/handles.h"

PLOTWERK_API BaseChart* ThreeDChart2BaseChart(ThreeDChart* chart);

/* The view. Angles are degrees and the perspective is a percentage; 1.7e308 leaves any of them as it is. */
PLOTWERK_API void CThreeDChart_setPlotRegion(ThreeDChart* chart, int cx, int cy, int xWidth, int yDepth, int zHeight);
PLOTWERK_API void CThreeDChart_setViewAngle(ThreeDChart* chart, double elevation, double rotation, double twist);
PLOTWERK_API void CThreeDChart_setPerspective(ThreeDChart* chart, double perspective);
/* Where a data point lies in the image; 0 until the chart is laid out. */
PLOTWERK_API int CThreeDChart_getXCoor(ThreeDChart* chart, double xValue, double yValue, double zValue);
PLOTWERK_API int CThreeDChart_getYCoor(ThreeDChart* chart, double xValue, double yValue, double zValue);

/* Axes. The z axis stands on the left (4), right (6), farther (2) or nearer (8) outer edge of the walls. */
PLOTWERK_API Axis* CThreeDChart_xAxis(ThreeDChart* chart);
PLOTWERK_API Axis* CThreeDChart_yAxis(ThreeDChart* chart);
PLOTWERK_API Axis* CThreeDChart_zAxis(ThreeDChart* chart);
PLOTWERK_API void CThreeDChart_setZAxisPos(ThreeDChart* chart, int pos);
PLOTWERK_API ColorAxis* CThreeDChart_setColorAxis(ThreeDChart* chart, int x, int y, int alignment, int length,
                                                  int orientation);
PLOTWERK_API ColorAxis* CThreeDChart_colorAxis(ThreeDChart* chart);

/* Walls. -1 repeats the value of the wall or axis before, or for a minor grid colour the major one. */
PLOTWERK_API void CThreeDChart_setWallVisibility(ThreeDChart* chart, bool xyVisible, bool yzVisible, bool zxVisible);
PLOTWERK_API void CThreeDChart_setWallColor(ThreeDChart* chart, int xyColor, int yzColor, int zxColor, int borderColor);
PLOTWERK_API void CThreeDChart_setWallThickness(ThreeDChart* chart, int xyThickness, int yzThickness, int zxThickness);
PLOTWERK_API void CThreeDChart_setWallGrid(ThreeDChart* chart, int majorXGridColor, int majorYGridColor,
                                           int majorZGridColor, int minorXGridColor, int minorYGridColor,
                                           int minorZGridColor);

/* The 3-D scatter chart, which CBaseChart_destroy releases. */
PLOTWERK_API ThreeDScatterChart* CThreeDScatterChart_create(int width, int height, int bgColor, int edgeColor,
                                                            int raisedEffect);
PLOTWERK_API ThreeDChart* ThreeDScatterChart2ThreeDChart(ThreeDScatterChart* chart);
/* With a z value for every pair of an x and a y value the data are a grid, row by row; otherwise a list of points. */
PLOTWERK_API ThreeDScatterGroup* CThreeDScatterChart_addScatterGroup(ThreeDScatterChart* chart, const double* xData,
                                                                     int xCount, const double* yData, int yCount,
                                                                     const double* zData, int zCount, const char* name,
                                                                     int symbol, int symbolSize, int fillColor,
                                                                     int edgeColor);

/* Its groups. The fill colour 0xFFFF0007 colours each point by its z value. */
PLOTWERK_API void CThreeDScatterGroup_setDataSymbol(ThreeDScatterGroup* group, int symbol, int size, int fillColor,
                                                    int edgeColor, int lineWidth);
PLOTWERK_API void CThreeDScatterGroup_setDataSymbol2(ThreeDScatterGroup* group, const char* fileName);
PLOTWERK_API void CThreeDScatterGroup_setDataSymbol3(ThreeDScatterGroup* group, const DrawArea* image);
PLOTWERK_API void CThreeDScatterGroup_setDataSymbol4(ThreeDScatterGroup* group, const int* polygon, int count, int size,
                                                     int fillColor, int edgeColor);
PLOTWERK_API void CThreeDScatterGroup_setSymbolOffset(ThreeDScatterGroup* group, int offsetX, int offsetY);
PLOTWERK_API void CThreeDScatterGroup_setDropLine(ThreeDScatterGroup* group, int dropLineColor, int dropLineWidth);
PLOTWERK_API void CThreeDScatterGroup_setLegendIcon(ThreeDScatterGroup* group, int width, int height, int color);

#endif
