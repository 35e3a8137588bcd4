// Pie and donut charts, and their sectors.
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

// Rows in the order in which the host lists the records.
constexpr Row kPieChart[] = {
    method<CPieChart_setSectorStyle,
           "setSectorStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
           "setSectorStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">,
    method<CPieChart_setLabelLayout,
           "setLabelLayout(layoutMethod as integer, pos as integer = -1, topBound as integer = -1, bottomBound as integer = -1)">,
    method<CPieChart_setExplodeGroup,
           "setExplodeGroup(startSector as integer, endSector as integer, distance as integer = -1)">,
    method<CPieChart_set3D2, "set3D(depths() as double, angle as double = 45, shadowMode as boolean=false)">,
    method<CPieChart_set3D, "set3D(depth as integer = -1, angle as double = -1, shadowMode as boolean=false)">,
    method<CPieChart_setData,
           "setData(data() as double, label() as string)",
           "setData(data() as double)",
           defaults(kNothing)>,
    constructor<CPieChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgcolor as integer = &hFFFF0000, edgeColor as integer = &hFF000000, raisedEffect as integer = 0)",
                "Constructor(width as integer = 640, height as integer = 480, bgcolor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CPieChart_setStartAngle, "setStartAngle(startAngle as double, clockWise as boolean=true)">,
    method<CPieChart_setLabelFormat, "setLabelFormat(formatString as string)">,
    method<CPieChart_setLabelPos,
           "setLabelPos(pos as integer, joinLineColor as integer = -1)",
           "setLabelPos(pos as integer, joinLineColor as color)">,
    method<CPieChart_setJoinLine,
           "setJoinLine(joinLineColor as integer, joinLineWidth as integer = -1)",
           "setJoinLine(joinLineColor as color, joinLineWidth as integer = -1)">,
    method<CPieChart_setLineColor,
           "setLineColor(edgeColor as integer, joinLineColor as integer = -1)",
           "setLineColor(edgeColor as color, joinLineColor as color)">,
    method<CPieChart_setDonutSize, "setDonutSize(x as integer, y as integer, r as integer, r2 as integer)">,
    method<CPieChart_setExplode, "setExplode(sectorNo as integer, distance as integer = -1)">,
    method<CPieChart_setPieSize, "setPieSize(x as integer, y as integer, r as integer)">,
    method<CPieChart_sector, "sector(sectorNo as integer) as KVSectorTQZ">,
    method<CPieChart_setLabelStyle,
           "setLabelStyle(font as string = \"\", fontsize as double = 8, fontColor as integer = &hffff0002) as KVTextBoxTQZ",
           "setLabelStyle(font as string, fontsize as double, fontColor as color) as KVTextBoxTQZ">,
};

// Rows in the order in which the host lists the records.
constexpr Row kSector[] = {
    method<CSector_setStyle,
           "setStyle(shadingMethod as integer, edgeColor as integer = -1, edgeWidth as integer = -1)",
           "setStyle(shadingMethod as integer, edgeColor as color, edgeWidth as integer = -1)">,
    method<CSector_setLabelFormat, "setLabelFormat(formatString as string = \"\")", nullIfEmpty("formatString")>,
    method<CSector_setLabelStyle,
           "setLabelStyle(font as string = \"\", fontsize as double = 8, fontcolor as integer = &hffff0002) as KVTextBoxTQZ",
           "setLabelStyle(font as string, fontsize as double, fontcolor as color) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CSector_setExplode, "setExplode(distance as integer = -1)">,
    method<CSector_setLabelPos,
           "setLabelPos(pos as integer, joinLineColor as integer = -1)",
           "setLabelPos(pos as integer, joinLineColor as color)">,
    method<CSector_setLabelLayout, "setLabelLayout(layoutMethod as integer, pos as integer = -1)">,
    method<CSector_setJoinLine,
           "setJoinLine(joinLineColor as integer, joinLineWidth as integer = 1)",
           "setJoinLine(joinLineColor as color, joinLineWidth as integer = 1)">,
    method<CSector_setColor,
           "setColor(colorvalue as integer, edgeColor as integer = -1, joinLineColor as integer = -1)",
           "setColor(colorvalue as color, edgeColor as color, joinLineColor as color)">,
    method<CSector_getImageCoor, "getImageCoor(offsetX as integer = 0, offsetY as integer = 0) as string">,
    method<CSector_getLabelCoor, "getLabelCoor(offsetX as integer = 0, offsetY as integer = 0) as string">,
};

// set3D has two rows because an array of depths and a single depth go to different engine
// functions. The single form can be called bare and sends -1, -1 and false, while the array form
// needs its depths and uses 45 as the angle. setData without labels passes kNothing in their
// place. In setLabelPos and setLineColor the integer form lets joinLineColor fall back to -1, but
// the colour form requires it. setSectorStyle differs: its colour form still leaves edgeWidth
// optional, so setSectorStyle(1, c) sends -1 for the width in either form.
const HostClass pieChart("KVPieChartTQZ", kPieChart);
// The table has no constructor row; a host program gets a sector from sector(sectorNo) in
// kPieChart, whose declared return type must match the class name given here. Several rows
// resemble those of the whole pie but differ in detail, so check both before aligning them:
// joinLineWidth in setJoinLine defaults to 1 here and to -1 there, and setLabelLayout has no
// topBound or bottomBound. setColor(c) with an integer sends -1 for edgeColor and joinLineColor,
// while the colour form needs all three arguments.
const HostClass sector("KVSectorTQZ", kSector);

}  // namespace
}  // namespace plotwerk::plugin
