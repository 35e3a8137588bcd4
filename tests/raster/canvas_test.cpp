/*
 * Paints small pictures and compares them with the exact pixels expected, covering blending,
 * resizing, clipping, saved layers, flood fills and glyph coverage. Most cases size the shared
 * raster with reset, draw a few shapes, then read it back as letters or as single colours. The top
 * byte of a colour is its transparency, so 0 is opaque and 0xFF invisible.
 */
#include <climits>

#include "draw/glyph.h"
#include "draw/text_anti_alias.h"
#include "raster/pixel.h"
#include "raster_fixture.h"

namespace plotwerk {
namespace {

using RasterCanvas = RasterTest;

TEST(Blending, LaysOneColorOverAnother) {
    const struct {
        Pixel over, under, expected;
    } cases[] = {
        {0x00123456, 0x80FFFFFF, 0x00123456}, {0x80123456, 0xFF000000, 0x80123456},
        {0xFF123456, 0x00ABCDEF, 0x00ABCDEF}, {0x80FF0000, 0x00FFFFFF, 0x00FF8080},
        {0x7F000000, 0x00FFFFFF, 0x007F7F7F}, {0x80FF0000, 0x800000FF, 0x40A90055},
    };
    for (const auto& c : cases) EXPECT_EQ(blendColors(c.over, c.under), c.expected) << std::hex << c.over;
}

TEST_F(RasterCanvas, StartsAsOneTransparentPixelAndKeepsItsPictureWhenResized) {
    raster.reset(DrawBMP::create(nullptr, nullptr));
    EXPECT_EQ(pixels(), std::vector{kTransparent});
    EXPECT_EQ(at(1, 0), -1);
    raster->setSize(0, -5, kGreen);
    EXPECT_EQ(sketch(), Rows{"g"});
    // The single green pixel does not survive this growth, but larger pictures do: 2 by 3 crops
    // the red and adds a blue row, then 3 by 3 adds a white column.
    raster->setSize(3, 2, kRed);
    raster->setSize(2, 3, kBlue);
    raster->setSize(3, 3, kWhite);
    EXPECT_EQ(sketch(), (Rows{"rr.", "rr.", "bb."}));
    EXPECT_THROW(raster->setSize(INT_MAX, INT_MAX, kRed), std::bad_alloc);
    EXPECT_EQ(raster->getWidth(), 3);
}

TEST_F(RasterCanvas, BackgroundOverwritesTheClipRectangleOnly) {
    reset(4, 3);
    raster->setClipRect(-4, 1, 1, 1000);
    raster->zoneColor(dynamic(0), true, 1, kBlue, kRed);
    raster->setBgColor(dynamic(0));
    raster->pixel(3, 0, kBlack);
    EXPECT_EQ(sketch(), (Rows{"....", "rr..", "bb.."}));
    // An undefined brush counts as transparent and replaces the four clipped pixels rather than
    // blending over them.
    raster->setBgColor(dynamic(1));
    EXPECT_EQ(count(kTransparent), 4);
    // Left and top lie beyond right and bottom, so the clip is empty and nothing may be painted.
    raster->setClipRect(2, 2, 1, 1);
    raster->setBgColor(kBlack);
    EXPECT_EQ(count(kBlack), 0);
}

TEST_F(RasterCanvas, RemovingADynamicLayerRestoresPictureAndSize) {
    reset(2, 1);
    raster->initDynamicLayer();
    for (int round = 0; round < 2; ++round) {
        raster->setSize(3, 2, kRed);
        raster->removeDynamicLayer(true);
        EXPECT_EQ(sketch(), Rows{".."});
    }
    // With true the saved picture stays available for the next round. With false it changes places
    // with the current one, so a second call brings the widened picture back.
    raster->setSize(3, 1, kRed);
    raster->removeDynamicLayer(false);
    EXPECT_EQ(sketch(), Rows{".."});
    raster->removeDynamicLayer(false);
    EXPECT_EQ(sketch(), Rows{"..r"});
}

TEST_F(RasterCanvas, MergesWholeRowsOfABlockInsideTheClipRectangle) {
    reset(3, 3, kBlack);
    // Eleven values at width 3 make three whole rows; the last two are dropped, which leaves the
    // bottom row black.
    const std::vector block{kRed, kRed, kRed, kRed, kGreen, toColor(0x80FFFFFF), kRed, dynamic(0), kBlue, kRed, kRed};
    raster->mergeBitMap(block, 3, -1, -1);
    raster->mergeBitMap(block, 0, 0, 0);
    raster->mergeBitMap(block, 3, INT_MAX, INT_MIN);
    EXPECT_EQ(sketch(), (Rows{"g+#", "#b#", "###"}));
    EXPECT_EQ(at(1, 0), grey(127));
}

TEST_F(RasterCanvas, FloodFillsDoNotCrossDiagonalsBordersOrTheClip) {
    reset(4, 4);
    raster->line(3, 0, 0, 3, kBlack, 1);
    raster->fill(0, 0, kRed);
    raster->pixel(2, 2, kGreen);
    raster->setClipRect(0, 0, 3, 2);
    // Only black stops this fill, so it covers the green pixel too, while the clip keeps it out of
    // row 3.
    raster->fill2(3, 2, kBlue, kBlack);
    EXPECT_EQ(sketch(), (Rows{"rrr#", "rr#b", "r#bb", "#..."}));
}

TEST_F(RasterCanvas, BorderFillPaintsEachPixelOfAMazeOnce) {
    reset(301, 301);
    // Walls leave their gap alternately at the bottom and the top, giving one winding corridor.
    // Half-transparent paint would darken any pixel visited twice.
    for (int x = 1; x < 300; x += 2) raster->line(x, x % 4 == 1 ? 0 : 1, x, x % 4 == 1 ? 299 : 300, kRed, 1);
    const int open = count(kWhite);
    raster->fill2(0, 0, kHalfBlack, kRed);
    EXPECT_EQ(count(grey(128)), open);
}

class RasterText : public RasterTest {
protected:
    /// Paints one row of coverage at the top left.
    void paint(GlyphMode mode, const std::vector<uint8_t>& coverage, int color, int gamma = 0) {
        GlyphContainer* glyphs = GlyphContainer::create();
        Glyph& glyph = glyphs->glyphs().emplace_back();
        glyph.image = std::make_shared<FontGlyph>(FontGlyph{
            .top = 3, .left = -2, .rowBytes = countOf(coverage), .rows = 1, .bitmap = coverage, .mode = mode});
        // The offsets cancel out: 1 + 0.6 goes to 2, less 2 is column 0, and 4 - 3 - 1 is row 0.
        glyph.x0 = 0.6;
        glyph.yOffset = 1;
        raster->setAntiAlias(true, kClearTypeColor | gamma << kTextGammaShift);
        raster->text(*glyphs, 0, 5, 1, 4, color);
        glyphs->release();
    }
};

TEST_F(RasterText, GrayCoverageCountsInEightSteps) {
    reset(4, 1);
    paint(GlyphMode::Gray, {20, 40, 130, 255, 255}, kBlack);
    // 20 is below one step of 32 and vanishes, 40 counts as one eighth, 130 as four; the fifth
    // value falls outside the picture.
    EXPECT_EQ(pixels(), (std::vector{kWhite, grey(224), grey(128), kBlack}));
}

TEST_F(RasterText, ClearTypeBlendsEachChannelWithGamma) {
    reset(2, 1);
    paint(GlyphMode::ClearTypeColor, {255, 128, 0, 0, 0, 255}, kBlack);
    EXPECT_EQ(pixels(), (std::vector{0x009BFF, 0xFFFF00}));
    reset(1, 1);
    // Gamma 100 keeps coverage linear, unlike the 0 above, where 128 leaves 0x9B of white.
    paint(GlyphMode::ClearTypeMono, {128}, kBlack, 100);
    EXPECT_EQ(at(0, 0), grey(127));
    reset(1, 1, kTransparent);
    paint(GlyphMode::ClearTypeMono, {128}, 0x40000000 | kRed);
    EXPECT_EQ(at(0, 0), toColor(0xA0FF0000));
}

}  // namespace
}  // namespace plotwerk
