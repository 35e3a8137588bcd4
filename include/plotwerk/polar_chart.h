/* Polar charts with their angular axis and layers. Measures are pixels, angles degrees clockwise from the top. */
#ifndef PLOTWERK_POLAR_CHART_H
#define PLOTWERK_POLAR_CHART_H

#include "plotwerk/handles.h"

/* PolarChart: release it with CBaseChart_destroy. */
PLOTWERK_API PolarChart* CPolarChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseChart* PolarChart2BaseChart(PolarChart* chart);

/* Plot area. Two background colours alternate in rings or in sectors. The r lines of the grid are its spokes. */
PLOTWERK_API void CPolarChart_setPlotArea(PolarChart* chart, int x, int y, int r, int bgColor, int edgeColor,
                                          int edgeWidth);
PLOTWERK_API void CPolarChart_setPlotAreaBg(PolarChart* chart, int bgColor1, int bgColor2, bool altRings);
PLOTWERK_API void CPolarChart_setGridColor(PolarChart* chart, int rGridColor, int rGridWidth, int aGridColor,
                                           int aGridWidth);
PLOTWERK_API void CPolarChart_setGridStyle(PolarChart* chart, bool polygonGrid, bool gridOnTop);
PLOTWERK_API void CPolarChart_setStartAngle(PolarChart* chart, double startAngle, bool clockwise);

/* Axes, and the pixel of a radial and an angular value once the chart is laid out. */
PLOTWERK_API AngularAxis* CPolarChart_angularAxis(PolarChart* chart);
PLOTWERK_API Axis* CPolarChart_radialAxis(PolarChart* chart);
PLOTWERK_API int CPolarChart_getXCoor(PolarChart* chart, double r, double a);
PLOTWERK_API int CPolarChart_getYCoor(PolarChart* chart, double r, double a);

/* Layers. A later one lies on top, and a colour of -1 is the next automatic one. */
PLOTWERK_API PolarAreaLayer* CPolarChart_addAreaLayer(PolarChart* chart, const double* data, int dataCount, int color,
                                                      const char* name);
PLOTWERK_API PolarLineLayer* CPolarChart_addLineLayer(PolarChart* chart, const double* data, int dataCount, int color,
                                                      const char* name);
PLOTWERK_API PolarSplineLineLayer* CPolarChart_addSplineLineLayer(PolarChart* chart, const double* data, int dataCount,
                                                                  int color, const char* name);
PLOTWERK_API PolarSplineAreaLayer* CPolarChart_addSplineAreaLayer(PolarChart* chart, const double* data, int dataCount,
                                                                  int color, const char* name);
PLOTWERK_API PolarVectorLayer* CPolarChart_addVectorLayer(PolarChart* chart, const double* rData, int rCount,
                                                          const double* aData, int aCount, const double* lengths,
                                                          int lengthCount, const double* directions, int directionCount,
                                                          int lengthScale, int color, const char* name);

/* AngularAxis: a range of values spread over one turn. The label functions return the labels' style. */
PLOTWERK_API TextBox* CAngularAxis_setLabelStyle(AngularAxis* axis, const char* font, double fontSize, int fontColor,
                                                 double fontAngle);
PLOTWERK_API void CAngularAxis_setLabelGap(AngularAxis* axis, int gap);
PLOTWERK_API TextBox* CAngularAxis_setLabels(AngularAxis* axis, const char* const* labels, int labelCount);
PLOTWERK_API TextBox* CAngularAxis_setLabels2(AngularAxis* axis, const double* labels, int labelCount,
                                              const char* format);
PLOTWERK_API void CAngularAxis_setLinearScale(AngularAxis* axis, double lower, double upper, double majorStep,
                                              double minorStep);
PLOTWERK_API void CAngularAxis_setLinearScale2(AngularAxis* axis, double lower, double upper, const char* const* labels,
                                               int labelCount);
PLOTWERK_API void CAngularAxis_addLabel(AngularAxis* axis, double value, const char* label);
/* `inner` and `outer` are values of the radial axis; 1.7e308 is the centre or the rim. */
PLOTWERK_API void CAngularAxis_addZone(AngularAxis* axis, double start, double end, double inner, double outer,
                                       int fillColor, int edgeColor);
PLOTWERK_API void CAngularAxis_addZone2(AngularAxis* axis, double start, double end, int fillColor, int edgeColor);
/* HTML areas for equal segments of the rim, and for the painted labels; valid until the next call. */
PLOTWERK_API const char* CAngularAxis_getAxisImageMap(AngularAxis* axis, int segmentCount, int mapWidth,
                                                      const char* url, const char* queryFormat, const char* extraAttr,
                                                      int offsetX, int offsetY);
PLOTWERK_API const char* CAngularAxis_getHTMLImageMap(AngularAxis* axis, const char* url, const char* queryFormat,
                                                      const char* extraAttr, int offsetX, int offsetY);

/* PolarLayer: what all kinds share. Without angles, point i lies at the angular value i. */
PLOTWERK_API void CPolarLayer_setData(PolarLayer* layer, const double* data, int dataCount, int color,
                                      const char* name);
