#include "chart/data/lowess.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "chart/data/statistics.h"

namespace plotwerk {
namespace {

constexpr int kMaxIterations = 50;

// Below the first fraction of its reach a weight function is taken as 1, and beyond the second as 0.
constexpr double kNear = 0.001;
constexpr double kFar = 0.999;

// Six times a median residual below this fraction of the mean residual counts as none.
constexpr double kNegligibleResidual = 1e-7;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A sum of n weighted values rounds by up to about n units in the last place of what it adds; the few operations that
// make each weight add this many more.
constexpr int kWeightRoundings = 4;

double cube(double x) { return x * x * x; }

/// Six times the median, from the two middle ranks; reorders `values`.
double sixMedians(std::span<double> values) {
    const int count = countOf(values);
    const double upperMedian = selectByRank(values, count / 2);
    return 3 * (upperMedian + selectByRank(values, count - count / 2 - 1));
}

double largestAbsolute(const std::vector<double>& values) {
    double size = 0;
    for (const double value : values) size = std::max(size, std::abs(value));
    return size;
}

class Lowess {
public:
    /// For two points or more.
    Lowess(std::vector<double> x, std::vector<double> y, double smoothness)
        : x_(std::move(x)),
          y_(std::move(y)),
          count_(countOf(x_)),
          fits_(count_),
          weights_(count_),
          weightSizes_(count_),
          robustness_(count_, 1.0),
          roundings_(count_),
          localResiduals_(count_),
          valueSize_(largestAbsolute(y_)),
          windowSize_(std::clamp(truncToInt(count_ * std::clamp(smoothness, 0.0, 1.0) + 1e-7), 2, count_)) {}

    std::vector<double> run(int iterations) && {
        fitAll();
        for (int i = 0; i < iterations && discountOutliers(); ++i) fitAll();
        return std::move(fits_);
    }

private:
    void fitAll() {
        int left = 0;  // The window holds the points nearest to the one being fitted.
        for (int i = 0; i < count_; ++i) {
            if (i > 0 && x_[i] == x_[i - 1]) {
                fits_[i] = fits_[i - 1];
                roundings_[i] = roundings_[i - 1];
                localResiduals_[i] = localResiduals_[i - 1] + (y_[i - 1] - y_[i]);
                continue;
            }
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fits_[i] = fitAt(i, left);
        }
    }

    /// Also sets the fit's rounding and its local residual. The rounding counts with the largest value, as the values
    /// themselves may have lost that much when they were formed.
    double fitAt(int point, int left) {
        roundings_[point] = 0;
        localResiduals_[point] = 0;
        const double x = x_[point];
        const double reach = std::max(x - x_[left], x_[left + windowSize_ - 1] - x);
        const int end = weighNeighbours(x, left, reach);

        double total = 0;
        for (int j = left; j < end; ++j) total += weights_[j];
        if (total <= 0) return y_[point];
        for (int j = left; j < end; ++j) {
            weights_[j] /= total;
            weightSizes_[j] = weights_[j];
        }
        const double conditioning = reach > 0 ? tiltWeights(x, left, end) : 1;

        double fit = 0;
        double gain = 0;
        double localResidual = 0;
        for (int j = left; j < end; ++j) {
            fit += weights_[j] * y_[j];
            gain += weightSizes_[j];
            localResidual += weights_[j] * (y_[j] - y_[point]);
        }
        if (isNoValue(fit)) return y_[point];
        roundings_[point] = (end - left + kWeightRoundings) * kEpsilon * gain * conditioning * valueSize_;
        localResiduals_[point] = localResidual;
        return fit;
    }

    /// Returns where the weighted points end; ties may take that past the end of the window.
    int weighNeighbours(double x, int left, double reach) {
        for (int j = left; j < count_; ++j) {
            const double distance = std::abs(x_[j] - x);
            if (distance <= kFar * reach) {
                weights_[j] = (distance <= kNear * reach ? 1 : cube(1 - cube(distance / reach))) * robustness_[j];
            } else if (x_[j] > x) {
                return j;
            } else {
                weights_[j] = 0;
            }
        }
        return count_;
    }

