// Reading, subsetting and describing TrueType fonts, on small ones that are made here.
#include <gmock/gmock.h>

#include <random>

#include "base/stream.h"
#include "pdf_reading.h"
#include "vector/pdf/fonts/ttf_font_objects.h"
#include "vector/pdf/pdf_document.h"

namespace plotwerk::test {
namespace {

using namespace std::string_literals;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

using Tables = std::map<std::string, std::string>;

/// Big-endian, 16 bits each.
std::string words(std::initializer_list<int> values) {
    // A negative value comes out in two's complement, so -400 becomes FE 70. Bits above the lowest
    // sixteen are dropped, so larger values need longWord().
    std::string bytes;
    for (const int value : values) bytes += {static_cast<char>(value >> 8), static_cast<char>(value)};
    return bytes;
}

std::string longWord(size_t value) { return words({static_cast<int>(value >> 16), static_cast<int>(value & 0xFFFF)}); }

/// Zeros, but for some 16-bit fields by their offset.
std::string table(size_t size, const std::map<int, int>& fields) {
    // Each field overwrites two of the zeros. An offset past the end makes replace() throw.
    std::string bytes(size, '\0');
    for (const auto& [offset, value] : fields) bytes.replace(offset, 2, words({value}));
    return bytes;
}

std::string cmapWith(const std::string& subtable, int platform = 3, int encoding = 1) {
    // The header takes 4 bytes and its single record 8, so the subtable starts at offset 12.
    return words({0, 1, platform, encoding, 0, 12}) + subtable;
}

/// The last table, "name" if there is one, ends with the file. `start` is where the font will lie in a collection.
std::string fontFile(const Tables& tables, size_t start = 0) {
    // The map keeps its tags sorted, capitals before small letters. Offsets count from the start
    // of the file, past 12 bytes of header and 16 for each record, so the first of seven tables
    // lies at 124. Checksums stay zero and tables are not padded.
    std::string directory = words({1, 0, static_cast<int>(tables.size()), 0, 0, 0});
    std::string data;
    for (const auto& [tag, bytes] : tables) {
        directory +=
            tag + longWord(0) + longWord(start + 12 + 16 * tables.size() + data.size()) + longWord(bytes.size());
        data += bytes;
    }
    return directory + data;
}

const std::string kSimple = words({1, 0, 0, 0, 0, 7});
// The flags 0x29 announce offsets of a word each, a scale and a further component, so a reader has
// to skip three words to reach the second one.
std::string composite(int first, int second) { return words({-1, 0, 0, 0, 0, 0x29, first, 0, 0, 0, 0, second, 0}); }

/// "A" to "D" are glyphs 1 to 4. Glyph 1 is made of itself and 3, and that of the last glyph and one that is missing.
Tables smallFont() {
    // The em is 2000 units. Only three widths are stored for five glyphs, so glyphs 3 and 4 share
    // the last one, 1201. "loca" counts in units of two bytes: a simple glyph adds 6 and a
    // composite 13.
    return {{"OS/2", table(96, {{68, 1600}, {70, -400}, {84, 77}, {88, 1400}})},
            {"cmap", cmapWith(words({6, 0, 0, 'A', 4, 1, 2, 3, 4}))},
            {"glyf", kSimple + composite(1, 3) + kSimple + composite(4, 99) + kSimple},
            {"head", table(54, {{18, 2000}, {36, -20}, {38, -400}, {40, 2000}, {42, 1800}, {44, 2}})},
            {"hhea", table(36, {{4, 1800}, {6, -200}, {18, 4}, {20, 1}, {34, 3}})},
            {"hmtx", words({1000, 0, 2000, 0, 1201, 0})},
            {"loca", words({0, 6, 19, 25, 38, 44})}};
}

std::string documentWith(const TTFFile& file, const GlyphChars& used) {
    PDFDocument document;
    document.addFont(writeTTFFontObjects(file, document, used));
    nqv::ostrstream out;
    document.write(out, document.addForm({1, 1}, " "), {{9, 9}, {}, {1, 1}});
    return std::string(out.view());
}

std::string describe(const Tables& tables) {
    return documentWith(TTFFile(fontFile(tables), 0), {{1, 'A'}, {2, 'B'}, {4, 'D'}});
}

TEST(TrueType, ReadsEachKindOfCharacterMapUpToTheEndOfTheFile) {
    // Formats 0, 4, 4 with a glyph array, 6 and 12, all taking A to 5 and B to 6. Their length
    // fields are zero, so the reader cannot rely on those. In the third, the array holds 0, 4, 5
    // and the delta is 1: A gives 4 + 1, while the 0 of @ stays 0. 0x10041 would be A if it were
    // cut to 16 bits.
    const std::string cases[] = {cmapWith(table(6 + 'A', {}) + "\x05\x06", 1, 0),
                                 cmapWith(words({4, 0, 0, 2, 0, 0, 0, 'B', 0, 'A', 5 - 'A', 0})),
                                 cmapWith(words({4, 0, 0, 2, 0, 0, 0, 'B', 0, '@', 1, 2, 0, 4, 5})),
                                 cmapWith(words({6, 0, 0, 'A', 2, 5, 6})),
                                 cmapWith(words({12, 0, 0, 0, 0, 0, 0, 1, 0, 'A', 0, 'B', 0, 5}))};
    for (const std::string& cmap : cases) {
        const TTFFile file(fontFile({{"cmap", cmap}}), 0);
        EXPECT_THAT((std::array{file.glyphOf('@'), file.glyphOf('A'), file.glyphOf('B'), file.glyphOf('C'),
                                file.glyphOf(0x10041)}),
                    testing::ElementsAre(0, 5, 6, 0, 0));
    }
    // A font whose only map is for symbols, platform 3 with encoding 0, is refused by parse().
    EXPECT_EQ(TTFFile::parse(fontFile({{"cmap", cmapWith(words({6, 0, 0, 'A', 1, 5}), 3, 0)}}), 0), nullptr);
}

/// A subtable of format 12 with groups of first code, last code and first glyph.
std::string groupTable(std::initializer_list<std::array<size_t, 3>> groups) {
    std::string table = words({12, 0, 0, 0, 0, 0}) + longWord(groups.size());
    for (const auto& group : groups) table += longWord(group[0]) + longWord(group[1]) + longWord(group[2]);
    return table;
}

TEST(TrueType, MapsCharactersAboveTheBasicPlaneAndGivesThemBackAsSurrogatePairs) {
    const std::string basic = words({6, 0, 0, 'A', 1, 5});
    // The second subtable counts only above 0xFFFF: A stays 5 and B stays 0, although its last
    // group has both. Where groups overlap the later one wins, so 0x10042 is 9 and not 8. The
    // group that runs past 0x10FFFF is cut off there.
    const std::string whole =
        groupTable({{0x10041, 0x10042, 7}, {0x10042, 0x10042, 9}, {0x10FFFF, 0x110005, 11}, {'A', 'B', 3}});
    const TTFFile file(fontFile({{"cmap", words({0, 2, 3, 1, 0, 20, 3, 10, 0, 20 + 12}) + basic + whole}}), 0);
    EXPECT_THAT((std::array{file.glyphOf('A'), file.glyphOf('B'), file.glyphOf(0x10041), file.glyphOf(0x10042),
                            file.glyphOf(0x10043), file.glyphOf(0x10FFFF), file.glyphOf(0x110000)}),
                testing::ElementsAre(5, 0, 7, 9, 0, 11, 0));

    // One group spans both planes: 0xFFFE is 20 + 14 and 0x10001 is 20 + 17, but 0xFFFF itself
    // stays unmapped.
    const TTFFile crossing(fontFile({{"cmap", cmapWith(groupTable({{0xFFF0, 0x10001, 20}}))}}), 0);
    EXPECT_THAT((std::array{crossing.glyphOf(0xFFFE), crossing.glyphOf(0xFFFF), crossing.glyphOf(0x10001)}),
                testing::ElementsAre(34, 0, 37));

    // 0x1D11E less 0x10000 is 0xD11E. Its upper ten bits, 0x34, give D834 and its lower ten,
    // 0x11E, give DD1E.
    EXPECT_THAT(expandPdf(documentWith(TTFFile(fontFile(smallFont()), 0), {{1, 'A'}, {2, 0x1D11E}})),
                HasSubstr("<0001> <0041>\n<0002> <D834DD1E>\n"));
}

TEST(TrueType, GivesUpOnEndlesslyOverlappingGroups) {
    std::string groups = words({12, 0, 0, 0, 0, 0}) + longWord(100'000);
    // Walking all of these would take over six billion steps. The last group would turn glyph 1
    // into 9, so the answer 1 shows that the reader stopped before it.
    for (int i = 1; i < 100'000; ++i) groups += words({0, 0, 0, 0xFFFF, 0, 1});
    groups += words({0, 0, 0, 0, 0, 9});
    EXPECT_EQ(TTFFile(fontFile({{"cmap", cmapWith(groups)}}), 0).glyphOf(0), 1);
}

TEST(TrueType, PicksAFontOfACollection) {
    const auto font = [](int glyph, size_t start) {
        return fontFile({{"cmap", cmapWith(words({6, 0, 0, 'A', 1, glyph}))}}, start);
    };
    // The collection's header is 20 bytes long. The start changes only the offsets written into a
    // font and not its size, so the first font can be measured with any start.
    const size_t second = 20 + font(1, 0).size();
    const std::string collection =
        "ttcf" + words({1, 0, 0, 2, 0, 20}) + longWord(second) + font(1, 20) + font(2, second);
    // An index outside the collection, here 2 or -1, falls back to the first font.
    for (const auto& [index, glyph] : {std::pair{0, 1}, {1, 2}, {2, 1}, {-1, 1}}) {
        EXPECT_EQ(TTFFile(collection, index).glyphOf('A'), glyph) << index;
    }
}

TEST(TrueType, CacheKeepsFontsAndRetriesFailuresAfterTenSeconds) {
    TTFFileCache cache;
    const std::string path = writeScratchFile("late.ttf", "not yet a font");
    EXPECT_EQ(cache.load(path, 0, 100), nullptr);
    writeScratchFile("late.ttf", fontFile(smallFont()));
    // The file is sound by now, but the failure noted at 100 still holds at 109. A font once
    // loaded comes back as the same object, however late.
    EXPECT_EQ(cache.load(path, 0, 109), nullptr);
    const auto file = cache.load(path, 0, 110);
    EXPECT_NE(file, nullptr);
    EXPECT_EQ(cache.load(path, 0, 9999), file);
}

TEST(TrueType, SubsetKeepsComponentsOfComponents) {
    // Glyph 1 brings in 3, and 3 brings in 4. That 1 names itself must not loop, and the missing
    // 99 is passed over. Glyph 0 is kept too, while the unused 2 becomes empty, which is why 19
    // stands twice in "loca". Glyphs keep their numbers.
    const TTFFile subset(buildTTFSubset(TTFFile(fontFile(smallFont()), 0), {{1, 'A'}}), 0);
    ASSERT_TRUE(subset.table("glyf") && subset.table("loca") && subset.table("hmtx"));
    EXPECT_EQ(subset.table("glyf")->content(), kSimple + composite(1, 3) + composite(4, 99) + kSimple);
    EXPECT_EQ(subset.table("loca")->content(), words({0, 6, 19, 19, 32, 38}));
    // The checksum adds up 32-bit words, here the pairs 0 6, 19 19 and 32 38.
    EXPECT_EQ(subset.table("loca")->checksum, (19u + 32) << 16 | (6 + 19 + 38));
}

TEST(TrueType, DescribesTheFontInThousandthsOfAnEm) {
    Tables font = smallFont();
    // Units are halved, as the em is 2000: the width 1201 becomes 601. Glyph 1 is 1000 wide, the
    // default in PDF, and so is not listed. A caret that rises 4 for a run of 1 leans by 14
    // degrees.
    EXPECT_THAT(describe(font),
                AllOf(HasSubstr("+Unknown-Font /Flags 96 /FontBBox[ -10 -200 1000 900 ] /Ascent 800 /Descent -200 "
                                "/CapHeight 700 /ItalicAngle -14 /StemV 0 /FontFile2"),
                      HasSubstr("/W[ 2[601] 4[601] ]")));
    // "OS/2" now ends before its descender, so the heights come from "hhea". With no em given they
    // are scaled by 2048: 1800 becomes 879.
    font["OS/2"].resize(70);
    font["head"] = table(54, {});
    font["hhea"].replace(34, 2, words({0}));
    EXPECT_THAT(describe(font), AllOf(HasSubstr("/Ascent 879 /Descent -98 /CapHeight 750"), Not(HasSubstr("/W["))));
}

TEST(TrueType, NamesCannotBreakOutOfTheirDictionary) {
    Tables font = smallFont();
    // The literal's suffix keeps the zero byte in the string. That byte is dropped from the name,
    // and the other special ones are written as # and two hex digits.
    font["name"] = words({0, 1, 18, 1, 0, 0, 6, 9, 0}) + "a b\0/>>#\xE9"s;
    EXPECT_EQ(occurrences(describe(font), "+a#20b#2F#3E#3E#23#E9 "), 3);
    font["name"] = words({0, 1, 18, 3, 1, 0x409, 6, 6, 0, 'A', 'B', 'C'});
    EXPECT_EQ(occurrences(describe(font), "+ABC "), 3);
}

TEST(TrueType, RestrictedAndOverlappingFontsAreNotEmbedded) {
    Tables restricted = smallFont();
    // The value 2 at offset 8 forbids embedding.
    restricted["OS/2"].replace(8, 2, words({2}));
    Tables overlapping = smallFont();
    overlapping["glyf"] = std::string(2000, '\0');
    // Glyphs 0, 2 and 4 each claim all 2000 bytes, so a subset would outgrow its font. The font is
    // then named without a subset prefix.
    overlapping["loca"] = words({0, 1000, 0, 1000, 0, 1000});
    for (const Tables& font : {restricted, overlapping}) {
        EXPECT_THAT(describe(font), AllOf(HasSubstr("/FontName /Unknown-Font "), Not(HasSubstr("/FontFile2"))));
    }
}

TEST(TrueType, UnicodeMapComesInBlocksOfAHundred) {
    const TTFFile file(fontFile(smallFont()), 0);
    GlyphChars used{{0, '?'}};
    // Glyph 0 alone gives no map.
    EXPECT_THAT(documentWith(file, used), Not(HasSubstr("/ToUnicode")));
    for (uint16_t glyph = 1; glyph <= 150; ++glyph) used[glyph] = 0x400 + glyph;
    EXPECT_THAT(expandPdf(documentWith(file, used)), AllOf(HasSubstr("100 beginbfchar\n<0001> <0401>\n"),
                                                           HasSubstr("endbfchar\n50 beginbfchar\n<0065> <0465>\n")));
}

TEST(TrueType, DamagedFontsStillGiveAWellFormedDocument) {
    Tables tables = smallFont();
    tables["name"] = words({0, 1, 18, 1, 0, 0, 6, 4, 0}) + "Name";
    const std::string sound = fontFile(tables);
    // The default seed makes each run damage the same bytes, so a failure can be repeated.
    std::minstd_rand random;
    PDFDocument document;
    for (size_t length = 0; length < sound.size(); ++length) {
        std::string scrambled = sound;
        for (int i = 0; i < 12; ++i) scrambled[random() % sound.size()] = static_cast<char>(random());
        for (const std::string& damaged : {sound.substr(0, length), scrambled}) {
            // Glyph 0xFFFF lies beyond the glyphs of the font.
            document.addFont(writeTTFFontObjects(TTFFile(damaged, 0), document, {{0, '?'}, {1, 'A'}, {0xFFFF, 'Z'}}));
        }
    }
    nqv::ostrstream out;
    document.write(out, document.addForm({1, 1}, " "), {{9, 9}, {}, {1, 1}});
    expectWellFormedPdf(writeScratchFile("damaged.pdf", out.view()));
}

}  // namespace
}  // namespace plotwerk::test
