// Surface and 3-D scatter charts.
#include "base/color.h"
#include "plugins/chart/classes/symbols.h"

namespace plotwerk::plugin {
namespace {

void makeNothing() {}

constexpr Row kThreeDChart[] = {
    property<CThreeDChart_xAxis, "xAxis as KVAxisTQZ", cached>,
    property<CThreeDChart_yAxis, "yAxis as KVAxisTQZ", cached>,
    property<CThreeDChart_zAxis, "zAxis as KVAxisTQZ", cached>,
    method<CThreeDChart_colorAxis, "colorAxis as KVColorAxisTQZ", cached>,
    method<CThreeDChart_setColorAxis,
           "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as KVColorAxisTQZ",
           cachedAnew>,
    method<CThreeDChart_setPlotRegion,
           "setPlotRegion(cx as integer, cy as integer, xWidth as integer, yDepth as integer, zHeight as integer)">,
    method<CThreeDChart_setViewAngle, "setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">,
    method<CThreeDChart_setPerspective, "setPerspective(perspective as double)">,
    method<CThreeDChart_setZAxisPos, "setZAxisPos(pos as integer)">,
    method<CThreeDChart_setWallVisibility,
           "setWallVisibility(xyVisible as boolean, yzVisible as boolean, zxVisible as boolean)">,
    method<CThreeDChart_setWallColor,
           "setWallColor(xyColor as integer, yzColor as integer = -1, zxColor as integer = -1, borderColor as integer = -1)",
           "setWallColor(xyColor as color, yzColor as color, zxColor as color, borderColor as color)">,
    method<CThreeDChart_setWallThickness,
           "setWallThickness(xyThickness as integer, yzThickness as integer = -1, zxThickness as integer = -1)">,
    method<CThreeDChart_setWallGrid,
           "setWallGrid(majorXGridColor as integer, majorYGridColor as integer = -1, majorZGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1, minorZGridColor as integer = -1)",
           "setWallGrid(majorXGridColor as color, majorYGridColor as color, majorZGridColor as color, minorXGridColor as color, minorYGridColor as color, minorZGridColor as color)">,
    method<CThreeDChart_getXCoor, "getXCoor(xValue as double, yValue as double, zValue as double) as integer">,
    method<CThreeDChart_getYCoor, "getYCoor(xValue as double, yValue as double, zValue as double) as integer">,
    constructor<makeNothing, "Constructor", notForPrograms>,
};

constexpr Row kSurfaceChart[] = {
    constructor<CSurfaceChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CSurfaceChart_setData, "setData(xData() as double, yData() as double, zData() as double)">,
    method<CSurfaceChart_setInterpolation,
           "setInterpolation(xSamples as integer, ySamples as integer = -1, isSmooth as boolean=true)">,
    method<CSurfaceChart_setLighting,
           "setLighting(ambientIntensity as double, diffuseIntensity as double, specularIntensity as double, shininess as double)">,
    method<CSurfaceChart_setShadingMode, "setShadingMode(shadingMode as integer, wireWidth as integer = 1)">,
    method<CSurfaceChart_setSurfaceAxisGrid,
           "setSurfaceAxisGrid(majorXGridColor as integer, majorYGridColor as integer = -1, minorXGridColor as integer = -1, minorYGridColor as integer = -1)",
           "setSurfaceAxisGrid(majorXGridColor as color, majorYGridColor as color, minorXGridColor as color, minorYGridColor as color)">,
    method<CSurfaceChart_setSurfaceDataGrid,
           "setSurfaceDataGrid(xGridColor as integer, yGridColor as integer = -1)",
           "setSurfaceDataGrid(xGridColor as color, yGridColor as color)">,
    method<CSurfaceChart_setContourColor,
           "setContourColor(contourColor as integer, minorContourColor as integer = -1)",
           "setContourColor(contourColor as color, minorContourColor as color)">,
    method<CSurfaceChart_setBackSideBrightness, "setBackSideBrightness(brightness as double)">,
    method<CSurfaceChart_setBackSideColor,
           "setBackSideColor(ColorValue as integer)",
           "setBackSideColor(ColorValue as color)">,
    method<CSurfaceChart_setBackSideLighting,
           "setBackSideLighting(ambientLight as double, diffuseLight as double, specularLight as double, shininess as double)">,
};

constexpr Row kThreeDScatterChart[] = {
    constructor<CThreeDScatterChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CThreeDScatterChart_addScatterGroup,
           "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string = \"\", symbol as integer = 7, symbolSize as integer = 5, fillcolor as integer = -1, edgeColor as integer = -1) as KVThreeDScatterGroupTQZ",
           "addScatterGroup(xData() as double, yData() as double, zData() as double, name as string, symbol as integer, symbolSize as integer, fillcolor as color, edgeColor as color) as KVThreeDScatterGroupTQZ",
           nullIfEmpty("name")>,
};

constexpr Row kThreeDScatterGroup[] = {
    method<CThreeDScatterGroup_setDataSymbol,
           "setDataSymbol(symbol as integer, size as integer = 5, fillColor as integer = -1, edgeColor as integer = -1, lineWidth as integer = 1)",
           "setDataSymbol(symbol as integer, size as integer, fillColor as color, edgeColor as color, lineWidth as integer = 1)",
           "setDataSymbol(symbol as integer, size as integer, fillColor as color)",
           defaults(-1, 1)>,
    method<CThreeDScatterGroup_setDataSymbol2,
           "setDataSymbol(ImageFilePath as string)",
           "setDataSymbol(file as folderitem)",
           nullIfEmpty("ImageFilePath")>,
    method<CThreeDScatterGroup_setDataSymbol3,
           "setDataSymbol(DrawArea as KVDrawAreaTQZ)",
           requiredSurface("DrawArea"), kept("DrawArea")>,
    method<CThreeDScatterGroup_setDataSymbol4,
           "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as integer = -1, edgeColor as integer = -1)",
           "setDataSymbol(polygon() as Integer, size as integer = 11, fillColor as color, edgeColor as color)">,
    method<CThreeDScatterGroup_setDropLine,
           "setDropLine",
           "setDropLine(dropLineColor as integer, dropLineWidth as integer = 1)",
           "setDropLine(dropLineColor as color, dropLineWidth as integer = 1)",
           defaults(kLineColor, 1)>,
    method<CThreeDScatterGroup_setLegendIcon,
           "setLegendIcon(width as integer, height as integer = -1, color as integer = -1)",
           "setLegendIcon(width as integer, height as integer, color as color)">,
    method<CThreeDScatterGroup_setSymbolOffset, "setSymbolOffset(offsetX as integer, offsetY as integer)">,
    pictureSymbolMethod<ThreeDScatterGroup, CThreeDScatterGroup_setDataSymbol3>,
    constructor<makeNothing, "Constructor", notForPrograms>,
};

const HostClass threeDChart("KVThreeDChartTQZ", kThreeDChart);
const HostClass surfaceChart("KVSurfaceChartTQZ", kSurfaceChart);
const HostClass threeDScatterChart("KVThreeDScatterChartTQZ", kThreeDScatterChart);
const HostClass threeDScatterGroup("KVThreeDScatterGroupTQZ", kThreeDScatterGroup);

}  // namespace
}  // namespace plotwerk::plugin
