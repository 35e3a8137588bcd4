/*
 * Fits a polynomial by least squares and answers questions about the curve and its errors.
 * `setData` only collects points and drops the old fit; the first query afterwards solves for the
 * coefficients by QR decomposition and caches them with the inverse of R and the residuals. A
 * failed fit is cached too, as empty lists, and the queries check for that or come out as 0.
 */
#include "layers/trend/polynomial_regression.h"

#include <algorithm>

namespace plotwerk::nqv {
namespace {

/// The powers of the values, from 0 to `degree`.
Columns powersOf(const std::vector<double>& values, int degree) {
    Columns powers(degree + 1, std::vector<double>(values.size(), 1.0));
    for (int power = 1; power <= degree; ++power) {
        for (size_t row = 0; row < values.size(); ++row) powers[power][row] = powers[power - 1][row] * values[row];
    }
    return powers;
}

double evaluate(const std::vector<double>& coefficients, double x) {
    double y = 0;
    // Horner's rule, from the highest power down. For coefficients 1, 2, 3 at x = 2 it gives 3,
    // then 3 * 2 + 2 = 8, then 8 * 2 + 1 = 17.
    for (size_t power = coefficients.size(); power-- > 0;) y = y * x + coefficients[power];
    return y;
}

}  // namespace

void PolynomialRegression::setData(double x, double y) {
    x_.push_back(x);
    y_.push_back(y);
    sums_.add(x, y);
    fit_.reset();
}

const PolynomialRegression::Fit& PolynomialRegression::fit() const {
    if (!fit_) fit_ = initRegression();
    return *fit_;
}

PolynomialRegression::Fit PolynomialRegression::initRegression() const {
    // One less than the number of points, so that the matrix has no more columns than rows, as the
    // decomposition requires.
    const int degree = std::min(order_, countOf(x_) - 1);
    if (degree < 1) return {};

    const QRDecomposition decomposition(powersOf(x_, degree));
    Fit made{decomposition.solve(y_), decomposition.inverseOfR()};
    if (!std::all_of(made.coefficients.begin(), made.coefficients.end(), isUsableValue)) return {};
    // Pads with zeros the powers that too few points could not determine, so that a parameter up
    // to the order has a value.
    made.coefficients.resize(order_ + 1);
    for (size_t i = 0; i < x_.size(); ++i) {
        const double residual = evaluate(made.coefficients, x_[i]) - y_[i];
        made.squaredResiduals += residual * residual;
    }
    return made;
}

double PolynomialRegression::getY(double x) const {
    return fit().coefficients.empty() ? kNoValue : evaluate(fit().coefficients, x);
}

double PolynomialRegression::getCorr() const {
    // The spread of y about its mean. Where it is 0 there is nothing to explain, and the
    // correlation counts as 1.
    const double total = sums_.n == 0 ? 0 : sums_.yy - sums_.y * sums_.y / sums_.n;
    return total == 0 ? 1 : rootOrZero((total - fit().squaredResiduals) / total);
}

double PolynomialRegression::getStdErr() const {
    return getDOF() < 1 ? 0 : rootOrZero(fit().squaredResiduals / getDOF());
}

/// The variance of the curve at x, in units of the fit's variance.
double PolynomialRegression::leverageAt(double x) const {
    double leverage = 0;
    // With v = (1, x, x², ...), the variance is v'(A'A)⁻¹v, which equals the squared length of
    // v'R⁻¹. Each column, read as a polynomial at x, gives one component of that vector.
    for (const std::vector<double>& column : fit().inverseOfR) {
        const double term = evaluate(column, x);
        leverage += term * term;
    }
    return leverage;
}

}  // namespace plotwerk::nqv
