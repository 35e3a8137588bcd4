/*
 * Checks how marked-up text is measured, wrapped, aligned, reordered for right-to-left scripts and
 * painted. Most tests use a monospaced font in which a glyph at 10 points is a cell of known size,
 * so expected positions are simple sums of cells. The fixture makes a text on its current surface,
 * draws it and reads the runs of glyphs back from the surface's display list, or looks at the
 * pixels. Later tests compare clipped drawings with whole ones and try malformed, very long and
 * concurrent input.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <random>
#include <thread>

#include "base/alignment.h"
#include "base/color.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "draw/shape.h"
#include "draw/text_anti_alias.h"
#include "draw/ttf_text.h"
#include "support/outputs.h"
#include "support/system.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;

// At 10 points every glyph of this font is a cell of the same size.
constexpr const char* kMonospaced = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
constexpr int kCell = 8;
constexpr int kAscent = 13;
constexpr int kHeight = 17;
// Lines stand closer together than their own height, so n lines take (n-1)*15+17 pixels: 17 for
// one line, 47 for three.
constexpr int kLineDistance = 15;

struct Setting {
    // Zero means no limit on the width, and then maxLines has no effect either.
    int widthLimit = 0;
    int maxLines = INT_MAX;
    double angle = 0;
    bool vertical = false;
    int alignment = kTopLeft;
    const char* font = kMonospaced;
};

/// A run of glyphs in the display list.
struct Drawn {
    std::string text;
    int x = 0;
    int y = 0;

    bool operator==(const Drawn&) const = default;
    // The test framework uses this operator to print a run such as abc@0,15 when a comparison
    // fails.
    friend std::ostream& operator<<(std::ostream& out, const Drawn& d) {
        return out << d.text << '@' << d.x << ',' << d.y;
    }
};

std::string repeated(std::string_view text, int count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

Owned<DrawArea> whiteSurface() {
    Owned<DrawArea> surface(DrawArea::create());
    surface->setSize(120, 120, kWhite);
    return surface;
}

/// The box around all that is not white.
Rect inkOn(DrawArea& surface) {
    const IntArray pixels = surface.getPixels();
    // A white surface leaves this rectangle inside out, which counts as empty.
    Rect ink{INT_MAX, INT_MAX, -1, -1};
    for (int i = 0; i < pixels.size(); ++i) {
        const int x = i % surface.getWidth(), y = i / surface.getWidth();
        // Pixels are visited row by row, so the latest inked row is the bottom and needs no
        // maximum.
        if (pixels[i] != kWhite) ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), y};
    }
    return ink;
}

/// The arguments of each record of one kind in a surface's display list.
std::vector<std::string> recordsOn(DrawArea& surface, const std::string& name) {
    // The line break put in front lets the very first record match too. Names are searched
    // together with the break before them, so a name inside a text does not count as a record.
    const std::string dump = "\n" + test::textOf(surface.outAGF2());
    const std::string start = "\n" + name + "(";
    std::vector<std::string> records;
    for (size_t at = dump.find(start); at != dump.npos; at = dump.find(start, at)) {
        at += start.size();
        // A record ends at a closing bracket with a line break behind it, so a bracket within the
        // text does not cut it short.
        records.push_back(dump.substr(at, dump.find(")\n", at) - at));
    }
    return records;
}

std::vector<Drawn> runsOn(DrawArea& surface) {
    std::vector<Drawn> runs;
    for (const std::string& record : recordsOn(surface, "Text")) {
        // The last quote is the one that closes the text, which keeps quotes inside the text
        // whole.
        const size_t quote = record.rfind('"');
        Drawn& run = runs.emplace_back(Drawn{record.substr(1, quote - 1)});
        // The two numbers right after the text are skipped, and the two that follow are the
        // position. If they cannot be read, x and y stay 0.
        std::sscanf(record.c_str() + quote, "\", %*d, %*d, %d, %d", &run.x, &run.y);
    }
    return runs;
}

class TextLayout : public testing::Test {
protected:
    // The text is made on the surface that surface_ holds at this moment, so settings such as the
    // anti-alias mode or added shapes must be in place before.
    Owned<TTFText> make(const std::string& markup, Setting s = {}) {
        return Owned<TTFText>(
            surface_->createText(markup.c_str(), s.font, 0, 10, 0, s.angle, s.vertical, s.widthLimit, s.maxLines));
    }
    Size sizeOf(const std::string& markup, Setting setting = {}) {
        const Owned<TTFText> text = make(markup, setting);
        return {text->getWidth(), text->getHeight()};
    }
    /// Draws at the origin of a fresh surface, which is left in `surface_`.
    std::vector<Drawn> draw(const std::string& markup, Setting setting = {}) {
        // The surface is replaced before the text is made, because the text belongs to the surface
        // it is made on. Shapes added to the old surface are gone after this.
        surface_ = whiteSurface();
        make(markup, setting)->draw(0, 0, kBlack, setting.alignment);
        return runsOn(*surface_);
    }
    std::vector<std::string> linesOf(const std::string& markup, Setting setting = {}) {
        std::vector<std::string> lines;
        for (const Drawn& run : draw(markup, setting)) lines.push_back(run.text);
        return lines;
    }

    Owned<DrawArea> surface_ = whiteSurface();
};

TEST_F(TextLayout, MeasuresLinesAndBlocks) {
    // A doubled opening bracket stands for a plain one, so a<<*b is four cells wide. A closing tag
    // without an open block ends the text. Advances add to the cells, 2*8+5+3 = 24, while
    // advanceto sets the place itself, 50+8 = 58. An image file that is missing becomes a square
    // of the one side given. Margins are listed as left, right, top and bottom, so 1 2 3 4 adds 3
    // to the width and 7 to the height. An empty text still measures one cell.
    const std::pair<const char*, Size> cases[] = {
        {"", {kCell, kHeight}},
        {"a<<*b", {4 * kCell, kHeight}},
        {"a<*/*>ignored", {kCell, kHeight}},
        {"a\n\nbb", {2 * kCell, 2 * kLineDistance + kHeight}},
        {"a\n", {kCell, kLineDistance + kHeight}},
        {"a<*advance=5*>b<*advance=3*>", {2 * kCell + 8, kHeight}},
        {"a<*img,size=4*>b<*advanceto=50*>c", {50 + kCell, kHeight}},
        {"<*size=0*>a", {0, 0}},
        {"<*img=@@0*>", {1, 1}},
        {"<*img=missing.png,width=6*>", {6, 6}},
        {"<*block,linespacing=2*>a\nb", {kCell, 2 * kLineDistance + kHeight}},
        {"<*block,margin=1 2 3 4*>a", {kCell + 3, kHeight + 7}},
        {"<*block,width=50,height=40*>a", {50, 40}},
        {"<*block,angle=-90*>abc", {kHeight, 3 * kCell}},
        {"<*block*><*size=30*><*/*>a", {kCell, kHeight}},
    };
    for (const auto& [markup, size] : cases) {
        const Size measured = sizeOf(markup);
        EXPECT_EQ(std::tie(measured.width, measured.height), std::tie(size.width, size.height)) << markup;
    }
    const Owned<TTFText> text = make("a\nb");
    EXPECT_EQ(text->getLineHeight(), kHeight);
    // Despite its name this value is the sum over the lines: 2*15 = 30 for two of them.
    EXPECT_EQ(text->getLineDistance(), 2 * kLineDistance);
    EXPECT_EQ(text->getDescent(), kHeight - kAscent);
}

