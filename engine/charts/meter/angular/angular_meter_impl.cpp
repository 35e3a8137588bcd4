// The settings of an angular meter, and the painting of its scale.
#include "charts/meter/angular/angular_meter_impl.h"

#include <algorithm>

#include "charts/meter/arguments.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Negative lengths point from the scale towards the centre, as `drawTick` adds the length to the
// radius.
constexpr int kDefaultTickLength = -10;
constexpr double kDefaultFontSize = 10;
/// The sides of the dial reach 30 degrees above and below the horizontal, both included.
constexpr double kSideCosine = 0.501;

/// How far the centre of a laid-out label must be from the circle that it stands on, given the usual distance.
///
/// At the sides of the dial it is the width of a label that counts, not its height: a long one moves away from the
/// ticks, and a single character moves closer.
double labelClearance(const TextBoxImpl& box, double angle, double fontSize, double usual) {
    // Angles start at the top, so the sine is the horizontal share of the direction and the cosine
    // the vertical one. At 60 degrees the cosine is 0.5, just under the limit for the sides.
    const double sine = std::abs(std::sin(toRadians(angle)));
    const double cosine = std::abs(std::cos(toRadians(angle)));
    const double width = box.getWidth();
    if (cosine >= kSideCosine || box.getHeight() * sine <= width * cosine) return usual;

    const double gap = fontSize / 5;
    const double room = 2 * std::abs(usual * sine);
    const std::size_t length = box.settings().text.size();
    // At 90 degrees with a font size of 10 and a usual clearance of 10, the gap is 2 and the room
    // 20. Three characters 30 wide move out to 2 + 15 = 17, and one character 6 wide moves in to 2
    // + 3 = 5. Texts of two characters stay put.
    const bool moves = length == 1 ? room > gap + width : length >= 3 && width > room;
    return moves ? gap + width / (2 * sine) : usual;
}

}  // namespace

AngularMeter* AngularMeter::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<AngularMeterImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

AngularMeterImpl::AngularMeterImpl() {
    setTickLength(kDefaultTickLength, kUnset, kUnset);
    setLabelPos(true, 0);
    labelStyle().setFontSize(kDefaultFontSize);
    labelStyle().setMargin(0);
}

// ---- Settings ----

void AngularMeterImpl::setMeter(int cx, int cy, int radius, double startAngle, double endAngle) {
    // Centre and radius are taken as given, while a non-finite angle leaves the previous one in
    // force.
    dial_.center = {cx, cy};
    dial_.radius = radius;
    setIfFinite(dial_.startAngle, startAngle);
    setIfFinite(dial_.endAngle, endAngle);
}

void AngularMeterImpl::addGlare(double radius, double span, double rotate, double glareRadius, double intensity) {
    // There is one glare, so another call changes it. A non-finite radius is stored as no value,
    // for which `DialGlare::paint` picks a default; the other settings keep their previous values.
    glare_.outerRadius = finiteOrNoValue(radius);
    setIfFinite(glare_.span, span);
    setIfFinite(glare_.rotate, rotate);
    glare_.innerArcRadius = finiteOrNoValue(glareRadius);
    setIfFinite(glare_.intensity, intensity);
}

void AngularMeterImpl::setCap(int radius, int fillColor, int edgeColor) {
    // Replaces the whole cap, so shading from an earlier `setCap2` is gone. In the same way
    // `setCap2` discards the plain radius.
    cap_ = {.frontColor = fillColor, .edgeColor = edgeColor, .plainRadius = radius};
}

void AngularMeterImpl::setCap2(int backColor, int frontColor, int frontEdgeColor, double lightingRatio,
                               double backRadiusRatio, double frontRadiusRatio, double frontEdgeWidthRatio) {
    const DialCap::Shading shading{.backColor = backColor,
                                   .lightingRatio = givenOr(lightingRatio, 0.2),
                                   .backRadius = givenOr(backRadiusRatio, 0.15),
                                   .frontRadius = givenOr(frontRadiusRatio, 0.11),
                                   .frontEdgeWidth = givenOr(frontEdgeWidthRatio, 0.01)};
    cap_ = {.frontColor = frontColor, .edgeColor = frontEdgeColor, .shading = shading};
}

