// The common chart and the multi-chart.
#include "chart/base_chart.h"
#include "chart/multi_chart.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addBaseChart(MethodTable& table) {
    const auto method = table.methodsOf<BaseChart>();
    method("BaseChart.destroy", &BaseChart::destroy);
    method("BaseChart.setSize", &BaseChart::setSize);
    method("BaseChart.setBorder", &BaseChart::setBorder);
    method("BaseChart.setBackground", &BaseChart::setBackground);
    method("BaseChart.setWallpaper", &BaseChart::setWallpaper);
    method("BaseChart.setBgImage", &BaseChart::setBgImage);
    method("BaseChart.addTitle", &BaseChart::addTitle);
    method("BaseChart.addTitle2", &BaseChart::addTitle2);
    method("BaseChart.addLegend", &BaseChart::addLegend);
    method("BaseChart.getLegend", &BaseChart::getLegend);
    method("BaseChart.getDrawArea", &BaseChart::getDrawArea);
    method("BaseChart.addText", &BaseChart::addText);
    method("BaseChart.addLine", &BaseChart::addLine);
    method("BaseChart.setColor", &BaseChart::setColor);
    method("BaseChart.setColors", overload<IntArray>(&BaseChart::setColors));
    method("BaseChart.setColors2", overload<int, IntArray>(&BaseChart::setColors));
    method("BaseChart.getColor", &BaseChart::getColor);
    method("BaseChart.layout", &BaseChart::layout);
    method("BaseChart.makeChart", overload<const char*>(&BaseChart::makeChart));
    method("BaseChart.makeChart2", overload<int>(&BaseChart::makeChart));
    method("BaseChart.makeChart3", &BaseChart::makeChart3);
    method("BaseChart.getHTMLImageMap", &BaseChart::getHTMLImageMap);
    method("BaseChart.setTransparentColor", &BaseChart::setTransparentColor);
    method("BaseChart.dashLineColor", &BaseChart::dashLineColor);
    method("BaseChart.patternColor", overload<IntArray, int, int, int>(&BaseChart::patternColor));
    method("BaseChart.patternColor2", &BaseChart::patternColor2);
    method("BaseChart.gradientColor", &BaseChart::gradientColor);
    method("BaseChart.gradientColor2", &BaseChart::gradientColor2);
    method("BaseChart.halfColor", &BaseChart::halfColor);
    method("BaseChart.autoColor", &BaseChart::autoColor);
    method("BaseChart.setSearchPath", &BaseChart::setSearchPath);
    method("BaseChart.setDefaultFonts", &BaseChart::setDefaultFonts);
    method("BaseChart.setFontTable", &BaseChart::setFontTable);
    method("BaseChart.setNumberFormat", &BaseChart::setNumberFormat);
    method("BaseChart.setMonthNames", &BaseChart::setMonthNames);
    method("BaseChart.setWeekDayNames", &BaseChart::setWeekDayNames);
    method("BaseChart.setAMPM", &BaseChart::setAMPM);
    method("BaseChart.setAntiAlias", &BaseChart::setAntiAlias);
    method("BaseChart.addLegend2", &BaseChart::addLegend2);
    method("BaseChart.addExtraField", &BaseChart::addExtraField);
    method("BaseChart.addExtraField2", &BaseChart::addExtraField2);
    method("BaseChart.formatValue", &BaseChart::formatValue);
    method("BaseChart.layoutLegend", &BaseChart::layoutLegend);
    method("BaseChart.setRoundedFrame", &BaseChart::setRoundedFrame);
    method("BaseChart.linearGradientColor", &BaseChart::linearGradientColor);
    method("BaseChart.linearGradientColor2", &BaseChart::linearGradientColor2);
    method("BaseChart.radialGradientColor", &BaseChart::radialGradientColor);
    method("BaseChart.radialGradientColor2", &BaseChart::radialGradientColor2);
    method("BaseChart.getChartMetrics", &BaseChart::getChartMetrics);
    method("BaseChart.enableVectorOutput", &BaseChart::enableVectorOutput);
    method("BaseChart.getWidth", &BaseChart::getWidth);
    method("BaseChart.getHeight", &BaseChart::getHeight);
    method("BaseChart.setDropShadow", &BaseChart::setDropShadow);
    method("BaseChart.addTable", &BaseChart::addTable);
    method("BaseChart.adjustBrightness", &BaseChart::adjustBrightness);
    method("BaseChart.getAbsOffsetX", &BaseChart::getAbsOffsetX);
    method("BaseChart.getAbsOffsetY", &BaseChart::getAbsOffsetY);
    method("BaseChart.initDynamicLayer", &BaseChart::initDynamicLayer);
    method("BaseChart.removeDynamicLayer", &BaseChart::removeDynamicLayer);
    method("BaseChart.getVelkaroModel", &BaseChart::getVelkaroModel);
}

void addMultiChart(MethodTable& table) {
    const auto method = table.methodsOf<MultiChart>();
    table.addFunction("MultiChart.create", &MultiChart::create);
    method("MultiChart.addChart", &MultiChart::addChart);
    method("MultiChart.setMainChart", &MultiChart::setMainChart);
    method("MultiChart.getChart", &MultiChart::getChart);
    method("MultiChart.getChartCount", &MultiChart::getChartCount);
}

}  // namespace

void bindCharts(MethodTable& table) {
    addBaseChart(table);
    addMultiChart(table);
}

}  // namespace plotwerk::script
