// The XY chart's conversions between values and pixels, and the zone colours that rest on them.
#include <cmath>

#include "charts/xy/xy_chart_impl.h"
#include "draw/draw_area.h"
#include "draw/split_line.h"
#include "layers/data_values.h"

namespace plotwerk {
namespace {

/// A threshold on an axis, seen through a layer or, without one, through the chart.
class XYSplitLine final : public SplitLine {
public:
    // Keeps references to the chart and the axis, so both must outlive the line. `layer` may be
    // null.
    XYSplitLine(XYChart& chart, const Layer* layer, const Axis& axis, double value)
        : chart_(chart), layer_(layer), axis_(axis), value_(value) {}

    bool isVertical() const override { return axis_.isVertical(); }
    // True where values grow against the pixels. A vertical axis does so by nature, as y pixels
    // grow downwards, and reversing it undoes that; a horizontal axis does so only when reversed.
    bool isInverted() const override { return axis_.isVertical() != axis_.isReversed(); }

    double getCoor() const override {
        // An axis that runs in the direction of the primary y axis is taken as a y axis, which
        // also holds when x and y are swapped.
        if (axis_.isVertical() == chart_.yAxis()->isVertical()) {
            return layer_ ? layer_->getExactYCoor(value_, &axis_) : chart_.getExactYCoor(value_, &axis_);
        }
        return layer_ ? layer_->getExactXCoor(value_) : chart_.getExactXCoor(value_);
    }

private:
    XYChart& chart_;
    const Layer* layer_;
    const Axis& axis_;
    double value_;
};

}  // namespace

// The axis measures from the left or bottom edge. With the bottom at 220, 50 along a vertical axis
// is pixel 170; with the left at 40, the same distance along a horizontal one is pixel 90.
double XYChartImpl::toPixel(const Axis& axis, bool vertical, double value) const {
    const double along = axis.getExactCoor(value);
    return vertical ? box().bottom() - along : box().left + along;
}

// Interpolates between the pixels of the scale's two ends, so a reversed axis needs no case of its
// own. For a scale of 0 to 100 on pixels 220 to 20, pixel 170 is a quarter of the way and gives
// 25. On a log scale of 1 to 10000, a quarter gives 10. Pixels beyond the ends are extrapolated.
double XYChartImpl::toValue(const Axis& axis, bool vertical, int pixel) const {
    const double first = axis.getMinValue();
    const double last = axis.getMaxValue();
    const double firstPixel = toPixel(axis, vertical, first);
    const double lastPixel = toPixel(axis, vertical, last);

    // An axis without length shows its whole scale in one pixel.
    const bool hasLength = lastPixel != firstPixel;
    // Also keeps the division below from being by zero; the one pixel that matches gives the
    // middle of the scale.
    if (!hasLength && pixel != firstPixel) return kNoValue;
    const double fraction = hasLength ? (pixel - firstPixel) / (lastPixel - firstPixel) : 0.5;
    return axis.isLogScale() ? first * std::pow(last / first, fraction) : first + fraction * (last - first);
}

double XYChartImpl::getExactXCoor(double value) const { return toPixel(axes_[AxisSet::kX], isSwapped(), value); }

double XYChartImpl::getExactYCoor(double value, const Axis* yAxis) const {
    return toPixel(yAxisOr(yAxis), !isSwapped(), value);
}

int XYChartImpl::getXCoor(double value) const {
    // A missing value must be caught before the conversion, which would treat it as a number.
    return isNoValue(value) ? kNoPosition : clampRound(getExactXCoor(value));
}

int XYChartImpl::getYCoor(double value, const Axis* yAxis) const {
    return isNoValue(value) ? kNoPosition : clampRound(getExactYCoor(value, yAxis));
}

double XYChartImpl::getXValue(int xCoor) const { return toValue(axes_[AxisSet::kX], isSwapped(), xCoor); }

double XYChartImpl::getYValue(int yCoor, const Axis* yAxis) const {
    return toValue(yAxisOr(yAxis), !isSwapped(), yCoor);
}

double XYChartImpl::getNearestXValue(double xCoor) const {
    double nearest = kNoValue;
    double leastDistance = 0;
    for (int index = 0; index < layers_.size(); ++index) {
        const double value = layers_.byAge(index)->getNearestXValue(xCoor);
        if (isNoValue(value)) continue;
        // Distance is measured in pixels, so layers compare fairly on a log scale too.
        const double distance = std::abs(getExactXCoor(value) - xCoor);
        // The first value found is taken whatever its distance. On a tie the layer added earlier
        // wins.
        if (isNoValue(nearest) || distance < leastDistance) {
            nearest = value;
            leastDistance = distance;
        }
    }
    return nearest;
}

int XYChartImpl::xZoneColor(double threshold, int belowColor, int aboveColor) {
    // The x axis must be named, since null would mean the primary y axis.
    return zoneColor(nullptr, xAxis(), threshold, belowColor, aboveColor);
}

int XYChartImpl::yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) {
    return zoneColor(nullptr, yAxis, threshold, belowColor, aboveColor);
}

int XYChartImpl::zoneColor(const Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) {
    auto line = std::make_unique<XYSplitLine>(*this, layer, yAxisOr(axis), threshold);
    // Gives the line away. Its pixel is worked out whenever `getCoor` is called, so it follows any
    // layout done after this.
    return getRawDrawArea()->zoneColor(line.release(), belowColor, aboveColor);
}

}  // namespace plotwerk
