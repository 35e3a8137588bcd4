/*
 * Checks how x, y, z data becomes a regular grid: points that fill a grid are recognized and
 * sorted, values are interpolated between rows and columns, and data of any form is resampled onto
 * evenly spaced nodes. The interpolation tests prefill their output, so that untouched nodes stay
 * visible. The resampling tests mostly use a plane, whose expected values follow from its formula.
 */
#include "threed/grid/gridding.h"

#include <gmock/gmock.h>

#include "threed/grid/grid_interpolator.h"

namespace plotwerk {
namespace {

using testing::DoubleNear;
using testing::Each;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::Pointwise;
using Values = std::vector<double>;
using Coors = std::vector<int>;

constexpr double kGap = kNoValue;

TEST(ConvertToGrid, SortsTheCompletePointsOfAGrid) {
    // The point at x = 9 lacks its y and is dropped. The other six pair each x of 1, 2, 3 with
    // each y of 5, 7, and their z values come out row by row with x running fastest.
    XYZData data{{3, 1, 9, 2, 1, 3, 2}, {7, 5, kGap, 7, 7, 5, 5}, {60, 10, 99, 50, 40, 30, 20}};
    convertToGrid(data);
    EXPECT_THAT(data.x, ElementsAre(1, 2, 3));
    EXPECT_THAT(data.y, ElementsAre(5, 7));
    EXPECT_THAT(data.z, ElementsAre(10, 20, 30, 40, 50, 60));
}

TEST(ConvertToGrid, LeavesOtherDataAsPoints) {
    // In turn: two points given twice, one point given twice, a single row, and five points with
    // four z values.
    const XYZData cases[] = {
        {{0, 0, 1, 1}, {0, 0, 1, 1}, {1, 2, 3, 4}},
        {{0, 1, 2, 2}, {0, 0, 1, 1}, {1, 2, 3, 4}},
        {{0, 1, 2, 3}, {5, 5, 5, 5}, {1, 2, 3, 4}},
        {{0, kGap, 0, 1, 1}, {0, 0, 1, 0, 1}, {1, 2, 3, 4}},
    };
    for (const XYZData& given : cases) {
        XYZData data = given;
        convertToGrid(data);
        EXPECT_EQ(std::tie(data.x, data.y, data.z), std::tie(given.x, given.y, given.z));
    }

    XYZData holed{{0, 1, 2, 3}, {4, 5, 6, 7}, {1, kGap, 3, 4}};
    convertToGrid(holed);
    // The incomplete point is taken out, the later ones close up, and a gap at the end keeps the
    // length.
    EXPECT_THAT(holed.x, ElementsAre(0, 2, 3, kGap));
    EXPECT_THAT(holed.z, ElementsAre(1, 3, 4, kGap));
}

// Nodes are 16 units apart, so column c lies at coordinate 16 * c. A node that still holds -1 was
// not written.
Values interpolate(bool smooth, const Coors& x, const Coors& y, const Values& z, int columns, int rows) {
    Values out(columns * rows, -1);
    (smooth ? GridInterpolator::splineInterpolate : GridInterpolator::linearInterpolate)(x, y, z, {out, columns, 16});
    return out;
}

TEST(GridInterpolator, WritesOnlyTheNodesThatTheDataCovers) {
    struct Case {
        const char* name;
        Coors x, y;
        Values z, expected;
    };
    // In "within" the node at (16, 16) is halfway between x 8 and 24 and a quarter of the way from
    // y 8 to 40, which gives 1 + 1 = 2. A single row at 20 goes to its nearest node row, 16. Where
    // two data columns share coordinate 16, the later value, 5, is the one written.
    const Case cases[] = {
        {"rising", {0, 32}, {0, 32}, {0, 1, 2, 3}, {0, 0.5, 1, 1, 1.5, 2, 2, 2.5, 3}},
        {"falling", {32, 0}, {32, 0}, {3, 2, 1, 0}, {0, 0.5, 1, 1, 1.5, 2, 2, 2.5, 3}},
        {"within", {8, 24}, {8, 40}, {0, 2, 4, 6}, {-1, -1, -1, -1, 2, -1, -1, 4, -1}},
        {"beyond", {-16, 48}, {-32, 32}, {0, 4, 4, 8}, {3, 4, 5, 4, 5, 6, 5, 6, 7}},
        {"outside", {33, 50}, {0, 32}, {0, 1, 2, 3}, Values(9, -1)},
        {"one row", {0, 32}, {20}, {0, 2}, {-1, -1, -1, 0, 1, 2, -1, -1, -1}},
        {"one column", {16}, {0, 32}, {0, 2}, {-1, 0, -1, -1, 1, -1, -1, 2, -1}},
        {"a step in x", {0, 16, 16, 32}, {0}, {0, 1, 5, 6}, {0, 5, 6, -1, -1, -1, -1, -1, -1}},
        {"a step in y", {0}, {0, 16, 16, 32}, {0, 1, 5, 6}, {0, -1, -1, 1, -1, -1, 6, -1, -1}},
    };
    for (const Case& c : cases) {
        for (const bool smooth : {false, true}) {
            EXPECT_THAT(interpolate(smooth, c.x, c.y, c.z, 3, 3), ElementsAreArray(c.expected)) << c.name << smooth;
        }
    }
    EXPECT_THAT(interpolate(false, {20}, {0}, {7}, 3, 1), ElementsAre(-1, 7, -1));
    EXPECT_THAT(interpolate(true, {20}, {0}, {7}, 3, 1), Each(-1));
}

TEST(GridInterpolator, SplinesFollowAParabolaBetweenInnerPointsAndStraightenAtTheEnds) {
    const Coors coors{0, 32, 80, 112};
    const Values squares{0, 4, 25, 49};
    // In node units the points are 0, 2, 5 and 7. Between 2 and 5 the spline equals the parabola.
    // In the first span it has no curvature at 0 and slope 4 at 2, which gives t + t * t * t / 4,
    // so node 1 holds 1.25 and not 1.
    const Values natural{0, 1.25, 4, 9, 16, 25, 36.25, 49};
    EXPECT_THAT(interpolate(true, coors, {0}, squares, 8, 1), Pointwise(DoubleNear(1e-12), natural));
    EXPECT_THAT(interpolate(true, {0}, coors, squares, 1, 8), Pointwise(DoubleNear(1e-12), natural));
}

double plane(double x, double y) { return 3 * x - 2 * y + 5; }

XYZData planeGrid(Values x, Values y) {
    XYZData data{std::move(x), std::move(y), {}};
    for (const double y : data.y) {
        for (const double x : data.x) data.z.push_back(plane(x, y));
    }
    return data;
}

Values resample(const XYZData& data, bool smooth) {
    // The axis maps a value to 16 times itself and nodes are 16 apart, so node i stands for the
    // value i, from 0 to 10.
    const GridAxis axis{11, [](double value) { return value * 16; }};
    return resampleToGrid(data, axis, axis, 16, smooth);
}

TEST(Gridding, ReproducesAPlaneFromAnyFormOfData) {
    const Values expected = planeGrid(ordinals(11), ordinals(11)).z;
    const XYZData grid = planeGrid({0, 1.5, 7, 10}, {10, 4, 0});
    EXPECT_THAT(resample(grid, true), Pointwise(DoubleNear(1e-9), expected));

    XYZData holed = grid;
    // Indexes 5 and 6 are the inner points of the middle row, so the corners still span the whole
    // grid.
    holed.z[5] = kGap;
    holed.z[6] = INFINITY;
    XYZData points{{0, 10, 0, 10, 3, 6.25, kGap}, {0, 0, 10, 10, 4, 8, 1}, {}};
    // The seventh point has no x. Its 99 is far off the plane and would show if the point were
    // used.
    for (int i = 0; i < 7; ++i) points.z.push_back(i < 6 ? plane(points.x[i], points.y[i]) : 99);
    for (const XYZData& data : {grid, holed, planeGrid({7, 0, 10}, {0, 10}), points}) {
        EXPECT_THAT(resample(data, false), Pointwise(DoubleNear(1e-9), expected));
        // Smooth resampling of holed or scattered data only approximates the plane, hence the
        // wider tolerance.
        EXPECT_THAT(resample(data, true), Pointwise(DoubleNear(0.5), expected));
    }
}

TEST(Gridding, DataFarOutsideTheGridStillCoversIt) {
    // With 4 everywhere, coordinates that overflow or lose precision would show up as a different
    // value or as an unwritten node.
    const XYZData grid{{-INFINITY, 1e30}, {-1e12, 1e300}, {4, 4, 4, 4}};
    const XYZData points{{-1e30, 1e30, 1e30, -1e30, 3}, {-1e30, -1e30, 1e30, 1e30, 3}, {4, 4, 4, 4, 4}};
    EXPECT_THAT(resample(grid, true), Each(4));
    EXPECT_THAT(resample(points, true), Each(4));
}

}  // namespace
}  // namespace plotwerk