TEST_F(TextLayout, WrapsAndTruncates) {
    // The second column is the width limit in cells. Spaces at a break vanish, but leading ones
    // keep a line of their own, and a word longer than a line is cut. The dots count towards the
    // limit: in 7 cells Hello world becomes four letters and three dots. In 3 cells one letter is
    // left without dots, and lines lost at a line break add no dots either. In the last case 40
    // pixels make 5 cells.
    const struct {
        const char* markup;
        int cells;
        int maxLines;
        std::vector<std::string> lines;
    } cases[] = {
        {"Hello   world", 9, 9, {"Hello", "world"}},
        {"abcde", 2, 9, {"ab", "cd", "e"}},
        {"  abcd", 4, 9, {"  ", "abcd"}},
        {"ab   ", 2, 9, {"ab"}},
        {"Hello world", 7, 1, {"Hell..."}},
        {"Hello world", 3, 1, {"H"}},
        {"one two three four", 7, 2, {"one two", "thre..."}},
        {"a\nb\nc", 5, 2, {"a", "b"}},
        {"a", 5, 0, {}},
        {"a b\nc", 0, 1, {"a b", "c"}},  // The line limit holds only with a width limit.
        {"<*block,maxwidth=40,truncate=1*>Hello world", 0, 9, {"He..."}},
    };
    for (const auto& c : cases) EXPECT_EQ(linesOf(c.markup, {c.cells * kCell, c.maxLines}), c.lines) << c.markup;
    // A limit narrower than a glyph still puts one glyph on each line, so the layout cannot loop
    // without progress.
    EXPECT_THAT(linesOf("ab", {.widthLimit = 1}), ElementsAre("a", "b"));
    // A word that does not fit behind an image gets the next line to itself.
    EXPECT_THAT(draw("<*img,width=20,height=5*>abcd", {.widthLimit = 40}), ElementsAre(Drawn{"abcd", 0, 5}));
}

