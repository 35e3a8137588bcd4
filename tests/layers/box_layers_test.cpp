// In all these charts x runs from 0 to 100 over the pixels 50 to 450, and y from 0 to 100 over 330 to 30.
#include "plotwerk/box_layers.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/strings.h"
#include "chart/legend_box.h"
#include "draw/shading_effect.h"
#include "layers/box/box_whisker_layer.h"
#include "layers/box/candle_stick_layer.h"
#include "layers/box/hloc_layer.h"
#include "picture_checks.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Values = std::vector<double>;
constexpr int kYellowFill = 0xFFFF00;

// Reads the picture at pixels worked out by hand. One x unit is 4 pixels and one y unit 3, so x 50
// is column 50 + 50 * 4 = 250 and y 60 is row 330 - 60 * 3 = 150.
class BoxChart : public ProbeChart {
public:
    BoxChart() {
        get()->xAxis()->setIndent(false);
        scaleBothAxesTo100();
    }

    /// Puts the items at the pixels 150, 250, 350 and 430, and makes them 21 wide.
    template <class Kind>
    static Kind* spaced(Kind* layer) {
        // The first item covers the columns 140 to 160, ten on either side of 50 + 25 * 4 = 150.
        layer->setXData(Values{25, 50, 75, 95});
        layer->setDataWidth(21);
        return layer;
    }

    std::vector<int> pixelsOfItems(int offsetX, int y) const {
        return {pixel(150 + offsetX, y), pixel(250 + offsetX, y), pixel(350 + offsetX, y), pixel(430 + offsetX, y)};
    }
};

// Round brackets make four equal values; braces would make the two values 4 and 90.
const Values kHighs(4, 90), kLows(4, 10);

