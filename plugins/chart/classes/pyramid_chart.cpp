// Pyramids, cones and funnels, and their layers.
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

constexpr Row kPyramidChart[] = {
    constructor<CPyramidChart_create,
                "Constructor(width as integer = 640, height as integer = 480, bgColor as integer = &hffff0000, edgeColor as integer = &hff000000, raisedEffect as integer = 0)",
                "Constructor(width as integer, height as integer, bgColor as color, edgeColor as color, raisedEffect as integer = 0)">,
    method<CPyramidChart_setData,
           "setData(data() as double)",
           "setData(data() as double, labels() as string)",
           defaults(kNothing)>,
    method<CPyramidChart_setPyramidSize,
           "setPyramidSize(cx as integer, cy as integer, radius as integer, height as integer)">,
    method<CPyramidChart_setConeSize,
           "setConeSize(cx as integer, cy as integer, radius as integer, height as integer)">,
    method<CPyramidChart_setFunnelSize,
           "setFunnelSize(cx as integer, cy as integer, radius as integer, height as integer, tubeRadius as double = 0.2, tubeHeight as double = 0.3)">,
    method<CPyramidChart_setPyramidSides, "setPyramidSides(noOfSides as integer)">,
    method<CPyramidChart_setViewAngle,
           "setViewAngle(elevation as double, rotation as double = 0, twist as double = 0)">,
    method<CPyramidChart_setGradientShading, "setGradientShading(startBrightness as double, endBrightness as double)">,
    method<CPyramidChart_setLighting,
           "setLighting(ambientIntensity as double = 0.5, diffuseIntensity as double = 0.5,specularIntensity as double = 1, shininess as double = 8)">,
    method<CPyramidChart_setCenterLabel,
           "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidChart_setRightLabel,
           "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidChart_setLeftLabel,
           "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidChart_setJoinLine,
           "setJoinLine(ColorValue as integer, width as integer = -1)",
           "setJoinLine(ColorValue as color, width as integer = -1)">,
    method<CPyramidChart_setJoinLineGap,
           "setJoinLineGap(pyramidGap as integer)",
           "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
           "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
           defaults(kNotGiven, kNotGiven)>,
    method<CPyramidChart_setLayerGap, "setLayerGap(layerGap as double)">,
    method<CPyramidChart_setLayerBorder,
           "setLayerBorder(ColorValue as integer, width as integer = -1)",
           "setLayerBorder(ColorValue as color, width as integer = -1)">,
    method<CPyramidChart_getLayer, "getLayer(layerNo as integer) as KVPyramidLayerTQZ">,
};

constexpr Row kPyramidLayer[] = {
    method<CPyramidLayer_setCenterLabel,
           "setCenterLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setCenterLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidLayer_setRightLabel,
           "setRightLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setRightLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidLayer_setLeftLabel,
           "setLeftLabel(labelTemplate as string = \"\", font as string = \"\", fontSize as double = -1, fontColor as integer = -1) as KVTextBoxTQZ",
           "setLeftLabel(labelTemplate as string, font as string, fontSize as double, fontColor as color) as KVTextBoxTQZ">,
    method<CPyramidLayer_setColor, "setColor(ColorValue as integer)", "setColor(ColorValue as color)">,
    method<CPyramidLayer_setJoinLine,
           "setJoinLine(ColorValue as integer, width as integer = -1)",
           "setJoinLine(ColorValue as color, width as integer = -1)">,
    method<CPyramidLayer_setJoinLineGap,
           "setJoinLineGap(pyramidGap as integer)",
           "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer)",
           "setJoinLineGap(pyramidGap as integer, pyramidMargin as integer, textGap as integer)",
           defaults(kNotGiven, kNotGiven)>,
    method<CPyramidLayer_setLayerGap, "setLayerGap(layerGap as double)">,
    method<CPyramidLayer_setLayerBorder,
           "setLayerBorder(ColorValue as integer, width as integer = -1)",
           "setLayerBorder(ColorValue as color, width as integer = -1)">,
};

const HostClass pyramidChart("KVPyramidChartTQZ", kPyramidChart);
const HostClass pyramidLayer("KVPyramidLayerTQZ", kPyramidLayer);

}  // namespace
}  // namespace plotwerk::plugin
