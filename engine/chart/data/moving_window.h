// Operations that replace each value of a series by a function of it and the values before it. They step over missing
// values, and make those missing that have too few before them. An offset below 1 or a window below 2 changes nothing.
#pragma once

#include <span>

#include "base/array_view.h"

namespace plotwerk {

/// Afterwards the first `offset` positions, missing or not, hold `fillValue`.
void shiftSeries(std::span<double> values, int offset, double fillValue);
void seriesDifference(std::span<double> values, int offset);
/// 0 / 0 is 1, and anything else divided by zero is missing.
void seriesRatio(std::span<double> values, int offset);

void movingAverage(std::span<double> values, int window);
void movingStdDev(std::span<double> values, int window);
void movingMaximum(std::span<double> values, int window);
void movingMinimum(std::span<double> values, int window);
void movingPercentile(std::span<double> values, int window, double percentile);

/// Here NaN is missing too, as is a value without a partner. A window below 2 gives 1 wherever `partners` reaches.
void movingCorrelation(std::span<double> values, DoubleArray partners, int window);

/// `weight` is that of the newest value.
void exponentialAverage(std::span<double> values, double weight);

}  // namespace plotwerk
