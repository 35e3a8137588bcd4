// Statistics of arrays in which values may be missing.
#pragma once

#include <algorithm>
#include <cmath>
#include <span>

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {

inline constexpr double kMedianPercentile = 50;

/// Neither missing nor NaN; an infinity is valid.
inline bool isValidValue(double value) { return !isNoValue(value) && !std::isnan(value); }

/// Orders in which NaN comes after every number, so that it cannot upset a search or a sort.
inline bool isLessNumber(double a, double b) { return a < b || (std::isnan(b) && !std::isnan(a)); }
inline bool isGreaterNumber(double a, double b) { return a > b || (std::isnan(b) && !std::isnan(a)); }

/// The sums from which mean and variance follow. The variance comes from the values less a reference that lies among
/// them, so that an offset they all share costs it no digits.
struct Moments {
    int count = 0;
    double sum = 0;
    double reference = 0;  ///< The first value counted, until `restart`.
    double shiftedSum = 0;
    double shiftedSquares = 0;

    /// Of the valid values.
    static Moments of(DoubleArray values);

    void add(double value) {
        if (count == 0) reference = value;
        ++count;
        sum += value;
        addShifted(value, 1);
    }
    void remove(double value) {
        --count;
        sum -= value;
        addShifted(value, -1);
    }
    /// Makes `newReference` the reference, counting no value in the shifted sums yet; `addShifted` with a weight of 1
    /// then counts them there again. Sliding windows sum afresh so whenever all their values have changed, so that
    /// neither rounding nor a distant reference builds up.
    void restart(double newReference) { *this = {count, sum, newReference}; }
    void addShifted(double value, int weight) {
        const double shifted = value - reference;
        shiftedSum += weight * shifted;
        shiftedSquares += weight * shifted * shifted;
    }
    /// Restarts at the last of `values`, which are those counted, and counts them; sums them afresh as well where the
    /// running sum has lost digits to values that left.
    void rebase(std::span<const double> values);

    double mean() const { return count > 0 ? sum / count : 0; }
    /// The variance times the square of the count. Rounding may leave it a little below zero.
    double spread() const { return count * shiftedSquares - shiftedSum * shiftedSum; }
    double stdDev() const { return spread() > 0 ? std::sqrt(spread()) / count : 0; }
};

/// The valid value that comes first in an order, or `fallback` when there is none.
template <class Order>
double extremeOf(DoubleArray values, Order before, double fallback) {
    const double* first = std::ranges::find_if(values, isValidValue);
    if (first == values.end()) return fallback;
    double extreme = *first;
    for (const double value : std::span(first, values.end())) {
        if (before(value, extreme) && !isNoValue(value)) extreme = value;
    }
    return extreme;
}

/// The first position of the value that comes first in an order, or -1 when all are missing.
int indexOfExtreme(DoubleArray values, bool (*before)(double, double));

/// The value of this rank, counted from 0. Moves it to that index, with no smaller value after it.
double selectByRank(std::span<double> values, int rank);

/// The interpolated percentile, 0 to 100, of all the values, which it reorders; 0 when there are none.
double selectPercentile(std::span<double> values, double percentile);

/// The percentile of the valid values; but an array of one element gives that element, whatever it is.
double percentileOf(DoubleArray values, double percentile);

/// Reduces each group of `source` to one value by an `AggregateMethod`, in place, and returns the new length. A group
/// begins at every marker that is not missing; source values beyond the last marker are kept as they are.
int aggregateGroups(DoubleArray markers, std::span<double> source, int method, double percentile);

}  // namespace plotwerk
