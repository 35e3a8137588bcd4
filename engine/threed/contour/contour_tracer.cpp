/*
 * Finds the lines of one level in a grid of values and passes them as short segments to the base
 * class, which joins them into curves. The constructor divides the grid into blocks and stores the
 * span of values of each, so that traceContour can pass over blocks the level does not reach. In
 * the other blocks, a complete cell whose corners enclose or touch the level gets a CellTracer of
 * its own. Segments of neighbouring cells meet because both compute the crossing on their shared
 * edge by the same formula.
 */
#include "threed/contour/contour_tracer.h"

#include <algorithm>
#include <array>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr int kBlockSize = 16;  ///< In cells.

}  // namespace

/// The pieces of a contour in one complete cell, whose corners are
///
///     a c
///     b d
///
/// An edge that lies on the level is drawn by the cell below it or to its right, if there is one.
class ContourTracer::CellTracer {
public:
    CellTracer(ContourTracer& tracer, int column, int row, double level, PlateauMode mode)
        : tracer_(tracer), column_(column), row_(row), level_(level), mode_(mode) {}

    void trace() {
        const int onLevel = isOn(a_) + isOn(b_) + isOn(c_) + isOn(d_);
        const int above = (a_ > level_) + (b_ > level_) + (c_ > level_) + (d_ > level_);
        // Without two corners on the level no edge can lie on it, so only crossings inside edges
        // matter.
        if (onLevel < 2) return traceCrossings();

        const int below = 4 - onLevel - above;
        // True if this cell could itself be part of the plateau's ground. Its edges on the level
        // then depend on the cell beyond them; otherwise they are drawn regardless.
        const bool mayBeInsidePlateau = onLevel == 4 || (mode_ == PlateauMode::kBelow && above == 0) ||
                                        (mode_ == PlateauMode::kAbove && below == 0);
        traceTopAndLeftEdges(mayBeInsidePlateau);
        // One corner above and one below leave exactly two on the level.
        if (above == 1 && below == 1) traceBetweenOpposites();
        traceBoundaryEdges();
    }

private:
    /// Relative to the corner a; missing outside the grid.
    double valueAt(int right, int down) const {
        const int column = column_ + right;
        const int row = row_ + down;
        // Only the far limits are tested, so callers that pass -1 must first rule out row 0 or
        // column 0.
        return column < tracer_.columns_ && row < tracer_.rows_ ? tracer_.rowAt(row)[column] : kNoValue;
    }

    bool isOn(double value) const { return value == level_; }
    // Strict on both sides: a corner on the level is no crossing, and the divisors in left() to
    // top() cannot be zero.
    bool isCrossed(double p, double q) const { return (p < level_ && q > level_) || (p > level_ && q < level_); }

    PointF pointAt(double right, double down) const { return {column_ + right, row_ + down}; }
    // Measured upwards from b. With a = 10, b = 0 and level 4 the point lies 0.4 above the lower
    // corner, at row_ + 0.6. right() of the cell to the left gives the same point.
    PointF left() const { return pointAt(0, 1) - PointF{0, (level_ - b_) / (a_ - b_)}; }
    PointF right() const { return pointAt(1, 1) - PointF{0, (level_ - d_) / (c_ - d_)}; }
    PointF bottom() const { return pointAt(1, 1) - PointF{(level_ - d_) / (b_ - d_), 0}; }
    PointF top() const { return pointAt(1, 0) - PointF{(level_ - c_) / (a_ - c_), 0}; }

    void add(PointF from, PointF to) { tracer_.addSegment(from.x, from.y, to.x, to.y); }

    /// For a cell with at most one corner on the level.
    void traceCrossings() {
        const bool crossesLeft = isCrossed(a_, b_);
        const bool crossesBottom = isCrossed(b_, d_);
        std::array<PointF, 4> points;
        int count = 0;
        if (crossesLeft) points[count++] = left();
        if (isCrossed(c_, d_)) points[count++] = right();
        if (crossesBottom) points[count++] = bottom();
        if (isCrossed(a_, c_)) points[count++] = top();

        // One corner is on the level and the line leaves through it. If d is on the level, both
        // offsets are 1 and the corner is (1, 1).
        if (count == 1) {
            const PointF corner = pointAt(isOn(c_) || isOn(d_) ? 1 : 0, isOn(b_) || isOn(d_) ? 1 : 0);
            crossesLeft || crossesBottom ? add(points[0], corner) : add(corner, points[0]);
            return;
        }
        // In a saddle the two lines cross, which favours neither diagonal.
        if (count == 4) add(points[2], points[3]);
        if (count >= 2) add(points[0], points[1]);
    }

