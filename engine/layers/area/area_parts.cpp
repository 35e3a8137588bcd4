/*
 * Draws an area from points that arrive one at a time, and works out its hot spots. AreaFaces
 * paints each depth face at once and follows the stretches below the base line, while AreaFront
 * gathers a strip of one colour and fills it as a single polygon. Both keep the previous point, so
 * endRun has to follow the last point of a run to draw the closing edges and forget it. Hot spots
 * are built apart from this, from pairs of neighbouring points.
 */
#include "layers/area/area_parts.h"

#include <algorithm>

#include "base/reduce_line.h"

namespace plotwerk {
namespace {

/// How far, in pixels, the filled outline may stray from the points.
constexpr double kOutlineTolerance = 0.25;

using Column = AreaHotSpot::Column;

Column columnOf(int x, int y, int base) { return {x, std::min(y, base), std::max(y, base)}; }

/// With a `bias` of 1 it rounds up, so that neighbouring hot spots meet without overlapping.
Column columnBetween(const AreaPoint& a, const AreaPoint& b, int bias) {
    // Adds in 64 bits, which int coordinates cannot overflow. Between x 10 and 15, the first spot
    // ends at 12 and the next starts at 13.
    const auto mean = [bias](int64_t p, int64_t q) { return static_cast<int>((p + q + bias) / 2); };
    return columnOf(mean(a.x, b.x), mean(a.y, b.y), mean(a.base, b.base));
}

template <class ChooseX>
void includeColumn(std::optional<Column>& column, const std::optional<Column>& other, ChooseX chooseX) {
    if (!other) return;
    const Column old = column.value_or(*other);
    column = {chooseX(old.x, other->x), std::min(old.top, other->top), std::max(old.bottom, other->bottom)};
}

}  // namespace

// ---- Faces ----

void AreaFaces::add(const AreaPoint& point, int fillColor) {
    // Without depth previous_ stays empty, which makes endRun do nothing as well.
    if (toBack_ == Point{}) return;
    if (previous_) face({previous_->x, previous_->y}, {point.x, point.y}, fillColor);
    // Must see the old previous_ to find where the segment crosses the base line.
    traceBase({point.x, point.y}, fillColor);
    previous_ = point;
}

void AreaFaces::endRun(int fillColor) {
    if (!previous_) return;
    const Point foot{previous_->x, previous_->base};
    face({previous_->x, previous_->y}, foot, fillColor);
    depthEdge(foot);
    // A point on the base line does not count as below it, so this closes an open base face right
    // at the last point's x.
    if (baseY_) traceBase({previous_->x, *baseY_}, fillColor);
    previous_.reset();
    baseFace_.reset();
}

// The sign of the step to the back tells which way y grows. It needs baseY_ and a step other than
// 0, which traceBase checks first.
bool AreaFaces::isBelowBase(int y) const { return toBack_.y < 0 ? y > *baseY_ : y < *baseY_; }

void AreaFaces::traceBase(Point point, int fillColor) {
    if (!baseY_ || toBack_.y == 0) return;
    const auto crossingX = [&] {
        if (!previous_) return point.x;
        const double rise = static_cast<double>(*baseY_) - previous_->y;
        const double run = static_cast<double>(point.x) - previous_->x;
        // Reached only when the two points lie on different sides, so the divisor is not 0. From
        // (10, 90) to (30, 130) with the base line at 100, the crossing is at 10 + 10 * 20 / 40 =
        // 15.
        return roundToInt(previous_->x + rise * run / (static_cast<double>(point.y) - previous_->y));
    };

    if (!isBelowBase(point.y)) {
        if (baseFace_) closeBaseFace(crossingX(), fillColor);
    } else if (baseFace_) {
        changeBaseColor(fillColor);
    } else {
        const int x = crossingX();
        baseFace_ = BaseFace{x, x};
    }
    baseColor_ = fillColor;
}

void AreaFaces::fillBaseUpTo(int x, int color) {
    painter_.surface(baseFace_->doneX, *baseY_, x, *baseY_, kTransparent, color);
    baseFace_->doneX = x;
}

/// The base face changes its colour under the same point as the area.
void AreaFaces::changeBaseColor(int fillColor) {
    // Filling lags behind until the colour changes or the face closes; doneX at the previous point
    // means that nothing is pending.
    if (baseFace_->doneX != previous_->x && painter_.isDifferentColor(baseColor_, fillColor)) {
        fillBaseUpTo(previous_->x, baseColor_);
    }
}

void AreaFaces::closeBaseFace(int x, int fillColor) {
    const Point start{baseFace_->startX, *baseY_};
    const Point end{x, *baseY_};
    if (start == end) {
        depthEdge(end);
    } else {
        changeBaseColor(fillColor);
        fillBaseUpTo(x, fillColor);
        depthEdge(start);
        depthEdge(end);
        backEdge(start, end);
    }
    baseFace_.reset();
}

/// The edge at `to` is left to the next face.
void AreaFaces::face(Point from, Point to, int fillColor) const {
    painter_.surface(from.x, from.y, to.x, to.y, kTransparent, fillColor);
    backEdge(from, to);
    depthEdge(from);
}

void AreaFaces::backEdge(Point from, Point to) const {
    painter_.line(from.x + toBack_.x, from.y + toBack_.y, to.x + toBack_.x, to.y + toBack_.y, edgeColor_, 1);
}

void AreaFaces::depthEdge(Point point) const {
    painter_.line(point.x, point.y, point.x + toBack_.x, point.y + toBack_.y, edgeColor_, 1);
}

// ---- Front ----

void AreaFront::add(const AreaPoint& point, int fillColor) {
    if (!previous_) {
        runFirstX_ = point.x;
        needsLeftEdge_ = true;
    } else {
        if (painter_.isDifferentColor(fillColor, stripColor_)) flushStrip();
        stripColor_ = fillColor;
        // Of several points in one column of pixels, the first and the last shape the outline.
        if (point.x != previous_->x) {
            const auto isPrevious = [&](const AreaPoint& p) {
                return p.x == previous_->x && p.y == previous_->y && p.base == previous_->base;
            };
            // Points at x 4, 5, 5, 5 and 6 leave 4, the first 5, the last 5 and 6. The check keeps
            // a point that is already at the end from going in twice.
            if (strip_.empty() || !isPrevious(strip_.back())) strip_.push_back(*previous_);
            strip_.push_back(point);
        }
    }
    previous_ = point;
}

void AreaFront::endRun() {
    if (!previous_) return;
    // The fill comes first, so that the right edge and the base line stay on top of it.
    flushStrip();
    painter_.line(previous_->x, previous_->base, previous_->x, previous_->y, edgeColor_, 1);
    painter_.line(runFirstX_, baseY_, previous_->x, baseY_, edgeColor_, 1);
    previous_.reset();
}

void AreaFront::flushStrip() {
    if (strip_.empty()) return;
    if (!isTransparent(stripColor_)) fillStrip();
    if (needsLeftEdge_) {
        const AreaPoint& first = strip_.front();
        painter_.line(first.x, first.y, first.x, first.base, edgeColor_, 1);
        needsLeftEdge_ = false;
    }
    strip_.clear();
}

/// The outline runs along the tops and back along the bases.
void AreaFront::fillStrip() const {
    const int count = countOf(strip_);
    std::vector<double> x(2 * strip_.size());
    std::vector<double> y(x.size());
    for (int i = 0; i < count; ++i) {
        x[i] = strip_[i].x;
        y[i] = strip_[i].y;
    }
    // reduceLine packs the points it keeps at the start of the range and returns their number, so
    // the bases follow directly. If five tops shrink to two, the bases go to indices 2 to 6.
    const int topCount = nqv::reduceLine(x.data(), y.data(), 0, count - 1, kOutlineTolerance);
    for (int i = 0; i < count; ++i) {
        x[topCount + i] = strip_[count - 1 - i].x;
        y[topCount + i] = strip_[count - 1 - i].base;
    }
    const int total = topCount + nqv::reduceLine(x.data(), y.data(), topCount, topCount + count - 1, kOutlineTolerance);
    painter_.polygon({x.data(), total}, {y.data(), total}, kTransparent, stripColor_);
}

// ---- Hot spots ----

void AreaHotSpot::join(const AreaPoint& from, const AreaPoint& to, std::vector<AreaHotSpot>& spots) {
    // A stack can have points at items beyond the end of a shorter data set, which has no spot for
    // them.
    if (hasIndex(spots, from.item)) {
        spots[from.item].middle = columnOf(from.x, from.y, from.base);
        spots[from.item].right = columnBetween(from, to, 0);
    }
    if (hasIndex(spots, to.item)) {
        spots[to.item].left = columnBetween(from, to, 1);
        spots[to.item].middle = columnOf(to.x, to.y, to.base);
    }
}

void AreaHotSpot::include(const AreaHotSpot& other) {
    includeColumn(left, other.left, [](int a, int b) { return std::min(a, b); });
    includeColumn(middle, other.middle, [](int first, int) { return first; });
    includeColumn(right, other.right, [](int a, int b) { return std::max(a, b); });
}

std::vector<Point> AreaHotSpot::outline() const {
    if (!middle) return {};
    const auto top = [](const Column& column) { return Point{column.x, column.top}; };
    const auto bottom = [](const Column& column) { return Point{column.x, column.bottom}; };
    // Runs down the left side, along the bottoms and back over the tops. At either end of a run
    // the middle column takes the place of the absent side, which leaves four corners.
    if (left && right) return {top(*left), bottom(*left), bottom(*middle), bottom(*right), top(*right), top(*middle)};
    const Column& first = left ? *left : *middle;
    const Column& last = right ? *right : *middle;
    return {top(first), bottom(first), bottom(last), top(last)};
}

}  // namespace plotwerk
