/*
 * Checks how a colour axis turns values into colours and how it paints its bar. Colours come from
 * explicit stops or from a palette that is spread over the ticks. In the second case the ticks of
 * a linear or automatic scale must be laid out before colours are asked for. The painting tests
 * place the bar, lay it out, paint it and read pixels at computed positions.
 */
#include "plotwerk/color_axis.h"

#include "axis/axis_fixture.h"
#include "axis/color/color_axis.h"
#include "axis/color/color_mapper.h"

namespace plotwerk::test {
namespace {

using Colors = std::vector<int>;

class ColorAxisTest : public AxisFixture {
protected:
    static constexpr int kGreen = 0x00FF00;

    // Asks through the C function, so that this way in is covered along with the lookup itself.
    Colors colorsOf(const Values& values) const {
        Colors colors;
        for (const double value : values) colors.push_back(CColorAxis_getColor(axis.get(), value));
        return colors;
    }

    void place(int side, int x, int y, int alignment) {
        axis->setAlignment(side);
        axis->setLength(200);
        CColorAxis_setAxisPos(axis.get(), x, y, alignment);
    }

    // As a member of the derived class it is destroyed before the chart, area and formatter of the
    // fixture.
    Owned<ColorAxis> axis{ColorAxis::create(chart.get(), area, &formatter)};
};

TEST_F(ColorAxisTest, BandsIncludeTheirLowerStopAndTheTopOneBoth) {
    // An odd count means bands: values at the even positions, with the colour of the band between
    // two of them. The same scale is given upward and downward and must give the same colours.
    for (const Values& stops : {Values{0, kRed, 10, kBlue, 20}, Values{20, kBlue, 10, kRed, 0}}) {
        CColorAxis_setColorScale(axis.get(), stops.data(), countOf(stops), -1, kGreen);
        // The colour for values below is given as -1, so they take the colour of the lowest band.
        // Value 10 belongs to the band above it, and 20 to the last band, which has none above.
        EXPECT_THAT(colorsOf({-1, 0, 9.9, 10, 20, 20.001}), ElementsAre(kRed, kRed, kRed, kBlue, kBlue, kGreen));
        EXPECT_FALSE(axis->isSmooth());
    }
    for (const double top : {-10.0, 0.0}) {
        axis->setColorScale(Values{-20, kRed, top}, kBlue, kGreen);
        EXPECT_THAT(colorsOf({-21, top, top + 0.001}), ElementsAre(kBlue, kRed, kGreen));
    }

    // A lone stop spans no range, so it gives no scale at all.
    axis->setColorScale(Values{0, kRed});
    EXPECT_EQ(axis->getColor(0), kTransparent);
    EXPECT_THAT(axis->getThresholds(), IsEmpty());
}

TEST_F(ColorAxisTest, SmoothScalesBlendAndFillGapsFromThePalette) {
    // An even count pairs each value with a colour of its own, and colours between stops are
    // blended. Halfway to blue is 127.5, rounded up to 0x80.
    axis->setColorScale(Values{10, kBlue, 0, 0});
    EXPECT_THAT(colorsOf({0, 5, 10}), ElementsAre(0, 0x000080, kBlue));
    EXPECT_TRUE(axis->isSmooth());

    axis->setColorGradient(false, Colors{0x200000, toColor(0xFFFF8000)});  // The second is a 16-bit 0x8000.
    // Stops with -1 take their colour from the palette at their place in the scale. The middle one
    // gets half of both ends, 0x10 in red and 0x40 in green.
    axis->setColorScale(Values{0, -1, 1, -1, 2, -1});
    EXPECT_THAT(colorsOf({0, 1, 2}), ElementsAre(0x200000, 0x104000, 0x008000));
}

TEST(ColorMapper, FadesToTransparentWithoutDarkening) {
    const Colors palette = {kTransparent, 0xFF0000};
    // Only the alpha is halfway. Red stays at FF, although the transparent end has none.
    EXPECT_EQ(ColorMapper::interpolateColor(palette, 0.5), toColor(0x80FF0000));
    EXPECT_EQ(ColorMapper::interpolateColor(palette, 0.001), kTransparent);  // Not 0xFFFF0000, the background.
}

TEST_F(ColorAxisTest, LevelsLimitTheBandsThatLayoutSpreadsThePaletteOver) {
    place(kRight, 0, 0, kTopLeft);
    axis->setLevels(3);
    axis->setColorGradient(false, Colors{kRed, kBlue}, kGreen);
    axis->setCompactAxis();
    // Three bands at most make the step 50 for data from 10 to 125. The palette spreads over them
    // as red, an even mix and blue, and the compact axis takes 20 pixels for each band.
    axis->layout(10, 125);
    EXPECT_THAT(axis->getThresholds(), ElementsAre(0, 50, 100, 150));
    EXPECT_THAT(colorsOf({-1, 49, 50, 150, 151}), ElementsAre(kGreen, kRed, 0x800080, kBlue, kBlue));
    EXPECT_EQ(axis->getLength(), 3 * 20);
}

TEST_F(ColorAxisTest, ContinuousGradientBlendsBetweenTicks) {
    axis->setColorGradient(true, Colors{0, kBlue});
    axis->setLinearScale(0, 100, 50);
    axis->layout(0, 0);
    EXPECT_TRUE(axis->isSmooth());
    EXPECT_THAT(colorsOf({0, 25, 100}), ElementsAre(0, 0x000040, kBlue));
}

TEST_F(ColorAxisTest, GridsAreColouredInEitherOrderAroundTheirGaps) {
    axis->setColorScale(Values{0, kRed, 1, kBlue, 2});
    const Values grid = {0, 0, kNoValue, 1, 1, 1};
    // The 7 marks entries that were not written.
    Colors colors(6, 7);
    axis->getColors(colors, grid, 0, true);
    EXPECT_THAT(colors, testing::Each(7));
    // The grid is read as two rows of 3 and written column by column, so the gap at the end of the
    // first row lands at index 4 and keeps its 7. A row length of 0, as above, writes nothing.
    axis->getColors(colors, grid, 3, true);
    EXPECT_THAT(colors, ElementsAre(kRed, kBlue, kRed, kBlue, 7, kBlue));
    axis->getColors(colors, grid, 0, false);
    // Without reordering the gap is at index 2, which still holds the red of the call before.
    EXPECT_THAT(colors, ElementsAre(kRed, kRed, kRed, kBlue, kBlue, kBlue));
}

// The bar is 200 pixels high from y 50. Stop 10 of 40 lies a quarter of the way up, at y 200, so
// the pixels two above and two below it differ in colour.
TEST_F(ColorAxisTest, VerticalBarChangesColourAtItsStops) {
    axis->setColorScale(Values{0, kRed, 10, kBlue, 40});
    axis->paint();
    place(kRight, 100, 50, kTopLeft);
    axis->layout(0, 0);
    axis->paint();

    EXPECT_THAT(textsOf(*axis), ElementsAre("0", "10", "40"));
    EXPECT_EQ(axis->getY(), 250);
    const int x = axis->getX() + 7;
    EXPECT_THAT((Colors{pixel(x, 48), pixel(x, 52), pixel(x, 198), pixel(x, 202), pixel(x, 248), pixel(x, 252)}),
                ElementsAre(kWhite, kBlue, kBlue, kRed, kRed, kWhite));
}

TEST_F(ColorAxisTest, ReversedBarShowsTheColoursBeyondTheScale) {
    place(kBottom, 200, 50, kTop);
    axis->setColorScale(Values{10, kRed, 30}, kGreen, kBlue);
    axis->setLinearScale(0, 40, 40);
    axis->setReverse();
    axis->layout(0, 0);
    axis->paint();

    EXPECT_EQ(axis->getBoxWidth(), 200);
    const int y = axis->getY() + 7;
    // The scale from 0 to 40 runs from x 300 down to x 100. The three pixels stand for 36, 20 and
    // 4, which are above, within and below the coloured range from 10 to 30.
    EXPECT_THAT((Colors{pixel(120, y), pixel(200, y), pixel(280, y)}), ElementsAre(kBlue, kRed, kGreen));
}

TEST_F(ColorAxisTest, BoxSurroundsTheLabelsAndIsAlignedAsAWhole) {
    place(kRight, 300, 280, kBottomRight);
    axis->setBoundingBox(kGreen, kRed);
    axis->setBoxMargin(5);
    // Before layout the box has no bar or labels to hold and consists of its two margins.
    EXPECT_EQ(axis->getBoxWidth(), 10);

    axis->layout(0, 1);
    const int width = axis->getBoxWidth();
    axis->setWidth(25);
    EXPECT_EQ(axis->getBoxWidth(), width + 10);
    EXPECT_GT(axis->getBoxHeight(), 210);

    axis->paint();
    // The bottom right corner of the whole box, not of the bar, lies on (300, 280), and that pixel
    // belongs to the box, hence the + 1.
    const int left = 300 - axis->getBoxWidth() + 1;
    EXPECT_THAT(
        (Colors{pixel(left - 1, 200), pixel(left, 200), pixel(left + 1, 200), pixel(300, 280), pixel(301, 280)}),
        ElementsAre(kWhite, kRed, kGreen, kRed, kWhite));
}

}  // namespace
}  // namespace plotwerk::test
