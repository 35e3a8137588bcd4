#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/stream.h"

namespace plotwerk {

inline void writeBytes(nqv::ostream& out, std::span<const uint8_t> bytes) { out.write(bytes.data(), bytes.size()); }

/// Collects the little-endian fields of a file header.
class FieldWriter {
public:
    FieldWriter& u8(uint32_t value) {
        bytes_.push_back(uint8_t(value));
        return *this;
    }
    FieldWriter& u16(uint32_t value) { return u8(value).u8(value >> 8); }
    FieldWriter& u32(uint32_t value) { return u16(value).u16(value >> 16); }
    FieldWriter& text(std::string_view characters) {
        for (const char c : characters) u8(uint8_t(c));
        return *this;
    }

    std::span<const uint8_t> bytes() const { return bytes_; }

private:
    std::vector<uint8_t> bytes_;
};

/// Reads a block of memory from the front.
class ByteReader {
public:
    explicit ByteReader(std::span<const uint8_t> bytes) : rest_(bytes) {}

    /// The next `count` bytes; fewer when the data ends first.
    std::span<const uint8_t> take(size_t count) {
        const auto taken = rest_.first(count < rest_.size() ? count : rest_.size());
        rest_ = rest_.subspan(taken.size());
        return taken;
    }

    /// The next byte, or -1 at the end.
    int next() { return rest_.empty() ? -1 : take(1)[0]; }

private:
    std::span<const uint8_t> rest_;
};

/// Red, green, blue and a spare byte.
inline std::array<uint8_t, 4> rgbBytes(uint32_t pixel) {
    static_assert(std::endian::native == std::endian::little);
    return std::bit_cast<std::array<uint8_t, 4>>(__builtin_bswap32(pixel << 8));
}

/// Stores three bytes per pixel: red, green, blue.
inline void packRgbRow(std::span<const uint32_t> pixels, uint8_t* out) {
    if (pixels.empty()) return;
    // One store of four bytes is quicker than three of one, and the next pixel overwrites the spare byte.
    for (const uint32_t pixel : pixels.first(pixels.size() - 1)) {
        std::memcpy(out, rgbBytes(pixel).data(), 4);
        out += 3;
    }
    std::memcpy(out, rgbBytes(pixels.back()).data(), 3);
}

}  // namespace plotwerk
