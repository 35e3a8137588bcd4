#pragma once

#include "draw/draw_obj.h"

namespace plotwerk {

class TextBox;

/// A grid of text boxes. What a cell does not set comes from the styles of its row and its column (first from the one
/// that was asked for later), then from the table's style. Columns and rows fit their texts unless their style gives
/// them a width or height.
///
/// Columns and rows count from 0. The text boxes belong to the table; outside the grid the result is null.
class KVMLTable : public DrawObj {
public:
    /// An empty table with lines in the palette's line colour. The surface must outlive it; the caller destroys it.
    static KVMLTable* create(DrawArea* surface, int columns, int rows);

    /// Puts the point of the table named by `alignment` at (x, y).
    virtual void setPos(int x, int y, int alignment) = 0;
    /// Moves the table from that position.
    virtual void setOffset(int offsetX, int offsetY) = 0;

    /// Insert an empty column or row, at the nearest end if the index lies outside, and return its style. Cells that
    /// span the place grow.
    virtual TextBox* insertCol(int col) = 0;
    virtual TextBox* insertRow(int row) = 0;
    virtual TextBox* appendCol() = 0;
    virtual TextBox* appendRow() = 0;
    virtual int getColCount() const = 0;
    virtual int getRowCount() const = 0;

    /// Sets the text of the cell that covers a position, and returns the cell.
    virtual TextBox* setText(int col, int row, const char* text) = 0;
    /// Makes a cell that spans columns and rows, as far as the grid reaches. Cells in its way leave the table whole.
    virtual TextBox* setCell(int col, int row, int colSpan, int rowSpan, const char* text) = 0;
    /// The cell that covers a position; an empty position is given one.
    virtual TextBox* getCell(int col, int row) = 0;
    virtual TextBox* getColStyle(int col) = 0;
    virtual TextBox* getRowStyle(int row) = 0;
    virtual TextBox* getStyle() = 0;

    /// Has the sizes computed anew when they are next needed. Call it after changing texts or styles of a table that
    /// has been measured.
    virtual void layout() = 0;
    /// In pixels; 0 outside the grid.
    virtual int getColWidth(int col) const = 0;
    virtual int getRowHeight(int row) const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
};

}  // namespace plotwerk
