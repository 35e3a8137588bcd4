#pragma once

#include <cstddef>
#include <vector>

namespace plotwerk::nqv {

/// A matrix, as the list of its columns.
using Columns = std::vector<std::vector<double>>;

/// A = Q R by Householder reflections, for a matrix with at least as many rows as columns. If its columns depend on
/// each other, the results are huge or not finite.
class QRDecomposition {
public:
    explicit QRDecomposition(Columns matrix);

    /// The x that brings A x nearest to b.
    std::vector<double> solve(std::vector<double> b) const;
    /// Each column ends at the diagonal.
    Columns inverseOfR() const;

private:
    void reflect(std::size_t step, std::vector<double>& column) const;

    /// R above the diagonal, and the normal of each step's mirror from the diagonal down.
    Columns factors_;
    std::vector<double> diagonalOfR_;
};

}  // namespace plotwerk::nqv
