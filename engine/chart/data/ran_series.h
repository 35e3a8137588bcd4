#pragma once

#include "base/array_view.h"

namespace plotwerk {

/// Makes series of sample data. The same seed and the same calls give the same data on every platform. The returned
/// arrays live as long as the object; a length below 1 gives an empty one.
class RanSeries {
public:
    static RanSeries* create(int seed);

    RanSeries(const RanSeries&) = delete;
    RanSeries& operator=(const RanSeries&) = delete;
    virtual ~RanSeries() = default;
    void destroy() { delete this; }

    /// Evenly distributed values.
    virtual DoubleArray getSeries(int len, double minValue, double maxValue) = 0;
    /// A random walk that stays within the limits.
    virtual DoubleArray getSeries2(int len, double startValue, double minDelta, double maxDelta, double lowerLimit,
                                   double upperLimit) = 0;
    /// Chart times `tickInc` seconds apart, where 30 days stand for a month and 360 for a year.
    virtual DoubleArray getDateSeries(int len, double startTime, double tickInc, bool weekDayOnly = false) = 0;
    /// A smooth surface, as `yLen` rows of `xLen` values. Empty if there would be more than an array can hold.
    virtual DoubleArray get2DSeries(int xLen, int yLen, double minValue, double maxValue) = 0;
    virtual DoubleArray getGaussianSeries(int len, double mean, double stdDev) = 0;

protected:
    RanSeries() = default;
};

}  // namespace plotwerk
