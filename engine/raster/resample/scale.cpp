/*
 * Scales a picture under a tent filter in two passes. For each target row the source rows are
 * first averaged into `line`, and the target's pixels are then averaged from that. The column
 * weights are worked out once because all rows share them, the row weights once for each row. A
 * picture that keeps its size is copied pixel by pixel instead.
 */
#include <algorithm>
#include <array>
#include <vector>

#include "raster/resample/merge.h"
#include "raster/resample/sampler.h"

namespace plotwerk {
namespace {

using Channels = std::array<double, 4>;

Channels toChannels(Pixel p) {
    return {double(transparencyOf(p)), double(redOf(p)), double(greenOf(p)), double(blueOf(p))};
}
// Lets `average` treat both passes alike: the vertical one reads pixels, the horizontal one
// channels.
const Channels& toChannels(const Channels& channels) { return channels; }

// A mean that is not a plain pixel becomes the transparent one, so that only plain pixels go on to
// the target.
Pixel toPixel(const Channels& c) {
    const Pixel pixel = packColor(clampChannel(c[0]), clampChannel(c[1]), clampChannel(c[2]), clampChannel(c[3]));
    return isPlainPixel(pixel) ? pixel : kTransparentPixel;
}

/// The source rows or columns that make up one of the target's.
class Contributions {
public:
    // Shrinking widens the tent to cover the skipped pixels. From 4 to 2, index 1 has centre 2 and
    // radius 2, and sources 0 to 3 weigh 0, 0.5, 1 and 0.5. Enlarging from 2 to 4, index 1 has
    // centre 0.5 and radius 1, and both sources weigh 0.5. Both sizes must be positive.
    Contributions(int targetIndex, int targetSize, int sourceSize) {
        const double factor = double(targetSize) / sourceSize;
        const double radius = factor < 1 ? 1 / factor : 1;
        const double centre = targetIndex / factor;
        first_ = std::max(0, ceilToInt(centre - radius));
        weights_.resize(size_t(std::min(sourceSize - 1, floorToInt(centre + radius)) - first_ + 1));
        const auto tent = filterFor(kLinearFilter).kernel;
        for (int k = first_; k <= last(); ++k) {
            weightSum_ += weights_[size_t(k - first_)] = tent((centre - k) / radius);
        }
    }

    int first() const { return first_; }
    int last() const { return first_ + int(weights_.size()) - 1; }

    /// The weighted mean of `valueAt(k)`; exact where the values are all the same.
    template <class ValueAt>
    Channels average(ValueAt valueAt) const {
        // Equal values are returned as they are, without the rounding errors of a weighted sum.
        const auto& front = valueAt(first_);
        int k = first_ + 1;
        while (k <= last() && valueAt(k) == front) ++k;
        if (k > last()) return toChannels(front);

        Channels sums{};
        for (k = first_; k <= last(); ++k) {
            const Channels value = toChannels(valueAt(k));
            for (size_t c = 0; c < sums.size(); ++c) sums[c] += value[c] * weights_[size_t(k - first_)];
        }
        // Dividing by the weights really used makes up for a tent that was cut off at the
        // picture's edge.
        for (double& sum : sums) sum /= weightSum_;
        return sums;
    }

private:
    int first_;
    std::vector<double> weights_;
    double weightSum_ = 0;
};

}  // namespace

void scaleInto(const Bitmap& source, Canvas& target, int x, int y, int width, int height) {
    if (width < 0) width = source.width;
    if (height < 0) height = source.height;
    // Computed in 64 bits so that the far edge cannot overflow. A size of 0 puts it before the
    // near edge, and the empty area returns before any division by the scale factor.
    const Rect area = cutRect(target.clip(), x, y, int64_t{x} + width - 1, int64_t{y} + height - 1);
    if (area.isEmpty()) return;

    if (width == source.width && height == source.height) {
        for (int row = area.top; row <= area.bottom; ++row) {
            for (int column = area.left; column <= area.right; ++column) {
                target.plainPixel(column, row, source.at(column - x, row - y));
            }
        }
        return;
    }

    // Only for the columns inside the clip rectangle, each counted from the picture's left edge.
    std::vector<Contributions> columns;
    columns.reserve(size_t(area.width()));
    for (int column = area.left; column <= area.right; ++column) columns.emplace_back(column - x, width, source.width);

    std::vector<Channels> line(size_t(source.width));  // The source, filtered vertically for the current row.
    for (int row = area.top; row <= area.bottom; ++row) {
        const Contributions rows(row - y, height, source.height);
        // Ranges move to the right with the target column, so the first and last visible columns
        // bound the part of `line` that is read below.
        for (int m = columns.front().first(); m <= columns.back().last(); ++m) {
            line[size_t(m)] = rows.average([&](int k) { return source.at(m, k); });
        }
        int column = area.left;
        for (const Contributions& taps : columns) {
            const Channels value = taps.average([&](int m) -> const Channels& { return line[size_t(m)]; });
            target.plainPixel(column++, row, toPixel(value));
        }
    }
}

}  // namespace plotwerk
