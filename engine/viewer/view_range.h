// The arithmetic that the view-port manager and the web viewer share. A view port is a pair of spans, each given in
// fractions of an axis's full range: the horizontal one from the left, the vertical one from the top.
#pragma once

#include <string>

namespace plotwerk {

class Axis;

enum Direction : int { kDirectionHorizontal = 0, kDirectionVertical = 1, kDirectionHorizontalVertical = 2 };

// Any unknown code means both directions.
constexpr bool includesHorizontal(int direction) { return direction != kDirectionVertical; }
constexpr bool includesVertical(int direction) { return direction != kDirectionHorizontal; }

struct ViewSpan {
    double start = 0;
    double size = 1;

    friend bool operator==(const ViewSpan&, const ViewSpan&) = default;
    double end() const { return start + size; }

    /// Cut and moved to lie within 0 to 1. NaN becomes 0.
    ViewSpan validated() const;
};

struct ViewPort {
    ViewSpan horizontal;
    ViewSpan vertical;

    friend bool operator==(const ViewPort&, const ViewPort&) = default;
};

/// The values that an axis could show.
struct FullRange {
    double min = 0;
    double max = 0;

    friend bool operator==(const FullRange&, const FullRange&) = default;
    /// Whether both ends and the span between them are finite. Any other range maps every fraction to no number.
    bool isFinite() const;
    /// A range without span, or one that is not finite, is not known yet.
    bool isSet() const { return min != max && isFinite(); }

    double valueAt(double fraction, bool isLogScale = false) const;
    /// Not finite for a range that is not set.
    double fractionOf(double value, bool isLogScale = false) const;
};

// The attribute names under which the full range of an axis id is kept. A null id is empty.
std::string minNameOf(const char* id);
std::string maxNameOf(const char* id);

/// An axis that was to show the view port while its full range was still unknown.
struct PendingSyncAxis {
    Axis* axis;
    std::string id;
};

/// Fixes the axis's scale, of an `AxisScaleType`, to its part of the view port. Where that part has an end that is not
/// finite, the axis keeps the scale it has.
void showViewPort(Axis& axis, const ViewPort& viewPort, FullRange range, int scaleType);

/// The full range of which the axis's present scale is the part in the view port; not finite for a view port
/// without span.
FullRange fullRangeAround(const Axis& axis, const ViewPort& viewPort);

/// Limits a value to the range between two bounds, in either order. NaN gives the lower.
double clampBetween(double value, double a, double b);

/// Whether a value lies between two bounds, in either order, or on one of them.
template <class Number>
constexpr bool isBetween(Number value, Number a, Number b) {
    return (a <= value && value <= b) || (b <= value && value <= a);
}

}  // namespace plotwerk