TEST(BoxLayers, HotSpotsCoverTheItem) {
    const struct {
        double x, top, bottom;
        int width;   ///< 0 for the gap.
        double gap;  ///< Of the 4 pixels between x - 0.5 and x + 0.5.
        // Width 7 around column 250 gives 247 to 253; an even width takes its extra pixel on the
        // left. The values 50.6 and 50 are under two pixels apart, yet the area grows to the rows
        // 177 to 182. The item at x 0 is cut at the plot's edge, and the one at -5 lies off the
        // axis.
        const char* expected;
    } cases[] = {
        {50, 60, 40, 7, 0, "247,150,253,210"},    {50, 60, 40, 8, 0, "246,150,253,210"},
        {50, 60, 40, 0, -0.5, "247,150,252,210"}, {50, 60, 40, 0, 0, "249,150,251,210"},
        {50, 60, 40, 0, 0.9, "250,150,250,210"},  {50, 50.6, 50, 7, 0, "247,177,253,182"},
        {0, 60, 40, 7, 0, "50,150,53,210"},       {-5, 60, 40, 7, 0, nullptr},
        {50, NAN, kNoValue, 7, 0, nullptr},       {kNoValue, 60, 40, 7, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const BoxChart chart;
        BoxWhiskerLayer* layer = chart->addBoxLayer({&c.top, 1}, {&c.bottom, 1}, kRedFill, "");
        layer->setXData({&c.x, 1});
        // A negative gap widens the item: 4 * 1.5 = 6 pixels, 247 to 252. At 0.9 less than a pixel
        // is left, and one column still remains.
        c.width ? layer->setDataWidth(c.width) : layer->setDataGap(c.gap);
        chart->layout();
        const std::string imageMap = layer->getHTMLImageMap("a", "", "", 0, 0);
        EXPECT_EQ(imageMap.empty(), !c.expected);
        EXPECT_THAT(imageMap, HasSubstr(orEmpty(c.expected)));
    }
}

// The first radius belongs to the corner at the first value, on the side where the x axis begins:
// top left for 60 and 40, bottom left once they change places, top right on a reversed axis.
// Swapped, x grows upwards, so that side is the lower row, 190.
TEST(BoxLayers, TheFirstRadiusFollowsTheFirstValueAndTheAxis) {
    const struct {
        bool swap, reverse;
        double first, second;
        Point rounded, opposite;
    } cases[] = {
        {false, false, 60, 40, {240, 150}, {260, 210}},
        {false, false, 40, 60, {240, 210}, {260, 150}},
        {false, true, 60, 40, {260, 150}, {240, 210}},
        {true, false, 60, 40, {290, 190}, {210, 170}},
    };
    for (const auto& c : cases) {
        const BoxChart chart;
        chart->swapXY(c.swap);
        chart->xAxis()->setReverse(c.reverse);
        BoxWhiskerLayer* layer = BoxChart::spaced(chart->addBoxLayer({&c.first, 1}, {&c.second, 1}, kRedFill, ""));
        layer->setXData(Values{50});
        CBaseBoxLayer_setRoundedCorners(BoxWhiskerLayer2BaseBoxLayer(layer), 8, 0, 0, 0);
        EXPECT_EQ(chart.pixel(c.rounded.x, c.rounded.y), kWhite) << &c - cases;
        EXPECT_EQ(chart.pixel(c.opposite.x, c.opposite.y), kBlack) << &c - cases;
    }
}

// The figure runs from row 60 to row 300, and the alignment names the side of the label that faces
// it: bottom centred it stands above the high, top centred below the low. The second item has no
// high and must show neither figure nor label.
TEST(BoxLayers, LabelsStandAtTheEdgeOfTheFigure) {
    for (const auto& [alignment, y] : {std::pair{kBottomCenter, 55}, {kTopCenter, 305}, {kCenter, 180}}) {
        const BoxChart chart;
        Layer* layer = BoxChart::spaced(chart->addHLOCLayer(Values{90, NAN}, Values{10, 10}, {}, {}, kRedFill));
        layer->setDataLabelFormat("{high}");
        TextBox* label = layer->setDataLabelStyle("", 8, kBlueFill, 0);
        // Letters and background share one colour, so the pixel read is blue whether or not a
        // letter covers it.
        label->setBackground(kBlueFill);
        label->setAlignment(alignment);
        EXPECT_THAT(chart.pixelsOfItems(0, y), ElementsAre(kBlueFill, kWhite, kWhite, kWhite));
    }
}

// Swapped, the item at x 25 lies along the pixel row 255 and runs from 90 (low) to 410 (high).
TEST(BoxLayers, LabelsOfSwappedChartsStandBesideTheFigure) {
    const struct {
        int alignment;  ///< -1 is the default.
        int labelX, clearX;
    } cases[] = {{-1, 418, 100}, {kLeft, 418, 100}, {kRight, 82, 400}};
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const BoxChart chart;
        chart->swapXY(true);
        Layer* layer = BoxChart::spaced(chart->addHLOCLayer(Values{90}, Values{10}, {}, {}, kRedFill));
        layer->setDataLabelFormat("{high}");
        TextBox* label = layer->setDataLabelStyle("", 8, kBlueFill, 0);
        label->setBackground(kBlueFill);
        // With -1 the layer's own choice is tested, which has to match kLeft.
        if (c.alignment != -1) label->setAlignment(c.alignment);
        EXPECT_EQ(chart.pixel(c.labelX, 255), kBlueFill);
        EXPECT_NE(chart.pixel(c.clearX, 255), kBlueFill);
    }
}

TEST(BoxLayers, LitBoxesGiveTheirColorIdsBack) {
    const BoxChart chart;
    Layer* layer = BoxChart::spaced(chart->addBoxLayer(kHighs, kLows, 0x808080, ""));
    layer->setBorderColor(kTransparent, encodeBarLighting(0.5, 1));
    // Taking an id moves the counter, so the next one is this id plus one. An id still held after
    // painting would make the last call return more.
    const int nextId = chart->getRawDrawArea()->newDynamicColor() + 1;
    // Reading a pixel also paints the chart, which has to happen between the two id requests.
    EXPECT_GT(blueOf(chart.pixel(240, 70)), blueOf(chart.pixel(240, 290)));
    EXPECT_EQ(chart->getRawDrawArea()->newDynamicColor(), nextId);
}

