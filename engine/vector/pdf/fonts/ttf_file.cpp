/*
 * Turns the bytes of a font file into two lookups, from tag to table and from character to glyph.
 * `loadTTFFile` asks a cache shared by the process, which on a miss reads the file and has
 * `TTFFile::parse` build the object. The constructor finds the directory of the wanted face,
 * indexes the tables, and then decodes the character map through `CmapReader`. The tables and
 * their tags are views of `data_`, so that string is filled first and never changes. A field past
 * the end has no value, and the code then takes a default or gives up that part.
 */
#include "vector/pdf/fonts/ttf_file.h"

#include <algorithm>
#include <ctime>
#include <functional>

#include "base/file.h"
#include "base/utf8.h"

namespace plotwerk {
namespace {

constexpr int kCodeCount = 0x10000;

/// Enters the codes of one subtable of "cmap" that lie in one range into a table of glyphs by character.
class CmapReader {
public:
    using Store = std::function<void(char32_t code, uint16_t glyph)>;

    CmapReader(TTFBytes subtable, char32_t firstCode, char32_t lastCode, Store store)
        : table_(subtable), firstCode_(firstCode), lastCode_(lastCode), store_(std::move(store)) {}

    // The first field of a subtable states its format. For a format other than these four, or for
    // an empty view, `store_` is never called and the characters stay without glyphs.
    void read() {
        switch (table_.u16(0).value_or(-1)) {
            case 0: return readByteTable();
            case 4: return readSegments();
            case 6: return readTrimmedTable();
            case 12: return readGroups();
        }
    }

private:
    /// Segments and groups use the code above this as an end mark.
    static constexpr int kLastRangeCode = 0xFFFE;

    // Clips the range to the wanted codes before it asks `glyphOf`, which therefore has to count
    // from the start of its own range and not from the first code it is given. A range that ends
    // before it starts enters nothing. A glyph index that does not fit into 16 bits is stored as
    // 0.
    template <class GlyphOf>
    void enter(int64_t first, int64_t last, const GlyphOf& glyphOf) {
        first = std::max<int64_t>(first, firstCode_);
        last = std::min<int64_t>(last, lastCode_);
        for (int64_t code = first; code <= last && budget_ > 0; ++code, --budget_) {
            const int64_t glyph = glyphOf(code);
            store_(static_cast<char32_t>(code), glyph < kCodeCount ? static_cast<uint16_t>(glyph) : 0);
        }
    }

    void readByteTable() {
        enter(0, 255, [&](int64_t code) { return table_.u8(6 + code).value_or(0); });
    }

    // The ends, starts, deltas and range offsets are four parallel arrays of `arraySize` bytes,
    // with two spare bytes after the ends. For three segments `arraySize` is 6, so the first
    // segment has its end at 14, its start at 22, its delta at 28 and its range offset at 34.
    void readSegments() {
        const int arraySize = table_.u16(6).value_or(0);
        for (int at = 0; at + 1 < arraySize; at += 2) {
            const int64_t rangeField = 16 + 3 * arraySize + at;
            const std::optional<int> rangeOffset = table_.u16(rangeField);
            if (!rangeOffset) return;
            // The fields before that one are there too.
            const int last = std::min(*table_.u16(14 + at), kLastRangeCode);
            const int first = *table_.u16(16 + arraySize + at);
            const int delta = *table_.u16(16 + 2 * arraySize + at);
            enter(first, last, [&](int64_t code) -> int64_t {
                // The sum wraps at 16 bits, so an unsigned delta can also lower a code: 0x41 with
                // the delta 0xFFE3 makes 0x10024, hence glyph 0x24.
                if (*rangeOffset == 0) return (code + delta) % kCodeCount;
                // The range offset counts from its own field, not from the start of the subtable.
                // A stored 0 means a missing glyph, and adding the delta would turn it into a real
                // one.
                const int glyph = table_.u16(rangeField + *rangeOffset + 2 * (code - first)).value_or(0);
                return glyph == 0 ? 0 : (glyph + delta) % kCodeCount;
            });
        }
    }

    void readTrimmedTable() {
        const int first = table_.u16(6).value_or(0);
        // A table that starts at 0xFFF0 with 0x20 entries would run up to 0x1000F. The cap keeps
        // such codes out of the supplementary characters.
        const int end = std::min(first + table_.u16(8).value_or(0), kCodeCount);
        enter(first, end - 1, [&](int64_t code) { return table_.u16(10 + 2 * (code - first)).value_or(0); });
    }