TEST_F(TextLayout, AlignsLinesAndParts) {
    // Centring puts the single letter at (24-8)/2 = 8. A block width does not include its margins:
    // 2+100-8 = 94 for the right-aligned letter. Beside an image the baseline rests on the image's
    // bottom edge by default, 40-13 = 27. The setting middle centres the ascent, 20-6 = 14, and
    // absmiddle the whole line height, 20-8 = 12. With rtl the parts run from right to left, so
    // the first one starts at 2*8+4 = 20.
    const std::pair<const char*, std::vector<Drawn>> cases[] = {
        {"<*block,halign=center*>abc\na", {{"abc", 0, 0}, {"a", kCell, kLineDistance}}},
        {"<*block,halign=right,width=100,margin=2*>a", {{"a", 102 - kCell, 2}}},
        {"<*block,height=50,valign=bottom*>a", {{"a", 0, 50 - kHeight}}},
        {"<*img,size=40*>a", {{"a", 40, 40 - kAscent}}},
        {"<*block,valign=top*><*img,size=40*>a", {{"a", 40, 0}}},
        {"<*block,valign=middle*><*img,size=40*>a", {{"a", 40, 20 - kAscent / 2}}},
        {"<*block,valign=absmiddle*><*img,size=40*>a", {{"a", 40, 20 - kHeight / 2}}},
        {"<*block,rtl=1*>a<*img,size=4*>bc", {{"a", 2 * kCell + 4, 0}, {"bc", 0, 0}}},
    };
    for (const auto& [markup, runs] : cases) EXPECT_EQ(draw(markup), runs) << markup;
    // With the top right corner at 0 the last pixel column is 0 itself, so three cells start at
    // 1-24 = -23.
    EXPECT_THAT(draw("abc\na", {.alignment = kTopRight}),
                ElementsAre(Drawn{"abc", 1 - 3 * kCell, 0}, Drawn{"a", 1 - kCell, kLineDistance}));
}

TEST_F(TextLayout, ReordersEachLineOfRightToLeftText) {
    const Setting sans{.font = "arial.ttf"};
    // Runs are listed as they stand from left to right. The digits keep their own order within the
    // reversed line, and a bracket between Hebrew letters is mirrored. The rtl setting alone does
    // not reorder the characters of Latin text, so the exclamation mark stays at its end.
    EXPECT_THAT(linesOf("\u05D0\u05D1 123", sans), ElementsAre("123 \u05D1\u05D0"));
    EXPECT_THAT(linesOf("a \u05D0(\u05D1 b", sans), ElementsAre("a \u05D1)\u05D0 b"));
    EXPECT_THAT(linesOf("<*block,rtl=1*>a b!", sans), ElementsAre("a b!"));

    // Laying out again starts from the logical order.
    surface_ = whiteSurface();
    // At three cells the five characters wrap into two lines, each reordered on its own. Without a
    // limit they form one line again. If the second layout started from the reordered lines, the
    // words would end up in the wrong order.
    const Owned<TTFText> text = make("\u0627\u062F \u0631\u0648", {.widthLimit = 3 * kCell});
    text->layout(0, INT_MAX, INT_MAX);
    text->draw(0, 0, kBlack, kTopLeft);
    EXPECT_THAT(runsOn(*surface_), ElementsAre(Drawn{"\u0648\u0631 \u062F\u0627", 0, 0}));

    EXPECT_EQ(sizeOf("\u0644\u0627").width, kCell) << "lam and alef make one ligature";
}

