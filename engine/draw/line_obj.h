#pragma once

#include <algorithm>
#include <cstdint>

namespace plotwerk {

/// A function y(x) over the pixel columns of a plot area: a data line, a trend line, an error band or an axis mark.
class LineObj {
public:
    virtual ~LineObj() = default;

    /// The line's y at column `x`, both relative to the plot area; `kNoValue` where the line has none.
    virtual double getY(double x) = 0;
    /// Whether the latest `getY` fell on a segment that bridges missing data.
    bool isGap() const { return gap_; }

protected:
    void setGap(bool gap) { gap_ = gap; }

private:
    bool gap_ = false;
};

/// A line object seen from one of its columns on: column 0 of the view is column `shift` of the line.
class ShiftedLine final : public LineObj {
public:
    ShiftedLine(LineObj& line, int shift) : line_(line), shift_(shift) {}

    double getY(double x) override {
        const double y = line_.getY(x + shift_);
        setGap(line_.isGap());
        return y;
    }

private:
    LineObj& line_;
    int shift_;
};

/// How far off a surface, besides the width of a line, lines, bands and hot spots are still stepped along. Nothing
/// drawn more than a few pixels off can show, but a line's corners are thinned along the whole run, so a plot area
/// that reaches less than this past its chart keeps every column and draws as it always has.
inline constexpr int kOffSurfaceReach = 4096;

/// The most columns that lines, bands and hot spots are stepped along one at a time. Only a page over half a million
/// pixels long holds a longer run, which is then stepped evenly a few columns apart: its work and points stay those of
/// a run this long. A trend with both its bands makes a dozen passes along the run, and still answers in well under a
/// second.
inline constexpr int kMostColumnSteps = 1 << 19;

/// How many columns apart a run of `columns` is stepped.
constexpr int columnStep(int columns) { return columns > kMostColumnSteps ? (columns - 1) / kMostColumnSteps + 1 : 1; }

/// Columns `first` to `end` - 1 of a box.
struct ColumnRange {
    int first = 0;
    int end = 0;

    int count() const { return end - first; }
};

/// The columns of a box `columns` wide, whose column 0 lies at `offset` on a surface `extent` pixels long in the same
/// direction, that come within `margin` pixels of the surface. Nothing drawn further out can show on it.
constexpr ColumnRange visibleColumns(int offset, int columns, int extent, int64_t margin) {
    const int64_t last = std::max(columns, 0);
    const auto within = [last](int64_t column) { return static_cast<int>(std::clamp<int64_t>(column, 0, last)); };
    const int first = within(-margin - offset);
    return {first, std::max(first, within(int64_t{extent} + margin - offset))};
}

}  // namespace plotwerk
