/*
 * Decides which ticks get which label format, and what precision or date format suits them.
 * selectLabelFormats walks the format list once: a condition turns the formats after it on or off,
 * and each format that is on offers itself to the ticks that pass its filter. LabelSpacer takes
 * offers in order, so an earlier format keeps its ticks and a later one gets what room is left.
 * Only then is at most one label promoted. The precision and date choices work from the tick
 * values and keep no state.
 */
#include "axis/labels/label_formats.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string_view>

#include "base/calendar_step.h"

namespace plotwerk {
namespace {

// ---- Conditions ----

bool isAligned(double value, double unit) {
    // Months and years vary in length, so the calendar decides: midnight on the first of a month,
    // or of January.
    if (unit == kMonthStep || unit == kYearStep) {
        if (std::fmod(value, kSecondsPerDay) != 0) return false;
        const nqv::DateTime date(truncToInt64(value));
        return date.getDay() == 1 && (unit == kMonthStep || date.getMonth() == 1);
    }
    // A unit of 0 makes the remainder NaN, so nothing is aligned to it.
    if (unit == std::floor(unit) && std::abs(unit) <= INT_MAX) return std::fmod(value, unit) == 0;

    const double size = std::abs(unit);
    const double remainder = std::fmod(std::abs(value), size);
    const double tolerance = size / 1e8;
    // The remainder of 0.3 by 0.1 comes out just under 0.1 instead of 0, which the second test
    // catches.
    return remainder < tolerance || remainder > size - tolerance;
}

/// A word that is no condition holds.
bool conditionHolds(std::string_view word, double operand, DoubleArray ticks, bool previousHeld) {
    // Negates the result of the condition before it, which may itself be an else.
    if (word == "else") return !previousHeld;
    if (word == "false") return false;
    if (word == "align") {
        return std::all_of(ticks.begin(), ticks.end(), [&](double v) { return isNoValue(v) || isAligned(v, operand); });
    }

    double magnitude = 0;
    // Comparisons look at the largest absolute value: ticks of -50 and 20 satisfy > 40.
    for (const double tick : ticks) magnitude = std::max(magnitude, std::abs(tick));
    if (word == ">") return magnitude > operand;
    if (word == "<") return magnitude < operand;
    if (word == ">=") return magnitude >= operand;
    if (word == "<=") return magnitude <= operand;
    if (word == "=" || word == "==") return magnitude == operand;
    if (word == "<>" || word == "!=") return magnitude != operand;
    return true;
}

// ---- Formats ----

bool isFormatIndex(int choice) { return choice != kFormatUnselected && choice != kFormatBlocked; }

/// Hands out formats to ticks so that each label keeps its span, in ticks, from every other.
class LabelSpacer {
public:
    explicit LabelSpacer(int tickCount) : choices_(tickCount, kFormatUnselected), covered_(tickCount) {}

    void offer(int position, int format, int span) {
        // A blocked tick may still take a later format with a shorter span.
        if (isFormatIndex(choices_[position])) return;
        const int first = std::max(position - span + 1, 0);
        // Capping the span before adding it keeps a huge one from overflowing.
        const int end = position + std::min(span, countOf(choices_) - position);
        const auto neighbour = labelled_.lower_bound(first);
        // Both spans count: covered_ says that another label reaches this tick, the neighbour that
        // this label would reach another.
        if (covered_[position] || (neighbour != labelled_.end() && *neighbour < end)) {
            choices_[position] = kFormatBlocked;
            return;
        }
        choices_[position] = format;
        labelled_.insert(position);
        std::fill(covered_.begin() + first, covered_.begin() + end, true);
    }

