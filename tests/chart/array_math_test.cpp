/*
 * Tests a chainable array of doubles in which a marker value stands for a missing entry. The
 * fixture creates the arrays and owns them until the test ends, so the tests can chain raw
 * pointers and hand the last one to a matcher that reads result(). Expected values are worked out
 * by hand, taken from whole-array statistics of a single window, or derived from the input itself.
 * The later tests concentrate on rounding: moving windows and lowess fits must give the same
 * answer however far from zero the data lies.
 */
#include "chart/data/array_math.h"

#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <limits>
#include <vector>

#include "base/ownership.h"
#include "plotwerk/data_tools.h"
#include "support/chart_time.h"

namespace plotwerk {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using Values = std::vector<double>;

constexpr double kNo = kNoValue;
// Tick selection marks a minor tick with the negated marker, which keeps it apart from an entry
// that is no tick at all.
constexpr double kMinor = -kNoValue;
constexpr double kNaN = NAN;

/// Hands out arrays that last to the end of the test.
class ArrayMathTest : public testing::Test {
protected:
    // When the vector grows it moves only the owning handles, so pointers returned earlier in the
    // same test stay valid.
    ArrayMath* of(const Values& values) { return made_.emplace_back(ArrayMath::create(values)).get(); }

    static double day(int month, int dayOfMonth, int hour = 0) { return test::timeOf(2024, month, dayOfMonth, hour); }

private:
    std::vector<Owned<ArrayMath>> made_;
};

// Pointwise also demands equal lengths. A NaN is near nothing, not even another NaN, so an
// expected kNo is met only by the marker itself and not by a NaN left in the result.
MATCHER_P2(IsNear, expected, tolerance, testing::PrintToString(expected)) {
    return ExplainMatchResult(testing::Pointwise(testing::DoubleNear(tolerance), expected), arg->result(),
                              result_listener);
}
auto holds(const Values& expected, double tolerance = 1e-12) { return IsNear(expected, tolerance); }

TEST_F(ArrayMathTest, ArithmeticPassesMissingValuesOn) {
    // A gap in either operand gives a gap, and NaN comes out as the marker. The fourth entry has
    // no partner and stays 4.
    EXPECT_THAT(of({1, kNaN, 3, 4})->add(Values{10, 10, kNaN}), holds({11, kNo, kNo, 4}));
    EXPECT_THAT(of({8, 6})->sub(Values{1, 2})->mul(Values{2, 3})->div(Values{7, 4}), holds({2, 3}));
    EXPECT_THAT(of({1, kNo})->add2(5)->mul2(4)->sub2(4)->div2(10), holds({2, kNo}));
    EXPECT_THAT(of({1, 2})->add2(kNo), holds({kNo, kNo}));
    // 0 / 0 takes the fallback 9, 1 / 0 becomes a gap, and 6 / 2 is an ordinary quotient.
    EXPECT_THAT(of({0, 1, 6})->financeDiv(Values{0, 0, 2}, 9), holds({9, kNo, 3}));
    // acc() sums across the gap, 1 and then 1 + 2, and leaves the gap in place. Asking replace()
    // for NaN also finds the marker.
    EXPECT_THAT(of({-1, kNo, -2})->abs()->acc()->replace(kNaN, 0), holds({1, 0, 3}));

    ArrayMath* quotients = of({1, 0})->div2(0);
    // Division by zero leaves plain IEEE results. The next operation turns the NaN into the marker
    // but lets the infinity through, which is why this uses ElementsAre and not holds().
    EXPECT_THAT(quotients->result(), ElementsAre(INFINITY, testing::IsNan()));
    EXPECT_THAT(quotients->add2(1)->result(), ElementsAre(INFINITY, kNo));
}

TEST_F(ArrayMathTest, SelectsBySign) {
    const struct {
        ArrayMath* (ArrayMath::*select)(DoubleArray, double);
        Values kept;
    } cases[] = {
        {&ArrayMath::selectGTZ, {9, 9, 1, kNo}},  {&ArrayMath::selectGEZ, {9, 0, 1, kNo}},
        {&ArrayMath::selectLTZ, {-1, 9, 9, kNo}}, {&ArrayMath::selectLEZ, {-1, 0, 9, kNo}},
        {&ArrayMath::selectEQZ, {9, 0, 9, kNo}},  {&ArrayMath::selectNEZ, {-1, 9, 1, kNo}},
    };
    // With an empty first argument the array's own signs decide. Entries that fail the test become
    // 9, and gaps remain gaps.
    for (const auto& each : cases) EXPECT_THAT((of({-1, 0, 1, kNo})->*each.select)({}, 9), holds(each.kept));
    // The signs come from the other array here: 1 keeps 5, -1 replaces 6 by 0, a missing sign
    // gives a gap, and 8 stays because no sign belongs to it.
    EXPECT_THAT(of({5, 6, 7, 8})->selectGTZ(Values{1, -1, kNo}, 0), holds({5, 0, kNo, 8}));
}

TEST_F(ArrayMathTest, SelectsTicks) {
    // Counting starts at index 1, with a major tick at every fourth index and a minor one halfway:
    // 1 and 5 are kept and 3 is minor.
    EXPECT_THAT(of({0, 1, 2, 3, 4, 5})->selectRegularSpacing(4, 2, 1), holds({kNo, 1, kNo, kMinor, kNo, 5}));
    EXPECT_THAT(of({0, 1, 2})->selectRegularSpacing(0), holds({0, kNo, kNo}));

    // With a step of 2 the days alternate between major and minor. The first entry of a day counts
    // as its start even at 20:00; the second one on 1 January does not.
    EXPECT_THAT(of({day(1, 1, 2), day(1, 1, 9), day(1, 2), kNo, day(1, 3, 20)})->selectStartOfDay(2),
                holds({day(1, 1, 2), kNo, kMinor, kNo, day(1, 3, 20)}));
    // 6 January is a Saturday, too late in its week and its month to count as their start.
    const Values days = {day(1, 6, 12), day(1, 7), day(1, 8), day(2, 2)};
    EXPECT_THAT(of(days)->selectStartOfWeek(), holds({kNo, days[1], kNo, days[3]}));
    EXPECT_THAT(of(days)->selectStartOfMonth(), holds({kNo, kNo, kNo, days[3]}));
    EXPECT_THAT(of(days)->selectStartOfYear(), holds({days[0], kNo, kNo, kNo}));
}

TEST_F(ArrayMathTest, TrimsAndInserts) {
    EXPECT_THAT(of({1, 2, 3, 4, 5})->trim(1)->trim(1, 2), holds({3, 4}));
    // A start before the array and a count beyond it are cut to what exists.
    EXPECT_THAT(of({1, 2})->trim(-3, 9), holds({1, 2}));
    EXPECT_THAT(of({1, 2})->trim(7)->result(), IsEmpty());
    // Position 10 lies past the end, so the gap is appended. Then 7 goes in twice at index 1, and
    // the count of -1 inserts nothing.
    EXPECT_THAT(of({1, 2})->insert(Values{kNaN}, 10)->insert2(7, 2, 1)->insert2(8, -1), holds({1, 7, 7, 2, kNo}));

    ArrayMath* doubled = of({1, 2});
    // The inserted values are the array's own storage, so they must survive its growing and
    // shifting: {1, 2} put at index 1 gives 1, 1, 2, 2.
    EXPECT_THAT(doubled->insert(doubled->result(), 1), holds({1, 1, 2, 2}));
}

TEST_F(ArrayMathTest, StatisticsSkipMissingValues) {
    const ArrayMath* values = of({kNo, 4, 1, 7, 7, kNaN, 1});
    // Five values are present, 1, 1, 4, 7 and 7, with sum 20 and mean 4. Their squared deviations
    // add up to 36, and stdDev() divides by 5, not by 4.
    EXPECT_THAT((Values{values->sum(), values->avg(), values->min(), values->max(), values->med()}),
                ElementsAre(20, 4, 1, 7, 4));
    EXPECT_DOUBLE_EQ(values->stdDev(), std::sqrt(36.0 / 5));
    // Among equal extremes the first index wins: 3 of the two sevens, 2 of the two ones.
    EXPECT_EQ(values->maxIndex(), 3);
    EXPECT_EQ(values->minIndex(), 2);
    // Percentiles interpolate between sorted values: 25 % of the way over three steps is position
    // 0.75, hence 1.75. A rank above 100 gives the maximum.
    EXPECT_EQ(of({4, 2, 3, 1})->percentile(25), 1.75);
    EXPECT_EQ(of({4, 2, 3, 1})->percentile(900), 4);

    const ArrayMath* none = of({kNo, kNo});
    EXPECT_THAT((Values{none->sum(), none->avg(), none->stdDev(), none->med()}), Each(0));
    // With nothing present, min() is the marker and max() its negation, while the statistics above
    // are 0. A single missing entry is its own median.
    EXPECT_THAT((Values{none->min(), -none->max(), of({kNo})->med()}), Each(kNo));
    EXPECT_EQ(none->maxIndex(), -1);
}

TEST_F(ArrayMathTest, AggregatesGroupsOverTheSource) {
    const struct {
        int method;
        double ofFirstGroup;
    } cases[] = {{kAggregateSum, 8},
                 {kAggregateAvg, 4},
                 {kAggregateStdDev, 2},
                 {kAggregateMin, 2},
                 {kAggregateMed, 4},
                 {kAggregateMax, 6},
                 {kAggregatePercentile, 3},
                 {kAggregateFirst, kNo},
                 {kAggregateLast, 2},
                 {kAggregateCount, 2},
                 {99, 4}};
    for (const auto& each : cases) {
        // The 5 at index 3 opens the second group, so the first holds NaN, 6 and 2, and the second
        // only a gap. The source is two values longer than the array; 8 and 9 pass through
        // unchanged, even when counting. Results overwrite the source buffer.
        Values source = {kNaN, 6, 2, kNo, 8, 9};
        const double* result = nullptr;
        int count = 0;
        CArrayMath_aggregate(of({kNo, kNo, kNo, 5}), source.data(), countOf(source), each.method, 25, &result, &count);
        EXPECT_EQ(result, source.data());
        EXPECT_THAT(DoubleArray(result, count),
                    ElementsAre(each.ofFirstGroup, each.method == kAggregateCount ? 0 : kNo, 8, 9))
            << each.method;
    }
}

TEST_F(ArrayMathTest, OffsetsStepOverMissingValues) {
    // Offsets count present values: index 3 receives 1, two present entries back, where counting
    // places would land on the gap. The first two places take the fill value.
    EXPECT_THAT(of({1, kNo, 2, 3, 4})->shift(2, 0), holds({0, 0, kNo, 1, 2}));
    EXPECT_THAT(of({1, 4, kNo, 9})->delta(), holds({kNo, 3, kNo, 5}));
    // 0 / 0 counts as no change, a rate of 1, while 5 / 0 is a gap.
    EXPECT_THAT(of({0, 0, 5, 10})->rate(), holds({kNo, 1, kNo, 2}));
    // The average carries over the gap: (2 + 4) / 2 = 3, then (3 + 7) / 2 = 5.
    EXPECT_THAT(of({2, kNo, 4, 7})->expAvg(0.5), holds({2, kNo, 3, 5}));
    // Offsets of zero or less and windows of one or less leave the data as it is.
    EXPECT_THAT(of({1, 2})->shift(-1, 0)->delta(0)->movAvg(1)->movMax(INT_MIN), holds({1, 2}));
}

TEST_F(ArrayMathTest, MovingStatisticsMatchThoseOfEachWindow) {
    const Values present = {5, 1, 5, 5, 3, 9, 2, 2, 8, 7, 6, 1};
    Values series = present;
    // The gap is in the series only. A window must take four present values and step over it, so
    // the expected list is built from the gapless data and receives its gap at the same index.
    series.insert(series.begin() + 5, kNo);
    const struct {
        ArrayMath* (ArrayMath::*moving)(int);
        double (ArrayMath::*whole)() const;
    } cases[] = {{&ArrayMath::movAvg, &ArrayMath::avg},
                 {&ArrayMath::movStdDev, &ArrayMath::stdDev},
                 {&ArrayMath::movMed, &ArrayMath::med},
                 {&ArrayMath::movMax, &ArrayMath::max},
                 {&ArrayMath::movMin, &ArrayMath::min}};
    for (const auto& each : cases) {
        // The first three places have fewer than four values behind them.
        Values expected(3, kNo);
        for (int i = 0; i + 4 <= countOf(present); ++i) expected.push_back((of(present)->trim(i, 4)->*each.whole)());
        expected.insert(expected.begin() + 5, kNo);
        EXPECT_THAT((of(series)->*each.moving)(4), holds(expected));
    }
}

// Sums of squares lose the digits that tell values far from zero apart.
TEST_F(ArrayMathTest, SpreadsDoNotDependOnAnOffsetTheValuesShare) {
    const Values steps = {1, 2, 3, 5, kNo, 4};
    const double third = std::sqrt(2.0 / 3), sixth = std::sqrt(14.0 / 9);
    // At 1e15 a square is about 1e30, where neighbouring doubles lie more than 1e14 apart, so
    // differences of 1 to 4 would vanish from a sum of squares.
    for (const double offset : {0.0, 1e8, -3e12, 1e15}) {
        Values values = steps;
        for (double& value : values) value = isNoValue(value) ? value : value + offset;
        EXPECT_THAT(of(values)->movStdDev(3), holds({kNo, kNo, third, sixth, kNo, std::sqrt(2.0 / 3)}, 1e-9)) << offset;
        EXPECT_NEAR(of(values)->stdDev(), std::sqrt(2.0), 1e-9) << offset;

        Values partners = values;
        // Makes the partner 2 * step + offset, an exact rising line over the values, so the
        // correlation is 1.
        for (double& value : partners) value = isNoValue(value) ? value : 2 * value - offset;
        EXPECT_THAT(of(values)->movCorr(3, partners), holds({kNo, kNo, 1, 1, kNo, 1}, 1e-9)) << offset;
    }
}

// After a value far from the rest has left the window, the windows that follow are exact again.
TEST_F(ArrayMathTest, MovingStatisticsForgetValuesThatLeftTheWindow) {
    // Doubles near 1e17 are 16 apart, so a running sum that has held this value loses the small
    // ones added to it, and subtracting it later does not bring them back. The last window is 0,
    // 1, 2.
    Values values = {1e17};
    for (int i = 0; i < 12; ++i) values.push_back(i % 3);
    Values partners;
    for (const double value : values) partners.push_back(5 - value);
    EXPECT_NEAR(of(values)->movAvg(3)->result().toVector().back(), 1, 1e-12);
    EXPECT_NEAR(of(values)->movStdDev(3)->result().toVector().back(), std::sqrt(2.0 / 3), 1e-12);
    EXPECT_NEAR(of(values)->movCorr(3, partners)->result().toVector().back(), -1, 1e-12);
}

TEST_F(ArrayMathTest, HugeWindowsNeedNoHugeBuffers) {
    // A buffer sized by the window would need about 16 GiB for doubles, and adding to INT_MAX
    // would overflow.
    for (const auto operation : {&ArrayMath::movAvg, &ArrayMath::movMed, &ArrayMath::movMax, &ArrayMath::delta}) {
        EXPECT_THAT((of({1, 2})->*operation)(INT_MAX), holds({kNo, kNo}));
    }
    EXPECT_THAT(of({1, 2})->movCorr(INT_MAX), holds({kNo, kNo}));
    EXPECT_THAT(of({1, 2})->shift(INT_MAX, 7), holds({7, 7}));
}

TEST_F(ArrayMathTest, MovingCorrelation) {
    // The missing partner removes the pair at index 2, and the last value has no partner. The
    // second full window pairs 2, 3, 1 with 4, 6, 8: -2 / sqrt(2 * 8) = -0.5.
    EXPECT_THAT(of({1, 2, 7, 3, 1, 5})->movCorr(3, Values{2, 4, kNaN, 6, 8}), holds({kNo, kNo, kNo, 1, -0.5, kNo}));
    // Without partners the values are correlated with their positions, so a steady fall gives -1.
    EXPECT_THAT(of({9, 6, 3})->movCorr(3), holds({kNo, kNo, -1}));
    EXPECT_THAT(of({9, kNo, 3})->movCorr(1, Values{1, 2}), holds({1, 1, kNo}));
}

// The expected values solve the normal equations of each weighted fit.
TEST_F(ArrayMathTest, LowessFitsLocalLinesAndDiscountsOutliers) {
    const Values x = {1, 2, 3, 4, 5, 6, 6, 8, 10, 12};
    const Values y = {2, 3.5, 5, 12, 9.5, 11, 13, 15, 21, 23};
    EXPECT_THAT(of(y)->lowess2(x, 0.6, 0),
                holds({1.3579, 3.9625, 6.5602, 9.2801, 10.7122, 11.9590, 11.9590, 15.9622, 19.7705, 23.5762}, 1e-4));
    // The two robust passes pull the fit at x = 4 from 9.2801 down to 8.6593, away from the high
    // value 12. Both points at x = 6 share one fit.
    EXPECT_THAT(of(y)->lowess2(x, 0.6, 2),
                holds({1.5278, 3.8522, 6.1992, 8.6593, 10.3859, 11.8843, 11.8843, 15.9492, 19.7437, 23.5454}, 1e-4));

    // A point needs both coordinates to take part. The three that have them, (0, 1), (2, 5) and
    // (4, 9), lie on y = 2x + 1, so their fits equal the data.
    EXPECT_THAT(of({1, 50, 5, kNo, 9, 11})->lowess2(Values{0, kNo, 2, 3, 4}, 2, 100), holds({1, kNo, 5, kNo, 9, kNo}));
    EXPECT_THAT(of({3, 8})->lowess(kNaN), holds({3, 8}));
}

/// `count` values from `start` on, `slope` apart.
Values lineOf(int count, double start, double slope) {
    Values line;
    for (int i = 0; i < count; ++i) line.push_back(start + slope * i);
    return line;
}

Values raisedBy(Values values, double offset) {
    for (double& value : values) value += offset;
    return values;
}

// Rounding leaves residuals on exact data; weighing them as outliers would drop points that the fit matches.
TEST_F(ArrayMathTest, LowessKeepsDataThatNeedsNoSmoothing) {
    const Values line = {1, 3, 5, 7, 9, 11, 13, 15};
    for (const Values& values : {line, raisedBy(line, 1e8), Values(9, 4.25)}) {
        for (const int iterations : {1, 2, 5}) {
            EXPECT_THAT(of(values)->lowess(0.5, iterations), holds(values, 1e-6)) << values[0] << " " << iterations;
        }
    }
    // Chart times in seconds lie far from zero, and so do their fits' positions.
    EXPECT_THAT(of(line)->lowess2(lineOf(countOf(line), 63113904000, 1), 0.5, 2), holds(line, 1e-6));

    // Here the median residual is not zero but noise.
    Values x, y;
    for (int i = 0; i < 6; ++i) {
        x.push_back(i * 0.1);
        y.push_back(2 * x.back() + 1);
    }
    EXPECT_THAT(of(y)->lowess2(x, 0.8, 2), holds(y, 1e-9));
}

// Thirty noisy values along a slope, one of them 30 too high.
const Values kNoisyWithOutlier = {0.72, -0.47, 0.79,  1.83,  1.24,  2.85,  2.23,  3.21,  4.71,  5.29,
                                  5.35, 4.72,  5.24,  6.24,  36.15, 7.38,  7.95,  8.35,  9.98,  8.63,
                                  11,   9.7,   11.37, 11.26, 11.23, 11.54, 13.35, 13.91, 13.23, 13.52};
// The index of 36.15, whose neighbours are 6.24 and 7.38.
constexpr int kOutlier = 14;

// Smoothing must not depend on where the values lie: far from zero the fits round to coarser steps, and that rounding
// is no reason to weigh the points differently.
TEST_F(ArrayMathTest, LowessMovesWithAnOffsetTheValuesShare) {
    Values lineWithOutlier = lineOf(30, 3, 2);
    lineWithOutlier[kOutlier] += 30;

    for (const Values& values : {kNoisyWithOutlier, lineWithOutlier}) {
        for (const int iterations : {1, 2, 4}) {
            const Values unmoved = of(values)->lowess(0.5, iterations)->result().toVector();
            for (const double offset : {1e3, 1e8, 6.3e10, -6.3e10}) {
                // The offset is taken off the fits afterwards, so only the rounding it causes can
                // set them apart from the unmoved ones. The tolerance grows with it: at 6.3e10 it
                // is about 1.3e-4, some 16 steps between neighbouring doubles.
                const Values moved = of(raisedBy(values, offset))->lowess(0.5, iterations)->result().toVector();
                EXPECT_THAT(raisedBy(moved, -offset),
                            testing::Pointwise(testing::DoubleNear(2e-15 * std::abs(offset)), unmoved))
                    << values[0] << " " << offset << " " << iterations;
            }
        }
    }

    // Robust passes leave the outlier nearly out of its neighbours' fits, and so of its own.
    const Values fits = of(raisedBy(kNoisyWithOutlier, 6.3e10))->lowess(0.5, 2)->sub2(6.3e10)->result().toVector();
    EXPECT_NEAR(fits[kOutlier], (fits[kOutlier - 1] + fits[kOutlier + 1]) / 2, 0.1);
    EXPECT_NEAR(fits[kOutlier], 6.87, 0.01);
}

// The fit of a straight line is the line, whatever the offset, the slope and the number of robust passes: rounding
// leaves residuals that must not be weighed as outliers.
TEST_F(ArrayMathTest, LowessKeepsExactLinesAtAnyOffset) {
    for (const double offset : {0.0, 1.0, 1e3, 1e8, 6.3e10, -6.3e10}) {
        // At 6.3e10 neighbouring doubles are about 7.6e-6 apart, so the slope -0.00045 moves only
        // some 59 steps a point and the stored line is visibly uneven.
        for (const double slope : {2.0, -7.0, 0.3, -0.00045}) {
            for (const int count : {8, 30}) {
                const Values line = lineOf(count, offset, slope);
                // Within a few units in the last place of the largest value.
                const double tolerance = 8 * std::numeric_limits<double>::epsilon() *
                                         std::max(std::abs(line.front()), std::abs(line.back()));
                for (const double smoothness : {0.25, 0.5, 0.66, 1.0}) {
                    for (const int iterations : {1, 2, 5}) {
                        EXPECT_THAT(of(line)->lowess(smoothness, iterations), holds(line, tolerance))
                            << offset << " + " << slope << " i, " << count << " points, " << smoothness << ", "
                            << iterations;
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace plotwerk
