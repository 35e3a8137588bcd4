// Gradients that are laid out in fractions of an angular meter's radius.
#include <algorithm>

#include "charts/meter/angular/angular_meter_impl.h"

namespace plotwerk {
namespace {

// A gradient table has about one position for each pixel, within these limits.
constexpr double kMinTableLength = 256;
constexpr double kMaxTableLength = 4096;

/// Pairs of a position and a colour. An odd last entry is ignored.
class RelativeStops {
public:
    explicit RelativeStops(DoubleArray entries) : entries_(entries) {}

    int count() const { return entries_.size() / 2; }
    double firstPosition() const { return position(0); }
    double lastPosition() const { return position(count() - 1); }
    int lastColor() const { return color(count() - 1); }

    /// A gradient table that runs from the position `origin` to the last one.
    std::vector<int> table(double origin, double wantedLength) const {
        const int length = truncToInt(std::clamp(wantedLength, kMinTableLength, kMaxTableLength));
        std::vector<int> table;
        for (int i = 0; i < count(); ++i) {
            const int at = truncToInt((position(i) - origin) * length / (lastPosition() - origin));
            table.insert(table.end(), {std::clamp(at, 0, length), color(i)});
        }
        return table;
    }

private:
    double position(int index) const { return entries_[2 * index]; }
    int color(int index) const { return colorFromDouble(nqv::round(entries_[2 * index + 1])); }

    DoubleArray entries_;
};

}  // namespace

int AngularMeterImpl::relativeRadialGradient(DoubleArray gradient, double radius) {
    const RelativeStops stops(gradient);
    if (stops.count() == 0) return kTransparent;
    if (radius < 0) radius = dial_.radius;

    const int reach = roundToInt(radius * stops.lastPosition());
    if (reach < 1 || stops.count() == 1) return stops.lastColor();
    const double length = stops.count() == 2 ? kMinTableLength : 2.0 * reach;
    return radialGradientColor2(dial_.center.x, dial_.center.y, reach, reach, stops.table(0, length));
}

int AngularMeterImpl::relativeLinearGradient(DoubleArray gradient, double angle, double radius) {
    const RelativeStops stops(gradient);
    if (stops.count() == 0) return kTransparent;
    if (radius < 0) radius = dial_.radius;

    const Point from = dial_.pixelAt(angle, stops.firstPosition() * radius);
    const Point to = dial_.pixelAt(angle, stops.lastPosition() * radius);
    if (from == to) return stops.lastColor();
    const double length = std::ceil(std::abs(stops.lastPosition() - stops.firstPosition()) * radius) + 1;
    return linearGradientColor2(from.x, from.y, to.x, to.y, stops.table(stops.firstPosition(), length));
}

}  // namespace plotwerk