TEST_F(TextLayout, DotsBeyondTheEndOfRightToLeftTextAreReorderedWithIt) {
    // The large W does not fit, so the dots take the place after the Hebrew letters. In a line
    // that reads from right to left this is the left end.
    EXPECT_THAT(linesOf("\u05D0\u05D1<*size=40*>W", {.widthLimit = 62, .maxLines = 1, .font = "arial.ttf"}),
                ElementsAre("...\u05D1\u05D0"));
}

std::vector<int> pixelsOf(DrawArea& surface) {
    const IntArray pixels = surface.getPixels();
    return {pixels.begin(), pixels.end()};
}

TEST_F(TextLayout, CharactersAboveTheBasicPlaneAreOneGlyphInUtf8AsInWideText) {
    // U+1D670, the monospaced capital A of the mathematical letters, is one cell of this font.
    const std::pair<const char*, const wchar_t*> cases[] = {
        {"A\U0001D670B", L"A\U0001D670B"},
        {"\u05D0\U0001D670\u05D1 1", L"\u05D0\U0001D670\u05D1 1"},
        {"<*color=FF0000*>\U0001D670<*/font*>\U0001D670", L"<*color=FF0000*>\U0001D670<*/font*>\U0001D670"},
        {"\U0001D670\U0001D670 \U0001D670", L"\U0001D670\U0001D670 \U0001D670"},
    };
    for (const auto& [utf8, wide] : cases) {
        const Owned<DrawArea> fromUtf8 = whiteSurface(), fromWide = whiteSurface();
        fromUtf8->text(utf8, kMonospaced, 10, 10, 10, kBlack);
        fromWide->textw(wide, kMonospaced, 10, 10, 10, kBlack);
        // The vectors are compared inside EXPECT_TRUE, so a failure does not print 14400 pixel
        // values twice.
        EXPECT_TRUE(pixelsOf(*fromUtf8) == pixelsOf(*fromWide)) << utf8;
    }

    // Three characters give three cells, although the middle one takes four bytes in UTF-8.
    // Wrapping and reordering in the next lines must not split it either.
    EXPECT_EQ(sizeOf("A\U0001D670B").width, 3 * kCell);
    EXPECT_THAT(linesOf("ab\U0001D670cd", {.widthLimit = 3 * kCell}), ElementsAre("ab\U0001D670", "cd"));
    EXPECT_THAT(linesOf("\u05D0\U0001D670\u05D1\U0001D670"), ElementsAre("\U0001D670\u05D1\U0001D670\u05D0"));

    const Owned<DrawArea> missing = whiteSurface();
    missing->text("\U0001F600", kMonospaced, 10, 10, 10, kBlack);
    draw("\U0001D670");
    EXPECT_TRUE(pixelsOf(*surface_) != pixelsOf(*missing)) << "the font has the character";
}

TEST_F(TextLayout, PaintsBoxesBackgroundsAndUnderlines) {
    // Spaces carry no ink, so only backgrounds, edges and underlines show. The block is 2*8 plus
    // two margins of 2 wide, which makes column 19 its last. The second space starts at 2+8 = 10,
    // where the background turns from green to red.
    draw("<*block,bgcolor=00FF00,edgecolor=0000FF,margin=2*> <*bgcolor=FF0000*> ");
    EXPECT_EQ(inkOn(*surface_), (Rect{0, 0, 2 * kCell + 3, kHeight + 3}));
    EXPECT_EQ(surface_->getPixel(0, 0), 0x0000FF);
    EXPECT_EQ(surface_->getPixel(kCell + 1, 2), 0x00FF00);
    EXPECT_EQ(surface_->getPixel(kCell + 2, 2), 0xFF0000);
    EXPECT_EQ(surface_->getPixel(2 * kCell + 1, kHeight + 1), 0xFF0000);

    draw("<*underline=1*>  <*color=FF0000*> <*underline=0*> ");
    // The underline is one pixel high, just below the baseline at 13+1 = 14. It runs under three
    // spaces, takes the colour of the text above it from column 16 on, and stops where it is
    // switched off.
    EXPECT_EQ(inkOn(*surface_), (Rect{0, kAscent + 1, 3 * kCell - 1, kAscent + 1}));
    EXPECT_EQ(surface_->getPixel(2 * kCell - 1, kAscent + 1), kBlack);
    EXPECT_EQ(surface_->getPixel(2 * kCell, kAscent + 1), 0xFF0000);
}

