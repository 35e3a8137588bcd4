/*
 * Makes sample series on request and keeps each one, so that the arrays handed out stay valid. All
 * random series draw from one source, so what a call returns depends on the calls before it; date
 * series draw nothing.
 */
#include "chart/data/ran_series.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <vector>

#include "chart/data/sample_data.h"

namespace plotwerk {
namespace {

class RanSeriesImpl final : public RanSeries {
public:
    explicit RanSeriesImpl(int seed) : random_(seed) {}

    DoubleArray getSeries(int len, double minValue, double maxValue) override {
        return make(len, fillUniform, random_, minValue, maxValue);
    }

    DoubleArray getSeries2(int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                           double upperLimit) override {
        return make(len, fillRandomWalk, random_, RandomWalk{startValue, minDelta, maxDelta, lowerLimit, upperLimit});
    }

    DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly) override {
        return make(len, fillDates, startTime, tickInc, weekDayOnly);
    }

    DoubleArray get2DSeries(int xLen, int yLen, double minValue, double maxValue) override {
        // The product is checked in 64 bits before it is formed as an int below.
        if (xLen < 1 || yLen < 1 || int64_t{xLen} * yLen > INT_MAX) return {};
        return make(xLen * yLen, fillSmoothField, random_, xLen, minValue, maxValue);
    }

    DoubleArray getGaussianSeries(int len, double mean, double stdDev) override {
        return make(len, fillGaussian, random_, mean, stdDev);
    }

private:
    template <class Fill, class... Arguments>
    DoubleArray make(int length, Fill fill, Arguments&&... arguments) {
        // When the outer vector grows, the inner ones are moved with their buffers, so arrays
        // returned earlier still point to live data.
        std::vector<double>& values = series_.emplace_back(std::max(length, 0));
        // `random_` arrives here by reference, so its state advances from one series to the next.
        fill(values, arguments...);
        return values;
    }

    RandomSource random_;
    std::vector<std::vector<double>> series_;
};

}  // namespace

RanSeries* RanSeries::create(int seed) { return new RanSeriesImpl(seed); }

}  // namespace plotwerk
