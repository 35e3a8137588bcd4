/*
 * Describes a TrueType font to a PDF viewer as a chain of objects. `writeTTFFontObjects` adds them
 * from the inside out, because a dictionary needs the numbers of the objects it refers to: the
 * embedded program, the descriptor, the descendant font, the Unicode map and at last the composite
 * font. `FontMeasures` supplies the metrics from the font's tables, with fixed values where a
 * table is absent. Since the codes in the text are glyph indices, the widths and the Unicode map
 * both go by glyph.
 */
#include "vector/pdf/fonts/ttf_font_objects.h"

#include <array>
#include <atomic>

#include "base/utf8.h"
#include "vector/pdf/pdf_document.h"

namespace plotwerk {
namespace {

// The offsets of fields in their tables.
namespace head {
constexpr int kUnitsPerEm = 18, kBoundingBox = 36, kMacStyleLow = 45;
}
namespace hhea {
constexpr int kAscender = 4, kCaretSlopeRise = 18, kCaretSlopeRun = 20, kMetricCount = 34;
}
namespace os2 {
constexpr int kEmbeddingRights = 8, kTypoAscender = 68, kCapHeight = 88;
}
namespace post {
constexpr int kItalicAngle = 4, kIsFixedPitch = 12;
}

/// Stands for a measure that lies beyond the end of the file.
constexpr int kUnavailable = std::numeric_limits<int>::max();

/// The measures of a font as PDF wants them, in thousandths of an em.
class FontMeasures {
public:
    // Keeps a reference to the file and pointers to its tables, so the file has to outlive it. A
    // pointer is null when the font lacks the table, which the methods check before use.
    explicit FontMeasures(const TTFFile& file)
        : file_(file),
          head_(file.table("head")),
          hhea_(file.table("hhea")),
          os2_(file.table("OS/2")),
          post_(file.table("post")) {
        const int stated = head_ ? head_->u16(head::kUnitsPerEm).value_or(kUnavailable) : 0;
        // `scale` divides by this, so a 0, whether stated or due to a missing table, must not get
        // through.
        unitsPerEm_ = static_cast<float>(stated != 0 ? stated : 2048);
    }

    /// The entries of the font descriptor.
    void describe(PDFText& out) const {
        out.token("/Flags").integer(flags()).token("/FontBBox[");
        for (const int bound : boundingBox()) out.integer(bound);
        const auto [ascent, descent] = ascentAndDescent();
        out.token("] /Ascent").integer(ascent).token("/Descent").integer(descent);
        out.token("/CapHeight").integer(capHeight()).token("/ItalicAngle").integer(italicAngle()).token("/StemV 0");
    }

    // Lists only the used glyphs whose width is not 1000, because viewers assume that width for a
    // glyph left out when the font states no default of its own.
    void writeWidths(PDFText& out, const GlyphChars& used) const {
        constexpr int kDefaultWidth = 1000;
        const TTFTable* metrics = file_.table("hmtx");
        // This is the number of full entries in "hmtx", each of four bytes with the width first.
        // If it is 3, glyph 10 takes its width from entry 2, at offset 8.
        const int count = metrics && hhea_ ? hhea_->u16(hhea::kMetricCount).value_or(kUnavailable) : 0;
        if (count == 0) return;
        out.token("/W[");
        for (const auto& [glyph, character] : used) {
            // Glyphs beyond the table are as wide as its last one.
            const int width = scale(metrics->u16(4 * std::min<int>(glyph, count - 1)));
            if (width != kDefaultWidth) out.token(std::to_string(glyph) + '[' + std::to_string(width) + ']');
        }
        out.token("]");
    }

private:
    // Adding a half before rounding down gives the nearest integer: 1229 units at 2048 per em are
    // 600.1 thousandths, so 600. The mark for an unavailable measure is passed on unscaled.
    int scale(std::optional<int> units) const {
        return units ? floorToInt(static_cast<float>(*units) * 1000 / unitsPerEm_ + 0.5f) : kUnavailable;
    }

