/*
 * Builds a smaller TrueType font that holds the outlines of the used glyphs only. `buildTTFSubset`
 * cuts "glyf" into glyphs with the help of "loca", collects the used ones and their components,
 * and writes both tables anew, while the other tables it needs are copied. Glyphs keep their
 * indices, so the codes in the text, the references between glyphs and the copied metrics remain
 * valid. An empty result means that no subset could be made.
 */
#include "vector/pdf/fonts/ttf_subset.h"

#include <bit>

namespace plotwerk {
namespace {

/// The "glyf" table, cut into glyphs by "loca".
class GlyphOutlines {
public:
    /// None for a font without a glyph.
    static std::optional<GlyphOutlines> of(const TTFFile& file) {
        constexpr int kLocaFormatField = 50;
        const TTFTable* head = file.table("head");
        const TTFTable* glyf = file.table("glyf");
        const TTFTable* loca = file.table("loca");
        if (!head || head->length < kLocaFormatField + 2 || !glyf || !loca) return std::nullopt;
        // "loca" is cut to its stated length because the number of glyphs follows from its size.
        // "glyf" is not, so an outline may reach up to the end of the file.
        const GlyphOutlines outlines(*glyf, TTFBytes(loca->content()), head->u16(kLocaFormatField) == 0);
        return outlines.count() > 0 ? std::optional(outlines) : std::nullopt;
    }

    // There is one more offset than glyphs, as the last one marks an end: 10 bytes of short
    // offsets are five, for four glyphs. An empty table gives -1.
    int64_t count() const { return loca_.size() / (hasShortOffsets_ ? 2 : 4) - 1; }
    /// Short offsets have 16 bits and count pairs of bytes.
    bool hasShortOffsets() const { return hasShortOffsets_; }

    /// `glyph` is below `count`.
    std::string_view data(int64_t glyph) const { return glyf_.slice(offset(glyph), offset(glyph + 1) - offset(glyph)); }

private:
    GlyphOutlines(TTFBytes glyf, TTFBytes loca, bool hasShortOffsets)
        : glyf_(glyf), loca_(loca), hasShortOffsets_(hasShortOffsets) {}

    // `glyph` may be as high as `count()`, since the end of the last outline is read here too.
    // Beyond that the field may not exist.
    int64_t offset(int64_t glyph) const { return hasShortOffsets_ ? 2 * *loca_.u16(2 * glyph) : *loca_.u32(4 * glyph); }