    std::vector<int> takeChoices() { return std::move(choices_); }

private:
    std::vector<int> choices_;
    std::vector<bool> covered_;  ///< Within the span of a label.
    std::set<int> labelled_;
};

/// The format that the first label of `format` takes: the nearest earlier one that does not itself promote, else the
/// first of all. `enabled` lists the formats whose conditions hold, ascending.
int promote(int format, const std::vector<MultiFormatEntry>& formats, const std::vector<int>& enabled) {
    const auto nearest = std::find_if(enabled.rbegin(), enabled.rend(),
                                      [&](int other) { return other < format && !formats[other].promoteFirst; });
    return nearest != enabled.rend() ? *nearest : enabled.front();
}

// ---- Precision ----

/// The decimals that the first four digits of the fraction need.
int decimalsOfValue(double value) {
    // 0.25 gives 2500 and so 2 decimals; 0.99996 rounds to 10000 and counts as whole.
    const int digits = roundToInt((value - std::floor(value)) * 10000);
    if (digits < 1 || digits > 9999) return 0;
    return digits % 1000 == 0 ? 1 : digits % 100 == 0 ? 2 : digits % 10 == 0 ? 3 : 4;
}

/// The decimals that the first three significant digits of a step need.
int decimalsOfStep(double step) {
    if (step == 0) return 0;
    const int leading = ceilToInt(-std::log10(step));
    if (leading < 0) return 0;
    // A step of 0.25 gives leading 1 and digits 250, so 2 decimals; 0.09999 rounds up to 1000, so
    // 1.
    const int digits = roundToInt(step * std::pow(10.0, leading + 2));
    return digits > 999 ? leading - 1 : digits % 100 == 0 ? leading : digits % 10 == 0 ? leading + 1 : leading + 2;
}

}  // namespace

std::vector<int> selectLabelFormats(const std::vector<MultiFormatEntry>& formats, DoubleArray ticks) {
    LabelSpacer spacer(ticks.size());
    std::vector<int> enabled;
    bool holds = true;
    for (int index = 0; index < countOf(formats); ++index) {
        const MultiFormatEntry& entry = formats[index];
        if (entry.isCondition()) holds = conditionHolds(entry.format, entry.operand, ticks, holds);
        if (entry.isCondition() || !holds) continue;

        enabled.push_back(index);
        // An empty format claims no tick, but stays in `enabled` and so can be what a label is
        // promoted to.
        if (entry.format.empty()) continue;
        for (const int position : filterTicks(entry.filter, ticks)) spacer.offer(position, index, entry.labelSpan);
        // A final format behind a failed condition was skipped above, so it does not end the list.
        if (isFinalFilter(entry.filter)) break;
    }

    std::vector<int> choices = spacer.takeChoices();
    const auto first = std::find_if(choices.begin(), choices.end(),
                                    [&](int choice) { return isFormatIndex(choice) && formats[choice].promoteFirst; });
    if (first != choices.end()) *first = promote(*first, formats, enabled);
    return choices;
}

int labelPrecision(DoubleArray ticks, bool logarithmic) {
    constexpr double kAlmostTen = 9.9999;
    if (ticks.size() < 2) return -1;

    int precision = decimalsOfValue(ticks.front());
    double largestStep = 0;
    double smallestStep = 1.7e300;
    for (int i = 1; i < ticks.size(); ++i) {
        const double step = std::abs(ticks[i] - ticks[i - 1]);
        largestStep = std::max(largestStep, step);
        smallestStep = std::min(smallestStep, step);
        // Ticks 1, 10 and 100 step by 9 and 90, which no one precision suits.
        if (logarithmic && largestStep > smallestStep * kAlmostTen) return -1;
        // The steps alone are not enough: 0.5, 1.5 and 2.5 step by 1 but need 1 decimal.
        precision = std::max({precision, decimalsOfValue(ticks[i]), decimalsOfStep(step)});
    }
    return precision;
}

const char* dateLabelFormat(DoubleArray ticks, bool timeOnSecondLine) {
    bool needsDay = false;
    bool needsMonth = false;
    for (const double tick : ticks) {
        const nqv::DateTime date(truncToInt64(nqv::round(tick)));
        if (date.getHour() != 0) return timeOnSecondLine ? "{value|mm/dd/yy\nhh:nn:ss}" : "{value|mm/dd/yy hh:nn:ss}";
        needsDay |= date.getDay() != 1;
        needsMonth |= date.getMonth() != 1;
    }
    // The day outranks the month: 1 January and 1 April need only the month, 1 January and 15
    // April the day.
    return needsDay ? "{value|mm/dd/yyyy}" : needsMonth ? "{value|mm/yyyy}" : "{value|yyyy}";
}

}  // namespace plotwerk
