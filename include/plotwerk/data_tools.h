/* Tools that prepare data for charts, or make it up. A missing value is 1.7e308; times are seconds since the start
 * of the year 1. An array result leaves through the last two parameters. */
#ifndef PLOTWERK_DATA_TOOLS_H
#define PLOTWERK_DATA_TOOLS_H

#include "plotwerk/handles.h"

/* ArrayMath: an array that is transformed in place. The transformations return their handle. */
PLOTWERK_API ArrayMath* CArrayMath_create(const double* values, int count);
PLOTWERK_API void CArrayMath_destroy(ArrayMath* math);
/* Valid until the next insertion. */
PLOTWERK_API void CArrayMath_result(ArrayMath* math, const double** data, int* count);

/* Arithmetic, with an array or a constant. */
PLOTWERK_API ArrayMath* CArrayMath_add(ArrayMath* math, const double* b, int count);
PLOTWERK_API ArrayMath* CArrayMath_add2(ArrayMath* math, double b);
PLOTWERK_API ArrayMath* CArrayMath_sub(ArrayMath* math, const double* b, int count);
PLOTWERK_API ArrayMath* CArrayMath_sub2(ArrayMath* math, double b);
PLOTWERK_API ArrayMath* CArrayMath_mul(ArrayMath* math, const double* b, int count);
PLOTWERK_API ArrayMath* CArrayMath_mul2(ArrayMath* math, double b);
PLOTWERK_API ArrayMath* CArrayMath_div(ArrayMath* math, const double* b, int count);
PLOTWERK_API ArrayMath* CArrayMath_div2(ArrayMath* math, double b);
PLOTWERK_API ArrayMath* CArrayMath_financeDiv(ArrayMath* math, const double* values, int count, double zeroByZeroValue);
PLOTWERK_API ArrayMath* CArrayMath_abs(ArrayMath* math);
PLOTWERK_API ArrayMath* CArrayMath_acc(ArrayMath* math);
PLOTWERK_API ArrayMath* CArrayMath_replace(ArrayMath* math, double a, double b);

/* Selection by how a decision compares with zero. Without decisions the values decide for themselves. */
PLOTWERK_API ArrayMath* CArrayMath_selectGTZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_selectGEZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_selectLTZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_selectLEZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_selectEQZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_selectNEZ(ArrayMath* math, const double* decisionArray, int count, double fillValue);

