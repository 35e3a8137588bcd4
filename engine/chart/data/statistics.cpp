/*
 * Computes sums, extremes and percentiles of arrays with gaps, and condenses groups of an array in
 * place. `aggregateGroups` finds the groups and `aggregateOf` reduces each one by the chosen
 * method, with `Moments` for the sums and a partly sorted copy for the percentiles.
 * `Moments::rebase` serves running sums that values enter and leave.
 */
#include "chart/data/statistics.h"

#include <iterator>
#include <vector>

#include "chart/data/array_math.h"

namespace plotwerk {
namespace {

/// A running sum further than this fraction of the size of its values from their own sum has lost digits, not rounded.
constexpr double kSumDrift = 1e-9;

double percentileOfValid(DoubleArray values, double percentile, std::vector<double>& scratch) {
    scratch.clear();
    std::ranges::copy_if(values, std::back_inserter(scratch), isValidValue);
    return selectPercentile(scratch, percentile);
}

double aggregateOf(DoubleArray group, int method, double percentile, std::vector<double>& scratch) {
    const Moments moments = Moments::of(group);
    // Comes before the test for an empty group, which has a count of 0 but no value by any other
    // method.
    if (method == kAggregateCount) return moments.count;
    if (moments.count == 0) return kNoValue;

    switch (method) {
        case kAggregateSum: return moments.sum;
        case kAggregateStdDev: return moments.stdDev();
        case kAggregateMin: return ArrayMath::min(group);
        case kAggregateMax: return ArrayMath::max(group);
        case kAggregateMed: return percentileOfValid(group, kMedianPercentile, scratch);
        case kAggregatePercentile: return percentileOfValid(group, percentile, scratch);
        // First and last take the element at the group's end itself, even if it is missing and
        // others are valid.
        case kAggregateFirst: return nanAsNoValue(group.front());
        case kAggregateLast: return nanAsNoValue(group.back());
        default: return moments.mean();
    }
}

}  // namespace

Moments Moments::of(DoubleArray values) {
    Moments moments;
    for (const double value : values) {
        if (isValidValue(value)) moments.add(value);
    }
    return moments;
}

void Moments::rebase(std::span<const double> values) {
    if (values.empty()) return;
    restart(values.back());
    double freshSum = 0;
    // The drift is measured against the magnitudes, as values of both signs may cancel out. If
    // 1e16 and 1 were added and 1e16 has left, the running sum is 0 but the fresh one 1, which is
    // far beyond the limit.
    double size = 0;
    for (const double value : values) {
        freshSum += value;
        size += std::abs(value);
        addShifted(value, 1);
    }
    // The running sum keeps its own rounding, unless values that have left took the digits of the others with them.
    if (std::abs(freshSum - sum) > kSumDrift * size) sum = freshSum;
}

int indexOfExtreme(DoubleArray values, bool (*before)(double, double)) {
    int extreme = -1;
    for (int i = 0; i < values.size(); ++i) {
        // Only missing values are skipped, so `before` has to put NaN last. It must also be
        // strict, or a later equal value would replace the first.
        if (!isNoValue(values[i]) && (extreme < 0 || before(values[i], values[extreme]))) extreme = i;
    }
    return extreme;
}

double selectByRank(std::span<double> values, int rank) {
    std::ranges::nth_element(values, values.begin() + rank, [](double a, double b) { return isLessNumber(a, b); });
    return values[rank];
}

double selectPercentile(std::span<double> values, double percentile) {
    if (values.empty()) return 0;
    // The median of 1, 2, 3 and 10 is at position 3 * 50 / 100 = 1.5, halfway between 2 and 3, so
    // 2.5. A NaN percentile counts as 0.
    const double position = (countOf(values) - 1) * (percentile > 0 ? std::min(percentile, 100.0) : 0) / 100;
    const int rank = floorToInt(position);
    const double below = selectByRank(values, rank);
    if (position == rank) return below;

    // The selection left no smaller value after `rank`, so the next in order is the least of
    // these. There is one, since the last rank has returned above.
    const double above = std::ranges::min(values.subspan(rank + 1), isLessNumber);
    const double fraction = position - rank;
    return below * (1 - fraction) + fraction * above;
}

double percentileOf(DoubleArray values, double percentile) {
    std::vector<double> scratch;
    return values.size() == 1 ? values[0] : percentileOfValid(values, percentile, scratch);
}

int aggregateGroups(DoubleArray markers, std::span<double> source, int method, double percentile) {
    const int grouped = std::min(markers.size(), countOf(source));
    std::vector<double> scratch;
    int length = 0;  // Never beyond the start of the group being read.
    for (int begin = 0, end = 0; begin < grouped; begin = end) {
        end = begin + 1;
        while (end < grouped && isNoValue(markers[end])) ++end;
        // With markers {1, missing, 1} and the source {4, 6, 5, 9}, sums give 10 and 5; the 9 then
        // moves up behind them, and the length is 3.
        source[length++] = aggregateOf({&source[begin], end - begin}, method, percentile, scratch);
    }
    for (const double value : source.subspan(grouped)) source[length++] = value;
    return length;
}

}  // namespace plotwerk
