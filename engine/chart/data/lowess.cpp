#include "chart/data/lowess.h"

#include <algorithm>
#include <cmath>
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

double cube(double x) { return x * x * x; }

class Lowess {
public:
    /// For two points or more.
    Lowess(std::vector<double> x, std::vector<double> y, double smoothness)
        : x_(std::move(x)),
          y_(std::move(y)),
          count_(countOf(x_)),
          fits_(count_),
          weights_(count_),
          robustness_(count_, 1.0),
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
                continue;
            }
            while (left + windowSize_ < count_ && x_[i] - x_[left] > x_[left + windowSize_] - x_[i]) ++left;
            fits_[i] = fitAt(i, left);
        }
    }

    double fitAt(int point, int left) {
        const double x = x_[point];
        const double reach = std::max(x - x_[left], x_[left + windowSize_ - 1] - x);
        const int end = weighNeighbours(x, left, reach);

        double total = 0;
        for (int j = left; j < end; ++j) total += weights_[j];
        if (total <= 0) return y_[point];
        for (int j = left; j < end; ++j) weights_[j] /= total;
        if (reach > 0) tiltWeights(x, left, end);

        double fit = 0;
        for (int j = left; j < end; ++j) fit += weights_[j] * y_[j];
        return isNoValue(fit) ? y_[point] : fit;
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
    /// Positions are taken from `x`, so that an offset that all of them share costs the line no digits.
    void tiltWeights(double x, int left, int end) {
        double mean = 0;
        for (int j = left; j < end; ++j) mean += weights_[j] * (x_[j] - x);
        double variance = 0;
        for (int j = left; j < end; ++j) variance += weights_[j] * square(x_[j] - x - mean);
        if (!(std::sqrt(variance) > kNear * (x_.back() - x_.front()))) return;

        const double slope = -mean / variance;
        for (int j = left; j < end; ++j) weights_[j] *= slope * (x_[j] - x - mean) + 1;
    }

    /// Bisquare weights that reach to six times the median residual. False, and no change, when that residual is
    /// negligible against the mean residual, because most points are fitted exactly: weighing what is left would drop
    /// points the fit matches.
    bool discountOutliers() {
        const auto residualAt = [&](int i) { return std::abs(y_[i] - fits_[i]); };
        std::vector<double>& residuals = weights_;  // Free between passes.
        double residualSum = 0;
        for (int i = 0; i < count_; ++i) {
            residuals[i] = residualAt(i);
            residualSum += residuals[i];
        }
        const double upperMedian = selectByRank(residuals, count_ / 2);
        const double reach = 3 * (upperMedian + selectByRank(residuals, count_ - count_ / 2 - 1));
        if (reach < kNegligibleResidual * residualSum / count_) return false;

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
    std::vector<double> robustness_;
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