TEST(BoxLayers, SurviveWildSettings) {
    for (const int size : {INT_MIN, -1, 0, INT_MAX}) {
        const BoxChart chart;
        const Values wild{INFINITY, -1e300, 50};
        // The lists differ in length, so some items have a high but no low.
        CandleStickLayer* layer = chart->addCandleStickLayer(wild, Values{1}, Values{0, 1, 2, 3}, wild, -1, -1, -1);
        layer->setXData(Values{50, 1e300, -INFINITY});
        size == 0 ? layer->setDataGap(NAN) : layer->setDataWidth(size);
        layer->setRoundedCorners(size, size, size, size);
        layer->setMinImageMapSize(size);
        layer->setBorderColor(kTransparent, encodeBarLighting(0.5, 1));
        layer->setDataLabelFormat("");
        chart->addHLOCLayer2();
        chart->addBoxWhiskerLayer2({}, {}, {}, {}, {}, {}, NAN, {});
        chart->getHTMLImageMap("a");
        chart->makeChart3();
        // Only the smallest int may take the first item's area away; the NaN gap must leave one.
        EXPECT_EQ(hotSpotOf(layer, -1, 0).empty(), size == INT_MIN);
    }
}

TEST(HLOCLayer, ColorsFollowTheMethod) {
    const Values open{50, 40, 60, 30}, close{45, kNoValue, 40, 42};
    const struct {
        int method, fallColor;
        double lead;
        // By open and close, 50 to 45 falls, 30 to 42 rises, and a missing close counts as a rise.
        // With kHLOCUpDown a close is compared with an earlier one, and the first with lead: 45
        // rises from -kNoValue but falls from 46. Without a fall colour, the rise colour serves
        // for both.
        std::vector<int> expected;
    } cases[] = {
        {kHLOCDefault, kRedFill, 0, {kBlueFill, kBlueFill, kBlueFill, kBlueFill}},
        {kHLOCOpenClose, kRedFill, 0, {kRedFill, kGreenFill, kRedFill, kGreenFill}},
        {kHLOCUpDown, kRedFill, -kNoValue, {kGreenFill, kGreenFill, kRedFill, kGreenFill}},
        {kHLOCUpDown, kRedFill, 46, {kRedFill, kGreenFill, kRedFill, kGreenFill}},
        {kHLOCUpDown, kAutoColor, 46, {kGreenFill, kGreenFill, kGreenFill, kGreenFill}},
    };
    for (const auto& c : cases) {
        const BoxChart chart;
        HLOCLayer* layer = BoxChart::spaced(chart->addHLOCLayer(kHighs, kLows, open, close, kBlueFill));
        CHLOCLayer_setColorMethod(layer, c.method, kGreenFill, c.fallColor, c.lead);
        // Row 70 is a value near 87, above each open and close here, so the pixel belongs to the
        // line between high and low.
        EXPECT_EQ(chart.pixelsOfItems(0, 70), c.expected) << &c - cases;
    }
}

// The open tick lies on the side where the axis begins: left of the item at 150, but right of it
// at 350 when the axis is reversed. Swapped, the item lies on row 255 and the open tick below it,
// at 260.
TEST(HLOCLayer, TheOpenTickPointsBackAlongTheAxis) {
    const struct {
        bool swap, reverse;
        Point open, close;
    } cases[] = {
        {false, false, {145, 210}, {155, 150}},
        {false, true, {355, 210}, {345, 150}},
        {true, false, {210, 260}, {290, 250}},
    };
    for (const auto& c : cases) {
        const BoxChart chart;
        chart->swapXY(c.swap);
        chart->xAxis()->setReverse(c.reverse);
        Layer* layer = BoxChart::spaced(chart->addHLOCLayer(Values{90}, Values{10}, Values{40}, Values{60}, -1));
        // Data set 2 holds the opens, and a colour of its own tells its tick apart. The close has
        // none and shows the colour of data set 0.
        layer->getDataSet(2)->setDataColor(kGreenFill, -1, -1, -1);
        EXPECT_EQ(chart.pixel(c.open.x, c.open.y), kGreenFill);
        EXPECT_EQ(chart.pixel(c.close.x, c.close.y),
                  chart->getRawDrawArea()->getARGBColor(layer->getDataSet(0)->getDataColor()));
    }
}