    // A font is either symbolic or nonsymbolic, so exactly one of these two bits is set. If "post"
    // or "head" breaks off before its field, the font counts as fixed-pitch or italic.
    int flags() const {
        enum Flag { kFixedPitch = 1, kSymbolic = 4, kNonSymbolic = 32, kItalic = 64 };
        constexpr int kMacItalic = 2;
        int flags = file_.isSymbolic() ? kSymbolic : kNonSymbolic;
        if (post_ && post_->u32(post::kIsFixedPitch) != 0) flags |= kFixedPitch;
        if (head_ && head_->u8(head::kMacStyleLow).value_or(kMacItalic) & kMacItalic) flags |= kItalic;
        return flags;
    }

    std::array<int, 4> boundingBox() const {
        if (!head_) return {0, -200, 1000, 1000};
        const TTFBytes box = head_->from(head::kBoundingBox);
        return {scale(box.s16(0)), scale(box.s16(2)), scale(box.s16(4)), scale(box.s16(6))};
    }

    std::pair<int, int> ascentAndDescent() const {
        // Fields can be read past the end of a table, so its length has to show that both values
        // belong to it. Otherwise they would come from whatever follows in the file.
        const bool hasTypographic = os2_ && os2_->length >= os2::kTypoAscender + 4;
        if (!hasTypographic && !hhea_) return {1000, -200};
        const TTFBytes pair = hasTypographic ? os2_->from(os2::kTypoAscender) : hhea_->from(hhea::kAscender);
        // The descent comes out negative whichever sign the font uses: at 1000 units per em, 200
        // and -200 both give -200.
        return {scale(pair.s16(0)), -std::abs(scale(pair.s16(2)))};
    }

    int capHeight() const {
        return os2_ && os2_->length >= os2::kCapHeight + 2 ? scale(os2_->s16(os2::kCapHeight)) : 750;
    }

    int italicAngle() const {
        // The angle is a fixed-point number with 16 fractional bits: 0xFFF40000 is -786432, which
        // gives -12 degrees.
        if (post_) return roundToInt(post_->s32(post::kItalicAngle).value_or(kUnavailable) / 65536.0);
        if (!hhea_) return 0;
        // PDF counts the angle counterclockwise from the vertical, so a lean to the right is
        // negative. A rise of 1000 with a run of 213 gives -12.
        return -roundToInt(toDegrees(std::atan2(hhea_->s16(hhea::kCaretSlopeRun).value_or(kUnavailable),
                                                hhea_->s16(hhea::kCaretSlopeRise).value_or(kUnavailable))));
    }

