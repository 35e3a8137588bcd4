#pragma once

#include <climits>
#include <memory>
#include <optional>
#include <vector>

#include "base/alignment.h"
#include "text/box/kvml_table.h"
#include "text/box/skipped_tracks.h"
#include "text/box/text_box_impl2.h"
#include "text/box/track_sizes.h"

namespace plotwerk {

class KVMLTableImpl final : public KVMLTable {
public:
    KVMLTableImpl(DrawArea* surface, int columns, int rows);

    void setPos(int x, int y, int alignment) override;
    void setOffset(int offsetX, int offsetY) override { offset_ = {offsetX, offsetY}; }

    TextBox* insertCol(int col) override;
    TextBox* insertRow(int row) override;
    TextBox* appendCol() override { return insertCol(getColCount()); }
    TextBox* appendRow() override { return insertRow(getRowCount()); }
    int getColCount() const override { return countOf(columnStyles_); }
    int getRowCount() const override { return countOf(rowStyles_); }

    TextBox* setText(int col, int row, const char* text) override;
    TextBox* setCell(int col, int row, int colSpan, int rowSpan, const char* text) override;
    TextBox* getCell(int col, int row) override;
    TextBox* getColStyle(int col) override { return styleOf(columnStyles_, col, Cell::kColumnStyle); }
    TextBox* getRowStyle(int row) override { return styleOf(rowStyles_, row, Cell::kRowStyle); }
    TextBox* getStyle() override { return tableStyle_; }

    void layout() override { needsLayout_ = true; }
    int getColWidth(int col) const override;
    int getRowHeight(int row) const override;
    int getWidth() const override { return clampToInt(edges().x.back()); }
    int getHeight() const override { return clampToInt(edges().y.back()); }

    void paint(DrawArea* area) override;

    /// See `skipTracks`.
    void setSkippedTracks(bool rows, std::vector<bool> skipped, std::optional<TrackReach> reach);
    /// Lays the table out first, which decides the tracks beyond the reach.
    bool isTrackSkipped(int track) const {
        edges();
        return isLeftOut(track);
    }

private:
    /// A cell of the grid, or one of the styles that such cells inherit from.
    class Cell final : public TextBoxImpl2 {
    public:
        enum Role { kData, kColumnStyle, kRowStyle, kTableStyle };

        Cell(const KVMLTableImpl& table, Role role);

        const TextBoxImpl2* getDefault() const override { return defaultAfter(*this); }
        int getMaxWidth() const override;
        void setWidth(int width) override;
        void setSize(int width, int height) override;

        // Where a data cell lies.
        TrackSpan columns;
        TrackSpan rows;

    private:
        const TextBoxImpl2* defaultAfter(const TextBoxImpl2& link) const override;

        const KVMLTableImpl& table_;
        const Role role_;
        const size_t serial_;  ///< Grows with each cell that the table makes.
    };

    /// The distances of the grid lines from the first one; one more than there are columns or rows.
    struct Edges {
        std::vector<int64_t> x;
        std::vector<int64_t> y;
    };

    bool contains(int col, int row) const { return hasIndex(columnStyles_, col) && hasIndex(rowStyles_, row); }
    size_t slot(int col, int row) const { return static_cast<size_t>(row) * columnStyles_.size() + col; }
    Cell* makeCell(Cell::Role role);
    Cell* styleOf(std::vector<Cell*>& styles, int index, Cell::Role role);
    void cover(const Cell& area, Cell* cell);
    std::vector<Cell*> placedCells(int fromRow = 0) const;
    void makeWay(const std::vector<Cell*>& cells, TrackSpan Cell::*direction, int inserted);

    bool isLeftOut(int track) const {
        return track >= firstUnreached_ || (hasIndex(skippedTracks_, track) && skippedTracks_[track]);
    }
    bool isSkipped(const Cell& cell) const;
    int firstTrackBeyondReach(const std::vector<Cell*>& cells) const;
    const Edges& edges() const;
    /// The sizes that the styles of the rows, or of the columns, fix; 0 or less leaves a track free.
    std::vector<int> givenSizes(bool rows) const;
    std::vector<int> fitColumns(const std::vector<Cell*>& cells) const;
    std::vector<int> fitRows(const std::vector<Cell*>& cells) const;

    DrawArea* surface_;
    Point position_;
    Point offset_;
    int alignment_ = kTopLeft;

    /// Every cell and style ever made: callers may hold on to one that has left the grid.
    std::vector<std::unique_ptr<Cell>> allCells_;
    /// Row by row, the cell that covers each position, or null.
    std::vector<Cell*> grid_;
    /// One for each column and row; null until asked for.
    std::vector<Cell*> columnStyles_;
    std::vector<Cell*> rowStyles_;
    Cell* tableStyle_;
    /// Tracks whose cells are neither laid out nor painted, in rows or columns; often empty.
    std::vector<bool> skippedTracks_;
    bool skipsRows_ = false;
    std::optional<TrackReach> reach_;
    /// Where the tracks beyond the reach begin, as the last layout found.
    mutable int firstUnreached_ = INT_MAX;

    mutable bool needsLayout_ = true;
    mutable Edges edges_;
};

}  // namespace plotwerk
