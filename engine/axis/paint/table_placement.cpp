// Laying the label table of an axis along its line.
#include "axis/labels/label_table.h"
#include "axis/paint/axis_painter.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// Sizes the run of marked tracks that begins at `first`, so that their borders fall on the ticks. Gives those borders
/// as distances along the table from the start of the run, one more than there are marked tracks.
std::vector<int64_t> fitTracksToTicks(const LabelTableView& table, int first, const Axis& axis) {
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

    std::vector<int64_t> borders{0};
    for (int track = first; table.valueOf(track); ++track) {
        const std::optional<double> endValue = table.valueOf(ticksLead ? track + 1 : track);
        const int64_t end = endValue ? borderAt(*endValue) : length;
        table.setTrackSize(track, clampToInt(end - borders.back()));
        borders.push_back(end);
    }
    return borders;
}

}  // namespace

/// Where the run of marked tracks begins on the screen: rows run from the end of a vertical axis.
int64_t AxisPainter::tableRunStart(const Axis& axis) const {
    return isVertical() ? origin().y - axis.getLength() : origin().x;
}

/// The marked tracks that lie wholly beyond the reach of the surface by their ticks, or none if all come within it.
std::vector<bool> AxisPainter::skippedTracks(const Axis& axis, int firstMarked,
                                             const std::vector<int64_t>& borders) const {
    const bool vertical = isVertical();
    const int64_t runStart = tableRunStart(axis);
    std::vector<bool> skipped(firstMarked + borders.size() - 1, false);
    bool anySkipped = false;
    for (size_t marked = 0; marked + 1 < borders.size(); ++marked) {
        const bool shows = isSpanWithinReach(runStart + borders[marked], runStart + borders[marked + 1], !vertical);
        skipped[firstMarked + marked] = !shows;
        anySkipped = anySkipped || !shows;
    }
    if (!anySkipped) skipped.clear();
    return skipped;
}

/// Tracks closer together than their cells are long fit the cells and push those after them along, so that the table
/// may run far past the end of the axis. Those that then begin beyond the reach of the surface can never show.
std::optional<TrackReach> AxisPainter::tableReach(const Axis& axis, int firstMarked) const {
    if (!surface_) return std::nullopt;
    const int64_t extent = isVertical() ? surface_->getHeight() : surface_->getWidth();
    return TrackReach{firstMarked, extent + kOffSurfaceReach - tableRunStart(axis)};
}

void AxisPainter::paintLabelTable(const Axis& axis, DrawArea* area, AxisBounds& bounds) const {
    const bool vertical = isVertical();
    KVMLTable& table = *axis.getLabelTable();
    const LabelTableView tracks(table, vertical);

    int firstMarked = 0;
    while (firstMarked < tracks.trackCount() && !tracks.valueOf(firstMarked)) ++firstMarked;
    const std::vector<int64_t> borders = fitTracksToTicks(tracks, firstMarked, axis);
    skipTracks(table, vertical, skippedTracks(axis, firstMarked, borders), tableReach(axis, firstMarked));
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
