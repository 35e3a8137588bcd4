// The surface's life, size, background and dynamic layer, and its hand-over to the raster.
#include "draw/surface/draw_area_impl.h"

#include <algorithm>
#include <cmath>

#include "base/rotation.h"

namespace plotwerk {
namespace {

/// How far a shadow sticks out on both sides of the picture together, along one axis.
int64_t shadowMargin(int64_t offset, int64_t blurRadius) {
    // Offset 3 with blur 5 sticks out 8 pixels on one side and 2 on the other, 10 together. Where
    // the offset exceeds the blur, the far side counts as 0 and not as negative.
    return std::max<int64_t>(blurRadius + offset, 0) + std::max<int64_t>(blurRadius - offset, 0);
}

/// Where the top-left corner of a turned picture lies when the box around it has its own at `boxCorner`.
PointF originOfTurned(PointF boxCorner, Size size, double angle) {
    // In each quarter turn other corners of the picture touch the box's left and top sides, hence
    // the four cases. At 90 degrees a picture 100 wide has its own corner at (x, y + 100). The
    // angle must already lie within 0 to 360.
    const auto [x, y] = boxCorner;
    const auto [w, h] = size;
    const auto [c, s] = Rotation::byDegrees(angle);
    if (angle <= 90) return {x, y + w * s};
    if (angle <= 180) return {x - c * w, y + s * w - h * c};
    if (angle <= 270) return {x - w * c - s * h, y - h * c};
    return {x - h * s, y};
}

/// The raster places turns this close to a right angle without resampling, as whole pixels.
constexpr double kSnapAngle = 0.1;
constexpr double kRightAngles[] = {0, 90, 180, 270};
/// Beyond what shows of a turned part: the resampling window, and the lines and edges that fade where a part is cut.
constexpr int kPartMargin = 8;

/// Where a turned picture lands as the raster draws it: picture point (u, v) goes to
/// corner + (c·u + s·v, −s·u + c·v).
struct TurnedPlacement {
    PointF corner;
    Rotation turn;

