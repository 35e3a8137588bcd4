/* The XY chart and its plot area. A colour of -1 is automatic, and a null y axis is the first one. */
#ifndef PLOTWERK_XY_CHART_H
#define PLOTWERK_XY_CHART_H

#include "plotwerk/handles.h"

/* The chart is released by CBaseChart_destroy. */
PLOTWERK_API XYChart* CXYChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseChart* XYChart2BaseChart(XYChart* chart);

/* Axes. A further one stands `offset` pixels outside a side: 2 bottom, 4 left, 6 right or 8 top. */
PLOTWERK_API Axis* CXYChart_xAxis(XYChart* chart);
PLOTWERK_API Axis* CXYChart_xAxis2(XYChart* chart);
PLOTWERK_API Axis* CXYChart_yAxis(XYChart* chart);
PLOTWERK_API Axis* CXYChart_yAxis2(XYChart* chart);
PLOTWERK_API Axis* CXYChart_addAxis(XYChart* chart, int side, int offset);
PLOTWERK_API void CXYChart_syncYAxis(XYChart* chart, double slope, double intercept);
PLOTWERK_API void CXYChart_setXAxisOnTop(XYChart* chart, bool onTop);
PLOTWERK_API void CXYChart_setYAxisOnRight(XYChart* chart, bool onRight);
PLOTWERK_API void CXYChart_swapXY(XYChart* chart, bool swap);
PLOTWERK_API void CXYChart_setAxisAtOrigin(XYChart* chart, int originMode, int symmetryMode);

/* Plot area and layout. The axes are scaled once, by the first of layoutAxes, packPlotArea and painting. Each axis then
   gets ticks at its spacing along its length; only one whose ticks at that spacing, major and minor together, would
   run past 10,000 before the end of its scale, and that is more than 8192 pixels longer than the chart's longer side,
   gets the ticks of an axis as long as that side. */
PLOTWERK_API PlotArea* CXYChart_setPlotArea(XYChart* chart, int x, int y, int width, int height, int bgColor,
                                            int altBgColor, int edgeColor, int hGridColor, int vGridColor);
PLOTWERK_API PlotArea* CXYChart_getPlotArea(XYChart* chart);
PLOTWERK_API void CXYChart_setClipping(XYChart* chart, int margin);
PLOTWERK_API void CXYChart_layoutAxes(XYChart* chart);
PLOTWERK_API void CXYChart_packPlotArea(XYChart* chart, int leftX, int topY, int rightX, int bottomY, int minWidth,
                                        int minHeight);

/* Between values and pixels, once the axes are laid out */
PLOTWERK_API int CXYChart_getXCoor(XYChart* chart, double value);
PLOTWERK_API int CXYChart_getYCoor(XYChart* chart, double value, const Axis* yAxis);
PLOTWERK_API double CXYChart_getXValue(XYChart* chart, int xCoor);
PLOTWERK_API double CXYChart_getYValue(XYChart* chart, int yCoor, const Axis* yAxis);
PLOTWERK_API double CXYChart_getNearestXValue(XYChart* chart, double xCoor);

/* Colours that change at a value */
PLOTWERK_API int CXYChart_xZoneColor(XYChart* chart, double threshold, int belowColor, int aboveColor);
PLOTWERK_API int CXYChart_yZoneColor(XYChart* chart, double threshold, int belowColor, int aboveColor,
                                     const Axis* yAxis);

/* Layers, in the order added or painted. The trim window applies to all data given after it. */
PLOTWERK_API Layer* CXYChart_getLayer(XYChart* chart, int index);
PLOTWERK_API Layer* CXYChart_getLayerByZ(XYChart* chart, int z);
PLOTWERK_API int CXYChart_getLayerCount(XYChart* chart);
PLOTWERK_API void CXYChart_setTrimData(XYChart* chart, int start, int length);

/* Bars, areas and lines. Combine methods: 0 overlay, 1 stack, 2 depth, 3 side by side, 4 percentage. */
PLOTWERK_API BarLayer* CXYChart_addBarLayer(XYChart* chart, const double* data, int dataCount, int color,
                                            const char* name, int depth);
PLOTWERK_API BarLayer* CXYChart_addBarLayer2(XYChart* chart, int dataCombineMethod, int depth);
PLOTWERK_API BarLayer* CXYChart_addBarLayer3(XYChart* chart, const double* data, int dataCount, const int* colors,
                                             int colorsCount, const char* const* names, int namesCount, int depth);
PLOTWERK_API AreaLayer* CXYChart_addAreaLayer(XYChart* chart, const double* data, int dataCount, int color,
                                              const char* name, int depth);
PLOTWERK_API AreaLayer* CXYChart_addAreaLayer2(XYChart* chart, int dataCombineMethod, int depth);
PLOTWERK_API LineLayer* CXYChart_addLineLayer(XYChart* chart, const double* data, int dataCount, int color,
                                              const char* name, int depth);
PLOTWERK_API LineLayer* CXYChart_addLineLayer2(XYChart* chart, int dataCombineMethod, int depth);
PLOTWERK_API LineLayer* CXYChart_addScatterLayer(XYChart* chart, const double* xData, int xDataCount,
                                                 const double* yData, int yDataCount, const char* name, int symbol,
                                                 int symbolSize, int fillColor, int edgeColor);
