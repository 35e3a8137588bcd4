// The kinds of XY layer.
#include "base/numeric.h"
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

// One flag drives both settings, so the host's one-argument setExactContour(false) passes false,
// false. A fixed value from defaults() could not do this, because the second argument has to
// follow whatever the caller chose for the first.
void setBothExact(ContourLayer* layer, bool isExact) { CContourLayer_setExactContour(layer, isExact, isExact); }

// A row ties one engine function to the host declarations that reach it. When a shorter
// declaration leaves parameters out, the values in defaults() stand for the last parameters of the
// longest one: setBarGap(0.2) gives 0.2 and kNoValue. Defaults inside a declaration are plain
// text, so the -2147483647 there is not tied by the compiler to kNotGiven in the same row.
// setBarShape needs two rows because the number and the array go to different engine functions.
constexpr Row kBarLayer[] = {
    method<CBarLayer_setBarGap,
           "setBarGap(barGap as double)",
           "setBarGap(barGap as double, subBarGap as double)",
           defaults(kNoValue)>,
    method<CBarLayer_setBarWidth, "setBarWidth(barWidth as integer, subBarWidth as integer = -1)">,
    method<CBarLayer_setBarShape, "setBarShape(shape as integer, dataGroup as integer = -1, dataItem as integer = -1)">,
    method<CBarLayer_setBarShape2,
           "setBarShape(shape() as integer, dataGroup as integer = -1, dataItem as integer = -1)">,
    method<CBarLayer_setMinLabelSize, "setMinLabelSize(s as integer)">,
    method<CBarLayer_setIconSize, "setIconSize(height as integer, width as integer = -1)">,
    method<CBarLayer_setOverlapRatio, "setOverlapRatio(overlapRatio as double, firstOnTop as boolean=true)">,
    method<CBarLayer_setMinImageMapSize, "setMinImageMapSize(s as integer)">,
    method<CBarLayer_setRoundedCorners,
           "setRoundedCorners",
           "setRoundedCorners(r1 as integer, r2 as integer = -2147483647, r3 as integer = -2147483647, r4 as integer = -2147483647)",
           defaults(kNotGiven, kNotGiven, kNotGiven, kNotGiven)>,
};

// In the long form of setSymbolScale, scaleTypeX has no default because the required zDataY
// follows it. The short form gets kNothing for zDataY and 0 for scaleTypeY. setGapColor lists an
// integer and a colour declaration in one row, since both end in the same engine function with the
// same parameters.
constexpr Row kLineLayer[] = {
    method<CLineLayer_setSymbolScale,
           "setSymbolScale(zDataX() as double, scaleTypeX as integer = 0)",
           "setSymbolScale(zDataX() as double, scaleTypeX as integer, zDataY() as double, scaleTypeY as integer = 0)",
           defaults(kNothing, 0)>,
    method<CLineLayer_setGapColor,
           "setGapColor(lineColor as integer, lineWidth as integer = -1)",
           "setGapColor(lineColor as color, lineWidth as integer = -1)">,
    method<CLineLayer_getLine, "getLine(dataSet as integer = 0) as KVLineObjTQZ">,
    method<CLineLayer_setImageMapWidth, "setImageMapWidth(Width as integer)">,
    method<CLineLayer_setFastLineMode, "setFastLineMode(b as boolean = true)">,
};

constexpr Row kSplineLayer[] = {
    method<CSplineLayer_setTension, "setTension(tension as double)">,
    method<CSplineLayer_setMonotonicity, "setMonotonicity(m as integer)">,
};

constexpr Row kStepLineLayer[] = {
    method<CStepLineLayer_setAlignment, "setAlignment(a as integer)">,
};

constexpr Row kAreaLayer[] = {
    method<CAreaLayer_setMinLabelSize, "setMinLabelSize(s as integer)">,
    method<CAreaLayer_setGapColor, "setGapColor(fillColor as integer)", "setGapColor(fillColor as color)">,
};

// The two forms differ in what may be left out. With integers, setGapColor(c) sends -1 for
// gapColor21, while the colour form demands both arguments.
constexpr Row kInterLineLayer[] = {
    method<CInterLineLayer_setGapColor,
           "setGapColor(gapColor12 as integer, gapColor21 as integer = -1)",
           "setGapColor(gapColor12 as Color, gapColor21 as Color)">,
};

