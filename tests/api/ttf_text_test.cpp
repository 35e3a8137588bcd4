/*
 * Measures and draws texts through the C interface. The first test builds its texts from image
 * tags of known size, so the expected numbers do not depend on a font. The second draws a text as
 * pixels, SVG and PDF and compares the outputs, because the bytes of a text must decode to the
 * same characters in each of them. It runs xmllint and pdftotext, which have to be installed.
 */
#include "plotwerk/ttf_text.h"

#include <gmock/gmock.h>

#include <clocale>
#include <string>
#include <vector>

#include "plotwerk/draw.h"
#include "vector/pdf_reading.h"

namespace plotwerk::test {
namespace {

TEST(FlatText, IsMeasuredAndDrawnByItsAlignmentPoint) {
    constexpr int kRed = 0xFF0000, kWhite = 0xFFFFFF, kBottomRight = 3;
    DrawArea* area = CDrawArea_create();
    CDrawArea_setSize(area, 60, 60, kWhite);

    TTFText* text = CDrawArea_text3(area, "<*block,bgcolor=FF0000,linespacing=2*><*img,width=30,height=7*>", "", 10);
    EXPECT_EQ(CTTFText_getWidth(text), 30);
    EXPECT_EQ(CTTFText_getHeight(text), 7);
    // The line is 7 pixels high and the line spacing is 2, which gives 14.
    EXPECT_EQ(CTTFText_getLineDistance(text), 14);
    // The point is the bottom right corner, so the block of 30 by 7 covers x from 20 to 49 and y
    // from 40 to 46. Row 40 is therefore red and row 39 still white.
    CTTFText_draw(text, 49, 46, 0, kBottomRight);
    CTTFText_destroy(text);
    EXPECT_EQ(CDrawArea_getPixel(area, 25, 40), kRed);
    EXPECT_EQ(CDrawArea_getPixel(area, 25, 39), kWhite);

    text = CDrawArea_text3w(area, L"<*img,size=5*>\n<*img,size=8*>", nullptr, 10);
    // The heights of both lines add up, 5 + 8, while the line height is that of the first line
    // alone.
    EXPECT_EQ(CTTFText_getHeight(text), 13);
    EXPECT_EQ(CTTFText_getLineHeight(text), 5);
    CDrawArea_close(area, text);

    CDrawArea_destroy(area);
}

/// A line of text as the flat interface draws it, in pixels and as SVG and PDF files.
struct DrawnText {
    std::vector<int> pixels;
    std::string svg;
    std::string pdfPath;
};

DrawnText drawText(const char* text, const std::string& name) {
    constexpr int kWidth = 200, kHeight = 40;
    DrawArea* area = CDrawArea_create();
    CDrawArea_setSize(area, kWidth, kHeight, 0xFFFFFF);
    CDrawArea_text(area, text, kDejaVuSans, 16, 4, 4, 0);
    DrawnText drawn{.svg = {}, .pdfPath = scratchPath(name + ".pdf")};
    // Pixels are collected row by row in a fixed order, so two drawings can be compared as plain
    // vectors.
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) drawn.pixels.push_back(CDrawArea_getPixel(area, x, y));
    const std::string svgPath = scratchPath(name + ".svg");
    EXPECT_TRUE(CDrawArea_outSVG(area, svgPath.c_str(), nullptr));
    EXPECT_TRUE(CDrawArea_outPDF(area, drawn.pdfPath.c_str()));
    CDrawArea_destroy(area);
    expectQuietSuccess("xmllint --noout --nonet " + svgPath);
    expectWellFormedPdf(drawn.pdfPath);
    drawn.svg = readFile(svgPath);
    return drawn;
}

TEST(FlatText, ReadsSurrogatesAndLongFormsAsCharactersAndOnlyOverlongFormsAsLatin1) {
    ASSERT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C") << "a locale could read the text in its own way";

    // The smiley as two surrogates of three bytes each, as some writers of UTF-8 give it, is the smiley.
    const DrawnText pair = drawText("caf\xC3\xA9 \xED\xA0\xBD\xED\xB8\x80", "pair");
    // The same smiley in its regular form of four bytes serves as the reference.
    const DrawnText utf8 = drawText("caf\xC3\xA9 \xF0\x9F\x98\x80", "utf8");
    EXPECT_TRUE(pair.pixels == utf8.pixels);
    EXPECT_THAT(pair.svg, testing::HasSubstr(">caf\u00E9 \U0001F600</text>"));
    EXPECT_THAT(runCommand("pdftotext " + pair.pdfPath + " -").output, testing::HasSubstr("caf\u00E9 \U0001F600"));
    EXPECT_EQ(readFile(renderPdf(pair.pdfPath)), readFile(renderPdf(utf8.pdfPath)));

    const std::pair<const char*, const char*> cases[] = {
        {"caf\xC3\xA9 \xF8\x88\x80\x80\x80", "caf\u00E9 \uFFFD"},      // Beyond Unicode.
        {"caf\xC3\xA9 \xED\xA0\xBD x", "caf\u00E9 \uFFFD x"},          // A lone surrogate is no XML character.
        {"caf\xC3\xA9 \xC0\xBC*b", "caf\u00C3\u00A9 \u00C0\u00BC*b"},  // "<" in two bytes is no UTF-8.
    };
    for (const auto& [text, shown] : cases) {
        // The bracket before and the closing tag after pin down the entire content of the element,
        // so a stray extra character on either side fails.
        EXPECT_THAT(drawText(text, "case").svg, testing::HasSubstr(std::string(">") + shown + "</text>"))
            << testing::PrintToString(text);
    }
}

}  // namespace
}  // namespace plotwerk::test
