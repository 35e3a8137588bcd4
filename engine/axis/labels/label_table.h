#pragma once

#include <optional>

#include "text/box/kvml_table.h"
#include "text/box/skipped_tracks.h"

namespace plotwerk {

/// The label table of an axis, whichever way that runs. Tracks follow one another along the axis: the columns of a
/// horizontal axis, the rows of a vertical one. Lines run along it.
///
/// Programs may insert tracks and lines of their own, so those of the axis are marked in the texts of their styles: a
/// track with the value that it stands for, the line of the labels with 0.
class LabelTableView {
public:
    LabelTableView(KVMLTable& table, bool vertical) : table_(table), vertical_(vertical) {}

    int trackCount() const { return vertical_ ? table_.getRowCount() : table_.getColCount(); }
    int trackSize(int track) const { return vertical_ ? table_.getRowHeight(track) : table_.getColWidth(track); }
    void setTrackSize(int track, int pixels) const;
    /// Whether the axis left the cells of the track out of layout and painting, as they could never show.
    bool isSkipped(int track) const { return isTrackSkipped(table_, track); }
    TextBox& cell(int track, int line) const {
        return *(vertical_ ? table_.getCell(line, track) : table_.getCell(track, line));
    }

    void markTrack(int track, double value) const;
    /// None for a track that is not marked or lies beyond the table.
    std::optional<double> valueOf(int track) const;
    void markLabelLine(int line) const;
    std::optional<int> findLabelLine() const;

private:
    TextBox* trackStyle(int track) const { return vertical_ ? table_.getRowStyle(track) : table_.getColStyle(track); }
    TextBox* lineStyle(int line) const { return vertical_ ? table_.getColStyle(line) : table_.getRowStyle(line); }

    KVMLTable& table_;
    bool vertical_;
};

}  // namespace plotwerk
