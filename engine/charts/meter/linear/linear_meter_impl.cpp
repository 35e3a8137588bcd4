// The settings of a linear meter, and the painting of its scale.
#include "charts/meter/linear/linear_meter_impl.h"

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Tick lengths that reach into the meter by a part of its thickness.
constexpr int kFullThickness = 32767;
constexpr int kSixTenthsOfThickness = 32766;
constexpr int kThreeTenthsOfThickness = 32765;

constexpr int kAutoAlignment = -1;
constexpr int kLabelOffsetWithBar = 2;
constexpr double kRailOverhang = 3;

// Resolves the three marks against the present thickness, so such ticks follow a later `setMeter`.
// A thickness of 25 gives -25, -15 and -7, as the division drops the fraction. Other lengths pass
// through unchanged.
double tickLengthOn(const MeterTrack& track, int length) {
    const auto inwards = [&](int64_t tenths) { return static_cast<double>(-tenths * track.thickness() / 10); };
    switch (length) {
        case kFullThickness: return inwards(10);
        case kSixTenthsOfThickness: return inwards(6);
        case kThreeTenthsOfThickness: return inwards(3);
        default: return length;
    }
}

void drawLine(DrawArea& area, PointF from, PointF to, int color, int width) {
    area.line(from.x, from.y, to.x, to.y, color, width);
}

void drawAlong(DrawArea& area, const MeterTrack& track, double across, double overhang, int color, int width) {
    const double start = track.alongStart();
    drawLine(area, track.toScreen(start - overhang, across), track.toScreen(start + track.length() + overhang, across),
             color, width);
}

}  // namespace

LinearMeter* LinearMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<LinearMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

LinearMeterImpl::LinearMeterImpl() {
    setMeterColors(kTransparent, kAutoColor, kAutoColor);
    // The base version is called on purpose: the override would set `lineWidthSet_`, and
    // `drawTick` would take these defaults for the caller's choice.
    BaseMeterImpl::setLineWidth(2, 2, 1, 1);
    // All three lengths are given, because an unset one would be derived as a fraction of the mark
    // itself and lose its meaning.
    setTickLength(kFullThickness, kSixTenthsOfThickness, kThreeTenthsOfThickness);
    labelStyle().setAlignment(kAutoAlignment);
}

void LinearMeterImpl::setMeter(int leftX, int topY, int width, int height, int axisPos, bool isReversed) {
    const bool isSide = axisPos == kTop || axisPos == kBottom || axisPos == kRight;
    // A side that is none of the four falls back to the left.
    track_ = {{leftX, topY}, {width, height}, isSide ? axisPos : kLeft, isReversed};
}

void LinearMeterImpl::setLabelPos(bool labelInside, int labelOffset) {
    BaseMeterImpl::setLabelPos(labelInside, labelOffset);
    // Remembers that the caller chose the place, even if the values equal the defaults, so that a
    // bar no longer changes the offset.
    labelPosSet_ = true;
}

void LinearMeterImpl::setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) {
    BaseMeterImpl::setLineWidth(axisWidth, majorTickWidth, minorTickWidth, microTickWidth);
    lineWidthSet_ = true;
}

void LinearMeterImpl::drawScaleLine(DrawArea& area, int axisColor, int axisWidth) const {
    drawAlong(area, track_, track_.outsideScale(0), 0, axisColor, axisWidth);
    drawAlong(area, track_, track_.behindMeter(rail().offset), kRailOverhang, rail().color, rail().width);
}

void LinearMeterImpl::drawTick(DrawArea& area, double value, const TickStyle& style) const {
    const double length = tickLengthOn(track_, style.length);
    // A mark can still come to nothing on a thin meter: three tenths of a thickness of 3 is 0.
    if (length == 0) return;
    const double along = getCoor(value);
    // Once a bar was added, ticks are 1 wide unless the caller has set the line widths.
    drawLine(area, track_.toScreen(along, track_.outsideScale(0)), track_.toScreen(along, track_.outsideScale(length)),
             style.color, hasBar_ && !lineWidthSet_ ? 1 : style.width);
}

void LinearMeterImpl::drawLabel(DrawArea& area, TextBoxImpl& box, double value) const {
    LabelPlace place = labelPlace();
    if (hasBar_ && !labelPosSet_) place.offset = kLabelOffsetWithBar;
    if (box.settings().alignment == kAutoAlignment) {
        // Outer labels are held by the side that faces the meter and so grow away from it: with
        // the scale on the left, the anchor is at their right. An alignment set on the label style
        // wins over this.
        box.setAlignment(place.inside ? track_.scaleSide : reflectAlignment(track_.scaleSide));
    }
    // The mark must be resolved before `distance` sees it; taken as a plain length, 32767 would
    // push outer labels far away. With a thickness of 20 and an offset of 2, full-length ticks put
    // inner labels at -22 and outer ones at 2.
    const double across = track_.outsideScale(place.distance(tickLengthOn(track_, majorTickLength())));
    const Point anchor = track_.toScreen(getCoor(value), truncToInt(across));
    box.paint(&area, anchor.x, anchor.y);
}

}  // namespace plotwerk