MeterPointer* AngularMeterImpl::addPointer2(double value, int fillColor, int edgeColor, int pointerType,
                                            double startOffset, double endOffset, double widthRatio) {
    // Only a meter without a chosen cap gets this one, so an earlier `setCap` or `setCap2` wins. A
    // later one still replaces it.
    if (!cap_) setCap2(0x808080, kBlack, kTransparent, kNoValue, kNoValue, kNoValue, kNoValue);
    MeterPointer* pointer = addPointer(value, fillColor, edgeColor);
    pointer->setShapeAndOffset(pointerType, startOffset, endOffset, widthRatio);
    return pointer;
}

// ---- The scale ----

bool AngularMeterImpl::isCircular() const { return std::abs(dial_.span() - 360) <= 0.1; }

double AngularMeterImpl::getExactCoor(double value) const {
    // Linear in the fraction, which is not clamped here: from -90 to 90, a fraction of 0.25 gives
    // -45. If the end angle is the smaller one, the scale runs anticlockwise.
    return dial_.startAngle + scale().fractionOf(value) * (dial_.endAngle - dial_.startAngle);
}

void AngularMeterImpl::drawScaleLine(DrawArea& area, int axisColor, int axisWidth) const {
    // Must come before the early return, or an invisible axis would take the back of the cap with
    // it.
    cap().paintBack(area, dial_, chartSize());
    if (axisWidth < 1 || isTransparent(axisColor)) return;

    const auto [cx, cy] = dial_.center;
    const int outer = dial_.radius;
    // Both radii count towards the width: 3 pixels at a radius of 100 cover 98 to 100.
    const int inner = clampToInt(int64_t{outer} + 1 - axisWidth);
    const auto [from, to] = std::minmax(dial_.startAngle, dial_.endAngle);
    // Nearly full scales are drawn as a closed ring, without the edges that a sector has at its
    // ends.
    if (dial_.span() > 359.9) {
        if (axisWidth == 1) return area.circle(cx, cy, outer, outer, axisColor, kTransparent);
        area.ring(cx, cy, outer, outer, inner, inner, axisColor, axisColor);
    } else {
        if (axisWidth == 1) return area.arc(cx, cy, outer, outer, from, to, axisColor);
        area.ringSector(cx, cy, outer, outer, inner, inner, from, to, axisColor, axisColor);
    }
}

void AngularMeterImpl::drawTick(DrawArea& area, double value, const TickStyle& style) const {
    const double angle = getExactCoor(value);
    const PointF foot = dial_.at(angle, dial_.radius);
    if (style.width == 1) {
        const PointF tip = dial_.at(angle, static_cast<double>(dial_.radius) + style.length);
        return area.line(foot.x, foot.y, tip.x, tip.y, style.color, 1);
    }
    // In half pixels. The outline makes up the last pixel of the width.
    const int side = style.width - 1;
    // Doubled because the polygon is scaled by 0.5. With a width of 3, `side` is 2, so the bar
    // reaches 1 pixel to either side of its middle, and the outline brings it to 3.
    const int length = clampToInt(int64_t{2} * style.length);
    const int bar[] = {-side, 0, side, 0, side, length, -side, length};
    area.transformedPolygon(countOf(bar), bar, foot.x, foot.y, angle, 0.5, 0.5, style.color, style.color);
}

void AngularMeterImpl::drawLabel(DrawArea& area, TextBoxImpl& box, double value) const {
    // Must come first, since the size of the text and of its font is read below.
    box.layout(&area);

    const double angle = nqv::pmod(getExactCoor(value), 360);
    const double fontSize = std::max(box.getFontHeight(), box.getFontWidth());
    const double outwards = labelPlace().inside ? -1 : 1;
    const double base = dial_.radius + labelPlace().distance(majorTickLength());
    // Chosen so that the usual label centre lies on a circle of whole radius. With labels inside,
    // a base of 90 and a font size of 9.6, 80.4 is cut to 80 and the clearance is 10.
    const double usualClearance = (std::trunc(base + outwards * fontSize) - base) * outwards;
    const Point anchor = dial_.pixelAt(angle, base + outwards * labelClearance(box, angle, fontSize, usualClearance));
    box.paint(&area, anchor.x, anchor.y);
}

void AngularMeterImpl::drawLabels(DrawArea& area) const {
    BaseMeterImpl::drawLabels(area);
    // With a pointer present, the last one paints the front of the cap itself; without any, it is
    // due here.
    if (!lastPointer_) drawCapFront(area);
}

void AngularMeterImpl::onPaint() {
    BaseMeterImpl::onPaint();
    // Comes last so that the glare lies over everything the base class has painted.
    glare_.paint(*getRawDrawArea(), dial_);
}

}  // namespace plotwerk
