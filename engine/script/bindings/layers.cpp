// What all XY layers share, and their data sets.
#include "layers/data_set.h"
#include "layers/layer.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addLayer(MethodTable& table) {
    const auto method = table.methodsOf<Layer>();
    method("Layer.set3D", overload<int, int>(&Layer::set3D));
    method("Layer.setLineWidth", &Layer::setLineWidth);
    method("Layer.setDataCombineMethod", &Layer::setDataCombineMethod);
    method("Layer.addDataSet", &Layer::addDataSet);
    method("Layer.addDataGroup", &Layer::addDataGroup);
    method("Layer.getXCoor", &Layer::getXCoor);
    method("Layer.getYCoor", &Layer::getYCoor);
    method("Layer.xZoneColor", &Layer::xZoneColor);
    method("Layer.yZoneColor", &Layer::yZoneColor);
    method("Layer.setDataLabelFormat", &Layer::setDataLabelFormat);
    method("Layer.setDataLabelStyle", &Layer::setDataLabelStyle);
    method("Layer.setAggregateLabelFormat", &Layer::setAggregateLabelFormat);
    method("Layer.setAggregateLabelStyle", &Layer::setAggregateLabelStyle);
    method("Layer.setBorderColor", &Layer::setBorderColor);
    method("Layer.getImageCoor", &Layer::getImageCoor);
    method("Layer.getImageCoor2", &Layer::getImageCoor2);
    method("Layer.getHTMLImageMap", &Layer::getHTMLImageMap);
    method("Layer.getLayerId", &Layer::getLayerId);
    method("Layer.getDataSet", &Layer::getDataSet);
    method("Layer.setXData", &Layer::setXData);
    method("Layer.setXData2", &Layer::setXData2);
    method("Layer.addCustomDataLabel", &Layer::addCustomDataLabel);
    method("Layer.addCustomAggregateLabel", &Layer::addCustomAggregateLabel);
    method("Layer.setLegend", &Layer::setLegend);
    method("Layer.addExtraField", &Layer::addExtraField);
    method("Layer.setUseYAxis2", &Layer::setUseYAxis2);
    method("Layer.setHTMLImageMap", &Layer::setHTMLImageMap);
    method("Layer.addCustomGroupLabel", &Layer::addCustomGroupLabel);
    method("Layer.addExtraField2", &Layer::addExtraField2);
    method("Layer.getYCoor2", &Layer::getYCoor2);
    method("Layer.setLegendOrder", &Layer::setLegendOrder);
    method("Layer.setUseYAxis", &Layer::setUseYAxis);
    method("Layer.yZoneColor2", &Layer::yZoneColor2);
    method("Layer.alignLayer", &Layer::alignLayer);
    method("Layer.moveFront", &Layer::moveFront);
    method("Layer.moveBack", &Layer::moveBack);
    method("Layer.getLegendIcon", &Layer::getLegendIcon);
    method("Layer.setBaseLine", &Layer::setBaseLine);
    method("Layer.getDataSetByZ", &Layer::getDataSetByZ);
    method("Layer.getDataSetCount", &Layer::getDataSetCount);
    method("Layer.getXPosition", &Layer::getXPosition);
    method("Layer.getNearestXValue", &Layer::getNearestXValue);
    method("Layer.getXIndexOf", &Layer::getXIndexOf);
}

void addDataSet(MethodTable& table) {
    const auto method = table.methodsOf<DataSet>();
    method("DataSet.setData", &DataSet::setData);
    method("DataSet.setDataName", &DataSet::setDataName);
    method("DataSet.setDataColor", &DataSet::setDataColor);
    method("DataSet.setUseYAxis2", &DataSet::setUseYAxis2);
    method("DataSet.setLineWidth", &DataSet::setLineWidth);
    method("DataSet.setDataLabelFormat", &DataSet::setDataLabelFormat);
    method("DataSet.setDataLabelStyle", &DataSet::setDataLabelStyle);
    method("DataSet.setDataSymbol", &DataSet::setDataSymbol);
    method("DataSet.setDataSymbol2", &DataSet::setDataSymbol2);
    method("DataSet.setDataSymbol3", &DataSet::setDataSymbol3);
    method("DataSet.setDataSymbol4", &DataSet::setDataSymbol4);
    method("DataSet.setUseYAxis", &DataSet::setUseYAxis);
    method("DataSet.getValue", &DataSet::getValue);
    method("DataSet.getPosition", &DataSet::getPosition);
    method("DataSet.getDataName", &DataSet::getDataName);
    method("DataSet.getDataColor", &DataSet::getDataColor);
    method("DataSet.getLegendIcon", &DataSet::getLegendIcon);
    method("DataSet.getUseYAxis", &DataSet::getUseYAxis);
}

}  // namespace

void bindLayers(MethodTable& table) {
    addLayer(table);
    addDataSet(table);
}

}  // namespace plotwerk::script
