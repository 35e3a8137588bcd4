// A line layer's hot spots. Each follows the line half way to the neighbouring points.
#include <cmath>

#include "chart/xy_chart.h"
#include "layers/line/line_layer_impl.h"

namespace plotwerk {
namespace {

// Without an outer rectangle of the plot area, the whole chart is the limit.
Rect clipRectOf(XYChart& chart) {
    return chart.getPlotArea()->getOuterRect().value_or(Rect{0, 0, chart.getWidth(), chart.getHeight()});
}

/// Whether the span from `a1` to `a2` sticks out of the other by no more than a margin that suits their sizes.
bool isNearlyWithin(int64_t a1, int64_t a2, int64_t b1, int64_t b2, int64_t maxMargin) {
    // The margin is half the shorter span, up to `maxMargin`. For 0 to 20 against 5 to 18 with a
    // limit of 5 it is min(13 / 2, 5) = 5, so 0 to 20 counts as within.
    const int64_t margin = std::min(std::min(std::abs(a2 - a1), std::abs(b2 - b1)) / 2, maxMargin);
    return std::min(b1, b2) - margin <= std::min(a1, a2) && std::max(a1, a2) <= std::max(b1, b2) + margin;
}

}  // namespace

IntArray LineLayerImpl::getImageMap(int dataSet, int item) {
    // A negative data set asks for one box around the item's hot spots in all data sets.
    imageMapOutline_ = dataSet < 0 ? outlineOfAllDataSets(item) : outlineOf(dataSet, item);
    return imageMapOutline_;
}

// `a` must hold at least four numbers, since its first two points are read as opposite corners. An
// empty `b` contains nothing.
bool LineLayerImpl::isAinB(IntArray a, IntArray b) const {
    return !b.empty() && isNearlyWithin(a[0], a[2], b[0], b[2], imageMapHalfWidth_) &&
           isNearlyWithin(a[1], a[3], b[1], b[3], imageMapHalfWidth_);
}

std::vector<int> LineLayerImpl::outlineOf(int dataSet, int item) {
    HotSpot spot = getHotSpot(dataSet, item);
    if (spot.empty()) return {};
    if (!imageMapClip_) imageMapClip_ = clipRectOf(chart());
    return toOutline(std::move(spot), frame().swapXY, *imageMapClip_);
}

std::vector<int> LineLayerImpl::outlineOfAllDataSets(int item) {
    std::vector<int> bounds;
    for (const auto& set : dataSets()) {
        // Data sets may differ in length; one that is too short for this item adds nothing.
        if (item >= set->values().size()) continue;
        const std::vector<int> outline = outlineOf(set->index(), item);
        for (size_t i = 0; i < outline.size(); i += 2) {
            const int x = outline[i];
            const int y = outline[i + 1];
            // The first point seeds both corners. The points (3, 8) and (10, 2) then give {3, 2,
            // 10, 8}.
            if (bounds.empty()) bounds = {x, y, x, y};
            bounds = {std::min(bounds[0], x), std::min(bounds[1], y), std::max(bounds[2], x), std::max(bounds[3], y)};
        }
    }
    return bounds;
}

HotSpot LineLayerImpl::getHotSpot(int index, int item) {
    const DataSetImpl& set = dataSet(index);
    const std::optional<PointF> point = pixelOf(set, item);
    if (!point) return {};

    const PointF depth = depthOffset(index);
    if (imageMapHalfWidth_ != 0) {
        const PointF before = midpointTowards(set, item, -1, *point);
        const PointF after = midpointTowards(set, item, +1, *point);
        // If both midpoints equal the point, there is no stretch of line to cover, and the hot
        // spot falls back to the symbol's box.
        if (before != *point || after != *point) return makeImageMap(before + depth, *point + depth, after + depth);
    }
    return symbolHotSpot(set, item, *point + depth);
}

/// `point` itself where the line ends.
PointF LineLayerImpl::midpointTowards(const DataSetImpl& set, int item, int direction, PointF point) const {
    // Looks for the nearest drawable neighbour. If items 3 and 4 are missing and gaps are bridged,
    // item 2 reaches half way to item 5; without bridging the search stops at item 3 and the line
    // ends at item 2.
    for (int other = item + direction; other >= 0 && other < set.values().size(); other += direction) {
        if (const std::optional<PointF> neighbour = pixelOf(set, other)) return wholeMidpoint(*neighbour, point);
        if (!bridgesGaps()) break;
    }
    return point;
}

HotSpot LineLayerImpl::makeImageMap(PointF before, PointF point, PointF after) const {
    if (const std::optional<PointF> depth = hotRibbonDepth()) return makeImageMap3D(before, point, after, *depth);
    return makeImageMap2D(before, point, after, imageMapHalfWidth_);
}

std::optional<PointF> LineLayerImpl::hotRibbonDepth() const {
    if (frame().depthX <= 0 && frame().depthY <= 0) return std::nullopt;
    const Point step = depthStep();
    // Sharing the depth among the data sets can round down to 0, as 3 pixels among four sets do,
    // so each direction gets at least 1.
    return toBack({std::max(step.x, 1), std::max(step.y, 1)});
}

HotSpot LineLayerImpl::symbolHotSpot(const DataSetImpl& set, int item, PointF center) const {
    // Symbol sizes and offsets are given on the screen, while hot spots are in the layer's
    // orientation.
    const auto toLayer = [&](double x, double y) { return frame().swapXY ? PointF{y, x} : PointF{x, y}; };
    // A symbol without extent in one direction gets the width of the band there instead.
    const auto orBandWidth = [&](int extent) { return extent != 0 ? extent : 2.0 * imageMapHalfWidth_; };

    const Size symbol = getSymbolDimension(set, item);
    const PointF extent = toLayer(orBandWidth(symbol.width), orBandWidth(symbol.height));
    if (imageMapHalfWidth_ == 0) center = center + toLayer(set.style().symbolOffset.x, set.style().symbolOffset.y);
    // Rounding the half down keeps a whole centre on whole pixels: an extent of 7 reaches 3 before
    // the centre and 4 after it.
    const PointF corner = center - PointF{std::floor(extent.x / 2), std::floor(extent.y / 2)};
    return {corner, corner + extent};
}

}  // namespace plotwerk
