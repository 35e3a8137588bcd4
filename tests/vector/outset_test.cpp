// Grown outlines of mesh pieces.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "vector/outset.h"

namespace plotwerk {
namespace {

double areaOf(const std::vector<PointF>& points) {
    double sum = 0;
    // `previous` trails `i` by one and starts at the last point, so the closing edge is counted
    // too. With no points the size wraps round, but the loop never runs.
    for (size_t i = 0, previous = points.size() - 1; i < points.size(); previous = i++) {
        sum += points[previous].x * points[i].y - points[i].x * points[previous].y;
    }
    // The sign of the sum depends on the winding, so it is dropped.
    return std::abs(sum) / 2;
}

// A 4 × 2 rectangle grown by 0.5 with bevelled corners: 5 × 3, less four corners of 0.125 each.
TEST(Outset, GrowsEitherWindingAsABevelledStrokeCovers) {
    const std::vector<PointF> clockwise{{0, 0}, {4, 0}, {4, 2}, {0, 2}};
    // The same rectangle the other way round, with its first corner doubled and repeated at the
    // end; these repeats must add no corners to the eight expected.
    const std::vector<PointF> anticlockwise{{0, 0}, {0, 0}, {0, 2}, {4, 2}, {4, 0}, {0, 0}};
    for (const auto& rectangle : {clockwise, anticlockwise}) {
        const std::vector<PointF> grown = outsetPolygon(rectangle, 0.5);
        ASSERT_EQ(grown.size(), 8u);
        EXPECT_NEAR(areaOf(grown), 15 - 4 * 0.125, 1e-9);
        for (const PointF point : grown) {
            EXPECT_TRUE(point.x >= -0.5 && point.x <= 4.5 && point.y >= -0.5 && point.y <= 2.5);
        }
    }
    // The longest side lies on the x axis, and the third corner is 1.5 from it.
    EXPECT_NEAR(thicknessOf(std::vector<PointF>{{0, 0}, {10, 0}, {3, 1.5}}), 1.5, 1e-9);
}

TEST(Outset, PolygonsWithoutAreaGiveNothing) {
    // No points, one point, a single segment, and three points on one line.
    const std::vector<std::vector<PointF>> cases{{}, {{1, 1}}, {{0, 0}, {3, 3}}, {{0, 0}, {1, 1}, {2, 2}}};
    for (const auto& polygon : cases) {
        EXPECT_TRUE(outsetPolygon(polygon, 0.5).empty());
        EXPECT_EQ(thicknessOf(polygon), 0);
    }
}

}  // namespace
}  // namespace plotwerk