TEST(CandleStickLayer, ColorsTellRiseAndFall) {
    const auto addCandles = [](const BoxChart& chart) {
        return BoxChart::spaced(chart->addCandleStickLayer(kHighs, kLows, Values{20, 20, 80, 80},
                                                           Values{70, 60, 30, 35}, kGreenFill, kRedFill, kBlack));
    };
    const BoxChart plain, extra, narrow;
    addCandles(plain);
    EXPECT_THAT(plain.pixelsOfItems(5, 180), ElementsAre(kGreenFill, kGreenFill, kRedFill, kRedFill));
    EXPECT_THAT(plain.pixelsOfItems(10, 180), ElementsAre(kBlack, kBlack, kBlack, kBlack));

    CandleStickLayer* layer = addCandles(extra);
    layer->setColors(-1, -1, -1, kBlueFill);
    // The extra colours apply where the close is below the previous close, or below 70 for the
    // first item; -1 keeps the normal colour. The closes 70, 60, 30 and 35 make that the second
    // and third items. The second rises from its open and turns yellow, the third falls and gets a
    // green line. The fourth, 35 after 30, keeps the blue line of setColors.
    layer->setExtraColors(kYellowFill, -1, -1, kGreenFill, 70);
    EXPECT_THAT(extra.pixelsOfItems(5, 180), ElementsAre(kGreenFill, kYellowFill, kRedFill, kRedFill));
    EXPECT_THAT(extra.pixelsOfItems(0, 70), ElementsAre(kBlack, kBlack, kGreenFill, kBlueFill));

    addCandles(narrow)->setDataWidth(1);
    EXPECT_THAT(narrow.pixelsOfItems(0, 180), ElementsAre(kGreenFill, kGreenFill, kRedFill, kRedFill));
}

TEST(BoxWhiskerLayer, WhiskersAndMarksAreADarkerBox) {
    const BoxChart chart;
    BoxWhiskerLayer* layer = BoxChart::spaced(
        chart->addBoxWhiskerLayer(Values(4, 60), Values(4, 40), kHighs, kLows, Values{80}, 0x0000C0, -1, kBlack));
    // The items are 0 to 3, so -1 and 4 must change nothing.
    for (const int item : {-1, 1, 4}) layer->setBoxColor(item, kRedFill);
    EXPECT_THAT(chart.pixelsOfItems(0, 180), ElementsAre(0x0000C0, kRedFill, 0x0000C0, 0x0000C0));
    // Row 120 is the value 70, between the box and the maximum. The whisker has half the
    // brightness of the layer's colour, 0xC0 to 0x60, even where the box itself is red.
    EXPECT_THAT(chart.pixelsOfItems(0, 120), testing::Each(0x000060));
    // The median 80 lies above the box, so eight pixels from the centre only its mark can colour
    // row 90. The other items have no median.
    EXPECT_THAT(chart.pixelsOfItems(8, 90), ElementsAre(0x000060, kWhite, kWhite, kWhite));
    EXPECT_THAT(layer->getHTMLImageMap("a", "{top} {bottom} {max} {min} {med}", "", 0, 0), HasSubstr("60 40 90 10 80"));
}

TEST(BoxWhiskerLayer, ItemsCanHaveColorsAndKeysOfTheirOwn) {
    const BoxChart chart;
    const int colors[] = {0xC00000, 0x00C000, 0x0000C0};
    const char* const names[] = {"A", nullptr, "C"};
    Layer* layer = BoxChart::spaced(
        chart->addBoxWhiskerLayer2(Values{60, 61, 62, 63}, Values(4, 40), kHighs, kLows, {}, colors, 0.25, names));
    LegendBox* legend = chart->addLegend(0, 0);
    const std::string icon = layer->getLegendIcon(1);
    EXPECT_EQ(layer->getLegendIcon(1), icon);
    EXPECT_EQ(layer->getLegendIcon(4), nullptr);
    chart->addText(190, 100, icon.c_str())->setMargin(0);

    // Row 60 holds the marks of the maximum, at 0.25 of each item's colour: 0xC0 becomes 0x30. The
    // fourth item has no colour in the list but must still be visible.
    EXPECT_THAT(chart.pixelsOfItems(8, 60), ElementsAre(0x300000, 0x003000, 0x000030, Not(kWhite)));
    EXPECT_EQ(chart.pixel(194, 106), 0x00C000);
    const std::string keys = legend->getHTMLImageMap("a", "{label}={top}");
    // The second item has no name and so no key, though it does have an icon.
    EXPECT_THAT(keys, testing::AllOf(HasSubstr("A=60"), HasSubstr("C=62"), Not(HasSubstr("=61"))));
}

}  // namespace
}  // namespace plotwerk::test
