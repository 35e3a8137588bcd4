// Array mathematics and sample data.
#include "chart/data/array_math.h"
#include "chart/data/finance_simulator.h"
#include "chart/data/ran_series.h"
#include "chart/data/ran_table.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addArrayMath(MethodTable& table) {
    const auto method = table.methodsOf<ArrayMath>();
    table.addFunction("ArrayMath.create", &ArrayMath::create);
    method("ArrayMath.destroy", &ArrayMath::destroy);
    method("ArrayMath.add", &ArrayMath::add);
    method("ArrayMath.add2", &ArrayMath::add2);
    method("ArrayMath.sub", &ArrayMath::sub);
    method("ArrayMath.sub2", &ArrayMath::sub2);
    method("ArrayMath.mul", &ArrayMath::mul);
    method("ArrayMath.mul2", &ArrayMath::mul2);
    method("ArrayMath.div", &ArrayMath::div);
    method("ArrayMath.div2", &ArrayMath::div2);
    method("ArrayMath.delta", &ArrayMath::delta);
    method("ArrayMath.abs", &ArrayMath::abs);
    method("ArrayMath.acc", &ArrayMath::acc);
    method("ArrayMath.selectGTZ", &ArrayMath::selectGTZ);
    method("ArrayMath.selectGEZ", &ArrayMath::selectGEZ);
    method("ArrayMath.selectLTZ", &ArrayMath::selectLTZ);
    method("ArrayMath.selectLEZ", &ArrayMath::selectLEZ);
    method("ArrayMath.selectEQZ", &ArrayMath::selectEQZ);
    method("ArrayMath.selectNEZ", &ArrayMath::selectNEZ);
    method("ArrayMath.selectStartOfHour", &ArrayMath::selectStartOfHour);
    method("ArrayMath.selectStartOfDay", &ArrayMath::selectStartOfDay);
    method("ArrayMath.selectStartOfWeek", &ArrayMath::selectStartOfWeek);
    method("ArrayMath.selectStartOfMonth", &ArrayMath::selectStartOfMonth);
    method("ArrayMath.selectStartOfYear", &ArrayMath::selectStartOfYear);
    method("ArrayMath.trim", &ArrayMath::trim);
    method("ArrayMath.insert", &ArrayMath::insert);
    method("ArrayMath.insert2", &ArrayMath::insert2);
    method("ArrayMath.replace", &ArrayMath::replace);
    method("ArrayMath.movAvg", &ArrayMath::movAvg);
    method("ArrayMath.expAvg", &ArrayMath::expAvg);
    method("ArrayMath.movMed", &ArrayMath::movMed);
    method("ArrayMath.movPercentile", &ArrayMath::movPercentile);
    method("ArrayMath.movMax", &ArrayMath::movMax);
    method("ArrayMath.movMin", &ArrayMath::movMin);
    method("ArrayMath.movStdDev", &ArrayMath::movStdDev);
    method("ArrayMath.movCorr", &ArrayMath::movCorr);
    method("ArrayMath.lowess", &ArrayMath::lowess);
    method("ArrayMath.lowess2", &ArrayMath::lowess2);
    method("ArrayMath.result", &ArrayMath::result);
    method("ArrayMath.max", overload<>(&ArrayMath::max));
    method("ArrayMath.min", overload<>(&ArrayMath::min));
    method("ArrayMath.maxIndex", &ArrayMath::maxIndex);
    method("ArrayMath.minIndex", &ArrayMath::minIndex);
    method("ArrayMath.avg", &ArrayMath::avg);
    method("ArrayMath.sum", &ArrayMath::sum);
    method("ArrayMath.med", &ArrayMath::med);
    method("ArrayMath.percentile", &ArrayMath::percentile);
    method("ArrayMath.financeDiv", &ArrayMath::financeDiv);
    method("ArrayMath.shift", &ArrayMath::shift);
    method("ArrayMath.rate", &ArrayMath::rate);
    method("ArrayMath.selectRegularSpacing", &ArrayMath::selectRegularSpacing);
    method("ArrayMath.stdDev", &ArrayMath::stdDev);
    method("ArrayMath.aggregate", &ArrayMath::aggregate);
}

void addRanTable(MethodTable& table) {
    const auto method = table.methodsOf<RanTable>();
    table.addFunction("RanTable.create", &RanTable::create);
    method("RanTable.destroy", &RanTable::destroy);
    method("RanTable.setCol", &RanTable::setCol);
    method("RanTable.setCol2", &RanTable::setCol2);
    method("RanTable.setDateCol", &RanTable::setDateCol);
    method("RanTable.setHLOCCols", &RanTable::setHLOCCols);
    method("RanTable.getCol", &RanTable::getCol);
    method("RanTable.selectDate", &RanTable::selectDate);
}

void addRanSeries(MethodTable& table) {
    const auto method = table.methodsOf<RanSeries>();
    table.addFunction("RanSeries.create", &RanSeries::create);
    method("RanSeries.destroy", &RanSeries::destroy);
    method("RanSeries.getSeries", &RanSeries::getSeries);
    method("RanSeries.getSeries2", &RanSeries::getSeries2);
    method("RanSeries.getDateSeries", &RanSeries::getDateSeries);
}

void addFinanceSimulator(MethodTable& table) {
    const auto method = table.methodsOf<FinanceSimulator>();
    table.addFunction("FinanceSimulator.create", overload<int, double, double, int>(&FinanceSimulator::create));
    table.addFunction("FinanceSimulator.create2",
                      overload<const char*, double, double, int>(&FinanceSimulator::create));
    method("FinanceSimulator.destroy", &FinanceSimulator::destroy);
    method("FinanceSimulator.getTimeStamps", &FinanceSimulator::getTimeStamps);
    method("FinanceSimulator.getHighData", &FinanceSimulator::getHighData);
    method("FinanceSimulator.getLowData", &FinanceSimulator::getLowData);
    method("FinanceSimulator.getOpenData", &FinanceSimulator::getOpenData);
    method("FinanceSimulator.getCloseData", &FinanceSimulator::getCloseData);
    method("FinanceSimulator.getVolData", &FinanceSimulator::getVolData);
}

}  // namespace

void bindDataTools(MethodTable& table) {
    addArrayMath(table);
    addRanTable(table);
    addRanSeries(table);
    addFinanceSimulator(table);
}

}  // namespace plotwerk::script
