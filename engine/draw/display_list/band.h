#pragma once

#include <vector>

#include "base/array_view.h"
#include "draw/meta_draw.h"

namespace plotwerk {

/// The area between two lines, sampled once per pixel column (a few columns apart along a run that only a page millions
/// of pixels long holds) and cut into stretches of one colour.
class LineBand {
public:
    /// Samples `first` to `end` - 1.
    struct Stretch {
        int first;
        int end;
        int color;
    };

    struct Outline {
        std::vector<double> x;
        std::vector<double> y;
    };

    LineBand(LineObj& a, LineObj& b, int columns, const BandColors& colors);

    /// From left to right. Columns where either line has no value belong to none.
    const std::vector<Stretch>& stretches() const { return stretches_; }

    /// Along line a and back along line b, thinned. Before the offsets are added, y is kept half a pixel inside 0 to
    /// `limit`. Valid until the next call.
    const Outline& outline(const Stretch& stretch, int offsetX, int offsetY, int limit);

private:
    /// A vertical cut through the band.
    struct Section {
        double x, a, b;
    };

    /// The column of the band that a sample was taken at: every `step_`-th, and the last.
    int columnOf(int sample) const;
    /// The line's y half a column outwards of a sample, following the slope on that side or else on the other.
    double extrapolate(DoubleArray line, int sample, int outwards) const;
    /// Where a stretch ends that has `column` as its outermost; `outwards` is -1 at its left end and 1 at its right.
    Section endOf(int column, int outwards) const;
    bool isFlatAround(int rightColumn) const;

    int columns_;
    int step_;               ///< How many columns apart the samples lie, but for the last two.
    std::vector<double> a_;  ///< y of each sample, or `kNoValue`.
    std::vector<double> b_;
    std::vector<Stretch> stretches_;
    Outline outline_;
    Outline sideB_;
};

}  // namespace plotwerk
