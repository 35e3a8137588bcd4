// Reads TrueType files, which may be damaged in any way.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/mutex.h"

namespace plotwerk {

// The encodings of character maps and names: a platform in the high half, and one of its encodings in the low half.
inline constexpr int kTTFMacRoman = 0x0001'0000;
inline constexpr int kTTFWindowsSymbol = 0x0003'0000;
inline constexpr int kTTFWindowsUnicode = 0x0003'0001;
inline constexpr int kTTFWindowsFullUnicode = 0x0003'000A;
inline constexpr int kTTFFullUnicode = 0x0000'0004;

/// Big-endian fields at any offset of some bytes. A field that does not lie within them is unavailable.
class TTFBytes {
public:
    explicit TTFBytes(std::string_view bytes) : bytes_(bytes) {}

    int64_t size() const { return std::ssize(bytes_); }
    /// As many of the bytes as there are.
    std::string_view slice(int64_t offset, int64_t length) const;
    /// The bytes from `offset` on.
    TTFBytes from(int64_t offset) const { return TTFBytes(slice(offset, size())); }

    std::optional<int> u8(int64_t offset) const { return field<uint8_t, int>(offset); }
    std::optional<int> u16(int64_t offset) const { return field<uint16_t, int>(offset); }
    std::optional<int> s16(int64_t offset) const { return field<int16_t, int>(offset); }
    std::optional<int> s32(int64_t offset) const { return field<int32_t, int>(offset); }
    std::optional<int64_t> u32(int64_t offset) const { return field<uint32_t, int64_t>(offset); }

private:
    template <class Stored, class Result>
    std::optional<Result> field(int64_t offset) const {
        const std::string_view bytes = slice(offset, sizeof(Stored));
        if (bytes.size() < sizeof(Stored)) return std::nullopt;
        uint32_t value = 0;
        for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
        return static_cast<Stored>(value);
    }

    std::string_view bytes_;
};

/// A table of a font. Its fields can be read up to the end of the file, whatever length it claims.
struct TTFTable : TTFBytes {
    int64_t length;
    uint32_t checksum;

    std::string_view content() const { return slice(0, length); }
};

/// One font of a TrueType file or collection. It never changes, so threads can share it.
class TTFFile {
public:
    /// Null unless `data` holds a font that maps some character to a glyph. A collection that lacks `faceIndex` gives
    /// its first font.
    static std::shared_ptr<const TTFFile> parse(std::string data, int faceIndex);

    TTFFile(std::string data, int faceIndex);
    TTFFile(const TTFFile&) = delete;
    TTFFile& operator=(const TTFFile&) = delete;

    int64_t size() const { return std::ssize(data_); }
    /// Null when the font has none with this tag.
    const TTFTable* table(std::string_view tag) const;
    /// 0 for a character that the font lacks.
    uint16_t glyphOf(char32_t character) const;
    /// Whether it has a character map for symbols as well.
    bool isSymbolic() const { return isSymbolic_; }

private:
    void readDirectory(TTFBytes directory);
    void readCmap(TTFBytes cmap);
    void readSupplementaryCmap(TTFBytes subtable);

    std::string data_;
    std::map<std::string_view, TTFTable> tables_;  ///< Views of `data_`.
    std::vector<uint16_t> cmap_;                   ///< By character of the basic plane.
    /// The characters above U+FFFF that the font has, in order.
    std::vector<std::pair<char32_t, uint16_t>> supplementaryCmap_;
    bool isSymbolic_ = false;
};

/// Reads each font once, and keeps it.
class TTFFileCache {
public:
    /// Null for a file that cannot be read or parsed; it is not tried again for ten seconds. `now` is in seconds.
    std::shared_ptr<const TTFFile> load(const std::string& path, int faceIndex, int64_t now);

private:
    struct Entry {
        std::shared_ptr<const TTFFile> file;
        int64_t loadTime = 0;
    };

    nqv::Mutex mutex_;
    std::map<std::pair<std::string, int>, Entry> entries_;
};

/// Through the cache of the process.
std::shared_ptr<const TTFFile> loadTTFFile(const std::string& path, int faceIndex);

}  // namespace plotwerk
