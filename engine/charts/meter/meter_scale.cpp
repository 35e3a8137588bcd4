#include "charts/meter/meter_scale.h"

#include <algorithm>
#include <cmath>

#include "base/numeric.h"

namespace plotwerk {
namespace {

// Smaller steps are raised to give no more ticks than this.
constexpr double kMaxMajorTicks = 2000;
constexpr double kMaxMinorTicks = 10000;
constexpr double kMaxMicroTicks = 50000;

/// Micro ticks fill a whole minor step even past the next major tick, which starts its own run of them. Minor steps
/// far above the major one would multiply them that way, so after this many a run ends at the next major tick.
constexpr int kMaxOverrunningMicroTicks = 200000;

/// 0 for a level that is left out.
double usableStep(double step, double minStep) {
    if (step == 0 || !isUsableValue(step)) return 0;
    return std::abs(step) > minStep ? std::abs(step) : minStep;
}

/// The next value of a run of ticks. NaN, which ends any loop, when the step is lost in rounding or overflows.
double stepFrom(double value, double step) {
    const double next = value + step;
    return next > value && std::isfinite(next) ? next : NAN;
}

MeterScale::TickKind kindOf(char prefix) {
    switch (prefix) {
        case '-': return MeterScale::kMinorTick;
        case ':': return MeterScale::kMicroTick;
        case '~': return MeterScale::kNoTick;
        default: return MeterScale::kMajorTick;
    }
}

}  // namespace

MeterScale::Tick MeterScale::parseTick(const std::string& text) {
    const TickKind kind = kindOf(text[0]);
    const bool isEscape = text[0] == '\\' && kindOf(text[1]) != kMajorTick;
    return {kind, text.c_str() + (kind != kMajorTick || isEscape ? 1 : 0)};
}

bool MeterScale::setLimits(double lower, double upper) {
    if (lower == upper || !std::isfinite(lower) || !std::isfinite(upper)) return false;
    lower_ = lower;
    upper_ = upper;
    return true;
}

void MeterScale::setRegularTicks(double majorStep, double minorStep, double microStep, bool circular) {
    const auto [low, high] = std::minmax(lower_, upper_);
    const double major = usableStep(majorStep, (high - low) / kMaxMajorTicks);
    const double minor = usableStep(minorStep, (high - low) / kMaxMinorTicks);
    const double micro = usableStep(microStep, (high - low) / kMaxMicroTicks);
    const double tolerance = major * 0.0001;
    const double last = circular ? high - tolerance : high + tolerance;

    ticks_.clear();
    int microCount = 0;
    for (double majorAt = low; majorAt <= last; majorAt = stepFrom(majorAt, major)) {
        ticks_[majorAt] = kAutoLabel;
        if (minor == 0) continue;
        const double minorEnd = std::min(majorAt + major, high) - tolerance;
        for (double minorAt = majorAt; minorAt < minorEnd; minorAt = stepFrom(minorAt, minor)) {
            if (minorAt != majorAt) ticks_[minorAt] = kBareMinorTick;
            double microEnd = std::min(minorAt + minor, high) - tolerance;
            if (microCount > kMaxOverrunningMicroTicks) microEnd = std::min(microEnd, minorEnd);
            for (double microAt = stepFrom(minorAt, micro); microAt < microEnd; microAt = stepFrom(microAt, micro)) {
                ticks_[microAt] = kBareMicroTick;
                ++microCount;
            }
        }
    }
}

// NaN has no place among ordered keys, and an infinity none on the scale.
void MeterScale::setTick(double value, std::string text) {
    if (!std::isfinite(value)) return;
    if (text.empty()) {
        ticks_.erase(value);
    } else {
        ticks_[value] = std::move(text);
    }
}

const char* MeterScale::findTick(double value) const {
    const auto tick = ticks_.find(value);
    return tick != ticks_.end() && tick->first == value ? tick->second.c_str() : nullptr;
}

}  // namespace plotwerk