    TTFBytes glyf_;
    TTFBytes loca_;
    bool hasShortOffsets_;
};

/// Appends the glyphs that `glyph` is composed of, if any.
void appendComponents(std::vector<int>& glyphs, TTFBytes glyph) {
    enum Flag { kWideArguments = 0x01, kScale = 0x08, kMoreComponents = 0x20, kXYScale = 0x40, kMatrix = 0x80 };
    constexpr int kHeaderSize = 10;

    // Only a negative number of contours marks a composite glyph.
    if (const int contours = glyph.s16(0).value_or(0); contours >= 0) return;
    // A component has flags, a glyph index, arguments and perhaps a scale. With wide arguments and
    // separate scales for x and y it takes 8 + 4 = 12 bytes. The walk also ends where the data
    // does.
    for (int64_t at = kHeaderSize; const std::optional<int> component = glyph.u16(at + 2);) {
        glyphs.push_back(*component);
        const int flags = *glyph.u16(at);
        if (!(flags & kMoreComponents)) return;
        at += flags & kWideArguments ? 8 : 6;
        at += flags & kScale ? 2 : flags & kXYScale ? 4 : flags & kMatrix ? 8 : 0;
    }
}

using RetainedGlyphs = std::map<int64_t, std::string_view>;

/// None when they add up to more than `sizeLimit` bytes, as only overlapping glyphs can.
std::optional<RetainedGlyphs> retainGlyphs(const GlyphOutlines& outlines, const GlyphChars& used, int64_t sizeLimit) {
    std::vector<int> due{0};
    for (const auto& [glyph, character] : used) due.push_back(glyph);

    RetainedGlyphs retained;
    while (!due.empty()) {
        const int glyph = due.back();
        due.pop_back();
        // Skipping what is already retained also ends the walk when composite glyphs refer to each
        // other in a circle.
        if (glyph >= outlines.count() || retained.contains(glyph)) continue;
        const std::string_view data = retained[glyph] = outlines.data(glyph);
        sizeLimit -= std::ssize(data);
        if (sizeLimit < 0) return std::nullopt;
        appendComponents(due, TTFBytes(data));
    }
    return retained;
}

void appendBigEndian(std::string& out, size_t value, int byteCount) {
    while (byteCount-- > 0) out += static_cast<char>(value >> 8 * byteCount);
}

uint32_t checksumOf(std::string_view bytes) {
    uint32_t sum = 0;
    // Adds up big-endian words of 32 bits, with an incomplete last one filled up with zeros: the
    // bytes 1, 0, 0, 0, 1 give 0x02000000.
    for (size_t i = 0; i < bytes.size(); ++i) sum += uint32_t{static_cast<uint8_t>(bytes[i])} << 8 * (3 - i % 4);
    return sum;
}

struct OutputTable {
    std::string_view tag;
    std::string_view content;
    uint32_t checksum;
};

std::string assembleFont(const std::vector<OutputTable>& tables) {
    constexpr size_t kHeaderSize = 12;
    constexpr size_t kRecordSize = 16;
    const auto padded = [](size_t size) { return (size + 3) / 4 * 4; };

    std::string font;
    appendBigEndian(font, 0x00010000, 4);
    appendBigEndian(font, tables.size(), 2);
    // Three aids to a binary search of the records.
    const size_t searched = std::bit_floor(tables.size());
    // For nine tables `searched` is 8, and the three fields are 128, 3 and 16.
    appendBigEndian(font, kRecordSize * searched, 2);
    appendBigEndian(font, std::countr_zero(searched), 2);
    appendBigEndian(font, kRecordSize * (tables.size() - searched), 2);

    size_t offset = kHeaderSize + kRecordSize * tables.size();
    for (const OutputTable& table : tables) {
        font += table.tag;
        for (const size_t field : {size_t{table.checksum}, offset, table.content.size()})
            appendBigEndian(font, field, 4);
        offset += padded(table.content.size());
    }
    for (const OutputTable& table : tables) {
        font += table.content;
        // The header and the records take a multiple of four bytes, so padding the font as a whole
        // puts each table at the offset computed above.
        font.resize(padded(font.size()));
    }
    return font;
}

}  // namespace

std::string buildTTFSubset(const TTFFile& file, const GlyphChars& used) {
    // The largest offset that 16 bits can state in pairs of bytes. More outline data than this
    // would not fit into a short "loca".
    constexpr int64_t kMaxShortOffset = 2 * 0xFFFF;
    const std::optional<GlyphOutlines> outlines = GlyphOutlines::of(file);
    if (!outlines) return {};
    const bool isShort = outlines->hasShortOffsets();
    const auto retained = retainGlyphs(*outlines, used, isShort ? std::min(file.size(), kMaxShortOffset) : file.size());
    if (!retained) return {};

    std::string glyf;
    std::string loca;
    auto next = retained->begin();
    // A glyph that was dropped gets the same offset as the next one and so is empty. If glyph 0
    // has 20 bytes, glyph 3 has 40 and there are four, the short offsets are 0, 10, 10, 10 and 30.
    for (int64_t glyph = 0; glyph <= outlines->count(); ++glyph) {
        appendBigEndian(loca, isShort ? glyf.size() / 2 : glyf.size(), isShort ? 2 : 4);
        if (next != retained->end() && next->first == glyph) glyf += (next++)->second;
    }

    std::vector<OutputTable> tables;
    for (const std::string_view tag : {"head", "hhea", "maxp", "cvt ", "prep", "hmtx", "fpgm"}) {
        if (const TTFTable* table = file.table(tag)) tables.push_back({tag, table->content(), table->checksum});
    }
    tables.push_back({"glyf", glyf, checksumOf(glyf)});
    tables.push_back({"loca", loca, checksumOf(loca)});
    return assembleFont(tables);
}

}  // namespace plotwerk
