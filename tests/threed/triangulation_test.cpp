/*
 * Tests the triangulation of scattered samples, the exact predicates beneath it and the filling of
 * grids from its triangles. Random point sets are held against two properties that define a right
 * answer, empty circles and full cover of the hull, while small fixed cases pin down ties, borders
 * and flat input. Grids are filled beforehand with a marker value, so nodes that no triangle
 * reaches can be told from those written.
 */
#include "threed/grid/triangulation.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>

#include "threed/grid/predicates.h"
#include "threed/grid/triangle_patch.h"

namespace plotwerk {
namespace {

using testing::Each;
using testing::ElementsAre;
using Samples = std::vector<Triangulation::Sample>;

/// Twice the area of the convex hull of points sorted by x and then y.
int64_t doubleHullArea(std::vector<Point> points) {
    int64_t area = 0;
    // Each pass builds one side of the hull, dropping points that make no left turn; reversing the
    // points lets the same loop build the other side.
    for (int half = 0; half < 2; ++half) {
        std::vector<Point> chain;
        for (const Point p : points) {
            while (chain.size() >= 2 && orientation(chain.end()[-2], chain.back(), p) <= 0) chain.pop_back();
            chain.push_back(p);
        }
        // The cross products along both chains add up to twice the enclosed area, and to 0 when
        // all points lie on a line.
        for (int i = 1; i < countOf(chain); ++i) area += crossProduct(chain[i - 1], chain[i]);
        std::ranges::reverse(points);
    }
    return area;
}

void expectDelaunayOverTheHull(const Samples& samples) {
    const Triangulation triangulation(samples);
    const std::vector<Point>& points = triangulation.mesh().points();
    int64_t area = 0;
    for (const auto& [a, b, c] : triangulation.mesh().triangles()) {
        // The sum is signed, so a triangle wound the wrong way takes area away and spoils the
        // total, as a gap does.
        area += orientation(points[a], points[b], points[c]);
        // Points on the circle do not count as inside, so a triangle's own corners and cocircular
        // points pass.
        for (const Point p : points) ASSERT_FALSE(isInCircle(points[a], points[b], points[c], p));
    }
    EXPECT_EQ(area, doubleHullArea(points));
}

TEST(Triangulation, IsDelaunayAndCoversTheHull) {
    // A fixed seed gives the same points on every run.
    std::mt19937 random(1);
    // Small ranges make for repeated, collinear and cocircular points.
    for (const Size range :
         {Size{3, 3}, {8, 8}, {1, 40}, {40, 1}, {2, 30}, {1000, 1000}, {kMaxGridCoor, kMaxGridCoor}}) {
        for (const int count : {0, 1, 2, 3, 4, 5, 6, 7, 13, 40, 150}) {
            SCOPED_TRACE(testing::Message() << count << " points in " << range.width << " x " << range.height);
            Samples samples(count);
            for (auto& sample : samples) sample.position = {int(random() % range.width), int(random() % range.height)};
            expectDelaunayOverTheHull(samples);
        }
    }
}

TEST(Triangulation, CircleTestIsExactAtTheLargestCoordinates) {
    constexpr int kFar = kMaxGridCoor;
    // The circle is centred on the origin with a squared radius of 2 × kFar². The three points
    // tried lie on it, just within it, and beyond it by only 2 in squared distance, a difference
    // that rounding would lose.
    const auto contains = [](Point p) { return isInCircle({-kFar, -kFar}, {kFar, -kFar}, {kFar, kFar}, p); };
    EXPECT_FALSE(contains({-kFar, kFar}));
    EXPECT_TRUE(contains({-kFar + 1, kFar}));
    EXPECT_FALSE(contains({-kFar + 1, kFar + 1}));
}

TEST(Triangulation, ASquareIsCutFromItsLowerRightCorner) {
    // All four corners lie on one circle, so either diagonal would be Delaunay. The expected cut
    // runs from (0, 256) to (256, 0).
    const Triangulation square({{{0, 0}}, {{0, 256}}, {{256, 0}}, {{256, 256}}});
    EXPECT_THAT(square.mesh().triangles(), ElementsAre(ElementsAre(0, 2, 1), ElementsAre(1, 2, 3)));
}

TEST(Triangulation, ATriangularHullKeepsItsInnerPoints) {
    const Triangulation peak({{{0, 0}, 0}, {{96, 0}, 0}, {{0, 96}, 0}, {{32, 32}, 9}});
    for (const bool smooth : {false, true}) {
        std::vector<double> out(49, -1);
        peak.fillGrid({out, 7, 16}, smooth);
        // Nodes are 16 apart in rows of 7, so the sample at (32, 32) falls on column 2 of row 2.
        EXPECT_DOUBLE_EQ(out[2 * 7 + 2], 9);
        // Nodes with column + row above 6 lie outside: 1 + 2 + … + 6 = 21. Those on the long side
        // itself are filled.
        EXPECT_EQ(std::ranges::count(out, -1), 21) << "the nodes beyond the long side";
    }
}

TEST(Triangulation, PointsOnALineFillNothing) {
    std::vector<double> out(9, -1);
    // Three samples on a diagonal form no triangle, so even the nodes right at the samples keep
    // their marker.
    Triangulation({{{0, 0}, 1}, {{16, 16}, 2}, {{32, 32}, 5}}).fillGrid({out, 3, 16}, true);
    EXPECT_THAT(out, Each(-1));
}

TEST(TrianglePatch, ReproducesAQuadraticFromItsGradients) {
    const auto f = [](double x, double y) { return x * x - 3 * x * y + 2 * y * y + x; };
    // Passes the exact slopes of f along x and y with each value, as corner values alone would not
    // fix its curvature.
    const auto corner = [&](int x, int y) {
        return PatchCorner{{x, y}, f(x, y), {2.0 * x - 3 * y + 1, 4.0 * y - 3 * x}};
    };
    // The first two corners lie outside the 20 × 20 grid, so the patch also has to be clipped. The
    // order gives positive orientation, which the inside test below relies on.
    const PatchCorner a = corner(-2, 1), b = corner(25, 4), c = corner(7, 19);
    std::vector<double> out(400, kNoValue);
    fillTrianglePatch(a, b, c, {out, 20, 1}, true);

    for (int i = 0; i < 400; ++i) {
        const Point p{i % 20, i / 20};
        // Nodes on an edge count as inside and must be filled.
        const bool inside = orientation(a.position, b.position, p) >= 0 &&
                            orientation(b.position, c.position, p) >= 0 && orientation(c.position, a.position, p) >= 0;
        EXPECT_NEAR(out[i], inside ? f(p.x, p.y) : kNoValue, 1e-9) << p.x << ", " << p.y;
    }
}

}  // namespace
}  // namespace plotwerk
