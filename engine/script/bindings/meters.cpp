// Meters and their pointers.
#include "charts/meter/angular_meter.h"
#include "charts/meter/base_meter.h"
#include "charts/meter/linear_meter.h"
#include "charts/meter/meter_pointer.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addBaseMeter(MethodTable& table) {
    const auto method = table.methodsOf<BaseMeter>();
    method("BaseMeter.addPointer", &BaseMeter::addPointer);
    method("BaseMeter.setScale", &BaseMeter::setScale);
    method("BaseMeter.setScale2", &BaseMeter::setScale2);
    method("BaseMeter.setScale3", &BaseMeter::setScale3);
    method("BaseMeter.addLabel", &BaseMeter::addLabel);
    method("BaseMeter.getLabel", &BaseMeter::getLabel);
    method("BaseMeter.getTicks", &BaseMeter::getTicks);
    method("BaseMeter.setLabelStyle", &BaseMeter::setLabelStyle);
    method("BaseMeter.setLabelPos", &BaseMeter::setLabelPos);
    method("BaseMeter.setLabelFormat", &BaseMeter::setLabelFormat);
    method("BaseMeter.setTickLength", &BaseMeter::setTickLength);
    method("BaseMeter.setLineWidth", &BaseMeter::setLineWidth);
    method("BaseMeter.setMeterColors", &BaseMeter::setMeterColors);
    method("BaseMeter.getCoor", &BaseMeter::getCoor);
}

void addAngularMeter(MethodTable& table) {
    const auto method = table.methodsOf<AngularMeter>();
    table.addFunction("AngularMeter.create", &AngularMeter::create);
    table.methodsOf<BaseChart>()("AngularMeter.destroy", &BaseChart::destroy);
    method("AngularMeter.addRing", &AngularMeter::addRing);
    method("AngularMeter.addRingSector", &AngularMeter::addRingSector);
    method("AngularMeter.setCap", &AngularMeter::setCap);
    method("AngularMeter.setMeter", &AngularMeter::setMeter);
    method("AngularMeter.addZone", &AngularMeter::addZone);
    method("AngularMeter.addZone2", &AngularMeter::addZone2);
}

void addLinearMeter(MethodTable& table) {
    const auto method = table.methodsOf<LinearMeter>();
    table.addFunction("LinearMeter.create", &LinearMeter::create);
    table.methodsOf<BaseChart>()("LinearMeter.destroy", &BaseChart::destroy);
    method("LinearMeter.setMeter", &LinearMeter::setMeter);
    method("LinearMeter.setRail", &LinearMeter::setRail);
    method("LinearMeter.addZone", &LinearMeter::addZone);
}

void addMeterPointer(MethodTable& table) {
    const auto method = table.methodsOf<MeterPointer>();
    method("MeterPointer.setColor", &MeterPointer::setColor);
    method("MeterPointer.setPos", &MeterPointer::setPos);
    method("MeterPointer.setShape", &MeterPointer::setShape);
    method("MeterPointer.setShape2", &MeterPointer::setShape2);
}

}  // namespace

void bindMeters(MethodTable& table) {
    addBaseMeter(table);
    addAngularMeter(table);
    addLinearMeter(table);
    addMeterPointer(table);
}

}  // namespace plotwerk::script
