/*
 * Copies callers' values into the window that a data set keeps, and folds values into one end of
 * their range without the missing ones.
 */
#include "layers/data_values.h"

#include <algorithm>

namespace plotwerk {
namespace {

// Generic in the reducer, so that the lambdas of reduceValues can be inlined.
template <class Reduce>
double fold(DoubleArray values, Reduce reduce, double start) {
    for (const double value : values) {
        if (!isNoValue(value)) start = reduce(start, value);
    }
    // With no values to fold, the caller's start comes back unchanged.
    return start;
}

}  // namespace

std::vector<double> copyValues(DoubleArray values) {
    std::vector<double> copy = values.toVector();
    std::ranges::transform(copy, copy.begin(), finiteOrNoValue);
    return copy;
}

DataValues::DataValues(DoubleArray values, IndexRange kept) : size_(values.size()) {
    // The size stays that of the full array: ten values with kept 7 to 15 store three, and items 0
    // to 6 read as missing.
    kept = kept.intersected({0, size_});
    if (kept.empty()) return;
    first_ = kept.begin;
    stored_ = copyValues({values.data + kept.begin, kept.end - kept.begin});
}

double reduceValues(DoubleArray values, Reducer reduce, double start) {
    // Every axis asks for these two, so they are spared a call per value.
    if (reduce == minOf)
        return fold(
            values, [](double a, double b) { return minOf(a, b); }, start);
    if (reduce == maxOf)
        return fold(
            values, [](double a, double b) { return maxOf(a, b); }, start);
    return fold(values, reduce, start);
}

}  // namespace plotwerk
