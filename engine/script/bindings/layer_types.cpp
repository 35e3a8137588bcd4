// The kinds of XY layer.
#include "layers/area/area_layer.h"
#include "layers/bar/bar_layer.h"
#include "layers/box/base_box_layer.h"
#include "layers/box/box_whisker_layer.h"
#include "layers/box/hloc_layer.h"
#include "layers/contour/contour_layer.h"
#include "layers/line/inter_line_layer.h"
#include "layers/line/line_layer.h"
#include "layers/line/spline_layer.h"
#include "layers/line/step_line_layer.h"
#include "layers/trend/trend_layer.h"
#include "layers/vector/vector_layer.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addBarLayer(MethodTable& table) {
    const auto method = table.methodsOf<BarLayer>();
    method("BarLayer.setBarGap", &BarLayer::setBarGap);
    method("BarLayer.setBarWidth", &BarLayer::setBarWidth);
    method("BarLayer.setMinLabelSize", &BarLayer::setMinLabelSize);
    method("BarLayer.setOverlapRatio", &BarLayer::setOverlapRatio);
    method("BarLayer.setIconSize", &BarLayer::setIconSize);
    method("BarLayer.setBarShape", &BarLayer::setBarShape);
    method("BarLayer.setBarShape2", &BarLayer::setBarShape2);
    method("BarLayer.setMinImageMapSize", &BarLayer::setMinImageMapSize);
}

void addLineLayer(MethodTable& table) {
    const auto method = table.methodsOf<LineLayer>();
    method("LineLayer.setGapColor", &LineLayer::setGapColor);
    method("LineLayer.setImageMapWidth", &LineLayer::setImageMapWidth);
    method("LineLayer.setSymbolScale", &LineLayer::setSymbolScale);
    method("LineLayer.getLine", &LineLayer::getLine);
    method("LineLayer.setFastLineMode", &LineLayer::setFastLineMode);
}

void addSplineLayer(MethodTable& table) {
    const auto method = table.methodsOf<SplineLayer>();
    method("SplineLayer.setTension", &SplineLayer::setTension);
    method("SplineLayer.setMonotonicity", &SplineLayer::setMonotonicity);
}

void addStepLineLayer(MethodTable& table) {
    const auto method = table.methodsOf<StepLineLayer>();
    method("StepLineLayer.setAlignment", &StepLineLayer::setAlignment);
}

void addInterLineLayer(MethodTable& table) {
    const auto method = table.methodsOf<InterLineLayer>();
    method("InterLineLayer.setGapColor", &InterLineLayer::setGapColor);
}

void addAreaLayer(MethodTable& table) {
    const auto method = table.methodsOf<AreaLayer>();
    method("AreaLayer.setMinLabelSize", &AreaLayer::setMinLabelSize);
    method("AreaLayer.setGapColor", &AreaLayer::setGapColor);
}

void addBaseBoxLayer(MethodTable& table) {
    const auto method = table.methodsOf<BaseBoxLayer>();
    method("BaseBoxLayer.setDataGap", &BaseBoxLayer::setDataGap);
    method("BaseBoxLayer.setDataWidth", &BaseBoxLayer::setDataWidth);
    method("BaseBoxLayer.setMinImageMapSize", &BaseBoxLayer::setMinImageMapSize);
}

void addHLOCLayer(MethodTable& table) {
    const auto method = table.methodsOf<HLOCLayer>();
    method("HLOCLayer.setColorMethod", &HLOCLayer::setColorMethod);
}

void addBoxWhiskerLayer(MethodTable& table) {
    const auto method = table.methodsOf<BoxWhiskerLayer>();
    method("BoxWhiskerLayer.setBoxColors", &BoxWhiskerLayer::setBoxColors);
    method("BoxWhiskerLayer.setBoxColor", &BoxWhiskerLayer::setBoxColor);
    method("BoxWhiskerLayer.setWhiskerBrightness", &BoxWhiskerLayer::setWhiskerBrightness);
}

void addTrendLayer(MethodTable& table) {
    const auto method = table.methodsOf<TrendLayer>();
    method("TrendLayer.setImageMapWidth", &TrendLayer::setImageMapWidth);
    method("TrendLayer.addConfidenceBand", &TrendLayer::addConfidenceBand);
    method("TrendLayer.addPredictionBand", &TrendLayer::addPredictionBand);
    method("TrendLayer.getSlope", &TrendLayer::getSlope);
    method("TrendLayer.getIntercept", &TrendLayer::getIntercept);
    method("TrendLayer.getCorrelation", &TrendLayer::getCorrelation);
    method("TrendLayer.getStdError", &TrendLayer::getStdError);
    method("TrendLayer.getLine", &TrendLayer::getLine);
    method("TrendLayer.setRegressionType", &TrendLayer::setRegressionType);
    method("TrendLayer.getCoefficient", &TrendLayer::getCoefficient);
}

void addVectorLayer(MethodTable& table) {
    const auto method = table.methodsOf<VectorLayer>();
    method("VectorLayer.setVector", &VectorLayer::setVector);
    method("VectorLayer.setArrowHead", &VectorLayer::setArrowHead);
    method("VectorLayer.setArrowHead2", &VectorLayer::setArrowHead2);
    method("VectorLayer.setArrowStem", &VectorLayer::setArrowStem);
    method("VectorLayer.setArrowAlignment", &VectorLayer::setArrowAlignment);
    method("VectorLayer.setIconSize", &VectorLayer::setIconSize);
    method("VectorLayer.setVectorMargin", &VectorLayer::setVectorMargin);
}

void addContourLayer(MethodTable& table) {
    const auto method = table.methodsOf<ContourLayer>();
    method("ContourLayer.setZData", &ContourLayer::setZData);
    method("ContourLayer.setSmoothInterpolation", &ContourLayer::setSmoothInterpolation);
    method("ContourLayer.setContourColor", &ContourLayer::setContourColor);
    method("ContourLayer.setContourWidth", &ContourLayer::setContourWidth);
    method("ContourLayer.setColorAxis", &ContourLayer::setColorAxis);
    method("ContourLayer.colorAxis", &ContourLayer::colorAxis);
    method("ContourLayer.setZBounds", &ContourLayer::setZBounds);
    method("ContourLayer.setExactContour", overload<bool, bool>(&ContourLayer::setExactContour));
}

}  // namespace

void bindLayerTypes(MethodTable& table) {
    addBarLayer(table);
    addLineLayer(table);
    addSplineLayer(table);
    addStepLineLayer(table);
    addInterLineLayer(table);
    addAreaLayer(table);
    addBaseBoxLayer(table);
    addHLOCLayer(table);
    addBoxWhiskerLayer(table);
    addTrendLayer(table);
    addVectorLayer(table);
    addContourLayer(table);
}

}  // namespace plotwerk::script