    /// Makes the weighted mean the value at `x` of the least-squares line, if the points spread enough to give one.
    /// Positions are taken from `x`, so that an offset that all of them share costs the line no digits. Returns by how
    /// much the line may magnify the rounding of the mean position: 1 for no line, more the farther the points lie from
    /// `x` against their spread.
    double tiltWeights(double x, int left, int end) {
        double mean = 0;
        double distance = 0;
        for (int j = left; j < end; ++j) {
            mean += weights_[j] * (x_[j] - x);
            distance += weights_[j] * std::abs(x_[j] - x);
        }
        double variance = 0;
        for (int j = left; j < end; ++j) variance += weights_[j] * square(x_[j] - x - mean);
        if (!(std::sqrt(variance) > kNear * (x_.back() - x_.front()))) return 1;

        const double slope = -mean / variance;
        for (int j = left; j < end; ++j) {
            const double lean = slope * (x_[j] - x - mean);
            weights_[j] *= lean + 1;
            weightSizes_[j] *= std::abs(lean) + 1;
        }
        return 1 + std::abs(mean) * distance / variance;
    }

    /// Bisquare weights that reach to six times the median residual. False, and no change, when the data need no
    /// weighing: when every residual lies within the rounding of its fit, or when that median is negligible against the
    /// mean residual, because most points are fitted exactly. Weighing what is left would drop points the fit matches.
    /// The median and the mean are those of the local residuals, which stay the same when all values move by one
    /// offset.
    bool discountOutliers() {
        const auto residualAt = [&](int i) { return std::abs(y_[i] - fits_[i]); };
        std::vector<double>& residuals = weights_;  // Free between passes.
        std::vector<double>& localResiduals = weightSizes_;
        bool exact = true;
        double localResidualSum = 0;
        for (int i = 0; i < count_; ++i) {
            residuals[i] = residualAt(i);
            exact = exact && residuals[i] <= roundings_[i];
            localResiduals[i] = std::abs(localResiduals_[i]);
            localResidualSum += localResiduals[i];
        }
        if (exact || sixMedians(localResiduals) < kNegligibleResidual * localResidualSum / count_) return false;
        const double reach = sixMedians(residuals);

        for (int i = 0; i < count_; ++i) {
            const double residual = residualAt(i);
            robustness_[i] = residual <= kNear * reach ? 1
                             : residual > kFar * reach ? 0
                                                       : square(1 - square(residual / reach));
        }
        return true;
    }

    std::vector<double> x_;
    std::vector<double> y_;
    int count_;
    std::vector<double> fits_;
    std::vector<double> weights_;
    std::vector<double> weightSizes_;  ///< What the weights would be if none of their parts cancelled.
    std::vector<double> robustness_;
    std::vector<double> roundings_;  ///< How far rounding may move each fit.
    /// Each fit less its point's value, summed from the differences of the values to that one, so that an offset that
    /// all values share costs it no digits.
    std::vector<double> localResiduals_;
    double valueSize_;  ///< The largest absolute value.
    int windowSize_;
};

}  // namespace

void smoothByLowess(std::span<double> y, DoubleArray x, double smoothness, int iterations) {
    std::vector<double> usableX;
    std::vector<double> usableY;
    for (int i = 0; i < countOf(y); ++i) {
        if (isValidValue(y[i]) && isValidValue(x.valueOr(i, kNoValue))) {
            usableX.push_back(x[i]);
            usableY.push_back(y[i]);
        } else {
            y[i] = kNoValue;
        }
    }
    if (usableX.size() < 2) return;

    const std::vector<double> fits =
        Lowess(std::move(usableX), std::move(usableY), smoothness).run(std::min(iterations, kMaxIterations));
    auto fit = fits.begin();
    for (double& value : y) {
        if (!isNoValue(value)) value = *fit++;
    }
}

}  // namespace plotwerk