    PointF toTarget(Point picturePoint) const {
        const auto [c, s] = turn;
        return {corner.x + c * picturePoint.x + s * picturePoint.y, corner.y - s * picturePoint.x + c * picturePoint.y};
    }
    // The inverse of `toTarget`: it takes off the corner and turns back by the same angle.
    PointF toPicture(double x, double y) const {
        const auto [c, s] = turn;
        return {c * (x - corner.x) - s * (y - corner.y), s * (x - corner.x) + c * (y - corner.y)};
    }
};

TurnedPlacement placementOf(Point boxCorner, Size size, double angle) {
    const double turn = nqv::pmod(angle, 360);
    const PointF origin = originOfTurned(toPointF(boxCorner), size, turn);
    for (const double rightAngle : kRightAngles) {
        // A turn of 90.05 degrees becomes exactly 90, and the corner is rounded to a whole pixel.
        if (std::abs(turn - rightAngle) <= kSnapAngle) {
            return {{std::floor(origin.x + 0.5), std::floor(origin.y + 0.5)}, Rotation::byDegrees(rightAngle)};
        }
    }
    return {origin, Rotation::byDegrees(turn)};
}

}  // namespace

DrawArea* DrawArea::create() { return new DrawAreaImpl(nullptr); }

// A surface without a parent is its own root, so code can go through `root_` without asking
// whether there is a parent.
DrawAreaImpl::DrawAreaImpl(DrawAreaImpl* parent)
    : parent_(parent), root_(parent ? parent->root_ : *this), recorder_(MetaDraw::create(this)) {}

DrawAreaImpl::~DrawAreaImpl() = default;

DrawArea* DrawAreaImpl::createSubDrawArea(int width, int height) {
    // `Owned` holds the child while it is being set up; `release` then hands it to the caller, who
    // owns it from there on.
    Owned<DrawAreaImpl> child(new DrawAreaImpl(this));
    child->recorder_->setSubDrawMode(recorder_.get());
    child->setSize(width, height, kTransparent);
    child->searchPath_ = searchPath_;
    child->setAntiAlias(settings_.shapeAntiAlias, settings_.textAntiAlias);
    return child.release();
}

void DrawAreaImpl::mergeIntoParent(int x, int y, double angle) {
    const double turn = nqv::pmod(angle, 360);
    // The given position is the corner of the box around the turned picture, while the recorder
    // wants the place of the picture's own corner.
    mergeIntoParentAt(originOfTurned({static_cast<double>(x), static_cast<double>(y)}, size_, turn), turn);
}

void DrawAreaImpl::mergeIntoParentAt(PointF corner, double angle) {
    // A root surface has nothing to merge into, so the call does nothing there.
    if (parent_) parent_->recorder_->mergeWithRotation(recorder_.get(), corner.x, corner.y, nqv::pmod(angle, 360));
}

Rect DrawArea::partShownOfTurned(Point corner, Size size, double angle) const {
    const TurnedPlacement placement = placementOf(corner, size, angle);
    int clip[4];
    getClipRect(clip);
    // The four clip corners are taken back into the picture, and the box around them covers what
    // can show. The limits start out infinite so that the first corner sets them all.
    double left = HUGE_VAL, top = HUGE_VAL, right = -HUGE_VAL, bottom = -HUGE_VAL;
    for (const int x : {clip[0], clip[2]}) {
        for (const int y : {clip[1], clip[3]}) {
            const PointF point = placement.toPicture(x, y);
            left = std::min(left, point.x);
            top = std::min(top, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
        }
    }
    // The sum is made in 64 bits and then clamped, because an edge near the int limit would
    // overflow when widened. A left edge of 40.3 becomes 32, a right edge of 40.3 becomes 41 + 8 =
    // 49.
    const auto widened = [](double edge, int by) { return clampToInt(int64_t{floorToInt(edge)} + by); };
    return Rect{widened(left, -kPartMargin), widened(top, -kPartMargin), widened(std::ceil(right), kPartMargin),
                widened(std::ceil(bottom), kPartMargin)}
        .intersected({0, 0, size.width - 1, size.height - 1});
}

void DrawArea::mergePartIntoParent(Point corner, Size wholeSize, Point part, double angle) {
    // The part is placed through the whole picture's placement, so it lands on the same pixels as
    // if the whole had been merged, snapping near right angles included.
    const PointF partCorner = placementOf(corner, wholeSize, angle).toTarget(part);
    // Goes to `mergeIntoParentAt` because the corner is already the part's own; `mergeIntoParent`
    // would take it for the corner of the surrounding box and shift it again.
    static_cast<DrawAreaImpl*>(this)->mergeIntoParentAt(partCorner, angle);
}

bool DrawAreaImpl::isEmpty() const { return recorder_->isEmpty(); }

void DrawAreaImpl::setSize(int width, int height, int bgColor) {
    recorder_->setSize(std::max(width, 1), std::max(height, 1), bgColor);
    adoptSize(width, height);
}

void DrawAreaImpl::resize(int width, int height, int /*filter*/, double /*blur*/) {
    recorder_->resize(std::max(width, 1), std::max(height, 1));
    adoptSize(width, height);
}

void DrawAreaImpl::adoptSize(int width, int height) {
    // Uses the same minimum of one pixel that the recorder is given, so both agree on the size.
    // The clip is reset, as the old one may not fit the new size.
    size_ = {std::max(width, 1), std::max(height, 1)};
    liftClip();
}

int DrawAreaImpl::getWidth() const { return size_.width; }

int DrawAreaImpl::getHeight() const { return size_.height; }

void DrawAreaImpl::setClipRect(int left, int top, int right, int bottom) {
    // Clip edges are inclusive, hence width - 1 and height - 1. The recorder gets the limited
    // rectangle, so that it and `clip_` stay the same.
    clip_ = Rect{left, top, right, bottom}.intersected({0, 0, size_.width - 1, size_.height - 1});
    recorder_->setClipRect(clip_.left, clip_.top, clip_.right, clip_.bottom);
}

void DrawAreaImpl::getClipRect(int* rect) const {
    rect[0] = clip_.left;
    rect[1] = clip_.top;
    rect[2] = clip_.right;
    rect[3] = clip_.bottom;
}

void DrawAreaImpl::setBgColor(int color) { recorder_->setBgColor(color); }

void DrawAreaImpl::setBgRoundedClip(int r1, int r2, int r3, int r4, int extColor) {
    // Without a positive radius there is nothing to round and no record is made. In a mixed list
    // negative radii count as 0.
    if (std::max({r1, r2, r3, r4}) <= 0) return;
    const CornerRadii radii{std::max(r1, 0), std::max(r2, 0), std::max(r3, 0), std::max(r4, 0)};
    recorder_->setBgRoundedClip(radii, getARGBColor(extColor));
}

void DrawAreaImpl::setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int extColor) {
    recorder_->setBgDropShadow(shadowColor, offsetX, offsetY, blurRadius, getARGBColor(extColor));
    // The picture grows by the shadow's margin: 200 pixels wide with offset 3 and blur 5 becomes
    // 210. This also lifts the clip.
    adoptSize(clampToInt(size_.width + shadowMargin(offsetX, blurRadius)),
              clampToInt(size_.height + shadowMargin(offsetY, blurRadius)));
}

void DrawAreaImpl::initDynamicLayer() {
    if (layer_.active) {
        // A second call goes back to the state saved by the first and keeps the layer. Removing
        // clears the flag, which is why it is set again at the end.
        removeDynamicLayer(true);
    } else {
        // `getBMP` replays what is still waiting, so the saved state includes all that was drawn
        // so far. The ids and the size noted next belong to that same moment.
        recorder_->initDynamicLayer(getBMP());
        dynamicColors_.mark();
        layer_.savedSize = size_;
        liftClip();
    }
    layer_.active = true;
}

void DrawAreaImpl::removeDynamicLayer(bool keepOriginal) {
    if (!layer_.active) return;
    layer_.active = false;
    // `getBMP` runs first, as an argument, and moves the replay position itself; the value
    // returned by the recorder then replaces it.
    replayPosition_ = recorder_->removeDynamicLayer(keepOriginal, getBMP());
    // Colours made while the layer was active are freed, and the size is put back in case it was
    // changed meanwhile.
    dynamicColors_.returnToMark();
    adoptSize(layer_.savedSize.width, layer_.savedSize.height);
}

DrawBMP* DrawAreaImpl::getRawBMP() {
    // The raster is made at first use. A child's raster is created with its parent's, so this call
    // creates the missing ones up the chain.
    if (!raster_) raster_.reset(DrawBMP::create(recorder_.get(), parent_ ? parent_->getRawBMP() : nullptr));
    return raster_.get();
}

DrawBMP* DrawAreaImpl::getBMP() {
    // The raster looks up the colours that it does not define in the parent's raster, which must know them first.
    if (parent_) parent_->getBMP();
    DrawBMP* raster = getRawBMP();
    // Settings are passed on before the replay, so the waiting records are painted with the values
    // in force now, not those at the time of drawing.
    raster->setAntiAlias(settings_.shapeAntiAlias, settings_.textAntiAlias);
    raster->setInterlace(settings_.interlace);
    raster->setTransparentColor(settings_.transparentColor);
    raster->setDitherMethod(settings_.ditherMethod);
    raster->setPaletteMode(settings_.paletteMode);
    // Replay takes up where the last one stopped; starting over would paint earlier records twice.
    replayPosition_ = recorder_->replayBMP(raster, replayPosition_);
    return raster;
}

int DrawAreaImpl::defineOnRaster(int color) { return recorder_->resolveColor(color); }

IntArray DrawAreaImpl::getPixels() { return getBMP()->getPixels(); }

void DrawAreaImpl::pixel(int x, int y, int color) {
    // The colour is resolved before `getBMP` replays, so that whatever resolving it records
    // reaches the raster ahead of the pixel. `fill` and `fill2` keep the same order.
    const int paint = defineOnRaster(color);
    getBMP()->pixel(x, y, paint);
}

int DrawAreaImpl::getPixel(int x, int y) { return getBMP()->getPixel(x, y); }

void DrawAreaImpl::fill(int x, int y, int color) {
    const int paint = defineOnRaster(color);
    getBMP()->fill(x, y, paint);
}

void DrawAreaImpl::fill2(int x, int y, int color, int borderColor) {
    const int paint = defineOnRaster(color);
    const int border = getARGBColor(borderColor);
    getBMP()->fill2(x, y, paint, border);
}

int DrawAreaImpl::reduceColors(int colorCount, bool grey) { return getBMP()->reduceColors(colorCount, grey); }

}  // namespace plotwerk