// The two band rows have the same parameter lists, so a change to one usually belongs in the other
// too. The integer form needs two arguments and fills the other five from its text. The colour
// form needs six, because a required colour at the end of the list rules out defaults before it,
// which leaves lowerLineWidth as the one optional parameter. getLine takes no data set here,
// unlike the one in kLineLayer.
constexpr Row kTrendLayer[] = {
    method<CTrendLayer_setRegressionType, "setRegressionType(regressionType as integer)">,
    method<CTrendLayer_getCoefficient, "getCoefficient(index as integer) as double">,
    method<CTrendLayer_getSlope, "getSlope as double">,
    method<CTrendLayer_getIntercept, "getIntercept as double">,
    method<CTrendLayer_getCorrelation, "getCorrelation as double">,
    method<CTrendLayer_getStdError, "getStdError as double">,
    method<CTrendLayer_setImageMapWidth, "setImageMapWidth(w as integer)">,
    method<CTrendLayer_getLine, "getLine as KVLineObjTQZ">,
    method<CTrendLayer_addConfidenceBand,
           "addConfidenceBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
           "addConfidenceBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">,
    method<CTrendLayer_addPredictionBand,
           "addPredictionBand(confidence as double, upperFillColor as integer, upperEdgeColor as integer = &hFF000000, upperLineWidth as integer = -1, lowerFillColor as integer = -1, lowerEdgeColor as integer = -1, lowerLineWidth as integer = -1)",
           "addPredictionBand(confidence as double, upperFillColor as color, upperEdgeColor as color, upperLineWidth as integer, lowerFillColor as color, lowerEdgeColor as color, lowerLineWidth as integer = -1)">,
};

// Two engine functions share the host name setArrowHead, and the argument type picks between them:
// two sizes or a polygon array. setArrowHead(10) sends 10 and 0. The width default of setIconSize
// is 0 here but -1 in kBarLayer, so the rows cannot be copied across blindly.
constexpr Row kVectorLayer[] = {
    method<CVectorLayer_setVector,
           "setVector(lengths() as double, directions() as double, lengthScale as integer = 0)">,
    method<CVectorLayer_setArrowHead, "setArrowHead(width as integer, height as integer = 0)">,
    method<CVectorLayer_setArrowHead2, "setArrowHead(polygon() as integer)">,
    method<CVectorLayer_setArrowStem, "setArrowStem(polygon() as integer)">,
    method<CVectorLayer_setArrowAlignment, "setArrowAlignment(alignment as integer)">,
    method<CVectorLayer_setIconSize, "setIconSize(height as integer, width as integer = 0)">,
    method<CVectorLayer_setVectorMargin,
           "setVectorMargin(startMargin as double)",
           "setVectorMargin(startMargin as double, endMargin as double)",
           defaults(kNoValue)>,
};

// r1 is required here, whereas kBarLayer also has a form without arguments. Since r2 has no
// default in the longer declaration, a one-argument call fits just the first one and gets three
// times kNotGiven. A call with 5 and 3 fits the second and sends 5, 3, -2147483647, -2147483647.
constexpr Row kBaseBoxLayer[] = {
    method<CBaseBoxLayer_setDataGap, "setDataGap(gap as double)">,
    method<CBaseBoxLayer_setDataWidth, "setDataWidth(width as integer)">,
    method<CBaseBoxLayer_setMinImageMapSize, "setMinImageMapSize(size as integer)">,
    method<CBaseBoxLayer_setRoundedCorners,
           "setRoundedCorners(r1 as integer)",
           "setRoundedCorners(r1 as integer, r2 as integer, r3 as integer = -2147483647, r4 as integer = -2147483647)",
           defaults(kNotGiven, kNotGiven, kNotGiven)>,
};

// Four declarations cover two independent choices, integer or colour and with or without names.
// The single kNothing stands for names in both of the short forms.
constexpr Row kBoxWhiskerLayer[] = {
    method<CBoxWhiskerLayer_setBoxColors,
           "setBoxColors(colors() as integer)",
           "setBoxColors(colors() as color)",
           "setBoxColors(colors() as integer, names() as string)",
           "setBoxColors(colors() as color, names() as string)",
           defaults(kNothing)>,
    method<CBoxWhiskerLayer_setBoxColor,
           "setBoxColor(item as integer, boxColor as integer)",
           "setBoxColor(item as integer, boxColor as color)">,
    method<CBoxWhiskerLayer_setWhiskerBrightness, "setWhiskerBrightness(whiskerBrightness as double)">,
};

