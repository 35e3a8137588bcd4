// The grid of a table and the styles of its cells.
#include <algorithm>
#include <new>

#include "base/color.h"
#include "text/box/kvml_table_impl.h"

namespace plotwerk {
namespace {

/// Text that is turned further from the horizontal than this many degrees does not wrap at the cell's width.
constexpr double kMaxWrappingSlant = 5;

}  // namespace

// ---- Cells ----

KVMLTableImpl::Cell::Cell(const KVMLTableImpl& table, Role role)
    : TextBoxImpl2(role == kData ? table.surface_ : nullptr),
      table_(table),
      role_(role),
      serial_(table.allCells_.size()) {}

// Gives the link after `link` in a cell's chain of defaults. For a data cell this is the newer of
// its column and row styles, then the older one, the table style and the root. A style cell goes
// straight to the table style. A cell that spans several tracks uses the styles of its first
// column and first row.
const TextBoxImpl2* KVMLTableImpl::Cell::defaultAfter(const TextBoxImpl2& link) const {
    if (&link == table_.tableStyle_) return &root();
    if (role_ != kData) return table_.tableStyle_;

    const Cell* newer = table_.columnStyles_[columns.first];
    const Cell* older = table_.rowStyles_[rows.first];
    // A higher serial means made later: with column style 3 and row style 5 the row comes first. A
    // missing style ends up as `older`, and the chain then skips it.
    if (!newer || (older && older->serial_ > newer->serial_)) std::swap(newer, older);
    const Cell* next = &link == this ? newer : &link == newer ? older : nullptr;
    return next ? next : table_.tableStyle_;
}

int KVMLTableImpl::Cell::getMaxWidth() const {
    if (const std::optional<int> maxWidth = getExplicitMaxWidth()) return *maxWidth;
    const double slant = nqv::pmod(getTextAngle(), 180);
    // At 90 degrees the text has no limit, while at 3 or 178 it is nearly level and wraps at the
    // given width.
    if (slant >= kMaxWrappingSlant && slant <= 180 - kMaxWrappingSlant) return kNoTextLimit;
    return getGivenWidth() > 0 ? getGivenWidth() : kNoTextLimit;
}

void KVMLTableImpl::Cell::setWidth(int width) {
    setGivenWidth(width);
    invalidate();
}

void KVMLTableImpl::Cell::setSize(int width, int height) {
    // A row style ignores the width and a column style the height; other cells take both.
    if (role_ != kRowStyle) setWidth(width);
    if (role_ != kColumnStyle) setHeight(height);
}

// ---- The grid ----

KVMLTable* KVMLTable::create(DrawArea* surface, int columns, int rows) {
    return new KVMLTableImpl(surface, std::max(columns, 0), std::max(rows, 0));
}

KVMLTableImpl::KVMLTableImpl(DrawArea* surface, int columns, int rows) : surface_(surface) {
    // Multiplied in 64 bits, as 100000 by 100000 would overflow an int.
    const uint64_t positions = static_cast<uint64_t>(columns) * rows;
    // Reported as lack of memory, which `runMethod` has a message for.
    if (positions > grid_.max_size()) throw std::bad_alloc();
    grid_.resize(positions);
    columnStyles_.resize(columns);
    rowStyles_.resize(rows);
    tableStyle_ = makeCell(Cell::kTableStyle);
    tableStyle_->setBackground(kTransparent, kLineColor, 0);
}

void KVMLTableImpl::setPos(int x, int y, int alignment) {
    position_ = {x, y};
    alignment_ = alignment;
}

KVMLTableImpl::Cell* KVMLTableImpl::makeCell(Cell::Role role) {
    // The cell is built before the list grows, so its serial is its index. `allCells_` owns it
    // while the grid holds plain pointers, so clearing a grid position does not destroy a cell.
    return allCells_.emplace_back(std::make_unique<Cell>(*this, role)).get();
}

KVMLTableImpl::Cell* KVMLTableImpl::styleOf(std::vector<Cell*>& styles, int index, Cell::Role role) {
    if (!hasIndex(styles, index)) return nullptr;
    // Made on first request, which settles its rank: asking for the style again does not make it
    // newer.
    if (!styles[index]) styles[index] = makeCell(role);
    return styles[index];
}

/// Puts `cell`, which may be null, at all positions that `area` spans.
void KVMLTableImpl::cover(const Cell& area, Cell* cell) {
    for (int row = area.rows.first; row < area.rows.end(); ++row) {
        std::fill_n(&grid_[slot(area.columns.first, row)], area.columns.count, cell);
    }
}

/// The cells that reach into `fromRow` or beyond, each once, in reading order.
std::vector<KVMLTableImpl::Cell*> KVMLTableImpl::placedCells(int fromRow) const {
    std::vector<Cell*> cells;
    for (int row = fromRow; row < getRowCount(); ++row) {
        for (int col = 0; col < getColCount(); ++col) {
            Cell* cell = grid_[slot(col, row)];
            // A cell is taken at its first column and first row, or at `fromRow` if it starts
            // above: one on rows 1 to 3 is found at row 2 when the search starts there.
            if (cell && cell->columns.first == col && std::max(cell->rows.first, fromRow) == row) cells.push_back(cell);
        }
    }
    return cells;
}

TextBox* KVMLTableImpl::setCell(int col, int row, int colSpan, int rowSpan, const char* text) {
    if (!contains(col, row)) return nullptr;
    // The span is cut at the edge of the grid: 5 columns from column 2 of 4 become 2.
    const TrackSpan columns{col, std::clamp(colSpan, 1, getColCount() - col)};
    const TrackSpan rows{row, std::clamp(rowSpan, 1, getRowCount() - row)};

    Cell* cell = grid_[slot(col, row)];
    // Only a cell that starts here is reused. A position inside a wider cell gets a new one.
    if (!cell || cell->columns.first != col || cell->rows.first != row) cell = makeCell(Cell::kData);
    cell->setText(text);

    for (int r = rows.first; r < rows.end(); ++r) {
        for (int c = columns.first; c < columns.end(); ++c) {
            // An overlapped cell leaves all its positions, even those outside the new area, so no
            // cell stays in part. This also clears the old area of a reused cell, which is why its
            // spans are changed only after this loop.
            if (const Cell* inTheWay = grid_[slot(c, r)]) cover(*inTheWay, nullptr);
        }
    }
    cell->columns = columns;
    cell->rows = rows;
    cover(*cell, cell);
    return cell;
}

TextBox* KVMLTableImpl::getCell(int col, int row) {
    if (!contains(col, row)) return nullptr;
    TextBox* cell = grid_[slot(col, row)];
    // Fills an empty position with a cell of one column and one row.
    return cell ? cell : setCell(col, row, 1, 1, nullptr);
}

TextBox* KVMLTableImpl::setText(int col, int row, const char* text) {
    TextBox* cell = getCell(col, row);
    if (cell) cell->setText(text);
    return cell;
}

TextBox* KVMLTableImpl::insertCol(int col) {
    col = std::clamp(col, 0, getColCount());
    // Collected first, while the grid still matches the old number of columns.
    const std::vector<Cell*> cells = placedCells();
    // One more position per row: 3 columns and 2 rows go from 6 to 8. It is allocated before the
    // table changes, so running out of memory here leaves the table as it was.
    std::vector<Cell*> widerGrid(grid_.size() + rowStyles_.size());
    columnStyles_.insert(columnStyles_.begin() + col, nullptr);
    grid_ = std::move(widerGrid);
    makeWay(cells, &Cell::columns, col);
    return getColStyle(col);
}

TextBox* KVMLTableImpl::insertRow(int row) {
    row = std::clamp(row, 0, getRowCount());
    // Cells that end above the new row keep their positions and need no second entry.
    const std::vector<Cell*> cells = placedCells(row);
    grid_.insert(grid_.begin() + slot(0, row), columnStyles_.size(), nullptr);
    rowStyles_.insert(rowStyles_.begin() + row, nullptr);
    makeWay(cells, &Cell::rows, row);
    return getRowStyle(row);
}

/// Moves or stretches cells for a track that has been inserted, and enters them into the grid again.
void KVMLTableImpl::makeWay(const std::vector<Cell*>& cells, TrackSpan Cell::*direction, int inserted) {
    for (Cell* cell : cells) {
        TrackSpan& span = cell->*direction;
        // With 2 inserted, a cell at 2 moves to 3, one on 1 and 2 grows to three tracks, and one
        // on 0 and 1 stays.
        if (span.first >= inserted) {
            ++span.first;
        } else if (span.end() > inserted) {
            ++span.count;
        }
        // Unmoved cells are entered too, because `insertCol` starts from an empty grid.
        cover(*cell, cell);
    }
    layout();
}

}  // namespace plotwerk
