/*
 * Stores the settings of the plot area for the painting code to read, and passes changes in the
 * order of the layers on to the layer stack.
 */
#include "charts/xy/plot_area_impl.h"

#include "base/strings.h"
#include "chart/xy_chart.h"
#include "charts/xy/axis_set.h"
#include "charts/xy/layer_stack.h"

namespace plotwerk {

void PlotAreaImpl::setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) {
    background_.bandsFollowX = !horizontal;
    background_.color = color1;
    background_.altColor = color2;
    background_.edgeColor = edgeColor;
}

void PlotAreaImpl::set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) {
    // Two colours that change at y = 0 are made first, one for each half, and then joined at x = 0
    // into a single fill.
    const int right = chart_.yZoneColor(0, q4Color, q1Color, nullptr);
    const int left = chart_.yZoneColor(0, q3Color, q2Color, nullptr);
    setBackground(chart_.xZoneColor(0, left, right), kAutoColor, edgeColor);
}

void PlotAreaImpl::setBackground2(const char* fileName, int alignment) {
    background_.image = {orEmpty(fileName), alignment};
}

void PlotAreaImpl::setGridColor(int hColor, int vColor, int minorHColor, int minorVColor) {
    // Horizontal lines mark values of y, so the `h` settings belong to `yGrid_`. This is named for
    // unswapped axes.
    yGrid_.major.color = hColor;
    xGrid_.major.color = vColor;
    yGrid_.minor.color = minorHColor;
    xGrid_.minor.color = minorVColor;
}

void PlotAreaImpl::setGridWidth(int hWidth, int vWidth, int minorHWidth, int minorVWidth) {
    yGrid_.major.width = hWidth;
    xGrid_.major.width = vWidth;
    yGrid_.minor.width = minorHWidth;
    xGrid_.minor.width = minorVWidth;
}

void PlotAreaImpl::setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) {
    // Null keeps the axis chosen before.
    if (xGridAxis) xGrid_.axis = xGridAxis;
    if (yGridAxis) yGrid_.axis = yGridAxis;
}

void PlotAreaImpl::moveGridBefore(Layer* layer) { layers_.moveGridBefore(layer); }

void PlotAreaImpl::moveBefore(Layer* layer, Layer* other) { layers_.moveBefore(layer, other); }

void PlotAreaImpl::moveAfter(Layer* layer, Layer* other) { layers_.moveAfter(layer, other); }

int PlotAreaImpl::findIndex(const Axis* axis) const { return axis ? axes_.indexOf(axis) : AxisSet::kY; }

std::optional<Rect> PlotAreaImpl::getOuterRect() const {
    if (clipMargin_ >= kNoClipping) return std::nullopt;
    // The lower bound keeps a huge negative margin from overflowing the sums below. Left and
    // bottom come from the front of the box, top and right from the back wall, so the rectangle
    // covers both in 3-D.
    const int margin = std::max(clipMargin_, -kNoClipping);
    const Rect wall = box_.backWall();
    return Rect{box_.left - margin, wall.top - margin, wall.right + margin, box_.bottom() + margin};
}

}  // namespace plotwerk
