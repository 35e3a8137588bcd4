// Array mathematics and the makers of sample data.
#include "base/numeric.h"
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

// Publishes four classes to the host language: an array calculator, a random table, a random
// series and a finance simulator. Each constexpr table pairs library functions with the signatures
// scripts see, and a HostClass constant at the end joins a table to its class name. Table columns
// and simulator data come back as KVArrayTQZ, the calculator's own class, so generated data can go
// straight into further arithmetic, while the random series hands out plain double arrays. Scripts
// build an object, set it up or change it through calls on that object, and then read the values
// out.
constexpr double kNoLimit = 1e308;

// Takes the Wrapped form because it reads the values through the instance and calls no CArrayMath
// function itself. The size is returned as an int to match the "as integer" in its row.
int countValues(Wrapped<ArrayMath> array) { return valuesOf(array.instance).size(); }

// The 0 is the fallback handed to valueOr, so a script that gets 0 cannot tell a stored zero from
// the fallback without checking count first.
double valueAt(Wrapped<ArrayMath> array, int index) { return valuesOf(array.instance).valueOr(index, 0); }

// Parameters in a signature follow the function's own order after the object, as valueAt shows.
// Rows may share a name when their arguments differ: insert with an array reaches
// CArrayMath_insert, with a value and a length CArrayMath_insert2. Values passed to defaults fill
// what a shorter signature omits, so plain selectGTZ runs with kNothing and 0, and shift(2) with 2
// and kNoValue. CArrayMath_result and CArrayMath_aggregate each appear twice to offer two return
// types. Default margins differ from one selectStartOf row to the next, from 0.1 to 5184000.0, so
// a copied row needs its own.
constexpr Row kArrayMath[] = {
    constructor<CArrayMath_create,
                "Constructor",
                "Constructor(data() as double)",
                "Constructor(a as KVArrayTQZ)",
                defaults(kNothing), skipIfNil("a")>,

    // These change the array in place.
    method<CArrayMath_add, "addArray(value() as double)">,
    method<CArrayMath_sub, "subArray(value() as double)">,
    method<CArrayMath_mul, "mulArray(value() as double)">,
    method<CArrayMath_div, "divArray(value() as double)">,
    method<CArrayMath_add2, "addValue(value as double)">,
    method<CArrayMath_sub2, "subValue(value as double)">,
    method<CArrayMath_mul2, "mulValue(value as double)">,
    method<CArrayMath_div2, "divValue(value as double)">,
    method<CArrayMath_financeDiv, "financeDiv(values() as double, zeroByZeroValue as double)">,
    method<CArrayMath_shift,
           "shift(offset as integer = 1)",
           "shift(offset as integer, fillValue as double)",
           defaults(kNoValue)>,
    method<CArrayMath_delta, "delta(offset as integer = 1)">,
    method<CArrayMath_rate, "rate(offset as integer = 1)">,
    method<CArrayMath_abs, "abs">,
    method<CArrayMath_acc, "acc">,
    method<CArrayMath_replace, "replace(a as double, b as double)">,
    method<CArrayMath_trim, "trim(startIndex as integer = 0, len as integer = -1)">,
    method<CArrayMath_insert, "insert(value() as double, insertPoint as integer = -1)">,
    method<CArrayMath_insert2, "insert(value as double, len as integer, insertPoint as integer = -1)">,
    method<CArrayMath_selectGTZ,
           "selectGTZ",
           "selectGTZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectGEZ,
           "selectGEZ",
           "selectGEZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectLTZ,
           "selectLTZ",
           "selectLTZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectLEZ,
           "selectLEZ",
           "selectLEZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectEQZ,
           "selectEQZ",
           "selectEQZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectNEZ,
           "selectNEZ",
           "selectNEZ(decisionArray() as double, fillValue as double = 0)",
           defaults(kNothing, 0)>,
    method<CArrayMath_selectStartOfSecond,
           "selectStartOfSecond(majorTickStep as integer = 1, initialMargin as double = 0.1)">,
    method<CArrayMath_selectStartOfMinute,
           "selectStartOfMinute(majorTickStep as integer = 1, initialMargin as double = 5.0)">,
    method<CArrayMath_selectStartOfHour,
           "selectStartOfHour(majorTickStep as integer = 1, initialMargin as double = 300.0)">,
    method<CArrayMath_selectStartOfDay,
           "selectStartOfDay(majorTickStep as integer = 1, initialMargin as double = 10800.0)">,
    method<CArrayMath_selectStartOfWeek,
           "selectStartOfWeek(majorTickStep as integer = 1, initialMargin as double = 172800.0)">,
    method<CArrayMath_selectStartOfMonth,
           "selectStartOfMonth(majorTickStep as integer = 1, initialMargin as double = 432000.0)">,
    method<CArrayMath_selectStartOfYear,
           "selectStartOfYear(majorTickStep as integer = 1, initialMargin as double = 5184000.0)">,
    method<CArrayMath_selectRegularSpacing,
           "selectRegularSpacing(majorTickStep as integer, minorTickStep as integer = 0, initialMargin as integer = 0)">,
    method<CArrayMath_movAvg, "movAvg(interval as integer)">,
    method<CArrayMath_movMed, "movMed(interval as integer)">,
    method<CArrayMath_movMin, "movMin(interval as integer)">,
    method<CArrayMath_movMax, "movMax(interval as integer)">,
    method<CArrayMath_movStdDev, "movStdDev(interval as integer)">,
    method<CArrayMath_movPercentile, "movPercentile(interval as integer, percentile as double)">,
    method<CArrayMath_movCorr, "movCorr(interval as integer, value() as double)">,
    method<CArrayMath_expAvg, "expAvg(smoothingFactor as double)">,
    method<CArrayMath_lowess, "lowess(smoothness as double = 0.25, iteration as integer = 0)">,
    method<CArrayMath_lowess2, "lowess(values() as double, smoothness as double = 0.25, iteration as integer = 0)">,

    // Statistics
    method<CArrayMath_max, "max as double">,
    method<CArrayMath_min, "min as double">,
    method<CArrayMath_avg, "avg as double">,
    method<CArrayMath_sum, "sum as double">,
    method<CArrayMath_med, "med as double">,
    method<CArrayMath_stdDev, "stdDev as double">,
    method<CArrayMath_percentile, "percentile(p as double) as double">,
    method<CArrayMath_maxIndex, "maxIndex as integer">,
    method<CArrayMath_minIndex, "minIndex as integer">,

    // Copies of the values
    method<CArrayMath_result, "Values as double()">,
    method<CArrayMath_result, "result as memoryblock">,
    method<countValues, "count as integer">,
    method<valueAt, "getvalue(index as integer) as double">,
    method<CArrayMath_aggregate,
           "aggregate(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as KVArrayTQZ">,
    method<CArrayMath_aggregate,
           "aggregateValues(srcArray() as double, aggregateMethod as integer, param as double = 50.0) as double()">,
};

