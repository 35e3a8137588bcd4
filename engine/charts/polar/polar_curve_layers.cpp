/*
 * Turns the plotted points of a layer into a loop, passes it through the overridable shape step,
 * which may return a curve instead, and draws the result as one filled polygon or as separate
 * segments. Gaps are recognised by item numbers that do not follow each other, so the layout has
 * to fill the plotted points before painting.
 */
#include "charts/polar/polar_curve_layers.h"

#include "axis/polar/polar_grid.h"

namespace plotwerk {
namespace {

/// The points with their gaps marked. After the last of the `itemCount` items comes the first.
std::vector<XYPoint> loopThrough(const std::vector<PlottedPoint>& plotted, int itemCount) {
    std::vector<XYPoint> loop;
    loop.reserve(plotted.size());
    for (int i = 0; i < countOf(plotted); ++i) {
        const auto& [position, item] = plotted[i];
        // With 5 items of which 0, 1 and 3 are plotted, item 1 is followed by 3 and item 3 by 5 +
        // 0, so both have a gap after them.
        const int nextItem = i + 1 < countOf(plotted) ? plotted[i + 1].item : itemCount + plotted.front().item;
        loop.push_back({position.x, position.y, nextItem != item + 1});
    }
    return loop;
}

}  // namespace

void PolarAreaLayerImpl::paintData() {
    std::vector<PointF> corners;
    for (const XYPoint& point : shape(loopThrough(plotted_, countOf(radii_)))) corners.push_back(point.position());
    if (!corners.empty()) drawPolygon(surface(), corners, borderColor_, color_);
}

void PolarLineLayerImpl::setGapColor(int lineColor, int lineWidth) {
    gapColor_ = lineColor;
    gapWidth_ = lineWidth;
}

void PolarLineLayerImpl::paintData() {
    DrawArea& area = surface();
    area.flushLines();
    std::vector<XYPoint> line = shape(loopThrough(plotted_, countOf(radii_)), closeLoop_);
    if (line.size() < 2) return;
    // The copy of the first point adds the closing segment, whose gap flag is that of the last
    // point.
    if (closeLoop_) line.push_back(line.front());

    for (std::size_t i = 1; i < line.size(); ++i) {
        const XYPoint& from = line[i - 1];
        area.polyLine(from.x, from.y, line[i].x, line[i].y, from.gapAfter ? gapColor_ : color_,
                      from.gapAfter ? gapWidth_ : lineWidth_);
    }
}

}  // namespace plotwerk
