// Angular and linear meters, and their pointers.
#include "base/numeric.h"
#include "plotwerk/plugin.h"
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

// Rows in the order in which the host lists the records.
constexpr Row kBaseMeter[] = {
    method<CBaseMeter_addColorScale,
           "addColorScale(colorStops() as double, startPos as integer = -2147483647, startWidth as integer = -2147483647, endPos as integer = -2147483647, endWidth as integer = -2147483647, edgeColor as integer = -1)",
           "addColorScale(colorStops() as double, startPos as integer, startWidth as integer, endPos as integer, endWidth as integer, edgeColor as color)">,
    method<CBaseMeter_getTicks, "getTicks as KVArrayTQZ">,
    method<CBaseMeter_setMeterColors,
           "setMeterColors(axisColor as integer, labelColor as integer = -1, tickColor as integer = -1)",
           "setMeterColors(axisColor as color, labelColor as color, tickColor as color)">,
    method<CBaseMeter_setLineWidth,
           "setLineWidth(axisWidth as integer, majorTickWidth as integer = 1, minorTickWidth as integer = 1, microTickWidth as integer = 1)">,
    method<CBaseMeter_setTickLength,
           "setTickLength(majorLen as integer)",
           "setTickLength(majorLen as integer, minorLen as integer)",
           "setTickLength(majorLen as integer, minorLen as integer, microLen as integer)",
           defaults(kNotGiven, kNotGiven)>,
    method<CBaseMeter_setLabelFormat, "setLabelFormat(mainLabelFormat as string)", nullIfEmpty("mainLabelFormat")>,
    method<CBaseMeter_setLabelPos, "setLabelPos(labelInside as boolean, labelOffset as integer = 0)">,
    method<CBaseMeter_setScale,
           "setScale(lowerLimit as double, upperLimit as double, majorTickInc as double = 0, minorTickInc as double = 0, microTickInc as double = 0)">,
    method<CBaseMeter_setScale2, "setScale(lowerLimit as double, upperLimit as double, labels() as string)">,
    method<CBaseMeter_setScale3,
           "setScale(lowerLimit as double, upperLimit as double, labels() as double, formatstring as string = \"\")",
           nullIfEmpty("formatstring")>,
    method<CBaseMeter_addPointer,
           "addPointer(value as double, fillColor as integer = &hffff0001, edgeColor as integer = -1) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as color, edgeColor as color) as KVMeterPointerTQZ">,
    method<CBaseMeter_setLabelStyle,
           "setLabelStyle(font as string = \"\", fontsize as double = -1, fontcolor as integer = &hffff0002, fontAngle as double = 0) as KVTextBoxTQZ",
           "setLabelStyle(font as string, fontsize as double, fontcolor as color, fontAngle as double = 0) as KVTextBoxTQZ",
           nullIfEmpty("font")>,
    method<CBaseMeter_getCoor, "getCoor(v as double) as integer">,
    method<CBaseMeter_getLabel, "getLabel(v as double) as string">,
    method<CBaseMeter_addLabel, "addLabel(v as double, label as string)", nullIfEmpty("label")>,
};

// Rows in the order in which the host lists the records.
constexpr Row kMeterPointer[] = {
    method<CMeterPointer_setShapeAndOffset,
           "setShapeAndOffset(pointerType as integer)",
           "setShapeAndOffset(pointerType as integer, startOffset as double)",
           "setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double)",
           "setShapeAndOffset(pointerType as integer, startOffset as double, endOffset as double, widthRatio as double)",
           defaults(kNoValue, kNoValue, kNoValue)>,
    method<CMeterPointer_setShapeAndOffset2,
           "setShapeAndOffset(pointerCoor() as integer)",
           "setShapeAndOffset(pointerCoor() as integer, startOffset as double)",
           "setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double)",
           "setShapeAndOffset(pointerCoor() as integer, startOffset as double, endOffset as double, widthRatio as double)",
           defaults(kNoValue, kNoValue, kNoValue)>,
    method<CMeterPointer_setShape,
           "setShape(pointerType as integer)",
           "setShape(pointerType as integer, lengthRatio as double)",
           "setShape(pointerType as integer, lengthRatio as double, widthRatio as double)",
           defaults(kNoValue, kNoValue)>,
    method<CMeterPointer_setShape2,
           "setShape(pointerCoor() as integer)",
           "setShape(pointerCoor() as integer, lengthRatio as double)",
           "setShape(pointerCoor() as integer, lengthRatio as double, widthRatio as double)",
           defaults(kNoValue, kNoValue)>,
    method<CMeterPointer_setColor,
           "setColor(fillColor as integer, edgeColor as integer = -1)",
           "setColor(fillColor as color, edgeColor as color)">,
    method<CMeterPointer_setPos, "setPos(value as double)">,
};

