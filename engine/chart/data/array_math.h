#pragma once

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {

enum AggregateMethod : int {
    kAggregateSum = 0,
    kAggregateAvg = 1,
    kAggregateStdDev = 2,
    kAggregateMin = 3,
    kAggregateMed = 4,
    kAggregateMax = 5,
    kAggregatePercentile = 6,
    kAggregateFirst = 7,
    kAggregateLast = 8,
    kAggregateCount = 9,
};

/// An array of doubles that is transformed in place. The transformations return the object, so that they chain.
///
/// A missing value is `kNoValue`, and stays missing unless an operation says otherwise; NaN given from outside counts
/// as missing. Where a second array is shorter than this one, the values beyond its end stay as they are.
class ArrayMath {
public:
    /// Copies the values.
    static ArrayMath* create(DoubleArray values);

    ArrayMath(const ArrayMath&) = delete;
    ArrayMath& operator=(const ArrayMath&) = delete;
    virtual ~ArrayMath() = default;
    void destroy() { delete this; }

    /// Valid until the next insertion.
    virtual DoubleArray result() const = 0;

    // ---- Arithmetic ----

    virtual ArrayMath* add(DoubleArray b) = 0;
    virtual ArrayMath* add2(double b) = 0;
    virtual ArrayMath* sub(DoubleArray b) = 0;
    virtual ArrayMath* sub2(double b) = 0;
    virtual ArrayMath* mul(DoubleArray b) = 0;
    virtual ArrayMath* mul2(double b) = 0;
    /// Dividing by zero gives an infinity or NaN.
    virtual ArrayMath* div(DoubleArray b) = 0;
    virtual ArrayMath* div2(double b) = 0;
    /// As `div`, but 0 / 0 is `zeroByZeroValue` and anything else divided by zero is missing.
    virtual ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) = 0;
    virtual ArrayMath* abs() = 0;
    /// The running sum.
    virtual ArrayMath* acc() = 0;
    /// Every `a` becomes `b`; either may be `kNoValue`.
    virtual ArrayMath* replace(double a, double b) = 0;

    // ---- Selection ----
    // A value stays where its decision compares with zero as the name says, and becomes `fillValue` elsewhere. With no
    // decisions the values decide for themselves.

    virtual ArrayMath* selectGTZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    virtual ArrayMath* selectGEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    virtual ArrayMath* selectLTZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    virtual ArrayMath* selectLEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    virtual ArrayMath* selectEQZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;
    virtual ArrayMath* selectNEZ(DoubleArray decisionArray = {}, double fillValue = 0) = 0;

    // ---- Selection of axis ticks ----
    // A major tick keeps its value, a minor tick becomes `kMinorTickOnly` and all else missing.
    //
    // Of chart times, the first in each period is a tick, and every `majorTickStep`th tick a major one. The very first
    // time counts if it lies within `initialMargin` seconds of the start of its period.

    virtual ArrayMath* selectStartOfSecond(int majorTickStep = 1, double initialMargin = 0.1) = 0;
    virtual ArrayMath* selectStartOfMinute(int majorTickStep = 1, double initialMargin = 5) = 0;
    virtual ArrayMath* selectStartOfHour(int majorTickStep = 1, double initialMargin = 300) = 0;
    virtual ArrayMath* selectStartOfDay(int majorTickStep = 1, double initialMargin = 10800) = 0;
    /// Weeks begin on Sunday.
    virtual ArrayMath* selectStartOfWeek(int majorTickStep = 1, double initialMargin = 172800) = 0;
    virtual ArrayMath* selectStartOfMonth(int majorTickStep = 1, double initialMargin = 432000) = 0;
    virtual ArrayMath* selectStartOfYear(int majorTickStep = 1, double initialMargin = 5184000) = 0;
    /// Ticks by position, counted both ways from index `initialMargin`. A minor step below 1 gives no minor ticks.
    virtual ArrayMath* selectRegularSpacing(int majorTickStep, int minorTickStep = 0, int initialMargin = 0) = 0;

    // ---- Length ----

    /// Keeps `len` values from `startIndex` on; a negative `len` keeps all the rest.
    virtual ArrayMath* trim(int startIndex = 0, int len = -1) = 0;
    /// Inserts before `insertPoint`; outside the array that appends.
    virtual ArrayMath* insert(DoubleArray value, int insertPoint = -1) = 0;
    virtual ArrayMath* insert2(double value, int len, int insertPoint = -1) = 0;

    // ---- Series ----
    // Offsets and windows count the values that are there and step over the missing ones. A value with too few before
    // it becomes missing. An offset below 1 or an interval below 2 changes nothing.

    /// The value `offset` earlier; the first `offset` positions become `fillValue`.
    virtual ArrayMath* shift(int offset = 1, double fillValue = kNoValue) = 0;
    /// The difference from the value `offset` earlier.
    virtual ArrayMath* delta(int offset = 1) = 0;
    /// The ratio to the value `offset` earlier; 0 / 0 is 1.
    virtual ArrayMath* rate(int offset = 1) = 0;
    virtual ArrayMath* movAvg(int interval) = 0;
    virtual ArrayMath* movMed(int interval) = 0;
    virtual ArrayMath* movPercentile(int interval, double percentile) = 0;
    virtual ArrayMath* movMax(int interval) = 0;
    virtual ArrayMath* movMin(int interval) = 0;
    virtual ArrayMath* movStdDev(int interval) = 0;
    /// `smoothingFactor` is the weight of the newest value.
    virtual ArrayMath* expAvg(double smoothingFactor) = 0;
    /// The correlation with `value`, or with the indices if that is empty; 1 for an interval below 2. Values beyond the
    /// end of `value` become missing.
    virtual ArrayMath* movCorr(int interval, DoubleArray value = {}) = 0;
    /// Locally weighted regression over the fraction `smoothness` of the points, with up to 50 further passes that
    /// discount outliers.
    virtual ArrayMath* lowess(double smoothness = 0.25, int iteration = 0) = 0;
    /// The same against ascending x values. A value without an x becomes missing.
    virtual ArrayMath* lowess2(DoubleArray values, double smoothness = 0.25, int iteration = 0) = 0;

    // ---- Statistics ----

    /// `-kNoValue` when there is no value.
    static double max(DoubleArray values);
    double max() const { return max(result()); }
    /// `kNoValue` when there is no value.
    static double min(DoubleArray values);
    double min() const { return min(result()); }
    /// The first position of the extreme; -1 when there is no value.
    virtual int maxIndex() const = 0;
    virtual int minIndex() const = 0;
    /// These are 0 when there is no value.
    virtual double sum() const = 0;
    virtual double avg() const = 0;
    /// Of the population.
    virtual double stdDev() const = 0;
    virtual double med() const = 0;
    /// Interpolated, for `p` from 0 to 100.
    virtual double percentile(double p) const = 0;

    /// Reduces each group of `srcArray` to one value by an `AggregateMethod`; `param` is the percentile. A group begins
    /// wherever this array has a value. The results are written over `srcArray`, which must be writable.
    virtual DoubleArray aggregate(DoubleArray srcArray, int aggregateMethod, double param = 50) const = 0;

protected:
    ArrayMath() = default;
};

}  // namespace plotwerk
