/*
 * Checks how a surface resolves colour values: palette entries, plain colours, and the ids handed
 * out for gradients, patterns, brightness and metals. Ids are numbered in call order on the
 * fixture's surface, so tests that compare ids or record texts depend on the order of their calls.
 * Results are read back as return values, painted pixels or the lines of newRecords().
 */
#include <numeric>

#include "surface_test.h"

namespace plotwerk::test {
namespace {

class SurfaceColors : public SurfaceTest {
protected:
    // Asking again for the same gradient takes a new id each time, unlike a repeated
    // adjustBrightness; the tests on reused ids rely on that.
    int newGradient() { return area->gradientColor(0, 0, 10, 0, kRed, kBlue); }
};

TEST_F(SurfaceColors, DataColoursRepeatBeyondThePalette) {
    EXPECT_EQ(area->getARGBColor(kPalette + 5), 5);
    std::vector<int> colors(30);
    std::iota(colors.begin(), colors.end(), 100);
    area->setColorTable(colors.data(), 4, kPalette);
    EXPECT_EQ(area->getARGBColor(kPalette + 5), 101);

    // This 30-entry table repeats from entry 8 on: index 30 gives 8 + (30 - 8) % 22 = 8, so 108.
    // The 4-entry table above repeats as a whole: 5 % 4 = 1.
    area->setColorTable(colors, 0);
    const std::pair<int, int> cases[] = {{3, 103}, {30, 108}, {37, 115}, {0x8000, 0x8000}, {0xFFFF, kTransparent}};
    for (const auto& [index, color] : cases) EXPECT_EQ(area->getARGBColor(kPalette + index), color) << index;

    // Six colours fit from 0x7FFA to 0x7FFF, the last being 105. Entry 30 no longer repeats the
    // shorter table; it lies in the unset gap and is transparent.
    area->setColorTable(colors, 0x7FFA);
    EXPECT_EQ(area->getARGBColor(kPalette + 0x7FFF), 105);
    EXPECT_EQ(area->getARGBColor(kPalette + 30), kTransparent);
}

// Below 1 the factor scales each channel (0xFF * 0.5 gives 0x7F), above 1 it moves towards white,
// and -1 acts as 0 while the alpha byte stays. Id 0xFFFE0009 was not handed out here, so it turns
// transparent.
TEST_F(SurfaceColors, PlainColoursAreBrightenedAtOnce) {
    const struct {
        uint32_t color;
        double factor;
        uint32_t result;
    } cases[] = {{0xFF8000, 0.5, 0x7F4000},    {0x808080, 2, 0xC0BFC0},       {0x40FF8000, -1, 0x40000000},
                 {0x102030, 1e300, 0xFFFFFF},  {0xFF123456, 0.5, 0xFF000000}, {0xFFFE0009, 0.5, 0xFF000000},
                 {0xFFFF0001, 1.0, 0xFFFF0001}};
    for (const auto& c : cases) EXPECT_EQ(colorBits(area->adjustBrightness(toColor(c.color), c.factor)), c.result);
}

TEST_F(SurfaceColors, ADerivedColourIsMadeOnceAndForgottenWithItsId) {
    const int gradient = newGradient();
    const int dark = area->adjustBrightness(gradient, 0.7);
    EXPECT_EQ(area->adjustBrightness(gradient, 0.7), dark);

    EXPECT_EQ(area->releaseDynamicColor(gradient), 0);  // Not the newest, so it stays.
    area->releaseDynamicColor(dark);
    const int other = newGradient();
    EXPECT_EQ(other, dark);
    // The id once held by the dark colour now means a gradient. If the remembered result outlived
    // its id, this call would return that gradient.
    EXPECT_NE(area->adjustBrightness(gradient, 0.7), other);
}

TEST_F(SurfaceColors, ColoursBuiltOnTheMainColourFollowIt) {
    // The id is made once, before either main colour is set, so the halving has to happen when the
    // rectangle is painted.
    const int dark = area->halfColor(kSameAsMainColor);
    for (const auto& [main, expected] : {std::pair{kRed, 0x7F0000}, {kBlue, 0x00007F}}) {
        area->setColorTable(&main, 1, kSameAsMainColor);
        area->rect(0, 0, 9, 9, kTransparent, dark);
        EXPECT_EQ(area->getPixel(5, 5), expected);
    }
}

TEST_F(SurfaceColors, RasterOperationsKnowColoursThatNoRecordHasUsedYet) {
    const int red = area->patternColor(std::vector{kRed}, 1, 0, 0);
    area->pixel(1, 1, area->halfColor(red));
    EXPECT_EQ(area->getPixel(1, 1), 0x7F0000);
    EXPECT_EQ(area->getARGBColor2(area->adjustBrightness(red, 0.25), 0, 0), 0x3F0000);
}

TEST_F(SurfaceColors, AMetalCodeIsDefinedOnceAndShinesInTheMiddle) {
    const int polishedRed = toColor(0xFF800800);
    const int id = area->getARGBColor(polishedRed);
    EXPECT_EQ(area->getARGBColor(polishedRed), id);
    area->rect(0, 0, 199, 99, kTransparent, polishedRed);
    EXPECT_LT(greenOf(area->getPixel(100, 1)), 0x20);
    EXPECT_GT(greenOf(area->getPixel(100, 50)), 0xB0);

    const int brushed = toColor(0xFF840800);
    const int table[] = {0, brushed, 256, polishedRed};
    EXPECT_THAT(area->getARGBGradient(4, table).toVector(), ElementsAre(0, id + 2, 256, id));
}

TEST_F(SurfaceColors, MakersAnswerTrivialRequestsWithoutAnId) {
    const int oneStop[] = {0, kGreen};
    const int twoStops[] = {0, kRed, 256, kBlue};
    EXPECT_EQ(area->gradientColor(0, 0, 9, 9, kRed, kRed), kRed);
    EXPECT_EQ(area->linearGradientColor2(0, 0, 9, 9, oneStop, false), kTransparent);
    EXPECT_EQ(area->radialGradientColor2(0, 0, 9, 9, oneStop, false), kGreen);
    EXPECT_EQ(area->radialGradientColor(0, 0, 0, 9, kRed, kBlue, false), kTransparent);
    EXPECT_EQ(area->angleGradientColor(0, 0, 30, 30, 1, 2, twoStops), kRed);
    EXPECT_EQ(area->dashLineColor(kLineColor, 0), kLineColor);
    EXPECT_EQ(area->dashLineColor(kTransparent, 0x505), kTransparent);
    EXPECT_EQ(area->patternColor(twoStops, -2, -2, 0, 0), kTransparent);
    EXPECT_EQ(area->gradientColor2a(nullptr, 0, 1, 0, 0), kTransparent);
    // Getting the very first id here proves that none of the calls above kept one.
    EXPECT_EQ(area->newDynamicColor(), kDynamicColorBase);
}

TEST_F(SurfaceColors, MakersCompleteTheirArguments) {
    // Stop 300 lies past 256 and is not recorded, though the pointer call gets no length.
    // Elsewhere a stop at 0 is added, a zero second radius copies 30, and lighting 512 of 1024
    // halves red to 0x7f0000.
    const int table[] = {64, kRed, 256, kBlue, 300, kGreen};
    area->radialGradientColor2(1, 2, 30, 0, IntArray(table, 4), false);
    area->gradientColor2a(table, 0, -1, 5, 5);
    area->patternColor(IntArray(table, 2), 5, 0, 0);
    area->adjustedLinearGradientColor(std::vector{0, 512, 256, 1024}, kRed, 0, 0, 9, 0);
    EXPECT_THAT(
        newRecords(),
        ElementsAre("RadialGradientColor(0xfffe0000, 1, 2, 30, 30, false, [0x000000, 0xff0000, 0x000040, 0xff0000, "
                    "0x000100, 0x0000ff])",
                    "LinearGradientColor(0xfffe0001, 5, 5, 5, 260, true, [0x000040, 0xff0000, 0x000100, 0x0000ff])",
                    "PatternColor(0xfffe0002, 0, 0, 1, 2, [0x000040, 0xff0000])",
                    EndsWith("[0x000000, 0x7f0000, 0x000100, 0xff0000])")));
}

TEST_F(SurfaceColors, IdsNeverSpillIntoThePalette) {
    // 65536 ids starting at 0xfffe0000 use up the range to 0xfffeffff, so simply counting on would
    // leave it.
    for (int i = 0; i < 0x10000; ++i) area->newDynamicColor();
    const int green = area->patternColor(std::vector{kGreen}, 1, 0, 0);
    EXPECT_TRUE(isDynamicColor(green));
    area->rect(0, 0, 9, 9, green, green);
    EXPECT_EQ(area->getPixel(5, 5), kGreen);
}

}  // namespace
}  // namespace plotwerk::test