constexpr Row kCandleStickLayer[] = {
    method<CCandleStickLayer_setColors,
           "setColors(upFillColor as integer, upLineColor as integer, downFillColor as integer, downLineColor as integer)",
           "setColors(upFillColor as color, upLineColor as color, downFillColor as color, downLineColor as color)">,
    method<CCandleStickLayer_setExtraColors,
           "setExtraColors(upDownFillColor as integer, upDownLineColor as integer, downDownFillColor as integer, downDownLineColor as integer, leadValue as double = -1.7E308)",
           "setExtraColors(upDownFillColor as color, upDownLineColor as color, downDownFillColor as color, downDownLineColor as color, leadValue as double = -1.7E308)">,
};

// With integers, fallColor and leadValue may both be left out and become -1 and -1.7E308. The
// colour form requires fallColor and leaves just leadValue optional.
constexpr Row kHLOCLayer[] = {
    method<CHLOCLayer_setColorMethod,
           "setColorMethod(colorMethod as integer, riseColor as integer, fallColor as integer = -1, leadValue as double = -1.7E308)",
           "setColorMethod(colorMethod as integer, riseColor as color, fallColor as color, leadValue as double = -1.7E308)">,
};

// The host name setExactContour has two rows. With one argument or none it goes through
// setBothExact, so a bare call sends true, true; with two arguments it goes straight to the engine
// function. setColorAxis and colorAxis return the same host class but carry different marks,
// cachedAnew for the call that sets the axis up and cached for the one that reads it, so keep the
// two rows consistent.
constexpr Row kContourLayer[] = {
    method<CContourLayer_setZData, "setZData(zData() as double)">,
    method<CContourLayer_setZBounds, "setZBounds(minZ as double, maxZ as double)">,
    method<CContourLayer_setSmoothInterpolation, "setSmoothInterpolation(b as boolean)">,
    method<CContourLayer_setContourColor,
           "setContourColor(contourColor as integer, minorContourColor as integer = -1)",
           "setContourColor(contourColor as color, minorContourColor as color)">,
    method<CContourLayer_setContourWidth,
           "setContourWidth(contourWidth as integer, minorContourWidth as integer = -1)">,
    method<setBothExact, "setExactContour(contour as boolean = true)">,
    method<CContourLayer_setExactContour, "setExactContour(contour as boolean, markContour as boolean)">,
    method<CContourLayer_setColorAxis,
           "setColorAxis(x as integer, y as integer, alignment as integer, length as integer, orientation as integer) as KVColorAxisTQZ",
           cachedAnew>,
    method<CContourLayer_colorAxis, "colorAxis as KVColorAxisTQZ", cached>,
};

// These objects have internal linkage and nothing below uses them, so whatever they achieve
// happens when they are constructed, during static initialization. The tables are constexpr and
// therefore ready by then. Within this file construction follows the order of definition, but its
// order relative to other source files is not something to rely on.
const HostClass barLayer("KVBarLayerTQZ", kBarLayer);
const HostClass lineLayer("KVLineLayerTQZ", kLineLayer);
const HostClass splineLayer("KVSplineLayerTQZ", kSplineLayer);
const HostClass stepLineLayer("KVStepLineLayerTQZ", kStepLineLayer);
const HostClass areaLayer("KVAreaLayerTQZ", kAreaLayer);
const HostClass interLineLayer("KVInterLineLayerTQZ", kInterLineLayer);
const HostClass trendLayer("KVTrendLayerTQZ", kTrendLayer);
const HostClass vectorLayer("KVVectorLayerTQZ", kVectorLayer);
const HostClass baseBoxLayer("KVBaseBoxLayerTQZ", kBaseBoxLayer);
const HostClass boxWhiskerLayer("KVBoxWhiskerLayerTQZ", kBoxWhiskerLayer);
const HostClass candleStickLayer("KVCandleStickLayerTQZ", kCandleStickLayer);
const HostClass hlocLayer("KVHLOCLayerTQZ", kHLOCLayer);
const HostClass contourLayer("KVContourLayerTQZ", kContourLayer);

}  // namespace
}  // namespace plotwerk::plugin
