/*
 * Checks how a legend arranges its keys, places its box, draws icons and describes itself in an
 * image map. The flow tests call the arranging functions directly with plain sizes, while the
 * fixture tests go through a chart and measure the result from the coordinates that the legend
 * reports or from pixels. Keys have a fixed label width and icon height there wherever exact
 * positions matter, so the numbers do not depend on a font. Reported rectangles include their last
 * pixel, so 20 to 79 is a width of 60.
 */
#include "chart/legend_box.h"

#include <cstdio>
#include <regex>

#include "chart/legend_flow.h"
#include "plain_chart.h"
#include "support/outputs.h"

namespace plotwerk::test {
namespace {

using testing::ContainsRegex;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

/// A label that is 45 pixels wide whatever the font, which makes a key of 60 at the default sizes.
constexpr const char* kLabel = "<*block,width=45,height=1*><*/*>";

class LegendTest : public testing::Test {
protected:
    /// Its icons are taller than any label, so that each key measures 60 x 21.
    LegendBox* addLegend(int x, int y, int columns, int keyCount) {
        LegendBox* legend = chart->addLegend2(x, y, columns);
        legend->setKeySize(-1, 20);
        for (int i = 0; i < keyCount; ++i) legend->addKey(kLabel, kRed);
        return legend;
    }

    // Lays out the legend and reads the rectangle back from the text meant for an image map. The
    // chart must have a placed legend with a key at this index, because the text is parsed without
    // a check for null.
    Rect key(int index) {
        Rect r;
        const char* text = chart->layoutLegend()->getImageCoor(index, 0, 0);
        EXPECT_EQ(std::sscanf(text, "shape=\"rect\" coords=\"%d,%d,%d,%d\"", &r.left, &r.top, &r.right, &r.bottom), 4);
        return r;
    }

    Rect box() {
        const Outline outline = chart->layoutLegend()->getPreciseCoor();
        return {outline[0], outline[1], outline[2], outline[3]};
    }

