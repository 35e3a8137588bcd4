// The polar chart and its layers.
#include "base/numeric.h"
#include "plotwerk/plugin.h"
#include "plugins/chart/classes/symbols.h"

namespace plotwerk::plugin {
namespace {

// Rows in the order in which the host lists the records.
constexpr Row kPolarChart[] = {
    method<CPolarChart_addVectorLayer,
           "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, lengthScale as integer = 0, colorvalue as integer = -1, name as string = \"\") as KVPolarVectorLayerTQZ",
           "addVectorLayer(rdata() as double, adata() as double, lengths() as double, directions() as double, lengthScale as integer, colorvalue as color, name as string = \"\") as KVPolarVectorLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addSplineLineLayer,
           "addSplineLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as KVPolarSplineLineLayerTQZ",
           "addSplineLineLayer(data() as double, colorvalue as color, name as string = \"\") as KVPolarSplineLineLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addSplineAreaLayer,
           "addSplineAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as KVPolarSplineAreaLayerTQZ",
           "addSplineAreaLayer(data() as double, colorvalue as color, name as string = \"\") as KVPolarSplineAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addSplineLineLayer,
           "addSplineLineLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as KVPolarSplineLineLayerTQZ",
           "addSplineLineLayer(dates() as date, colorvalue as color, name as string = \"\") as KVPolarSplineLineLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addSplineAreaLayer,
           "addSplineAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as KVPolarSplineAreaLayerTQZ",
           "addSplineAreaLayer(dates() as date, colorvalue as color, name as string = \"\") as KVPolarSplineAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addLineLayer,
           "addLineLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as KVPolarLineLayerTQZ",
           "addLineLayer(data() as double, colorvalue as color, name as string = \"\") as KVPolarLineLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addLineLayer,
           "addLineLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as KVPolarLineLayerTQZ",
           "addLineLayer(dates() as date, colorvalue as color, name as string = \"\") as KVPolarLineLayerTQZ",
           nullIfEmpty("name")>,
    constructor<CPolarChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer = 640, height as integer = 480, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CPolarChart_setGridStyle, "setGridStyle(polygonGrid as boolean, gridOnTop as boolean=true)">,
    method<CPolarChart_setGridColor,
           "setGridColor(rGridColor as integer = &h80000000, rGridWidth as integer = 1, aGridColor as integer = &h80000000, aGridWidth as integer = 1)",
           "setGridColor(rGridColor as color, rGridWidth as integer, aGridColor as color, aGridWidth as integer = 1)">,
    method<CPolarChart_setPlotAreaBg,
           "setPlotAreaBg(bgColor1 as integer, bgColor2 as integer, altRings as boolean = true)",
           "setPlotAreaBg(bgColor1 as color, bgColor2 as color, altRings as boolean = true)">,
    method<CPolarChart_setPlotArea,
           "setPlotArea(x as integer, y as integer, r as integer, bgColor as integer = &hff000000, edgeColor as integer = &hff000000, edgeWidth as integer = 1)",
           "setPlotArea(x as integer, y as integer, r as integer, bgColor as color, edgeColor as color, edgeWidth as integer = 1)">,
    method<CPolarChart_addAreaLayer,
           "addAreaLayer(data() as double, colorvalue as integer = -1, name as string = \"\") as KVPolarAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addAreaLayer,
           "addAreaLayer(dates() as date, colorvalue as integer = -1, name as string = \"\") as KVPolarAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addAreaLayer,
           "addAreaLayer(data() as double, colorvalue as color, name as string = \"\") as KVPolarAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_addAreaLayer,
           "addAreaLayer(dates() as date, colorvalue as color, name as string = \"\") as KVPolarAreaLayerTQZ",
           nullIfEmpty("name")>,
    method<CPolarChart_getXCoor, "getXCoor(r as double, a as double) as integer">,
    method<CPolarChart_getYCoor, "getYCoor(r as double, a as double) as integer">,
    method<CPolarChart_setStartAngle, "setStartAngle(startAngle as double, clockwise as boolean=true)">,
    property<CPolarChart_angularAxis, "angularAxis as KVAngularAxisTQZ", cached>,
    property<CPolarChart_radialAxis, "radialAxis as KVRadialAxisTQZ", cached>,
};

// Rows in the order in which the host lists the records.
constexpr Row kPolarLayer[] = {
    method<CPolarLayer_setSymbolOffset, "setSymbolOffset(offsetX as integer, offsetY as integer)">,
    pictureSymbolMethod<PolarLayer, CPolarLayer_setDataSymbol3>,
    method<CPolarLayer_setHTMLImageMap,
           "setHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\")",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CPolarLayer_getHTMLImageMap,
           "getHTMLImageMap(url as string, queryFormat as string = \"\", extraAttr as string = \"\", offsetX as integer = 0, offsetY as integer = 0) as string",
           nullIfEmpty("queryFormat"), nullIfEmpty("extraAttr")>,
    method<CPolarLayer_getImageCoor,
           "getImageCoor(dataItem as integer, offsetX as integer = 0, offsetY as integer = 0) as string">,
    method<CPolarLayer_addCustomDataLabel,
           "addCustomDataLabel(i as integer, label as string, font as string = \"\", fontSize as double = 8, fontColor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "addCustomDataLabel(i as integer, label as string, font as string, fontSize as double, fontColor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CPolarLayer_setDataLabelStyle,
           "setDataLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = 0, fontangle as double = 0) as KVTextBoxTQZ",
           "setDataLabelStyle(font as string, fontsize as double, fontcolor as color, fontangle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CPolarLayer_setDataSymbol4,
           "setDataSymbol(polygon() as integer, size as integer = 11, fillcolor as integer = -1, edgecolor as integer = -1)",
           "setDataSymbol(polygon() as integer, size as integer, fillcolor as color, edgecolor as integer = -1)">,
    method<CPolarLayer_setDataSymbol,
           "setDataSymbol(symbol as integer, size as integer = 7, fillColor as integer = -1, edgeColor as integer = -1, lineWidth as integer = 1)",
           "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, lineWidth as integer = 1)">,
    method<CPolarLayer_setDataSymbol3, "setDataSymbol(area as KVDrawAreaTQZ)", requiredSurface("area"), kept("area")>,
    method<CPolarLayer_setDataSymbol2, "setDataSymbol(image as folderitem)">,
    method<CPolarLayer_setSymbolScale, "setSymbolScale(data() as double, scaleType as integer = 0)">,
    method<CPolarLayer_setAngles, "setAngles(data() as double)">,
    method<CPolarLayer_setData,
           "setData(data() as double, colorvalue as integer = -1, name as string = \"\")",
           "setData(data() as double, colorvalue as color, name as string = \"\")",
           nullIfEmpty("name")>,
    method<CPolarLayer_setDataLabelFormat, "setDataLabelFormat(formatString as string)">,
    method<CPolarLayer_setImageMapWidth, "setImageMapWidth(width as integer)">,
    method<CPolarLayer_setLineWidth, "setLineWidth(w as integer)">,
    method<CPolarLayer_setBorderColor, "setBorderColor(edgeColor as integer)", "setBorderColor(edgeColor as color)">,
};

constexpr Row kPolarLineLayer[] = {
    method<CPolarLineLayer_setCloseLoop, "setCloseLoop(b as boolean)">,
    method<CPolarLineLayer_setGapColor,
           "setGapColor(lineColor as integer, lineWidth as integer)",
           "setGapColor(lineColor as color, lineWidth as integer)">,
};

constexpr Row kPolarSplineLineLayer[] = {
    method<CPolarSplineLineLayer_setTension, "setTension(tension as double)">,
};

constexpr Row kPolarSplineAreaLayer[] = {
    method<CPolarSplineAreaLayer_setTension, "setTension(tension as double)">,
};

constexpr Row kPolarVectorLayer[] = {
    method<CPolarVectorLayer_setVector,
           "setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">,
    method<CPolarVectorLayer_setArrowHead, "setArrowHead(width as integer, height as integer)">,
    method<CPolarVectorLayer_setArrowHead2, "setArrowHead(polygon() as integer)">,
    method<CPolarVectorLayer_setArrowStem, "setArrowStem(polygon() as integer)">,
    method<CPolarVectorLayer_setArrowAlignment, "setArrowAlignment(alignment as integer)">,
    method<CPolarVectorLayer_setIconSize, "setIconSize(height as integer, width as integer = 0)">,
    method<CPolarVectorLayer_setVectorMargin,
           "setVectorMargin(startMargin as double)",
           "setVectorMargin(startMargin as double, endMargin as double)",
           defaults(kNoValue)>,
};

const HostClass polarChart("KVPolarChartTQZ", kPolarChart);
const HostClass polarLayer("KVPolarLayerTQZ", kPolarLayer);
const HostClass polarLineLayer("KVPolarLineLayerTQZ", kPolarLineLayer);
const HostClass polarSplineLineLayer("KVPolarSplineLineLayerTQZ", kPolarSplineLineLayer);
const HostClass polarSplineAreaLayer("KVPolarSplineAreaLayerTQZ", kPolarSplineAreaLayer);
const HostClass polarVectorLayer("KVPolarVectorLayerTQZ", kPolarVectorLayer);

}  // namespace
}  // namespace plotwerk::plugin

using plotwerk::plugin::engineObjectOf;

PolarAreaLayer* GetPolarAreaLayer(REALobjectStruct* layer) { return engineObjectOf<PolarAreaLayer>(layer); }
PolarSplineAreaLayer* GetPolarSplineAreaLayer(REALobjectStruct* layer) {
    return engineObjectOf<PolarSplineAreaLayer>(layer);
}
PolarLineLayer* GetPolarLineLayer(REALobjectStruct* layer) { return engineObjectOf<PolarLineLayer>(layer); }
PolarSplineLineLayer* GetPolarSplineLineLayer(REALobjectStruct* layer) {
    return engineObjectOf<PolarSplineLineLayer>(layer);
}