TEST_F(TextLayout, VerticalTextRunsDownwards) {
    // The width limit of 1 does not break the column: the three letters stay below each other, 15
    // pixels apart.
    const Size size = sizeOf("HHH", {.widthLimit = 1, .vertical = true});
    EXPECT_EQ(size.height, 3 * kLineDistance);
    EXPECT_NEAR(size.width, kCell, 2);

    draw(" <*bgcolor=FF0000*> ", {.vertical = true});
    // The first space has no background, so ink starts one line distance down, at 15, and ends at
    // 15+17-1 = 31.
    EXPECT_EQ(inkOn(*surface_), (Rect{0, kLineDistance, kCell - 1, kLineDistance + kHeight - 1}));
}

TEST_F(TextLayout, InkStaysInsideTheMeasuredBoxInEveryModeAndAtEveryAngle) {
    for (const int mode : {kNoAntiAlias, kAntiAlias, kClearTypeMono, kClearTypeColor, kCompatAntiAlias}) {
        for (const double angle : {0.0, 30.0, 90.0, 180.0, -45.0, 270.0}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", angle " << angle);
            surface_ = whiteSurface();
            // The mode is set before the text is made, as both measuring and drawing may depend on
            // it.
            surface_->setAntiAliasText(mode);
            const Owned<TTFText> text = make("[Height]", {.angle = angle, .font = nullptr});
            text->draw(20, 20, kBlack, kTopLeft);
            const Rect ink = inkOn(*surface_);
            // Two pixels of tolerance are left on each side: the text is drawn at 20 and the box
            // starts at 18.
            const Rect box{18, 18, 21 + text->getWidth(), 21 + text->getHeight()};
            EXPECT_EQ(ink.intersected(box), ink);
            // The lower bounds keep the test from passing when the measured size is far too large.
            EXPECT_GT(ink.width(), text->getWidth() - 8);
            EXPECT_GT(ink.height(), text->getHeight() - 8);
        }
    }
}

TEST_F(TextLayout, ObliqueTextIsMeasuredByItsInk) {
    // At one degree the ink counts, so letters without tall strokes or tails measure lower. At 90
    // degrees the line height counts again and the two texts agree.
    EXPECT_LT(sizeOf("oo", {.angle = 1}).height, sizeOf("Hy", {.angle = 1}).height);
    EXPECT_EQ(sizeOf("oo", {.angle = 90}), sizeOf("Hy", {.angle = 90}));
    EXPECT_LT(sizeOf("o<*advance=60*>o", {.angle = 1}).height, kHeight);
    // With no ink to measure, a slanted empty text is 0 by 0, unlike an upright one, which keeps a
    // cell.
    EXPECT_EQ(sizeOf("<*color=0*>", {.angle = 45}), (Size{0, 0}));
}

TEST_F(TextLayout, ShowsImageFilesAndShapes) {
    struct Bar : Shape {
        int getWidth() const override { return 5; }
        int getHeight() const override { return 3; }
        void paintAt(DrawArea* area, int x, int y) override { area->rect(x, y, x + 4, y + 2, 0x0000FF, 0x0000FF); }
    };
    // The first shape added is the one the markup calls @@0.
    surface_->addShape(new Bar);

    const std::string file = test::scratchPath("r\u00F6d.png");
    const Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(10, 5, 0xFF0000);
    ASSERT_TRUE(picture->outPNG(file.c_str()));

    // The text is made directly here, because draw would put a fresh surface without the shape in
    // place. The picture of 10 by 5 grows to 20 by 10, and the bar of 5 by 3 follows at column 20
    // with its foot on the same line, so its top row is 10-3 = 7.
    make("<*img=" + file + ",width=20*><*img=@@0*>")->draw(0, 0, kBlack, kTopLeft);
    EXPECT_EQ(inkOn(*surface_), (Rect{0, 0, 24, 9}));
    EXPECT_EQ(surface_->getPixel(10, 5), 0xFF0000);
    EXPECT_EQ(surface_->getPixel(20, 7), 0x0000FF);

    // The star before the path asks for a private copy. Its width follows from the height: 15*10/5
    // = 30.
    EXPECT_EQ(sizeOf("<*img=*" + file + ",height=15*>"), (Size{30, 15}));
    std::remove(file.c_str());
    EXPECT_EQ(sizeOf("<*img=" + file + ",width=20*>"), (Size{20, 10})) << "shared images stay loaded";
    // With the file deleted, the private copy cannot be loaded again and becomes a square of the
    // given height.
    EXPECT_EQ(sizeOf("<*img=*" + file + ",height=15*>"), (Size{15, 15})) << "private ones do not";
}

