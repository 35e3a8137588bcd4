/*
 * Checks tables in three layers: the sizes of columns and rows, the grid of cells that may span
 * several positions, and the styles and lines seen when a table is painted. The grid tests draw a
 * table as text with sketch. Sizes are compared with a separate text box holding the same text, so
 * the expected values do not depend on font details.
 */
#include <gmock/gmock.h>

#include "base/alignment.h"
#include "base/color.h"
#include "draw/draw_area.h"
#include "plotwerk/text.h"
#include "text/box/kvml_table.h"
#include "text/box/text_box_impl2.h"
#include "text/box/track_sizes.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

/// The text at each position, "." for none, with "/" after each row.
std::string sketch(KVMLTable& table) {
    std::string text;
    for (int row = 0; row < table.getRowCount(); ++row) {
        for (int col = 0; col < table.getColCount(); ++col) {
            // A spanning cell is returned for each position it covers, so its text appears there
            // again.
            const char* cell = table.getCell(col, row)->getText();
            text += *cell ? cell : ".";
        }
        text += '/';
    }
    return text;
}

TEST(TrackSizes, SpanningCellsStretchTheFreeTracks) {
    const auto fit = [](const std::vector<int>& fixed, const std::vector<TrackSpan>& spans, std::vector<int> needs) {
        return fitTracks(fixed, spans, [&](int cell) { return needs[cell]; });
    };
    // A size of 0 is free to grow, a positive one is fixed, and a negative one gives 0.
    EXPECT_THAT(fit({0, 30, -1}, {{0}, {0}, {1}}, {10, 25, 99}), ElementsAre(25, 30, 0));
    EXPECT_THAT(fit({0, 0}, {{0, 2}}, {101}), ElementsAre(51, 51));
    // Single cells come first and give 40 and 20. The 30 still missing for the spanning cell is
    // shared in that ratio, giving 60 and 30.
    EXPECT_THAT(fit({0, 0}, {{0, 2}, {0}, {1}}, {90, 40, 20}), ElementsAre(60, 30));
    EXPECT_THAT(fit({0, 0}, {{0, 2}, {0}, {1}}, {50, 40, 20}), ElementsAre(40, 20));
    // The fixed 10 leaves 10 for the free tracks, shared 1 to 2 and rounded up: 3.33 becomes 4 and
    // 6.67 becomes 7.
    EXPECT_THAT(fit({10, 0, 0}, {{0, 3}, {1}, {2}}, {20, 1, 2}), ElementsAre(10, 4, 7));
}

TEST(TableGrid, ANewCellDisplacesWholeCells) {
    const Owned<KVMLTable> table(KVMLTable::create(nullptr, 3, 3));
    TextBox* first = table->setCell(0, 0, 2, 2, "a");
    // The span is cut at the edge of the grid, so b fills the last column.
    table->setCell(2, 0, 9, 9, "b");
    EXPECT_EQ(table->setCell(3, 0, 1, 1, "x"), nullptr);
    EXPECT_EQ(table->getRowStyle(-1), nullptr);
    EXPECT_EQ(sketch(*table), "aab/aab/..b/");

    // A span of 0 counts as 1. The box that begins at this position is reused, and a gives up its
    // other positions too.
    EXPECT_EQ(table->setCell(0, 0, 0, 3, "c"), first);
    // Covers one position of b, which removes b from the whole column.
    table->setCell(1, 1, 2, 1, "d");
    EXPECT_EQ(sketch(*table), "c../cdd/c../");
}

TEST(TableGrid, InsertingMovesOrStretchesCellsAndStyles) {
    const Owned<KVMLTable> table(KVMLTable::create(nullptr, 3, 3));
    table->setCell(0, 0, 2, 2, "a");
    table->setCell(2, 1, 1, 2, "b");
    const TextBox* lastColumn = table->getColStyle(2);

    // Column 1 lies inside a, which therefore grows to three columns, while b moves right. The
    // next call treats -7 as 0 and puts a column in front.
    table->insertCol(1);
    table->insertCol(-7);
    EXPECT_EQ(sketch(*table), ".aaa./.aaab/....b/");
    EXPECT_EQ(table->getColStyle(4), lastColumn);
    table->insertRow(1);
    const TextBox* appended = table->appendRow();
    EXPECT_EQ(appended, table->getRowStyle(4));
    EXPECT_EQ(sketch(*table), ".aaa./.aaa./.aaab/....b/...../");
}

