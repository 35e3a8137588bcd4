// Laying the label table of an axis along its line.
#include "axis/labels/label_table.h"
#include "axis/paint/axis_painter.h"

namespace plotwerk {
namespace {

/// Sizes the run of marked tracks that begins at `first`, so that their borders fall on the ticks.
void fitTracksToTicks(const LabelTableView& table, int first, const Axis& axis) {
    const bool vertical = axis.isVertical();
    const int64_t length = axis.getLength();
    const double offset = axis.getTickOffset();
    // Rows run from the end of the axis to its start. Where the offset points back, the tick of a track begins it.
    const bool valuesDescend = vertical != axis.isReversed();
    const bool ticksLead = offset != 0 && (offset > 0) == valuesDescend;
    const auto borderAt = [&](double value) {
        const int64_t coor = axis.getCoor(value + offset);
        return vertical ? length - coor : coor;
    };

    int64_t start = 0;
    for (int track = first; table.valueOf(track); ++track) {
        const std::optional<double> endValue = table.valueOf(ticksLead ? track + 1 : track);
        const int64_t end = endValue ? borderAt(*endValue) : length;
        table.setTrackSize(track, clampToInt(end - start));
        start = end;
    }
}

}  // namespace

void AxisPainter::paintLabelTable(const Axis& axis, DrawArea* area, AxisBounds& bounds) const {
    const bool vertical = isVertical();
    KVMLTable& table = *axis.getLabelTable();
    const LabelTableView tracks(table, vertical);

    int firstMarked = 0;
    while (firstMarked < tracks.trackCount() && !tracks.valueOf(firstMarked)) ++firstMarked;
    fitTracksToTicks(tracks, firstMarked, axis);
    table.layout();

    // Tracks in front of the marked ones, such as headings, stick out beyond the axis.
    int64_t overhang = 0;
    for (int track = 0; track < firstMarked; ++track) overhang += tracks.trackSize(track);

    const int64_t depth = vertical ? table.getWidth() : table.getHeight();
    const bool onPositiveSide = alignment == kRight || alignment == kBottom;
    const int64_t across = onPositiveSide ? (int64_t{lineWidth} - 1) / 2 : -(lineWidth / 2) - depth;
    const Point topLeft =
        narrow(origin() + axisOffset(vertical, vertical ? axis.getLength() + overhang : -overhang, across));
    table.setPos(topLeft.x, topLeft.y, kTopLeft);
    if (area) table.paint(area);
    bounds.include(axisOffset(vertical, 0, onPositiveSide ? depth : -depth));
}

}  // namespace plotwerk
