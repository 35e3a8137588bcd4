#pragma once

#include "base/alignment.h"
#include "layers/line/multi_line.h"

namespace plotwerk {

/// A line that `layout` replaces by a staircase on whole pixels.
class StepLine final : public MultiLine {
public:
    /// Where a point lies on its level: by the alignment's column, and at the right for one that has none.
    void setAlignment(int alignment) { alignment_ = alignment; }
    void layout(PointF origin) override;

private:
    void addCorners(const XYPoint& from, const XYPoint& to);
    void extendLevel(const XYPoint& from, double x);

    int alignment_ = kLeft;
};

}  // namespace plotwerk
