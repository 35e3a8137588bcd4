// A layer's place in the plot area, and the conversions between its values and pixels.
#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "chart/xy_chart.h"
#include "layers/layer_impl.h"

namespace plotwerk {
namespace {

/// Far more than any picture holds, and little enough to be added to a coordinate.
constexpr int kMaxDepth = 1 << 24;

// `kAutoDepth` lies within the limits and passes through unchanged.
int limitDepth(int depth) { return std::clamp(depth, -kMaxDepth, kMaxDepth); }

/// The thinnest of three proportions of the plot area that still shows as a body.
int automaticDepth(int shorterSide) {
    // A side of 400 gives 400 / 40 = 10. For 150 the first quotient is 3, too thin, so 150 / 30 =
    // 5 is taken. A side of 60 fails both and gets 60 / 20 = 3.
    for (const int divisor : {40, 30}) {
        if (shorterSide / divisor > 3) return shorterSide / divisor;
    }
    return std::max(1, shorterSide / 20);
}

// `depthWithGap` was summed while the depth was still -1, so that -1 has to be taken out again.
// With a gap of 5 it holds 4, and an automatic depth of 10 makes it 4 + 11 = 15.
void settleDepth(int& depth, int& depthWithGap, int automatic) {
    if (depth == kAutoDepth) {
        depthWithGap += automatic - depth;
        depth = automatic;
    }
    if (depthWithGap == kAutoDepth) depthWithGap = depth;
}

}  // namespace

void LayerImpl::set3D(int xDepth, int yDepth, int xGap, int yGap) {
    Point depth{limitDepth(xDepth), limitDepth(yDepth)};
    Point gap{limitDepth(xGap), limitDepth(yGap)};
    // The frame keeps x along the x axis even when that axis runs vertically, so depth and gap are
    // turned to match.
    if (frame_.swapXY) {
        depth = depth.transposed();
        gap = gap.transposed();
    }
    frame_.depthX = depth.x;
    frame_.depthY = depth.y;
    depthWithGap_ = depth + gap;
}

void LayerImpl::setSize(int x, int y, int width, int height, bool swapXY) {
    // From here on x and width follow the x axis: an area at (50, 20) of 400 by 300 is kept as
    // (20, 50) of 300 by 400.
    if (swapXY) {
        std::swap(x, y);
        std::swap(width, height);
    }
    frame_ = {x, y, width, height, swapXY, frame_.depthX, frame_.depthY};
    // The x depth must be settled first, because an automatic y depth copies it. A settled depth
    // is no longer `kAutoDepth`, so later calls keep it when the plot area moves.
    settleDepth(frame_.depthX, depthWithGap_.x, automaticDepth(std::min(width, height)));
    settleDepth(frame_.depthY, depthWithGap_.y, frame_.depthX);
}

void LayerImpl::moveFront(Layer* other) { chart_->getPlotArea()->moveBefore(this, other); }

void LayerImpl::moveBack(Layer* other) { chart_->getPlotArea()->moveAfter(this, other); }

// ---- From values to pixels ----

void LayerImpl::alignLayer(const Layer* other, int dataSet) {
    // The other layer is only remembered here. Its offset is asked for at the first conversion,
    // since it depends on coordinates.
    alignment_.layer = other;
    alignment_.dataSet = dataSet;
}

// The offset is worked out once and then kept; without another layer it is 0.
double LayerImpl::alignmentOffset() const {
    if (!alignment_.layer) return 0;
    if (!alignment_.offset) {
        // The other layer works its offset out from coordinates, and may in turn be aligned with this one.
        alignment_.offset = 0;
        alignment_.offset = alignment_.layer->getDataOffset(alignment_.dataSet);
    }
    return *alignment_.offset;
}

// With swapped axes the distance counts back from the far end. For x = 20, width = 300 and a
// distance of 100, the result is 120 normally and 220 when swapped.
double LayerImpl::getExactXCoor(double xValue) const {
    const double offset = alignmentOffset();
    const double along = chart_->xAxis()->getExactCoor(xValue);
    return frame_.swapXY ? offset + (frame_.x + frame_.width) - along : offset + frame_.x + along;
}

// Pixels count downwards but values grow upwards, so it is the unswapped case that subtracts here,
// the reverse of `getExactXCoor`.
double LayerImpl::getExactYCoor(double yValue, const Axis* axis) const {
    const double along = yAxisOr(axis)->getExactCoor(yValue);
    return frame_.swapXY ? frame_.y + along : (frame_.y + frame_.height) - along;
}

int LayerImpl::getYCoor(double yValue, bool firstAxis) const {
    return getYCoor2(yValue, firstAxis ? chart_->yAxis() : chart_->yAxis2());
}

// One data set on the chart's first axis is enough to choose that axis. Otherwise the first data
// set decides, which is why an empty layer must be caught before.
const Axis* LayerImpl::mainYAxis() const {
    const auto isOnFirstAxis = [&](const auto& set) { return set->getUseYAxis() == chart_->yAxis(); };
    if (dataSets_.empty() || std::any_of(dataSets_.begin(), dataSets_.end(), isOnFirstAxis)) return chart_->yAxis();
    return dataSet(0).getUseYAxis();
}

// A base line outside the axis range moves to the nearer edge of the plot area. `fmin` and `fmax`
// pass over NaN, so such a coordinate ends up at `frame_.y + frame_.height`.
double LayerImpl::getBaseLineCoor(const Axis* axis) const {
    return std::fmax(frame_.y, std::fmin(getExactYCoor(style_.baseLine, axis), frame_.y + frame_.height));
}

// The chart converts here, not the layer's own `getExactXCoor`, so the alignment offset is not
// added. `getXIndexOf` converts the same way, which keeps the two comparable.
double LayerImpl::getSweepXCoor(int item) const {
    const double x = item < 0 ? kNoValue : getXValue(item);
    return isNoValue(x) ? kNoValue : chart_->getExactXCoor(x);
}

bool LayerImpl::isXAxisReversed() const { return chart_->xAxis()->isReversed(); }

int LayerImpl::xZoneColor(double threshold, int belowColor, int aboveColor) {
    return chart_->zoneColor(this, chart_->xAxis(), threshold, belowColor, aboveColor);
}

int LayerImpl::yZoneColor(double threshold, int belowColor, int aboveColor, bool firstAxis) {
    return yZoneColor2(threshold, belowColor, aboveColor, firstAxis ? chart_->yAxis() : chart_->yAxis2());
}

int LayerImpl::yZoneColor2(double threshold, int belowColor, int aboveColor, const Axis* axis) {
    return chart_->zoneColor(this, yAxisOr(axis), threshold, belowColor, aboveColor);
}

// ---- From pixels to items ----

int LayerImpl::getNearestXIndex(double xCoor) const {
    if (isNoValue(xCoor)) return -1;
    // The coordinates are gathered at the first search and reused, so the axis must have its scale
    // by then.
    if (nearestItems_.empty()) {
        const Axis& axis = *chart_->xAxis();
        // The two ends are sorted because the test below needs the smaller one first.
        const double lower = std::min(axis.getMinValue(), axis.getMaxValue());
        const double upper = std::max(axis.getMinValue(), axis.getMaxValue());
        std::vector<double> coordinates(dataLength_);
        for (int item = 0; item < dataLength_; ++item) {
            const double x = getXValue(item);
            coordinates[item] = x >= lower && x <= upper ? getSweepXCoor(item) : kNoValue;
        }
        nearestItems_ = NearestItemFinder(std::move(coordinates));
    }
    return nearestItems_.find(xCoor);
}

double LayerImpl::getNearestXValue(double xCoor) const {
    const int item = getNearestXIndex(xCoor);
    return item < 0 ? kNoValue : getXValue(item);
}

// The search runs in pixels, but the tolerance is in x values. With items at 0, 1 and 2, a value
// of 1.2 finds item 1 at a tolerance of 0.5 and gives -1 at 0.1. Items beyond the axis range are
// not found, even on an exact match.
int LayerImpl::getXIndexOf(double xValue, double tolerance) const {
    const int item = getNearestXIndex(chart_->getExactXCoor(xValue));
    return item >= 0 && std::abs(getXValue(item) - xValue) <= tolerance ? item : -1;
}

}  // namespace plotwerk
