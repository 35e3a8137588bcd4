/*
 * Fits straight lines from running sums, so that no point has to be kept. The free line counts x
 * from its first point; the constrained one counts both coordinates from its origin, which must
 * therefore be set before data arrives. The logarithmic and exponential curves are the free line
 * on one transformed coordinate: they take logarithms on the way in and convert queries or results
 * on the way out.
 */
#include "layers/trend/regression.h"

namespace plotwerk::nqv {

void PointSums::add(double pointX, double pointY) {
    ++n;
    x += pointX;
    y += pointY;
    xx += pointX * pointX;
    yy += pointY * pointY;
    xy += pointX * pointY;
}

// ---- Straight line ----

void LinearRegression::setData(double x, double y) {
    // This also drops a point at the origin of a logarithmic scale, whose logarithm is minus
    // infinity.
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    if (sums_.n == 0) firstX_ = x;
    // Equal x values all become exactly 0 here, so `hasSlope` can compare the spread with 0
    // without a tolerance.
    sums_.add(x - firstX_, y);
}

double LinearRegression::getY(double x) const {
    if (hasSlope()) return yAtFirstX() + slope() * (x - firstX_);
    return x == firstX_ ? firstX_ : kNoValue;
}

double LinearRegression::getParam(int index) const {
    // Carries the height at the first x back to x = 0. Through (10, 3) and (12, 7) the slope is 2,
    // and the intercept 3 - 2 * 10 = -17.
    if (index == 0) return hasSlope() ? yAtFirstX() - slope() * firstX_ : firstX_;
    return index == 1 && hasSlope() ? slope() : kNoValue;
}

double LinearRegression::getCorr() const {
    const double spreads = sums_.spreadX() * sums_.spreadY();
    return spreads <= 0 ? 1 : sums_.spreadXY() / std::sqrt(spreads);
}

double LinearRegression::getStdErr() const {
    const double spreads = sums_.spreadX() * sums_.spreadY();
    if (spreads == 0) return 0;
    const int n = sums_.n;
    // Two points leave no degrees of freedom, so the divisor falls back to n; their line is exact,
    // and the factor below brings the result to about 0.
    const double variance = (sums_.yy - sums_.y * sums_.y / n) / (n >= 3 ? n - 2 : n);
    return rootOrZero(variance * (spreads - sums_.spreadXY() * sums_.spreadXY()) / spreads);
}

/// `ownVariance` is what a point adds to the uncertainty of the line, in units of the fit's variance.
double LinearRegression::errorAt(double x, double ownVariance) const {
    if (sums_.n == 0) return kNoValue;
    const double squares = sums_.xx - sums_.x * sums_.x / sums_.n;
    if (squares == 0) return kNoValue;
    // The error grows with the distance from the mean x. For x = 1 to 5, `squares` is 30 - 100 / 5
    // = 10, and at the mean of 3 the root is taken of 1 / 5 for the line and 6 / 5 for a further
    // point.
    const double fromMean = x - firstX_ - sums_.x / sums_.n;
    return getStdErr() * rootOrZero(ownVariance + 1.0 / sums_.n + fromMean * fromMean / squares);
}

// ---- Straight line through the origin ----

double ConstrainedLinearRegression::getY(double x) const {
    // All points share the origin's x, so no slope can be found.
    if (sums_.xx == 0) return x == origin_.x ? origin_.y : kNoValue;
    return origin_.y + (x - origin_.x) * sums_.xy / sums_.xx;
}

double ConstrainedLinearRegression::getParam(int index) const {
    const bool hasSlope = sums_.xx != 0;
    if (index == 0) return hasSlope ? origin_.y - origin_.x * sums_.xy / sums_.xx : origin_.x;
    return index == 1 && hasSlope ? sums_.xy / sums_.xx : kNoValue;
}

double ConstrainedLinearRegression::getCorr() const {
    const double total = sums_.spreadY() * sums_.xx;
    if (total == 0) return 1;
    // The share of the spread in y that the line explains. Being tied to the origin, it can do
    // worse than the plain mean: (1, 3) and (3, 1) about (0, 0) give (72 - 160) / 40, which
    // becomes 0.
    return rootOrZero((sums_.n * sums_.xy * sums_.xy - sums_.xx * sums_.y * sums_.y) / total);
}

double ConstrainedLinearRegression::variance() const {
    // This is 0 for a single point or when no x differs from the origin's. The error methods test
    // for that first, and so never divide by a zero `xx`.
    const double divisor = getDOF() * sums_.xx;
    return divisor == 0 ? kNoValue : (sums_.xx * sums_.yy - sums_.xy * sums_.xy) / divisor;
}

double ConstrainedLinearRegression::getStdErr() const {
    return isNoValue(variance()) ? kNoValue : rootOrZero(variance());
}

double ConstrainedLinearRegression::getLineErr(double x) const {
    return isNoValue(variance()) ? kNoValue : std::abs(x - origin_.x) * rootOrZero(variance() / sums_.xx);
}

double ConstrainedLinearRegression::getPointErr(double x) const {
    const double distance = x - origin_.x;
    return isNoValue(variance()) ? kNoValue : rootOrZero(variance() * (1 + distance * distance / sums_.xx));
}

// ---- Logarithmic and exponential curves ----

double LogDistance::take(double value) {
    // Settled once, by the first value off the origin. Later values on the other side still count
    // by their distance, but `covers` rejects them in queries.
    if (sign == 0 && value != origin) sign = value > origin ? 1 : -1;
    return of(value);
}

double LogRegression::getY(double x) const {
    return scale_.covers(x) ? LinearRegression::getY(scale_.of(x)) : kNoValue;
}

double LogRegression::getParam(int index) const {
    const double parameter = LinearRegression::getParam(index);
    // Without a slope, the parameter is the logarithm that all points share, and is turned back
    // into an x.
    const bool isCommonX = index == 0 && !hasSlope() && !isNoValue(parameter);
    return isCommonX ? scale_.valueAt(parameter) : parameter;
}

double LogRegression::getLineErr(double x) const {
    return scale_.covers(x) ? LinearRegression::getLineErr(scale_.of(x)) : kNoValue;
}

double LogRegression::getPointErr(double x) const {
    return scale_.covers(x) ? LinearRegression::getPointErr(scale_.of(x)) : kNoValue;
}

double ExpRegression::getY(double x) const {
    const double linear = LinearRegression::getY(x);
    return hasSlope() ? scale_.valueAt(linear) : linear;
}

}  // namespace plotwerk::nqv