TEST_F(TextLayout, OnlyThePlainCharactersOpenATag) {
    const std::string file = test::scratchPath("red.png");
    const Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(40, 40, 0xFF0000);
    ASSERT_TRUE(picture->outPNG(file.c_str()));
    const auto redPixels = [this] {
        const IntArray pixels = surface_->getPixels();
        return std::count(pixels.begin(), pixels.end(), 0xFF0000);
    };
    draw("<*img=" + file + "*>");
    // This shows that the tag does draw the picture when written normally, so the zero counts
    // below mean something.
    ASSERT_EQ(redPixels(), 40 * 40);

    // Texts from outside, escaped as the mark-up asks. Each holds "<" or "*" in a longer form than UTF-8 allows.
    for (const char* open : {"\xC0\xBC*", "\xE0\x80\xBC*", "\xF0\x80\x80\xBC*", "<\xC0\xAA", "\xC0\xBC\xC0\xAA"}) {
        std::string text = std::string(open) + "img=" + file + "*>";
        // Each plain opening of a tag gets its bracket doubled. The search resumes three
        // characters on, behind the doubled bracket and star, since it would otherwise find the
        // same opening again and never end.
        for (size_t at = text.find("<*"); at != text.npos; at = text.find("<*", at + 3)) text.insert(at, "<");
        draw(text);
        EXPECT_EQ(redPixels(), 0) << testing::PrintToString(open);
    }
}

TEST_F(TextLayout, ShowsChartSymbols) {
    // The first square covers columns 0 to 9. The second is 6 by 4, covers columns 10 to 15 and
    // stands on the same bottom line, so its rows are 6 to 9. Pixel 10, 6 is therefore its edge
    // and 12, 7 its inside.
    draw("<*img=@square,width=10,color=0000FF*><*img=@square,width=6,height=4,color=FF0000,edgecolor=00FF00*>");
    EXPECT_EQ(inkOn(*surface_), (Rect{0, 0, 15, 9}));
    EXPECT_EQ(surface_->getPixel(0, 0), 0x0000FF) << "the edge takes the fill colour";
    EXPECT_EQ(surface_->getPixel(10, 6), 0x00FF00);
    EXPECT_EQ(surface_->getPixel(12, 7), 0xFF0000);

    EXPECT_EQ(sizeOf("<*img=@cross(0.25)*>"), (Size{7, 7}));
    EXPECT_EQ(sizeOf("<*img=@star,width=0,height=9*>"), (Size{1, 9})) << "a blank";
    draw("<*img=@square,width=10*>");
    EXPECT_TRUE(inkOn(*surface_).isEmpty()) << "without a colour it is transparent";
}

/// Of the pixels of a square picture `largeSide` wide, those in the window at `corner` that are inked, and those that
/// differ from the square picture `part`, which shows only that window.
struct WindowComparison {
    int inked = 0;
    int different = 0;
};

WindowComparison compareWindow(const std::vector<int>& whole, int largeSide, const std::vector<int>& part,
                               int smallSide, Point corner) {
    WindowComparison compared;
    for (int y = 0; y < smallSide; ++y) {
        for (int x = 0; x < smallSide; ++x) {
            // The window must lie wholly inside the large picture, as the index is not checked.
            // Pixel 0, 0 of the part matches the pixel at the corner of the window.
            const int expected = whole[(y + corner.y) * largeSide + x + corner.x];
            compared.inked += expected != kWhite;
            compared.different += part[y * smallSide + x] != expected;
        }
    }
    return compared;
}

