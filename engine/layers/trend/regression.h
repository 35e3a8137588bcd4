// Least-squares models. None of them fails: a result that is not defined is `kNoValue`.
#pragma once

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk::nqv {

class Regression {
public:
    virtual ~Regression() = default;

    /// The point that a model takes for (0, 0), if it needs one. It must come before the data.
    virtual void setOrigin(double /*x*/, double /*y*/) {}
    /// Adds a point.
    virtual void setData(double x, double y) = 0;

    virtual double getY(double x) const = 0;
    /// The degrees of freedom: the number of points less that of parameters.
    virtual int getDOF() const = 0;
    /// The coefficient of x to this power. When all points have one x, a straight line has no slope, and that x for
    /// its intercept.
    virtual double getParam(int index) const = 0;
    virtual double getCorr() const = 0;
    /// The standard errors of the fit, of the fitted curve at x, and of a further point at x.
    virtual double getStdErr() const = 0;
    virtual double getLineErr(double x) const = 0;
    virtual double getPointErr(double x) const = 0;
};

/// The root of a variance, which rounding may have left just below 0.
inline double rootOrZero(double square) { return square <= 0 ? 0 : std::sqrt(square); }

/// The sums that a straight line is fitted from.
struct PointSums {
    int n = 0;
    double x = 0;
    double y = 0;
    double xx = 0;
    double yy = 0;
    double xy = 0;

    void add(double pointX, double pointY);
    /// n² times the variances and the covariance.
    double spreadX() const { return n * xx - x * x; }
    double spreadY() const { return n * yy - y * y; }
    double spreadXY() const { return n * xy - x * y; }
};

/// y = a + b x. Points that are not finite are left out.
class LinearRegression : public Regression {
public:
    void setData(double x, double y) override;

    double getY(double x) const override;
    int getDOF() const override { return sums_.n - 2; }
    double getParam(int index) const override;
    double getCorr() const override;
    double getStdErr() const override;
    double getLineErr(double x) const override { return errorAt(x, 0); }
    double getPointErr(double x) const override { return errorAt(x, 1); }

protected:
    bool hasSlope() const { return sums_.spreadX() != 0; }

private:
    double slope() const { return sums_.spreadXY() / sums_.spreadX(); }
    double yAtFirstX() const { return (sums_.y * sums_.xx - sums_.x * sums_.xy) / sums_.spreadX(); }
    double errorAt(double x, double ownVariance) const;

    /// The sums count x from here. Taken from 0, those of dates a few minutes apart would cancel completely.
    double firstX_ = kNoValue;
    PointSums sums_;
};

/// A straight line through the origin.
class ConstrainedLinearRegression final : public Regression {
public:
    void setOrigin(double x, double y) override { origin_ = {x, y}; }
    void setData(double x, double y) override { sums_.add(x - origin_.x, y - origin_.y); }

    double getY(double x) const override;
    int getDOF() const override { return sums_.n - 1; }
    double getParam(int index) const override;
    /// Never negative.
    double getCorr() const override;
    double getStdErr() const override;
    double getLineErr(double x) const override;
    double getPointErr(double x) const override;

private:
    double variance() const;

    PointF origin_;
    PointSums sums_;
};

/// The logarithm of the distance from an origin. The first value decides on which side of it the curve lies.
struct LogDistance {
    double origin = 0;
    int sign = 0;

    /// Not finite for the origin itself.
    double take(double value);
    bool covers(double value) const { return sign * (value - origin) > 0; }
    double of(double value) const { return std::log(std::abs(value - origin)); }
    double valueAt(double logarithm) const { return origin + sign * std::exp(logarithm); }
};

/// y = a + b ln|x - x0|.
class LogRegression final : public LinearRegression {
public:
    void setOrigin(double x, double /*y*/) override { scale_.origin = x; }
    void setData(double x, double y) override { LinearRegression::setData(scale_.take(x), y); }

    double getY(double x) const override;
    double getParam(int index) const override;
    double getLineErr(double x) const override;
    double getPointErr(double x) const override;

private:
    LogDistance scale_;
};

/// y = y0 ± exp(a + b x). Parameters and errors are those of the straight line through the logarithms.
class ExpRegression final : public LinearRegression {
public:
    void setOrigin(double /*x*/, double y) override { scale_.origin = y; }
    void setData(double x, double y) override { LinearRegression::setData(x, scale_.take(y)); }

    double getY(double x) const override;

private:
    LogDistance scale_;
};

}  // namespace plotwerk::nqv
