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

// The share of the points that a fit uses may fall just short of a whole number of them by rounding; it still counts
// as that number within this much.
constexpr double kWindowSlack = 1e-7;

// The classic stop of the robust passes: six times the median residual below this fraction of the mean residual
// counts as none, as most points are then fitted exactly.
constexpr double kNegligibleResidual = 1e-7;

constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
// A sum of n weighted values rounds by up to about n units in the last place of what it adds; the few operations that
// make each weight add this many more.
constexpr int kWeightRoundings = 4;

double cube(double x) { return x * x * x; }

/// Six times the median, from the two middle ranks; reorders `values`.
double sixTimesMedian(std::span<double> values) {
    const int count = countOf(values);
    const double upperMedian = selectByRank(values, count / 2);
    return 3 * (upperMedian + selectByRank(values, count - count / 2 - 1));
}

double largestMagnitude(const std::vector<double>& values) {
    double largest = 0;
    for (const double value : values) largest = std::max(largest, std::abs(value));
    return largest;
}

/// The smoothed value at one point, with what the robust passes judge it by.
struct Fit {
    double value = 0;
    double rounding = 0;  ///< How far rounding may have moved `value`.
    /// `value` less the point's own, summed from the differences of the values to that one, so that an offset that all
    /// values share costs it no digits.
    double shiftFreeResidual = 0;
};

class Lowess {
public:
    /// For two points or more.
    Lowess(std::vector<double> x, std::vector<double> y, double smoothness)
        : x_(std::move(x)),
          y_(std::move(y)),
          count_(countOf(x_)),
          largestMagnitude_(largestMagnitude(y_)),
          windowSize_(std::clamp(truncToInt(count_ * std::clamp(smoothness, 0.0, 1.0) + kWindowSlack), 2, count_)),
          fits_(count_),
          weights_(count_),
          uncancelledWeights_(count_),
          robustness_(count_, 1.0) {}

    std::vector<double> run(int iterations) && {
        fitAll();
        for (int i = 0; i < iterations && discountOutliers(); ++i) fitAll();
        std::vector<double> values(count_);
        for (int i = 0; i < count_; ++i) values[i] = fits_[i].value;
        return values;
    }

private:
    void fitAll() {
        int left = 0;  // The window holds the points nearest to the one being fitted.
        for (int i = 0; i < count_; ++i) {
            if (i > 0 && x_[i] == x_[i - 1]) {
                const Fit& previous = fits_[i - 1];
                fits_[i] = {previous.value, previous.rounding, previous.shiftFreeResidual + (y_[i - 1] - y_[i])};
                continue;
            }
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fits_[i] = fitAt(i, left);
        }
    }

    /// The fit at `point` from the window that starts at `left`. Its rounding counts with the largest value, as the
    /// values themselves may have lost that much when they were formed.
    Fit fitAt(int point, int left) {
        const double x = x_[point];
        const double reach = std::max(x - x_[left], x_[left + windowSize_ - 1] - x);
        const int end = weighNeighbours(x, left, reach);

        double total = 0;
        for (int j = left; j < end; ++j) total += weights_[j];
        if (total <= 0) return {y_[point]};
        for (int j = left; j < end; ++j) {
            weights_[j] /= total;
            uncancelledWeights_[j] = weights_[j];
        }
        const double tiltMagnification = reach > 0 ? tiltWeights(x, left, end) : 1;

        double fit = 0;
        double uncancelledWeightSum = 0;
        double shiftFreeResidual = 0;
        for (int j = left; j < end; ++j) {
            fit += weights_[j] * y_[j];
            uncancelledWeightSum += uncancelledWeights_[j];
            shiftFreeResidual += weights_[j] * (y_[j] - y_[point]);
        }
        if (isNoValue(fit)) return {y_[point]};
        const double rounding =
            (end - left + kWeightRoundings) * kEpsilon * uncancelledWeightSum * tiltMagnification * largestMagnitude_;
        return {fit, rounding, shiftFreeResidual};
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
        double meanDistance = 0;
        for (int j = left; j < end; ++j) {
            mean += weights_[j] * (x_[j] - x);
            meanDistance += weights_[j] * std::abs(x_[j] - x);
        }
        double variance = 0;
        for (int j = left; j < end; ++j) variance += weights_[j] * square(x_[j] - x - mean);
        if (!(std::sqrt(variance) > kNear * (x_.back() - x_.front()))) return 1;

        const double slope = -mean / variance;
        for (int j = left; j < end; ++j) {
            const double lean = slope * (x_[j] - x - mean);
            weights_[j] *= lean + 1;
            uncancelledWeights_[j] *= std::abs(lean) + 1;
        }
        return 1 + std::abs(mean) * meanDistance / variance;
    }

    /// Bisquare weights that reach to six times the median residual. False, and no change, when the data need no
    /// weighing: when every residual lies within the rounding of its fit, or when most points are fitted exactly.
    /// Weighing what is left would drop points the fit matches. That second stop looks at the shift-free residuals,
    /// which stay the same when all values move by one offset.
    bool discountOutliers() {
        const auto residualAt = [&](int i) { return std::abs(y_[i] - fits_[i].value); };
        std::vector<double> residuals(count_);
        std::vector<double> shiftFreeSizes(count_);
        bool withinRounding = true;
        double shiftFreeSum = 0;
        for (int i = 0; i < count_; ++i) {
            residuals[i] = residualAt(i);
            withinRounding = withinRounding && residuals[i] <= fits_[i].rounding;
            shiftFreeSizes[i] = std::abs(fits_[i].shiftFreeResidual);
            shiftFreeSum += shiftFreeSizes[i];
        }
        if (withinRounding) return false;
        if (sixTimesMedian(shiftFreeSizes) < kNegligibleResidual * shiftFreeSum / count_) return false;

        const double reach = sixTimesMedian(residuals);
        for (int i = 0; i < count_; ++i) {
            const double residual = residualAt(i);  // Finding the median has reordered `residuals`.
            robustness_[i] = residual <= kNear * reach ? 1
                             : residual > kFar * reach ? 0
                                                       : square(1 - square(residual / reach));
        }
        return true;
    }

    std::vector<double> x_;
    std::vector<double> y_;
    int count_;
    double largestMagnitude_;  ///< Of the values.
    int windowSize_;
    std::vector<Fit> fits_;
    std::vector<double> weights_;  ///< Of the fit being made.
    /// What those weights would be if none of their parts cancelled: bounds on their sizes.
    std::vector<double> uncancelledWeights_;
    std::vector<double> robustness_;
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
