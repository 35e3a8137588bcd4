// The box of the colour axis, and its colour bar.
#include <algorithm>
#include <cmath>

#include "axis/color/color_axis_impl.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// The positions of the bar's gradient table. Two at each end are kept for the colours beyond the scale.
constexpr int kGradientLength = 1'000'000;
constexpr int kGradientMargin = 2;

/// On its blank side the bar keeps more distance from the box than the labels do on theirs.
int marginBehindBar(int fontSize, int64_t overhang) {
    return truncToInt(std::max<double>(1.5 * fontSize - static_cast<double>(std::max<int64_t>(overhang, 0)), fontSize));
}

}  // namespace

void ColorAxisImpl::setWidth(int width) {
    if (width != getWidth()) extents_.reset();
    AxisImpl::setWidth(width);
    setTickLength2(width, width);
}

void ColorAxisImpl::setLength(int pixels) {
    if (pixels != getLength()) extents_.reset();
    AxisImpl::setLength(pixels);
}

void ColorAxisImpl::setBoundingBox(int fillColor, int edgeColor, int raisedEffect) {
    box_.enabled = true;
    box_.fillColor = fillColor;
    box_.border = {edgeColor, raisedEffect};
}

void ColorAxisImpl::setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin) {
    box_.enabled = true;
    box_.margins = {leftMargin, rightMargin, topMargin, bottomMargin};
}

void ColorAxisImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    const auto orFirst = [r1](int radius) { return radius == -1 ? r1 : radius; };
    box_.enabled = true;
    box_.radii = {r1, orFirst(r2), orFirst(r3), orFirst(r4)};
}

Rect ColorAxisImpl::extents() {
    if (!extents_ && laidOut_) extents_ = painter_.paint(this, nullptr);
    return extents_.value_or(Rect{0, 0, 0, 0});
}

ColorAxisImpl::Margins ColorAxisImpl::margins() {
    if (!box_.enabled) return {0, 0, 0, 0};
    const Rect content = extents();
    const int fontWidth = truncToInt(painter_.labelStyle.getFontWidth());
    const int fontHeight = truncToInt(painter_.labelStyle.getFontHeight());
    // The blank side of the bar is the one that faces away from the labels.
    const auto resolve = [&](int given, int fontSize, Alignment blankFor, int64_t overhang) {
        if (given != kUnset) return given;
        return getAlignment() == blankFor ? marginBehindBar(fontSize, overhang) : fontSize;
    };
    return {resolve(box_.margins.left, fontWidth, kRight, -int64_t{content.left}),
            resolve(box_.margins.right, fontWidth, kLeft, content.right),
            resolve(box_.margins.top, fontHeight, kBottom, -int64_t{content.top}),
            resolve(box_.margins.bottom, fontHeight, kTop, content.bottom)};
}

int ColorAxisImpl::getBoxWidth() {
    if (!box_.enabled && !isVertical()) return length_;
    const Margins margin = margins();
    const Rect content = extents();
    return clampToInt(int64_t{margin.left} + margin.right + content.right - content.left);
}

int ColorAxisImpl::getBoxHeight() {
    if (!box_.enabled && isVertical()) return length_;
    const Margins margin = margins();
    const Rect content = extents();
    return clampToInt(int64_t{margin.top} + margin.bottom + content.bottom - content.top);
}

void ColorAxisImpl::paint() {
    if (anchor_.x == kUnset || anchor_.y == kUnset) return;

    const int width = getBoxWidth();
    const int height = getBoxHeight();
    const int64_t left = int64_t{anchor_.x} - DrawArea::alignX(width, anchor_.alignment);
    const int64_t top = int64_t{anchor_.y} - DrawArea::alignY(height, anchor_.alignment);
    WidePoint start = {left + margins().left - extents().left, top + margins().top - extents().top};

    if (box_.enabled) {
        const Rect bounds = {clampToInt(left), clampToInt(top), clampToInt(left + width - 1),
                             clampToInt(top + height - 1)};
        Box::paintBackground(drawArea_, nullptr, bounds, box_.radii, box_.border.color, box_.fillColor,
                             box_.border.raisedEffect);
    } else if (isVertical()) {
        start.y = top + length_;  // Without a box the ends of the bar are aligned, and the end labels stick out.
    } else {
        start.x = left;
    }
    setPos(clampToInt(start.x), clampToInt(start.y), 0);
    paintBar();
    AxisImpl::paint();
}

/// The bar lies on the side of the labels, under the ticks.
void ColorAxisImpl::paintBar() {
    const WidePoint origin = painter_.origin();
    const int64_t outward = getAlignment() == kBottom || getAlignment() == kRight ? 1 : -1;
    const int64_t reach = outward * getWidth();
    const WidePoint from = origin - (isVertical() ? WidePoint{outward, 0} : WidePoint{0, outward});
    const WidePoint to = origin + (isVertical() ? WidePoint{reach, -int64_t{length_}} : WidePoint{length_, reach});
    drawArea_->rect(clampToInt(from.x), clampToInt(from.y), clampToInt(to.x), clampToInt(to.y), barBorder_.color,
                    getColorGradient(), barBorder_.raisedEffect);
}

int ColorAxisImpl::getColorGradient() const {
    if (!mapper_) return kTransparent;
    const DoubleArray stops = mapper_->stops();
    double first = getCoor(stops.front());
    double last = getCoor(stops.back());
    if (first == last) {
        --first;
        ++last;
    }
    const double positionsPerPixel = (kGradientLength - 2 * kGradientMargin) / (last - first);
    const double onePixel = std::copysign(1.0, positionsPerPixel);

    std::vector<int> table = {0, getColor(getValue(first - onePixel))};  // Positions and colours in turn.
    for (const double& stop : stops) {
        int position = roundToInt((getCoor(stop) - first) * positionsPerPixel + kGradientMargin);
        if (!isSmooth()) {
            // The band below ends one position before its stop; the last stop still belongs to it.
            if (&stop == &stops.back()) position = clampToInt(int64_t{position} + 1);
            table.insert(table.end(), {clampToInt(int64_t{position} - 1), table.back()});
        }
        table.insert(table.end(), {position, getColor(stop)});
    }
    table.insert(table.end(), {kGradientLength, getColor(getValue(last + onePixel))});

    const double start = first - kGradientMargin / positionsPerPixel;
    const double end = last + kGradientMargin / positionsPerPixel;
    return isVertical() ? drawArea_->exactLinearGradientColor(0, getY() - start, 0, getY() - end, table, false)
                        : drawArea_->exactLinearGradientColor(getX() + start, 0, getX() + end, 0, table, false);
}

}  // namespace plotwerk
