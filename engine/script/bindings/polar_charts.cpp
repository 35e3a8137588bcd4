// Polar charts, their angular axis and their layers.
#include "axis/polar/angular_axis.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_layer.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addPolarChart(MethodTable& table) {
    const auto method = table.methodsOf<PolarChart>();
    table.addFunction("PolarChart.create", &PolarChart::create);
    method("PolarChart.setPlotArea", &PolarChart::setPlotArea);
    method("PolarChart.setGridColor", &PolarChart::setGridColor);
    method("PolarChart.setGridStyle", &PolarChart::setGridStyle);
    method("PolarChart.setStartAngle", &PolarChart::setStartAngle);
    method("PolarChart.angularAxis", &PolarChart::angularAxis);
    method("PolarChart.radialAxis", &PolarChart::radialAxis);
    method("PolarChart.getXCoor", &PolarChart::getXCoor);
    method("PolarChart.getYCoor", &PolarChart::getYCoor);
    method("PolarChart.addAreaLayer", &PolarChart::addAreaLayer);
    method("PolarChart.addLineLayer", &PolarChart::addLineLayer);
    method("PolarChart.addSplineLineLayer", &PolarChart::addSplineLineLayer);
    method("PolarChart.addSplineAreaLayer", &PolarChart::addSplineAreaLayer);
    method("PolarChart.addVectorLayer", &PolarChart::addVectorLayer);
    method("PolarChart.setPlotAreaBg", &PolarChart::setPlotAreaBg);
}

void addAngularAxis(MethodTable& table) {
    const auto method = table.methodsOf<AngularAxis>();
    method("AngularAxis.setLabelStyle", &AngularAxis::setLabelStyle);
    method("AngularAxis.setLabelGap", &AngularAxis::setLabelGap);
    method("AngularAxis.setAngle", &AngularAxis::setAngle);
    method("AngularAxis.setReverse", &AngularAxis::setReverse);
    method("AngularAxis.setLabels", &AngularAxis::setLabels);
    method("AngularAxis.setLabels2", &AngularAxis::setLabels2);
    method("AngularAxis.addLabel", &AngularAxis::addLabel);
    method("AngularAxis.setLinearScale", &AngularAxis::setLinearScale);
    method("AngularAxis.setLinearScale2", &AngularAxis::setLinearScale2);
    method("AngularAxis.getCoor", &AngularAxis::getCoor);
    method("AngularAxis.getLabel", &AngularAxis::getLabel);
    method("AngularAxis.getTicks", &AngularAxis::getTicks);
    method("AngularAxis.addZone", &AngularAxis::addZone);
    method("AngularAxis.addZone2", &AngularAxis::addZone2);
    method("AngularAxis.getAxisImageMap", &AngularAxis::getAxisImageMap);
    method("AngularAxis.getHTMLImageMap", &AngularAxis::getHTMLImageMap);
}

void addPolarLayer(MethodTable& table) {
    const auto method = table.methodsOf<PolarLayer>();
    method("PolarLayer.setData", &PolarLayer::setData);
    method("PolarLayer.setAngles", &PolarLayer::setAngles);
    method("PolarLayer.setBorderColor", &PolarLayer::setBorderColor);
    method("PolarLayer.setLineWidth", &PolarLayer::setLineWidth);
    method("PolarLayer.setDataSymbol", &PolarLayer::setDataSymbol);
    method("PolarLayer.setDataSymbol2", &PolarLayer::setDataSymbol2);
    method("PolarLayer.setDataSymbol3", &PolarLayer::setDataSymbol3);
    method("PolarLayer.setSymbolScale", &PolarLayer::setSymbolScale);
    method("PolarLayer.getMaxR", &PolarLayer::getMaxR);
    method("PolarLayer.getMinR", &PolarLayer::getMinR);
    method("PolarLayer.setImageMapWidth", &PolarLayer::setImageMapWidth);
    method("PolarLayer.getImageCoor", &PolarLayer::getImageCoor);
    method("PolarLayer.getHTMLImageMap", &PolarLayer::getHTMLImageMap);
    method("PolarLayer.setDataLabelFormat", &PolarLayer::setDataLabelFormat);
    method("PolarLayer.setDataLabelStyle", &PolarLayer::setDataLabelStyle);
    method("PolarLayer.addCustomDataLabel", &PolarLayer::addCustomDataLabel);
    method("PolarLayer.setDataSymbol4", &PolarLayer::setDataSymbol4);
    method("PolarLayer.setHTMLImageMap", &PolarLayer::setHTMLImageMap);
}

void addPolarLineLayer(MethodTable& table) {
    const auto method = table.methodsOf<PolarLineLayer>();
    method("PolarLineLayer.setCloseLoop", &PolarLineLayer::setCloseLoop);
    method("PolarLineLayer.setGapColor", &PolarLineLayer::setGapColor);
}

void addPolarSplineLineLayer(MethodTable& table) {
    const auto method = table.methodsOf<PolarSplineLineLayer>();
    method("PolarSplineLineLayer.setTension", &PolarSplineLineLayer::setTension);
}

void addPolarSplineAreaLayer(MethodTable& table) {
    const auto method = table.methodsOf<PolarSplineAreaLayer>();
    method("PolarSplineAreaLayer.setTension", &PolarSplineAreaLayer::setTension);
}

void addPolarVectorLayer(MethodTable& table) {
    const auto method = table.methodsOf<PolarVectorLayer>();
    method("PolarVectorLayer.setVector", &PolarVectorLayer::setVector);
    method("PolarVectorLayer.setArrowHead", &PolarVectorLayer::setArrowHead);
    method("PolarVectorLayer.setArrowHead2", &PolarVectorLayer::setArrowHead2);
    method("PolarVectorLayer.setArrowStem", &PolarVectorLayer::setArrowStem);
    method("PolarVectorLayer.setArrowAlignment", &PolarVectorLayer::setArrowAlignment);
    method("PolarVectorLayer.setIconSize", &PolarVectorLayer::setIconSize);
    method("PolarVectorLayer.setVectorMargin", &PolarVectorLayer::setVectorMargin);
}

}  // namespace

void bindPolarCharts(MethodTable& table) {
    addPolarChart(table);
    addAngularAxis(table);
    addPolarLayer(table);
    addPolarLineLayer(table);
    addPolarSplineLineLayer(table);
    addPolarSplineAreaLayer(table);
    addPolarVectorLayer(table);
}

}  // namespace plotwerk::script