    /// For a cell with two corners on the level, one above it and one below.
    void traceBetweenOpposites() {
        if (isOn(b_) && isOn(c_)) return add(pointAt(0, 1), pointAt(1, 0));
        if (isOn(a_) && isOn(d_)) return add(pointAt(0, 0), pointAt(1, 1));
        // The top edge lies on the level as a whole, so the line from the bottom crossing ends at
        // its middle. With a = c = 5, b = 0, d = 10 and level 5 it runs from (0.5, 1) to (0.5, 0).
        // The cases below do the same for the other sides.
        if (isOn(a_) && isOn(c_)) return add(bottom(), pointAt(0.5, 0));
        if (isOn(a_) && isOn(b_)) return add(pointAt(0, 0.5), right());
        if (isOn(b_) && isOn(d_)) return add(pointAt(0.5, 1), top());
        add(left(), pointAt(1, 0.5));
    }

    void traceTopAndLeftEdges(bool mayBeInsidePlateau) {
        if (!isOn(a_)) return;
        // The test for row 0 has to come before valueAt, which would otherwise read ahead of the
        // grid.
        if (isOn(c_) && (!mayBeInsidePlateau || row_ == 0 || needDrawEdge(valueAt(0, -1), valueAt(1, -1)))) {
            add(pointAt(0, 0), pointAt(1, 0));
        }
        if (isOn(b_) && (!mayBeInsidePlateau || column_ == 0 || needDrawEdge(valueAt(-1, 0), valueAt(-1, 1)))) {
            add(pointAt(0, 0), pointAt(0, 1));
        }
    }

    /// An edge is drawn unless the cell beyond it, whose far corners are p and q, belongs to the plateau's ground.
    bool needDrawEdge(double p, double q) const {
        if (isNoValue(p) || isNoValue(q)) return true;
        if (isOn(p) && isOn(q)) return false;
        // With level 5, far corners 3 and 5 give a maximum of 5 and the edge is drawn; 7 and 5 do
        // not. Two corners on the level have been dealt with above.
        if (mode_ == PlateauMode::kAbove) return std::max(p, q) <= level_;
        if (mode_ == PlateauMode::kBelow) return std::min(p, q) >= level_;
        return true;
    }

    void traceBoundaryEdges() {
        if (!isOn(d_)) return;
        // The cell below would draw this edge as its top one, but it is not traced if it lies
        // outside the grid or has a missing corner. The mode plays no part here.
        if (isOn(b_) && (isNoValue(valueAt(0, 2)) || isNoValue(valueAt(1, 2)))) add(pointAt(0, 1), pointAt(1, 1));
        if (isOn(c_) && (isNoValue(valueAt(2, 0)) || isNoValue(valueAt(2, 1)))) add(pointAt(1, 0), pointAt(1, 1));
    }

    ContourTracer& tracer_;
    const int column_;
    const int row_;
    const double level_;
    const PlateauMode mode_;
    // The corners are read through tracer_, column_ and row_, so they must be declared after them.
    const double a_ = valueAt(0, 0);
    const double b_ = valueAt(0, 1);
    const double c_ = valueAt(1, 0);
    const double d_ = valueAt(1, 1);
};

ContourTracer::ContourTracer(DoubleArray values, int columns)
    : values_(values), columns_(columns), rows_(values.size() / columns) {
    // A grid of one row or one column has no cells and gets no blocks.
    for (int row = 0; row + 1 < rows_; row += kBlockSize) {
        for (int column = 0; column + 1 < columns_; column += kBlockSize) {
            blocks_.push_back({column, row, spanOfBlock(column, row)});
        }
    }
}

ValueSpan ContourTracer::spanOfBlock(int column, int row) const {
    // A block of 16 cells has 17 points a side and shares its last ones with the next block. With
    // 40 columns, the block at column 32 is 8 points wide.
    const int width = std::min(kBlockSize + 1, columns_ - column);
    ValueSpan block;
    for (int j = row; j < std::min(rows_, row + kBlockSize + 1); ++j) {
        block.widen(spanOf({rowAt(j) + column, width}));
    }
    return block;
}

void ContourTracer::traceContour(double level, PlateauMode mode) {
    // Curves of the previous level would otherwise be joined to the new segments.
    reset();
    for (const Block& block : blocks_) {
        if (block.span.contains(level)) traceBlock(block, level, mode);
    }
}

void ContourTracer::traceBlock(const Block& block, double level, PlateauMode mode) {
    // The last column and the last row start no cell, hence the limit one short of the grid.
    const int columnEnd = std::min(columns_ - 1, block.column + kBlockSize);
    const int rowEnd = std::min(rows_ - 1, block.row + kBlockSize);
    for (int j = block.row; j < rowEnd; ++j) {
        const double* upper = rowAt(j);
        const double* lower = rowAt(j + 1);
        for (int i = block.column; i < columnEnd; ++i) {
            const double lowest = std::min(std::min(upper[i], upper[i + 1]), std::min(lower[i], lower[i + 1]));
            const double highest = std::max(std::max(upper[i], upper[i + 1]), std::max(lower[i], lower[i + 1]));
            // A missing value is higher than any other.
            if (lowest <= level && level <= highest && highest < kNoValue) CellTracer(*this, i, j, level, mode).trace();
        }
    }
}

}  // namespace plotwerk