// Rows in the order in which the host lists the records.
constexpr Row kAngularMeter[] = {
    method<CAngularMeter_addPointer2,
           "addPointer(value as double, fillColor as integer, edgeColor as integer, pointerType as integer, startOffset as double, endOffset as double, widthRatio as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as color, edgeColor as color, pointerType as integer, startOffset as double, endOffset as double, widthRatio as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as integer, edgeColor as integer, pointerType as integer, startOffset as double, endOffset as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as color, edgeColor as color, pointerType as integer, startOffset as double, endOffset as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as integer, edgeColor as integer, pointerType as integer, startOffset as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as color, edgeColor as color, pointerType as integer, startOffset as double) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as integer, edgeColor as integer = -1, pointerType as integer = 6) as KVMeterPointerTQZ",
           "addPointer(value as double, fillColor as color, edgeColor as color = &cFFFFFFFF, pointerType as integer = 6) as KVMeterPointerTQZ",
           defaults(kNoValue, kNoValue, kNoValue)>,
    method<CAngularMeter_setCap2,
           "setCap2(backcolor as Color, frontColor as Color, frontEdgeColor as Color, lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double, frontEdgeWidthRatio as double)",
           "setCap2(backcolor as Integer, frontColor as Integer, frontEdgeColor as Integer, lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double, frontEdgeWidthRatio as double)",
           "setCap2(backcolor as Color, frontColor as Color, frontEdgeColor as Color, lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double)",
           "setCap2(backcolor as Integer, frontColor as Integer, frontEdgeColor as Integer, lightingRatio as double, backRadiusRatio as double, frontRadiusRatio as double)",
           "setCap2(backcolor as Color, frontColor as Color, frontEdgeColor as Color, lightingRatio as double, backRadiusRatio as double)",
           "setCap2(backcolor as Integer, frontColor as Integer, frontEdgeColor as Integer, lightingRatio as double, backRadiusRatio as double)",
           "setCap2(backcolor as Color, frontColor as Color, frontEdgeColor as Color, lightingRatio as double)",
           "setCap2(backcolor as Integer, frontColor as Integer, frontEdgeColor as Integer, lightingRatio as double)",
           "setCap2(backcolor as Color = &c888888, frontColor as Color = &c000000, frontEdgeColor as Color = &c888888)",
           "setCap2(backcolor as Integer = &h888888, frontColor as Integer = &h000000, frontEdgeColor as Integer = &h888888)",
           defaults(kNoValue, kNoValue, kNoValue, kNoValue)>,
    method<CAngularMeter_addGlare,
           "addGlare(radius as double, span as double, rotate as double, glareRadius as double, intensity as double = 0.13)",
           "addGlare(radius as double, span as double = 135, rotate as double = 0.0)",
           "addGlare",
           defaults(kNoValue, 135, 0, kNoValue, 0.13)>,
    method<CAngularMeter_addScaleBackground,
           "addScaleBackground(bgRadius as integer, fillColor as integer, edgeWidth as integer, edgeColor as integer, scaleRadius as integer, startAngle as double, endAngle as double)",
           "addScaleBackground(bgRadius as integer, fillColor as color, edgeWidth as integer, edgeColor as color, scaleRadius as integer, startAngle as double, endAngle as double)",
           "addScaleBackground(bgRadius as integer, fillColor as integer, edgeWidth as integer = 0, edgeColor as integer = -1, scaleRadius as integer = -2147483647)",
           "addScaleBackground(bgRadius as integer, fillColor as color, edgeWidth as integer = 0, edgeColor as color = &cFFFFFFFF, scaleRadius as integer = -2147483647)",
           defaults(kNoValue, kNoValue)>,
    method<CAngularMeter_addRing,
           "addRing(startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer = -1)">,
    method<CAngularMeter_addRingSector,
           "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as integer, edgeColor as integer = -1)">,
    method<CAngularMeter_setCap, "setCap(radius as integer, fillColor as integer, edgeColor as integer = &hffff0001)">,
    method<CAngularMeter_addZone,
           "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor as integer, edgeColor as integer = -1)">,
    method<CAngularMeter_addZone2,
           "addZone(startValue as double, endValue as double, fillColor as integer, edgeColor as integer = -1)">,
    constructor<CAngularMeter_create,
                "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)">,
    method<CAngularMeter_setMeter,
           "setMeter(cx as integer, cy as integer, radius as integer, startAngle as double, endAngle as double)">,
    method<CAngularMeter_addRing,
           "addRing(startRadius as integer, endRadius as integer, fillColor as color, edgeColor as color)">,
    method<CAngularMeter_addRingSector,
           "addRingSector(startRadius as integer, endRadius as integer, a1 as double, a2 as double, fillColor as color, edgeColor as color)">,
    method<CAngularMeter_setCap, "setCap(radius as integer, fillColor as color, edgeColor as color)">,
    method<CAngularMeter_addZone,
           "addZone(startValue as double, endValue as double, startRadius as integer, endRadius as integer, fillColor as color, edgeColor as color)">,
    method<CAngularMeter_addZone2,
           "addZone(startValue as double, endValue as double, fillColor as color, edgeColor as color)">,
    constructor<CAngularMeter_create,
                "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
};

