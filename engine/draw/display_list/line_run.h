#pragma once

#include <vector>

#include "draw/display_list/record_buffer.h"

namespace plotwerk {

/// Connected segments that wait to be recorded as one joined line.
///
/// The first two points are the lead-in, which shapes the first join and is not painted; they coincide when there is
/// no such segment.
class LineRun {
public:
    explicit LineRun(RecordBuffer& list) : list_(list) {}

    /// Records the pending run and starts another with this lead-in.
    void start(double x1, double y1, double x2, double y2, int width);
    /// Adds a painted segment. One that does not begin at the last point starts a new run.
    void add(double x1, double y1, double x2, double y2, int color, int width);
    /// Records the run, if it has a painted segment, and forgets it.
    void flush() {
        if (!points_.empty()) recordAndClear();
    }
    bool hasRecorded() const { return hasRecorded_; }

private:
    static constexpr size_t kLeadInValues = 4;
    /// The room for points that outlives a recorded run: 512 KiB.
    static constexpr size_t kMostKeptValues = 64 * 1024;

    struct Style {
        size_t firstValue;  ///< Index into `points_` of the first point that it applies to.
        int color;
        int width;
    };

    void recordAndClear();
    void recordStyled();

    RecordBuffer& list_;
    std::vector<double> points_;  ///< x and y in turn.
    std::vector<Style> styles_;
    RecordBuffer items_;  ///< Scratch for runs of several styles.
    bool hasRecorded_ = false;
};

}  // namespace plotwerk
