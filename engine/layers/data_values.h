// The values of data sets, and the arithmetic that all layers do on them.
#pragma once

#include <algorithm>
#include <vector>

#include "axis/pixel_coor.h"
#include "base/array_view.h"
#include "base/color.h"
#include "base/numeric.h"

namespace plotwerk {

/// The indexes from `begin` up to, but without, `end`.
struct IndexRange {
    int begin = 0;
    int end = 0;

    constexpr bool empty() const { return begin >= end; }
    constexpr IndexRange intersected(IndexRange other) const {
        return {std::max(begin, other.begin), std::min(end, other.end)};
    }
};

/// A copy of a caller's values in which every NaN and infinity is `kNoValue`. Infinities come from dividing by
/// zero, and have no place on a scale.
std::vector<double> copyValues(DoubleArray values);

/// The values of one data set. Only a window of them takes memory; the rest are missing.
class DataValues {
public:
    DataValues() = default;
    /// Stores all the values.
    explicit DataValues(DoubleArray values) : DataValues(values, {0, values.size()}) {}
    /// Stores the values at the `kept` indexes.
    DataValues(DoubleArray values, IndexRange kept);

    int size() const { return size_; }
    /// `kNoValue` for any index that has no value, those out of range included.
    double operator[](int item) const {
        return item >= first_ && item - first_ < countOf(stored_) ? stored_[item - first_] : kNoValue;
    }

    /// All the values, unless the data set was made by `Layer::addSparseDataSet`.
    DoubleArray stored() const { return stored_; }
    IndexRange storedItems() const { return {first_, first_ + countOf(stored_)}; }
    bool isSparse() const { return countOf(stored_) < size_; }

private:
    std::vector<double> stored_;
    int first_ = 0;
    int size_ = 0;
};

/// `color`, unless it has been left automatic.
constexpr int colorOr(int color, int fallback) { return color != kAutoColor ? color : fallback; }

/// Picks one of two values; folded over a layer's data, it gives one end of their range.
using Reducer = double (*)(double, double);

constexpr double maxOf(double a, double b) { return std::max(a, b); }
constexpr double minOf(double a, double b) { return std::min(a, b); }
/// The smaller of those that are positive, else `kNoValue`.
constexpr double posMinOf(double a, double b) { return a > 0 ? (b > 0 ? minOf(a, b) : a) : (b > 0 ? b : kNoValue); }
/// The larger of those that are negative, else `-kNoValue`.
constexpr double negMaxOf(double a, double b) { return -posMinOf(-a, -b); }

/// What `reduce` gives for no values at all.
constexpr double neutralValueOf(Reducer reduce) { return -reduce(-kNoValue, kNoValue); }
/// Folds the values that are not missing into `start`.
double reduceValues(DoubleArray values, Reducer reduce, double start);

}  // namespace plotwerk