    Owned<PlainChart> chart = PlainChart::create(500, 300);
};

TEST(LegendFlow, RowsBreakBeforeReachingTheWidthAndGridRowsFitTheirTallestKey) {
    const std::vector<Size> keys = {{30, 10}, {20, 14}, {25, 10}};
    // The three keys need 30 + 5 + 20 + 5 + 25 = 85, and a row must stay below the width, so 85
    // breaks and 86 does not. The second row starts at the tallest key plus the gap, 14 + 2 = 16.
    const KeyArrangement rows = arrangeKeysInRows(keys, 85, {5, 2});
    EXPECT_THAT(rows.positions, ElementsAre(Point{0, 0}, Point{35, 0}, Point{0, 16}));
    EXPECT_EQ(rows.size, (Size{55, 26}));
    EXPECT_EQ(arrangeKeysInRows(keys, 86, {5, 2}).size, (Size{85, 14}));

    // Columns are 30.5 + 5 = 35.5 apart, which puts the second key at 36.
    const KeyArrangement grid = arrangeKeysInGrid(keys, 2, 30.5, {5, 2});
    EXPECT_THAT(grid.positions, ElementsAre(Point{0, 0}, Point{36, 0}, Point{0, 16}));
    EXPECT_EQ(grid.size, (Size{66, 26}));
    EXPECT_EQ(arrangeKeysInGrid(keys, 3, 30, {5, 2}).size, (Size{100, 14}));
    // Columns beyond the number of keys add no width.
    EXPECT_EQ(arrangeKeysInGrid(keys, 9, 30, {5, 2}).size, (Size{100, 14}));
}

TEST_F(LegendTest, AutoGridTakesAsManyColumnsAsFit) {
    // Columns are 80 apart, 60 for the key and 20 for the gap. Six end at 479 and the box at 489,
    // inside the chart's 500 pixels; a seventh would not fit, so key 6 starts a row 21 + 2 = 23
    // lower.
    addLegend(10, 20, LegendBox::kAutoGrid, 7);
    EXPECT_EQ(key(0), (Rect{20, 30, 79, 50}));
    EXPECT_EQ(key(5), (Rect{420, 30, 479, 50}));
    EXPECT_EQ(key(6), (Rect{20, 53, 79, 73}));
    EXPECT_EQ(box(), (Rect{10, 20, 489, 83}));

    EXPECT_EQ(chart->pixelAt(10, 20), kBlack);
    EXPECT_EQ(chart->pixelAt(29, 49), kBlack);
    EXPECT_EQ(chart->pixelAt(25, 35), kRed);
}

TEST_F(LegendTest, BoxHangsOnItsAlignmentPoint) {
    // The box is 170 x 41 when no size is set, so hanging its bottom right corner on (250, 100)
    // gives 81 and 60 as its first pixels. Setting that same width of 170 puts the keys on two
    // rows, 10 + 21 + 2 + 21 + 10 = 64 high. A request for 5000 columns ends as a single one, 80
    // wide.
    const struct {
        int columns, alignment;
        Size size;
        Rect box;
        Point firstKey;
    } cases[] = {
        {0, kTopLeft, {}, {250, 100, 419, 140}, {260, 110}},
        {0, kBottomRight, {}, {81, 60, 250, 100}, {91, 70}},
        {0, kCenter, {}, {165, 80, 334, 120}, {175, 90}},
        {0, kBottomRight, {200, 50}, {51, 51, 250, 100}, {90, 69}},
        {0, kTopLeft, {170, 0}, {250, 100, 419, 163}, {260, 110}},
        {2, kTopCenter, {300, 0}, {100, 100, 399, 140}, {110, 110}},
        {5000, kTopLeft, {}, {250, 100, 329, 163}, {260, 110}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        chart = PlainChart::create(500, 300);
        LegendBox* legend = addLegend(250, 100, c.columns, 2);
        legend->setAlignment(c.alignment);
        legend->setSize(c.size.width, c.size.height);
        EXPECT_EQ(box(), c.box);
        EXPECT_EQ((Point{key(0).left, key(0).top}), c.firstKey);
    }
}

TEST_F(LegendTest, LabelsWrapWithinTheirColumn) {
    LegendBox* legend = chart->addLegend2(300, 0, 2);
    legend->addKey("several words that need more than one line", kRed);
    // From x = 300 there are 200 pixels left. Less 20 for margins and 20 for the gap, each of the
    // two columns gets 80.
    EXPECT_LE(key(0).width(), 80);
    EXPECT_GT(key(0).height(), 30);
}

TEST_F(LegendTest, ImageMapListsKeysByPositionWithEscapedFields) {
    LegendBox* legend = chart->addLegend(10, 10);
    legend->addKey2(3, "c", kRed);
    legend->addKey2(1, "a'&b", kRed);
    legend->addKey2(3, "d", kRed);
    legend->addKey2(LegendBox::kHiddenKey, "hidden", kRed);
    // Reversal also turns round keys of equal position, so d comes before c and the key at
    // position 1 comes last, at index 2. The hidden key takes no index, which is why 3 gives null.
    legend->setReverse(true);
    chart->layoutLegend();

    const std::string map = legend->getHTMLImageMap("p", "n={label}", "title='{dataSetName}'");
    EXPECT_THAT(map, ContainsRegex("n=d.*n=c"));
    EXPECT_THAT(
        map, EndsWith(std::string(legend->getImageCoor(2, 0, 0)) + " title='a&#39;&b' href=\"p?n=a&#39;%26b\" />\n"));
    EXPECT_EQ(legend->getImageCoor(3, 0, 0), nullptr);
    EXPECT_EQ(legend->getImageCoor(-1, 0, 0), nullptr);
}

TEST_F(LegendTest, DefaultInAQueryStandsForTheDefaultQuery) {
    LegendBox* legend = chart->addLegend(10, 10);
    legend->addKey("a", kRed);
    chart->layoutLegend();

    const std::string extended = legend->getHTMLImageMap("p", "{default}&x=1");
    EXPECT_THAT(extended, HasSubstr("dataSetName=a&x=1"));
    EXPECT_EQ(extended, legend->getHTMLImageMap("p", "dataSet={dataSet}&dataSetName={dataSetName}&x=1"));
}

TEST_F(LegendTest, DashedLineTurnsLineKeysIntoLinesOfDoubleWidth) {
    // Doubling the icons from 10 to 20 pixels widens every key to 70, including the third, which
    // has no line and stays a filled box.
    LegendBox* legend = addLegend(0, 0, 1, 0);
    legend->addKey(kLabel, kRed, 1);
    legend->addKey(kLabel, chart->dashLineColor(kBlue), 1);
    legend->addKey(kLabel, kBlue);
    EXPECT_EQ(key(0), (Rect{10, 10, 79, 30}));
    EXPECT_EQ(chart->pixelAt(28, 20), kRed);
    EXPECT_EQ(chart->pixelAt(28, 12), kWhite);
    EXPECT_EQ(chart->pixelAt(28, key(2).top + 2), kBlue);
}

TEST_F(LegendTest, SymbolsSizeTheIconsAndOutliveTheCallersReference) {
    LegendBox* legend = chart->addLegend(0, 0);
    // The caller's reference ends with each call, so the picture shows the symbol only if the
    // legend holds its own.
    const auto addSymbolKey = [&](int position, Size size) {
        const Owned<DrawArea> symbol(DrawArea::create());
        symbol->setSize(size.width, size.height, kBlue);
        legend->addKey2(position, kLabel, kRed, -1, symbol.get());
    };
    addSymbolKey(1, {4, 4});
    addSymbolKey(LegendBox::kHiddenKey, {16, 20});
    // The hidden key's symbol still sets the icon size: 45 + 5 + 16 = 66 wide. The 4 x 4 symbol is
    // centred in that 16 x 20 space, at 16 to 19 across and 18 to 21 down.
    EXPECT_EQ(key(0), (Rect{10, 10, 75, 30}));
    EXPECT_EQ(chart->pixelAt(16, 18), kBlue);
    EXPECT_EQ(chart->pixelAt(19, 21), kBlue);
    EXPECT_EQ(chart->pixelAt(15, 20), kWhite);
}

TEST_F(LegendTest, LegendWithoutAPlaceShowsNothing) {
    EXPECT_EQ(PlainChart::create(9, 9)->layoutLegend(), nullptr);
    // This legend was never given a position, so the output must equal that of a chart without
    // one.
    LegendBox* legend = chart->getLegend();
    legend->addKey("key", kRed);
    EXPECT_EQ(chart->makeChart(kDisplayListOutput).toVector(),
              PlainChart::create(500, 300)->makeChart(kDisplayListOutput).toVector());
    EXPECT_EQ(legend->getHTMLImageMap("u"), nullptr);
}

TEST_F(LegendTest, AutoGridWithoutKeysOrSpacingHasOneColumn) {
    // No key width and no gap leave a column step of zero, which the column count must survive.
    // The box is then just its margins, 20 x 20.
    addLegend(10, 10, LegendBox::kAutoGrid, 0)->setKeySpacing(0);
    EXPECT_EQ(box(), (Rect{10, 10, 29, 29}));
}

TEST_F(LegendTest, DrawsAsAloneAfterALegendOfANearSize) {
    // Faces are shared by twentieths of a point, and the pixel size steps inside one at 9.375 and 10.125 points. A
    // legend in another twentieth at the same pixel size draws as the second one does alone.
    const struct {
        double first, second, alike;
    } cases[] = {{10.1125, 10.125, 10.15}, {10.125, 10.1125, 10.09}, {9.35, 9.375, 9.4}, {10.14, 10.125, 10.15}};
    const auto outputs = [](double fontSize) {
        Owned<PlainChart> drawn = PlainChart::create(200, 60);
        drawn->addLegend(10, 10, false, "", fontSize)->addKey("Rounded", kRed);
        std::vector<char> png = drawn->makeChart(kPngOutput).toVector();
        // Element ids count across the process.
        std::string svg =
            std::regex_replace(textOf(drawn->makeChart(kSvgOutput)), std::regex("'#?[a-z]+[0-9]+'"), "''");
        return std::pair(std::move(png), std::move(svg));
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // The result is dropped; the call is there to leave its font face behind for the next one.
        outputs(c.first);
        EXPECT_EQ(outputs(c.second), outputs(c.alike));
    }
}

TEST_F(LegendTest, SurvivesExtremeSettings) {
    for (const int n : {INT_MIN, INT_MAX}) {
        for (const int columns : {LegendBox::kAutoGrid, LegendBox::kFlowingRows, INT_MAX}) {
            chart = PlainChart::create(50, 50);
            // Only survival is checked: sums and products of these settings would overflow an int
            // if they were formed carelessly.
            LegendBox* legend = addLegend(INT_MAX, 0, 1, 3);
            legend->setCols(columns);
            legend->setAlignment(kCenter);
            legend->setKeySize(n, n, n);
            legend->setKeySpacing(n, n);
            legend->setMargin(n);
            legend->setSize(n, n);
            EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