TEST(TableGrid, ACellAsksTheLaterStyleFirst) {
    const Owned<KVMLTable> table(KVMLTable::create(nullptr, 2, 2));
    table->getStyle()->setFontSize(9);
    table->getRowStyle(0)->setFontSize(10);
    table->getRowStyle(0)->setFontAngle(30);
    // Column 0 is styled after row 0 and before row 1, so its 11 beats 10 in the first row and
    // loses to 12 in the second. The angle still comes from row 0, as the column sets none.
    table->getColStyle(0)->setFontSize(11);
    table->getRowStyle(1)->setFontSize(12);

    EXPECT_EQ(table->getCell(0, 0)->getFontHeight(), 11);
    EXPECT_EQ(table->getCell(0, 0)->getTextAngle(), 30);
    EXPECT_EQ(table->getCell(0, 1)->getFontHeight(), 12);
    EXPECT_EQ(table->getColStyle(1)->getFontHeight(), 9);
    EXPECT_EQ(table->getColStyle(0)->getTextAngle(), 0);
}

class Tables : public testing::Test {
protected:
    Tables() { area->setSize(200, 100, kWhite); }

    // Declared before the table that is created with it, and so destroyed after it.
    const Owned<DrawArea> area{DrawArea::create()};
    const Owned<KVMLTable> table{KVMLTable::create(area.get(), 2, 2)};
};

TEST_F(Tables, FitTheirTextsAndWrapInFixedColumns) {
    TextBoxImpl2 alone(area.get());
    alone.setText("several words in a row");
    table->setText(0, 0, "x");
    table->setText(0, 1, alone.getText());
    EXPECT_EQ(table->getWidth(), alone.getWidth());
    EXPECT_EQ(table->getRowHeight(1), alone.getHeight());

    // A column style contributes its width and a row style its height; the two 99s have no effect.
    table->getColStyle(0)->setSize(50, 99);
    table->getRowStyle(0)->setSize(99, 30);
    // The old width is still reported, since new sizes take effect at the next layout.
    EXPECT_EQ(table->getColWidth(0), alone.getWidth());
    table->layout();
    // The box is one pixel wider than the column because neighbouring cells overlap by their
    // common line.
    alone.setWidth(51);
    EXPECT_EQ(table->getWidth(), 50);
    EXPECT_EQ(table->getHeight(), 30 + alone.getHeight());

    table->getCell(0, 1)->setFontAngle(90);
    table->layout();
    EXPECT_GT(table->getRowHeight(1), 90);
}

TEST_F(Tables, PaintEmptyPositionsAndShareTheirLines) {
    CBox_setBackground(TextBox2Box(CKVMLTable_getStyle(table.get())), kTransparent, kBlack, 0);
    for (int i = 0; i < 2; ++i) {
        CTextBox_setWidth(CKVMLTable_getColStyle(table.get(), i), 20);
        CTextBox_setHeight(CKVMLTable_getRowStyle(table.get(), i), 10);
    }
    table->getRowStyle(0)->setBackground(kRed, kBlack);
    // An empty text still makes a cell, which spans both columns.
    table->setCell(0, 1, 2, 1, "")->setBackground(kBlue, kBlack);
    CKVMLTable_setPos(table.get(), 90, 50, kTopRight);
    table->setOffset(-1, 0);
    CDrawObj_paint(KVMLTable2DrawObj(table.get()), area.get());

    const auto row = [&](int y) {
        std::vector<int> colors;
        // Columns 20 wide put lines at x = 50, 70 and 90; the samples lie on these lines and next
        // to them.
        for (const int x : {49, 50, 69, 70, 71, 90, 91}) colors.push_back(area->getPixel(x, y));
        return colors;
    };
    // The first row has no cells set, yet shows its row's red. Row 61 has no line at 70, which
    // lies inside the spanning cell.
    EXPECT_THAT(row(59), ElementsAre(kWhite, kBlack, kRed, kBlack, kRed, kBlack, kWhite));
    EXPECT_THAT(row(60), ElementsAre(kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite));
    EXPECT_THAT(row(61), ElementsAre(kWhite, kBlack, kBlue, kBlue, kBlue, kBlack, kWhite));
}

}  // namespace
}  // namespace plotwerk
