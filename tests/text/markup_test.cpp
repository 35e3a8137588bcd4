/*
 * Checks the markup reader from the outside in: splitting text into segments at structural tags,
 * taking characters and tags, then interpreting the attributes of blocks, fonts and images. The
 * take functions shorten the view they are given, so repeated calls walk through the text. The
 * parsers turn attribute lists into plain values, with defaults or limits for input they cannot
 * use.
 */
#include <gmock/gmock.h>

#include "support/system.h"
#include "text/markup/block_style.h"
#include "text/markup/font_style.h"
#include "text/markup/image_source.h"
#include "text/markup/markup_scanner.h"

namespace plotwerk {
namespace {

using testing::FieldsAre;

TEST(Markup, SegmentsEndAtLineBlockAndImageTags) {
    using enum MarkupSegment::End;
    // The last column is what must be left in the view. Tag names match in either case and with
    // blanks around them. Font and unknown tags stay in the text for a later step, "<<*" is an
    // escaped opening, and an unclosed tag reaches to the end.
    const struct {
        const wchar_t* markup;
        const wchar_t* text;
        MarkupSegment::End end;
        const wchar_t* rest;
    } cases[] = {
        {L"a\nb<*br*>", L"a", LineBreak, L"b<*br*>"},
        {L"a<* BR *>b", L"a", LineBreak, L"b"},
        {L"a<*brx*><*/font*><*size=\n9*>b", L"a<*brx*><*/font*><*size=\n9*>b", TextEnd, L""},
        {L"a<<*br*>b", L"a<<*br*>b", TextEnd, L""},
        {L"<*block,width=5*>b", L"", BlockStart, L"b"},
        {L"a<*/*>b", L"a", BlockEnd, L"b"},
        {L"a<*/Block*>b", L"a", BlockEnd, L"b"},
        {L"a<*img=x.png", L"a", Image, L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.markup);
        std::wstring_view markup = c.markup;
        const MarkupSegment segment = takeSegment(markup);
        EXPECT_EQ(segment.text, c.text);
        EXPECT_EQ(segment.end, c.end);
        EXPECT_EQ(markup, c.rest);
    }
}

TEST(Markup, TakesSurrogatePairsAsOneCharacter) {
    // The first two cases are the same character, written as two units or as one. A surrogate
    // without its partner, or a pair in the wrong order, passes through unchanged. "<<*" gives the
    // two characters "<*".
    const std::pair<const wchar_t*, std::u32string> cases[] = {
        {L"\xD834\xDD1Ez", U"\U0001D11Ez"},
        {L"\U0001D11E", U"\U0001D11E"},
        {L"\xD834<<*", U"\xD834<*"},
        {L"\xDD1E\xD834", U"\xDD1E\xD834"},
    };
    for (const auto& [markup, characters] : cases) {
        std::u32string taken;
        // The loop ends because takeCharacter removes what it returns from the view.
        for (std::wstring_view rest = markup; !rest.empty();) taken += takeCharacter(rest);
        EXPECT_EQ(taken, characters);
    }
    std::wstring_view markup = L"<*font=\xD834\xDD1E*>";
    EXPECT_EQ(takeTag(markup), "font=\U0001D11E");
}

TEST(Markup, ReadsBlockAttributesInAnyLocale) {
    const test::DecimalCommaLocale locale;
    const BlockStyle style = BlockStyle::parse(
        "block, HAlign =Centered,valign=absmiddle,size=30,height=010,linespacing=1.5,"
        "bgcolor=80ff0000,rtl=1,angle=nan,truncate=x,widths=1");
    EXPECT_EQ(style.horizontalAlign, BlockStyle::Align::Center);
    EXPECT_EQ(style.verticalAlign, BlockStyle::Align::AbsoluteCenter);
    // size sets both the width and its maximum. "010" is read here as decimal 10, and "widths" is
    // not mistaken for width.
    EXPECT_EQ(std::tie(style.width, style.maxWidth, style.height, style.maxLines), std::tuple(30, 30, 10, 0));
    EXPECT_EQ(std::tie(style.lineSpacing, style.angle), std::tuple(1.5, 0));
    EXPECT_EQ(style.color, toColor(0x80FF0000));
    EXPECT_EQ(style.direction, TextDirection::RightToLeft);

    // One value, rounded, serves all four sides. With several, the sides not given become 0 and a
    // fifth value is ignored. A later attribute replaces an earlier one, so the bare "margin"
    // resets the 3 to 0.
    EXPECT_THAT(BlockStyle::parse("margin=2.5").margins, FieldsAre(3, 3, 3, 3));
    EXPECT_THAT(BlockStyle::parse("margin=2 4").margins, FieldsAre(2, 4, 0, 0));
    EXPECT_THAT(BlockStyle::parse("margin=1 2 3 4 5").margins, FieldsAre(1, 2, 3, 4));
    EXPECT_THAT(BlockStyle::parse("margin=3,margin").margins, FieldsAre(0, 0, 0, 0));
}

TEST(Markup, FontTagsSaveChangeAndRestoreTheStyle) {
    FontStyle start;
    start.size = {12, 8};
    FontStyleStack styles(start);
    // A reference, so the checks below see the style after each applyTag.
    const FontStyle& style = styles.current();

    styles.applyTag("font= times.ttf ,sub,color=FF0000,underline=0x10,xoffset=010");
    EXPECT_EQ(style.name, "times.ttf");
    EXPECT_THAT(style.size, FieldsAre(8, 5.5));
    // Unlike block sizes, these numbers follow C notation: 0x10 is 16 and 010 is 8.
    EXPECT_EQ(std::tie(style.yOffset, style.color, style.underline, style.xOffset), std::tuple(-3, 0xFF0000, 16, 8));

    // The first /font restores the style saved by font=; the second finds nothing saved and
    // changes nothing.
    styles.applyTag("/font,/font");
    EXPECT_EQ(std::tie(style.name, style.yOffset, style.color), std::tuple("", 0, Glyph::kTextColor));
    // No font= came before, so /font leaves the superscript in place.
    styles.applyTag("size=20,super,/font");
    EXPECT_THAT(style.size, FieldsAre(13, 0));
    EXPECT_EQ(style.yOffset, 5);
    styles.applyTag("height=5000,width=4095.5");
    EXPECT_THAT(style.size, FieldsAre(100, 4095.5));
}

TEST(Markup, ImageValuesNameShapesSymbolsOrFiles) {
    using enum ImageSource::Kind;
    // The code is the symbol number plus 4096 times its parameter. "@polygon2 7.9" cuts 7.9 to 7,
    // and "@polygon(1e99)" is held at 100. Crosses take a fraction: 0.25 * 4096 = 1024, and 2 is
    // capped at 4095. Without a parameter, star uses 5 and cross one half. A backslash makes the @
    // part of a file name.
    const std::pair<const char*, ImageSource> cases[] = {
        {"", {Blank, 0, ""}},
        {"@@12", {Shape, 12, ""}},
        {"@ Square", {Symbol, 1, ""}},
        {"@star", {Symbol, 13 + 5 * 4096, ""}},
        {"@polygon2 7.9", {Symbol, 12 + 7 * 4096, ""}},
        {"@polygon(1e99)", {Symbol, 11 + 100 * 4096, ""}},
        {"@star(-3)", {Symbol, 13, ""}},
        {"@cross", {Symbol, 8 + 2048 * 4096, ""}},
        {"@cross(0.25)", {Symbol, 8 + 1024 * 4096, ""}},
        {"@cross2(2)", {Symbol, 9 + 4095 * 4096, ""}},
        {"@square.png", {SharedFile, 0, "@square.png"}},
        {"\\@star", {SharedFile, 0, "@star"}},
        {"*a.png", {PrivateFile, 0, "a.png"}},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_THAT(ImageSource::parse(value), FieldsAre(expected.kind, expected.code, expected.fileName)) << value;
    }
}

}  // namespace
}  // namespace plotwerk