/* Selection of axis ticks: a major tick keeps its value, a minor one becomes -1.7e308 and all else missing. */
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfSecond(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfMinute(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfHour(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfDay(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfWeek(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfMonth(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectStartOfYear(ArrayMath* math, int majorTickStep, double initialMargin);
PLOTWERK_API ArrayMath* CArrayMath_selectRegularSpacing(ArrayMath* math, int majorTickStep, int minorTickStep,
                                                        int initialMargin);

/* Length. A len of -1 keeps all the rest, and an insertPoint of -1 appends. */
PLOTWERK_API ArrayMath* CArrayMath_trim(ArrayMath* math, int startIndex, int len);
PLOTWERK_API ArrayMath* CArrayMath_insert(ArrayMath* math, const double* values, int count, int insertPoint);
PLOTWERK_API ArrayMath* CArrayMath_insert2(ArrayMath* math, double value, int len, int insertPoint);

/* Series. Offsets and windows step over missing values. */
PLOTWERK_API ArrayMath* CArrayMath_shift(ArrayMath* math, int offset, double fillValue);
PLOTWERK_API ArrayMath* CArrayMath_delta(ArrayMath* math, int offset);
PLOTWERK_API ArrayMath* CArrayMath_rate(ArrayMath* math, int offset);
PLOTWERK_API ArrayMath* CArrayMath_movAvg(ArrayMath* math, int interval);
PLOTWERK_API ArrayMath* CArrayMath_movMed(ArrayMath* math, int interval);
PLOTWERK_API ArrayMath* CArrayMath_movPercentile(ArrayMath* math, int interval, double percentile);
PLOTWERK_API ArrayMath* CArrayMath_movMax(ArrayMath* math, int interval);
PLOTWERK_API ArrayMath* CArrayMath_movMin(ArrayMath* math, int interval);
PLOTWERK_API ArrayMath* CArrayMath_movStdDev(ArrayMath* math, int interval);
PLOTWERK_API ArrayMath* CArrayMath_movCorr(ArrayMath* math, int interval, const double* values, int count);
PLOTWERK_API ArrayMath* CArrayMath_expAvg(ArrayMath* math, double smoothingFactor);
PLOTWERK_API ArrayMath* CArrayMath_lowess(ArrayMath* math, double smoothness, int iteration);
PLOTWERK_API ArrayMath* CArrayMath_lowess2(ArrayMath* math, const double* x, int count, double smoothness,
                                           int iteration);

/* Statistics of the values that are not missing. */
PLOTWERK_API double CArrayMath_max(ArrayMath* math);
PLOTWERK_API double CArrayMath_min(ArrayMath* math);
PLOTWERK_API int CArrayMath_maxIndex(ArrayMath* math);
PLOTWERK_API int CArrayMath_minIndex(ArrayMath* math);
PLOTWERK_API double CArrayMath_sum(ArrayMath* math);
PLOTWERK_API double CArrayMath_avg(ArrayMath* math);
PLOTWERK_API double CArrayMath_stdDev(ArrayMath* math);
PLOTWERK_API double CArrayMath_med(ArrayMath* math);
PLOTWERK_API double CArrayMath_percentile(ArrayMath* math, double p);
/* Writes the result over srcArray, which must be writable in spite of its type. */
PLOTWERK_API void CArrayMath_aggregate(ArrayMath* math, const double* srcArray, int srcCount, int aggregateMethod,
                                       double param, const double** data, int* count);

/* RanTable: columns of sample data, the same for the same seed. In tickInc, 30 days stand for a month. */
PLOTWERK_API RanTable* CRanTable_create(int seed, int noOfCols, int noOfRows);
PLOTWERK_API void CRanTable_destroy(RanTable* table);
PLOTWERK_API void CRanTable_setCol(RanTable* table, int colNo, double minValue, double maxValue);
PLOTWERK_API void CRanTable_setCol2(RanTable* table, int colNo, double startValue, double minDelta, double maxDelta,
                                    double lowerLimit, double upperLimit);
PLOTWERK_API void CRanTable_setDateCol(RanTable* table, int colNo, double startTime, double tickInc, bool weekDayOnly);
/* Fills four columns: high, low, open and close. */
PLOTWERK_API void CRanTable_setHLOCCols(RanTable* table, int colNo, double startValue, double minDelta, double maxDelta,
                                        double lowerLimit, double upperLimit);
/* Returns the number of rows kept. */
PLOTWERK_API int CRanTable_selectDate(RanTable* table, int colNo, double minDate, double maxDate);
PLOTWERK_API void CRanTable_getCol(RanTable* table, int colNo, const double** data, int* count);

/* RanSeries: series of sample data, each valid until the object is destroyed. */
PLOTWERK_API RanSeries* CRanSeries_create(int seed);
PLOTWERK_API void CRanSeries_destroy(RanSeries* series);
PLOTWERK_API void CRanSeries_getSeries(RanSeries* series, int len, double minValue, double maxValue,
                                       const double** data, int* count);
PLOTWERK_API void CRanSeries_getSeries2(RanSeries* series, int len, double startValue, double minDelta, double maxDelta,
                                        double lowerLimit, double upperLimit, const double** data, int* count);
PLOTWERK_API void CRanSeries_getDateSeries(RanSeries* series, int len, double startTime, double tickInc,
                                           bool weekDayOnly, const double** data, int* count);
PLOTWERK_API void CRanSeries_get2DSeries(RanSeries* series, int xLen, int yLen, double minValue, double maxValue,
                                         const double** data, int* count);
PLOTWERK_API void CRanSeries_getGaussianSeries(RanSeries* series, int len, double mean, double stdDev,
                                               const double** data, int* count);

/* FinanceSimulator: a made-up price history with a row every `resolution` seconds of trading time. */
PLOTWERK_API FinanceSimulator* CFinanceSimulator_create(int seed, double startTime, double endTime, int resolution);
PLOTWERK_API FinanceSimulator* CFinanceSimulator_create2(const char* seed, double startTime, double endTime,
                                                         int resolution);
PLOTWERK_API void CFinanceSimulator_destroy(FinanceSimulator* simulator);
PLOTWERK_API void CFinanceSimulator_getTimeStamps(FinanceSimulator* simulator, const double** data, int* count);
PLOTWERK_API void CFinanceSimulator_getHighData(FinanceSimulator* simulator, const double** data, int* count);
PLOTWERK_API void CFinanceSimulator_getLowData(FinanceSimulator* simulator, const double** data, int* count);
PLOTWERK_API void CFinanceSimulator_getOpenData(FinanceSimulator* simulator, const double** data, int* count);
PLOTWERK_API void CFinanceSimulator_getCloseData(FinanceSimulator* simulator, const double** data, int* count);
PLOTWERK_API void CFinanceSimulator_getVolData(FinanceSimulator* simulator, const double** data, int* count);

#endif
