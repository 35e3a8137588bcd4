#include "threed/surface/id_buffer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/index_range.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

class TriangleEdge {
public:
    TriangleEdge(PointF top, PointF bottom) : top_(top) {
        constexpr double kMaxSlope = 1e7;
        const PointF way = bottom - top;
        slope_ = std::clamp(way.y != 0 ? way.x / way.y : way.x * 1000, -kMaxSlope, kMaxSlope);
    }

    /// Rounded to millionths first, so that both triangles at an edge arrive at the same column.
    int columnAt(int y) const { return truncToInt(nqv::round((top_.x + (y - top_.y) * slope_ + 0.5) * 1e6) / 1e6); }

private:
    PointF top_;
    double slope_;
};

}  // namespace

IdBuffer::IdBuffer(Size size) : size_{std::max(size.width, 0), std::max(size.height, 0)} {}

void IdBuffer::fillTriangleId(std::array<PointF, 3> corners, int id) {
    if (ids_.empty()) ids_.resize(indexOf(0, size_.height));

    auto& [top, middle, bottom] = corners;
    if (middle.y < top.y) std::swap(top, middle);
    if (bottom.y < middle.y) std::swap(middle, bottom);
    if (middle.y < top.y) std::swap(top, middle);

    const TriangleEdge whole(top, bottom);
    const TriangleEdge upper(top, middle);
    const TriangleEdge lower(middle, bottom);
    const bool bendsRight = (middle.x - top.x) * (bottom.y - top.y) > (bottom.x - top.x) * (middle.y - top.y);
    const int firstRow = std::max(floorToInt(top.y), 0);
    const int bendRow = ceilToInt(middle.y);
    const int endRow = std::min(ceilToInt(bottom.y), size_.height);

    // Each edge moves one way down the rows, so the rows where the span between two of them lies wholly beside the
    // buffer, and fills nothing, are runs at the ends: they are left out, so that the work follows what is filled.
    const auto fillBetween = [&](const TriangleEdge& left, const TriangleEdge& right, IndexRange rows) {
        rows = narrowedTo(rows, [&](int y) { return right.columnAt(y) > 0; });
        rows = narrowedTo(rows, [&](int y) { return left.columnAt(y) < size_.width; });
        for (int y = rows.first; y < rows.end; ++y) {
            const int from = std::max(left.columnAt(y), 0);
            const int to = std::min(right.columnAt(y), size_.width);
            if (from < to) std::fill_n(&ids_[indexOf(from, y)], to - from, id);
        }
    };
    const IndexRange upperRows{firstRow, std::min(bendRow, endRow)};
    const IndexRange lowerRows{std::max(bendRow, firstRow), endRow};
    bendsRight ? fillBetween(whole, upper, upperRows) : fillBetween(upper, whole, upperRows);
    bendsRight ? fillBetween(whole, lower, lowerRows) : fillBetween(lower, whole, lowerRows);
}

bool IdBuffer::isClear(Point pixel, int id) const {
    const Rect bounds{0, 0, size_.width - 1, size_.height - 1};
    const auto [x, y] = pixel;
    if (!bounds.contains(x, y)) return false;
    if (ids_.empty()) return true;

    const auto isCovered = [&](int column, int row) {
        return bounds.contains(column, row) && ids_[indexOf(column, row)] > id;
    };
    return !(isCovered(x, y) || isCovered(x, y - 1) || isCovered(x, y + 1) || isCovered(x - 1, y) ||
             isCovered(x + 1, y));
}

void IdBuffer::findVisibleRuns(PointF from, PointF to, int id, std::vector<Run>& runs) const {
    runs.clear();
    const PointF way = to - from;
    if (way == PointF{} || !std::isfinite(way.x + way.y)) return;

    // The walk goes toward growing x, in a plane that is transposed for a steep line.
    const bool isSteep = std::abs(way.x) < std::abs(way.y);
    PointF start = isSteep ? from.transposed() : from;
    PointF end = isSteep ? to.transposed() : to;
    const bool isBackwards = end.x < start.x;
    if (isBackwards) std::swap(start, end);
    const double slope = (end.y - start.y) / (end.x - start.x);
    const double intercept = start.y - slope * start.x;

    const auto pointAt = [&](double x) {
        const PointF point{x, slope * x + intercept};
        return isSteep ? point.transposed() : point;
    };
    const auto isVisibleAt = [&](int step) {
        const PointF point = pointAt(step);
        return isClear({roundToInt(point.x), roundToInt(point.y)}, id);
    };

    // Only where the line crosses the buffer, a pixel either way, can it be clear.
    double firstAcross = start.x;
    double lastAcross = end.x;
    const double across = isSteep ? size_.width : size_.height;
    if (slope == 0) {
        if (intercept < -1 || intercept > across) return;
    } else {
        const double lowEnd = (-1 - intercept) / slope;
        const double highEnd = (across - intercept) / slope;
        firstAcross = std::max(firstAcross, std::min(lowEnd, highEnd));
        lastAcross = std::min(lastAcross, std::max(lowEnd, highEnd));
    }
    const int firstStep = std::max(floorToInt(firstAcross), 0);
    const int lastStep = std::min(ceilToInt(lastAcross), (isSteep ? size_.height : size_.width) - 1);
    const auto addRun = [&](int first, int last) {
        const double low = std::max<double>(first, start.x);
        const double high = std::min<double>(last, end.x);
        if (low <= high) runs.push_back({pointAt(isBackwards ? high : low), pointAt(isBackwards ? low : high)});
    };
    if (firstStep > lastStep) return;
    if (ids_.empty()) {
        // Nothing hides the line, so it is clear where it lies on the buffer: one stretch of steps, which holds the
        // step nearest to where the line crosses the middle of the buffer if it holds any. Halving finds its ends.
        const double middle = slope == 0 ? firstStep : ((across - 1) / 2 - intercept) / slope;
        const int nearest = static_cast<int>(std::clamp<double>(std::round(middle), firstStep, lastStep));
        for (const int inside : {nearest, nearest - 1, nearest + 1}) {
            if (inside < firstStep || inside > lastStep || !isVisibleAt(inside)) continue;
            return addRun(narrowedTo({firstStep, inside + 1}, isVisibleAt).first,
                          narrowedTo({inside, lastStep + 1}, isVisibleAt).end - 1);
        }
        return;
    }
    for (int step = firstStep; step <= lastStep; ++step) {
        if (!isVisibleAt(step)) continue;
        const int first = step;
        while (step < lastStep && isVisibleAt(step + 1)) ++step;
        addRun(first, step);
    }
}

}  // namespace plotwerk
