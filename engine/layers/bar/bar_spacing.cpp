/*
 * Works out which pixels the bars of a layer cover across the value axis. The constructor settles
 * the widths and whether groups or bars touch; `slotAt` then gives the pixels of an item's group,
 * and `barWithin` divides such a slot among the bars. Touching neighbours share their edge pixels,
 * so that rounding opens no gaps. `offsetOf` takes no slot and gives a bar's distance from the
 * middle of its group.
 */
#include "layers/bar/bar_spacing.h"

#include <algorithm>
#include <cstdlib>

#include "layers/bar/bar_layer.h"
#include "layers/layer_impl.h"

namespace plotwerk {
namespace {

/// A touching bar reaches to the edge of the plot area rather than leave a sliver of this part of its width.
constexpr int kSliverDivisor = 5;

// Fractions are cut off, but a bar or group keeps at least one pixel.
int64_t toWidth(double pixels) { return std::clamp(truncToInt(pixels), 1, kMaxPixelCoor); }

PixelRange rangeOf(int64_t first, int64_t width) { return {clampToInt(first), clampToInt(first + width - 1)}; }

}  // namespace

BarLayout::BarLayout(const LayerImpl& layer, const BarSpacing& spacing, int barCount)
    : layer_(layer), spacing_(spacing), barCount_(barCount) {
    const int itemCount = layer.dataLength();
    if (isNoValue(spacing.groupGap)) {
        groupWidth_ = toWidth(spacing.groupWidth);
    } else {
        const double minX = layer.getMinX();
        const double maxX = layer.getMaxX();
        if (itemCount > 1 && maxX - minX > 0) xStep_ = (maxX - minX) / (itemCount - 1);
        // Half a step is added at both ends so that the outer items get full slots: five items at
        // 0 to 4 span -0.5 to 4.5. The axis may run backwards, hence the absolute value.
        span_ = std::abs(int64_t{layer.getXCoor(maxX + xStep_ / 2)} - layer.getXCoor(minX - xStep_ / 2));
        // The gap is a share of the slot: 5 items on 500 pixels with a gap of 0.25 get groups of
        // 75.
        groupWidth_ = toWidth(static_cast<double>(span_) * (1 - spacing.groupGap) / itemCount);
        // Holds for a negative gap too small to widen the group by a pixel: with slots of 100,
        // -0.001 gives 100.1, cut to 100. A gap of -0.5 gives 150, which is overlap and not
        // touching.
        groupsTouch_ = spacing.groupGap < 0 && groupWidth_ == span_ / itemCount;
    }
    widths_ = divideGroup(groupWidth_);
    barsTouch_ = groupsTouch_ || (spacing.barGap < 0 && widths_.bar == groupWidth_ / barCount_);
}

BarLayout::Widths BarLayout::divideGroup(int64_t groupWidth) const {
    const auto count = static_cast<double>(barCount_);
    // The group consists of the bars and the gaps between them, a gap being a share of a bar. For
    // 100 pixels, 3 bars and a gap of 0.5, a bar gets 100 / (3 + 2 * 0.5) = 25 and a gap (100 -
    // 75) / 2 = 12.
    const int64_t bar = isNoValue(spacing_.barGap)
                            ? toWidth(spacing_.barWidth)
                            : toWidth(static_cast<double>(groupWidth) / (count + spacing_.barGap * (count - 1)));
    // A single bar has no gap to compute, and the division below would be by zero.
    if (barCount_ == 1 || spacing_.barGap == 0) return {bar, 0};
    return {bar, (groupWidth - barCount_ * bar) / (barCount_ - 1)};
}

PixelRange BarLayout::slotAt(int item) const {
    if (!groupsTouch_) return rangeOf(layer_.getXCoor(layer_.getXValue(item)) - groupWidth_ / 2, groupWidth_);
    const int before = edgeTowards(item, -1);
    const int after = edgeTowards(item, 1);
    return {std::min(before, after), std::max(before, after)};
}

/// Where a slot meets that of the next (1) or the previous (-1) item.
int BarLayout::edgeTowards(int item, int direction) const {
    const auto xOf = [&](int i) { return i >= 0 && i < layer_.dataLength() ? layer_.getXValue(i) : kNoValue; };
    const double x = xOf(item);
    if (const double neighbour = xOf(item + direction); !isNoValue(neighbour)) {
        // Both neighbours compute this same middle, so their slots meet on one pixel.
        return clampRound((layer_.getExactXCoor(x) + layer_.getExactXCoor(neighbour)) / 2);
    }
    const double opposite = xOf(item - direction);
    if (isNoValue(opposite) || opposite == x) return outerEdge(x, direction);
    // Outwards is away from the neighbour on the other side. Items may run towards smaller x:
    // after 5, an item at 3 has its outer edge below 3.
    return outerEdge(x, opposite < x ? 1 : -1);
}

/// The end of a slot without a neighbour, towards larger (1) or smaller (-1) x values.
int BarLayout::outerEdge(double x, int direction) const {
    const double middle = layer_.getExactXCoor(x);
    const double exactEdge = layer_.getExactXCoor(x + direction * xStep_ / 2);
    const int edge = clampRound(exactEdge);

    const LayerFrame& plot = layer_.frame();
    const int outwards = exactEdge < middle ? -1 : 1;
    const int plotEdge = outwards < 0 ? plot.x : plot.x + plot.width;
    const bool standsInPlot = (plotEdge - middle) * outwards >= 0;
    // For a group of 100 pixels, an edge less than 20 short of the plot's edge is moved onto it,
    // as is one beyond it. An item whose middle is outside the plot on this side keeps its own
    // edge.
    return standsInPlot && (int64_t{plotEdge} - edge) * outwards < groupWidth_ / kSliverDivisor ? plotEdge : edge;
}

PixelRange BarLayout::barWithin(PixelRange slot, int bar) const {
    const int64_t slotWidth = int64_t{slot.last} - slot.first + 1;
    if (barsTouch_) {
        // Neighbours share a column of pixels, and so their edge.
        const int64_t offset = slotWidth * bar / barCount_;
        // The extra pixel is the shared one, which the last bar does not need: 3 bars in 100
        // pixels cover 0 to 33, 33 to 66 and 66 to 99.
        const int64_t end = bar + 1 == barCount_ ? slotWidth : slotWidth * (bar + 1) / barCount_ + 1;
        return rangeOf(slot.first + offset, end - offset);
    }
    // Centres the bars in the slot, as cut-off fractions can leave pixels over; the margin is
    // negative if the bars need more than the slot.
    const int64_t margin = (slotWidth - (barCount_ * widths_.bar + (barCount_ - 1) * widths_.gap)) / 2;
    return rangeOf(slot.first + margin + bar * (widths_.bar + widths_.gap), widths_.bar);
}

bool BarLayout::paintsLastBarFirst() const {
    // The two conditions cancel out: swapped axes reverse the order, and so does a wish for the
    // first bar on top, which counts where bars overlap.
    return layer_.frame().swapXY != (spacing_.firstOnTop && spacing_.barGap < 0 && !barsTouch_);
}

int BarLayout::offsetOf(int bar) const {
    const auto count = static_cast<double>(barCount_);
    // Three bars stand at -1, 0 and 1 pitches from the middle, four at -1.5, -0.5, 0.5 and 1.5.
    const double pitchesFromMiddle = (2.0 * bar + 1 - count) / 2;
    const double slotWidth = static_cast<double>(span_) / layer_.dataLength();
    // Touching bars divide the unrounded slot width, so that no error from whole-pixel widths adds
    // up across the group.
    if (spacing_.groupGap == kTouchBar) return clampRound(slotWidth * pitchesFromMiddle / count);

    const int64_t groupWidth =
        isNoValue(spacing_.groupGap) ? groupWidth_ : toWidth(slotWidth * (1 - spacing_.groupGap));
    if (spacing_.barGap == kTouchBar) return clampRound(static_cast<double>(groupWidth) * pitchesFromMiddle / count);
    const Widths widths = divideGroup(groupWidth);
    return clampRound(static_cast<double>(widths.bar + widths.gap) * pitchesFromMiddle);
}

}  // namespace plotwerk
