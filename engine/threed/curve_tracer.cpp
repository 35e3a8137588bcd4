/*
 * Joins loose segments into curves and draws them. addSegment rounds both ends to integer keys and
 * looks them up in openEnds_, which maps the free end of a curve to its index in curves_.
 * Depending on what it finds, it starts a curve, lengthens one, merges two or closes one into a
 * ring. The render methods unpack one curve at a time into the shared buffer and leave the stored
 * keys alone.
 */
#include "threed/curve_tracer.h"

#include <algorithm>
#include <utility>

#include "base/array_view.h"
#include "base/geometry.h"
#include "base/numeric.h"
#include "base/reduce_line.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

constexpr double kSubPixels = 16;

int64_t packPoint(double x, double y) {
    // x takes the upper half and y the lower. The cast to unsigned keeps the sign bits of a
    // negative y out of x: (1.5, -0.25) packs 24 and -4.
    return int64_t{roundToInt(x * kSubPixels)} << 32 | static_cast<uint32_t>(roundToInt(y * kSubPixels));
}

PointF unpackPoint(int64_t key) {
    return {static_cast<int32_t>(key >> 32) / kSubPixels, static_cast<int32_t>(key) / kSubPixels};
}

// Owns nothing: both pointers lead into the buffer given to unpackCurve, so a line must be drawn
// before the next curve is unpacked.
struct Polyline {
    double* x;
    double* y;
    int count;
};

Polyline unpackCurve(const LongList& curve, nqv::AutoMem<double>& buffer) {
    double* const x = buffer.get(2 * curve.size());
    double* const y = x + curve.size();
    int count = 0;
    for (const int64_t key : curve) {
        const PointF point = unpackPoint(key);
        x[count] = point.x;
        y[count++] = point.y;
    }
    return {x, y, count};
}

void drawPolyline(DrawArea& area, const Polyline& line, PointF offset, int color, int width) {
    const auto pointAt = [&](int i) { return PointF{line.x[i], line.y[i]} + offset; };
    const int last = line.count - 1;
    // A ring repeats its first point at the end, and its closing side is passed on before the
    // others. The test of the count also keeps a single point from being taken for a ring and read
    // at index -1.
    if (line.count > 2 && line.x[0] == line.x[last] && line.y[0] == line.y[last]) {
        area.multiLine(pointAt(last - 1).x, pointAt(last - 1).y, pointAt(0).x, pointAt(0).y, width);
    } else {
        area.flushLines();
    }
    for (int i = 1; i <= last; ++i) {
        const PointF from = pointAt(i - 1);
        const PointF to = pointAt(i);
        area.polyLine(from.x, from.y, to.x, to.y, color, width);
    }
}

}  // namespace

// ---- Joining ----

void CurveTracer::addSegment(double x1, double y1, double x2, double y2) {
    const int64_t startKey = packPoint(x1, y1);
    const int64_t endKey = packPoint(x2, y2);
    // Both ends round to one point, as 3.00 and 3.02 both give 48. It is kept as a curve of one
    // point, which later segments can continue but which is not drawn by itself.
    if (startKey == endKey) {
        if (!openEnds_.contains(startKey)) startCurve(startKey);
        return;
    }

    End start = takeEnd(startKey);
    End end = takeEnd(endKey);
    if (start.curve == kNoCurve && end.curve == kNoCurve) {
        // A new curve runs against the direction of its first segment.
        const std::size_t curve = startCurve(endKey);
        curves_[curve]->push_back(startKey);
        openEnds_[startKey] = curve;
        return;
    }
    // The longer curve stays and the shorter one is copied.
    if (sizeAt(start) < sizeAt(end)) std::swap(start, end);
    // An end without a curve counts as size 0, so after the swap `start` is sure to have one.
    extend(start, end);
}

void CurveTracer::reset() {
    curves_.clear();
    openEnds_.clear();
}

// Removes the entry, so a point that has been joined is no longer open to a third segment.
CurveTracer::End CurveTracer::takeEnd(int64_t key) {
    const auto entry = openEnds_.extract(key);
    return {key, entry ? entry.mapped() : kNoCurve};
}

std::size_t CurveTracer::startCurve(int64_t key) {
    curves_.push_back(std::make_unique<LongList>(1, key));
    return openEnds_[key] = curves_.size() - 1;
}

/// Continues the curve at `end` to the target, and on along the curve that ends there.
void CurveTracer::extend(End end, End target) {
    LongList& curve = *curves_[end.curve];
    // takeEnd removed its entry, yet the point remains the free end on the other side.
    if (curve.size() == 1) openEnds_[end.key] = end.curve;  // Its only point was both of its ends.

    const bool atFront = curve.front() == end.key;
    const auto add = [&](int64_t key) { atFront ? curve.push_front(key) : curve.push_back(key); };
    // If both ends belong to the same curve, adding the target repeats the first point and closes
    // the ring.
    if (target.curve == kNoCurve || target.curve == end.curve) {
        add(target.key);
    } else if (const auto other = std::move(curves_[target.curve]); other->front() == target.key) {
        std::for_each(other->begin(), other->end(), add);
    } else {
        // The other curve is walked from the end that meets the segment. If B-C joins A, B to D,
        // C, the points C and D are appended in that order.
        std::for_each(other->rbegin(), other->rend(), add);
    }

    const bool isClosed = target.curve == end.curve;
    // The far end may still point to the curve that was merged away. A ring has no open ends left.
    if (!isClosed) openEnds_[atFront ? curve.front() : curve.back()] = end.curve;
}

// ---- Drawing ----

void CurveTracer::render(DrawArea* area, double offsetX, double offsetY, int color, int width, double tolerance,
                         bool swapXY, bool reverse) {
    const PointF offset{offsetX, offsetY};
    for (const auto& curve : curves_) {
        if (!curve || curve->size() < 2) continue;
        Polyline line = unpackCurve(*curve, drawBuffer_);
        // Exchanging the pointers transposes the points without copying, and the offset is
        // transposed to match.
        if (swapXY) std::swap(line.x, line.y);
        if (reverse) {
            std::reverse(line.x, line.x + line.count);
            std::reverse(line.y, line.y + line.count);
        }
        if (tolerance > 0) line.count = nqv::reduceLine(line.x, line.y, 0, line.count - 1, tolerance);
        drawPolyline(*area, line, swapXY ? offset.transposed() : offset, color, width);
    }
}

void CurveTracer::renderContour(DrawArea* area, int color, int shiftedColor, int width, int splitX, int shiftX) {
    for (const auto& curve : curves_) {
        if (!curve || curve->size() < 2) continue;
        const Polyline line = unpackCurve(*curve, drawBuffer_);
        // The first point decides for the whole curve. With a shift of 1000, a point at 1005 is
        // drawn at 5.
        const bool isShifted = line.x[0] >= splitX;
        const PointF offset{isShifted ? -static_cast<double>(shiftX) : 0, 0};
        drawPolyline(*area, line, offset, isShifted ? shiftedColor : color, width);
    }
}

}  // namespace plotwerk
