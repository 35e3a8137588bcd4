// Transforms of the whole picture. The affine ones are recorded; the distortions act on the raster at once.
#include "base/rotation.h"
#include "draw/surface/draw_area_impl.h"

namespace plotwerk {
namespace {

/// The linear filter without blur, which moves whole pixels unchanged.
constexpr int kFlipFilter = 1;
constexpr double kNoBlur = 1.0;

}  // namespace

void DrawAreaImpl::move(double xOffset, double yOffset, int bgColor, int filter, double blur) {
    // The matrix tells where each result pixel is read from, hence the negated x. An `xOffset` of
    // 10 lets column 10 read column 0, which moves the picture right; a positive `yOffset` moves
    // it up.
    affineTransform(1, 0, -xOffset, 0, 1, yOffset, bgColor, filter, blur);
}

void DrawAreaImpl::rotate(double angle, int bgColor, double cx, double cy, int filter, double blur) {
    // The value -1 stands for the middle of the picture. Pixels count from zero, so a width of 101
    // has its centre at 50.
    if (cx == -1) cx = (size_.width - 1) * 0.5;
    if (cy == -1) cy = (size_.height - 1) * 0.5;
    const auto [c, s] = Rotation::byDegrees(angle);
    // The constant terms keep the centre in place: putting (cx, cy) into the matrix gives (cx, cy)
    // again.
    affineTransform(c, s, cx - cx * c - cy * s, -s, c, cx * s + cy - cy * c, bgColor, filter, blur);
}

// Column 0 trades places with column width - 1, so every result pixel has a source and the
// background never shows.
void DrawAreaImpl::hFlip() { affineTransform(-1, 0, size_.width - 1, 0, 1, 0, kTransparent, kFlipFilter, kNoBlur); }

void DrawAreaImpl::vFlip() { affineTransform(1, 0, 0, 0, -1, size_.height - 1, kTransparent, kFlipFilter, kNoBlur); }

void DrawAreaImpl::affineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                   double blur) {
    // A zero determinant would squash the picture onto a line or a point, so such a transform is
    // ignored.
    if (a * e - b * d == 0) return;
    recorder_->affineTransform({a, b, c, d, e, f}, defineOnRaster(bgColor), filter, blur);
}

void DrawAreaImpl::rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                    double blur) {
    const double det = a * e - b * d;
    if (det == 0) return;
    // Inverts a matrix that maps source to result, since `affineTransform` wants the opposite
    // direction. Doubling with an x shift of 10 has determinant 4 and becomes a factor of 0.5 with
    // a shift of -20 / 4 = -5.
    affineTransform(e / det, -b / det, (f * b - c * e) / det, -d / det, a / det, (c * d - f * a) / det, bgColor, filter,
                    blur);
}

void DrawAreaImpl::shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) {
    // This is a vertical shear followed by a horizontal one. Its determinant is (1 + xShear *
    // yShear) - xShear * yShear = 1, so apart from rounding it can always be inverted.
    rAffineTransform(1 + xShear * yShear, -xShear, 0, -yShear, 1, 0, bgColor, filter, blur);
}

void DrawAreaImpl::sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) {
    // The background is defined in a statement of its own so that this happens before `getBMP()`.
    // Written as an argument, it would run after that call. The other distortions keep the same
    // order.
    const int background = defineOnRaster(bgColor);
    getBMP()->sphereTransform(xDiameter, yDiameter, background, filter, blur);
}

void DrawAreaImpl::hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) {
    const int background = defineOnRaster(bgColor);
    getBMP()->hCylinderTransform(yDiameter, background, filter, blur);
}

void DrawAreaImpl::vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) {
    const int background = defineOnRaster(bgColor);
    getBMP()->vCylinderTransform(xDiameter, background, filter, blur);
}

void DrawAreaImpl::vTriangleTransform(int triangleHeight, int bgColor, int filter, double blur) {
    const int background = defineOnRaster(bgColor);
    getBMP()->vTriangleTransform(triangleHeight, background, filter, blur);
}

void DrawAreaImpl::hTriangleTransform(int triangleWidth, int bgColor, int filter, double blur) {
    const int background = defineOnRaster(bgColor);
    getBMP()->hTriangleTransform(triangleWidth, background, filter, blur);
}

void DrawAreaImpl::waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                                 int bgColor, int filter, double blur) {
    const int background = defineOnRaster(bgColor);
    getBMP()->waveTransform(period, amplitude, direction, startAngle, longitudinal, background, filter, blur);
}

}  // namespace plotwerk
