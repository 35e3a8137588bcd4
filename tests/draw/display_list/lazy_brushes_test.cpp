/*
 * Checks when colour definitions reach the recorder's list and in which form. Dash, brightness,
 * zone, relative and value-scale colours are held back until something paints with them, while
 * texture and transformed colours are written at once. A test defines colours under the ids kA and
 * kB, paints with one, and looks at the lines added since the last dump or replay. Definitions
 * that rest on the main colour are written again after that colour changes.
 */
#include "draw/split_line.h"
#include "draw/transformable_gradient.h"
#include "recorder_fixture.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

// The offsets stay clear of the lowest dynamic ids, which the recorder hands out itself:
// 0xfffe0000 and 0xfffe0001 turn up in the rescaling test.
constexpr int kA = kDynamicColorBase + 0xA0;
constexpr int kB = kDynamicColorBase + 0xB0;
// Pairs of position and colour: colour 7 at position 0, colour 8 at 256.
constexpr int kTable[] = {0, 7, 256, 8};

class LazyBrushes : public RecorderTest {
protected:
    /// The definitions that painting with `color` adds to the list.
    Lines use(int color) {
        // Setting the background counts as painting, so any definition still due is written ahead
        // of it. The last line is then the SetBgColor record itself and is dropped.
        recorder->setBgColor(color);
        Lines lines = dump();
        lines.pop_back();
        return lines;
    }

    void setMainColor(int color) { surface->setColorTable(&color, 1, kSameAsMainColor); }
};

struct FixedSplit final : SplitLine {
    bool isVertical() const override { return true; }
    bool isInverted() const override { return true; }
    // A coordinate halfway between two integers shows the rounding: it is recorded as -5, not cut
    // to -4.
    double getCoor() const override { return -4.5; }
};

/// Colour 10·z + 100, so that every colour tells where it was asked for.
struct Scale final : TransformableGradient {
    Scale(std::vector<double> values, bool blend) : thresholds(std::move(values)), smooth(blend) {}
    DoubleArray getThresholds() override { return thresholds; }
    int getColor(double z) override { return roundToInt(10 * z + 100); }
    bool isSmooth() override { return smooth; }

    std::vector<double> thresholds;
    bool smooth;
};

TEST_F(LazyBrushes, AreDefinedAtFirstUseAndAgainWhenTheirBaseChanges) {
    setMainColor(1);
    recorder->dashLineColor(kA, kSameAsMainColor, 5);
    recorder->adjustBrightness(kB, kA, 1.5);
    EXPECT_EQ(dump(), Lines{});

    // kB is built on kA, so kA has to be defined first.
    EXPECT_EQ(use(kB),
              (Lines{"DashLineColor(0xfffe00a0, 0x000001, 5)", "AdjustBrightness(0xfffe00b0, 0xfffe00a0, 1.5)"}));
    EXPECT_EQ(use(kB), Lines{});
    setMainColor(2);
    // Only kA names the main colour. kB refers to kA by its id, which has not changed, so its own
    // definition still holds.
    EXPECT_EQ(use(kB), Lines{"DashLineColor(0xfffe00a0, 0x000002, 5)"});
}

TEST_F(LazyBrushes, AreReachedThroughImmediateColoursUntilThoseAreRedefined) {
    recorder->dashLineColor(kA, 1, 5);
    recorder->brushedTextureColor(kB, kA, 24);
    // The texture was written when it was defined, before the dash colour it refers to. Painting
    // with kB still has to follow that reference and write kA.
    EXPECT_THAT(use(kB), ElementsAre(StartsWith("BrushedTextureColor"), StartsWith("DashLineColor")));

    recorder->dashLineColor(kA, 2, 5);
    recorder->brushedTextureColor(kB, 3, 24);
    // kB no longer refers to kA, so the new dash colour stays unwritten.
    EXPECT_THAT(use(kB), ElementsAre(StartsWith("BrushedTextureColor")));
}

TEST_F(LazyBrushes, CirclesEnd) {
    recorder->transformedColor(kA, kB, {});
    recorder->transformedColor(kB, kA, {});
    // kA and kB refer to each other, so the search for definitions still due must stop at a colour
    // it has already visited. The two lines are the transformed colours themselves.
    EXPECT_EQ(use(kA).size(), 2u);
}

TEST_F(LazyBrushes, OfASubDrawingWriteToTheRoot) {
    const Owned<MetaDraw> sub(MetaDraw::create(surface.get()));
    sub->setSubDrawMode(recorder.get());
    recorder->dashLineColor(kA, 1, 5);
    sub->adjustBrightness(kB, kA, 2);
    sub->setBgColor(kB);
    // The sub-drawing's own SetBgColor is absent from the root's list; only the definitions it
    // needs go there.
    EXPECT_THAT(dump(), ElementsAre(StartsWith("DashLineColor"), StartsWith("AdjustBrightness")));
}

