#pragma once

#include "layers/line/multi_line.h"

namespace plotwerk {

/// Stands before a line that is being filled, and passes on at most four points of each pixel column: the highest and
/// the lowest, and the first and the last unless the neighbouring column on that side has points too.
class ColumnReducer {
public:
    explicit ColumnReducer(MultiLine& line) : line_(line) {}

    /// As `MultiLine::setData`.
    void setData(double x, double y, int index) {
        if (isNoValue(x) || isNoValue(y)) return addGap(index);
        const Sample sample{{x, y}, index, sampleCount_++};
        const int column = roundToInt(x);
        if (!isOpen_ || column != column_) return startColumn(column, sample);

        if (y > lowest_.position.y) lowest_ = sample;
        if (y < highest_.position.y) highest_ = sample;
        last_ = sample;
    }

    /// Passes on what is left of the last column.
    void finish();

private:
    struct Sample {
        PointF position;
        int index = 0;
        int order = 0;
    };

    void addGap(int index);
    void startColumn(int column, const Sample& sample);
    void closeColumn(bool nextIsAdjacent);
    void emit(const Sample& sample) { line_.setData(sample.position.x, sample.position.y, sample.index); }

    MultiLine& line_;
    int sampleCount_ = 0;
    int gapIndex_ = -1;  ///< The first item of a gap that no point has ended yet.

    bool isOpen_ = false;
    int column_ = 0;
    bool keepsFirst_ = false;
    Sample first_;
    Sample highest_;
    Sample lowest_;
    Sample last_;
};

}  // namespace plotwerk
