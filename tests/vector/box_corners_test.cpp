// The corners that rounded boxes are outlined with.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "vector/box_corners.h"
#include "vector/page_reach.h"

namespace plotwerk {
namespace {

PointF atBearing(const PathArc& arc, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {arc.centre.x + arc.rx * std::sin(radians), arc.centre.y - arc.ry * std::cos(radians)};
}

void expectNear(PointF actual, PointF expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
}

// Each corner turns a quarter clockwise from the side before it to the side after it, on the sides of its own corner
// of the box; a square corner is the corner of the box.
TEST(BoxCorners, EachTurnsAQuarterFromSideToSide) {
    const PointF topLeft{10, 20};
    const PointF bottomRight{110, 70};
    const auto corners = boxCornersOf(topLeft, bottomRight, {4, 7, 0, 12});
    struct Expected {
        PointF from, to;
    };
    const Expected expected[] = {
        {{10, 24}, {14, 20}}, {{103, 20}, {110, 27}}, {{110, 70}, {110, 70}}, {{22, 70}, {10, 58}}};
    for (int i = 0; i < 4; ++i) {
        const BoxCorner& corner = corners[i];
        expectNear(corner.from, expected[i].from, "from");
        expectNear(corner.to, expected[i].to, "to");
        if (corner.radius <= 0) continue;
        const PathArc arc = corner.arc();
        EXPECT_EQ(arc.endAngle - arc.startAngle, 90);
        expectNear(atBearing(arc, arc.startAngle), corner.from, "start bearing");
        expectNear(atBearing(arc, arc.endAngle), corner.to, "end bearing");
    }
}

// The outline runs round the box without a gap, from the foot of its left side, with an arc for each round corner.
TEST(BoxCorners, OutlineIsOneClosedRun) {
    const std::vector<PathEdge> edges = roundedRectEdges({10, 20}, {110, 70}, {4, 7, 0, 12});
    ASSERT_EQ(edges.size(), 7u);
    expectNear(edges.front().from, {10, 58}, "start");
    for (std::size_t i = 0; i < edges.size(); ++i) {
        expectNear(edges[(i + 1) % edges.size()].from, edges[i].to, "joint");
    }
    EXPECT_EQ(std::ranges::count_if(edges, [](const PathEdge& edge) { return edge.arc.has_value(); }), 3);
}

}  // namespace
}  // namespace plotwerk
