#pragma once

#include <vector>

#include "threed/curve_tracer.h"
#include "threed/value_span.h"

namespace plotwerk {

/// Where a plateau that lies exactly at the level gets an outline.
enum class PlateauMode {
    kBelow = -1,   ///< It belongs to the ground below: only toward higher or missing ground.
    kOutline = 0,  ///< On every side.
    kAbove = 1,    ///< It belongs to the ground above: only toward lower or missing ground.
};

/// Collects the contour of one level at a time by marching squares. The point of column i and row j lies at (i, j),
/// and lines end at cells that have a missing corner.
class ContourTracer : public CurveTracer {
public:
    /// `values` holds rows of `columns` values, at least one. It must stay as it is while the tracer lives.
    ContourTracer(DoubleArray values, int columns);

    /// Replaces the collected curves.
    void traceContour(double level, PlateauMode mode);

private:
    /// A square of cells. A level outside the span of its values passes it by.
    struct Block {
        int column;
        int row;
        ValueSpan span;
    };
    class CellTracer;

    const double* rowAt(int row) const { return &values_[row * columns_]; }
    ValueSpan spanOfBlock(int column, int row) const;
    void traceBlock(const Block& block, double level, PlateauMode mode);

    DoubleArray values_;
    int columns_;
    int rows_;
    std::vector<Block> blocks_;
};

}  // namespace plotwerk
