#pragma once

#include "base/array_view.h"

namespace plotwerk {

/// A table of sample data. The same seed and the same calls give the same data on every platform. Operations on a
/// column that does not exist do nothing.
class RanTable {
public:
    /// All values start as 0.
    static RanTable* create(int seed, int noOfCols, int noOfRows);

    RanTable(const RanTable&) = delete;
    RanTable& operator=(const RanTable&) = delete;
    virtual ~RanTable() = default;
    void destroy() { delete this; }

    /// Evenly distributed values.
    virtual void setCol(int colNo, double minValue, double maxValue) = 0;
    /// A random walk that stays within the limits.
    virtual void setCol2(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                         double upperLimit) = 0;
    /// Chart times `tickInc` seconds apart, where 30 days stand for a month and 360 for a year.
    virtual void setDateCol(int colNo, double startTime, double tickInc, bool weekDayOnly = false) = 0;
    /// Share prices in four columns from `colNo` on: high, low, open and close. A lower limit of exactly 1e-308 stands
    /// for `maxDelta`.
    virtual void setHLOCCols(int colNo, double startValue, double minDelta, double maxDelta, double lowerLimit,
                             double upperLimit) = 0;

    /// Keeps the rows from `minDate` to `maxDate` of an ascending column, and returns their number; 0 if there is no
    /// such column.
    virtual int selectDate(int colNo, double minDate, double maxDate) = 0;

    /// A view that lives as long as the table; empty if there is no such column.
    virtual DoubleArray getCol(int colNo) const = 0;

protected:
    RanTable() = default;
};

}  // namespace plotwerk