// A turned text larger than its surface is drawn only where it can show. There it must look as it does on a surface
// large enough to hold all of it.
TEST_F(TextLayout, ATurnedTextLargerThanItsSurfaceShowsThePixelsOfTheWhole) {
    constexpr int kLarge = 1000, kSmall = 101;
    constexpr Point kAt{20, 20};
    // Where the small surface lies on the large one: far enough from the text's corner for a slip in where a part
    // lands to show, and where edges cross it.
    constexpr Point kWindow{430, 400};
    const std::string markup =
        "<*block,bgcolor=FFFF00,edgecolor=000000*>Ab<*img=@glassSphere,size=700,color=60FF0000*>"
        "<*img=@star(5),size=300,color=0000FF*>";
    // The list mixes slanted and right angles with some a twentieth of a degree off, where a
    // choice between the two ways of drawing could go wrong.
    for (const double angle : {30.0, 135.0, 200.0, 300.0, 90.0, 180.0, 270.0, 90.05, 0.05, 359.95}) {
        SCOPED_TRACE(testing::Message() << "angle " << angle);
        const auto picture = [&](int size, Point at) {
            Owned<DrawArea> surface(DrawArea::create());
            surface->setSize(size, size, kWhite);
            const Owned<TTFText> text(
                surface->createText(markup.c_str(), kMonospaced, 0, 10, 0, angle, false, 0, INT_MAX));
            text->draw(at.x, at.y, kBlack, kTopLeft);
            return surface->getPixels().toVector();
        };
        const std::vector<int> whole = picture(kLarge, kAt);
        // Shifting the text by the window's corner, to 20-430 = -410 and 20-400 = -380, puts the
        // same piece of it on the small surface.
        const std::vector<int> part = picture(kSmall, kAt - kWindow);
        const WindowComparison compared = compareWindow(whole, kLarge, part, kSmall, kWindow);
        // Of the 101*101 = 10201 pixels more than 1000 must be inked, so a blank window cannot
        // pass as equal.
        EXPECT_GT(compared.inked, 1000);
        EXPECT_EQ(compared.different, 0);
    }
}

// An image enlarged beyond its surface is scaled where it is drawn. It must show the pixels of the enlarged image.
TEST_F(TextLayout, AnImageEnlargedBeyondItsSurfaceShowsThePixelsOfTheEnlargedImage) {
    constexpr int kLarge = 420, kSmall = 101;
    constexpr Point kWindow{40, 30};
    const std::string file = test::scratchPath("dots.png");
    const Owned<DrawArea> picture(DrawArea::create());
    // The picture is 10 by 7, so a width of 150 enlarges it 15 times to a height of 105. The
    // window covers rows 30 to 130 and thus takes in the lower edge.
    picture->setSize(10, 7, 0x80FF0000);
    picture->circle(4, 3, 2, 2, 0x0000FF, 0x0000FF);
    ASSERT_TRUE(picture->outPNG(file.c_str()));
    // The cases cover a shared image, a private one stretched unevenly, and one behind text in a
    // turned block.
    for (const std::string& markup : {"<*img=" + file + ",width=150*>", "<*img=*" + file + ",width=150,height=170*>",
                                      "<*block,angle=30*>Ab<*img=" + file + ",height=140*>"}) {
        SCOPED_TRACE(markup);
        const auto pictureOn = [&](int size, Point at) {
            Owned<DrawArea> surface(DrawArea::create());
            surface->setSize(size, size, kWhite);
            const Owned<TTFText> text(surface->createText(markup.c_str(), kMonospaced, 0, 10, 0, 0, false, 0, INT_MAX));
            text->draw(at.x, at.y, kBlack, kTopLeft);
            return surface->getPixels().toVector();
        };
        const std::vector<int> whole = pictureOn(kLarge, {0, 0});
        const std::vector<int> part = pictureOn(kSmall, Point{0, 0} - kWindow);
        const WindowComparison compared = compareWindow(whole, kLarge, part, kSmall, kWindow);
        EXPECT_GT(compared.inked, 1000);
        EXPECT_EQ(compared.different, 0);
    }
    std::remove(file.c_str());
}

