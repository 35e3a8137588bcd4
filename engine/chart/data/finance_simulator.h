#pragma once

#include "base/array_view.h"

namespace plotwerk {

/// A made-up price history for sample charts: one row for each trading time, Monday to Friday from 09:30 to 16:00.
/// Weekly rows lie at the start of Mondays and monthly ones at the start of months. The arrays live as long as the
/// object.
class FinanceSimulator {
public:
    /// `resolution` is the distance of the rows in seconds, where 30 days stand for a month; below 1 there are none.
    static FinanceSimulator* create(int seed, double startTime, double endTime, int resolution);
    /// The same with a text, such as a ticker symbol, for the seed.
    static FinanceSimulator* create(const char* seed, double startTime, double endTime, int resolution);

    FinanceSimulator(const FinanceSimulator&) = delete;
    FinanceSimulator& operator=(const FinanceSimulator&) = delete;
    virtual ~FinanceSimulator() = default;
    void destroy() { delete this; }

    virtual DoubleArray getTimeStamps() const = 0;
    virtual DoubleArray getHighData() const = 0;
    virtual DoubleArray getLowData() const = 0;
    virtual DoubleArray getOpenData() const = 0;
    virtual DoubleArray getCloseData() const = 0;
    virtual DoubleArray getVolData() const = 0;

protected:
    FinanceSimulator() = default;
};

}  // namespace plotwerk
