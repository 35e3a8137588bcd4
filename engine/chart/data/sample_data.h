// Made-up data for sample charts. Callers rely on a seed giving the same data for ever, so the number and the order of
// the draws are part of each function's result.
#pragma once

#include <span>

#include "chart/data/random_source.h"

namespace plotwerk {

struct RandomWalk {
    double start;
    double minDelta;
    double maxDelta;
    double lowerLimit;
    double upperLimit;
};

struct PriceColumns {
    std::span<double> high;
    std::span<double> low;
    std::span<double> open;
    std::span<double> close;
};

void fillUniform(std::span<double> values, RandomSource& random, double minValue, double maxValue);

void fillGaussian(std::span<double> values, RandomSource& random, double mean, double stdDev);

void fillRandomWalk(std::span<double> values, RandomSource& random, const RandomWalk& walk);

/// Rows of `rowLength` values, each close to its neighbours, that span exactly from `minValue` to `maxValue`.
void fillSmoothField(std::span<double> values, RandomSource& random, int rowLength, double minValue, double maxValue);

/// Share prices, rounded to about four digits. The columns are equally long.
void fillPrices(const PriceColumns& columns, RandomSource& random, const RandomWalk& walk);

/// Chart times `step` seconds apart, where 30 days stand for a month. The first one may be on a weekend in any case.
void fillDates(std::span<double> times, double start, double step, bool weekDayOnly);

}  // namespace plotwerk
