/*
 * Turns each item of a polar layer into an arrow on the screen and paints it. vectorAt() combines
 * the item's point with what lengthAt() and directionAt() return; paintData() passes the result
 * through field_, which places it, to painter_, which draws it. The same two readers fill the dir
 * and len fields of templates.
 */
#include "charts/polar/polar_vector_layer.h"

#include <cmath>

#include "chart/legend_box.h"
#include "charts/polar/polar_chart.h"
#include "text/format/kv_parser.h"

namespace plotwerk {

double PolarVectorLayerImpl::lengthAt(int item) const {
    // With end points, the lengths are the radii of the tips. If none are given, each item points
    // to the next one, so item 2 takes the radius of item 3.
    if (field_.hasEndPoints() && field_.lengths().empty()) return radiusAt(item + 1);
    return field_.lengths().valueOr(item, kNoValue);
}

double PolarVectorLayerImpl::directionAt(int item) const {
    // The fallback for a missing angle is the index of the next item: item 2 gets the angle at
    // index 3, or 3 itself if the list ends before it.
    if (field_.hasEndPoints() && field_.directions().empty()) return DoubleArray(angles_).valueOr(item + 1, item + 1);
    return field_.directions().valueOr(item, kNoValue);
}

/// The vector on the screen, before its alignment and margins.
std::optional<Arrow> PolarVectorLayerImpl::vectorAt(int item) const {
    const double length = lengthAt(item);
    const double direction = directionAt(item);
    if (!hasPoint(item) || !isUsableValue(length) || !isUsableValue(direction)) return {};

    const double radius = radiusAt(item);
    const double angle = angleAt(item);
    const Point tail = pixelOf(radius, angle);
    const auto vectorTo = [&](double x, double y) {
        const double right = x - tail.x;
        // Pixel rows grow downward, so the difference is reversed: from (100, 100) to (103, 96) is
        // 3 right, 4 up and 5 long.
        const double up = tail.y - y;
        return Arrow{tail, nqv::atan(right, up), std::sqrt(right * right + up * up)};
    };

    // Length and direction are the polar coordinates of the tip here, not the size and heading of
    // the arrow.
    if (field_.hasEndPoints()) {
        const Point tip = pixelOf(length, direction);
        return vectorTo(tip.x, tip.y);
    }
    Arrow vector{tail, VectorField::directionOf(direction, length), length};
    // A length in units of the axis is measured in pixels outward from the point: radius 5 and
    // length 2 give the distance from 5 to 7 at the same angle. The arrow keeps its own direction.
    if (field_.lengthScale() != kPixelScale) {
        const double further = radius + length;
        vector.length = vectorTo(chart_->getExactXCoor(further, angle), chart_->getExactYCoor(further, angle)).length;
    }
    return vector;
}

void PolarVectorLayerImpl::paintData() {
    for (int item = 0; item < countOf(radii_); ++item) {
        const std::optional<Arrow> vector = vectorAt(item);
        if (!vector) continue;
        if (const auto arrow = field_.place(*vector)) painter_.drawArrow(&surface(), *arrow, arrowStyle());
    }
}

void PolarVectorLayerImpl::addLegendKey(LegendBox& legend, int position, std::unique_ptr<LegendText> text) const {
    legend.addKey(position, std::move(text), color_, 0, painter_.getVectorIcon(arrowStyle()));
}

void PolarVectorLayerImpl::formatAttr(KVParser& parser, int item, std::string_view name) const {
    if (name == "dir") return parser.replaceNumber(*chart_->getFormatter(), directionAt(item));
    if (name == "len") return parser.replaceNumber(*chart_->getFormatter(), lengthAt(item));
    PolarLayerImpl::formatAttr(parser, item, name);
}

const char* PolarVectorLayerImpl::getDefaultQueryString() const {
    return "x={x}&label={label}&name={name}&value={value}&dir={dir}&len={len}";
}

}  // namespace plotwerk