TEST_F(TextLayout, TextBehindATooWidePartKeepsTheLastLine) {
    // The image is wider than the 40 pixels allowed and fills the first line alone. The text gets
    // the second and last line, below the image at 5, cut to five cells with its dots.
    EXPECT_THAT(draw("<*img,width=99,height=5*>abcdefgh", {.widthLimit = 5 * kCell, .maxLines = 2}),
                ElementsAre(Drawn{"ab...", 0, 5}));
}

TEST_F(TextLayout, BlocksNestNoDeeperThanAHundred) {
    const int depth = 20000;
    // Each block adds one pixel on the left and nothing above. Of the 20000 only 100 take effect,
    // which puts the first letter at 100 and the second one cell further, at 108.
    const std::string nested = repeated("<*block,margin=1 0*>", depth) + "a" + repeated("<*/*>", depth) + "b";
    EXPECT_THAT(draw(nested), ElementsAre(Drawn{"a", 100, 0}, Drawn{"b", 100 + kCell, 0}));
}

TEST_F(TextLayout, VeryLongTextsNeedNoDeepRecursion) {
    const int count = 100000;
    // Each letter gets a line of its own, and the space after the last one adds none: 99999*15+17
    // = 1500002.
    EXPECT_EQ(sizeOf(repeated("a ", count), {.widthLimit = kCell}).height, (count - 1) * kLineDistance + kHeight);
    // The Arabic letter makes the line read from right to left, so the digits form very many short
    // runs. The width still is one cell for each of the 200001 characters.
    EXPECT_EQ(sizeOf("\u0627" + repeated("1 ", count)).width, (2 * count + 1) * kCell);
}

TEST_F(TextLayout, SurvivesMalformedMarkup) {
    const char* const pieces[] = {
        "<*",
        "*>",
        "<",
        ",",
        "=",
        " ",
        "\n",
        "a",
        "\u05D0",
        "\u0644\u0627",
        "\xC3",
        "\xF0\x9F\x98\x80",
        "/",
        "<*/*>",
        "<*block",
        "<*block,",
        "<*font",
        "<*img,",
        "<*img=@@",
        "<*img=@star(",
        "<*img=@glasssphere,",
        ";",
        "|",
        "<*sub*>",
        "size=",
        "width=",
        "height=",
        "maxwidth=",
        "margin=",
        "angle=",
        "linespacing=",
        "truncate=",
        "<*advance=",
        "<*advanceto=",
        "<*underline=",
        "<*yoffset=",
        "<*size=",
        "<*width=",
        "rtl=1",
        "bgcolor=1",
        "-",
        "7,",
        "99999999999*>",
        "1e308*>",
        "nan*>",
    };
    const double angles[] = {0, 45, NAN, INFINITY};
    std::mt19937 random(1);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (int i = 0; i < 30; ++i) markup += pieces[random() % std::size(pieces)];
        surface_ = whiteSurface();
        // The width limit cycles through 0, 20 and 40 and the line limit from -1 to 3. The cycles
        // have different lengths, so the settings meet in changing combinations.
        const Setting setting{round % 3 * 20, round % 5 - 1, angles[round % 4], round % 7 == 0};
        // Nothing is compared, and the test passes if no markup brings the layout down. Every
        // eleventh round draws at the greatest int, where adding a width would overflow.
        make(markup, setting)->draw(round % 11 == 0 ? INT_MAX : 0, 0, kBlack, round % 10);
    }
}

TEST(TextThreads, ShareTheFontCaches) {
    // The threads join when this vector is destroyed, so the test waits for them to finish.
    std::vector<std::jthread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([] {
            // The threads go through the same sizes, 8 to 23, and so ask for the same glyphs at
            // about the same time. Each draws on a surface of its own, so only what the library
            // shares between surfaces is contended.
            for (int size = 8; size < 24; ++size) {
                const Owned<DrawArea> surface = whiteSurface();
                surface->text("Shared <*font=bold;times.ttf*>glyphs", nullptr, size, 0, 0, kBlack);
                EXPECT_FALSE(inkOn(*surface).isEmpty());
            }
        });
    }
}

}  // namespace
}  // namespace plotwerk
