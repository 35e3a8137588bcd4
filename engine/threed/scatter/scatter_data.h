#pragma once

#include <vector>

#include "base/array_view.h"
#include "threed/value_span.h"

namespace plotwerk {

struct ScatterValue {
    double x = 0;
    double y = 0;
    double z = 0;

    friend constexpr bool operator==(const ScatterValue&, const ScatterValue&) = default;
};

/// The range that the data cover on each of the three axes.
struct ScatterBounds {
    ValueSpan x;
    ValueSpan y;
    ValueSpan z;
};

/// The three arrays of a scatter group, read as a grid if there are enough z values for one, else as a list.
class ScatterData {
public:
    ScatterData(DoubleArray x, DoubleArray y, DoubleArray z);

    int pointCount() const { return pointCount_; }
    /// A missing coordinate is `kNoValue`.
    ScatterValue point(int index) const;
    /// Widens the bounds to all the finite values given, even those that belong to no point.
    void widen(ScatterBounds& bounds) const;

private:
    std::vector<double> x_;
    std::vector<double> y_;
    std::vector<double> z_;
    int columnCount_ = 0;  ///< 0 for a list.
    int pointCount_ = 0;
};

}  // namespace plotwerk
