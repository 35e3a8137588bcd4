/* What all layers of an XY chart have in common, and their data sets. An item is an index along the x axis. */
#ifndef PLOTWERK_LAYERS_H
#define PLOTWERK_LAYERS_H

#include "plotwerk/handles.h"

/* Appearance. A depth of -1 suits the plot area; a null `other` stands for all layers. */
PLOTWERK_API void CLayer_set3D(Layer* layer, int depth, int zGap);
PLOTWERK_API void CLayer_setLineWidth(Layer* layer, int width);
PLOTWERK_API void CLayer_setBorderColor(Layer* layer, int color, int lightingEffect);
PLOTWERK_API void CLayer_moveFront(Layer* layer, Layer* other);
PLOTWERK_API void CLayer_moveBack(Layer* layer, Layer* other);

/* Legend keys: 0 in order, 1 reversed, 2 none. An icon is mark-up for any text of the chart. */
PLOTWERK_API void CLayer_setLegend(Layer* layer, int mode);
PLOTWERK_API void CLayer_setLegendOrder(Layer* layer, int dataSetOrder, int layerOrder);
PLOTWERK_API const char* CLayer_getLegendIcon(Layer* layer, int dataSet);

/* Data. A data set joins the latest group; an index out of range gives null. Line layers always overlay their data
 * sets, whatever the combine method. */
PLOTWERK_API void CLayer_setDataCombineMethod(Layer* layer, int method);
PLOTWERK_API DataSet* CLayer_addDataSet(Layer* layer, const double* data, int dataCount, int color, const char* name);
PLOTWERK_API void CLayer_addDataGroup(Layer* layer, const char* name);
PLOTWERK_API void CLayer_addExtraField(Layer* layer, const char* const* texts, int textsCount);
PLOTWERK_API void CLayer_addExtraField2(Layer* layer, const double* numbers, int numbersCount);
PLOTWERK_API DataSet* CLayer_getDataSet(Layer* layer, int index);
PLOTWERK_API DataSet* CLayer_getDataSetByZ(Layer* layer, int z);
PLOTWERK_API int CLayer_getDataSetCount(Layer* layer);
PLOTWERK_API void CLayer_setUseYAxis(Layer* layer, const Axis* axis);
PLOTWERK_API void CLayer_setUseYAxis2(Layer* layer, bool useSecond);
PLOTWERK_API void CLayer_setBaseLine(Layer* layer, double value);

/* X values: a list, an evenly divided range, or else the items' indexes */
PLOTWERK_API void CLayer_setXData(Layer* layer, const double* xData, int xDataCount);
PLOTWERK_API void CLayer_setXData2(Layer* layer, double minValue, double maxValue);
PLOTWERK_API double CLayer_getXPosition(Layer* layer, int item);
PLOTWERK_API double CLayer_getNearestXValue(Layer* layer, double xCoor);
PLOTWERK_API int CLayer_getXIndexOf(Layer* layer, double xValue, double tolerance);
PLOTWERK_API void CLayer_alignLayer(Layer* layer, const Layer* other, int dataSet);

/* Pixels of values, and colours that change at a value */
PLOTWERK_API int CLayer_getXCoor(Layer* layer, double xValue);
PLOTWERK_API int CLayer_getYCoor(Layer* layer, double yValue, bool firstAxis);
PLOTWERK_API int CLayer_getYCoor2(Layer* layer, double yValue, const Axis* axis);
PLOTWERK_API int CLayer_xZoneColor(Layer* layer, double threshold, int belowColor, int aboveColor);
PLOTWERK_API int CLayer_yZoneColor(Layer* layer, double threshold, int belowColor, int aboveColor, bool firstAxis);
PLOTWERK_API int CLayer_yZoneColor2(Layer* layer, double threshold, int belowColor, int aboveColor, const Axis* axis);

