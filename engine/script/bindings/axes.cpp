// Straight axes and the colour axis.
#include "axis/axis.h"
#include "axis/color/color_axis.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addAxis(MethodTable& table) {
    const auto method = table.methodsOf<Axis>();
    method("Axis.setLabelStyle", &Axis::setLabelStyle);
    method("Axis.setLabelFormat", &Axis::setLabelFormat);
    method("Axis.setLabelGap", &Axis::setLabelGap);
    method("Axis.setTitle", &Axis::setTitle);
    method("Axis.setTitlePos", &Axis::setTitlePos);
    method("Axis.setColors", &Axis::setColors);
    method("Axis.setTickLength", &Axis::setTickLength);
    method("Axis.setTickLength2", &Axis::setTickLength2);
    method("Axis.setWidth", &Axis::setWidth);
    method("Axis.setLength", &Axis::setLength);
    method("Axis.setMargin", overload<int, int>(&Axis::setMargin));
    method("Axis.setIndent", &Axis::setIndent);
    method("Axis.setAutoScale", &Axis::setAutoScale);
    method("Axis.setTickDensity", &Axis::setTickDensity);
    method("Axis.setReverse", &Axis::setReverse);
    method("Axis.setLabels", &Axis::setLabels);
    method("Axis.setLabels2", &Axis::setLabels2);
    method("Axis.setLinearScale", &Axis::setLinearScale);
    method("Axis.setLinearScale2", &Axis::setLinearScale2);
    method("Axis.setLinearScale3", &Axis::setLinearScale3);
    method("Axis.setLogScale", overload<double, double, double, double>(&Axis::setLogScale));
    method("Axis.setLogScale2", &Axis::setLogScale2);
    method("Axis.setLogScale3", &Axis::setLogScale3);
    method("Axis.setDateScale", &Axis::setDateScale);
    method("Axis.setDateScale2", &Axis::setDateScale2);
    method("Axis.setDateScale3", &Axis::setDateScale3);
    method("Axis.addLabel", &Axis::addLabel);
    method("Axis.addMark", &Axis::addMark);
    method("Axis.addZone", &Axis::addZone);
    method("Axis.getCoor", &Axis::getCoor);
    method("Axis.getLength", &Axis::getLength);
    method("Axis.getMinValue", &Axis::getMinValue);
    method("Axis.getMaxValue", &Axis::getMaxValue);
    method("Axis.getScaleType", &Axis::getScaleType);
    method("Axis.getTicks", &Axis::getTicks);
    method("Axis.getLabel", &Axis::getLabel);
    method("Axis.setRounding", &Axis::setRounding);
    method("Axis.setTickWidth", &Axis::setTickWidth);
    method("Axis.setTickColor", &Axis::setTickColor);
    method("Axis.setTickOffset", &Axis::setTickOffset);
    method("Axis.setLabelOffset", &Axis::setLabelOffset);
    method("Axis.setMinTickInc", &Axis::setMinTickInc);
    method("Axis.syncAxis", &Axis::syncAxis);
    method("Axis.copyAxis", &Axis::copyAxis);
    method("Axis.setMultiFormat", &Axis::setMultiFormat);
    method("Axis.setMultiFormat2", &Axis::setMultiFormat2);
    method("Axis.setLabelStep", &Axis::setLabelStep);
    method("Axis.getAxisImageMap", &Axis::getAxisImageMap);
    method("Axis.getHTMLImageMap", &Axis::getHTMLImageMap);
    method("Axis.setFormatCondition", &Axis::setFormatCondition);
    method("Axis.setOffset", &Axis::setOffset);
    method("Axis.makeLabelTable", &Axis::makeLabelTable);
    method("Axis.getLabelTable", &Axis::getLabelTable);
    method("Axis.getThickness", &Axis::getThickness);
    method("Axis.getFormattedLabel", &Axis::getFormattedLabel);
    method("Axis.getX", &Axis::getX);
    method("Axis.getY", &Axis::getY);
    method("Axis.getAlignment", &Axis::getAlignment);
}

void addColorAxis(MethodTable& table) {
    const auto method = table.methodsOf<ColorAxis>();
    method("ColorAxis.setColorGradient", &ColorAxis::setColorGradient);
    method("ColorAxis.setAxisPos", &ColorAxis::setAxisPos);
    method("ColorAxis.setLevels", &ColorAxis::setLevels);
    method("ColorAxis.setCompactAxis", &ColorAxis::setCompactAxis);
    method("ColorAxis.setAxisBorder", &ColorAxis::setAxisBorder);
    method("ColorAxis.setBoundingBox", &ColorAxis::setBoundingBox);
    method("ColorAxis.setBoxMargin", &ColorAxis::setBoxMargin);
    method("ColorAxis.setBoxMargin2", &ColorAxis::setBoxMargin2);
    method("ColorAxis.setRoundedCorners", &ColorAxis::setRoundedCorners);
    method("ColorAxis.getBoxWidth", &ColorAxis::getBoxWidth);
    method("ColorAxis.getBoxHeight", &ColorAxis::getBoxHeight);
    method("ColorAxis.getColor", &ColorAxis::getColor);
}

}  // namespace

void bindAxes(MethodTable& table) {
    addAxis(table);
    addColorAxis(table);
}

}  // namespace plotwerk::script
