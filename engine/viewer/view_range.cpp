/*
 * Converts between fractions of a full range and data values, and carries the result to an axis or
 * back from one. `showViewPort` sets an axis to its part of a known range, and `fullRangeAround`
 * inverts the linear case to find the range from the axis. Both flip vertical spans, which count
 * from the top.
 */
#include "viewer/view_range.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "base/strings.h"

namespace plotwerk {

ViewSpan ViewSpan::validated() const {
    // The size comes first because it bounds the start: start 0.8 with size 0.5 becomes start 0.5.
    const double validSize = clampBetween(size, 0, 1);
    return {clampBetween(start, 0, 1 - validSize), validSize};
}

// Two finite ends can still lie too far apart for a double, as -1e308 and 1e308 do.
bool FullRange::isFinite() const { return std::isfinite(min) && std::isfinite(max) && std::isfinite(max - min); }

double FullRange::valueAt(double fraction, bool isLogScale) const {
    if (!isSet()) return min;
    // On a log scale equal steps multiply: halfway from 10 to 1000 is 10 * 100^0.5 = 100.
    return isLogScale ? min * std::pow(std::abs(max / min), fraction) : min + (max - min) * fraction;
}

double FullRange::fractionOf(double value, bool isLogScale) const {
    return isLogScale ? std::log(value / min) / std::log(max / min) : (value - min) / (max - min);
}

std::string minNameOf(const char* id) { return std::string(orEmpty(id)) + "_min"; }

std::string maxNameOf(const char* id) { return std::string(orEmpty(id)) + "_max"; }

void showViewPort(Axis& axis, const ViewPort& viewPort, FullRange range, int scaleType) {
    // A vertical axis counts from the bottom.
    const auto [across, down] = viewPort;
    const bool isLog = scaleType == kScaleLog;
    // With start 0.2 and size 0.3 from the top, a vertical axis over 0 to 100 shows 50 to 80.
    const double lower = range.valueAt(axis.isVertical() ? 1 - down.start - down.size : across.start, isLog);
    const double upper = range.valueAt(axis.isVertical() ? 1 - down.start : across.end(), isLog);
    if (!std::isfinite(lower) || !std::isfinite(upper)) return;

    switch (scaleType) {
        case kScaleLog: axis.setLogScale(lower, upper); break;
        case kScaleDate: axis.setDateScale(lower, upper); break;
        default: axis.setLinearScale(lower, upper); break;
    }
    axis.setRounding(false, false);
}

FullRange fullRangeAround(const Axis& axis, const ViewPort& viewPort) {
    const ViewSpan down = viewPort.vertical;
    const ViewSpan shown = axis.isVertical() ? ViewSpan{1 - down.start - down.size, down.size} : viewPort.horizontal;
    // Solves the two linear equations for the ends of the axis. An axis from 20 to 60 in a span
    // from 0.25 to 0.75 gives min (15 - 15) / 0.5 = 0 and max 60 / 0.75 = 80.
    const double min = (axis.getMinValue() * shown.end() - shown.start * axis.getMaxValue()) / shown.size;
    return {min, (axis.getMaxValue() - (1 - shown.start - shown.size) * min) / shown.end()};
}

double clampBetween(double value, double a, double b) {
    const auto [lower, upper] = std::minmax(a, b);
    // NaN fails both comparisons and so falls through to the lower bound.
    return value > upper ? upper : value > lower ? value : lower;
}

}  // namespace plotwerk