PLOTWERK_API SplineLayer* CXYChart_addSplineLayer(XYChart* chart, const double* data, int dataCount, int color,
                                                  const char* name);
PLOTWERK_API StepLineLayer* CXYChart_addStepLineLayer(XYChart* chart, const double* data, int dataCount, int color,
                                                      const char* name);
PLOTWERK_API InterLineLayer* CXYChart_addInterLineLayer(XYChart* chart, LineObj* line1, LineObj* line2, int color12,
                                                        int color21);
PLOTWERK_API TrendLayer* CXYChart_addTrendLayer(XYChart* chart, const double* data, int dataCount, int color,
                                                const char* name, int depth);
PLOTWERK_API TrendLayer* CXYChart_addTrendLayer2(XYChart* chart, const double* xData, int xDataCount,
                                                 const double* yData, int yDataCount, int color, const char* name,
                                                 int depth);

/* Prices and boxes */
PLOTWERK_API HLOCLayer* CXYChart_addHLOCLayer(XYChart* chart, const double* high, int highCount, const double* low,
                                              int lowCount, const double* open, int openCount, const double* close,
                                              int closeCount, int color);
PLOTWERK_API HLOCLayer* CXYChart_addHLOCLayer2(XYChart* chart);
PLOTWERK_API HLOCLayer* CXYChart_addHLOCLayer3(XYChart* chart, const double* high, int highCount, const double* low,
                                               int lowCount, const double* open, int openCount, const double* close,
                                               int closeCount, int upColor, int downColor, int colorMode,
                                               double leadValue);
PLOTWERK_API CandleStickLayer* CXYChart_addCandleStickLayer(XYChart* chart, const double* high, int highCount,
                                                            const double* low, int lowCount, const double* open,
                                                            int openCount, const double* close, int closeCount,
                                                            int riseColor, int fallColor, int edgeColor);
PLOTWERK_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer(XYChart* chart, const double* boxTop, int boxTopCount,
                                                          const double* boxBottom, int boxBottomCount,
                                                          const double* maxData, int maxDataCount,
                                                          const double* minData, int minDataCount,
                                                          const double* midData, int midDataCount, int fillColor,
                                                          int whiskerColor, int edgeColor);
PLOTWERK_API BoxWhiskerLayer* CXYChart_addBoxWhiskerLayer2(
    XYChart* chart, const double* boxTop, int boxTopCount, const double* boxBottom, int boxBottomCount,
    const double* maxData, int maxDataCount, const double* minData, int minDataCount, const double* midData,
    int midDataCount, const int* fillColors, int fillColorsCount, double whiskerBrightness, const char* const* names,
    int namesCount);
PLOTWERK_API BoxWhiskerLayer* CXYChart_addBoxLayer(XYChart* chart, const double* boxTop, int boxTopCount,
                                                   const double* boxBottom, int boxBottomCount, int color,
                                                   const char* name);

/* Fields over the plane */
PLOTWERK_API VectorLayer* CXYChart_addVectorLayer(XYChart* chart, const double* xData, int xDataCount,
                                                  const double* yData, int yDataCount, const double* lengths,
                                                  int lengthsCount, const double* directions, int directionsCount,
                                                  int lengthScale, int color, const char* name);
PLOTWERK_API ContourLayer* CXYChart_addContourLayer(XYChart* chart, const double* xData, int xDataCount,
                                                    const double* yData, int yDataCount, const double* zData,
                                                    int zDataCount);

/* The plot area's background: plain, in bands between the ticks, by quadrant, or with an image */
PLOTWERK_API void CPlotArea_setBackground(PlotArea* plotArea, int color, int altBgColor, int edgeColor);
PLOTWERK_API void CPlotArea_setAltBgColor(PlotArea* plotArea, bool horizontal, int color1, int color2, int edgeColor);
PLOTWERK_API void CPlotArea_set4QBgColor(PlotArea* plotArea, int q1Color, int q2Color, int q3Color, int q4Color,
                                         int edgeColor);
PLOTWERK_API void CPlotArea_setBackground2(PlotArea* plotArea, const char* fileName, int alignment);

/* The grid. "h" is for the lines at the ticks of the y axis. -1 for v follows h, and for minor follows major. */
PLOTWERK_API void CPlotArea_setGridColor(PlotArea* plotArea, int hColor, int vColor, int minorHColor, int minorVColor);
PLOTWERK_API void CPlotArea_setGridWidth(PlotArea* plotArea, int hWidth, int vWidth, int minorHWidth, int minorVWidth);
PLOTWERK_API void CPlotArea_setGridAxis(PlotArea* plotArea, const Axis* xGridAxis, const Axis* yGridAxis);
PLOTWERK_API void CPlotArea_moveGridBefore(PlotArea* plotArea, Layer* layer);

/* The front face, in chart pixels */
PLOTWERK_API int CPlotArea_getLeftX(PlotArea* plotArea);
PLOTWERK_API int CPlotArea_getTopY(PlotArea* plotArea);
PLOTWERK_API int CPlotArea_getWidth(PlotArea* plotArea);
PLOTWERK_API int CPlotArea_getHeight(PlotArea* plotArea);
PLOTWERK_API int CPlotArea_getRightX(PlotArea* plotArea);
PLOTWERK_API int CPlotArea_getBottomY(PlotArea* plotArea);

#endif
