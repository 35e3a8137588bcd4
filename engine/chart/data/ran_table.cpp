/*
 * Holds a table of equally long columns that callers fill one by one, or four at a time for
 * prices, and can then cut to a range of dates. The random fills share one source, so their order
 * decides the data. Column numbers are checked before use, and a wrong one leaves the table as it
 * is.
 */
#include "chart/data/ran_table.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "chart/data/sample_data.h"

namespace plotwerk {
namespace {

// Passed as the lower limit, exactly this value asks setHLOCCols to use the largest delta instead.
constexpr double kLowerLimitFromDelta = 1e-308;

RandomWalk withOrderedDeltas(RandomWalk walk) {
    if (walk.maxDelta < walk.minDelta) std::swap(walk.minDelta, walk.maxDelta);
    return walk;
}

class RanTableImpl final : public RanTable {
public:
    RanTableImpl(int seed, int columnCount, int rowCount)
        : random_(seed), columns_(std::max(columnCount, 0), std::vector<double>(std::max(rowCount, 0))) {}

    void setCol(int colNo, double minValue, double maxValue) override {
        if (maxValue < minValue) std::swap(minValue, maxValue);
        fillUniform(column(colNo), random_, minValue, maxValue);
    }

    void setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                 double upperLimit) override {
        fillRandomWalk(column(colNo), random_,
                       withOrderedDeltas({startValue, minDelta, maxDelta, lowerLimit, upperLimit}));
    }

    void setDateCol(int colNo, double startTime, double tickInc, bool weekDayOnly) override {
        fillDates(column(colNo), startTime, tickInc, weekDayOnly);
    }

    void setHLOCCols(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                     double upperLimit) override {
        // The first check also keeps colNo + 3 from overflowing. Testing both ends covers the two
        // columns between, so prices are filled in all four or none.
        if (!hasIndex(columns_, colNo) || !hasIndex(columns_, colNo + 3)) return;
        // Uses `maxDelta` as passed, before the deltas are put in order.
        if (lowerLimit == kLowerLimitFromDelta) lowerLimit = maxDelta;
        fillPrices({column(colNo), column(colNo + 1), column(colNo + 2), column(colNo + 3)}, random_,
                   withOrderedDeltas({startValue, minDelta, maxDelta, lowerLimit, upperLimit}));
    }

    int selectDate(int colNo, double minDate, double maxDate) override {
        if (!hasIndex(columns_, colNo)) return 0;
        const std::span<double> dates = column(colNo);
        const auto first = std::ranges::lower_bound(dates, minDate) - dates.begin();
        // The binary searches need ascending dates, and both limits are inclusive: of 10, 20, 30,
        // 40 the range 15 to 30 keeps rows 1 and 2. A reversed range ends up empty, not negative.
        const auto end = std::max(std::ranges::upper_bound(dates, maxDate) - dates.begin(), first);
        for (std::vector<double>& values : columns_) {
            // The tail goes first, because `end` counts from the old beginning. Every column is
            // cut alike, so rows still match.
            values.resize(end);
            values.erase(values.begin(), values.begin() + first);
        }
        return static_cast<int>(end - first);
    }

    DoubleArray getCol(int colNo) const override { return hasIndex(columns_, colNo) ? columns_[colNo] : DoubleArray(); }

private:
    /// Empty if there is no such column, so that filling it draws nothing.
    std::span<double> column(int index) { return hasIndex(columns_, index) ? columns_[index] : std::span<double>(); }

    RandomSource random_;
    std::vector<std::vector<double>> columns_;
};

}  // namespace

RanTable* RanTable::create(int seed, int noOfCols, int noOfRows) { return new RanTableImpl(seed, noOfCols, noOfRows); }

}  // namespace plotwerk