PLOTWERK_API void CPolarLayer_setAngles(PolarLayer* layer, const double* angles, int angleCount);
PLOTWERK_API void CPolarLayer_setBorderColor(PolarLayer* layer, int edgeColor);
PLOTWERK_API void CPolarLayer_setLineWidth(PolarLayer* layer, int width);

/* Symbols. Their sizes are in pixels (0) or in units of the angular (1) or the radial axis (2). */
PLOTWERK_API void CPolarLayer_setDataSymbol(PolarLayer* layer, int symbol, int size, int fillColor, int edgeColor,
                                            int lineWidth);
PLOTWERK_API void CPolarLayer_setDataSymbol2(PolarLayer* layer, const char* imageFile);
PLOTWERK_API void CPolarLayer_setDataSymbol3(PolarLayer* layer, const DrawArea* image);
PLOTWERK_API void CPolarLayer_setDataSymbol4(PolarLayer* layer, const int* polygon, int polygonCount, int size,
                                             int fillColor, int edgeColor);
PLOTWERK_API void CPolarLayer_setSymbolOffset(PolarLayer* layer, int offsetX, int offsetY);
PLOTWERK_API void CPolarLayer_setSymbolScale(PolarLayer* layer, const double* sizes, int sizeCount, int scaleType);

/* Data labels. They are hidden until they have a format or a style. */
PLOTWERK_API void CPolarLayer_setDataLabelFormat(PolarLayer* layer, const char* formatString);
PLOTWERK_API TextBox* CPolarLayer_setDataLabelStyle(PolarLayer* layer, const char* font, double fontSize, int fontColor,
                                                    double fontAngle);
PLOTWERK_API TextBox* CPolarLayer_addCustomDataLabel(PolarLayer* layer, int dataItem, const char* label,
                                                     const char* font, double fontSize, int fontColor,
                                                     double fontAngle);

/* Image maps. A result is valid until the next call; a missing point has no coordinates. */
PLOTWERK_API void CPolarLayer_setImageMapWidth(PolarLayer* layer, int width);
PLOTWERK_API void CPolarLayer_setHTMLImageMap(PolarLayer* layer, const char* url, const char* queryFormat,
                                              const char* extraAttr);
PLOTWERK_API const char* CPolarLayer_getImageCoor(PolarLayer* layer, int dataItem, int offsetX, int offsetY);
PLOTWERK_API const char* CPolarLayer_getHTMLImageMap(PolarLayer* layer, const char* url, const char* queryFormat,
                                                     const char* extraAttr, int offsetX, int offsetY);

/* Areas and lines. The gap line bridges missing points; a tension runs from loose (-1) to straight (1). */
PLOTWERK_API PolarLayer* PolarAreaLayer2PolarLayer(PolarAreaLayer* layer);
PLOTWERK_API PolarLayer* PolarLineLayer2PolarLayer(PolarLineLayer* layer);
PLOTWERK_API void CPolarLineLayer_setCloseLoop(PolarLineLayer* layer, bool closeLoop);
PLOTWERK_API void CPolarLineLayer_setGapColor(PolarLineLayer* layer, int lineColor, int lineWidth);
PLOTWERK_API PolarAreaLayer* PolarSplineAreaLayer2PolarAreaLayer(PolarSplineAreaLayer* layer);
PLOTWERK_API void CPolarSplineAreaLayer_setTension(PolarSplineAreaLayer* layer, double tension);
PLOTWERK_API PolarLineLayer* PolarSplineLineLayer2PolarLineLayer(PolarSplineLineLayer* layer);
PLOTWERK_API void CPolarSplineLineLayer_setTension(PolarSplineLineLayer* layer, double tension);

/* PolarVectorLayer: as the vector layer of an XY chart. Lengths are in pixels (0) or in units of the radial axis (2);
 * with a scale of 3, lengths and directions are the radial and the angular values of the arrows' tips. */
PLOTWERK_API PolarLayer* PolarVectorLayer2PolarLayer(PolarVectorLayer* layer);
PLOTWERK_API void CPolarVectorLayer_setVector(PolarVectorLayer* layer, const double* lengths, int lengthCount,
                                              const double* directions, int directionCount, int lengthScale);
PLOTWERK_API void CPolarVectorLayer_setArrowAlignment(PolarVectorLayer* layer, int alignment);
PLOTWERK_API void CPolarVectorLayer_setVectorMargin(PolarVectorLayer* layer, double startMargin, double endMargin);
PLOTWERK_API void CPolarVectorLayer_setArrowHead(PolarVectorLayer* layer, int width, int height);
PLOTWERK_API void CPolarVectorLayer_setArrowHead2(PolarVectorLayer* layer, const int* polygon, int polygonCount);
PLOTWERK_API void CPolarVectorLayer_setArrowStem(PolarVectorLayer* layer, const int* polygon, int polygonCount);
PLOTWERK_API void CPolarVectorLayer_setIconSize(PolarVectorLayer* layer, int length, int breadth);

#endif
