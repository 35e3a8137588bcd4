/*
 * Finds the colour at a point between pixels as an average weighted by a filter along each axis.
 * `sampleFiltered` first places the two windows, on which all the other steps rely, and then tries
 * the cheap answers: a miss, a flat area, too little weight on the source. Only if none applies
 * does `weightedAverage` ask for the weights, which each window keeps until it moves.
 */
#include "raster/resample/sampler.h"

#include <cmath>

namespace plotwerk {
namespace {

/// How far a window's positions are kept apart beyond the source. It bounds the work for very wide windows.
constexpr int kMargin = 32;
/// A sample that has less of its weight on the source rounds to transparent with room to spare.
constexpr double kInvisibleShare = 1.0 / 1024;

}  // namespace

bool Sampler::Window::place(double centre, double scale) {
    if (centre != centre_ || scale != scale_) {
        centre_ = centre;
        scale_ = scale;
        weights_.clear();
        const double radius = scale * filter_.support;
        // At centre 2.5, scale 1 and support 1 the window is 2 to 3. For a source of 10 pixels,
        // centre 5 and scale 100 it would be -95 to 105, and is cut to -32 to 41.
        first = std::max(ceilToInt(centre - radius), -kMargin);
        last = std::min(floorToInt(centre + radius), size_ - 1 + kMargin);
    }
    return first < size_ && last >= 0;
}

// Lets a hopeless sample be dropped before any weights are computed. With 10 source pixels and a
// scale of 1000 on both axes, each share is at most 0.0125 and their product about 0.00016, below
// 1/1024.
double Sampler::Window::maxShare() const {
    // Both hold for every kernel, as ratios to its integral.
    constexpr double kMaxPeak = 1.25;
    constexpr double kMaxAbsoluteSum = 2.5;
    return std::min(kMaxAbsoluteSum, kMaxPeak * size_ / scale_);
}

const std::vector<double>& Sampler::Window::weights() {
    if (!weights_.empty()) return weights_;
    weights_.resize(size_t(last - first + 1));
    const double radius = scale_ * filter_.support;
    const int64_t end = truncToInt64(std::floor(centre_ + radius));
    // Runs over the uncut window. Positions beyond the cut add their weight to the nearest end,
    // which keeps the total right; when an end was cut it lies outside the source and is
    // transparent like they are.
    for (int64_t i = truncToInt64(std::ceil(centre_ - radius)); i <= end; ++i) {
        weights_[size_t(std::clamp<int64_t>(i, first, last) - first)] += filter_.kernel((centre_ - double(i)) / scale_);
    }
    return weights_;
}

Pixel Sampler::sampleFiltered(double x, double y, double scaleX, double scaleY) {
    if (!columns_.place(x, scaleX) || !rows_.place(y, scaleY)) return kTransparentPixel;
    if (isUniform()) return source_.at(columns_.first, rows_.first);
    if (columns_.maxShare() * rows_.maxShare() < kInvisibleShare) return kTransparentPixel;
    return weightedAverage();
}

/// Whether the window lies in a flat area, short of the last column.
bool Sampler::isUniform() const {
    // In a flat area the average would be the pixel itself, so it is returned without rounding.
    // The window must lie on the source, since its surroundings count as transparent.
    if (columns_.first < 0 || columns_.last > source_.width - 2) return false;
    if (rows_.first < 0 || rows_.last > source_.height - 1) return false;
    const Pixel corner = source_.at(columns_.first, rows_.first);
    for (int y = rows_.first; y <= rows_.last; ++y) {
        for (int x = columns_.first; x <= columns_.last; ++x) {
            if (source_.at(x, y) != corner) return false;
        }
    }
    return true;
}

Pixel Sampler::weightedAverage() {
    const std::vector<double>& columnWeights = columns_.weights();
    const std::vector<double>& rowWeights = rows_.weights();
    const Rect bounds = source_.bounds();

    // Colours are weighted by opacity as well. An opaque pixel with red 255 beside a transparent
    // one, each with weight 0.5, gives a red sum of 32512.5 and an opacity sum of 127.5: red stays
    // 255 and only the transparency changes.
    double weightSum = 0, transparencySum = 0, opacitySum = 0, red = 0, green = 0, blue = 0;
    for (int x = columns_.first; x <= columns_.last; ++x) {
        for (int y = rows_.first; y <= rows_.last; ++y) {
            const double weight = columnWeights[size_t(x - columns_.first)] * rowWeights[size_t(y - rows_.first)];
            const Pixel pixel = bounds.contains(x, y) ? source_.at(x, y) : kTransparentPixel;
            const int opacity = 255 - transparencyOf(pixel);
            weightSum += weight;
            transparencySum += transparencyOf(pixel) * weight;
            opacitySum += opacity * weight;
            red += redOf(pixel) * opacity * weight;
            green += greenOf(pixel) * opacity * weight;
            blue += blueOf(pixel) * opacity * weight;
        }
    }
    // Some kernels have negative weights, so the sums can cancel out; this keeps the divisions
    // below from dividing by zero.
    if (weightSum == 0 || opacitySum == 0) return kTransparentPixel;
    const int transparency = clampChannel(transparencySum / weightSum);
    if (transparency == kInvisible) return kTransparentPixel;
    return packColor(transparency, clampChannel(red / opacitySum), clampChannel(green / opacitySum),
                     clampChannel(blue / opacitySum));
}

}  // namespace plotwerk
