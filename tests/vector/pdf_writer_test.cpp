// The text that the PDF writer makes of single operations.
#include <gmock/gmock.h>

#include "base/color.h"
#include "base/ownership.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/draw_pdf.h"
#include "draw/meta_draw.h"
#include "pdf_reading.h"
#include "vector/pdf/pdf_paths.h"

namespace plotwerk::test {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Feeds single operations to the PDF writer and compares the text it makes with exact strings, so
// a change in order, rounding or spacing shows up. The first two tests call the number and path
// writers directly; the others use a fixture that holds a drawing in progress. Its document()
// finishes that drawing and starts an empty one, and content() goes through document() to get at
// the operators, so either call uses up what was drawn and a test can check several drawings in
// turn. Pixel coordinates count downwards and come out with y negated, and the centre of pixel 0,
// 0 is written as 0.5 -0.5.
constexpr int kA = kDynamicColorBase;
constexpr int kB = kDynamicColorBase + 1;
constexpr int kC = kDynamicColorBase + 2;
constexpr int kRed = 0xFF0000;
// Gradient tables are flat lists of pairs, a position followed by its value.
constexpr int kRedToBlue[] = {0, kRed, 256, 0x0000FF};
constexpr int kDarkToLight[] = {0, 512, 128, 1024, 256, 2048};
// The outline of pixels 0 to 9 in both directions. Their outer edges lie at 0 and 10, and y is
// negative because PDF counts upwards.
const std::string kSquare = "0 J 0 -10 m 0 0 l 10 0 l 10 -10 l 0 -10 l h ";

// The members are built in the order surface, source, pdf and destroyed in reverse, so the drawing
// goes before the source it was created from.
class PdfWriter : public testing::Test {
protected:
    PdfWriter() { restart(); }

    /// The document so far. The next one starts empty.
    std::string document() {
        nqv::ostrstream out;
        EXPECT_TRUE(pdf->outPDF(out));
        // The text is already in out, so the drawing can be replaced before the copy is returned.
        restart();
        return std::string(out.view());
    }

    /// The operators of the drawing, after those that every form starts with.
    std::string content() {
        const std::string text = document();
        // Searches backwards from the last form in the document to the header of its object; the
        // digits between the line break and " 0 obj" are the object number that qpdf is asked for.
        const size_t form = text.rfind(" 0 obj", text.rfind("/Subtype/Form"));
        const size_t number = text.rfind('\n', form) + 1;
        const std::string operators =
            runCommand("qpdf --filtered-stream-data --show-object=" + text.substr(number, form - number) + " " +
                       writeScratchFile("content.pdf", text))
                .output;
        // These defaults are checked once here and cut off, so the expected strings of the tests
        // hold just what the drawing added.
        constexpr std::string_view kStart = "2 J 1 w 1.5 M ";
        EXPECT_THAT(operators, StartsWith(kStart));
        return operators.substr(kStart.size());
    }

    // Border and fill have the same colour, so one fill operator is expected rather than a fill
    // and a stroke. The corners are inclusive: 0 to 9 covers the ten pixels of kSquare.
    void fill(int color) { pdf->roundedRect(0, 0, 9, 9, {}, {color, color, color, color}, color); }

    void write(FakeFace& face, std::u32string_view characters, int color = kBlack) {
        const Owned<GlyphContainer> glyphs(GlyphContainer::create());
        for (const char32_t c : characters) {
            // The glyphs share one image and differ only in their character, which is enough for
            // checks on codes and fonts. No layout takes place.
            glyphs->glyphs().push_back({.character = static_cast<int>(c), .image = face.getGlyph(0, 0)});
        }
        pdf->text(*glyphs, 0, glyphs->getCount(), 120, 45, color);
    }

