#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "base/numeric.h"
#include "raster/bitmap.h"
#include "raster/resample/filters.h"

namespace plotwerk {

/// Rounds to a byte.
constexpr int clampChannel(double value) { return std::clamp(roundToInt(value), 0, 255); }

/// Reads a bitmap between its pixels. Everything around the bitmap is transparent, and transparent pixels lend no
/// colour to their neighbours.
class Sampler {
public:
    Sampler(const Bitmap& source, const ResampleFilter& filter)
        : source_(source), columns_(filter, source.width), rows_(filter, source.height) {}

    /// The colour at (x, y). The scales, at least 1, are the source pixels that the sample stands for along each axis.
    Pixel sampleFiltered(double x, double y, double scaleX = 1, double scaleY = 1);

private:
    /// The filter's reach along one axis.
    class Window {
    public:
        Window(const ResampleFilter& filter, int size) : filter_(filter), size_(size) {}

        /// False when the window misses the source.
        bool place(double centre, double scale);
        /// An upper bound for the part of the window's weight that falls on the source.
        double maxShare() const;
        /// For the positions `first` to `last`. They are kept while the window stays in place.
        const std::vector<double>& weights();

        // They may lie outside the source, but not far: each end also stands for whatever is beyond it.
        int first = 0;
        int last = -1;

    private:
        ResampleFilter filter_;
        int size_;
        double centre_ = 0;
        double scale_ = 0;
        std::vector<double> weights_;
    };

    bool isUniform() const;
    Pixel weightedAverage();

    const Bitmap& source_;
    Window columns_;
    Window rows_;
};

}  // namespace plotwerk
