/*
 * Holds a series of doubles and rewrites it in place, with plain element loops here and with the
 * functions of the included headers for windows, smoothing, period ticks and statistics.
 * Transformations return the same object, so a chain runs in the order written and each step sees
 * what the one before it left. Missing entries are marked by kNoValue, and NaN is turned into that
 * marker on construction and insertion. Queries read the current values and cache nothing.
 * Aggregation is the exception in direction: the held values only mark the groups, and the
 * caller's array is what gets rewritten.
 */
#include "chart/data/array_math.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

#include "chart/data/lowess.h"
#include "chart/data/minor_tick.h"
#include "chart/data/moving_window.h"
#include "chart/data/period_starts.h"
#include "chart/data/statistics.h"

namespace plotwerk {
namespace {

class ArrayMathImpl final : public ArrayMath {
public:
    using enum TimePeriod;

    explicit ArrayMathImpl(DoubleArray values) : values_(values.toVector()) { markNaNsMissing(); }

    // A view and not a copy, so later in-place steps show through it. select relies on this to let
    // the values be their own decisions.
    DoubleArray result() const override { return values_; }

    ArrayMath* add(DoubleArray b) override { return combine(b, std::plus()); }
    ArrayMath* add2(double b) override { return combineAll(b, std::plus()); }
    ArrayMath* sub(DoubleArray b) override { return combine(b, std::minus()); }
    ArrayMath* sub2(double b) override { return combineAll(b, std::minus()); }
    ArrayMath* mul(DoubleArray b) override { return combine(b, std::multiplies()); }
    ArrayMath* mul2(double b) override { return combineAll(b, std::multiplies()); }
    ArrayMath* div(DoubleArray b) override { return combine(b, std::divides()); }
    ArrayMath* div2(double b) override { return combineAll(b, std::divides()); }
    ArrayMath* financeDiv(DoubleArray values, double zeroByZeroValue) override;
    ArrayMath* abs() override;
    ArrayMath* acc() override;
    ArrayMath* replace(double a, double b) override;

    ArrayMath* selectGTZ(DoubleArray by, double fill) override { return select(by, fill, std::greater()); }
    ArrayMath* selectGEZ(DoubleArray by, double fill) override { return select(by, fill, std::greater_equal()); }
    ArrayMath* selectLTZ(DoubleArray by, double fill) override { return select(by, fill, std::less()); }
    ArrayMath* selectLEZ(DoubleArray by, double fill) override { return select(by, fill, std::less_equal()); }
    ArrayMath* selectEQZ(DoubleArray by, double fill) override { return select(by, fill, std::equal_to()); }
    ArrayMath* selectNEZ(DoubleArray by, double fill) override { return select(by, fill, std::not_equal_to()); }

    ArrayMath* selectStartOfSecond(int step, double margin) override { return starts(kSecond, step, margin); }
    ArrayMath* selectStartOfMinute(int step, double margin) override { return starts(kMinute, step, margin); }
    ArrayMath* selectStartOfHour(int step, double margin) override { return starts(kHour, step, margin); }
    ArrayMath* selectStartOfDay(int step, double margin) override { return starts(kDay, step, margin); }
    ArrayMath* selectStartOfWeek(int step, double margin) override { return starts(kWeek, step, margin); }
    ArrayMath* selectStartOfMonth(int step, double margin) override { return starts(kMonth, step, margin); }
    ArrayMath* selectStartOfYear(int step, double margin) override { return starts(kYear, step, margin); }
    ArrayMath* selectRegularSpacing(int majorStep, int minorStep, int origin) override;

    ArrayMath* trim(int startIndex, int len) override;
    ArrayMath* insert(DoubleArray value, int insertPoint) override;
    ArrayMath* insert2(double value, int len, int insertPoint) override;

