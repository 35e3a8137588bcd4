// The XY chart and its plot area.
#include "chart/xy_chart.h"
#include "chart/plot_area.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addXYChart(MethodTable& table) {
    const auto method = table.methodsOf<XYChart>();
    table.addFunction("XYChart.create", &XYChart::create);
    method("XYChart.yAxis", &XYChart::yAxis);
    method("XYChart.yAxis2", &XYChart::yAxis2);
    method("XYChart.syncYAxis", &XYChart::syncYAxis);
    method("XYChart.setYAxisOnRight", &XYChart::setYAxisOnRight);
    method("XYChart.xAxis", &XYChart::xAxis);
    method("XYChart.xAxis2", &XYChart::xAxis2);
    method("XYChart.setPlotArea", &XYChart::setPlotArea);
    method("XYChart.setClipping", &XYChart::setClipping);
    method("XYChart.addBarLayer", &XYChart::addBarLayer);
    method("XYChart.addBarLayer2", &XYChart::addBarLayer2);
    method("XYChart.addBarLayer3", &XYChart::addBarLayer3);
    method("XYChart.addLineLayer", &XYChart::addLineLayer);
    method("XYChart.addLineLayer2", &XYChart::addLineLayer2);
    method("XYChart.addAreaLayer", &XYChart::addAreaLayer);
    method("XYChart.addAreaLayer2", &XYChart::addAreaLayer2);
    method("XYChart.addHLOCLayer", &XYChart::addHLOCLayer);
    method("XYChart.addHLOCLayer2", &XYChart::addHLOCLayer2);
    method("XYChart.addHLOCLayer3", &XYChart::addHLOCLayer3);
    method("XYChart.swapXY", &XYChart::swapXY);
    method("XYChart.addScatterLayer", &XYChart::addScatterLayer);
    method("XYChart.addCandleStickLayer", &XYChart::addCandleStickLayer);
    method("XYChart.addTrendLayer", &XYChart::addTrendLayer);
    method("XYChart.addTrendLayer2", &XYChart::addTrendLayer2);
    method("XYChart.addSplineLayer", &XYChart::addSplineLayer);
    method("XYChart.addStepLineLayer", &XYChart::addStepLineLayer);
    method("XYChart.addInterLineLayer", &XYChart::addInterLineLayer);
    method("XYChart.addBoxWhiskerLayer", &XYChart::addBoxWhiskerLayer);
    method("XYChart.setXAxisOnTop", &XYChart::setXAxisOnTop);
    method("XYChart.addAxis", &XYChart::addAxis);
    method("XYChart.setAxisAtOrigin", &XYChart::setAxisAtOrigin);
    method("XYChart.setTrimData", &XYChart::setTrimData);
    method("XYChart.addBoxWhiskerLayer2", &XYChart::addBoxWhiskerLayer2);
    method("XYChart.addBoxLayer", &XYChart::addBoxLayer);
    method("XYChart.addVectorLayer", &XYChart::addVectorLayer);
    method("XYChart.getXCoor", &XYChart::getXCoor);
    method("XYChart.getYCoor", &XYChart::getYCoor);
    method("XYChart.xZoneColor", &XYChart::xZoneColor);
    method("XYChart.yZoneColor", &XYChart::yZoneColor);
    method("XYChart.getPlotArea", &XYChart::getPlotArea);
    method("XYChart.addContourLayer", &XYChart::addContourLayer);
    method("XYChart.layoutAxes", &XYChart::layoutAxes);
    method("XYChart.packPlotArea", &XYChart::packPlotArea);
    method("XYChart.getXValue", &XYChart::getXValue);
    method("XYChart.getYValue", &XYChart::getYValue);
    method("XYChart.getLayer", &XYChart::getLayer);
    method("XYChart.getLayerByZ", &XYChart::getLayerByZ);
    method("XYChart.getLayerCount", &XYChart::getLayerCount);
    method("XYChart.getNearestXValue", &XYChart::getNearestXValue);
}

void addPlotArea(MethodTable& table) {
    const auto method = table.methodsOf<PlotArea>();
    method("PlotArea.setBackground", &PlotArea::setBackground);
    method("PlotArea.setBackground2", &PlotArea::setBackground2);
    method("PlotArea.setGridColor", &PlotArea::setGridColor);
    method("PlotArea.setGridWidth", &PlotArea::setGridWidth);
    method("PlotArea.set4QBgColor", &PlotArea::set4QBgColor);
    method("PlotArea.setAltBgColor", &PlotArea::setAltBgColor);
    method("PlotArea.setGridAxis", &PlotArea::setGridAxis);
    method("PlotArea.moveGridBefore", &PlotArea::moveGridBefore);
    method("PlotArea.getLeftX", &PlotArea::getLeftX);
    method("PlotArea.getTopY", &PlotArea::getTopY);
    method("PlotArea.getWidth", &PlotArea::getWidth);
    method("PlotArea.getHeight", &PlotArea::getHeight);
    method("PlotArea.getRightX", &PlotArea::getRightX);
    method("PlotArea.getBottomY", &PlotArea::getBottomY);
}

}  // namespace

void bindXYChart(MethodTable& table) {
    addXYChart(table);
    addPlotArea(table);
}

}  // namespace plotwerk::script
