/*
 * Checks how a recorder turns two sampled lines into the filled band between them, and which
 * columns of a run count as visible. The lines yield fixed values per column, the recorder samples
 * them while recording a shape, and the replayed polygons are compared as text. Colour 1 fills
 * where the first line has the smaller value and colour 2 where it has the larger; colour 4 takes
 * the place of 2 at a bridged gap.
 */
#include <climits>

#include "draw/line_obj.h"
#include "recorder_fixture.h"
#include "support/counted_level.h"

namespace plotwerk::test {
namespace {

class SampledLine final : public LineObj {
public:
    explicit SampledLine(std::vector<double> y, int firstGapColumn = 1000)
        : y_(std::move(y)), firstGapColumn_(firstGapColumn) {}

    // Sampling also sets the gap flag, so the flag describes the column sampled last. A column
    // outside the vector makes at() throw.
    double getY(double x) override {
        setGap(x >= firstGapColumn_);
        return y_.at(static_cast<size_t>(x));
    }

private:
    std::vector<double> y_;
    int firstGapColumn_;
};

class BandFill : public RecorderTest {
protected:
    Lines fill(SampledLine a, SampledLine b, int columns) {
        recorder->shape(false, &a, &b, {1, 2, 3, 4}, 0, 0, columns, 100);
        return replay();
    }

    static std::string polygon(const std::string& x, const std::string& y, int color) {
        return "polygon [ " + x + " ] [ " + y + " ] " + std::to_string(kTransparent) + " " + std::to_string(color);
    }
};

TEST_F(BandFill, StretchesMeetWhereTheLinesCross) {
    // The first line climbs 4 per column, so it passes 14 at column 1 and meets 15 a quarter
    // column later, at 1.25. Its ends are extended by half a column: 10 - 2 = 8 and 22 + 2 = 24.
    EXPECT_EQ(fill(SampledLine({10, 14, 18, 22}), SampledLine({15, 15, 15, 15}), 4),
              (Lines{polygon("-0.5 1.25 1.25 -0.5", "8 15 15 15", 1), polygon("1.25 3.5 3.5 1.25", "15 24 15 15", 2)}));
}

TEST_F(BandFill, StepLinesChangeColourAtAnUprightEdge) {
    EXPECT_EQ(fill(SampledLine({10, 10, 20, 20}), SampledLine({15, 15, 15, 15}), 4),
              (Lines{polygon("-0.5 1.5 1.5 -0.5", "10 10 15 15", 1), polygon("1.5 3.5 3.5 1.5", "20 20 15 15", 2)}));
}

TEST_F(BandFill, EveryKindOfMissingValueBreaksTheBandAlike) {
    for (const double missing : {kNoValue, std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        // Column 2 is missing, so the band stops at 1.5 and resumes at 2.5. Column 3 then stands
        // alone, has no slope to extend and stays flat at 10.
        EXPECT_EQ(fill(SampledLine({10, 12, missing, 10}), SampledLine({30, 30, 30, 30}), 4),
                  (Lines{polygon("-0.5 1.5 1.5 -0.5", "9 13 30 30", 1), polygon("2.5 3.5 3.5 2.5", "10 10 30 30", 1)}));
    }
    EXPECT_EQ(fill(SampledLine({}), SampledLine({}), 0), Lines{});
}

TEST_F(BandFill, BridgedGapsTakeTheGapColours) {
    EXPECT_EQ(fill(SampledLine({9, 9, 9}), SampledLine({5, 5, 5}, 2), 3),
              (Lines{polygon("-0.5 1.5 1.5 -0.5", "9 9 5 5", 2), polygon("1.5 2.5 2.5 1.5", "9 9 5 5", 4)}));
}

TEST_F(BandFill, IsClampedThenMovedThenSwapped) {
    SampledLine a({-50});
    SampledLine b({1e300});
    recorder->shape(true, &a, &b, {1, 2, 3, 4}, 100, 200, 1, 20);
    // Clamping leaves the values at 0.5 and 19.5, half a unit inside the height of 20, and 200 is
    // added. Column 0 spans -0.5 to 0.5 and moves by 100. The swap comes last, so the values end
    // up in the x list.
    EXPECT_EQ(replay(), Lines{polygon("200.5 200.5 219.5 219.5", "99.5 100.5 100.5 99.5", 1)});
}

TEST_F(BandFill, ARunOfMillionsOfColumnsIsSampledAFewColumnsApartFromEndToEnd) {
    CountedLevel a(10);
    CountedLevel b(20);
    // 128 columns apart, and at the last column; the band reaches half a column past each end, as ever.
    recorder->shape(false, &a, &b, {1, 2, 3, 4}, 0, 0, 1 << 26, 100);
    EXPECT_EQ(a.calls, kMostColumnSteps + 1);
    EXPECT_EQ(b.calls, kMostColumnSteps + 1);
    EXPECT_EQ(replay(), Lines{polygon("-0.5 6.71089e+07 6.71089e+07 -0.5", "10 10 20 20", 1)});
}

TEST(VisibleColumns, AreThoseWithinTheMarginOfTheSurface) {
    // Offsets and margins near the limits of int need 64-bit sums: with offset INT_MIN the first
    // column is 2^31 - 20, which is INT_MAX - 19. A run wholly outside gives an empty range, at
    // its end or at 0.
    const struct {
        int offset, columns, extent;
        int64_t margin;
        int first, end;
    } cases[] = {
        {20, 100, 160, 20, 0, 100},
        {20, 1000, 160, 20, 0, 160},
        {-1000, 1100, 160, 20, 980, 1100},
        {-5000, 100, 160, 20, 100, 100},
        {500, 100, 160, 20, 0, 0},
        {20, INT_MAX - 20, 160, int64_t{1} << 40, 0, INT_MAX - 20},
        {INT_MIN, INT_MAX, INT_MAX, 20, INT_MAX - 19, INT_MAX},
        {0, -5, 160, 20, 0, 0},
    };
    for (const auto& c : cases) {
        const ColumnRange range = visibleColumns(c.offset, c.columns, c.extent, c.margin);
        EXPECT_EQ(range.first, c.first) << c.offset << ' ' << c.columns;
        EXPECT_EQ(range.end, c.end) << c.offset << ' ' << c.columns;
    }
}

}  // namespace
}  // namespace plotwerk::test
