// Pyramid charts and their layers.
#include "charts/pyramid/pyramid_chart.h"
#include "charts/pyramid/pyramid_layer.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addPyramidChart(MethodTable& table) {
    const auto method = table.methodsOf<PyramidChart>();
    table.addFunction("PyramidChart.create", &PyramidChart::create);
    method("PyramidChart.setPyramidSize", &PyramidChart::setPyramidSize);
    method("PyramidChart.setConeSize", &PyramidChart::setConeSize);
    method("PyramidChart.setFunnelSize", &PyramidChart::setFunnelSize);
    method("PyramidChart.setData", &PyramidChart::setData);
    method("PyramidChart.setCenterLabel", &PyramidChart::setCenterLabel);
    method("PyramidChart.setRightLabel", &PyramidChart::setRightLabel);
    method("PyramidChart.setLeftLabel", &PyramidChart::setLeftLabel);
    method("PyramidChart.setPyramidSides", &PyramidChart::setPyramidSides);
    method("PyramidChart.setViewAngle", &PyramidChart::setViewAngle);
    method("PyramidChart.setGradientShading", &PyramidChart::setGradientShading);
    method("PyramidChart.setLighting", &PyramidChart::setLighting);
    method("PyramidChart.setJoinLine", &PyramidChart::setJoinLine);
    method("PyramidChart.setJoinLineGap", &PyramidChart::setJoinLineGap);
    method("PyramidChart.setLayerBorder", &PyramidChart::setLayerBorder);
    method("PyramidChart.setLayerGap", &PyramidChart::setLayerGap);
    method("PyramidChart.getLayer", &PyramidChart::getLayer);
}

void addPyramidLayer(MethodTable& table) {
    const auto method = table.methodsOf<PyramidLayer>();
    method("PyramidLayer.setCenterLabel", &PyramidLayer::setCenterLabel);
    method("PyramidLayer.setRightLabel", &PyramidLayer::setRightLabel);
    method("PyramidLayer.setLeftLabel", &PyramidLayer::setLeftLabel);
    method("PyramidLayer.setColor", &PyramidLayer::setColor);
    method("PyramidLayer.setJoinLine", &PyramidLayer::setJoinLine);
    method("PyramidLayer.setJoinLineGap", &PyramidLayer::setJoinLineGap);
    method("PyramidLayer.setLayerBorder", &PyramidLayer::setLayerBorder);
    method("PyramidLayer.setLayerGap", &PyramidLayer::setLayerGap);
}

}  // namespace

void bindPyramidCharts(MethodTable& table) {
    addPyramidChart(table);
    addPyramidLayer(table);
}

}  // namespace plotwerk::script
