// An axis as web pages see it: its image maps and its object in the JSON chart model.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "axis/axis_area_writer.h"
#include "axis/axis_impl.h"
#include "axis/labels/label_table.h"
#include "text/format/image_map.h"
#include "text/format/json_builder.h"

namespace plotwerk {
namespace {

/// Far more than any axis has pixels.
constexpr int kMaxSegments = 100000;

/// The pixel at a coordinate, relative to the start of the axis.
Point pixelAlong(const AxisPainter& painter, double coor) {
    // A vertical axis counts as angle 0 and a horizontal one as 90; only a free-standing axis uses
    // its own angle.
    const double angle = painter.isFreeStanding() ? painter.angle : painter.isVertical() ? 0 : 90;
    const int whole = roundToInt(coor);
    // Negated in 64 bits, because the negative of INT_MIN does not fit an int.
    const int negated = clampToInt(-int64_t{whole});
    // Screen y grows downward. Coordinate 40 gives (0, -40) at angle 0, (40, 0) at 90, and (20,
    // -35) at 30 through sine and cosine.
    if (angle == 0) return {0, negated};
    if (angle == 90) return {whole, 0};
    if (angle == 180) return {0, whole};
    if (angle == 270) return {negated, 0};
    return {roundToInt(coor * std::sin(toRadians(angle))), roundToInt(-coor * std::cos(toRadians(angle)))};
}

void writeTableCells(AxisAreaWriter& areas, const LabelTableView& table) {
    const std::optional<int> labelLine = table.findLabelLine();
    if (!labelLine) return;
    for (int track = 0; track < table.trackCount(); ++track) {
        // Cells of tracks beyond the reach of the surface were never placed.
        const auto value = table.valueOf(track);
        if (value && !table.isSkipped(track)) areas.write(*value, table.cell(track, *labelLine).getPreciseCoor());
    }
}

}  // namespace

// Each segment links to the value at its middle. With length 100 and four segments, the second
// runs from 25 to 50 and stands for the value at 37.5.
const char* AxisImpl::getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat,
                                      const char* extraAttr, int offsetX, int offsetY) {
    // Must come before the writer is made, whose constructor clears imageMapText_; a disabled link
    // thus leaves the previous map intact.
    if (isImageMapDisabled(url)) return nullptr;
    // The origin is added because pixelAlong counts from the start of the axis.
    const Point offset = narrow(painter_.origin() + WidePoint{offsetX, offsetY});
    AxisAreaWriter areas(std::bind_front(&Axis::formatCustomLabel, this), imageMapText_, url, queryFormat, extraAttr,
                         offset);

    const int count = std::clamp(segmentCount, 1, kMaxSegments);
    // A hundredth of the range that one segment covers: a fixed scale from 0 to 5 in 10 segments
    // gives 0.005. At 0, snapToWhole returns the value unchanged.
    const double tolerance =
        getScaleType() == kScaleFixed ? std::abs(getMaxValue() - getMinValue()) / (count * 100.0) : 0;
    const double length = getLength();
    for (int i = 0; i < count; ++i) {
        // Both ends are computed from the index, not summed up, so neighbours share the same edge
        // and rounding errors do not accumulate.
        const double start = i * length / count;
        const double end = (i + 1) * length / count;
        const Point from = pixelAlong(painter_, start);
        const Point to = pixelAlong(painter_, end);
        areas.write(AxisAreaWriter::snapToWhole(getValue((start + end) / 2), tolerance),
                    getLineCoor(from.x, from.y, to.x, to.y, mapWidth));
    }
    return imageMapText_.c_str();
}

const char* AxisImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                      int offsetY) {
    if (isImageMapDisabled(url)) return nullptr;
    AxisAreaWriter areas(std::bind_front(&Axis::formatCustomLabel, this), imageMapText_, url, queryFormat, extraAttr,
                         {offsetX, offsetY});
    if (KVMLTable* table = getLabelTable()) {
        // A table that has not been painted gives an empty map, not null, and the labels' own
        // boxes do not stand in for it.
        if (painter_.hasPainted(table)) writeTableCells(areas, LabelTableView(*table, isVertical()));
    } else {
        // The array lasts only until ticks or labels are listed again, so nothing in this loop may
        // list them.
        for (const double value : getTicks()) {
            if (const auto& box = getLabelText(value)->textBox) areas.write(value, box->getPreciseCoor());
        }
    }
    return imageMapText_.c_str();
}

void AxisImpl::JSONize(JSONBuilder& json) {
    const int side = getAlignment();
    const auto screenCoor = [&](double value) {
        return roundToInt(side == kBottom || side == kTop ? getX() + getExactCoor(value)
                                                          : getY() - getExactCoor(value));
    };

    json.startObj().av("x", getX()).av("y", getY()).av("l", getLength()).av("dir", side).av("th", getThickness());
    json.av("st", getEffectiveScaleType()).av("minV", getMinValue()).av("maxV", getMaxValue());
    // These belong to the start and end of the axis, so on a reversed one minV exceeds maxV.
    json.av("minC", screenCoor(getMinValue())).av("maxC", screenCoor(getMaxValue()));
    json.attr("labels").startObj();
    // Writes all entries, with no test for visibility or range.
    for (const auto& [key, label] : labels_)
        json.attr(key).startArray().val(label.text.c_str()).val(label.value).endArray();
    json.endObj().endObj();
}

}  // namespace plotwerk
