// Choosing the texts of the labels that stand for values.
#pragma once

#include <climits>
#include <string>
#include <vector>

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {

/// A label format with the ticks that it is for, or a condition for the formats that follow it.
struct MultiFormatEntry {
    std::string format;  ///< A template, or the word of a condition.
    int filter = 0;
    int labelSpan = 1;
    bool promoteFirst = false;
    double operand = kNoValue;  ///< Only a condition has one.

    bool isCondition() const { return !isNoValue(operand); }
};

/// No format wants the tick.
inline constexpr int kFormatUnselected = -1;
/// A format wants the tick, but another label is too near.
inline constexpr int kFormatBlocked = INT_MAX;

/// For each tick, the index of its format or one of the two marks above.
std::vector<int> selectLabelFormats(const std::vector<MultiFormatEntry>& formats, DoubleArray ticks);

/// The positions of the ticks that pass a filter of `Chart::encodeFilter`, ascending.
std::vector<int> filterTicks(int filter, DoubleArray ticks);
/// Whether a format with this filter ends the list of formats.
bool isFinalFilter(int filter);

/// The number of decimals that tells the ticks apart, or -1 where no one number suits them all.
int labelPrecision(DoubleArray ticks, bool logarithmic);

/// The shortest format that shows what these chart times differ in.
const char* dateLabelFormat(DoubleArray ticks, bool timeOnSecondLine);

}  // namespace plotwerk
