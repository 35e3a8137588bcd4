// Whole PDF documents, read by independent programs.
#include <gmock/gmock.h>

#include <string>

#include "base/color.h"
#include "base/geometry.h"
#include "draw/backend.h"
#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

using testing::ContainsRegex;
using testing::HasSubstr;

// Has outside programs render PDF documents of drawings or read their text, and checks what comes
// back, chiefly against the raster of the same drawing. writePdf leaves the document in a scratch
// file, renderPdf checks its form and turns it into a PNG, and pictureDistance measures the
// difference. Drawings with far coordinates go through heldPicture, which looks at the written
// numbers before a renderer gets the file. Other tests search the output of the font and text
// tools, or the expanded document.
std::string writePdf(DrawArea& area, const std::string& fileName = "scene.pdf") {
    const std::string path = scratchPath(fileName);
    EXPECT_TRUE(area.outPDF(path.c_str()));
    return path;
}

class PdfScene : public testing::TestWithParam<Scene> {};

TEST_P(PdfScene, LooksLikeTheRaster) {
    // Lives to the end of the test, so the document is drawn and written under it. PDF takes a
    // point as its decimal separator whatever the locale.
    const DecimalCommaLocale locale;
    const Owned<DrawArea> area = GetParam().draw();
    EXPECT_LE(pictureDistance(*area, renderPdf(writePdf(*area))), kSamePicture);
}

// Both calls of allScenes() must give the same container, as the two iterators form one range. The
// printed scene becomes the test's name, so it has to be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(All, PdfScene, testing::ValuesIn(allScenes().begin(), allScenes().end()),
                         testing::PrintToStringParamName());

/// The picture of a document whose numbers readers hold; null for one they may take minutes over.
Owned<DrawArea> heldPicture(const std::string& path) {
    const double largest = largestNumberIn(readFile(path));
    // An ASSERT cannot be used in a function that returns a value, so the failure is noted here
    // and callers have to check for null.
    EXPECT_LE(largest, kLargestHeldReal);
    return largest <= kLargestHeldReal ? loadPicture(renderPdf(path)) : nullptr;
}

Owned<DrawArea> showHeldPdf(DrawArea& area, const std::string& stem) {
    return heldPicture(writePdf(area, stem + ".pdf"));
}

class PdfFarDrawing : public testing::TestWithParam<FarDrawing> {};

TEST_P(PdfFarDrawing, HoldsItsNumbersAndShowsAsOnTheRaster) {
    const Owned<DrawArea> area = GetParam().onPage();
    const Owned<DrawArea> picture = heldPicture(writePdf(*area));
    ASSERT_TRUE(picture);
    EXPECT_LE(pictureDistance(*area, *picture, {0, 0, 159, 119}), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, PdfFarDrawing, testing::ValuesIn(farDrawings().begin(), farDrawings().end()),
                         [](const auto& info) { return std::string(info.param.name); });
// A prefix of its own lets this list hold a name that the list above has too.
INSTANTIATE_TEST_SUITE_P(PastHeldReals, PdfFarDrawing,
                         testing::ValuesIn(drawingsPastHeldReals().begin(), drawingsPastHeldReals().end()),
                         [](const auto& info) { return std::string(info.param.name); });

// Their one-pixel outlines keep these off the raster by a little more than the tolerance, so they are held against the
// same shapes ending within the reach of the page, which are written whole.
TEST(PdfPicture, LinesAndRectanglesReachingFarShowAsThoseEndingNearby) {
    const auto picture = [](double end, const char* stem) {
        return showHeldPdf(*whitePage({160, 120}, [end](DrawArea& area) { drawLinesAndRectangles(area, end); }), stem);
    };
    const Owned<DrawArea> cut = picture(kFar, "cut");
    // On a page 160 wide the reach ends at 160 + 4096 = 4256, so 4000 lies inside it.
    const Owned<DrawArea> whole = picture(4000, "whole");
    ASSERT_TRUE(cut && whole);
    // Both pictures come from the same renderer, so its differences from the raster cancel out and
    // the limit can be 1 instead of kSamePicture.
    EXPECT_LE(pictureDistance(*cut, *whole, {0, 0, 159, 119}), 1);
}

TEST(PdfPicture, DashedLineCutAtTheReachOfThePageKeepsItsPattern) { expectCutDashedLineToKeepItsPattern(showHeldPdf); }

TEST(PdfPicture, DashedChainsCutAtTheReachOfThePageKeepTheirPattern) {
    expectCutDashedChainsToKeepTheirPattern(showHeldPdf);
}

TEST(PdfPicture, ToleranceNoticesAMissingLine) {
    const Owned<DrawArea> area = allScenes().front().draw();
    const std::string picture = renderPdf(writePdf(*area));
    // Drawn after the document was written, so that only the raster has this line.
    area->line(240, 180, 300, 180, kBlack);
    EXPECT_GT(pictureDistance(*area, picture), kSamePicture);
}

/// The centre of the ink of a picture: its pixels weighted by how much darker than white they are.
PointF centreOfInk(DrawArea& picture) {
    const IntArray pixels = picture.getPixels();
    double sum = 0;
    PointF weighted{0, 0};
    for (int i = 0; i < countOf(pixels); ++i) {
        // Red stands for all channels: white gives 0, black 255 and 0x2040D0 gives 255 - 0x20 =
        // 223.
        const double ink = 255 - redOf(pixels[i]);
        sum += ink;
        weighted = weighted + PointF{ink * (i % picture.getWidth()), ink * (i / picture.getWidth())};
    }
    // Needs at least one pixel with ink, since the sum is 0 for a white picture.
    return weighted * (1 / sum);
}

TEST(PdfPicture, ShearsAndTurnsAboutPixelCentresAsTheRasterDoes) {
    // Two shears and a quarter turn. The turn swaps 0 and 159, the centres of the outermost pixels
    // of a 160-pixel side; about pixel corners the pair would be 0 and 160, and the result would
    // be a whole pixel off, well past the 0.25 allowed below.
    constexpr AffineMap kMaps[] = {{1, 2, 0, 0, 1, 0}, {1, 0, 0, 1.5, 1, -40}, {0, 1, 0, -1, 0, 159}};
    for (const auto& [a, b, c, d, e, f] : kMaps) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(160, 160, kWhite);
        area->rect(8, 40, 47, 79, 0x2040D0, 0x2040D0);
        area->rect(48, 8, 63, 23, kBlack, kBlack);
        area->affineTransform(a, b, c, d, e, f, kWhite, 1, 1);
        const Owned<DrawArea> shown(DrawArea::create());
        ASSERT_TRUE(shown->loadPNG(renderPdf(writePdf(*area)).c_str()));
        const PointF drawn = centreOfInk(*area);
        const PointF rendered = centreOfInk(*shown);
        EXPECT_NEAR(rendered.x, drawn.x, 0.25) << b << ", " << d;
        EXPECT_NEAR(rendered.y, drawn.y, 0.25) << b << ", " << d;
    }
}

