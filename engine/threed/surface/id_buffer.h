#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "base/geometry.h"

namespace plotwerk {

/// For each pixel, the id of the triangle that was painted there last, or 0. Ids grow toward the viewer.
class IdBuffer {
public:
    struct Run {
        PointF from;
        PointF to;
    };

    explicit IdBuffer(Size size);

    void fillTriangleId(std::array<PointF, 3> corners, int id);

    /// Replaces `runs` by the parts of a line on triangle `id` that keep a pixel clear of all later triangles. Each
    /// part has the direction of the line.
    void findVisibleRuns(PointF from, PointF to, int id, std::vector<Run>& runs) const;

private:
    std::size_t indexOf(int x, int y) const { return static_cast<std::size_t>(y) * size_.width + x; }
    bool isClear(Point pixel, int id) const;

    Size size_;
    std::vector<int> ids_;  ///< Empty until the first triangle: most surfaces show only one of their sides.
};

}  // namespace plotwerk
