/*
 * Keeps the settings of a 3-D chart's box and turns data values into image positions. Layout
 * builds a new engine from the stored view and box, gives the axes their lengths and then lets
 * layoutData create the geometry. Painting transforms that geometry first and then works from back
 * to front: walls, grid and axis lines, data, colour axis. A change of box or perspective after
 * layout therefore reaches the engine only with the next layout.
 */
#include "threed/threed_chart_impl.h"

#include <cmath>

#include "draw/shading_effect.h"
#include "text/box/text_box.h"
#include "threed/plot_box_painter.h"

namespace plotwerk {
namespace {

Owned<Axis> createBoxAxis(BaseChart& chart, int majorTickSpacing, int minorTickSpacing, int titleAlignment) {
    Owned<Axis> axis(Axis::create(&chart, chart.getRawDrawArea(), chart.getFormatter()));
    axis->setAutoScale(0, 0, 0);
    axis->setTickDensity(majorTickSpacing, minorTickSpacing);
    axis->setLabelStyle(nullptr, 8, kTextColor, 0)->setMargin2(2, 2, 0, 0);
    axis->setTitle(nullptr, "bold", 8, kTextColor)->setAlignment(titleAlignment);
    axis->setLabelGap(3);
    axis->setTickLength2(0, 0);
    return axis;
}

Owned<ColorAxis> createColorAxis(BaseChart& chart, const Axis& zAxis) {
    Owned<ColorAxis> axis(ColorAxis::create(&chart, chart.getRawDrawArea(), chart.getFormatter()));
    axis->syncAxis(&zAxis);
    axis->setAlignment(kRight);
    axis->setAxisBorder(kTransparent, cylinderEffect(kCenter, 0.5, 0.5, 0.75, 8));
    axis->setLength(-1);  // As high as the box, unless it is given a length.
    return axis;
}

/// The distance of the eye at which a point half a floor diagonal nearer than the centre looks `percent` larger.
double getScaledPerspective(const PlotBox3D& box, double percent) {
    // Widening to 64 bits before multiplying keeps the squares of large int lengths from
    // overflowing, and the unsigned type leaves room for their sum.
    const auto square = [](int64_t length) { return static_cast<uint64_t>(length * length); };
    const double diagonal = std::sqrt(static_cast<double>(square(box.xWidth) + square(box.yDepth)));
    // A floor of 300 by 400 has a diagonal of 500, so 25 percent gives 250 * 1.25 / 0.25 = 1250. A
    // point 250 nearer is then magnified by 1250 / (1250 - 250) = 1.25. The caller must rule out 0
    // percent, which would divide by zero.
    return diagonal / 2 * (1 + percent / 100) / (percent / 100);
}

constexpr int kNotGiven = -1;

constexpr int givenOr(int value, int fallback) { return value == kNotGiven ? fallback : value; }

}  // namespace

// Members are initialised in the order of their declaration, so zAxis_ has to stay declared before
// colorAxis_, which is synchronised with it here.
ThreeDChartImpl::ThreeDChartImpl()
    : xAxis_(createBoxAxis(*this, 50, 10, kCenter)),
      yAxis_(createBoxAxis(*this, 50, 10, kCenter)),
      zAxis_(createBoxAxis(*this, 20, -1, kLeft)),
      colorAxis_(createColorAxis(*this, *zAxis_)) {}

// ---- Settings ----

void ThreeDChartImpl::setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) {
    box_ = {{cx, cy}, xWidth, yDepth, zHeight};
}

void ThreeDChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    setIfUsable(view_.elevation, elevation);
    setIfUsable(view_.rotation, rotation);
    setIfUsable(view_.twist, twist);
}

void ThreeDChartImpl::setPerspective(double perspective) { setIfUsable(view_.perspective, perspective); }

ColorAxis* ThreeDChartImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setAlignment(orientation);
    return colorAxis_.get();
}

void ThreeDChartImpl::setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) {
    walls_.xy.visible = xyVisible;
    walls_.yz.visible = yzVisible;
    walls_.zx.visible = zxVisible;
}

void ThreeDChartImpl::setWallColor(int xyColor, int yzColor, int zxColor, int borderColor) {
    // The yz colour is settled first so that the zx colour can inherit the result. Given -1 for xy
    // and red for yz, the floor keeps its colour and both upright walls turn red. The border
    // inherits from no wall.
    yzColor = givenOr(yzColor, xyColor);
    zxColor = givenOr(zxColor, yzColor);
    walls_.xy.color = givenOr(xyColor, walls_.xy.color);
    walls_.yz.color = givenOr(yzColor, walls_.yz.color);
    walls_.zx.color = givenOr(zxColor, walls_.zx.color);
    walls_.borderColor = givenOr(borderColor, walls_.borderColor);
}

