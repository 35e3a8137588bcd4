// Measuring and painting a table. A cell's box is one pixel larger than its columns and rows, so that the borders of
// neighbours fall on the same line.
#include <algorithm>
#include <utility>

#include "draw/draw_area.h"
#include "text/box/kvml_table_impl.h"
#include "text/box/skipped_tracks.h"

namespace plotwerk {
namespace {

// Running totals that start with 0: sizes 10 and 20 give 0, 10, 30. Even an empty list yields one
// entry, which lets getWidth and getHeight read the last edge of a grid without columns or rows.
std::vector<int64_t> edgesOf(const std::vector<int>& sizes) {
    std::vector<int64_t> edges{0};
    for (const int size : sizes) edges.push_back(edges.back() + size);
    return edges;
}

int64_t extentOf(TrackSpan span, const std::vector<int64_t>& edges) { return edges[span.end()] - edges[span.first]; }

}  // namespace

void skipTracks(KVMLTable& table, bool rows, std::vector<bool> skipped, std::optional<TrackReach> reach) {
    if (auto* made = dynamic_cast<KVMLTableImpl*>(&table)) made->setSkippedTracks(rows, std::move(skipped), reach);
}

bool isTrackSkipped(const KVMLTable& table, int track) {
    const auto* made = dynamic_cast<const KVMLTableImpl*>(&table);
    return made && made->isTrackSkipped(track);
}

void KVMLTableImpl::setSkippedTracks(bool rows, std::vector<bool> skipped, std::optional<TrackReach> reach) {
    skipsRows_ = rows;
    skippedTracks_ = std::move(skipped);
    reach_ = reach;
    // The list and the reach decide which cells take part in the fitting, so edges computed before
    // no longer hold.
    needsLayout_ = true;
}

// A cell that spans several tracks is left out only when each of them is. This asks isLeftOut and
// not isTrackSkipped, which would call edges() again in the middle of a layout and never come
// back.
bool KVMLTableImpl::isSkipped(const Cell& cell) const {
    if (skippedTracks_.empty() && firstUnreached_ == INT_MAX) return false;
    const TrackSpan span = skipsRows_ ? cell.rows : cell.columns;
    for (int track = span.first; track < span.end(); ++track) {
        if (!isLeftOut(track)) return false;
    }
    return true;
}

/// A track is at least as long as its fixed size, or as each cell that lies in it alone at the size of its text (in a
/// narrower column a text only wraps into more lines). So the first track beyond the reach is known before the tracks
/// are fitted, and without measuring any cell beyond it.
int KVMLTableImpl::firstTrackBeyondReach(const std::vector<Cell*>& cells) const {
    if (!reach_) return INT_MAX;
    const std::vector<int> fixed = givenSizes(skipsRows_);
    const auto spanOf = [&](const Cell* cell) { return skipsRows_ ? cell->rows : cell->columns; };
    const auto trackOf = [&](const Cell* cell) { return spanOf(cell).first; };
    std::vector<Cell*> alone;
    for (Cell* cell : cells) {
        const TrackSpan span = spanOf(cell);
        // Cells in a fixed track cannot lengthen it. Those before the reach have to stay out as
        // well: sorted to the front, they would hold up `next`, because the loop below never comes
        // to their tracks.
        if (span.count == 1 && span.first >= reach_->from && fixed[span.first] <= 0) alone.push_back(cell);
    }
    std::ranges::stable_sort(alone, {}, trackOf);

    auto next = alone.begin();
    int64_t start = 0;
    for (int track = std::max(reach_->from, 0); track < countOf(fixed); ++track) {
        // Tested before the cells of the track are measured, which spares the work for all that
        // follow. With from = 1, length = 50 and tracks of 30 pixels, tracks 1, 2 and 3 start at
        // 0, 30 and 60, so 3 is returned. A start at exactly 50 is still within reach.
        if (start > reach_->length) return track;
        int64_t size = std::max(fixed[track], 0);
        for (; next != alone.end() && trackOf(*next) == track; ++next) {
            Cell& cell = **next;
            cell.setSize(0, 0);
            size = std::max<int64_t>(size, skipsRows_ ? cell.getHeight() : cell.getWidth());
        }
        start += size;
    }
    return INT_MAX;
}

// The index is checked first, so asking for a column outside the grid causes no layout.
int KVMLTableImpl::getColWidth(int col) const {
    return hasIndex(columnStyles_, col) ? clampToInt(extentOf({col}, edges().x)) : 0;
}

int KVMLTableImpl::getRowHeight(int row) const {
    return hasIndex(rowStyles_, row) ? clampToInt(extentOf({row}, edges().y)) : 0;
}

const KVMLTableImpl::Edges& KVMLTableImpl::edges() const {
    if (needsLayout_) {
        std::vector<Cell*> cells = placedCells();
        for (Cell* cell : cells) cell->invalidate();
        // The limit found by the last layout has to go first, or isSkipped would still drop cells
        // that are within reach by now. The list is applied next, so that cells it leaves out do
        // not count towards the reach; the second pass then drops those beyond it.
        firstUnreached_ = INT_MAX;
        std::erase_if(cells, [&](const Cell* cell) { return isSkipped(*cell); });
        firstUnreached_ = firstTrackBeyondReach(cells);
        std::erase_if(cells, [&](const Cell* cell) { return isSkipped(*cell); });
        edges_.x = edgesOf(fitColumns(cells));
        edges_.y = edgesOf(fitRows(cells));
        needsLayout_ = false;
    }
    return edges_;
}

std::vector<int> KVMLTableImpl::givenSizes(bool rows) const {
    std::vector<int> sizes;
    for (const Cell* style : rows ? rowStyles_ : columnStyles_) {
        sizes.push_back(!style ? 0 : rows ? style->getGivenHeight() : style->getGivenWidth());
    }
    return sizes;
}

std::vector<int> KVMLTableImpl::fitColumns(const std::vector<Cell*>& cells) const {
    const std::vector<int> fixed = givenSizes(false);
    std::vector<TrackSpan> spans;
    for (const Cell* cell : cells) spans.push_back(cell->columns);

    return fitTracks(fixed, spans, [&](int index) {
        // Takes back the width that an earlier painting gave the cell, so that it reports what its
        // text needs. The index counts in `spans`, which therefore has to keep the order of
        // `cells`.
        cells[index]->setWidth(0);
        return cells[index]->getWidth();
    });
}

/// Needs the column edges, at which the texts wrap.
std::vector<int> KVMLTableImpl::fitRows(const std::vector<Cell*>& cells) const {
    const std::vector<int> fixed = givenSizes(true);
    std::vector<TrackSpan> spans;
    for (const Cell* cell : cells) spans.push_back(cell->rows);

    return fitTracks(fixed, spans, [&](int index) {
        Cell& cell = *cells[index];
        const int64_t width = extentOf(cell.columns, edges_.x);
        // Paint leaves out a cell whose columns have no width, so its text must not make the rows
        // taller.
        if (width <= 0) return 0;
        cell.setSize(clampToInt(width + 1), 0);
        return cell.getHeight();
    });
}

void KVMLTableImpl::paint(DrawArea* area) {
    const Edges& lines = edges();
    const int64_t left = int64_t{position_.x} + offset_.x - DrawArea::alignX(getWidth(), alignment_);
    const int64_t top = int64_t{position_.y} + offset_.y - DrawArea::alignY(getHeight(), alignment_);
    const auto paintCell = [&](Cell& cell) {
        const int64_t width = extentOf(cell.columns, lines.x);
        const int64_t height = extentOf(cell.rows, lines.y);
        if (width <= 0 || height <= 0) return;
        // Measuring left the cell at the size of its own text. Here it gets the whole extent of
        // its span, which can be larger because of other cells or a fixed size.
        cell.setSize(clampToInt(width + 1), clampToInt(height + 1));
        cell.setPos(clampToInt(left + lines.x[cell.columns.first]), clampToInt(top + lines.y[cell.rows.first]));
        cell.paint(area);
    };

    Cell blank(*this, Cell::kData);  // Stands in at each empty position, to show the styles there.
    for (int row = 0; row < getRowCount(); ++row) {
        for (int col = 0; col < getColCount(); ++col) {
            blank.columns = {col};
            blank.rows = {row};
            Cell* placed = grid_[slot(col, row)];
            Cell& cell = placed ? *placed : blank;
            // A spanning cell stands in grid_ at each position it covers but is painted at its
            // first one alone: a cell over columns 0 and 1 is passed over at column 1. The blank
            // lies at the current position by construction, so only a left-out track holds it
            // back.
            if (cell.columns.first == col && cell.rows.first == row && !isSkipped(cell)) paintCell(cell);
        }
    }
}

}  // namespace plotwerk