/* Image maps. A text lasts until the layer makes the next. */
PLOTWERK_API const char* CLayer_getImageCoor(Layer* layer, int dataSet, int item, int offsetX, int offsetY);
PLOTWERK_API const char* CLayer_getImageCoor2(Layer* layer, int item, int offsetX, int offsetY);
PLOTWERK_API const char* CLayer_getHTMLImageMap(Layer* layer, const char* url, const char* queryFormat,
                                                const char* extraAttr, int offsetX, int offsetY);
PLOTWERK_API void CLayer_setHTMLImageMap(Layer* layer, const char* url, const char* queryFormat, const char* extraAttr);

/* Labels. They are off until they get a format, or a style with a visible colour. */
PLOTWERK_API void CLayer_setDataLabelFormat(Layer* layer, const char* format);
PLOTWERK_API TextBox* CLayer_setDataLabelStyle(Layer* layer, const char* font, double fontSize, int fontColor,
                                               double fontAngle);
PLOTWERK_API void CLayer_setAggregateLabelFormat(Layer* layer, const char* format);
PLOTWERK_API TextBox* CLayer_setAggregateLabelStyle(Layer* layer, const char* font, double fontSize, int fontColor,
                                                    double fontAngle);
PLOTWERK_API TextBox* CLayer_addCustomDataLabel(Layer* layer, int dataSet, int item, const char* label,
                                                const char* font, double fontSize, int fontColor, double fontAngle);
PLOTWERK_API TextBox* CLayer_addCustomAggregateLabel(Layer* layer, int item, const char* label, const char* font,
                                                     double fontSize, int fontColor, double fontAngle);
PLOTWERK_API TextBox* CLayer_addCustomGroupLabel(Layer* layer, int dataGroup, int item, const char* label,
                                                 const char* font, double fontSize, int fontColor, double fontAngle);

/* A data set's values; 1.7e308 is a missing one. A position is where a value ends in its stack. */
PLOTWERK_API void CDataSet_setData(DataSet* dataSet, const double* data, int dataCount);
PLOTWERK_API double CDataSet_getValue(DataSet* dataSet, int item);
PLOTWERK_API double CDataSet_getPosition(DataSet* dataSet, int item);
PLOTWERK_API void CDataSet_setUseYAxis(DataSet* dataSet, const Axis* axis);
PLOTWERK_API void CDataSet_setUseYAxis2(DataSet* dataSet, bool useSecond);
PLOTWERK_API const Axis* CDataSet_getUseYAxis(DataSet* dataSet);

/* Its looks; -1 is automatic */
PLOTWERK_API void CDataSet_setDataName(DataSet* dataSet, const char* name);
PLOTWERK_API const char* CDataSet_getDataName(DataSet* dataSet);
PLOTWERK_API void CDataSet_setDataColor(DataSet* dataSet, int dataColor, int edgeColor, int shadowColor,
                                        int shadowEdgeColor);
PLOTWERK_API int CDataSet_getDataColor(DataSet* dataSet);
PLOTWERK_API void CDataSet_setLineWidth(DataSet* dataSet, int width);
PLOTWERK_API const char* CDataSet_getLegendIcon(DataSet* dataSet);
PLOTWERK_API void CDataSet_setDataLabelFormat(DataSet* dataSet, const char* format);
PLOTWERK_API TextBox* CDataSet_setDataLabelStyle(DataSet* dataSet, const char* font, double fontSize, int fontColor,
                                                 double fontAngle);

/* Its symbol: a built-in shape, an image file, a surface or a polygon */
PLOTWERK_API void CDataSet_setDataSymbol(DataSet* dataSet, int shape, int size, int fillColor, int edgeColor,
                                         int lineWidth);
PLOTWERK_API void CDataSet_setDataSymbol2(DataSet* dataSet, const char* fileName);
PLOTWERK_API void CDataSet_setDataSymbol3(DataSet* dataSet, const DrawArea* image);
PLOTWERK_API void CDataSet_setDataSymbol4(DataSet* dataSet, const int* polygon, int polygonCount, int size,
                                          int fillColor, int edgeColor);
PLOTWERK_API void CDataSet_setSymbolOffset(DataSet* dataSet, int offsetX, int offsetY);

#endif
