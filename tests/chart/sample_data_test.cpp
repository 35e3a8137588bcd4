// The expected random numbers come from a separate implementation of the generator and the recipes.
#include <gmock/gmock.h>

#include <climits>
#include <cmath>
#include <vector>

#include "base/calendar_step.h"
#include "base/ownership.h"
#include "chart/data/finance_simulator.h"
#include "chart/data/ran_series.h"
#include "chart/data/ran_table.h"
#include "chart/data/random_source.h"
#include "plotwerk/data_tools.h"
#include "support/chart_time.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using Values = std::vector<double>;

constexpr int kDay = kSecondsPerDay;

// Compares element by element, so length and order must match too. The tolerance absorbs small
// differences in floating point between platforms.
auto areNear(const Values& expected) { return testing::Pointwise(testing::DoubleNear(1e-8), expected); }

/// A time in 2024, when 1 March was a Friday.
double at(int month, int day, int hour = 0, int minute = 0) { return test::timeOf(2024, month, day, hour, minute); }

// The words are compared exactly, because every later series is computed from this stream.
TEST(RandomSource, GivesTheSameStreamEverywhere) {
    const auto sample = [](int seed) {
        RandomSource random(seed);
        std::vector<uint32_t> words(40);
        for (uint32_t& word : words) word = random.nextWord();
        return std::vector{words[0], words[1], words[15], words[16], words[39]};
    };
    EXPECT_THAT(sample(1), ElementsAre(0xCC0D3331, 0x01108E1B, 0xAC11F80C, 0x4B1E82EB, 0x18B5188A));
    EXPECT_THAT(sample(-7), ElementsAre(0x22CF611A, 0x312AFBC8, 0x4C16F210, 0xEB6BBC87, 0x682FB6EC));
}

TEST(RanSeries, SeriesDrawInTurnAndStayValid) {
    const Owned<RanSeries> series(CRanSeries_create(9));
    // The walk starts at 10, changes by -5 to 5 per step and stays within 8 to 12. It is checked
    // last, after two more series were drawn, to show that later calls leave an earlier result
    // intact.
    const DoubleArray walk = series->getSeries2(3, 10, -5, 5, 8, 12);
    EXPECT_THAT(series->getGaussianSeries(1, 100, 15), areNear({122.48660095796082}));
    // The surface is stretched to fill its range, so one cell is exactly 0 and another exactly
    // 100.
    EXPECT_THAT(series->get2DSeries(3, 2, 0, 100),
                areNear({100, 21.795778402713797, 0, 48.86409460753408, 62.83242134381928, 87.34843654438131}));
    EXPECT_THAT(walk, areNear({10, 8.03775333171658, 9.37435286105013}));
}

TEST(RanSeries, DegenerateRequests) {
    const Owned<RanSeries> series(RanSeries::create(1));
    // The start value is kept even outside the bounds, and only the following values are forced to
    // 5.
    EXPECT_THAT(series->getSeries2(3, 1, -1, 1, 5, 5), ElementsAre(1, 5, 5));
    // A single cell has no spread to stretch, so it gets the middle of the range.
    EXPECT_THAT(series->get2DSeries(1, 1, 0, 100), ElementsAre(50));
    EXPECT_THAT(series->getSeries(-1, 0, 1), IsEmpty());
    // Two sides of -2 multiply to a positive 4, and 65536 * 65536 is 2^32, which wraps to 0 in 32
    // bits, so checking the product alone would not do.
    for (const int length : {0, -2, 65536}) EXPECT_THAT(series->get2DSeries(length, length, 0, 1), IsEmpty());
}

TEST(RanSeries, DatesFollowTheCalendarAndSkipWeekends) {
    // Weekend dates are passed over by repeating the step: 1 June 2024 is a Saturday, so the
    // months go from May to July. Steps of whole weeks would stay on the same weekday, so they
    // move on by days instead, from Saturday 9 March to Monday the 11th, or backwards to a Friday
    // for negative steps. The first date is kept even on a weekend.
    const struct {
        double step;
        bool weekDayOnly;
        Values dates;
    } cases[] = {
        {0.5, false, {at(3, 1), at(3, 1) + 0.5, at(3, 1) + 1}},
        {kMonthStep, false, {at(1, 15), at(2, 15), at(3, 15)}},
        {kDay, true, {at(3, 1), at(3, 4), at(3, 5)}},
        {-kDay, true, {at(3, 4), at(3, 1), at(2, 29)}},
        {kMonthStep, true, {at(5, 1), at(7, 1), at(8, 1)}},
        // These steps never leave the weekend by themselves.
        {7 * kDay, true, {at(3, 2, 9), at(3, 11, 9), at(3, 18, 9)}},
        {-14 * kDay, true, {at(3, 17, 9), at(3, 1, 9), at(2, 16, 9)}},
        {0, true, {at(3, 3), at(3, 4), at(3, 4)}},
    };
    const Owned<RanSeries> series(RanSeries::create(0));
    for (const auto& each : cases) {
        EXPECT_THAT(series->getDateSeries(3, each.dates[0], each.step, each.weekDayOnly), ElementsAreArray(each.dates))
            << each.step;
    }
    // The calendar repeats after 400 years, a whole number of weeks, so this step never leaves
    // Saturday either. The call must still end with two dates.
    EXPECT_EQ(series->getDateSeries(2, at(3, 2), 400.0 * kYearStep, true).size(), 2);
}

