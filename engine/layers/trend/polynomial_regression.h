#pragma once

#include <optional>
#include <vector>

#include "base/array_view.h"
#include "layers/trend/qr_decomposition.h"
#include "layers/trend/regression.h"

namespace plotwerk::nqv {

/// y = c0 + c1 x + ... + ck x^k. With too few points for the order, the highest coefficients are 0. There is no fit for
/// fewer than two points, or when a coefficient would not be finite.
class PolynomialRegression final : public Regression {
public:
    explicit PolynomialRegression(int order) : order_(order) {}

    void setData(double x, double y) override;

    double getY(double x) const override;
    int getDOF() const override { return countOf(x_) - order_ - 1; }
    double getParam(int index) const override { return DoubleArray(fit().coefficients).valueOr(index, kNoValue); }
    /// Never negative.
    double getCorr() const override;
    double getStdErr() const override;
    double getLineErr(double x) const override { return std::sqrt(leverageAt(x)) * getStdErr(); }
    double getPointErr(double x) const override { return std::sqrt(1 + leverageAt(x)) * getStdErr(); }

private:
    /// All empty when there is no fit.
    struct Fit {
        std::vector<double> coefficients;
        Columns inverseOfR;
        double squaredResiduals = 0;
    };

    const Fit& fit() const;
    Fit initRegression() const;
    double leverageAt(double x) const;

    int order_;
    std::vector<double> x_;
    std::vector<double> y_;
    PointSums sums_;
    mutable std::optional<Fit> fit_;  ///< Made on demand.
};

}  // namespace plotwerk::nqv
