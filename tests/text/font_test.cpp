/*
 * Follows a font from its name to its glyph images: the folders searched, the parsing of names,
 * the choice of substitutes, the bitmap effects, and the caching of faces and glyphs. The driver
 * tests share a fixture whose clock is a plain number, so that expiry can be tested without
 * sleeping. They search real font files, with the scratch folder first, so a file written there
 * takes precedence over an installed one. Equal pointers in these tests mean that a cached object
 * was shared.
 */
#include <gmock/gmock.h>

#include <cstdio>

#include "draw/draw_area.h"
#include "draw/ttf_text.h"
#include "support/system.h"
#include "text/font/font_folders.h"
#include "text/font/glyph_bitmap.h"
#include "text/font/libttf_font_driver.h"
#include "text/font/multi_font_face.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* kDejaVuFolder = "/usr/share/fonts/truetype/dejavu/";
constexpr int kArabicBeh = 0x0628;

// An empty custom path yields the standard list of four entries, and %PATH% inserts that list at
// its place. A custom path without it replaces the list. Empty pieces are dropped, and a slash is
// added where one is missing.
TEST(FontFolders, CombineTheCustomPathWithTheStandardFolders) {
    const auto folders = [](const char* custom) { return fontFolders({"/c/fonts", "/a:/b", custom}); };
    EXPECT_THAT(folders(""), ElementsAre("/a/", "/b/", "", "/c/fonts/"));
    EXPECT_THAT(folders("/x;%PATH%;/y"), ElementsAre("/x/", "/a/", "/b/", "", "/c/fonts/", "/y/"));
    EXPECT_THAT(folders("/x/;;"), ElementsAre("/x/"));
    EXPECT_THAT(folders("C:\\fonts;D:\\more"), ElementsAre("C:\\fonts/", "D/", "\\more/"));
}

TEST(FontFolders, TheDefaultLiesBesideTheLibrary) {
    EXPECT_EQ(fontFolderBeside("/opt/lib/plot.so"), "/opt/lib/fonts");
    EXPECT_EQ(fontFolderBeside("/plot.so"), "/fonts");
    EXPECT_EQ(fontFolderBeside("plot.so"), "/fonts");
    EXPECT_EQ(DrawArea::getFontSearchPath(), defaultFontFolder());
}

// The 7 passed to the parser is the index for names that give none, but a blank name becomes
// arial.ttf with index 0. A bar counts as a separator when a number follows, so "a|b.ttf" remains
// a file name. Style words are taken from the end backwards: "a bold b italic" loses "italic" and
// stops at "b", which leaves "bold" in the name.
TEST(FontNames, CarryAFaceIndexAndStyleWords) {
    const struct {
        const char* name;
        const char* file;
        int index;
        SyntheticStyle style;
    } cases[] = {
        {" \t", "arial.ttf", 0, {}},
        {" a b.ttf ", "a b.ttf", 7, {}},
        {"a.ttc|1 ITALIC\tbold", "a.ttc", 1, {true, true}},
        {"a.ttc|0xA", "a.ttc", 10, {}},
        {"a|b.ttf", "a|b.ttf", 7, {}},
        {"a bold b italic", "a bold b", 7, {false, true}},
        {"semibold", "semibold", 7, {}},
    };
    for (const auto& c : cases) {
        const FontName name = parseFontName(c.name, 7);
        EXPECT_EQ(name.file, c.file);
        EXPECT_EQ(name.faceIndex, c.index) << c.name;
        EXPECT_EQ(name.style, c.style) << c.name;
    }
}