TEST(RanTable, OrdersItsBoundsAndIgnoresMissingColumns) {
    const Owned<RanTable> table(CRanTable_create(9, 3, 3));
    // Columns run from 0 to 2, so this call has no target, and the next one needs four columns.
    // Neither may draw random numbers: column 0 must still get the values that a RanSeries with
    // seed 9 draws first, even with its change limits swapped.
    table->setCol(3, 0, 1);
    table->setHLOCCols(0, 100, -1, 1, 0, 200);
    table->setCol2(0, 10, 5, -5, 8, 12);
    EXPECT_THAT(table->getCol(0), areNear({10, 8.03775333171658, 9.37435286105013}));
    EXPECT_THAT(table->getCol(-1), IsEmpty());
    EXPECT_THAT(table->getCol(3), IsEmpty());
}

TEST(RanTable, PricesAreRoundedByTheirSize) {
    const double cases[][2] = {{234.567, 235}, {23.4567, 23.5}, {2.34567, 2.35}, {1.23456, 1.23456}};
    const Owned<RanTable> table(RanTable::create(1, 4, 2));
    for (const auto [price, rounded] : cases) {
        // With no movement allowed, only rounding can change the price. The first row keeps the
        // start value and the second shows it rounded.
        table->setHLOCCols(0, price, 0, 0, 0, 1000);
        EXPECT_THAT(table->getCol(2), ElementsAre(price, rounded));
    }
    table->setHLOCCols(0, -100, -5, 5, 1e-308, 1000);
    EXPECT_EQ(table->getCol(3)[0], 5);
}

TEST(RanTable, SelectsRowsByDate) {
    const Owned<RanTable> table(RanTable::create(1, 2, 5));
    table->setDateCol(0, at(3, 1), kDay);
    // Equal limits of 1 make the column count 0, 1, 2, 3, 4, so each value names its row.
    table->setCol2(1, 0, 1, 1, 0, 10);
    // A column that does not exist selects nothing but must leave the rows in place, since the
    // next selection still finds three. Both of its end dates are included.
    EXPECT_EQ(table->selectDate(2, 0, 0), 0);
    EXPECT_EQ(table->selectDate(0, at(3, 2), at(3, 4)), 3);
    EXPECT_THAT(table->getCol(1), ElementsAre(1, 2, 3));
    EXPECT_EQ(table->selectDate(0, at(3, 4), at(3, 1)), 0);
    EXPECT_THAT(table->getCol(1), IsEmpty());
}

TEST(FinanceSimulator, RowsLieAtTradingTimes) {
    // Within a day, rows run from 9:30 to 16:00 on weekdays, so half hours go from Friday 16:00 to
    // Monday 9:30. Longer steps settle on Mondays or on the first of a month, at midnight, and the
    // end time itself may be a row. A step of 0, a range inside a weekend and times that are not
    // finite give no rows.
    const struct {
        int resolution;
        double start;
        double end;
        Values times;
    } cases[] = {
        {3600, at(3, 4, 8), at(3, 4, 11), {at(3, 4, 9, 30), at(3, 4, 10, 30)}},
        {1800, at(3, 1, 15, 30), at(3, 4, 9, 30), {at(3, 1, 15, 30), at(3, 1, 16), at(3, 4, 9, 30)}},
        {kDay + 5, at(3, 2, 14), at(3, 6), {at(3, 4, 9, 30), at(3, 5, 9, 30)}},
        {15 * kDay, at(3, 1), at(3, 31), {at(3, 4), at(3, 18)}},
        {kMonthStep, at(3, 15), at(5, 1), {at(4, 1), at(5, 1)}},
        {2 * kMonthStep, at(3, 1, 12), at(6, 1), {at(3, 1), at(5, 1)}},
        {60, at(3, 2), at(3, 3), {}},
        {0, at(3, 4), at(3, 5), {}},
        {INT_MAX, INFINITY, NAN, {}},
    };
    for (const auto& each : cases) {
        const Owned<FinanceSimulator> simulator(CFinanceSimulator_create(1, each.start, each.end, each.resolution));
        EXPECT_THAT(simulator->getTimeStamps(), ElementsAreArray(each.times)) << each.resolution;
        EXPECT_EQ(simulator->getVolData().size(), countOf(each.times));
    }
}

TEST(FinanceSimulator, TextSeedGivesItsOwnPrices) {
    // The range ends at midnight on 7 March, before trading starts, so there are three rows. The
    // seed includes a letter outside ASCII, whose bytes must be read alike on every platform.
    const Owned<FinanceSimulator> simulator(CFinanceSimulator_create2("ÄCME Corp.", at(3, 4), at(3, 7), kDay));
    EXPECT_THAT(simulator->getHighData(), ElementsAre(1034, 1014, 991));
    EXPECT_THAT(simulator->getLowData(), ElementsAre(988, 975, 976));
    EXPECT_THAT(simulator->getOpenData(), ElementsAre(1000, 996, 982));
    EXPECT_THAT(simulator->getCloseData(), ElementsAre(1014, 985, 978));
    EXPECT_THAT(simulator->getVolData(), areNear({1379877.267610253, 1623450.6869510398, 796860.2679429715}));
}

}  // namespace
}  // namespace plotwerk