    void readGroups() {
        constexpr int kMaxGroups = 1'000'000;
        const int64_t count = table_.u32(12).value_or(0);
        if (count > kMaxGroups) return;
        for (int64_t i = 0; i < count; ++i) {
            const TTFBytes group = table_.from(16 + 12 * i);
            // The last field of the group is read first: if it is there, so are the two before it.
            const std::optional<int64_t> firstGlyph = group.u32(8);
            if (!firstGlyph) return;
            const int64_t first = *group.u32(0);
            const int64_t last = *group.u32(4);
            const auto glyphOf = [&](int64_t code) { return *firstGlyph + code - first; };
            // Two calls leave out 0xFFFF. Both count from the start of the group: if 0xFFF0 has
            // glyph 5, 0x10000 has glyph 21.
            enter(first, std::min<int64_t>(last, kLastRangeCode), glyphOf);
            enter(std::max<int64_t>(first, kCodeCount), last, glyphOf);
        }
    }

    TTFBytes table_;
    char32_t firstCode_;
    char32_t lastCode_;
    Store store_;
    /// A sound font enters each code once at most; a damaged one could repeat them all a million times.
    int budget_ = 4 * kCodeCount;
};

/// Where the table directory of a font starts.
std::optional<int64_t> directoryOffset(TTFBytes file, int faceIndex) {
    // A collection has its number of faces at 8 and then, from 12, a 32-bit offset for each, so
    // that of face 2 is at 20. Other files hold one font, and the index is ignored.
    if (file.slice(0, 4) != "ttcf") return 0;
    const bool hasFace = faceIndex >= 0 && faceIndex < file.s32(8).value_or(0);
    return file.u32(12 + (hasFace ? 4 * int64_t{faceIndex} : 0));
}

/// Empty for a file that cannot be read or is too small or too large for a font.
std::string readFontFile(const std::string& path) {
    constexpr int64_t kMinSize = 10;
    constexpr int64_t kMaxSize = 100'000'000;
    const File file(nqv::fopenUTF8(path.c_str(), "rb"));
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0) return {};
    const int64_t size = std::ftell(file.get());
    if (size < kMinSize || size > kMaxSize) return {};

    std::rewind(file.get());
    std::string data(static_cast<size_t>(size), '\0');
    // A short read leaves only the bytes that arrived, so that the size stays a true bound for the
    // fields.
    data.resize(std::fread(data.data(), 1, data.size(), file.get()));
    return data;
}

}  // namespace

std::string_view TTFBytes::slice(int64_t offset, int64_t length) const {
    if (offset < 0 || offset > size() || length <= 0) return {};
    return bytes_.substr(static_cast<size_t>(offset), static_cast<size_t>(std::min(length, size() - offset)));
}

std::shared_ptr<const TTFFile> TTFFile::parse(std::string data, int faceIndex) {
    auto file = std::make_shared<const TTFFile>(std::move(data), faceIndex);
    const bool hasGlyphs =
        std::any_of(file->cmap_.begin(), file->cmap_.end(), [](uint16_t glyph) { return glyph != 0; });
    return hasGlyphs ? file : nullptr;
}

TTFFile::TTFFile(std::string data, int faceIndex) : data_(std::move(data)) {
    const TTFBytes file(data_);
    if (const auto offset = directoryOffset(file, faceIndex)) readDirectory(file.from(*offset));
    if (const TTFTable* cmap = table("cmap")) readCmap(*cmap);
}

const TTFTable* TTFFile::table(std::string_view tag) const {
    const auto found = tables_.find(tag);
    return found == tables_.end() ? nullptr : &found->second;
}

void TTFFile::readDirectory(TTFBytes directory) {
    constexpr int kMaxTables = 1000;
    const int count = directory.u16(4).value_or(0);
    // A font with another version, such as "OTTO", gets no tables, hence no character map, and
    // `parse` returns null.
    if ((directory.u32(0) != 0x00010000 && directory.slice(0, 4) != "true") || count > kMaxTables) return;

    for (int i = 0; i < count; ++i) {
        const TTFBytes record = directory.from(12 + 16 * i);
        const int length = record.s32(12).value_or(0);
        const int offset = record.s32(8).value_or(0);
        // The length is the last field of a record and counts as 0 when cut off. A record that
        // gets past this line is therefore complete, and its checksum can be read unchecked.
        if (length < 1 || offset < 1 || offset > size()) continue;
        const auto checksum = static_cast<uint32_t>(*record.u32(4));
        tables_.insert_or_assign(record.slice(0, 4), TTFTable{TTFBytes(data_).from(offset), length, checksum});
    }
}

