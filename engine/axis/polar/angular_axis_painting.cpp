// The zones and labels of an angular axis, and their hot spots.
#include "axis/axis.h"
#include "axis/axis_area_writer.h"
#include "axis/polar/angular_axis_impl.h"
#include "axis/polar/polar_grid.h"
#include "base/alignment.h"
#include "base/strings.h"
#include "chart/base_chart.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// The point of a label that faces the centre from the given direction.
int alignmentFacingCenter(int degrees) {
    // Limits in whole degrees, which must ascend because the first one above the direction wins. A
    // label at 90 passes 5 and 60, stops at 120 and is held by its left side, so its text runs
    // away from the disc. Centred alignment is kept to a few degrees around the top and bottom.
    constexpr struct {
        int below;
        Alignment alignment;
    } kDirections[] = {{5, kBottomCenter}, {60, kBottomLeft}, {120, kLeft},  {175, kTopLeft},
                       {185, kTopCenter},  {240, kTopRight},  {300, kRight}, {355, kBottomRight}};
    for (const auto& direction : kDirections) {
        if (degrees < direction.below) return direction.alignment;
    }
    // Directions from 355 on belong to the top again, including the 360 that rounding can give.
    return kBottomCenter;
}

/// Out along an arc of unit radius and back further in, or through the centre.
std::vector<PointF> bandAlong(const std::vector<PointF>& arc, Point center, int inner, int outer) {
    const PointF origin{static_cast<double>(center.x), static_cast<double>(center.y)};
    std::vector<PointF> band;
    for (const PointF& point : arc) band.push_back(origin + point * outer);
    // With no inner radius the whole way back would shrink to one point, so the centre stands for
    // it.
    if (inner == 0) {
        band.push_back(origin);
    } else {
        // The inner edge is walked backwards, so that the outline closes without crossing itself.
        for (auto point = arc.rbegin(); point != arc.rend(); ++point) band.push_back(origin + *point * inner);
    }
    return band;
}

}  // namespace

// ---- Zones ----

void AngularAxisImpl::addZone(double start, double end, double inner, double outer, int fillColor, int edgeColor) {
    // The edge colour is settled here, so painting needs no default.
    zones_.push_back({start, end, inner, outer, fillColor, edgeColor == kAutoColor ? fillColor : edgeColor});
}

void AngularAxisImpl::addZone2(double start, double end, int fillColor, int edgeColor) {
    addZone(start, end, kNoValue, kNoValue, fillColor, edgeColor);
}

void AngularAxisImpl::paint(bool polygon) {
    // Without a finite span, values cannot be told apart by angle, and polygonArc needs a span to
    // divide by.
    if (scale_.span() == 0 || !std::isfinite(scale_.span())) return;
    // An empty list selects arcs in paintZone. The list is a view that the next getTickValues call
    // invalidates, so nothing in the loop may ask for ticks.
    const DoubleArray corners = polygon ? getTickValues(false, false) : DoubleArray();
    for (const Zone& zone : zones_) {
        if (std::isfinite(zone.start) && std::isfinite(zone.end)) paintZone(zone, corners);
    }
}

void AngularAxisImpl::paintZone(const Zone& zone, DoubleArray corners) const {
    DrawArea& area = *chart_.getRawDrawArea();
    const int inner = isNoValue(zone.inner) ? 0 : radialAxis_.getCoor(zone.inner);
    const int outer = isNoValue(zone.outer) ? disc_.radius : radialAxis_.getCoor(zone.outer);
    // A polygon needs three corners, so fewer major ticks give arcs even if a polygon was asked
    // for.
    if (isCircularGrid(corners)) {
        // On a reversed axis the end of a zone comes first clockwise. With values from 0 to 360
        // running anticlockwise from the top, a zone from 30 to 90 goes from 270 to 330 degrees.
        const double from = getAngle(isReversed() ? zone.end : zone.start);
        const double to = getAngle(isReversed() ? zone.start : zone.end);
        const auto [x, y] = disc_.center;
        // Equal angles mean either an empty zone or a full turn, and only the difference of the
        // values tells which. From 0 to 360 both angles are 0 but the difference reaches the span,
        // so a ring is drawn.
        if (from == to && zone.end - zone.start >= scale_.span()) {
            area.ring(x, y, inner, inner, outer, outer, zone.edgeColor, zone.fillColor);
        } else {
            area.ringSector(x, y, inner, inner, outer, outer, from, to, zone.edgeColor, zone.fillColor);
        }
    } else {
        const std::vector<PointF> arc = polygonArc(scale_, corners, zone.start, zone.end);
        drawPolygon(area, bandAlong(arc, disc_.center, inner, outer), zone.edgeColor, zone.fillColor);
    }
}