    const TTFFile& file_;
    const TTFTable* head_;
    const TTFTable* hhea_;
    const TTFTable* os2_;
    const TTFTable* post_;
    float unitsPerEm_;
};

bool mayEmbed(const TTFFile& file) {
    constexpr int kLicenceBits = 0x000E;
    constexpr int kRestricted = 2;
    const TTFTable* table = file.table("OS/2");
    // Embedding is refused only if the restricted bit is the only one set among the three. A value
    // of 2 forbids it, while 6 also grants another right and allows it, as does a missing table or
    // field.
    return !table || (table->u16(os2::kEmbeddingRights).value_or(0) & kLicenceBits) != kRestricted;
}

/// The bytes of the PostScript name in one encoding and language, if any.
std::string_view findPostscriptName(TTFBytes names, int encoding, int language) {
    constexpr int kPostscriptName = 6;
    const TTFBytes storage = names.from(names.u16(4).value_or(kUnavailable));
    for (int i = 0, count = names.u16(2).value_or(0); i < count; ++i) {
        const TTFBytes record = names.from(6 + 12 * i);
        if (record.s32(0) != encoding || record.u16(4) != language || record.u16(6) != kPostscriptName) continue;
        const int length = record.u16(8).value_or(0);
        const std::string_view name = storage.slice(record.u16(10).value_or(kUnavailable), length);
        // A slice may be shorter than asked for, so a name cut off by the end of the file is
        // passed over and the search goes on.
        if (length > 0 && std::ssize(name) == length) return name;
    }
    return {};
}

std::string postscriptName(const TTFFile& file) {
    constexpr int kUsEnglish = 0x409;
    std::string name;
    if (const TTFTable* names = file.table("name")) {
        name = findPostscriptName(*names, kTTFMacRoman, 0);
        const std::string_view wide = name.empty() ? findPostscriptName(*names, kTTFWindowsUnicode, kUsEnglish) : "";
        // Windows names are big-endian UTF-16, and the odd positions hold the low bytes: 00 41 00
        // 72 becomes "Ar". That is enough for PostScript names, which are ASCII.
        for (size_t i = 1; i < wide.size(); i += 2) name += wide[i];
    }
    std::erase(name, '\0');
    return name.empty() ? "Unknown-Font" : name;
}

/// Six capitals and a plus sign, which tell viewers that two subsets of one font are not the same.
std::string nextSubsetTag() {
    static std::atomic<uint32_t> count;
    // The factor is odd, so different counts give different products until the counter wraps.
    // Relaxed order is enough, as threads need nothing from each other but distinct counts.
    uint32_t bits = (count.fetch_add(1, std::memory_order_relaxed) + 1) * 0x9E3779B1;  // Scatters them.
    std::string tag;
    // The letters are base-26 digits, lowest first. The first call has the product 0x9E3779B1 and
    // returns "DDESKP+".
    for (; tag.size() < 6; bits /= 26) tag += static_cast<char>('A' + bits % 26);
    return tag + '+';
}

/// The hexadecimal UTF-16 form of a character, which is what a ToUnicode map gives for a code.
void writeUtf16(PDFText& out, char32_t character) {
    // A character above U+FFFF takes two units: U+1F600 becomes D83DDE00.
    if (character < kFirstSupplementary) {
        out.hex(character, 4);
    } else {
        out.hex(highSurrogateOf(character), 4).hex(lowSurrogateOf(character), 4);
    }
}

/// The CMap by which viewers copy and search text; empty when no glyph stands for a character.
PDFText toUnicodeMap(const GlyphChars& used) {
    constexpr std::ptrdiff_t kMaxBlock = 100;
    auto entry = used.upper_bound(0);  // Glyph 0 stands for every missing character.
    std::ptrdiff_t left = std::distance(entry, used.end());
    PDFText map;
    if (left == 0) return map;

    map.raw(
        "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo\n<< /Registry (Adobe)\n/Ordering (UCS)\n/Supplement 0\n>> def\n"
        "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n");
    // A block of a CMap may hold at most 100 entries and has to state their number in advance, so
    // 250 glyphs make blocks of 100, 100 and 50.
    for (; left > 0; left -= kMaxBlock) {
        const std::ptrdiff_t count = std::min(left, kMaxBlock);
        map.integer(count).raw("beginbfchar\n");
        for (const auto end = std::next(entry, count); entry != end; ++entry) {
            map.raw("<").hex(entry->first, 4).raw("> <");
            writeUtf16(map, entry->second);
            map.raw(">\n");
        }
        map.raw("endbfchar\n");
    }
    map.raw("endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend");
    return map;
}

}  // namespace

int writeTTFFontObjects(const TTFFile& file, PDFDocument& document, const GlyphChars& used) {
    const FontMeasures measures(file);
    // If this is empty, the font is only referred to: the name gets no subset tag, the descriptor
    // gets no program, and the viewer has to find a font by that name.
    const std::string program = mayEmbed(file) ? buildTTFSubset(file, used) : "";
    const std::string name = (program.empty() ? "" : nextSubsetTag()) + postscriptName(file);

    PDFText descriptor("/Type/FontDescriptor /FontName");
    measures.describe(descriptor.name(name));
    if (!program.empty()) {
        descriptor.token("/FontFile2")
            .reference(document.addObject(PDFText("/Length1").integer(std::ssize(program)), program));
    }

    PDFText descendant("/Type/Font /Subtype/CIDFontType2 /BaseFont");
    descendant.name(name).token("/FontDescriptor").reference(document.addObject(descriptor));
    descendant.token("/CIDSystemInfo<</Registry (Adobe)/Ordering (Identity)/Supplement 0>>");
    measures.writeWidths(descendant, used);

    PDFText font("/Type/Font /Subtype/Type0 /BaseFont");
    font.name(name)
        .token("/Encoding/Identity-H /DescendantFonts[")
        .reference(document.addObject(descendant))
        .token("]");
    if (const PDFText map = toUnicodeMap(used); !map.str().empty()) {
        font.token("/ToUnicode").reference(document.addObject("", map));
    }
    return document.addObject(font);
}

}  // namespace plotwerk
