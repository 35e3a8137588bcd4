/* Pyramids, cones and funnels. Measures are pixels, angles degrees. A colour, width, font size or amount of light of
 * -1 keeps the present one, as does a template or font of "{skip}". */
#ifndef PLOTWERK_PYRAMID_CHART_H
#define PLOTWERK_PYRAMID_CHART_H

#include "plotwerk/handles.h"

/* PyramidChart: release it with CBaseChart_destroy. */
PLOTWERK_API PyramidChart* CPyramidChart_create(int width, int height, int bgColor, int edgeColor, int raisedEffect);
PLOTWERK_API BaseChart* PyramidChart2BaseChart(PyramidChart* chart);

/* Shape. The sizes of the tube and the gap between layers are fractions. Fewer than 2 sides make a cone. */
PLOTWERK_API void CPyramidChart_setPyramidSize(PyramidChart* chart, int cx, int cy, int radius, int height);
PLOTWERK_API void CPyramidChart_setConeSize(PyramidChart* chart, int cx, int cy, int radius, int height);
PLOTWERK_API void CPyramidChart_setFunnelSize(PyramidChart* chart, int cx, int cy, int radius, int height,
                                              double tubeRadius, double tubeHeight);
PLOTWERK_API void CPyramidChart_setPyramidSides(PyramidChart* chart, int sideCount);
PLOTWERK_API void CPyramidChart_setViewAngle(PyramidChart* chart, double elevation, double rotation, double twist);
PLOTWERK_API void CPyramidChart_setLayerGap(PyramidChart* chart, double layerGap);

/* Looks. */
PLOTWERK_API void CPyramidChart_setGradientShading(PyramidChart* chart, double startBrightness, double endBrightness);
PLOTWERK_API void CPyramidChart_setLighting(PyramidChart* chart, double ambientIntensity, double diffuseIntensity,
                                            double specularIntensity, double shininess);
PLOTWERK_API void CPyramidChart_setLayerBorder(PyramidChart* chart, int color, int width);

/* Labels. The gaps run from the layer to its line, from the widest part of the solid to the end of the line, and from
 * there to the label. */
PLOTWERK_API TextBox* CPyramidChart_setCenterLabel(PyramidChart* chart, const char* labelTemplate, const char* font,
                                                   double fontSize, int fontColor);
PLOTWERK_API TextBox* CPyramidChart_setRightLabel(PyramidChart* chart, const char* labelTemplate, const char* font,
                                                  double fontSize, int fontColor);
PLOTWERK_API TextBox* CPyramidChart_setLeftLabel(PyramidChart* chart, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor);
PLOTWERK_API void CPyramidChart_setJoinLine(PyramidChart* chart, int color, int width);
PLOTWERK_API void CPyramidChart_setJoinLineGap(PyramidChart* chart, int pyramidGap, int pyramidMargin, int textGap);

/* Data, from the base on. There may be fewer labels than values. An index without a layer gives null. */
PLOTWERK_API void CPyramidChart_setData(PyramidChart* chart, const double* data, int dataCount,
                                        const char* const* labels, int labelCount);
PLOTWERK_API PyramidLayer* CPyramidChart_getLayer(PyramidChart* chart, int layerNo);

/* PyramidLayer: overrides the chart's settings for one value. It stays valid as long as its chart. */
PLOTWERK_API TextBox* CPyramidLayer_setCenterLabel(PyramidLayer* layer, const char* labelTemplate, const char* font,
                                                   double fontSize, int fontColor);
PLOTWERK_API TextBox* CPyramidLayer_setRightLabel(PyramidLayer* layer, const char* labelTemplate, const char* font,
                                                  double fontSize, int fontColor);
PLOTWERK_API TextBox* CPyramidLayer_setLeftLabel(PyramidLayer* layer, const char* labelTemplate, const char* font,
                                                 double fontSize, int fontColor);
PLOTWERK_API void CPyramidLayer_setColor(PyramidLayer* layer, int color);
PLOTWERK_API void CPyramidLayer_setJoinLine(PyramidLayer* layer, int color, int width);
PLOTWERK_API void CPyramidLayer_setJoinLineGap(PyramidLayer* layer, int pyramidGap, int pyramidMargin, int textGap);
PLOTWERK_API void CPyramidLayer_setLayerGap(PyramidLayer* layer, double layerGap);
PLOTWERK_API void CPyramidLayer_setLayerBorder(PyramidLayer* layer, int color, int width);

#endif