// ---- Labels ----

void AngularAxisImpl::layout() {
    // Cleared before the colour is tested, so that an axis with invisible labels keeps no areas
    // from an earlier layout.
    paintedLabels_.clear();
    if (isTransparent(labelStyle_.getTextColor())) return;

    for (const double value : getTicks()) {
        const char* text = getFormattedLabel(value);
        if (isNullOrEmpty(text)) continue;
        const int degrees = getCoor(value);
        const int alignment = alignmentFacingCenter(degrees);
        // With the centre at x = 150, a radius of 70 and a gap of 10, a label at 90 degrees is
        // anchored at x = 230. The radius is widened first, so the sum cannot overflow an int.
        const PointF anchor = polarPoint(disc_.center, static_cast<double>(disc_.radius) + labelGap_, degrees);

        // Each tick gets its own copy of the style, so its text and place do not touch the
        // template. The copy stays in the map after painting, because its coordinates are needed
        // for the hot spots.
        TextBoxImpl2& label = paintedLabels_.try_emplace(value, labelStyle_).first->second;
        label.setText(text);
        label.setAlignment(alignment);
        label.setOrigin(truncToInt(anchor.x), truncToInt(anchor.y), alignment);
        label.paint(chart_.getRawDrawArea());
    }
}

// ---- Image maps ----

const char* AngularAxisImpl::formatArea(KVParser* parser, double value) const {
    const Formatter& formatter = *chart_.getFormatter();
    while (const char* field = parser->getNextAttr()) {
        const std::string_view name = field;
        if (name == "value") {
            parser->replaceNumber(formatter, value);
        } else if (name == "label") {
            parser->replaceAttr(getFormattedLabel(value));
        } else {
            // Other fields are left to the chart, which gets the value rounded to an integer.
            chart_.formatCustomAttr(*parser, formatter, roundToInt(value), 0, name);
        }
    }
    return parser->getResult(&formatter);
}

const char* AngularAxisImpl::getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat,
                                             const char* extraAttr, int offsetX, int offsetY) {
    if (isImageMapDisabled(url)) return nullptr;
    // Added in 64 bits and then clamped, since the sum of two ints may not fit into one.
    const Point origin{clampToInt(int64_t{disc_.center.x} + offsetX), clampToInt(int64_t{disc_.center.y} + offsetY)};
    AxisAreaWriter areas(std::bind_front(&AngularAxisImpl::formatArea, this), imageMapText_, url, queryFormat,
                         extraAttr, origin);

    // Segments begin and end at whole degrees, so that more than 360 have no width.
    const int count = std::max(segmentCount, 2);
    // Whole division can leave gaps of a degree: 7 segments are 51 wide, and the third ends at 153
    // while the fourth begins at 154.
    const int width = 360 / count;
    // Centres the band on the rim: a radius of 70 and a width of 15 give 77 and 62.
    const double outer = static_cast<double>(disc_.radius) + mapWidth / 2;
    const double inner = outer - mapWidth;
    // A ten-thousandth of a segment in values, 0.003 for 12 segments of a span of 360.
    const double tolerance = scale_.span() / (count * 10000.0);
    for (int i = 0; i < count && width > 0; ++i) {
        // The width test keeps the count to 360 at most, so this product stays small.
        const int offset = 360 * i / count;
        const double from = scale_.startAngle + offset;
        // The area stands for the value at its middle. The offset is clockwise from the start
        // angle, and valueAt accounts for the direction of the scale. Four segments from 0 to 360
        // give 45, 135, 225 and 315.
        areas.write(AxisAreaWriter::snapToWhole(scale_.valueAt(offset + width / 2.0), tolerance),
                    getRingCoor(outer, outer, inner, inner, toRadians(from), toRadians(from + width)));
    }
    return imageMapText_.c_str();
}

const char* AngularAxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                             int offsetX, int offsetY) {
    if (isImageMapDisabled(url)) return nullptr;
    // Only the offsets are passed, since the label boxes were placed with the disc's centre
    // already included.
    AxisAreaWriter areas(std::bind_front(&AngularAxisImpl::formatArea, this), imageMapText_, url, queryFormat,
                         extraAttr, {offsetX, offsetY});
    for (const double value : getTicks()) {
        const auto label = paintedLabels_.find(value);
        // Ticks that layout skipped for want of a text have no box and get no area.
        if (label != paintedLabels_.end()) areas.write(value, label->second.getPreciseCoor());
    }
    return imageMapText_.c_str();
}

}  // namespace plotwerk
