/*
 * Turns pixels into fractions of a full range through two alike dimensions, across and down, which
 * hold the plot geometry, the visible span and the zoom limits. Drags and the zooms to a point or
 * a rectangle state their wish relative to `dragStart` and meet in `setRange`, which applies the
 * limits; `zoomAround` applies them itself. Full ranges are kept among the custom attributes, so
 * clearing one clears the other. An axis synchronised before its range is known waits in a list
 * until the commit derives that range from the axis's own scale.
 */
#include "viewer/view_port_manager.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "base/strings.h"
#include "chart/base_chart.h"
#include "viewer/chart_metrics.h"

namespace plotwerk {
namespace {

/// The span from `low` to `high`, slid back into 0 to 1 where it sticks out.
struct Refitted {
    ViewSpan span;
    bool wasMoved;
};

// The ends arrive swapped when the new full range runs opposite to the old one. The size is kept
// where it fits: -0.1 to 0.3 becomes start 0 with size 0.4, and 0.8 to 1.2 becomes start 0.6 with
// size 0.4.
Refitted refit(double low, double high) {
    if (high < low) std::swap(low, high);
    if (low <= 0 && high >= 1) return {{0, 1}, true};
    if (low < 0) return {{0, std::min(high - low, 1.0)}, true};
    if (high > 1) {
        const double start = std::max(1 + low - high, 0.0);
        return {{start, 1 - start}, true};
    }
    return {{low, high - low}, false};
}

}  // namespace

// Both edges count as inside. The sum is taken in 64 bits because two large ints could overflow.
bool ViewPortManager::Dimension::isInPlot(int pixel) const {
    return isBetween<int64_t>(pixel, plotStart, int64_t{plotStart} + plotSize);
}

bool ViewPortManager::Dimension::isNearPlot(int pixel) const {
    return pixel >= std::max<int64_t>(int64_t{plotStart} - marginBefore, 0) &&
           pixel <= std::min(int64_t{plotStart} + plotSize + marginAfter, int64_t{chartSize} - 1);
}

/// A size that the limits change keeps the centre of the wanted span.
ViewSpan ViewPortManager::Dimension::granted(ViewSpan wanted) const {
    // Scrolling passes the present size, which is exempt from the limits, so a drag does not
    // resize a span that was set outside them. Under a limit of 0.01, a wish for size 0.005 at
    // offset 0.1 gets offset 0.0975, and its centre stays at 0.1025.
    const double size = wanted.size == span.size ? span.size : clampBetween(wanted.size, zoomInLimit, zoomOutLimit);
    const double offset = wanted.start - 0.5 * (size - wanted.size);
    return {clampBetween(dragStart + offset, 0, 1 - size), size};
}

void ViewPortManager::setChartMetrics(const char* metrics) {
    if (!metrics) x_.plotStart = x_.plotSize = y_.plotStart = y_.plotSize = 0;
    readChartMetrics(orEmpty(metrics), [this](Metric metric, int value) {
        switch (metric) {
            case Metric::kPlotLeft: x_.plotStart = value; break;
            case Metric::kPlotTop: y_.plotStart = value; break;
            case Metric::kPlotWidth: x_.plotSize = value; break;
            case Metric::kPlotHeight: y_.plotSize = value; break;
            case Metric::kChartWidth: x_.chartSize = value; break;
            case Metric::kChartHeight: y_.chartSize = value; break;
        }
    });
}

void ViewPortManager::setPlotAreaMouseMargin(int left, int right, int top, int bottom) {
    x_.marginBefore = left;
    x_.marginAfter = right;
    y_.marginBefore = top;
    y_.marginAfter = bottom;
}

// Each number goes through its own setter, so one that is not finite is dropped alone and the
// others still take effect.
void ViewPortManager::setViewPort(const ViewPort& viewPort) {
    setViewPortLeft(viewPort.horizontal.start);
    setViewPortWidth(viewPort.horizontal.size);
    setViewPortTop(viewPort.vertical.start);
    setViewPortHeight(viewPort.vertical.size);
}

bool ViewPortManager::canZoomIn(int direction) const {
    return (includesHorizontal(direction) && x_.span.size > x_.zoomInLimit) ||
           (includesVertical(direction) && y_.span.size > y_.zoomInLimit);
}

bool ViewPortManager::canZoomOut(int direction) const {
    return (includesHorizontal(direction) && x_.span.size < x_.zoomOutLimit) ||
           (includesVertical(direction) && y_.span.size < y_.zoomOutLimit);
}

void ViewPortManager::startDrag() {
    x_.dragStart = x_.span.start;
    y_.dragStart = y_.span.start;
}

// The content follows the mouse, so the span moves the other way: with size 0.5 on a plot 200
// pixels wide, a displacement of 40 pixels to the right puts the start 0.1 below `dragStart`.
bool ViewPortManager::dragTo(int direction, int x, int y) {
    return setRange(direction, {-x_.extentOf(x), x_.span.size}, {-y_.extentOf(y), y_.span.size});
}

bool ViewPortManager::zoomAt(int direction, int x, int y, double zoomRatio) {
    if (!(zoomRatio > 0)) return false;  // NaN or a ratio that no size follows from would zoom to a corner.
    const auto centredOn = [zoomRatio](const Dimension& dimension, int pixel) {
        const double size = dimension.span.size / zoomRatio;
        return ViewSpan{dimension.offsetOf(pixel) - size / 2, size};
    };
    // `setRange` adds the offsets to `dragStart`, but `centredOn` measures them from the present
    // start, so the two must agree first. A later `dragTo` needs a `startDrag` of its own, or it
    // scrolls from where the view port was before this zoom.
    startDrag();
    return setRange(direction, centredOn(x_, x), centredOn(y_, y));
}

bool ViewPortManager::zoomTo(int direction, int x1, int y1, int x2, int y2) {
    const auto between = [](const Dimension& dimension, double a, double b) {
        // The corners may come in any order. With size 0.5 and a plot of 200 pixels from 50,
        // pixels 130 and 90 give offset 0.1 and size 0.1.
        return ViewSpan{dimension.offsetOf(std::min(a, b)), dimension.extentOf(std::abs(a - b))};
    };
    startDrag();
    return setRange(direction, between(x_, x1, x2), between(y_, y1, y2));
}

bool ViewPortManager::zoomAround(int x, int y, double xZoomRatio, double yZoomRatio) {
    if (!(xZoomRatio > 0 && yZoomRatio > 0)) return false;
    const auto around = [](const Dimension& d, double pixel, double ratio) {
        const double size = std::max(std::min(d.span.size / ratio, d.zoomOutLimit), d.zoomInLimit);
        // The start takes the share of the size change that lies before the pixel. Zooming start
        // 0.2 and size 0.4 by 2 at a quarter of the plot gives size 0.2 and start 0.25, and the
        // pixel shows 0.3 before and after.
        return ViewSpan{d.span.start + (d.span.size - size) * (pixel - d.plotStart) / d.plotSize, size};
    };
    const ViewPort zoomed{around(x_, x, xZoomRatio), around(y_, y, yZoomRatio)};
    if (zoomed.horizontal.size == x_.span.size && zoomed.vertical.size == y_.span.size) return false;
    // Taken as it is: without a plot area the start is not finite, and validating sets it.
    x_.span = zoomed.horizontal;
    y_.span = zoomed.vertical;
    validateViewPort();
    return true;
}

bool ViewPortManager::setRange(int direction, ViewSpan horizontal, ViewSpan vertical) {
    // A span already below the zoom-in limit would be enlarged by `granted` when the user asks for
    // a smaller one, so such a request is refused unless another included direction may change.
    const bool mayMoveAcross = includesHorizontal(direction) && !x_.blocksZoomTo(horizontal.size);
    const bool mayMoveDown = includesVertical(direction) && !y_.blocksZoomTo(vertical.size);
    if (!mayMoveAcross && !mayMoveDown) return false;

    const ViewPort before = getViewPort();
    if (includesHorizontal(direction)) x_.span = x_.granted(horizontal);
    if (includesVertical(direction)) y_.span = y_.granted(vertical);
    // A drag against the edge of the full range ends here with false, since clamping gives the
    // same span again.
    return getViewPort() != before;
}

void ViewPortManager::setFullRange(const char* id, double minValue, double maxValue) {
    if (!FullRange{minValue, maxValue}.isFinite()) return;
    setCustomAttr(minNameOf(id).c_str(), minValue);
    setCustomAttr(maxNameOf(id).c_str(), maxValue);
}

bool ViewPortManager::updateFullRangeHV(const char* id, double minValue, double maxValue, int updateType,
                                        bool isHorizontal) {
    // Must be read before `setFullRange` overwrites the entries it comes from.
    const FullRange before = fullRange(id);
    const FullRange after{minValue, maxValue};
    if (after == before || !after.isFinite()) return false;
    setFullRange(id, minValue, maxValue);
    if (!before.isSet() || !after.isSet() || updateType == kKeepFractions) return true;

    Dimension& dimension = isHorizontal ? x_ : y_;
    const double shift = updateType == kFollowMax   ? after.max - before.max
                         : updateType == kFollowMin ? after.min - before.min
                                                    : 0;
    // When 0 to 100 grows to 0 to 200, a span from 0.5 to 1 shows 50 to 100. Keeping the values
    // gives 0.25 to 0.5; following the maximum shifts them by 100 and gives 0.75 to 1.
    const auto reexpressed = [&](double fraction) { return after.fractionOf(before.valueAt(fraction) + shift); };
    const auto [span, wasMoved] = refit(reexpressed(dimension.span.start), reexpressed(dimension.span.end()));
    // A view port that the old range maps to no finite values stays as it was.
    const bool isKept = !std::isfinite(span.start) || !std::isfinite(span.size);
    if (!isKept) dimension.span = span;

    // The smallest visible stretch stays the same in data units.
    const double shrinkage = std::abs((before.max - before.min) / (after.max - after.min));
    // Halving the full range doubles the limit, from 0.01 to 0.02. The cap of 1 applies once the
    // whole new range is shorter than the smallest stretch.
    dimension.zoomInLimit = std::min(dimension.zoomInLimit * shrinkage, 1.0);
    // False means that the view port still covers the same data values, although its fractions may
    // have changed. A kept view port has the old fractions on a new range, so it counts as a
    // change.
    return isKept || wasMoved || shift != 0;
}

void ViewPortManager::clearAllRanges() {
    attributes_.clear();
    pendingAxes_.clear();
}

double ViewPortManager::getValueAtViewPort(const char* id, double ratio, bool isLogScale) const {
    return fullRange(id).valueAt(ratio, isLogScale);
}

double ViewPortManager::getViewPortAtValue(const char* id, double value, bool isLogScale) const {
    return fullRange(id).fractionOf(value, isLogScale);
}

void ViewPortManager::syncAxisWithViewPort(Axis* axis, const char* id, int scaleType) {
    if (!axis) return;
    if (const FullRange range = fullRange(id); range.isSet()) {
        showViewPort(*axis, getViewPort(), range, scaleType);
    } else {
        pendingAxes_.push_back({axis, orEmpty(id)});
    }
}

void ViewPortManager::syncLinearAxisWithViewPort(const char* id, Axis* axis) {
    syncAxisWithViewPort(axis, id, kScaleLinear);
}

void ViewPortManager::syncLogAxisWithViewPort(const char* id, Axis* axis) { syncAxisWithViewPort(axis, id, kScaleLog); }

void ViewPortManager::syncDateAxisWithViewPort(const char* id, Axis* axis) {
    syncAxisWithViewPort(axis, id, kScaleDate);
}

void ViewPortManager::commitPendingSyncAxis(BaseChart* chart) {
    if (chart && !pendingAxes_.empty()) chart->layout();
    for (const auto& [axis, id] : pendingAxes_) {
        // Several waiting axes may share an id; the first to give a usable range decides it for
        // the rest.
        if (fullRange(id.c_str()).isSet()) continue;
        const FullRange range = fullRangeAround(*axis, getViewPort());
        setFullRange(id.c_str(), range.min, range.max);
    }
    // The list holds bare pointers, so none may remain once the caller is free to destroy the
    // axes.
    pendingAxes_.clear();
}

double ViewPortManager::getCustomAttr(const char* name) const {
    const auto found = attributes_.find(orEmpty(name));
    return found != attributes_.end() ? found->second : 0;
}

void ViewPortManager::setCustomAttr(const char* name, double value) { attributes_[orEmpty(name)] = value; }

// An unknown id reads as 0 to 0, which `isSet` reports as not known.
FullRange ViewPortManager::fullRange(const char* id) const {
    return {getCustomAttr(minNameOf(id).c_str()), getCustomAttr(maxNameOf(id).c_str())};
}

}  // namespace plotwerk
