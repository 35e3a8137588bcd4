/*
 * Works out the geometry of a single bar: how its segments extend it from the base, where its
 * labels are anchored and which outline serves as its hot spot. Segments have to be added first,
 * since each one moves an end of the bar and the anchors and outlines read the result. The code
 * calculates across and along the bar; BarFrame turns that into surface points, which lets
 * vertical and horizontal bars share it.
 */
#include "layers/bar/bar.h"

#include <cmath>

#include "base/alignment.h"
#include "draw/draw_area.h"
#include "layers/bar/bar_solid.h"
#include "layers/data_values.h"

namespace plotwerk {

Rect BarFrame::toSurface(PixelRange across, PixelRange along) const {
    const Point first = toSurface(across.first, along.first);
    const Point last = toSurface(across.last, along.last);
    return {first.x, first.y, last.x, last.y};
}

int Bar::pixelOf(double coor) const {
    return std::max(frame_.limits.first, std::min(roundToInt(coor), frame_.limits.last));
}

void Bar::addSegment(double coor, int fillColor, int edgeColor) {
    // A NaN coordinate becomes the base, and a huge one is cut before anything rounds it to a
    // pixel.
    coor = std::isnan(coor) ? base_.coor : std::clamp<double>(coor, -kMaxPixelCoor, kMaxPixelCoor);
    // The count is the index that the new segment is about to get. A bar that only grows downwards
    // keeps segment 0, which touches the base and so forms its top.
    if (frame_.isAbove(coor, top_) || (coor == top_ && !base_.growsDown)) topSegment_ = countOf(segments_);

    // The middle of the bar decides which end is nearer, and a tie takes the top. On a vertical
    // bar from 120 to 200, the middle is 160, so 230 extends the bottom and the segment runs from
    // 200 to 230.
    double& end = frame_.isAbove((top_ + bottom_) / 2, coor) ? bottom_ : top_;
    const bool growsUp = frame_.isAbove(coor, end);
    segments_.push_back(
        {end, coor, pixelOf(growsUp ? coor : end), pixelOf(growsUp ? end : coor), fillColor, edgeColor});
    end = coor;
}

LabelAnchor Bar::getAggregateLabelAnchor(double coor) const {
    // The extra 1 rounds a half to the right on vertical bars: 10 to 13 gives 12, but 11 on a
    // horizontal one.
    const int middle = clampToInt((int64_t{across_.first} + across_.last + (frame_.horizontal ? 0 : 1)) / 2);
    if (frame_.isAbove(base_.coor, coor) || (coor == base_.coor && base_.growsDown)) {
        return {frame_.toSurface(middle, roundToInt(bottom_)), frame_.horizontal ? kRight : kTop};
    }
    // The back lies to the right and upwards, so the step across is negative on a horizontal bar,
    // where across is y. Without depth both shifts are 0.
    const int across = clampToInt(int64_t{middle} + (frame_.horizontal ? -frame_.depthAcross : frame_.depthAcross));
    const int along = roundToInt(top_ + frame_.up() * frame_.depthAlong);
    return {frame_.toSurface(across, along), frame_.horizontal ? kLeft : kBottom, frame_.is3D()};
}

LabelAnchor Bar::getDataLabelAnchor(int alignment, const BarSegment& segment) const {
    if (alignment < 0) alignment = frame_.horizontal ? kRight : kTop;
    // The label of a segment without length stands on the side of the base where the other bars are.
    const bool isAtBase = segment.from == base_.coor && segment.to == base_.coor;
    const bool isBelow = !frame_.isAbove(segment.from, base_.coor) && !frame_.isAbove(segment.to, base_.coor);
    if (isBelow && !(isAtBase && base_.growsDown)) {
        alignment = frame_.horizontal ? hReflectAlignment(alignment) : vReflectAlignment(alignment);
    }

    // The exact ends count here, not the cut pixels.
    const PixelRange along{roundToInt(std::min(segment.from, segment.to)),
                           roundToInt(std::max(segment.from, segment.to))};
    const Rect box = frame_.toSurface(across_, along);
    return {{box.left + DrawArea::alignX(box.width(), alignment), box.top + DrawArea::alignY(box.height(), alignment)},
            alignment};
}

void Bar::getImageMapOutline(int segmentNumber, int minLength, std::vector<int>& outline) const {
    // A copy, because the stretching below must not change the segment that was painted.
    BarSegment segment = segments_[segmentNumber];
    const bool isTop = segmentNumber == topSegment_;
    if (frame_.is3D()) {
        outline.clear();
        for (const PointF point : BarSolid(*this).silhouette(segment, isTop)) {
            outline.insert(outline.end(), {clampRound(point.x), clampRound(point.y)});
        }
        return;
    }

    if (isTop && std::abs(segment.top - segment.bottom) < minLength) {
        // With 5 as the minimum, a vertical segment from 200 up to 198 has its top moved to 195;
        // if the base grows down, the bottom moves to 203 instead.
        const int64_t reach = int64_t{frame_.up()} * minLength;
        if (base_.growsDown) {
            segment.bottom = clampToInt(segment.top - reach);
        } else {
            segment.top = clampToInt(segment.bottom + reach);
        }
    }
    const Rect box = frame_.toSurface(across_, segment.pixels());
    outline = {box.left, box.top, box.right, box.bottom};
}

}  // namespace plotwerk