void ThreeDChartImpl::setWallThickness(int xyThickness, int yzThickness, int zxThickness) {
    yzThickness = givenOr(yzThickness, xyThickness);
    zxThickness = givenOr(zxThickness, yzThickness);
    // Only -1 inherits, but each negative thickness is ignored: (5, -1, 0) sets 5, 5 and 0, while
    // a yz value of -2 leaves that wall unchanged.
    if (xyThickness >= 0) walls_.xy.thickness = xyThickness;
    if (yzThickness >= 0) walls_.yz.thickness = yzThickness;
    if (zxThickness >= 0) walls_.zx.thickness = zxThickness;
}

void ThreeDChartImpl::setWallGrid(int majorXGridColor, int majorYGridColor, int majorZGridColor, int minorXGridColor,
                                  int minorYGridColor, int minorZGridColor) {
    const auto update = [](WallGrid& grid, int major, int minor) {
        // A minor colour falls back to the major one passed in, and to its own old value only if
        // that is -1 as well.
        grid = {givenOr(major, grid.majorColor), givenOr(givenOr(minor, major), grid.minorColor)};
    };
    // The major colours are resolved before the updates because the minor ones inherit from them.
    // A single red argument thus colours all six kinds of line.
    majorYGridColor = givenOr(majorYGridColor, majorXGridColor);
    majorZGridColor = givenOr(majorZGridColor, majorYGridColor);
    update(walls_.xGrid, majorXGridColor, minorXGridColor);
    update(walls_.yGrid, majorYGridColor, minorYGridColor);
    update(walls_.zGrid, majorZGridColor, minorZGridColor);
}

// ---- Coordinates ----

Point3D ThreeDChartImpl::toModel(double xValue, double yValue, double zValue) const {
    // In the model the second coordinate points up and the third towards the viewer, before any
    // rotation. Depth is mirrored so that larger y values lie farther back: with an axis length of
    // 200, coordinate 50 becomes 150.
    return {xAxis_->getExactCoor(xValue), zAxis_->getExactCoor(zValue),
            yAxis_->getLength() - yAxis_->getExactCoor(yValue)};
}

int ThreeDChartImpl::getXCoor(double xValue, double yValue, double zValue) const {
    return engine_ ? roundToInt(engine_->project(toModel(xValue, yValue, zValue)).x) : 0;
}

int ThreeDChartImpl::getYCoor(double xValue, double yValue, double zValue) const {
    return engine_ ? roundToInt(engine_->project(toModel(xValue, yValue, zValue)).y) : 0;
}

// ---- Layout and painting ----

void ThreeDChartImpl::onLayoutChart() {
    engine_ = std::make_unique<ThreeDEngine>();
    // Moves the centre of the box to the origin, so that the view turns the box about its middle.
    engine_->setTranslate(box_.xWidth * -0.5, box_.zHeight * -0.5, box_.yDepth * -0.5);
    engine_->setTransform(Matrix3D::view(view_.elevation, view_.rotation, view_.twist));
    // A perspective of 0 leaves the engine at its own default and avoids the division by zero.
    if (view_.perspective != 0) engine_->setPerspective(getScaledPerspective(box_, view_.perspective));
    // The vertical scale is negative because image y grows downwards while the model's height
    // grows upwards.
    engine_->setDisplayScale(1, -1, box_.center.x, box_.center.y);

    xAxis_->setLength(box_.xWidth);
    yAxis_->setLength(box_.yDepth);
    zAxis_->setLength(box_.zHeight);
    // The lengths must be set before layoutData, which lays out the axes with them. A negative
    // length on the colour axis stands for the height of the box.
    if (colorAxis_->getLength() < 0) colorAxis_->setLength(box_.zHeight);
    layoutData();
}

void ThreeDChartImpl::onPaint() {
    // This overwrites the engine's points in place, so it has to come before the painter and the
    // data read them, and just once for each layout.
    engine_->commitTransform();
    const PlotBoxPainter painter(*getRawDrawArea(), *engine_, box_, walls_, {*xAxis_, *yAxis_, *zAxis_});
    painter.paintWalls(view_.elevation, zAxisPos_);
    // Objects ordered below the grid lines go over the walls but under the lines; the second call
    // adds those that belong under the data.
    paintObjectsUpTo(kGridLinesZ - 1);
    painter.paintLines();
    paintObjectsUpTo(kChartFrontZ - 1);
    paintData(painter.farCorner());
    colorAxis_->paint();
}

}  // namespace plotwerk
