/*
 * Traces contour lines through small grids of values and compares the curves with coordinates
 * worked out by hand. The fixture renders the tracer onto a recording area and reads the recorded
 * text back into points, which the tests then compare directly or as a total length. Values are
 * listed row by row, and a point's x is its column and its y its row.
 */
#include "threed/contour/contour_tracer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "base/geometry.h"
#include "draw/surface/surface_test.h"

namespace plotwerk::test {
namespace {

using Curve = std::vector<PointF>;
using Values = std::vector<double>;

constexpr double kGap = kNoValue;

class ContourTracerTest : public SurfaceTest {
protected:
    // Rendering at offset 0, 0 without thinning, transposing or reversing keeps the recorded
    // numbers equal to grid coordinates.
    std::vector<Curve> trace(const Values& values, int columns, double level, PlateauMode mode) {
        ContourTracer tracer(values, columns);
        tracer.traceContour(level, mode);
        tracer.render(area.get(), 0, 0, kBlue, 1, 0, false, false);
        area->flushLines();

        std::vector<Curve> curves;
        for (std::string record : newRecords()) {
            std::ranges::replace(record, ',', ' ');
            std::istringstream numbers(record.substr(record.find('[') + 1));
            Curve recorded;
            // Reading ends at the closing bracket, where no further number can be parsed.
            for (PointF point; numbers >> point.x >> point.y;) recorded.push_back(point);
            // A curve runs against its first segment, and is recorded after a lead-in point.
            curves.emplace_back(recorded.rbegin(), recorded.rend() - 1);
        }
        return curves;
    }

    // A sum over the curves does not depend on how the tracer splits or directs its lines.
    double tracedLength(const Values& values, int columns, double level, PlateauMode mode) {
        double length = 0;
        for (const Curve& curve : trace(values, columns, level, mode)) {
            for (int i = 1; i < countOf(curve); ++i) {
                length += std::hypot(curve[i].x - curve[i - 1].x, curve[i].y - curve[i - 1].y);
            }
        }
        return length;
    }
};

TEST_F(ContourTracerTest, CutsASingleCell) {
    struct Case {
        const char* name;
        Values values;
        std::vector<Curve> curves;
    };
    const Case cases[] = {
        {"upright", {0, 4, 0, 4}, {{{0.25, 1}, {0.25, 0}}}},
        {"corner cut off", {3, -1, -1, -1}, {{{0, 0.5}, {0.5, 0}}}},
        {"saddle", {0, 2, 2, 0}, {{{0.5, 1}, {0.5, 0}}, {{0, 0.5}, {1, 0.5}}}},
        {"corner touched", {1, 2, 2, 2}, {}},
        {"through a corner", {1, 0, 2, 2}, {{{0, 0}, {1, 0.5}}}},
        {"diagonal", {0, 1, 1, 2}, {{{0, 1}, {1, 0}}}},
        {"top edge and a branch", {1, 1, 0, 4}, {{{0, 0}, {1, 0}}, {{0.25, 1}, {0.5, 0}}}},
        {"bottom edge", {0, 0, 1, 1}, {{{0, 1}, {1, 1}}}},
        {"missing corner", {0, 4, 0, kGap}, {}},
    };
    // The crossings are exact in binary, so plain equality works, and it also pins the order and
    // direction of the points. In "upright" the level 1 lies between 0 and 4, at 1 / 4 = 0.25 of
    // the edge.
    for (const Case& c : cases) EXPECT_EQ(trace(c.values, 2, 1, PlateauMode::kAbove), c.curves) << c.name;
}

TEST_F(ContourTracerTest, ACircleAcrossManyBlocksIsOneClosedCurveOnItsLevel) {
    constexpr int kSize = 70;
    Values cone;
    // The tip of the cone is at column 33, row 35. Level 25 therefore spans columns 8 to 58 and
    // rows 10 to 60, inside the grid, and has to close. The grid point (40, 59) is on it, since 7
    // and 24 give 25.
    for (int i = 0; i < kSize * kSize; ++i) cone.push_back(std::hypot(i % kSize - 33, i / kSize - 35));

    // Some grid points lie exactly on this level.
    const std::vector<Curve> curves = trace(cone, kSize, 25, PlateauMode::kAbove);
    ASSERT_THAT(curves, SizeIs(1));
    EXPECT_EQ(curves[0].front(), curves[0].back());
    for (const PointF p : curves[0]) EXPECT_NEAR(std::hypot(p.x - 33, p.y - 35), 25, 0.06);
}

TEST_F(ContourTracerTest, TheModeDecidesWhichSideOfAPlateauIsOutlined) {
    // A terrace from column 1 to 3, whose two ends on the rim of the grid are always drawn.
    const Values terrace{0, 1, 1, 1, 2, 0, 1, 1, 1, 2};
    // Two successive points in the same column mean that the curve runs along that side of the
    // terrace.
    const auto passes = [&](PlateauMode mode, double column) {
        return std::ranges::any_of(trace(terrace, 5, 1, mode), [column](const Curve& curve) {
            return std::ranges::adjacent_find(
                       curve, [column](PointF p, PointF q) { return p.x == column && q.x == column; }) != curve.end();
        });
    };
    EXPECT_TRUE(passes(PlateauMode::kAbove, 1));
    EXPECT_TRUE(passes(PlateauMode::kBelow, 3));
    // The two rim ends are 2 long each and a side is 1, so one side gives 2 + 2 + 1 = 5 and both
    // sides give 6.
    EXPECT_EQ(tracedLength(terrace, 5, 1, PlateauMode::kAbove), 5);
    EXPECT_EQ(tracedLength(terrace, 5, 1, PlateauMode::kBelow), 5);
    EXPECT_EQ(tracedLength(terrace, 5, 1, PlateauMode::kOutline), 6);
}

}  // namespace
}  // namespace plotwerk::test