// Rows in the order in which the host lists the records.
constexpr Row kLinearMeter[] = {
    method<CLinearMeter_addBar,
           "addBar(startValue as double, endValue as double, colorvalue as integer, effect as integer = 0, roundedCorner as integer = 0) as KVTextBoxTQZ",
           "addBar(startValue as double, endValue as double, colorvalue as color, effect as integer = 0, roundedCorner as integer = 0) as KVTextBoxTQZ">,
    method<CLinearMeter_addZone,
           "addZone(startValue as double, endValue as double, colorvalue as integer, label as string = \"\") as KVTextBoxTQZ",
           "addZone(startValue as double, endValue as double, colorvalue as color, label as string = \"\") as KVTextBoxTQZ",
           nullIfEmpty("label")>,
    constructor<CLinearMeter_create,
                "Constructor(width as integer, height as integer, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CLinearMeter_setRail,
           "setRail(railColor as integer, railWidth as integer = 2, railOffset as integer = 6)",
           "setRail(railColor as color, railWidth as integer = 2, railOffset as integer = 6)">,
    method<CLinearMeter_setMeter,
           "setMeter(leftX as integer, topY as integer, width as integer, height as integer, axisPos as integer = 4, isReversed as boolean=false)">,
};

// Three rows share the host name setScale and are told apart by the third parameter: a tick step,
// an array of strings or an array of doubles. setScale(0, 100, 10) takes the first and sends 0 for
// both finer steps. setTickLength(10) gets kNotGiven for minorLen and microLen, while
// setTickLength(10, 5) gets it for microLen alone, because defaults() lines up with the end of the
// parameter list. nullIfEmpty names its parameter by text, as with formatstring, so renaming a
// parameter in a declaration means renaming it there as well.
const HostClass baseMeter("KVBaseMeterTQZ", kBaseMeter);
// The class name here has to match the return type spelled in the addPointer declarations of
// kBaseMeter and kAngularMeter, which is how a host program comes by a pointer; the table itself
// has no constructor row. setShape and setShapeAndOffset each have two rows, one for a numbered
// pointer type and one for an array of coordinates, since these go to different engine functions.
// Omitted ratios and offsets become kNoValue: setShape(2, 0.8) sends 2, 0.8, kNoValue, and
// setShape(2) sends kNoValue twice. A new optional parameter would need a further declaration and
// a further entry in defaults().
const HostClass meterPointer("KVMeterPointerTQZ", kMeterPointer);
// Because rows follow the host's order, addRing, addRingSector, setCap, both addZone functions and
// the constructor appear twice, first with integers and later with colours. Both rows name the
// same engine function, so a change to its parameters must reach both. addGlare shows how
// defaults() is counted from the end: its three-parameter form lacks the last two and gets
// kNoValue and 0.13, whereas a bare addGlare gets kNoValue, 135, 0, kNoValue, 0.13. In addPointer
// the three kNoValue entries stand for startOffset, endOffset and widthRatio, and a call that also
// omits pointerType gets 6 from the declaration text.
const HostClass angularMeter("KVAngularMeterTQZ", kAngularMeter);
// Here the integer and colour forms share a row, the constructor's too, unlike the split rows of
// kAngularMeter. The integer constructor can be called with just width and height, so a call with
// 200 and 80 adds &hffff0000, &hff000000 and 0. The colour constructor needs four arguments, as
// its colours have no defaults. setRail fills in the same width and offset, 2 and 6, in both of
// its forms. addZone returns a text box here, while the addZone rows of the angular meter declare
// no result, so the two are not interchangeable although they share a host name.
const HostClass linearMeter("KVLinearMeterTQZ", kLinearMeter);

}  // namespace
}  // namespace plotwerk::plugin

// Gives C++ code the engine's pointer object behind a host object. It stands outside the
// namespaces, which gives it external linkage, unlike the tables and HostClass objects above;
// changing its name or signature therefore affects code beyond this file. The result is a plain
// pointer and keeps nothing alive by itself, so a caller has to make sure that the underlying
// object outlives its use.
MeterPointer* GetMeterPointer(REALobjectStruct* pointer) {
    // The engine type must be spelled out, because the argument has the general type
    // REALobjectStruct* and tells the compiler nothing about the object behind it. For the same
    // reason the compiler accepts a host object of another class here, so the caller has to pass
    // one of class KVMeterPointerTQZ. No check comes before the call: what happens for a null
    // argument is decided in engineObjectOf alone.
    return plotwerk::plugin::engineObjectOf<MeterPointer>(pointer);
}