    // The fill is normalised first, so a NaN given by the caller enters the array as a missing
    // value.
    ArrayMath* shift(int offset, double fill) override { return apply(shiftSeries, offset, nanAsNoValue(fill)); }
    ArrayMath* delta(int offset) override { return apply(seriesDifference, offset); }
    ArrayMath* rate(int offset) override { return apply(seriesRatio, offset); }
    ArrayMath* movAvg(int interval) override { return apply(movingAverage, interval); }
    ArrayMath* movMed(int interval) override { return movPercentile(interval, kMedianPercentile); }
    ArrayMath* movPercentile(int interval, double p) override { return apply(movingPercentile, interval, p); }
    ArrayMath* movMax(int interval) override { return apply(movingMaximum, interval); }
    ArrayMath* movMin(int interval) override { return apply(movingMinimum, interval); }
    ArrayMath* movStdDev(int interval) override { return apply(movingStdDev, interval); }
    ArrayMath* expAvg(double smoothingFactor) override { return apply(exponentialAverage, smoothingFactor); }
    ArrayMath* movCorr(int interval, DoubleArray value) override;
    ArrayMath* lowess(double smoothness, int iteration) override;
    ArrayMath* lowess2(DoubleArray x, double smoothness, int iteration) override {
        return apply(smoothByLowess, x, smoothness, iteration);
    }

    int maxIndex() const override { return indexOfExtreme(values_, isGreaterNumber); }
    int minIndex() const override { return indexOfExtreme(values_, isLessNumber); }
    double sum() const override { return Moments::of(values_).sum; }
    double avg() const override { return Moments::of(values_).mean(); }
    double stdDev() const override { return Moments::of(values_).stdDev(); }
    double med() const override { return percentile(kMedianPercentile); }
    double percentile(double p) const override { return percentileOf(values_, p); }

    // The held values stay untouched. The returned view starts at the source's own memory and
    // takes its length from aggregateGroups, so it lives no longer than the caller's buffer.
    DoubleArray aggregate(DoubleArray source, int method, double param) const override {
        const std::span writable(const_cast<double*>(source.data), source.len);
        return {source.data, aggregateGroups(values_, writable, method, param)};
    }

private:
    // Hands the held values to a series function that changes them in place. Arguments are taken
    // by value, so a vector made by indices() stays alive until the function returns. The function
    // has to be a single one, since an overloaded name could not be deduced.
    template <class Function, class... Arguments>
    ArrayMath* apply(Function function, Arguments... arguments) {
        function(values_, arguments...);
        return this;
    }

    // One missing operand makes the result missing. Without the test the marker would enter the
    // arithmetic as a number and come out as an ordinary-looking value.
    template <class Operation>
    static double combined(double a, double b, Operation operation) {
        return isValidValue(a) && isValidValue(b) ? operation(a, b) : kNoValue;
    }

    template <class Operation>
    ArrayMath* combine(DoubleArray operands, Operation operation) {
        // Surplus operands are ignored, and values beyond the last operand are not touched.
        const int count = std::min(countOf(values_), operands.size());
        for (int i = 0; i < count; ++i) values_[i] = combined(values_[i], operands[i], operation);
        return this;
    }

    // A missing operand makes the whole array missing, since it meets every value.
    template <class Operation>
    ArrayMath* combineAll(double operand, Operation operation) {
        for (double& value : values_) value = combined(value, operand, operation);
        return this;
    }

    template <class Comparison>
    ArrayMath* select(DoubleArray decisions, double fillValue, Comparison keeps) {
        // Reading decisions from the array being written is harmless, because element i depends on
        // nothing but element i. A missing value or decision never reaches the comparison: the
        // result is missing there, not the fill. With selectGTZ and a fill of 0, {3, -2, missing}
        // becomes {3, 0, missing}.
        return combine(decisions.empty() ? result() : decisions, [&](double value, double decision) {
            return keeps(decision, 0.0) ? value : nanAsNoValue(fillValue);
        });
    }

    ArrayMath* starts(TimePeriod period, int majorStep, double initialMargin) {
        return apply(selectPeriodStarts, period, majorStep, initialMargin);
    }

    void markNaNsMissing() { std::ranges::transform(values_, values_.begin(), nanAsNoValue); }

    // An index without an element, such as -1 or the current length, leads to the end. The
    // iterator is valid only until the vector changes, so get it right at the insertion.
    std::vector<double>::iterator insertionPoint(int index) {
        return hasIndex(values_, index) ? values_.begin() + index : values_.end();
    }

    // Positions 0, 1, 2 and so on serve as x values where the caller gives none. Missing entries
    // are counted too, so gaps keep their width.
    std::vector<double> indices() const {
        std::vector<double> indices(values_.size());
        std::iota(indices.begin(), indices.end(), 0.0);
        return indices;
    }

