/*
 * Feeds small point lists straight into the line geometry and compares the results with expected
 * points and outlines, without drawing a chart. Points go into a line through setData, are worked
 * up by layout, and come back as a list or through getY. A gap is a missing point on the way in
 * but a flag on the point before it on the way out, so the traces turn the flag back into a
 * missing point for comparison. The hot spot tests compare whole-number outlines, or probe the
 * shapes with a point-in-polygon test.
 */
#include <gtest/gtest.h>

#include <climits>
#include <random>

#include "layers/line/cardinal_spline.h"
#include "layers/line/column_reducer.h"
#include "layers/line/hot_spots/hot_spot_geometry.h"
#include "layers/line/step_line.h"

namespace plotwerk::test {
namespace {

using Points = std::vector<PointF>;
using Ints = std::vector<int>;

constexpr PointF kMissing{kNoValue, kNoValue};

// The item number is the position in the list with missing points counted, so a point after a gap
// keeps its number. The sink may be a line or a reducer, as long as it has setData.
void feed(auto& sink, const Points& points) {
    for (int i = 0; i < countOf(points); ++i) sink.setData(points[i].x, points[i].y, i);
}

/// The line's points, with `kMissing` after each that starts a gap.
Points traceOf(const MultiLine& line) {
    // A missing point can only follow a real one here. Missing points at the start therefore leave
    // no trace, and several in a row come out as one.
    Points trace;
    for (const XYPoint& point : line.points()) {
        trace.push_back(point.position());
        if (point.gapAfter) trace.push_back(kMissing);
    }
    return trace;
}

// The chart size is set over whatever the caller gave, since the spline bends only where the page
// would show it. The shape and the points must both be in place before layout.
CardinalSpline splineThrough(const Points& points, SplineShape shape) {
    CardinalSpline spline;
    shape.chartSize = {500, 400};
    spline.setShape(shape);
    feed(spline, points);
    spline.layout({});
    return spline;
}

// The clip rectangle is far larger than the shapes in these tests, so nothing is cut off.
Ints unclipped(const HotSpot& spot) { return toOutline(spot, false, {-1000, -1000, 1000, 1000}); }

// Counts the edges crossed by a ray from the point towards larger x: an odd number means inside.
// An empty polygon encloses nothing, because the loop ends before the wrapped value of j is used.
bool encloses(const Points& polygon, PointF point) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PointF a = polygon[i], b = polygon[j];
        // Comparing both ends with the same strict test skips level edges, so the division is
        // never by zero, and counts a corner shared by two edges correctly.
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

// Queries are relative to the origin (5, 2). getY(12) looks at x = 17, where the line from (15,
// 102) to (25, 52) is at 92, and returns 92 - 2 = 90. Outside the points the answer is kNoValue.
TEST(MultiLine, InterpolatesFromItsOriginInEitherDirection) {
    for (const Points& points : {Points{kMissing, {15, 102}, {25, 52}, kMissing, {35, 102}},
                                 Points{{35, 102}, kMissing, {25, 52}, {15, 102}}}) {
        MultiLine line;
        EXPECT_EQ(line.getY(0), kNoValue);
        feed(line, points);
        line.layout({5, 2});
        EXPECT_EQ(line.getY(10), 100);
        EXPECT_DOUBLE_EQ(line.getY(12), 90);
        EXPECT_FALSE(line.isGap());
        EXPECT_EQ(line.getY(25), 75);
        // The flag belongs to the latest getY: x = 25 fell between the points on either side of
        // the missing one. The query past the end clears it again.
        EXPECT_TRUE(line.isGap());
        EXPECT_EQ(line.getY(5), kNoValue);
        EXPECT_EQ(line.getY(35), kNoValue);
        EXPECT_FALSE(line.isGap());
    }
}

// With kLeft a value holds until the next point, with kRight the next value starts at once, and
// with kCenter the step falls half way, at 5 and 15 here. An alignment of 0 acts as kRight and
// kTop as kCenter. Coordinates are rounded, so (12.5, 1.5) becomes (13, 2). Both parts of a stair
// across a gap are flagged.
TEST(StepLine, BuildsItsStairsByAlignment) {
    const Points three{{0, 10}, {10, 20}, {20, 5}};
    const struct {
        int alignment;
        Points given, expected;
    } cases[] = {
        {kLeft, three, {{0, 10}, {10, 10}, {10, 20}, {20, 20}, {20, 5}}},
        {kRight, three, {{0, 10}, {0, 20}, {10, 20}, {10, 5}, {20, 5}}},
        {0, three, {{0, 10}, {0, 20}, {10, 20}, {10, 5}, {20, 5}}},
        {kCenter, three, {{0, 10}, {5, 10}, {5, 20}, {15, 20}, {15, 5}, {20, 5}}},
        {kTop, {{10.4, 0}, {12.5, 1.5}}, {{10, 0}, {11, 0}, {11, 2}, {13, 2}}},
        {kLeft, {{0, 1}, kMissing, {4, 2}}, {{0, 1}, kMissing, {4, 1}, kMissing, {4, 2}}},
        {kCenter, {}, {}},
    };
    for (const auto& [alignment, given, expected] : cases) {
        StepLine line;
        line.setAlignment(alignment);
        feed(line, given);
        line.layout({});
        EXPECT_EQ(traceOf(line), expected) << alignment;
    }
}

// Columns are centred on whole numbers, so 0.4 belongs to column 0 and 0.6 to column 1. From
// column 0 the first point, the highest value 9 and the lowest value 1 survive, while 6 and 4 lie
// between them and go.
TEST(ColumnReducer, KeepsTheEnvelopeTheEndsAndTheGaps) {
    MultiLine line;
    ColumnReducer reducer(line);
    feed(reducer, {kMissing,
                   {0, 5},
                   {0.1, 9},
                   {0.2, 6},
                   {0.3, 1},
                   {0.4, 4},  // Leads on into the next column.
                   {0.6, 3},
                   {0.8, 0},
                   {1, 7},
                   {1.2, 2},  // Ends before a jump.
                   {5, 5},
                   kMissing,
                   kMissing,
                   {6, 1},
                   {6.1, 2}});
    // Tells the reducer that no more points follow, which has to happen before the line is read.
    reducer.finish();
    EXPECT_EQ(traceOf(line),
              (Points{{0, 5}, {0.1, 9}, {0.3, 1}, {0.8, 0}, {1, 7}, {1.2, 2}, {5, 5}, kMissing, {6, 1}, {6.1, 2}}));
}

TEST(CardinalSpline, FollowsTheCatmullRomCurveWithNaturalEnds) {
    CardinalSpline spline = splineThrough({{0, 100}, {100, 200}, {200, 200}, {300, 100}}, {});
    // Half way along a segment the curve lies at the mean of its ends plus an eighth of the
    // difference of their tangents. The tangents here are (200 - 100) / 2 = 50 and (100 - 200) / 2
    // = -50, which gives 200 + 100 / 8 = 212.5.
    EXPECT_DOUBLE_EQ(spline.getY(150), 150 + 50 + (50 + 50) / 8.0);
    // A natural end has no curvature, which makes its tangent (3 * 100 - 50) / 2 = 125 for a rise
    // of 100 and a next tangent of 50.
    EXPECT_DOUBLE_EQ(spline.getY(50), 150 + (125 - 50) / 8.0);
    EXPECT_EQ(spline.getY(100), 200);
}

// No points are added to knots in a row, to a curve wholly left of the page, or to a curve of only
// two knots.
TEST(CardinalSpline, StaysStraightWhereThereIsNothingToSee) {
    for (const Points& points :
         {Points{{0, 0}, {10, 10}, {20, 20}}, Points{{-300, 0}, {-200, 90}, {-100, 0}}, Points{{0, 0}, {100, 50}}}) {
        EXPECT_EQ(traceOf(splineThrough(points, {})), points);
    }
    // Full tension makes the tangents zero, so the curve may gain points but they stay on the
    // chords between the knots.
    const CardinalSpline taut = splineThrough({{0, 0}, {100, 100}, {200, 0}}, {.tension = 1});
    for (const XYPoint& point : taut.points()) EXPECT_NEAR(point.y, 100 - std::abs(point.x - 100), 1e-9);
}

TEST(CardinalSpline, DoesNotOvershootInAMonotonicDirection) {
    // The knots never go back in x or y, but short steps next to long ones make a plain curve
    // swing past them.
    const Points knots{{0, 0}, {5, 100}, {200, 110}, {205, 110}, {400, 300}};
    EXPECT_EQ(detectMonotonicity(splineThrough(knots, {}).points()), kMonotonicNone);
    EXPECT_EQ(detectMonotonicity(splineThrough(knots, {.monotonicX = true}).points()), kMonotonicX);
    // Masked, because the curve may happen to be monotonic in x as well.
    EXPECT_EQ(detectMonotonicity(splineThrough(knots, {.monotonicY = true}).points()) & kMonotonicY, kMonotonicY);
    EXPECT_EQ(detectMonotonicity(splineThrough(knots, {.monotonicX = true, .monotonicY = true}).points()),
              kMonotonicXY);
}

TEST(CardinalSpline, FlagsTheCurveAcrossAGapAndCutsPiecesThere) {
    // The missing point is item 2, so the knots after the gap are items 3 and 4.
    CardinalSpline spline = splineThrough({{0, 0}, {100, 90}, kMissing, {300, 20}, {400, 80}}, {});
    for (const double x : {50, 150, 290, 350}) {
        spline.getY(x);
        EXPECT_EQ(spline.isGap(), x > 100 && x < 300) << x;
    }
    EXPECT_EQ(spline.pieceAround(1, false).back(), (PointF{100, 90}));
    // With gaps included, the pieces of the two knots beside the gap meet at one shared point.
    // Without them, the piece of item 1 ends at its knot.
    EXPECT_EQ(spline.pieceAround(1, true).back(), spline.pieceAround(3, true).front());
    EXPECT_EQ(spline.pieceAround(0, true).front(), (PointF{0, 0}));
    for (const int item : {-1, 2, 5}) EXPECT_TRUE(spline.pieceAround(item, true).empty());
}

TEST(CardinalSpline, SharesABoundedNumberOfPointsAmongSegmentsFarApart) {
    // A zigzag a million pixels tall on a page of billions: every segment strays far from straight.
    Points zigzag;
    for (int i = 0; i < 2000; ++i) zigzag.push_back({i * 0.1, i % 2 * 1e6});
    CardinalSpline spline;
    spline.setShape({.chartSize = {200, INT_MAX}});
    feed(spline, zigzag);
    spline.layout({});
    // Each of the 1999 segments is halved seven times alike, and runs through its points.
    ASSERT_EQ(countOf(spline.points()), 1 + 1999 * 128);
    // Seven halvings make 128 steps for each segment, so knot i is point 128 i. The odd stride of
    // 111 visits low and high knots in turn.
    for (int i = 0; i < 2000; i += 111) EXPECT_EQ(spline.points()[i * 128].position(), zigzag[i]) << i;
    EXPECT_EQ(spline.pieceAround(1999, false).back(), zigzag.back());

    // On an ordinary page a zigzag of as many points bends as far as it needs, however many points that takes.
    Points dense;
    for (int i = 0; i < 40'000; ++i) dense.push_back({i * 0.01, i % 2 * 350.0});
    EXPECT_GT(countOf(splineThrough(dense, {}).points()), kMostSplinePoints);
}

// A band reaches 5 to either side of the line. Two points stand for a rectangle by opposite
// corners, more for a polygon. A moderate turn gets a single mitred corner such as (25, -5), a
// sharp one is cut off by two, and a short piece becomes the square around its point.
TEST(HotSpotGeometry, BandsFollowTheLine) {
    const struct {
        const char* name;
        PointF before, point, after;
        Ints expected;
    } cases[] = {
        {"straight", {0, 0}, {10, 0}, {20, 0}, {0, -5, 10, -5, 20, -5, 20, 5, 10, 5, 0, 5}},
        {"turning down", {0, 0}, {20, 0}, {20, 20}, {0, -5, 25, -5, 25, 20, 15, 20, 15, 5, 0, 5}},
        {"turning up", {0, 0}, {20, 0}, {20, -20}, {0, 5, 25, 5, 25, -20, 15, -20, 15, -5, 0, -5}},
        {"sharp", {0, 0}, {40, 0}, {10, 40}, {0, -5, 43, -5, 46, 1, 14, 43, 6, 37, 30, 5, 0, 5}},
        {"line's end", {10, 0}, {10, 0}, {30, 0}, {5, -5, 5, 5, 30, 5, 30, -5}},
        {"doubling back", {20, 0}, {10, 0}, {30, 0}, {5, -5, 5, 5, 30, 5, 30, -5}},
        {"short", {8, 0}, {10, 0}, {15, 0}, {5, -5, 15, 5}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(unclipped(makeImageMap2D(c.before, c.point, c.after, 5)), c.expected) << c.name;

    // Ends 6 apart give the square of 5 around (10, 0). With ends 20 apart, a bulge of 1 is too
    // slight to show and the band runs straight.
    EXPECT_EQ(unclipped(bandAlongCurve({{7, 0}, {10, 1}, {13, 0}}, 5)), (Ints{5, -5, 15, 5}));
    EXPECT_EQ(unclipped(bandAlongCurve({{0, 0}, {10, 1}, {20, 0}}, 5)), (Ints{0, 5, 20, 5, 20, -5, 0, -5}));
    EXPECT_EQ(unclipped(bandAlongCurve({{3, 4}, {3, 4}, {3, 4}}, 0)), (Ints{3, 4, 3, 4, 3, 4, 3, 4}));
    EXPECT_EQ(unclipped(bandAlongCurve({{0, 0}, {20, 0}, {0, 0}}, 5)), (Ints{0, 5, 20, 0, 0, -5, 0, 5, 20, 0, 0, -5}));
}

TEST(HotSpotGeometry, OutlinesAreTurnedAndClipped) {
    const Rect clip{0, 0, 20, 10};
    // Turning swaps x and y before clipping: (-5, 2) and (8, 30) become (2, -5) and (30, 8), which
    // the clip cuts to (2, 0) and (20, 8). Shapes wholly outside give an empty outline.
    EXPECT_EQ(toOutline({{-5, 2}, {8, 30}}, true, clip), (Ints{2, 0, 20, 8}));
    EXPECT_EQ(toOutline({{1, -9}, {8, -1}}, false, clip), Ints{});
    EXPECT_EQ(toOutline({{0, 0}, {10, 20}, {-10, 0}}, false, clip), (Ints{0, 0, 5, 10, 0, 10}));
    EXPECT_EQ(toOutline({{30, 0}, {40, 0}, {30, 9}}, false, clip), Ints{});
}

// The outline runs along the line and returns along its copy moved by `back`. A middle point on a
// straight line drops out, and a line of no length is widened by one pixel each way.
TEST(HotSpotGeometry, RibbonsSweepTheLineBack) {
    const PointF back{10, -10};
    EXPECT_EQ(unclipped(makeImageMap3D({0, 0}, {10, 0}, {20, 0}, back)), (Ints{0, 0, 20, 0, 30, -10, 10, -10}));
    EXPECT_EQ(unclipped(makeImageMap3D({5, 0}, {5, 0}, back)), (Ints{4, 0, 6, 0, 16, -10, 14, -10}));
    EXPECT_EQ(unclipped(makeImageMap3D({0, 0}, {20, 0}, {20, -30}, back)),
              (Ints{0, 0, 10, -10, 20, -10, 20, -30, 30, -40, 30, -10, 20, 0}));
}

TEST(HotSpotGeometry, AFoldedRibbonCoversItsFacesAndNoMore) {
    std::mt19937 random(7);
    // Both bounds are included. Taking the remainder of the generator's raw output, with a fixed
    // seed, gives the same curves with every standard library.
    const auto between = [&](int low, int high) { return low + static_cast<double>(random() % (high - low + 1)); };
    const PointF back{6, -6};
    for (int round = 0; round < 200; ++round) {
        // Whole pixels make edges meet and overlap, and turn some faces edge on. Short curves enclose no holes.
        Points curve{{0, 0}};
        for (int i = 0; i < 2; ++i) curve.push_back(curve.back() + PointF{between(1, 4), between(-4, 4)} * 3);
        const HotSpot outlines[] = {makeImageMap3D(curve, back), makeImageMap3D(curve[0], curve[1], curve[2], back)};
        for (int probe = 0; probe < 100; ++probe) {
            // The range covers the largest ribbon possible: two steps of at most 12 plus the 6 of
            // depth. The fractions keep probes off the corners and off level, upright and diagonal
            // edges.
            const PointF point{between(-2, 30) + 0.37, between(-30, 24) + 0.21};
            // The reference is the union of the two faces, each built as a ribbon of its own.
            const bool onFace = encloses(makeImageMap3D(curve[0], curve[1], back), point) ||
                                encloses(makeImageMap3D(curve[1], curve[2], back), point);
            for (const HotSpot& outline : outlines) ASSERT_EQ(encloses(outline, point), onFace) << round;
        }
    }
}

// Longer curves may enclose holes, so this checks only that the faces are covered, not that
// nothing else is.
TEST(HotSpotGeometry, ARibbonWithManyFoldsLosesNoFace) {
    std::mt19937 random(11);
    const PointF back{6, -6};
    for (int round = 0; round < 100; ++round) {
        Points curve{{0, 0}};
        for (int i = 0; i < 12; ++i)
            curve.push_back(curve.back() + PointF{random() % 4 * 3.0, random() % 9 * 3.0 - 12});
        const HotSpot outline = makeImageMap3D(curve, back);
        for (size_t i = 1; i < curve.size(); ++i) {
            const PointF step = curve[i] - curve[i - 1];
            // The depth runs along (6, -6), so a step whose x and y cancel out is parallel to it,
            // or has no length, and its face has no area to probe.
            if (step.x + step.y == 0) continue;  // Seen edge on.
            // The probe lies near the middle of the face, about half way along the step and half
            // way back.
            ASSERT_TRUE(encloses(outline, curve[i - 1] + step * 0.47 + back * 0.53)) << round;
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