TEST_F(LazyBrushes, ZonesFollowTheirSplitLine) {
    setMainColor(1);
    recorder->zoneColor(kA, new FixedSplit, kSameAsMainColor, 9);
    EXPECT_EQ(use(kA), Lines{"ZoneColor(0xfffe00a0, true, -5, 0x000001, 0x000009)"});
    EXPECT_EQ(use(kA), Lines{});
    setMainColor(2);
    EXPECT_EQ(use(kA), Lines{"ZoneColor(0xfffe00a0, true, -5, 0x000002, 0x000009)"});
}

TEST_F(LazyBrushes, RelativeColoursTakeTheNewSizeOrThatOfTheTarget) {
    recorder->relativeLinearGradientColor(kA, kTable, 30, 1, 1);
    recorder->relativeLinearLightingColor(kB, kTable, 9, 30, 1, 1);
    recorder->setSize(400, 300, kA);
    recorder->setSize(400, 300, kB);
    recorder->setBgColor(kA);
    recorder->setBgColor(kB);
    // Each definition comes before its setSize yet already uses the new 400 × 300. At 30 degrees
    // one step is 400·sin 30 = 200 across and 300·cos 30 = 259.808 down; the last argument of 1
    // starts the gradient one step along.
    EXPECT_THAT(replay(), ElementsAre(EndsWith(" -200 259.808 -400 519.615 [ 0 7 256 8 ] 0"), StartsWith("setSize"),
                                      EndsWith(" 9 200 259.808 400 519.615 0"), StartsWith("setSize"),
                                      StartsWith("setBgColor"), StartsWith("setBgColor")));

    recorder->relativeLinearGradientColor(kA, kTable, 30, 1, 0);
    recorder->relativeLinearLightingColor(kB, kTable, 9, 30, 1, 0);
    recorder->polygon({}, {}, kA, kB);
    // Without a setSize the 200 × 100 of the back-end counts: 200·sin 30 = 100 and 100·cos 30 =
    // 86.6025. The last argument of 0 starts at the origin.
    EXPECT_THAT(replay(), ElementsAre(EndsWith(" 0 -100 86.6025 [ 0 7 256 8 ] 0"), EndsWith(" 9 0 0 100 86.6025 0"),
                                      StartsWith("polygon")));
}

TEST_F(LazyBrushes, ValueScalesBecomeOneLongGradient) {
    // Positions run to a million, with the outer thresholds at 2 and 999998, so 10 of 40 falls at
    // 2 + 249999 = 250001. The final colour 504 was asked for at 40.4, beyond the last threshold.
    // Without blending, a colour is repeated one position before the next begins, which makes a
    // hard step. A single threshold sits in the middle, and an empty scale is asked at -1 and 1.
    const std::pair<Scale, const char*> cases[] = {
        {{{0, 10, 40}, true}, "[ 0 100 2 100 250001 200 999998 500 1000000 504 ]"},
        {{{0, 10, 40}, false}, "[ 0 100 1 100 2 100 250000 100 250001 200 999998 200 999999 500 1000000 504 ]"},
        {{{9}, true}, "[ 0 179 500000 190 1000000 201 ]"},
        {{{}, false}, "[ 0 90 1000000 110 ]"}};
    for (const auto& [scale, table] : cases) {
        recorder->transformableZColor(kA, new Scale(scale));
        recorder->setBgColor(kA);
        EXPECT_THAT(replay()[0], EndsWith(std::string(" -0.5 -0.5 4095.5 -0.5 ") + table + " 0"));
    }
}

TEST_F(LazyBrushes, RescalingFitsAValueScaleToAPlane) {
    recorder->dashLineColor(kB, 1, 5);
    recorder->rescaleColor(kA, 1, 2, 3, 1);
    recorder->rescaleColor(kB, 1, 2, 3, 1);
    // Neither call has a value scale to fit: kA is not defined yet and kB is a dash colour. Both
    // leave the list alone.
    EXPECT_EQ(dump(), Lines{});

    recorder->transformableZColor(kA, new Scale({0, 4096}, true));
    recorder->rescaleColor(kA, 1, 2, 0, 1);
    // The plane rises by 1 along x and 2 along y, so the second factor is twice the first, and the
    // other row, -2 and 1, is at right angles to that slope.
    EXPECT_THAT(replay(),
                ElementsAre(StartsWith("linearGradientColor"), EndsWith("[ 4095.98 8191.97 33.5544 -2 1 0 ]")));
    // Discards what has been written so far, so that the loop sees only its own lines.
    dump();
    // The second round shows that kA still leads to its value scale after being redefined as a
    // dimmed colour, and that the gradient under 0xfffe0000 is not written again.
    for (int face = 0; face < 2; ++face) {
        recorder->rescaleColor(kA, 1, 2, 0, 0.5);
        EXPECT_THAT(dump(), ElementsAre(StartsWith("TransformedColor(0xfffe0001, 0xfffe0000"),
                                        "AdjustBrightness(0xfffe00a0, 0xfffe0001, 0.5)"));
    }
}

}  // namespace
}  // namespace plotwerk::test