// Columns are filled by the set calls and read with getCol. The argument count picks the setCol
// function: three arguments reach CRanTable_setCol, four to six reach CRanTable_setCol2. With
// four, setCol(1, 100, -2, 2) gets -1e308 and 1e308 as its limits. setHLOCCols passes only one
// value to defaults because its lower limit already has 0.0 in the signature; the same four
// arguments there give the limits 0.0 and 1e308.
constexpr Row kRanTable[] = {
    constructor<CRanTable_create, "Constructor(seed as integer, noOfCols as integer, noOfRows as integer)">,
    method<CRanTable_setCol, "setCol(colNo as integer, minValue as double, maxValue as double)">,
    method<CRanTable_setCol2,
           "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double)",
           "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double)",
           "setCol(colNo as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double, upperLimit as double)",
           defaults(-kNoLimit, kNoLimit)>,
    method<CRanTable_setDateCol,
           "setDateCol(i as integer, startTime as double, tickInc as double, weekDayOnly as boolean=false)">,
    method<CRanTable_setHLOCCols,
           "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double = 0.0)",
           "setHLOCCols(i as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double, upperLimit as double)",
           defaults(kNoLimit)>,
    method<CRanTable_selectDate, "selectDate(colNo as integer, minDate as double, maxDate as double) as integer">,
    method<CRanTable_getCol, "getCol(colNo as integer) as KVArrayTQZ">,
};

// The constructor and the shared create both run CRanSeries_create, so a change to its parameters
// touches two rows. getSeries is split by argument count: getSeries(50, 0, 10) goes to the minimum
// and maximum form, while getSeries(50, 100, -1, 1) goes to CRanSeries_getSeries2 with -1e308 and
// 1e308 added. get2DSeries is declared to return a one-dimensional double array, although it takes
// two lengths.
constexpr Row kRanSeries[] = {
    constructor<CRanSeries_create, "Constructor(seed as integer)">,
    shared<CRanSeries_create, "create(seed as integer) as KVRanSeriesTQZ", newTopLevel>,
    method<CRanSeries_getSeries, "getSeries(len as integer, minValue as double, maxValue as double) as double()">,
    method<CRanSeries_getSeries2,
           "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double) as double()",
           "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double) as double()",
           "getSeries(len as integer, startValue as double, minDelta as double, maxDelta as double, lowerLimit as double, upperLimit as double) as double()",
           defaults(-kNoLimit, kNoLimit)>,
    method<CRanSeries_getDateSeries,
           "getDateSeries(len as integer, startTime as double, tickInc as double, weekDayOnly as boolean = false) as double()">,
    method<CRanSeries_get2DSeries,
           "get2DSeries(xLen as integer, yLen as Integer, minValue as double, maxValue as double) as double()">,
};

// The type of the seed selects the constructor, since the other three parameters are the same; an
// empty text seed is passed on as null. Seed, time range and resolution are fixed at construction:
// the remaining rows are getters without arguments, so another range needs a new object.
constexpr Row kFinanceSimulator[] = {
    constructor<CFinanceSimulator_create,
                "Constructor(seed as integer, startTime as double, endTime as double, resolution as integer)">,
    constructor<CFinanceSimulator_create2,
                "Constructor(seed as string, startTime as double, endTime as double, resolution as integer)",
                nullIfEmpty("seed")>,
    method<CFinanceSimulator_getTimeStamps, "getTimeStamps as KVArrayTQZ">,
    method<CFinanceSimulator_getHighData, "getHighData as KVArrayTQZ">,
    method<CFinanceSimulator_getLowData, "getLowData as KVArrayTQZ">,
    method<CFinanceSimulator_getOpenData, "getOpenData as KVArrayTQZ">,
    method<CFinanceSimulator_getCloseData, "getCloseData as KVArrayTQZ">,
    method<CFinanceSimulator_getVolData, "getVolData as KVArrayTQZ">,
};

// Nothing in this file reads the constant, so its effect lies in its construction during static
// initialization. The constexpr table is ready before that. The name must stay equal to the
// KVArrayTQZ written in the signatures above.
const HostClass arrayMath("KVArrayTQZ", kArrayMath);
// The columns this class returns are objects of the class named on the line before.
const HostClass ranTable("KVRanTableTQZ", kRanTable);
const HostClass ranSeries("KVRanSeriesTQZ", kRanSeries);
// Four constants are constructed in the order written here; a new table needs one of its own, or
// its rows stay unused.
const HostClass financeSimulator("KVFinanceSimulatorTQZ", kFinanceSimulator);

}  // namespace
}  // namespace plotwerk::plugin
