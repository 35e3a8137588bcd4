/*
 * Replaces values of a series in place by a statistic of the latest ones present. Most operations
 * go through slide, which keeps a copy of the original values, since earlier places have already
 * been overwritten, and calls back once when a value enters and once when the window is full.
 * Averages, deviations and correlations keep running sums, extremes keep a queue of candidates,
 * and percentiles look at the whole window each time. Correlation runs its own loop over pairs,
 * and the exponential average needs only its last result.
 */
#include "chart/data/moving_window.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "chart/data/statistics.h"

namespace plotwerk {
namespace {

/// The last values of a series that were not missing, oldest first.
using Window = std::span<const double>;

/// Hands each value that is not missing to `enter`, and replaces it by `leave` of the window that ends with it, or by
/// `kNoValue` while the window is not full yet. After `leave`, the oldest value is out of the window.
template <class Enter, class Leave>
void slide(std::span<double> values, int64_t length, Enter enter, Leave leave) {
    if (length < 2) return;
    std::vector<double> present;
    present.reserve(values.size());
    for (double& value : values) {
        if (isNoValue(value)) continue;
        present.push_back(value);
        enter(value);
        // The window counts present values, not positions: with length 3, the series 1, missing,
        // 2, 4 gives its first result at the 4, from 1, 2 and 4.
        value = countOf(present) < length ? kNoValue : leave(Window(present).last(static_cast<size_t>(length)));
    }
}

template <class Statistic>
void slide(std::span<double> values, int64_t length, Statistic statistic) {
    slide(
        values, length, [](double) {}, statistic);
}

// Each step adds one value and removes one instead of summing the window again. Rounding errors
// would pile up that way, so after every `length` removals the sums are rebuilt from the values
// still inside, which costs about one extra addition a step.
void slideMoments(std::span<double> values, int length, double (Moments::*statistic)() const) {
    Moments moments;
    int leftSinceRebase = 0;
    const auto enter = [&](double value) { moments.add(value); };
    slide(values, length, enter, [&](Window window) {
        const double result = (moments.*statistic)();
        // Removed only after the statistic is read, as the result still includes the oldest value.
        moments.remove(window.front());
        if (++leftSinceRebase == length) {
            moments.rebase(window.subspan(1));
            leftSinceRebase = 0;
        }
        return result;
    });
}

void slideExtreme(std::span<double> values, int length, bool (*beats)(double, double)) {
    std::deque<double> candidates;  // The values that no later one beats, so the extreme comes first.
    // For a maximum over 3 values, 5, 2, 4 leaves 5 and 4 in the queue: the 2 leaves the window
    // before the 4 and can no longer be the largest. Equal values all stay, so that one remains
    // when the other leaves.
    const auto enter = [&](double value) {
        while (!candidates.empty() && beats(value, candidates.back())) candidates.pop_back();
        candidates.push_back(value);
    };
    slide(values, length, enter, [&](Window window) {
        const double extreme = candidates.front();
        // The extreme either beats the oldest value or equals it; if equal, its first copy is the
        // one now leaving.
        if (!beats(extreme, window.front())) candidates.pop_front();
        return extreme;
    });
}

struct Pair {
    double a;
    double b;
};

/// Products are taken of the values less the references of their moments, for the same reason as there.
struct PairMoments {
    Moments a;
    Moments b;
    double sumOfProducts = 0;

    void add(Pair pair) {
        a.add(pair.a);
        b.add(pair.b);
        sumOfProducts += product(pair);
    }

    // Undoes add only while both references are what they were when the pair was added, which is
    // why rebase sums the products afresh along with the moments.
    void remove(Pair pair) {
        a.remove(pair.a);
        b.remove(pair.b);
        sumOfProducts -= product(pair);
    }

    /// Sums afresh from `pairs`, which are those counted.
    void rebase(std::span<const Pair> pairs) {
        if (pairs.empty()) return;
        a.restart(pairs.back().a);
        b.restart(pairs.back().b);
        sumOfProducts = 0;
        for (const Pair pair : pairs) {
            a.addShifted(pair.a, 1);
            b.addShifted(pair.b, 1);
            sumOfProducts += product(pair);
        }
    }