void TTFFile::readCmap(TTFBytes cmap) {
    constexpr int kMaxSubtables = 10000;
    const int count = cmap.u16(2).value_or(0);
    if (count > kMaxSubtables) return;
    std::optional<int64_t> unicode;
    std::optional<int64_t> roman;
    std::optional<int64_t> windowsFullUnicode;
    std::optional<int64_t> fullUnicode;
    for (int i = 0; i < count; ++i) {
        const TTFBytes record = cmap.from(4 + 8 * i);
        switch (record.s32(0).value_or(0)) {
            case kTTFWindowsSymbol: isSymbolic_ = true; break;
            case kTTFWindowsUnicode: unicode = record.u32(4); break;
            case kTTFWindowsFullUnicode: windowsFullUnicode = record.u32(4); break;
            case kTTFFullUnicode: fullUnicode = record.u32(4); break;
            case kTTFMacRoman: roman = record.u32(4); break;
        }
    }
    if (!unicode && !roman) return;
    // The callback writes by index, so the table has its full size before the reader starts, and
    // the range given to the reader matches it.
    cmap_.resize(kCodeCount);
    CmapReader(cmap.from(unicode ? *unicode : *roman), 0, kCodeCount - 1, [&](char32_t code, uint16_t glyph) {
        cmap_[code] = glyph;
    }).read();
    // Only a table of the whole of Unicode holds them, but a font may give its (3, 1) table that form.
    const std::optional<int64_t> whole = windowsFullUnicode ? windowsFullUnicode : fullUnicode;
    if (const std::optional<int64_t> table = whole ? whole : unicode) readSupplementaryCmap(cmap.from(*table));
}

void TTFFile::readSupplementaryCmap(TTFBytes subtable) {
    CmapReader(subtable, kFirstSupplementary, kMaxCodePoint, [&](char32_t code, uint16_t glyph) {
        supplementaryCmap_.emplace_back(code, glyph);
    }).read();
    // Of a code entered twice the later entry counts, as in the basic plane.
    std::stable_sort(supplementaryCmap_.begin(), supplementaryCmap_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // Run backwards, this keeps the last of the entries with equal codes and gathers the kept ones
    // at the end, where `kept.base()` points to the first. If a code was entered with glyph 7 and
    // then 9, 9 remains.
    const auto kept = std::unique(supplementaryCmap_.rbegin(), supplementaryCmap_.rend(),
                                  [](const auto& a, const auto& b) { return a.first == b.first; });
    supplementaryCmap_.erase(supplementaryCmap_.begin(), kept.base());
}

uint16_t TTFFile::glyphOf(char32_t character) const {
    if (character < cmap_.size()) return cmap_[character];
    const auto found = std::lower_bound(supplementaryCmap_.begin(), supplementaryCmap_.end(), character,
                                        [](const auto& entry, char32_t code) { return entry.first < code; });
    return found != supplementaryCmap_.end() && found->first == character ? found->second : 0;
}

std::shared_ptr<const TTFFile> TTFFileCache::load(const std::string& path, int faceIndex, int64_t now) {
    constexpr int64_t kRetrySeconds = 10;
    // Held while the file is read too, so threads that want the same font do not load it twice.
    const std::lock_guard lock(mutex_);
    const auto [position, isNew] = entries_.try_emplace({path, faceIndex});
    Entry& entry = position->second;
    // A failure is kept as an entry without a file. After one at second 100, a call at 105 returns
    // null at once and one at 110 reads again. The absolute difference lets retries go on after
    // the clock is set back.
    if (isNew || (!entry.file && std::abs(now - entry.loadTime) >= kRetrySeconds)) {
        entry = {TTFFile::parse(readFontFile(path), faceIndex), now};
    }
    return entry.file;
}

std::shared_ptr<const TTFFile> loadTTFFile(const std::string& path, int faceIndex) {
    static TTFFileCache cache;
    return cache.load(path, faceIndex, std::time(nullptr));
}

}  // namespace plotwerk
