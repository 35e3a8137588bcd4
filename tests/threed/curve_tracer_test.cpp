/*
 * Feeds loose segments to a CurveTracer and compares the polylines it draws, read as text records
 * from the drawing area. trace() resets the shared tracer first, so one test can run several
 * cases; tests that call add() and render themselves start from the fixture's new tracer.
 */
#include "threed/curve_tracer.h"

#include <array>
#include <cmath>

#include "draw/surface/surface_test.h"

namespace plotwerk::test {
namespace {

using Segments = std::vector<std::array<double, 4>>;

/// A recorded polyline begins with the two points of its lead-in, which coincide unless it is closed.
class CurveTracerTest : public SurfaceTest {
protected:
    void add(const Segments& segments) {
        for (const auto& [x1, y1, x2, y2] : segments) tracer.addSegment(x1, y1, x2, y2);
    }

    // Flushing comes first, so that lines still held by the area are among the records.
    std::vector<std::string> drawn() {
        area->flushLines();
        return newRecords();
    }

    std::vector<std::string> trace(const Segments& segments) {
        tracer.reset();
        add(segments);
        tracer.render(area.get(), 0, 0, kBlue, 1, 0, false, false);
        return drawn();
    }

    CurveTracer tracer;
};

TEST_F(CurveTracerTest, JoinsSegmentsOfAnyOrderAndDirection) {
    EXPECT_THAT(trace({{1, -1, 2, -4}, {5, 7, 6, 0}, {4, 2, 3, 9}, {2, -4, 3, 9}, {5, 7, 4, 2}}),
                ElementsAre(EndsWith("[6, 0, 6, 0, 5, 7, 4, 2, 3, 9, 2, -4, 1, -1])")));
}

TEST_F(CurveTracerTest, LeadsIntoAClosedCurveWithItsLastSegment) {
    EXPECT_THAT(trace({{0, 0, 9, 0}, {9, 0, 9, 9}, {9, 9, 0, 0}}),
                ElementsAre(EndsWith("[9, 0, 0, 0, 9, 9, 9, 0, 0, 0])")));
}

// Ends are matched by their coordinates rounded to sixteenths: 0.031 * 16 = 0.496 goes to 0 and
// joins 0, while 0.032 * 16 = 0.512 goes to 1 and stays apart from 0.031. Where three ends meet at
// (1, 1), two join and the third starts its own curve.
TEST_F(CurveTracerTest, JoinsOnlyOpenEndsInTheSameSixteenth) {
    EXPECT_THAT(trace({{-5, 5, 0, 0}, {0.031, 0, 5, 5}}), SizeIs(1));
    EXPECT_THAT(trace({{-5, 5, 0.031, 0}, {0.032, 0, 5, 5}}), SizeIs(2));
    EXPECT_THAT(trace({{0, 0, 1, 1}, {2, 0, 1, 1}, {1, 1, 1, 2}}), SizeIs(2));
}

TEST_F(CurveTracerTest, DrawsASinglePointOnlyOnceItHasGrown) {
    // 3.01 * 16 = 48.16 falls in the same sixteenth as 3, so the segment is still a single point.
    EXPECT_THAT(trace({{3, 3, 3.01, 3}}), IsEmpty());
    EXPECT_THAT(trace({{3, 3, 3, 3}, {3, 3, 8, 3}, {3, 3, 3, 3}, {3, 3, 3, 9}}),
                ElementsAre(EndsWith("8, 3, 3, 3, 3, 9])")));
    EXPECT_THAT(trace({{3, 3, 3, 3}, {8, 3, 8, 3}, {3, 3, 8, 3}, {3, 3, 3, 9}, {8, 3, 8, 0}}),
                ElementsAre(EndsWith("8, 0, 8, 3, 3, 3, 3, 9])")));
}

TEST_F(CurveTracerTest, MovesTransposesReversesAndThins) {
    add({{0, 0, 5, 0}, {5, 0, 10, 0}, {10, 0, 10, 20}});
    // Moving by (100, 1) gives (100, 1), (105, 1), (110, 1), (110, 21). Transposing swaps each
    // pair, and thinning drops the middle point of the straight part.
    tracer.render(area.get(), 100, 1, kBlue, 2, 0.5, true, true);
    EXPECT_THAT(drawn(), ElementsAre("PolyLine(0x0000ff, 2, [1, 100, 1, 100, 1, 110, 21, 110])"));
}

TEST_F(CurveTracerTest, BringsTheShiftedFamilyBackInItsOwnColor) {
    add({{10, 0, 20, 5}, {5000020, 5, 5000030, 0}});
    // Coordinates beyond 3000000 are moved back by 5000000, so 5000020 is drawn at 20. Both
    // families then touch at (20, 5) but stay separate polylines.
    tracer.renderContour(area.get(), kBlue, kRed, 1, 3000000, 5000000);
    EXPECT_THAT(drawn(), ElementsAre("PolyLine(0x0000ff, 1, [20, 5, 20, 5, 10, 0])",
                                     "PolyLine(0xff0000, 1, [30, 0, 30, 0, 20, 5])"));
}

TEST_F(CurveTracerTest, SurvivesCoordinatesThatAreNoPixels) {
    EXPECT_THAT(trace({{NAN, 0, 1e300, -INFINITY}, {1e300, -1e300, 5, 5}}), SizeIs(1));
}

}  // namespace
}  // namespace plotwerk::test