    std::vector<double> values_;
};

ArrayMath* ArrayMathImpl::financeDiv(DoubleArray values, double zeroByZeroValue) {
    return combine(values, [&](double dividend, double divisor) {
        // Missing operands were already sorted out by combine, so a zero here is a real one. 0 / 4
        // is a plain 0, and zeroByZeroValue is used for 0 / 0 alone.
        if (divisor != 0) return dividend / divisor;
        return dividend == 0 ? nanAsNoValue(zeroByZeroValue) : kNoValue;
    });
}

ArrayMath* ArrayMathImpl::abs() {
    // Missing values pass through without a test, which works only while kNoValue is not negative.
    for (double& value : values_) value = std::abs(value);
    return this;
}

ArrayMath* ArrayMathImpl::acc() {
    double total = 0;
    for (double& value : values_) {
        // A missing value stays in place and leaves the total alone: {1, missing, 2} becomes {1,
        // missing, 3}.
        if (!isNoValue(value)) value = total += value;
    }
    return this;
}

ArrayMath* ArrayMathImpl::replace(double a, double b) {
    // NaN never compares equal to itself, so a search for it would find nothing. Converted to
    // kNoValue, it finds the missing values.
    std::ranges::replace(values_, nanAsNoValue(a), nanAsNoValue(b));
    return this;
}

ArrayMath* ArrayMathImpl::selectRegularSpacing(int majorStep, int minorStep, int origin) {
    for (int i = 0; i < countOf(values_); ++i) {
        // The 64-bit distance cannot overflow, even for an origin at the limits of int.
        const int64_t distance = int64_t{i} - origin;
        // A major step of 0 would divide by zero, so it is handled apart and leaves the origin as
        // the only major tick. Negative distances work as well, since only a remainder of 0
        // matters. With steps 4 and 2 and origin 1, indices 1, 5 and 9 are major and 3 and 7
        // minor.
        const bool isMajor = majorStep == 0 ? distance == 0 : distance % majorStep == 0;
        if (!isMajor) values_[i] = minorStep >= 1 && distance % minorStep == 0 ? kMinorTickOnly : kNoValue;
    }
    return this;
}

ArrayMath* ArrayMathImpl::trim(int startIndex, int len) {
    // The front goes first, so that len counts from startIndex: trim(1, 2) turns {10, 20, 30, 40}
    // into {20, 30, 40} and then {20, 30}. A start past the end empties the array.
    values_.erase(values_.begin(), values_.begin() + std::clamp(startIndex, 0, countOf(values_)));
    // The index test makes the resize shrink only; a negative len or one beyond the rest is
    // ignored.
    if (hasIndex(values_, len)) values_.resize(len);
    return this;
}

ArrayMath* ArrayMathImpl::insert(DoubleArray value, int insertPoint) {
    if (value.empty()) return this;
    const std::vector<double> inserted = value.toVector();  // It may be a view of this very array.
    values_.insert(insertionPoint(insertPoint), inserted.begin(), inserted.end());
    // Sweeps the whole array, so a NaN left by an earlier division becomes missing here too.
    markNaNsMissing();
    return this;
}

ArrayMath* ArrayMathImpl::insert2(double value, int len, int insertPoint) {
    // Written as a subtraction because adding len to the count could overflow. The total has to
    // fit an int, as positions and counts are ints.
    if (len < 1 || len > INT_MAX - countOf(values_)) return this;
    values_.insert(insertionPoint(insertPoint), len, value);
    markNaNsMissing();
    return this;
}

ArrayMath* ArrayMathImpl::movCorr(int interval, DoubleArray value) {
    return value.empty() ? apply(movingCorrelation, indices(), interval) : apply(movingCorrelation, value, interval);
}

ArrayMath* ArrayMathImpl::lowess(double smoothness, int iteration) {
    // Fewer than two points are returned unchanged. The temporary indices live until lowess2
    // returns, so viewing them is enough.
    return values_.size() < 2 ? this : lowess2(indices(), smoothness, iteration);
}

}  // namespace

// The caller owns the object and ends its life with destroy().
ArrayMath* ArrayMath::create(DoubleArray values) { return new ArrayMathImpl(values); }

// With no values the result is the negated marker, so a comparison with kNoValue does not detect
// that case.
double ArrayMath::max(DoubleArray values) { return extremeOf(values, std::greater(), -kNoValue); }

double ArrayMath::min(DoubleArray values) { return extremeOf(values, std::less(), kNoValue); }

}  // namespace plotwerk
