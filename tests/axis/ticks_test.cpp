// The tick arithmetic, without an axis.
#include <cmath>

#include "axis/axis_fixture.h"
#include "axis/scale/date_scale.h"
#include "axis/scale/linear_scale.h"
#include "axis/scale/log_scale.h"
#include "axis/scale/time_step.h"

namespace plotwerk::test {
namespace {

constexpr double kHour = kSecondsPerHour;
constexpr double kDay = kSecondsPerDay;

// The tolerance is relative to the expected value, the second of the pair, so an expected 0 is
// matched by exactly 0.
MATCHER(IsClose, "") { return std::abs(std::get<0>(arg) - std::get<1>(arg)) <= std::abs(std::get<1>(arg)) * 1e-13; }
// Pointwise also fails when the two lists differ in length, so a surplus or lacking tick is
// noticed.
auto areClose(const Values& expected) { return testing::Pointwise(IsClose(), expected); }

Values endsOf(const TickedRange& scale) { return {scale.range.lower, scale.range.upper}; }

// The zero params switch off the extension of both ends and the pull towards zero, so that the
// expected ends follow from the data and the rounding alone.
ScaleRequest unextended(TickGeneratorType generator, AutoSwitch rounding = kSwitchAuto, double minTickInc = 0) {
    return {.generator = generator,
            .params = {0, 0, 0},
            .roundMax = rounding,
            .roundMin = rounding,
            .minTickInc = minTickInc};
}

// A table row: the request, the data and the counts, then what computeTicks() should give for
// them. The counts are the major intervals to aim for and the minor intervals within each. The
// ends keep the direction of the data, whereas linear ticks are listed upwards even on a
// descending scale, and log ticks start from the one nearest zero.
struct ScaleCase {
    const char* name;
    ScaleRequest request;
    ScaleRange data;
    TickCounts counts;
    Values ends;
    Values major;
    Values minor = {};
};

void check(const std::vector<ScaleCase>& cases) {
    for (const ScaleCase& each : cases) {
        SCOPED_TRACE(each.name);
        const TickedRange scale = computeTicks(each.request, each.data, each.counts);
        EXPECT_THAT(endsOf(scale), areClose(each.ends));
        EXPECT_THAT(scale.ticks.major, areClose(each.major));
        EXPECT_THAT(scale.ticks.minor, areClose(each.minor));
    }
}

TEST(NiceStep, RoundsUpToOneTwoOrFive) {
    // An excess as tiny as that of 2.00000005 is taken for rounding error and stays at 2, while
    // 2.001 goes up to 5.
    const double cases[][2] = {{0.3, 0.5}, {7, 10}, {2.00000005, 2}, {2.001, 5}, {0.02, 0.02}, {1000, 1000}};
    for (const auto [wanted, step] : cases) EXPECT_DOUBLE_EQ(niceStep(wanted), step) << wanted;
    EXPECT_EQ(niceSteps(45, 1).minor, 50);
    // The major step is 50, and the minor one must divide it: a quarter is 12.5, and since the
    // next round step, 20, does not fit into 50, it becomes 25.
    EXPECT_EQ(niceSteps(45, 4).minor, 25);
    EXPECT_EQ(niceSteps(45, 5).minor, 10);
}

TEST(LinearTicks, AutomaticScales) {
    // The step is the span over the wanted intervals, rounded up: 3 to 97 in 5 gives 18.8, hence
    // 20. It grows further if rounding the ends outward makes too many intervals: -3 to 97 in 10
    // gives 10, but -10 to 100 would take 11 intervals, so the step becomes 20.
    const ScaleRequest plain = unextended(kLinearTicks);
    // The lower end is extended by 0.2 of the span, or pulled to 0 if it is within 0.8 of the
    // upper end. So 60 of 100 goes to 0, while 90 of 100 moves to 88 and is rounded down to 85.
    const ScaleRequest nearZero = {.params = {0, 0.2, 0.8}};
    // A least increment of 25 lifts the step of 20 to 50, and one of 3 lifts a minor step of 1 to
    // 5. Where no multiple of 50 lies between 3 and 7, the ends themselves become the ticks. In
    // the row with a default request, the extension of the lower end stops at 0 rather than
    // crossing it.
    check({
        {"rounded outward", plain, {3, 97}, {5, 1}, {0, 100}, {0, 20, 40, 60, 80, 100}},
        {"zero on a tick", plain, {-3, 97}, {10, 1}, {-20, 100}, {-20, 0, 20, 40, 60, 80, 100}},
        {"not rounded", unextended(kLinearTicks, kSwitchOff), {-3, 47}, {5, 1}, {-3, 47}, {0, 10, 20, 30, 40}},
        {"descending", plain, {19, 1}, {2, 2}, {20, 0}, {0, 10, 20}, {5, 15}},
        {"one interval", plain, {0, 9}, {1, 5}, {0, 10}, {0, 10}, {2, 4, 6, 8}},
        {"no tick inside", unextended(kLinearTicks, kSwitchOff, 50), {3, 7}, {5, 1}, {3, 7}, {3, 7}},
        {"least major step", unextended(kLinearTicks, kSwitchAuto, 25), {0, 97}, {5, 4}, {0, 100}, {0, 50, 100}},
        {"least minor step", unextended(kLinearTicks, kSwitchAuto, 3), {0, 20}, {2, 10}, {0, 20}, {0, 10, 20}, {5, 15}},
        {"all zero", plain, {0, 0}, {2, 1}, {0, 100}, {0, 50, 100}},
        {"one value", plain, {-4, -4}, {2, 1}, {-6, -2}, {-6, -4, -2}},
        {"not extended across zero", {}, {3, 97}, {3, 1}, {0, 150}, {0, 50, 100, 150}},
        {"pulled to zero", nearZero, {60, 100}, {2, 1}, {0, 100}, {0, 50, 100}},
        {"too far from zero", nearZero, {90, 100}, {3, 1}, {85, 100}, {85, 90, 95, 100}},
    });
}

TEST(LinearTicks, GivenSteps) {
    // The last argument chooses where the walk begins: at the start of the range itself if true,
    // at a multiple of the step if false.
    EXPECT_THAT(fixedLinearTicks({3, 20}, {7, 0}, true)->major, ElementsAre(3, 10, 17));
    EXPECT_THAT(fixedLinearTicks({3, 20}, {7, 0}, false)->major, ElementsAre(7, 14));
    // The walk goes down from 20, yet its ticks are listed upwards. A step whose sign leads away
    // from the end gives no result at all, as the next check shows.
    EXPECT_THAT(fixedLinearTicks({20, 3}, {-7, 0}, true)->major, ElementsAre(6, 13, 20));
    EXPECT_FALSE(fixedLinearTicks({20, 3}, {7, 0}, true));
    // 9 would crowd the major tick at 10.
    EXPECT_THAT(fixedLinearTicks({0, 10}, {10, 3}, true)->minor, ElementsAre(3, 6));

    // Adding 0.1 again and again would leave tiny errors, so the exact comparisons below demand a
    // clean 0 and 0.3.
    const Values tenths = fixedLinearTicks({-0.3, 0.3}, {0.1, 0}, true)->major;
    ASSERT_EQ(tenths.size(), 7u);
    EXPECT_EQ(tenths[3], 0);
    EXPECT_EQ(tenths[6], 0.3);

    const Ticks dense = *fixedLinearTicks({0, 1e9}, {1, 0.25}, true);
    EXPECT_EQ(dense.major.size() + dense.minor.size(), 10'000u);
}

/// The walk keeps at most 10,000 ticks, major and minor together, and says when that left some of the range bare.
TEST(LinearTicks, SayWhetherTheyStopShortOfTheEnd) {
    struct Case {
        const char* name;
        ScaleRange range;
        TickSteps steps;
        bool stoppedShort;
    };
    // The rows stand in pairs on either side of the limit: 0 to 9999 in ones needs exactly 10,000
    // ticks, and 0 to 10000 needs one more, upwards or downwards.
    const Case cases[] = {
        {"10,000 majors", {0, 9999}, {1, 0}, false},
        {"10,001 majors", {0, 10000}, {1, 0}, true},
        // 3,334 majors and 6,666 minors; the minors that would follow the last major lie beyond the range.
        {"10,000 with minors", {0, 3333.2}, {1, 1.0 / 3}, false},
        {"more with minors", {0, 3333.4}, {1, 1.0 / 3}, true},
        {"descending", {10000, 0}, {-1, 0}, true},
    };
    for (const Case& each : cases) {
        const Ticks ticks = *fixedLinearTicks(each.range, each.steps, true);
        EXPECT_EQ(ticks.stoppedShort, each.stoppedShort) << each.name;
        // Complete walks must fill the limit exactly, which proves that the ten-thousandth tick is
        // still kept.
        if (!each.stoppedShort) {
            EXPECT_EQ(ticks.major.size() + ticks.minor.size(), 10'000u) << each.name;
        }
    }
}

TEST(LogTicks, AutomaticScales) {
    // Over two decades, steps of 1, 2 and 5 would make 6 intervals. That is too many where 4 are
    // wanted, so whole decades are used; with 10 wanted, the ladder from 1 to 1000 fits with its
    // 9.
    const ScaleRequest plain = unextended(kLogTicks);
    // An end that is zero or has the wrong sign is replaced by one four decades nearer zero than
    // the other end: 1000 gives 0.1, and 100 gives 0.01. A short range such as 20 to 60 gets
    // evenly spaced ticks, unless rounding would take it to zero: 15 to 90 in steps of 50 would
    // start at 0, so it falls back to 10 and 100. A least increment of 5 keeps ticks below it
    // away, which lifts the lower end from 0.1 to 10.
    check({
        {"decades",
         plain,
         {1, 100},
         {4, 12},
         {1, 100},
         {1, 10, 100},
         {2, 3, 4, 5, 6, 7, 8, 9, 20, 30, 40, 50, 60, 70, 80, 90}},
        {"few minor ticks", plain, {1, 100}, {4, 2}, {1, 100}, {1, 10, 100}, {2, 5, 20, 50}},
        {"extended",
         {.generator = kLogTicks},
         {3, 300},
         {10, 1},
         {1, 1000},
         {1, 2, 5, 10, 20, 50, 100, 200, 500, 1000}},
        {"digits", plain, {3.5, 25}, {30, 1}, {3, 30}, {3, 4, 5, 6, 7, 8, 9, 10, 20, 30}},
        {"several decades a step", plain, {1, 1e12}, {2, 4}, {1, 1e12}, {1, 1e6, 1e12}, {1e3, 1e9}},
        {"least tick", unextended(kLogTicks, kSwitchAuto, 5), {0.1, 1000}, {4, 1}, {10, 1000}, {10, 100, 1000}},
        {"short range", plain, {20, 60}, {2, 1}, {20, 60}, {20, 40, 60}},
        {"short range that would reach zero", plain, {15, 90}, {2, 1}, {10, 100}, {10, 100}},
        {"mixed signs", plain, {-5, 1000}, {2, 1}, {0.1, 1000}, {0.1, 10, 1000}},
        {"negative", plain, {-1000, 5}, {2, 1}, {-1000, -0.1}, {-0.1, -10, -1000}},
        {"from zero", plain, {0, 100}, {2, 1}, {0.01, 100}, {0.01, 1, 100}},
    });
}

TEST(LogTicks, GivenFactors) {
    EXPECT_THAT(fixedLogTicks({3, 1000}, {10, 0}, true)->major, areClose({3, 30, 300}));
    // Without starting at the end itself, the walk uses powers of the factor, so 3 gets no tick.
    EXPECT_THAT(fixedLogTicks({3, 1000}, {10, 0}, false)->major, areClose({10, 100, 1000}));
    EXPECT_THAT(fixedLogTicks({-1, -100}, {10, 0}, true)->major, areClose({-1, -10, -100}));
    // Multiplying by 10 leads away from 1, so there is no result. The ladders below work in both
    // directions, because they name a pattern of digits rather than a factor.
    EXPECT_FALSE(fixedLogTicks({100, 1}, {10, 0}, true));
    for (const ScaleRange range : {ScaleRange{1, 10}, ScaleRange{10, 1}}) {
        const Ticks ladders = *fixedLogTicks(range, {kLadder125, kDigitLadder}, true);
        EXPECT_THAT(ladders.major, areClose({1, 2, 5, 10}));
        EXPECT_THAT(ladders.minor, areClose({3, 4, 6, 7, 8, 9}));
    }
}

TEST(TimeSteps, FollowTheCalendar) {
    // A month step keeps the day number and lets it run over: 31 February is 3 March in 2023, but
    // 2 March in the leap year 2024.
    EXPECT_EQ(addTimeStep(timeOf(2023, 1, 31), kMonthStep), timeOf(2023, 3, 3));
    EXPECT_EQ(addTimeStep(timeOf(2024, 1, 31), kMonthStep), timeOf(2024, 3, 2));
    // Year and month steps can be added together and negated, so this goes back 13 months.
    EXPECT_EQ(addTimeStep(timeOf(2024, 3, 1), -kYearStep - kMonthStep), timeOf(2023, 2, 1));
    EXPECT_EQ(addTimeStep(timeOf(2024, 1, 31), 10 * kDay), timeOf(2024, 2, 10));

    EXPECT_EQ(timeStep(10), 10);
    EXPECT_EQ(timeStep(15), 15);
    // 40,000 seconds are a little over 11 hours, and the next step in use is 12 hours; a sixth of
    // that is 2 hours.
    EXPECT_EQ(timeStep(40'000), 12 * kHour);
    EXPECT_EQ(timeSteps(40'000, 6).minor, 2 * kHour);
    // 4e8 seconds are between 12 and 13 years, which is rounded up to 20.
    EXPECT_EQ(timeStep(4e8), 20.0 * kYearStep);
}

TEST(DateTicks, AutomaticScales) {
    // With no params given, date scales keep the ends of the data, so ticks may begin and stop
    // inside them.
    const ScaleRequest exact = {.generator = kDateTicks};
    const ScaleRequest rounded = unextended(kDateTicks, kSwitchOn);
    const auto day = [](int month, int dayOfMonth, int hour = 0) { return timeOf(2024, month, dayOfMonth, hour); };
    // Ticks fall on calendar boundaries: from 9 o'clock on 1 May in steps of 4 days, the first is
    // the next midnight, 2 May. Half-year ticks fall in January and July wherever the data begins.
    // An extension of 0.1 on the two hours from 1 to 3 o'clock gives 3:12, which is rounded up to
    // 4, while the lower end, which has no extension, stays as it is.
    check({
        {"months",
         exact,
         {day(1, 20), day(4, 29)},
         {5, 1},
         {day(1, 20), day(4, 29)},
         {day(2, 1), day(3, 1), day(4, 1)}},
        {"rounded",
         rounded,
         {day(1, 20), day(3, 9)},
         {2, 1},
         {day(1, 1), day(4, 1)},
         {day(1, 1), day(2, 1), day(3, 1), day(4, 1)}},
        {"half years from January",
         exact,
         {timeOf(2022, 2, 10), day(1, 11)},
         {4, 1},
         {timeOf(2022, 2, 10), day(1, 11)},
         {timeOf(2022, 7, 1), timeOf(2023, 1, 1), timeOf(2023, 7, 1), day(1, 1)}},
        {"first tick as early as can be",
         exact,
         {day(5, 1, 9), day(5, 12)},
         {3, 1},
         {day(5, 1, 9), day(5, 12)},
         {day(5, 2), day(5, 6), day(5, 10)}},
        {"days for half days",
         exact,
         {day(5, 1), day(5, 3)},
         {4, 1},
         {day(5, 1), day(5, 3)},
         {day(5, 1), day(5, 2), day(5, 3)},
         {day(5, 1, 12), day(5, 2, 12)}},
        {"an extended end is rounded",
         {.generator = kDateTicks, .params = {0.1, kNoValue, 0}},
         {day(5, 1, 1), day(5, 1, 3)},
         {3, 1},
         {day(5, 1, 1), day(5, 1, 4)},
         {day(5, 1, 1), day(5, 1, 2), day(5, 1, 3), day(5, 1, 4)}},
        {"one time, before the calendar", exact, {-5, -5}, {2, 1}, {0, 120}, {0, 60, 120}},
    });
}

TEST(DateTicks, GivenStepsStartAtCalendarBoundariesUnlessRounded) {
    const ScaleRange days = {timeOf(2024, 2, 27, 15, 30), timeOf(2024, 2, 29, 12)};
    // Starting at the end itself keeps the time of day, 15:30, and a third tick on 29 February
    // would lie beyond noon. The next check starts at midnight instead.
    EXPECT_THAT(fixedDateTicks(days, {kDay, 0}, true)->major, ElementsAre(days.lower, days.lower + kDay));
    EXPECT_THAT(fixedDateTicks(days, {kDay, 0}, false)->major, ElementsAre(timeOf(2024, 2, 28), timeOf(2024, 2, 29)));
    // The months are counted from 1 February, the start of the month in which the range begins, so
    // the first tick inside is 1 May.
    EXPECT_THAT(fixedDateTicks({days.lower, timeOf(2024, 9, 1)}, {3 * kMonthStep, 0}, false)->major,
                ElementsAre(timeOf(2024, 5, 1), timeOf(2024, 8, 1)));
    EXPECT_THAT(fixedDateTicks({days.lower, timeOf(2026, 9, 1)}, {kYearStep, 0}, false)->major,
                ElementsAre(timeOf(2025, 1, 1), timeOf(2026, 1, 1)));
}

TEST(DateTicks, SteppingBackJumpsAndStopsWhenStuck) {
    const TimeTickGenerator generator;
    const double lower = timeOf(1900, 1, 1);
    // The search steps back from its second argument to the first tick at or before its first one.
    // A century in steps of 2 seconds is over 1.5 billion steps, so it has to jump most of the
    // way.
    EXPECT_EQ(generator.getFirstTick(lower + 0.5, timeOf(2000, 1, 1), 2), lower);
    EXPECT_EQ(generator.getFirstTick(timeOf(1999, 2, 10), timeOf(2000, 1, 1), 3 * kMonthStep), timeOf(1999, 1, 1));
    // With a step this small the search gets nowhere, and it returns the time it set out from
    // instead of looping on.
    EXPECT_EQ(generator.getFirstTick(lower, lower + 1, 0.00001), lower + 1);
}

TEST(DateTicks, StepsAreNoFinerThanTimesCanBe) {
    const double time = timeOf(2024, 5, 1);
    // Twenty intervals over 0.0002 seconds would want steps of 0.00001, but the result has steps
    // of 0.0001 and no minor ticks. The comparison allows for times of this size not holding such
    // fractions exactly.
    const TickedRange scale = computeTicks(unextended(kDateTicks, kSwitchOn), {time + 0.5, time + 0.5002}, {20, 5});
    EXPECT_THAT(scale.ticks.major,
                testing::Pointwise(testing::DoubleNear(2e-5), {time + 0.5, time + 0.5001, time + 0.5002}));
    EXPECT_THAT(scale.ticks.minor, IsEmpty());
}

TEST(Ticks, ExtremeRangesGiveFiniteScales) {
    // These cover the smallest positive double, spans that overflow, a single huge value, and ends
    // so close together that hardly a double fits between them.
    const ScaleRange ranges[] = {{0, 1e-300},           {0, 5e-324},     {-1e300, 1e300},
                                 {-1.69e308, 1.69e308}, {1e-300, 1e300}, {1e300, 1e300},
                                 {1e15, 1e15 + 1},      {0, 1e17},       {1, 1 + 3e-16}};
    for (const TickGeneratorType generator : {kLinearTicks, kDateTicks, kLogTicks}) {
        for (const ScaleRange range : ranges) {
            SCOPED_TRACE(testing::Message() << generator << ": " << range.lower << " to " << range.upper);
            const TickedRange scale = computeTicks({.generator = generator, .roundMax = kSwitchOn}, range, {10, 5});
            EXPECT_THAT(endsOf(scale), testing::Each(testing::Truly(isUsableValue)));
            // An empty list of ticks passes as well: the check is that no infinity or NaN gets
            // out, not that ticks were found.
            EXPECT_THAT(scale.ticks.major, testing::Each(testing::Truly(isUsableValue)));
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
