/*
 * Splits a matrix into Q and R to solve least-squares problems without forming the normal
 * equations. The constructor mirrors one column after another onto its diagonal and applies each
 * mirror to the columns still to come. Q is never built: `solve` replays the stored mirrors on the
 * right-hand side, in the same order, and then substitutes backwards through R.
 */
#include "layers/trend/qr_decomposition.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace plotwerk::nqv {
namespace {

/// The Euclidean length, scaled so that the squares cannot overflow.
double normOf(std::span<const double> values) {
    double largest = 0;
    for (const double value : values) largest = std::max(largest, std::abs(value));
    if (largest == 0) return 0;
    double squares = 0;
    for (const double value : values) squares += (value / largest) * (value / largest);
    return largest * std::sqrt(squares);
}

}  // namespace

QRDecomposition::QRDecomposition(Columns matrix) : factors_(std::move(matrix)) {
    for (size_t step = 0; step < factors_.size(); ++step) {
        const std::span<double> normal = std::span(factors_[step]).subspan(step);
        // Takes the sign of the leading value, so that adding 1 below cannot cancel. The column
        // (3, 4) has norm 5, which gives the normal (1.6, 0.8) and -5 on the diagonal of R.
        const double norm = normal[0] < 0 ? -normOf(normal) : normOf(normal);
        diagonalOfR_.push_back(-norm);
        // The normal stays all zeros, and a later `solve` divides 0 by 0 there, which is how a
        // dependent column shows up as a result that is not finite.
        if (norm == 0) continue;

        for (double& value : normal) value /= norm;
        normal[0] += 1;
        for (size_t later = step + 1; later < factors_.size(); ++later) reflect(step, factors_[later]);
    }
}

void QRDecomposition::reflect(size_t step, std::vector<double>& column) const {
    const std::vector<double>& normal = factors_[step];
    double product = 0;
    for (size_t row = step; row < column.size(); ++row) product += normal[row] * column[row];
    // The normals are scaled so that their squared length is twice their leading value, 3.2 for
    // (1.6, 0.8), which makes this the usual factor of 2 / (v'v).
    const double factor = -product / normal[step];
    for (size_t row = step; row < column.size(); ++row) column[row] += factor * normal[row];
}

std::vector<double> QRDecomposition::solve(std::vector<double> b) const {
    for (size_t step = 0; step < factors_.size(); ++step) reflect(step, b);
    // The entries past the number of columns are the part of b that no x can reach.
    std::vector<double> x(b.begin(), b.begin() + std::ssize(factors_));
    // From the last unknown up: once one is known, its share is taken out of the rows above.
    for (size_t column = x.size(); column-- > 0;) {
        x[column] /= diagonalOfR_[column];
        for (size_t row = 0; row < column; ++row) x[row] -= x[column] * factors_[column][row];
    }
    return x;
}

Columns QRDecomposition::inverseOfR() const {
    Columns inverse;
    for (size_t j = 0; j < factors_.size(); ++j) {
        std::vector<double>& column = inverse.emplace_back(j + 1);
        column[j] = 1 / diagonalOfR_[j];
        // Runs upwards, since each entry needs those below it in its column.
        for (size_t i = j; i-- > 0;) {
            double sum = 0;
            for (size_t k = i + 1; k <= j; ++k) sum += factors_[k][i] * column[k];
            column[i] = -(1 / diagonalOfR_[i]) * sum;
        }
    }
    return inverse;
}

}  // namespace plotwerk::nqv
