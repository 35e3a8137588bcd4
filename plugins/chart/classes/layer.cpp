// What all layers of the XY chart share, and their data sets.
#include "plugins/chart/classes/symbols.h"

namespace plotwerk::plugin {
namespace {

// Without an axis these two use the primary y axis.

int getYCoorOn(Layer* layer, double value, Axis* axis) {
    // The null test is needed because the row for this function has no required for its axis, so a
    // script may pass nil. The true used then is also the default in the boolean row, which makes
    // getYCoor(5, nil) give the same result as getYCoor(5). With an axis, the value is measured by
    // CLayer_getYCoor2 on that axis instead.
    return axis ? CLayer_getYCoor2(layer, value, axis) : CLayer_getYCoor(layer, value, true);
}

// Like getYCoorOn, this joins two library functions behind one host signature and treats nil as a
// valid choice: yZoneColor(50, 255, 128, nil) becomes CLayer_yZoneColor with 50, 255, 128 and
// true, just as if the last argument had been left out. Both colors are plain integers here, so
// the row's color signature depends on conversion before the call. That row marks yAxis as kept,
// while the row of getYCoorOn does not, since a coordinate is a finished number once returned.
// Keep the axis last, in line with the signature text.
int yZoneColorOn(Layer* layer, double threshold, int belowColor, int aboveColor, Axis* axis) {
    return axis ? CLayer_yZoneColor2(layer, threshold, belowColor, aboveColor, axis)
                : CLayer_yZoneColor(layer, threshold, belowColor, aboveColor, true);
}

// Argument types route the shared names. setXData with numbers, dates or a KVArrayTQZ reaches
// CLayer_setXData, and two doubles reach CLayer_setXData2; a nil KVArrayTQZ skips the call.
// getYCoor and yZoneColor go straight to the library for a boolean, but through the helpers above
// for an axis. setUseYAxis and alignLayer refuse nil and keep their argument, whereas moveFront
// and moveBack default to nil. A color after defaulted parameters has no default, so its form
// needs the earlier arguments too. The default &h80000001 in getImageCoor is negative as a signed
// 32-bit integer, so it cannot equal an item index.
constexpr Row kLayer[] = {
    // Data
    method<CLayer_setXData, "setXData(data() as double)", "setXData(dates() as date)">,
    method<CLayer_setXData, "setXData(data as KVArrayTQZ)", skipIfNil("data")>,
    method<CLayer_setXData2, "setXData(minValue as double, maxValue as double)">,
    method<CLayer_addExtraField2, "addExtraField(numbers() as double)">,
    method<CLayer_addExtraField, "addExtraField(texts() as string)">,
    method<CLayer_addDataGroup, "addDataGroup(name as string)">,
    method<CLayer_setDataCombineMethod, "setDataCombineMethod(m as integer)">,
    method<CLayer_addDataSet,
           "addDataSet(data() as double, colorvalue as integer = -1, name as string = \"\") as KVDataSetTQZ",
           "addDataSet(data() as double, colorvalue as color, name as string = \"\") as KVDataSetTQZ",
           "addDataSet(data as KVArrayTQZ, colorvalue as integer = -1, name as string = \"\") as KVDataSetTQZ",
           "addDataSet(data as KVArrayTQZ, colorvalue as color, name as string = \"\") as KVDataSetTQZ",
           nullIfEmpty("name")>,
    method<CLayer_getDataSet, "getDataSet(dataSet as integer) as KVDataSetTQZ">,
    method<CLayer_getDataSetByZ, "getDataSetByZ(z as integer) as KVDataSetTQZ">,
    method<CLayer_getDataSetCount, "getDataSetCount as integer">,

    // Axes and coordinates
    method<CLayer_setUseYAxis2, "setUseYAxis2(b as boolean=true)">,
    method<CLayer_setUseYAxis, "setUseYAxis(axis as KVAxisTQZ)", required("axis", "axis is nil"), kept("axis")>,
    method<CLayer_getXCoor, "getXCoor(value as double) as integer">,
    method<CLayer_getYCoor, "getYCoor(value as double, axis as boolean=true) as integer">,
    method<getYCoorOn, "getYCoor(value as double, axis as KVAxisTQZ) as integer">,
    method<CLayer_xZoneColor,
           "xZoneColor(threshold as double, belowColor as integer, aboveColor as integer) as integer",
           "xZoneColor(threshold as double, belowColor as color, aboveColor as color) as integer">,
    method<CLayer_yZoneColor,
           "yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as boolean=true) as integer",
           "yZoneColor(threshold as double, belowColor as color, aboveColor as color, yAxis as boolean=true) as integer">,
    method<yZoneColorOn,
           "yZoneColor(threshold as double, belowColor as integer, aboveColor as integer, yAxis as KVAxisTQZ) as integer",
           "yZoneColor(threshold as double, belowColor as color, aboveColor as color, yAxis as KVAxisTQZ) as integer",
           kept("yAxis")>,
    method<CLayer_getXPosition, "getXPosition(i as integer) as double">,
    method<CLayer_getNearestXValue, "getNearestXValue(target as double) as double">,
    method<CLayer_getXIndexOf, "getXIndexOf(xValue as double, tolerance as double = 0) as integer">,
    method<CLayer_alignLayer,
           "alignLayer(layer as KVLayerTQZ, dataSet as integer)",
           required("layer", "layer is nil"), kept("layer")>,
    method<CLayer_setBaseLine, "setBaseLine(BaseLine as double)">,

    // Looks and order
    method<CLayer_setLineWidth, "setLineWidth(w as integer)">,
    method<CLayer_setBorderColor,
           "setBorderColor(colorvalue as integer, lightingEffect as integer = 0)",
           "setBorderColor(colorvalue as color, lightingEffect as integer = 0)">,
    method<CLayer_set3D, "set3D(d as integer = -1, zGap as integer = 0)">,
    method<CLayer_setLegend, "setLegend(m as integer)">,
    method<CLayer_setLegendOrder, "setLegendOrder(dataSetOrder as integer, layerOrder as integer = -1)">,
    method<CLayer_moveFront, "moveFront(layer as KVLayerTQZ=nil)">,
    method<CLayer_moveBack, "moveBack(layer as KVLayerTQZ=nil)">,

    // Labels
    method<CLayer_setDataLabelFormat, "setDataLabelFormat(formatString as string)", nullIfEmpty("formatString")>,
    method<CLayer_setAggregateLabelFormat,
           "setAggregateLabelFormat(formatString as string)",
           nullIfEmpty("formatString")>,
    method<CLayer_setDataLabelStyle,
           "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "setDataLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CLayer_setAggregateLabelStyle,
           "setAggregateLabelStyle(font as string = \"\", fontSize as double = 8, fontcolor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "setAggregateLabelStyle(font as string, fontSize as double, fontcolor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CLayer_addCustomDataLabel,
           "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string = \"\", fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "addCustomDataLabel(dataSet as integer, dataItem as integer, label as string, font as string, fontSize as double, fontColor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CLayer_addCustomAggregateLabel,
           "addCustomAggregateLabel(dataItem as integer, label as string, font as string = \"\", fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "addCustomAggregateLabel(dataItem as integer, label as string, font as string, fontSize as double, fontColor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CLayer_addCustomGroupLabel,
           "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string =\"\", fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "addCustomGroupLabel(dataGroup as integer, dataItem as integer, label as string, font as string, fontSize as double, fontColor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,

    // Image maps
    method<CLayer_setHTMLImageMap,
           "setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CLayer_getHTMLImageMap,
           "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CLayer_getImageCoor,
           "getImageCoor(dataSet as integer, dataItem as integer = &h80000001, offsetX as integer = 0, offsetY as integer = 0) as string">,
    method<CLayer_getImageCoor2,
           "getImageCoor2(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">,
    method<CLayer_getLegendIcon, "getLegendIcon(dataSetNo as integer) as string">,
};

// setDataSymbol has a separate route for each kind of symbol: an integer, a polygon array, an
// image by path or folderitem, and a drawing surface. The last row reuses CDataSet_setDataSymbol3,
// the surface function, so changes there affect both. Default sizes differ, 5 for a numbered
// symbol and 11 for a polygon. setUseYAxis takes a boolean through CDataSet_setUseYAxis2 and an
// axis, which must not be nil and is kept, through CDataSet_setUseYAxis. setDataLabelStyle
// defaults its font color to 0, not to the &hffff0002 of the layer's version, so calls without
// arguments send different colors.
constexpr Row kDataSet[] = {
    method<CDataSet_setData, "setData(data() as double)">,
    method<CDataSet_getValue, "getValue(i as integer) as double">,
    method<CDataSet_getPosition, "getPosition(i as integer) as double">,
    method<CDataSet_setDataName, "setDataName(name as string)", nullIfEmpty("name")>,
    method<CDataSet_getDataName, "getDataName as string">,
    method<CDataSet_setDataColor,
           "setDataColor(dataColor as integer, edgeColor as integer = -1, shadowColor as integer = -1, shadowEdgeColor as integer = -1)",
           "setDataColor(dataColor as color, edgeColor as color, shadowColor as color, shadowEdgeColor as color)">,
    method<CDataSet_getDataColor, "getDataColor as integer">,
    method<CDataSet_setLineWidth, "setLineWidth(w as integer)">,
    method<CDataSet_setSymbolOffset, "setSymbolOffset(offsetX as integer, offsetY as integer)">,
    method<CDataSet_setDataSymbol,
           "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, lineWidth as integer = 1)",
           "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, lineWidth as integer = 1)">,
    method<CDataSet_setDataSymbol4,
           "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, edgeColor as integer = -1)",
           "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgeColor as color)">,
    method<CDataSet_setDataSymbol2, "setDataSymbol(ImageFilePath as string)", "setDataSymbol(file as folderitem)">,
    method<CDataSet_setDataSymbol3,
           "setDataSymbol(drawobj as KVDrawAreaTQZ)",
           requiredSurface("drawobj"), kept("drawobj")>,
    method<CDataSet_setDataLabelFormat, "setDataLabelFormat(formatString as string)", nullIfEmpty("formatString")>,
    method<CDataSet_setDataLabelStyle,
           "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, fontangle as double = 0) as KVTextBoxTQZ",
           "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CDataSet_setUseYAxis2, "setUseYAxis(b as boolean=true)">,
    method<CDataSet_setUseYAxis, "setUseYAxis(axis as KVAxisTQZ)", required("axis", "axis is nil"), kept("axis")>,
    method<CDataSet_getUseYAxis, "getUseYAxis as KVAxisTQZ", cached>,
    method<CDataSet_getLegendIcon, "getLegendIcon as string">,
    pictureSymbolMethod<DataSet, CDataSet_setDataSymbol3>,
};

// Constructing this constant during static initialization is its whole purpose here, as no code in
// the file reads it. The constexpr rows already exist by then, whatever order other source files
// are initialized in. The name also appears as a parameter type in alignLayer, moveFront and
// moveBack, so renaming the class means editing those signature texts too; being strings, they are
// not checked against this name by the C++ compiler.
const HostClass layer("KVLayerTQZ", kLayer);
// Neither this class nor the layer has a constructor row. Scripts get a data set from the layer's
// addDataSet, getDataSet or getDataSetByZ, whose signatures name this class as their return type
// and must match it letter for letter.
const HostClass dataSet("KVDataSetTQZ", kDataSet);

}  // namespace
}  // namespace plotwerk::plugin
