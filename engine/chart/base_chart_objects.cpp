// The objects that callers put on a chart: titles, texts, lines, tables and the legend.
#include "base/strings.h"
#include "chart/base_chart.h"
#include "chart/legend_box.h"
#include "chart/line.h"
#include "text/box/kvml_table.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {
namespace {

// The largest explicit column count that `addLegend2` accepts.
constexpr int kMaxLegendColumns = 1000;

/// A title, whose automatic margins keep its text clear of the chart's thick frame.
class TitleTextBox final : public TextBoxImpl2 {
public:
    TitleTextBox(const BaseChart& chart, int place)
        : TextBoxImpl2(chart.getRawDrawArea()), chart_(chart), place_(place) {}

    int getAdjustedMargin(int margin, int side) const override {
        const int adjusted = TextBoxImpl2::getAdjustedMargin(margin, side);
        // Only a negative, automatic margin grows by the frame. If the base class resolves it to 4
        // and the allowance is 10, the result is 14; a margin set by the caller stays as the base
        // class returns it.
        return margin >= 0 ? adjusted : clampToInt(int64_t{adjusted} + frameAllowance(side));
    }

private:
    // Sides that face the chart's edges get the full thickness, the side towards the interior
    // little or nothing. With a thickness of 8, a title in the top row gets 8 at the left, right
    // and top and 1 at the bottom. The thickness is read on each call, so a frame set after the
    // title still counts.
    int frameAllowance(int side) const {
        const int thickness = chart_.getFrameThickness();
        if (thickness == 0) return 0;
        if (isInTopRow(place_)) return side == Margins::kBottomSide ? 1 : thickness;
        if (isInBottomRow(place_)) return side == Margins::kTopSide ? 0 : thickness;
        if (place_ == kLeft) return side == Margins::kRightSide ? 0 : thickness;
        if (place_ == kRight) return side == Margins::kLeftSide ? 0 : thickness;
        return 0;
    }

    // A plain reference is enough, because the chart owns the title and so outlives it.
    const BaseChart& chart_;
    int place_;  ///< The alignment that the title was made with; its text may be aligned otherwise later.
};

/// Where a title lies. An extent of 0 fits the text.
struct TitleBand {
    Point position;
    Size size;
    double textAngle = 0;
};

// For a chart of 480 by 360, a bottom title starts at (0, 359) and is 480 wide, while a right one
// starts at (479, 0), is 360 high and has its text turned by 90 degrees. Alignments not tested
// here, the top row among them, get the band along the top.
TitleBand titleBand(int alignment, Size chart) {
    const int right = clampToInt(int64_t{chart.width} - 1);
    const int bottom = clampToInt(int64_t{chart.height} - 1);
    if (isInBottomRow(alignment)) return {{0, bottom}, {chart.width, 0}};
    if (alignment == kLeft) return {{0, 0}, {0, chart.height}, 90};
    if (alignment == kRight) return {{right, 0}, {0, chart.height}, 90};
    if (alignment == kCenter) return {{chart.width / 2, chart.height / 2}};
    return {{0, 0}, {chart.width, 0}};
}

}  // namespace

TextBox* BaseChart::addTitle2(int alignment, const char* text, const char* font, double fontSize, int fontColor,
                              int bgColor, int edgeColor) {
    const TitleBand band = titleBand(alignment, {getWidth(), getHeight()});
    // `release` gives up the box because `setText` passes it to the chart at once. The title takes
    // the raw surface, so adding one does not draw the background early.
    TextBox* title =
        setText(std::make_unique<TitleTextBox>(*this, alignment).release(), band.position.x, band.position.y, text,
                isNullOrEmpty(font) ? "bold" : font, fontSize, fontColor, alignment, band.textAngle, false);
    title->setBackground(bgColor, edgeColor, 0);
    // A title in the centre belongs to no edge: it keeps the extent that fits its text and gets no
    // container.
    if (alignment != kCenter) {
        title->setSize(band.size.width, band.size.height);
        title->setContainer(this);
    }
    return title;
}

TextBox* BaseChart::addTitle(const char* text, const char* font, double fontSize, int fontColor, int bgColor,
                             int edgeColor) {
    return addTitle2(kTopCenter, text, font, fontSize, fontColor, bgColor, edgeColor);
}

TextBox* BaseChart::addText(int x, int y, const char* text, const char* font, double fontSize, int fontColor,
                            int alignment, double angle, bool vertical) {
    return setText(createTextBox2(getRawDrawArea()), x, y, text, font, fontSize, fontColor, alignment, angle, vertical);
}

TextBox* BaseChart::setText(TextBox* box, int x, int y, const char* text, const char* font, double fontSize,
                            int fontColor, int alignment, double angle, bool vertical) {
    // The chart takes ownership before the setters run, so the box already has an owner if one of
    // them throws. `box` must not be null.
    addDrawObj(box);
    box->setPos(x, y);
    box->setFontAngle(angle, vertical);
    box->setFontSize(fontSize);
    box->setAlignment(alignment);
    box->setFontColor(fontColor);
    box->setText(text);
    box->setFontStyle(font);
    return box;
}

Line* BaseChart::addLine(int x1, int y1, int x2, int y2, int color, int lineWidth) {
    Line* line = Line::create();
    addDrawObj(line);
    line->setPos(x1, y1, x2, y2);
    line->setColor(color);
    line->setWidth(lineWidth);
    return line;
}

KVMLTable* BaseChart::addTable(int x, int y, int alignment, int columns, int rows) {
    // The raw surface is used here too, which leaves the background undrawn while the chart is
    // still being set up.
    KVMLTable* table = KVMLTable::create(getRawDrawArea(), columns, rows);
    addDrawObj(table);
    table->setPos(x, y, alignment);
    return table;
}

LegendBox* BaseChart::addLegend(int x, int y, bool vertical, const char* font, double fontSize) {
    return addLegend2(x, y, vertical ? 1 : LegendBox::kFlowingRows, font, fontSize);
}

LegendBox* BaseChart::addLegend2(int x, int y, int columns, const char* font, double fontSize) {
    // Counts outside 0 to 1000 fall back to a single column, so 1001 gives 1; `kAutoGrid` is let
    // through by name.
    const bool isValid = columns == LegendBox::kAutoGrid || (columns >= 0 && columns <= kMaxLegendColumns);
    // A chart has one legend, so a second call moves and restyles the same box instead of adding
    // another.
    LegendBox* legend = getLegend();
    legend->setPos(x, y);
    legend->setCols(isValid ? columns : 1);
    legend->setFontStyle(font);
    legend->setFontSize(fontSize);
    legend->setBackground(kTransparent, kLineColor);
    return legend;
}

}  // namespace plotwerk