TEST(PdfPicture, EmbedsSubsetsAndGivesTheLabelsBack) {
    // Parentheses and the backslash have a meaning of their own in PDF strings, so the first label
    // fails if they are written bare.
    constexpr const char* kLabels[] = {"Price (net) \\ 5 €", "Ωμέγα Жук", "Ǖ"};
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(320, 200, kWhite);
    area->text(kLabels[0], "arial.ttf", 12, 10, 10, kBlack);
    area->text(kLabels[1], "arial.ttf", 18, 10, 50, kBlack);
    area->text(kLabels[2], kDejaVuSans, 60, 10, 100, kBlack);  // A composite of a composite.
    const std::string path = writePdf(*area);

    const std::string fonts = runCommand("pdffonts " + path).output;
    // Three labels but two fonts: both texts in arial.ttf share one.
    EXPECT_EQ(occurrences(fonts, "CID TrueType"), 2) << fonts;
    // Six capitals and a plus sign mark a subset. The three columns of yes say that the font is
    // embedded, is a subset and has a map back to Unicode.
    EXPECT_THAT(fonts, ContainsRegex("[A-Z]{6}\\+LiberationSans +CID TrueType +Identity-H +yes yes yes"));
    EXPECT_THAT(fonts, ContainsRegex("[A-Z]{6}\\+DejaVuSans +CID TrueType +Identity-H +yes yes yes"));
    EXPECT_LT(readFile(path).size(), 40'000u);

    const std::string text = runCommand("pdftotext " + path + " -").output;
    for (const char* label : kLabels) EXPECT_THAT(text, HasSubstr(label));
    EXPECT_LE(pictureDistance(*area, renderPdf(path)), 2 * kSamePicture);  // Hinting moves the edges of large letters.
}

TEST(PdfPicture, ShowsAndGivesBackCharactersAboveTheBasicPlane) {
    // \U takes exactly eight digits, so the final B is a letter of its own. Characters past U+FFFF
    // need two UTF-16 units in the map that text is read back through.
    constexpr const char* kLabel = "A\U00010300\U0001D306B";  // An Old Italic letter and a tetragram.
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(320, 100, kWhite);
    area->text(kLabel, kDejaVuSans, 48, 10, 10, kBlack);
    const std::string path = writePdf(*area);

    EXPECT_THAT(runCommand("pdftotext " + path + " -").output, HasSubstr(kLabel));
    EXPECT_LE(pictureDistance(*area, renderPdf(path)), 2 * kSamePicture);  // Hinting moves the edges of large letters.
}

TEST(PdfPicture, HostileInputStillGivesAWellFormedDocument) {
    const Owned<DrawArea> area = kHostileScene.draw();
    area->affineTransform(1e30, 0, 0, 0, 1, 0, kWhite, 1, 1);
    // Besides numbers that are not finite, ")>>" would end a string and a dictionary if it were
    // copied out, and 1e-320 is so small that dividing by it overflows.
    area->setOutputOptions("width=inf; pageheight=1e30; leftx=nan; topy=)>>; dpi=1e-320");
    const std::string path = writePdf(*area);
    expectWellFormedPdf(path);
    // Numbers inside compressed streams would escape the search below.
    const std::string document = expandPdf(readFile(path));
    for (const char* word : {" nan ", "-nan ", " inf ", "-inf ", "e+30 "})
        EXPECT_EQ(occurrences(document, word), 0) << word;
}

}  // namespace
}  // namespace plotwerk::test