// A .pcf bitmap is picked for upright or quarter-turned text with equal or unset width. In these
// cases 6, 9 and 13.9 points get one, while 5 and 14 points, an angle of 30 or a size of 9 by 12
// lead to the .pfc file. An unknown name gives an empty result.
TEST(FontNames, BitmapFontsServeOnlyStraightTextOfTheirSize) {
    const struct {
        const char* file;
        FontSize size;
        double angle;
        const char* expected;
    } cases[] = {
        {"Arial.TTF", {9, 0}, 0, "helvR10.pcf"},   {"arial.ttf", {6, 6}, -90, "helvR08.pcf"},
        {"arial.ttf", {9, 0}, 30, "helvR.pfc"},    {"arial.ttf", {9, 12}, 0, "helvR.pfc"},
        {"arial.ttf", {5, 0}, 0, "helvR.pfc"},     {"arial.ttf", {14, 0}, 0, "helvR.pfc"},
        {"arialbd.ttf", {9, 0}, 0, "helvB.pfc"},   {"timesi.ttf", {13.9, 0}, 0, "timI14.pcf"},
        {"mtcorsva.ttf", {7, 0}, 0, "script.pfc"}, {"other.ttf", {9, 0}, 0, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(lastResortFontFile(c.file, c.size, c.angle), c.expected);
    EXPECT_STREQ(standInFamily("/f/timBI08.pcf"), "Times New Roman");
    EXPECT_EQ(standInFamily("/f/timB10.pcf"), nullptr);
}

TEST(GlyphBitmaps, SyntheticStylesAndFilters) {
    // Each byte is added to its left neighbour and capped at 255: 200, 100 + 200 = 300 becomes
    // 255, 10 + 100 = 110, and the last 10 spills into a new column.
    const GlyphBitmap bold = emboldened({1, 0, 3, 1, 1, {200, 100, 10}});
    EXPECT_THAT(bold.bytes, ElementsAre(200, 255, 110, 10));

    // The twelve bytes are four rows of three. The top row sits one column further right than the
    // others, which is the slant.
    const GlyphBitmap italic = slanted({2, 5, 1, 4, 1, {1, 2, 3, 4}});
    EXPECT_THAT(italic.bytes, ElementsAre(0, 0, 1, 0, 2, 0, 0, 3, 0, 0, 4, 0));
    EXPECT_EQ(italic.left, 4);

    // The filter spreads light sideways, so three subpixels grow to nine, which is three whole
    // pixels.
    const GlyphBitmap filtered = subPixelFiltered({1, 0, 3, 1, 3, {63, 192, 64}});
    EXPECT_THAT(filtered.bytes, ElementsAre(0, 0, 15, 87, 135, 127, 55, 8, 0));
    EXPECT_EQ(filtered.left, -1);
    // The middle subpixel counts twice: (87 + 2 * 135 + 127) / 4 = 121, and (55 + 2 * 8 + 0) / 4
    // is cut to 17.
    EXPECT_THAT(subPixelsAveraged(filtered).bytes, ElementsAre(3, 121, 17));

    EXPECT_THAT(hollowBox({3, 0, 3, 3, 1, {}}).bytes, ElementsAre(255, 255, 255, 255, 0, 255, 255, 255, 255));
}

class FontDriverTest : public testing::Test {
protected:
    std::shared_ptr<FontFace> face(std::string_view name, double height = 10, double width = 0) {
        return driver_.getFace(name, 0, {height, width}, 0);
    }
    /// Lets time pass and gives the driver a chance to sweep.
    void wait(int seconds) {
        // Moving the clock frees nothing by itself; the sweep happens during a request. The font
        // requested here is one that the tests do not examine, so the request does not refresh a
        // face under test.
        now_ += seconds;
        face("DejaVuSansMono.ttf");
    }
    /// A driver with empty caches, as a new process has.
    std::unique_ptr<LibTTFFontDriver> newDriver() {
        return std::make_unique<LibTTFFontDriver>(folders(), [this] { return now_; });
    }
    static std::vector<std::string> folders() {
        // The order matters: scratch files hide fonts of the same name in the later folders. They
        // also remain there for tests that run later in the same process.
        return {test::scratchPath(""), defaultFontFolder() + "/", kDejaVuFolder};
    }

    // Declared before the driver, whose clock function reads it through this.
    int64_t now_ = 1000;
    LibTTFFontDriver driver_{folders(), [this] { return now_; }};
};

TEST_F(FontDriverTest, MissingFontsGetAStandInThatKeepsTheirFamily) {
    // The substitute is a real bold font, so no synthetic bold is added. It reports the family
    // that was asked for, but has no PostScript name to give.
    const auto bold = face("arialbd.ttf");
    EXPECT_THAT(bold->getFontId(), EndsWith("/LiberationSans-Bold.ttf"));
    EXPECT_STREQ(bold->getFamilyName(), "Arial");
    EXPECT_EQ(bold->getPostscriptName(), nullptr);
    EXPECT_TRUE(bold->isBold() && !bold->isSyntheticBold());

    EXPECT_STREQ(face("DejaVuSans.ttf")->getFamilyName(), "DejaVu Sans");
    EXPECT_STREQ(face("DejaVuSans.ttf")->getPostscriptName(), "DejaVuSans");
    // An empty name, a missing file and a face index the font does not have end at the very face
    // that serves arial.ttf. The "bold" of the missing font is dropped.
    for (const char* name : {"", "missing.ttf bold", "times.ttf|9", "times.ttf|-1"})
        EXPECT_EQ(face(name), face("arial.ttf"));
    EXPECT_EQ(LibTTFFontDriver({"/nowhere/"}, [] { return 0; }).getFace("arial.ttf", 0, {10, 0}, 0), nullptr);
}

TEST_F(FontDriverTest, FacesAreSharedByStyleAndTwentiethsOfAPoint) {
    // Sizes are cut to twentieths: 10 and 10.04 give 200 and share a face, 10.06 gives 201.
    EXPECT_EQ(face("arial.ttf", 10), face("arial.ttf", 10.04));
    EXPECT_NE(face("arial.ttf", 10.04), face("arial.ttf", 10.06));
    EXPECT_NE(face("arial.ttf"), face("arial.ttf italic"));
    // Pixels are points times 4/3, rounded: 10 points give 13.33 and so 13. With a width of 8 the
    // reported size follows the width, 10.67 and so 11.
    EXPECT_EQ(face("arial.ttf", 10)->getPixelSize(), 13);
    EXPECT_EQ(face("arial.ttf", 10, 8)->getPixelSize(), 11);
}

TEST_F(FontDriverTest, ASizeIsDrawnAsAloneAfterAnotherOfTheSameTwentieth) {
    // The pixel size steps at 9.375, 10.125, 10.875, ... points, each in the middle of a twentieth.
    const struct {
        // Sharing needs the same twentieth and the same pixel size. 10.1125 and 10.125 are both in
        // twentieth 202, but give 13.48 and 13.5 pixels, hence 13 and 14. A width of 0.01 differs
        // from an unset one, while -0.01 counts as unset.
        FontSize first, second;
        bool shared;
    } cases[] = {
        {{10.1125, 0}, {10.125, 0}, false},
        {{10.125, 0}, {10.1125, 0}, false},
        {{9.35, 9.35}, {9.375, 9.375}, false},
        {{10, 10.125}, {10, 10.1125}, false},
        {{10, 0}, {10, 0.01}, false},
        {{10.125, 0}, {10.14, 0}, true},
        {{10.1, 10.1}, {10.1125, 10.1125}, true},
        {{10, 0}, {10, -0.01}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        // A new driver per case, or a face cached by an earlier case could answer for this one.
        const auto driver = newDriver();
        const auto first = driver->getFace("arial.ttf", 0, c.first, 0);
        const auto second = driver->getFace("arial.ttf", 0, c.second, 0);
        EXPECT_EQ(first == second, c.shared);

        // This driver is a temporary that ends with the statement, so the face has to keep working
        // without it.
        const auto alone = newDriver()->getFace("arial.ttf", 0, c.second, 0);
        EXPECT_EQ(second->getPixelSize(), alone->getPixelSize());
        EXPECT_EQ(second->metrics().lineHeight, alone->metrics().lineHeight);
        for (const int mode : {kAutoAntiAlias, kClearTypeColor}) {
            const auto image = second->getGlyph('W', mode);
            const auto aloneImage = alone->getGlyph('W', mode);
            EXPECT_EQ(image->advanceX, aloneImage->advanceX);
            EXPECT_EQ(image->rowBytes, aloneImage->rowBytes);
            EXPECT_EQ(image->bitmap, aloneImage->bitmap);
        }
    }
}

TEST_F(FontDriverTest, EachModeHasItsOwnImage) {
    const auto regular = face("arial.ttf");
    const auto image = [&](int mode) { return regular->getGlyph('S', mode); };
    EXPECT_THAT(image(kNoAntiAlias)->bitmap, testing::Each(testing::AnyOf(0, 255)));
    EXPECT_EQ(image(kAntiAlias)->mode, GlyphMode::Gray);
    EXPECT_EQ(image(kClearTypeMono)->mode, GlyphMode::ClearTypeMono);
    EXPECT_EQ(image(kClearTypeColor)->rowBytes, 3 * image(kClearTypeMono)->rowBytes);

    // The automatic mode returns the very image of the mode it selects: unsmoothed for regular
    // Arial at 10 points, smoothed for synthetic bold, real bold and 15 points.
    EXPECT_EQ(image(kAutoAntiAlias), image(kNoAntiAlias));
    for (const auto& smoothed : {face("arial.ttf bold"), face("arialbd.ttf"), face("arial.ttf", 15)}) {
        EXPECT_EQ(smoothed->getGlyph('S', kAutoAntiAlias), smoothed->getGlyph('S', kAntiAlias));
    }
}

TEST_F(FontDriverTest, CharactersAboveTheBasicPlaneAreNotTakenForCachedOnes) {
    const auto regular = face("arial.ttf");
    // Puts A into the cache first. The next character has the same low 16 bits, so a cache that
    // looked at those alone would return A.
    EXPECT_NE(regular->getGlyph('A', kAntiAlias), nullptr);
    EXPECT_EQ(regular->getGlyph(0x10000 + 'A', kAntiAlias), nullptr);
}

TEST_F(FontDriverTest, AFallbackChainTakesEachCharacterFromTheFirstFontThatHasIt) {
    // Both fonts have an A, and the first one wins. 0x4E00 is in neither, which gives null. The
    // line metrics are those of the first font.
    const auto chain = MultiFontFace::open(driver_, "arial.ttf; DejaVuSans.ttf", 0, {10, 0});
    EXPECT_EQ(chain->getGlyph(kArabicBeh, kAntiAlias)->face, face("DejaVuSans.ttf").get());
    EXPECT_EQ(chain->getGlyph('A', kAntiAlias)->face, face("arial.ttf").get());
    EXPECT_EQ(chain->getGlyph(0x4E00, kAntiAlias), nullptr);
    EXPECT_EQ(&chain->metrics(), &face("arial.ttf")->metrics());
}

TEST_F(FontDriverTest, SweepsFreeWhatHasBeenIdleForAMinute) {
    const auto held = face("times.ttf");
    const auto heldImage = held->getGlyph('A', kAntiAlias);
    // Weak pointers watch the cached objects without keeping them in use.
    const std::weak_ptr<const FontGlyph> idleImage = held->getGlyph('B', kAntiAlias);
    const std::weak_ptr<FontFace> idleFace = face("arial.ttf");

    // The clock starts at 1000, so the idle time is 59 seconds here and 69 after the second wait.
    // The held face and image survive both sweeps because the test still owns them.
    wait(59);
    EXPECT_FALSE(idleFace.expired() || idleImage.expired());
    wait(10);
    EXPECT_TRUE(idleFace.expired() && idleImage.expired());
    EXPECT_EQ(face("times.ttf")->getGlyph('A', kAntiAlias), heldImage);
    EXPECT_NE(face("arial.ttf")->getGlyph('A', kAntiAlias), nullptr);
}

TEST_F(FontDriverTest, AMissingFileIsSearchedForAgainAfterTenSeconds) {
    // The scratch folder outlives a test, so a repeated run in one process would otherwise find
    // the file at once.
    std::remove(test::scratchPath("late.ttf").c_str());
    EXPECT_STREQ(face("late.ttf")->getFamilyName(), "Arial");
    test::writeScratchFile("late.ttf", test::readFile(std::string(kDejaVuFolder) + "DejaVuSerif.ttf"));
    // The failed search at second 1000 still holds at 1009, although the file now exists, and is
    // repeated at 1010.
    wait(9);
    EXPECT_STREQ(face("late.ttf")->getFamilyName(), "Arial");
    wait(1);
    EXPECT_STREQ(face("late.ttf")->getFamilyName(), "DejaVu Serif");
}

TEST_F(FontDriverTest, TheReportNamesEveryAttempt) {
    // The unreadable file lies in the first folder, so the report begins with its error and then
    // goes on through the other folders to the substitute.
    const std::string broken = test::writeScratchFile("times.ttf", "not a font");
    std::string report;
    EXPECT_TRUE(driver_.openFace(report, "times.ttf", 0, {10, 0}, 0));
    EXPECT_THAT(report, StartsWith("Error loading " + broken + " [FT err code = "));
    EXPECT_THAT(report, HasSubstr("dejavu/times.ttf - No such file or directory [err code = 2]\nSearching for "));
    EXPECT_THAT(report, EndsWith("Successfully opened " + defaultFontFolder() + "/LiberationSerif-Regular.ttf\n"));

    char buffer[10];
    // Ten bytes hold nine characters and the terminator, so the report is cut after "Searching".
    EXPECT_FALSE(TTFText::test("/missing.ttf", 0, 10, 10, 0, buffer, sizeof buffer));
    EXPECT_STREQ(buffer, "Searching");
}

}  // namespace
}  // namespace plotwerk