    Owned<DrawArea> surface{DrawArea::create()};
    Owned<MetaDraw> source{MetaDraw::create(surface.get())};
    Owned<DrawPDF> pdf;

private:
    // Leaves the source alone, so output options set on it outlast the drawing. The transparent
    // background writes no operators, which is why an untouched drawing has empty content.
    void restart() {
        pdf.reset(DrawPDF::create(source.get(), nullptr));
        pdf->setSize(200, 100, kTransparent);
    }
};

TEST(PdfText, NumbersAreFiniteAndHaveNoExponent) {
    // PDF has no notation for exponents, infinity or NaN. The values that are not finite become 0,
    // negative zero loses its sign, and what vanishes at ten decimals, such as 1e-11, is written
    // as 0 too.
    const std::pair<double, const char*> cases[] = {{-0.0, "0 "},
                                                    {1e-11, "0 "},
                                                    {0.00005, "0.0000500000 "},
                                                    {-3.5, "-3.5 "},
                                                    {1.0 / 3, "0.3333333333 "},
                                                    {9999999999.7, "10000000000 "},
                                                    {2e10 + 0.25, "20000000000.25 "},
                                                    {1e15 - 0.25, "1000000000000000 "},
                                                    {1e16, "10000000000000000 "},
                                                    {1e19, "10000000000000000000.0 "},
                                                    {-HUGE_VAL, "0 "},
                                                    {std::nan(""), "0 "}};
    for (const auto& [value, text] : cases) EXPECT_EQ(PDFText().number(value).str(), text);
    // Coordinates are rounded to three decimals, so -0.0004 becomes 0 without a sign. A finite but
    // enormous 1e308 also ends up as 0.
    EXPECT_EQ(PDFText().coords({1.23456, -0.0004, 1e308}).str(), "1.235 0 0 ");
}

TEST(PdfPaths, ArcsAreCutIntoCurves) {
    const auto pathOf = [](double start, double end, bool isReversed = false) {
        const PathArc arc{.centre = {0, 0},
                          .rx = 10,
                          .ry = 10,
                          .startAngle = start,
                          .endAngle = end,
                          .isLarge = false,
                          .isReversed = isReversed};
        const PathEdge edge{{0, -10}, {10, 0}, kBlack, arc};
        PDFText path;
        writeShapePath(path, {&edge, 1}, PathEnds::Open);
        return path.str();
    };
    // A sweep of 90 degrees takes three curves of 30, while 34 still fits into one. Starting at
    // 350 makes most of these arcs pass 360. An end one degree before the start means 359 degrees
    // and twelve curves, and a full 360 gives none, as start and end then coincide.
    for (const auto& [sweep, curves] : {std::pair{1, 1}, {34, 1}, {40, 2}, {62, 2}, {90, 3}, {-1, 12}, {360, 0}}) {
        EXPECT_EQ(occurrences(pathOf(350, 350 + sweep), " c"), curves) << sweep;
    }
    // Angles run clockwise from the top: 30 degrees on a radius of 10 ends at 10 sin 30 = 5 and 10
    // cos 30 = 8.66. The control points lie 10 * 4/3 * tan(30 / 4) = 1.755 along the tangents.
    EXPECT_EQ(pathOf(0, 30), "0 J 0 10 m 1.755 10 3.48 9.538 5 8.66 c ");
    // Drawn backwards, the last curve is the first one of the arc above with its points in reverse
    // order.
    EXPECT_THAT(pathOf(0, 90, true), EndsWith("5 8.66 c 3.48 9.538 1.755 10 0 10 c "));
}

TEST_F(PdfWriter, PageFollowsTheOutputOptions) {
    // At the default 96 dots per inch a pixel is 72 / 96 = 0.75 points, so 200 by 100 pixels make
    // a page of 150 by 75. The page hangs below the origin, hence -75.
    EXPECT_THAT(document(), AllOf(StartsWith("%PDF-1.4\n"), HasSubstr("\n0.75 0 0 0.75 0 0 cm /X0 Do \n"),
                                  HasSubstr("/MediaBox[ 0 -75 150 0 ]"),
                                  HasSubstr("/Size 8\n/Root 7 0 R\n/Info 4 0 R\n"), EndsWith("\n%%EOF")));
    // Width 400 for 200 pixels gives the scale 2, and the negative height is ignored, leaving 1.
    // With no leftx the drawing is centred, (500 - 400) / 2 = 50, and topy=-8 moves it up by 8.
    source->setOutputOptions("width=400; height=-1; pagewidth=500; pageheight=300; topy=-8; dpi=72");
    EXPECT_THAT(document(), AllOf(HasSubstr("\n2 0 0 1 50 8 cm /X0 Do \n"), HasSubstr("/MediaBox[ 0 -300 500 0 ]")));
}

TEST_F(PdfWriter, LinesKeepTheirOrderAndJoin) {
    pdf->continuePolyLine(0, 0, 10, 0, kRed, 2);
    // Returns to the start of the polyline, so it is written as the closing h instead of another
    // l.
    pdf->continuePolyLine(10, 0, 0, 0, kRed, 2);
    // Has to flush the pending polyline first, or the two would swap places in the document.
    pdf->line(0, 0, 10, 0, kBlack, 3);
    EXPECT_EQ(content(), "q 1 0 0 RG 2 w 2 j 0.5 -0.5 m 10.5 -0.5 l h S Q q 0 0 0 RG 0.5 -0.5 m 10.5 -0.5 l 3 w S Q ");
}

// Readers hold reals up to 32,767. A line that would write a number past that is cut to the reach of the page, 4096
// pixels round it, but a page that itself reaches further keeps what lies within its reach.
TEST_F(PdfWriter, LinesAreCutWhereTheirNumbersWouldPassWhatReadersHold) {
    struct Case {
        int width;
        double end;
        const char* written;
    };
    // The half pixel counts: 32766 is written as 32766.5 and kept, 32767 would be 32767.5 and is
    // cut to 200 + 4096 = 4296. On a page 30000 wide the reach is 34096, so 34095.5 stays although
    // it is past 32767.
    for (const auto& [width, end, written] :
         {Case{200, 32766, "32766.5 -0.5 l"}, Case{200, 32767, "4296 -0.5 l"}, Case{30000, 34095, "34095.5 -0.5 l"},
          Case{30000, 40000, "34096 -0.5 l"}}) {
        // Needed on each round, because content() leaves a new drawing of 200 by 100.
        pdf->setSize(width, 100, kTransparent);
        pdf->line(0, 0, end, 0, kBlack, 1);
        EXPECT_THAT(content(), HasSubstr(written)) << width << " " << end;
    }
}

TEST_F(PdfWriter, UnlikeTransparenciesArePaintedApartAndShareTheirStates) {
    const int half = toColor(0x80000000);
    // The transparencies 0x80 and 0x40 differ, so fill and border are painted by separate
    // operators, each with its own graphics state.
    pdf->roundedRect(-0.5, -0.5, 9.5, 9.5, {}, {half, half, half, half}, 0x40FF0000);
    // Both transparencies are 0x80 here, which allows a single B*. The border takes up /G1 from
    // the first rectangle again.
    pdf->roundedRect(-0.5, -0.5, 9.5, 9.5, {}, {half, half, half, half}, half | kRed);
    EXPECT_EQ(content(), "q 1 0 0 rg /G0 gs " + kSquare + "f* Q q 0 0 0 RG /G1 gs " + kSquare +
                             "S Q q 1 0 0 rg /G2 gs 0 0 0 RG /G1 gs " + kSquare + "B* Q ");
}

TEST_F(PdfWriter, ClipsAreClosedAndTheShadowOnlyMakesRoom) {
    // A clip that covers the whole drawing writes nothing. The next one keeps columns 10 to 29 and
    // rows 20 to 59, which is 20 by 40 with its lower edge at -60.
    pdf->setClipRect(0, 0, 199, 99);
    pdf->setClipRect(10, 20, 29, 59);
    EXPECT_EQ(content(), "q 10 -60 20 40 re W n Q ");

    // A blur of 10 shifted by 5 needs 10 - 5 = 5 pixels on the left and 10 + 5 = 15 on the right,
    // so 200 becomes 220 and the drawing moves in by 5.
    pdf->setBgDropShadow(kBlack, 5, 5, 10, kWhite);
    EXPECT_EQ(pdf->getWidth(), 220);
    EXPECT_EQ(pdf->getHeight(), 120);
    EXPECT_EQ(content(), "q 1 0 0 1 5 -5 cm /X0 Do Q ");
}

TEST_F(PdfWriter, StartingAfreshDropsThePendingLineAndTheClip) {
    // Leaves a clip open and a polyline unfinished, the two kinds of state that a fresh start has
    // to drop without writing them.
    const auto scribble = [this] {
        pdf->setClipRect(1, 1, 5, 5);
        pdf->continuePolyLine(0, 0, 10, 0, kRed, 1);
    };
    scribble();
    pdf->setBgColor(kTransparent);
    EXPECT_EQ(content(), "");

    scribble();
    // The bytes are no image, yet the size given with them still takes effect.
    pdf->loadStream(std::string_view("no image"), kPngImage, 30, 20);
    EXPECT_EQ(pdf->getWidth(), 30);
    EXPECT_EQ(content(), "");
}

TEST_F(PdfWriter, ImagesHaveAMaskOnlyForTransparency) {
    int pixels[] = {0x414243, 0x444546};
    // Two pixels do not fill a row of three, and the picture merged after them must still come
    // out.
    pdf->mergeBitMap(pixels, 3, 0, 0);
    pdf->mergeBitMap(pixels, 1, 0, 0);
    EXPECT_THAT(document(),
                AllOf(HasSubstr("/Width 1 /Height 2 "), HasSubstr("stream\nABCDEF\n"), Not(HasSubstr("/SMask"))));
    // The mask holds opacity, the inverse of the colour's top byte: 0x00 gives 0xFF, and 0x87
    // gives 255 - 135 = 120, which is the letter x.
    pixels[1] = toColor(0x87444546);
    pdf->mergeBitMap(pixels, 1, 0, 0);
    EXPECT_THAT(document(), AllOf(HasSubstr("stream\n\xFFx\n"), HasSubstr("/SMask 2 0 R")));
}

TEST_F(PdfWriter, ASymbolIsWrittenOnce) {
    const Owned<MetaDraw> symbol(MetaDraw::create(surface.get()));
    symbol->setSize(10, 20, kRed);
    pdf->defineSymbol(*symbol);
    pdf->mergeWithScaling(*symbol, 3, 4, 20, 10, 128);
    // Fully transparent, so nothing is written for it. The other two merges both refer to /X0.
    pdf->mergeWithScaling(*symbol, 3, 4, 20, 10, 255);
    pdf->mergeWithRotation(*symbol, 5, 6, 90);
    EXPECT_EQ(content(), "q /G0 gs 1 0 0 1 3 -4 cm 2 0 0 0.5 0 0 cm /X0 Do Q q 0 1 -1 0 5 -6 cm /X0 Do Q ");
}

TEST_F(PdfWriter, ColoursThatCannotBeShownPaintNothing) {
    // Two colours that refer to each other. Resolving them has to stop instead of going round for
    // ever.
    pdf->dashLineColor(kA, kB, 0x0101);
    pdf->transformedColor(kB, kA, {});
    fill(kA);
    // Four pixels do not make one row of five, and the gradient after this has no stops at all.
    pdf->patternColor(kA, kRedToBlue, 5, 1, 0, 0);
    fill(kA);
    pdf->linearGradientColor(kA, 0, 0, 9, 0, {}, false);
    fill(kA);
    EXPECT_EQ(content(), "");

    // One radius is 0, so the lighting has no extent and its base colour is painted plain.
    pdf->radialLightingColor(kA, kDarkToLight, kRed, 5, 5, 1, 0);
    fill(kA);
    EXPECT_EQ(content(), "q 1 0 0 rg " + kSquare + "f* Q ");
}

TEST_F(PdfWriter, TheOuterDashWinsAndZonesKeepTheirOwn) {
    pdf->dashLineColor(kA, kRed, 0x01020304);
    // The bytes of a dash are read from the high end, so 0x0506 is a dash of 5 and a gap of 6. It
    // replaces the pattern of the colour it wraps.
    pdf->dashLineColor(kB, kA, 0x0506);
    pdf->line(0, 0, 9, 0, kB, 1);
    EXPECT_THAT(content(), StartsWith("q 1 0 0 RG 0 J [ 5 6 ] 0 d 0.5"));

    pdf->dashLineColor(kA, kRed, 0x01020304);
    // The boundary at 250 lies past the 200 columns of the drawing. The dashed zone is left with a
    // width of 0 but is still written, and the black one starts afresh without a dash.
    pdf->zoneColor(kB, false, 250, kA, kBlack);
    pdf->line(0, 0, 9, 0, kB, 1);
    EXPECT_THAT(content(), AllOf(StartsWith("q 1 0 0 RG 0 J [ 1 2 3 4 ] 0 d 250 -100 0 100 re W n "),
                                 HasSubstr("Q q 0 0 0 RG 0 -100 250 100 re W n ")));
}

TEST_F(PdfWriter, GradientsAreWrittenOnceAndMaskedOnlyWhenTheirOpacityVaries) {
    const auto paintedTwice = [this](std::vector<int> table) {
        pdf->linearGradientColor(kA, 0, 0, 100, 0, table, false);
        fill(kA);
        fill(kA);
        return document();
    };
    const std::string opaque = paintedTwice({0, 0x404040, 256, 0x404040});
    EXPECT_THAT(opaque, AllOf(HasSubstr("/Coords[ 0.5 -0.5 100.5 -0.5 ]"), HasSubstr("/ExtGState << >>")));
    EXPECT_EQ(occurrences(opaque, "/PatternType"), 1);
    EXPECT_EQ(occurrences(opaque, "/FunctionType"), 1);

    // Both stops have the transparency 0x33, so a constant opacity of (255 - 51) / 255 = 0.8 does
    // the work of a mask.
    EXPECT_THAT(paintedTwice({0, 0x33FF0000, 256, 0x330000FF}),
                AllOf(HasSubstr("/CA 0.8 /ca 0.8"), Not(HasSubstr("/SMask"))));

    // The stop at 50 comes after the one at 100 and is moved up to it, so both bounds are 100 /
    // 400 = 0.25. The first /Encode is the colour: the transparent stop takes its neighbour's, so
    // red stays red and blue stays blue. The second is the opacity, falling to 0, rising at once
    // and then staying at 1.
    const std::string fading = paintedTwice({0, kRed, 100, kTransparent, 50, 0x0000FF, 400, 0x0000FF});
    EXPECT_THAT(fading, HasSubstr("/Bounds[ 0.25 0.25 ] /Encode[ 1 1 0 0 0 0 ]"));
    EXPECT_THAT(fading, HasSubstr("/Encode[ 1 0 0 1 1 1 ]"));
    EXPECT_EQ(occurrences(fading, "/SMask"), 2);
}

TEST_F(PdfWriter, OnlyTheMasksOfTextLoadTheSharedResources) {
    constexpr int kFading[] = {0, kRed, 256, kTransparent};
    FakeFace face;
    pdf->linearGradientColor(kA, 0, 0, 200, 0, kFading, false);
    fill(kA);
    fill(kA);
    write(face, U"A", kA);
    const std::string text = document();
    // The masks of the two squares name just the pattern they use, and the text mask refers to the
    // shared resource object.
    EXPECT_EQ(occurrences(text, "/Resources <</Pattern<< /P0 "), 2);
    EXPECT_EQ(occurrences(text, "/Resources 1 0 R /BBox"), 1);
    renderPdf(writeScratchFile("masks.pdf", text));  // A missing resource would be reported.
}

TEST_F(PdfWriter, LightingNeverBlendsBlackWithWhite) {
    // A table that goes from darkening to lightening needs an overlay that turns from one colour
    // into the other. The turn takes place in a strip 1 / 262144 wide at 128 / 256 = 0.5, where
    // the opacity is 0, so no mixture of the two is seen. Opacity at both ends is 128 / 255.
    pdf->linearLightingColor(kA, kDarkToLight, kRed, 0, 0, 100, 0, false);
    fill(kA);
    EXPECT_THAT(document(), AllOf(HasSubstr("/Coords[ 0 0 100 0 ]"),
                                  HasSubstr("/Bounds[ 0.5 0.5000038147 ] /Encode[ 0 0 0 1 1 1 ]"),
                                  HasSubstr("/Encode[ 0.5019607843 0 0 0 0 0.5019607843 ]")));
}

TEST_F(PdfWriter, TransformsComeAfterAPatternsOwnMatrix) {
    // Entries are in units of 1 / 4096, so this map changes nothing, and the pattern and its
    // transformed copy show the same matrix below.
    constexpr AffineMap kIdentity{4096, 0, 0, 0, 4096, 0};
    constexpr AffineMap kHalvedAndMoved{2048, 0, -4096, 0, 2048, -8192};
    pdf->patternColor(kA, kRedToBlue, 2, 2, 3, 5);
    pdf->transformedColor(kB, kA, kIdentity);
    fill(kA);
    fill(kB);
    EXPECT_EQ(occurrences(document(), "/Matrix[1 0 0 1 3 -5]"), 2);

    pdf->radialGradientColor(kA, 10, 20, 4, 12, kRedToBlue, false);
    pdf->transformedColor(kB, kA, kHalvedAndMoved);
    // A transform of a transform. Just the last colour is painted, so the chain has to end up in a
    // single matrix.
    pdf->transformedColor(kC, kB, kHalvedAndMoved);
    fill(kC);
    const std::string text = document();
    EXPECT_THAT(text, HasSubstr("/Matrix[4 0 0 12 6 -12]"));
    EXPECT_EQ(occurrences(text, "/Matrix"), 1);
}

TEST_F(PdfWriter, FacesWithoutAFileGetAStandardFont) {
    // The family is matched without regard to case. Symbol has no styled variants, and an unknown
    // family falls back to plain Helvetica even when it is styled.
    const std::tuple<const char*, bool, const char*> cases[] = {{"Times New Roman", false, "Times-Roman"},
                                                                {"TIMES", true, "Times-BoldItalic"},
                                                                {"Arial", true, "Helvetica-BoldOblique"},
                                                                {"Courier New", false, "Courier"},
                                                                {"\tSymbol", true, "Symbol"},
                                                                {"Other", true, "Helvetica"}};
    FakeFace face;
    for (const auto& [family, isStyled, baseFont] : cases) {
        face.family = family;
        face.isStyled = isStyled;
        write(face, U"a");
        EXPECT_THAT(document(), HasSubstr("/BaseFont /" + std::string(baseFont) + " /Encoding"));
    }
    // Characters that the encoding lacks become 00. U+100E9 is among them and must not be cut down
    // to its low byte, which would show it as E9.
    write(face, U"A\u20AC\u00E9\u0100\u2022\u0178\U000100E9");
    EXPECT_EQ(content(), "q 0 0 0 rg BT 1 0 0 1 120 -45 Tm /F0 13 Tf <4180E900819F00> Tj ET Q ");
}

TEST_F(PdfWriter, EachFaceOfAFileHasItsOwnFont) {
    FakeFace face;
    face.path = kDejaVuSans;
    // Going back to index 0 has to find the first font again, so three texts make two fonts.
    for (const int index : {0, 1, 0}) {
        face.index = index;
        write(face, U"A");
    }
    EXPECT_EQ(occurrences(document(), "/Subtype/Type0"), 2);
}

TEST_F(PdfWriter, SyntheticStylesHaveTheirOwnFontAndAnOutlineInTheTextColour) {
    FakeFace face;
    face.path = kDejaVuSans;
    write(face, U"A", kRed);
    // The slant is the 0.25 in the text matrix, and 2 Tr strokes the outline as well as filling
    // it. That is why the stroke colour has to be set along with the fill colour.
    face.isSynthetic = true;
    write(face, U"A", kRed);
    EXPECT_EQ(content(),
              "q 1 0 0 rg BT 1 0 0 1 120 -45 Tm /F0 13 Tf <0024> Tj ET Q "
              "q 1 0 0 rg 1 0 0 RG BT 1 0 0.25 1 120 -45 Tm 2 Tr /F1 13 Tf <0024> Tj ET Q ");
}

}  // namespace
}  // namespace plotwerk::test