    /// Not finite when either series is constant.
    double correlation() const {
        // Rounding can leave this product at or below zero for constant data; the divisor is then
        // 0, and no root of a negative number is taken.
        const double spreads = a.spread() * b.spread();
        return (a.count * sumOfProducts - a.shiftedSum * b.shiftedSum) / (spreads > 0 ? std::sqrt(spreads) : 0);
    }

private:
    double product(Pair pair) const { return (pair.a - a.reference) * (pair.b - b.reference); }
};

}  // namespace

void shiftSeries(std::span<double> values, int offset, double fillValue) {
    // The window is widened to 64 bits because the largest int offset plus 1 would overflow.
    slide(values, int64_t{offset} + 1, [](Window window) { return window.front(); });
    // Must follow the slide, or the fill would be shifted along as data. With offset 2 and fill 0,
    // the series 1, 2, 3, 4 becomes 0, 0, 1, 2.
    std::fill_n(values.begin(), std::clamp(offset, 0, countOf(values)), fillValue);
}

void seriesDifference(std::span<double> values, int offset) {
    slide(values, int64_t{offset} + 1, [](Window window) { return window.back() - window.front(); });
}

void seriesRatio(std::span<double> values, int offset) {
    slide(values, int64_t{offset} + 1, [](Window window) {
        if (window.front() != 0) return window.back() / window.front();
        return window.back() == 0 ? 1 : kNoValue;
    });
}

void movingAverage(std::span<double> values, int window) { slideMoments(values, window, &Moments::mean); }

void movingStdDev(std::span<double> values, int window) { slideMoments(values, window, &Moments::stdDev); }

void movingMaximum(std::span<double> values, int window) { slideExtreme(values, window, isGreaterNumber); }

void movingMinimum(std::span<double> values, int window) { slideExtreme(values, window, isLessNumber); }

void movingPercentile(std::span<double> values, int window, double percentile) {
    std::vector<double> scratch;
    // The selection works on a copy, as the window must keep its order for the next steps; one
    // buffer serves all of them.
    slide(values, window, [&](Window current) {
        scratch.assign(current.begin(), current.end());
        return selectPercentile(scratch, percentile);
    });
}

void movingCorrelation(std::span<double> values, DoubleArray partners, int window) {
    const int paired = std::min(countOf(values), partners.size());
    std::vector<Pair> pairs;
    pairs.reserve(paired);
    PairMoments moments;
    int leftSinceRebase = 0;
    // Takes its pair by value before the result overwrites the series, and steps over incomplete
    // pairs without touching the sums.
    const auto correlationAfter = [&](Pair pair) {
        if (!isValidValue(pair.a) || !isValidValue(pair.b)) return kNoValue;
        pairs.push_back(pair);
        moments.add(pair);
        if (countOf(pairs) < window) return kNoValue;
        const double correlation = moments.correlation();
        const std::span<const Pair> current = std::span(pairs).last(static_cast<size_t>(window));
        moments.remove(current.front());
        if (++leftSinceRebase == window) {
            moments.rebase(current.subspan(1));
            leftSinceRebase = 0;
        }
        return correlation;
    };

    for (int i = 0; i < paired; ++i) values[i] = window < 2 ? 1 : correlationAfter({values[i], partners[i]});
    std::ranges::fill(values.subspan(paired), kNoValue);
}

void exponentialAverage(std::span<double> values, double weight) {
    std::optional<double> average;
    for (double& value : values) {
        if (isNoValue(value)) continue;
        // The first present value starts the average unchanged. With weight 0.25, 8 followed by 4
        // gives 8 * 0.75 + 4 * 0.25 = 7.
        if (average) value = *average * (1 - weight) + value * weight;
        average = value;
    }
}

}  // namespace plotwerk
