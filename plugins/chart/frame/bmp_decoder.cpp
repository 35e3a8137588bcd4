/*
 * Turns the bytes of a BMP file into a host picture. readHeader checks the header and the extent
 * of the rows, and chooses a row reader for the depth and compression; the resulting Bitmap points
 * into the file's bytes, which must outlive it. BMPDatatoPicture then takes the rows from the top,
 * unpacks each into one reused buffer of 0xRRGGBB colours and has storeRow write that in the
 * writer's format. The row readers do not check the row's length, so they rely on readHeader.
 */
#include "plugins/chart/frame/bmp_decoder.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <vector>

#include "base/color.h"
#include "runtime/picture/picture_editor.h"
#include "runtime/rb_data.h"

namespace plotwerk::plugin {
namespace {

using Bytes = std::span<const uint8_t>;

// Offsets of the header's fields.
constexpr int kFileSizeAt = 2;
constexpr int kPixelOffsetAt = 10;
constexpr int kInfoHeaderAt = 14;  // It begins with its own size.
constexpr int kWidthAt = 18;
constexpr int kHeightAt = 22;
constexpr int kPlanesAt = 26;
constexpr int kDepthAt = 28;
constexpr int kCompressionAt = 30;
constexpr int kMasksAt = 54;

constexpr uint32_t kUncompressed = 0;
constexpr uint32_t kBitFields = 3;

template <class Word>
Word wordAt(const uint8_t* bytes) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

/// What a row reader needs beside the row.
struct ColorCoding {
    std::vector<uint32_t> palette;
    std::array<uint32_t, 3> masks{};  ///< Red, green, blue.
};

/// Fills `colors` with the row's pixels as 0xRRGGBB; false for an index beyond the palette.
using RowReader = bool (*)(const uint8_t* row, const ColorCoding& coding, std::span<uint32_t> colors);

template <int kBits>
bool readIndexed(const uint8_t* row, const ColorCoding& coding, std::span<uint32_t> colors) {
    constexpr std::size_t kPerByte = 8 / kBits;
    for (std::size_t x = 0; x < colors.size(); ++x) {
        // The leftmost pixel sits in the highest bits. With four bits to a pixel, the byte 0xA3
        // gives index 10 (shift 4) for x = 0 and index 3 (shift 0) for x = 1.
        const std::size_t index = row[x / kPerByte] >> (kPerByte - 1 - x % kPerByte) * kBits & ((1 << kBits) - 1);
        if (index >= coding.palette.size()) return false;
        colors[x] = coding.palette[index];
    }
    return true;
}

bool readFiveBitChannels(const uint8_t* row, const ColorCoding&, std::span<uint32_t> colors) {
    for (std::size_t x = 0; x < colors.size(); ++x) {
        const uint32_t word = wordAt<uint16_t>(row + 2 * x);
        // One shift widens all three channels: each holds at most 0x1F, and 0x1F << 3 is 0xF8, so
        // nothing spills into the neighbouring byte.
        colors[x] = packColor(0, word >> 10 & 0x1F, word >> 5 & 0x1F, word & 0x1F) << 3;
    }
    return true;
}

template <int kBytes>
bool readByteChannels(const uint8_t* row, const ColorCoding&, std::span<uint32_t> colors) {
    for (uint32_t& color : colors) {
        // The bytes are stored blue, green, red; with four bytes to a pixel the last is ignored.
        color = packColor(0, row[2], row[1], row[0]);
        row += kBytes;
    }
    return true;
}

/// A channel narrower than eight bits is not widened.
template <class Word>
bool readBitFields(const uint8_t* row, const ColorCoding& coding, std::span<uint32_t> colors) {
    for (uint32_t& color : colors) {
        color = 0;
        for (const uint32_t mask : coding.masks) {
            // A zero mask is kept out because countr_zero would give 32 for it, and a shift by the
            // full width is undefined. For the mask 0x07E0 the shift is 5.
            color = color << 8 | (mask ? (wordAt<Word>(row) & mask) >> std::countr_zero(mask) & 0xFF : 0);
        }
        row += sizeof(Word);
    }
    return true;
}

RowReader readerFor(uint32_t compression, int depth) {
    constexpr RowReader Read1 = readIndexed<1>, Read4 = readIndexed<4>, Read8 = readIndexed<8>;
    constexpr RowReader Read16 = readFiveBitChannels, Read24 = readByteChannels<3>, Read32 = readByteChannels<4>;
    constexpr RowReader Read16BI = readBitFields<uint16_t>, Read32BI = readBitFields<uint32_t>;

    if (compression == kBitFields) return depth == 16 ? Read16BI : depth == 32 ? Read32BI : nullptr;
    if (compression != kUncompressed) return nullptr;
    switch (depth) {
        case 1: return Read1;
        case 4: return Read4;
        case 8: return Read8;
        case 16: return Read16;
        case 24: return Read24;
        case 32: return Read32;
        default: return nullptr;
    }
}

struct Bitmap {
    int width;
    int height;
    const uint8_t* topRow;
    std::ptrdiff_t rowStep;
    RowReader readRow;
    ColorCoding coding;
};

/// As many of the palette's entries as the file holds.
std::vector<uint32_t> readPalette(Bytes file, int depth) {
    constexpr int kEntrySize = 4;
    std::vector<uint32_t> palette;
    // The palette follows the info header, so a header size of 40 puts it at byte 54. The sum has
    // 64 bits, so that a huge size fails the loop's test instead of wrapping round.
    uint64_t at = uint64_t{kInfoHeaderAt} + wordAt<uint32_t>(&file[kInfoHeaderAt]);
    for (; std::ssize(palette) < 1 << depth && at + kEntrySize <= file.size(); at += kEntrySize) {
        palette.push_back(rgbOf(wordAt<uint32_t>(&file[at])));
    }
    return palette;
}

std::optional<Bitmap> readHeader(Bytes file) {
    // The fixed fields read below lie within the first 54 bytes, so this test has to come first.
    if (file.size() < kMasksAt || file[0] != 'B' || file[1] != 'M') return std::nullopt;
    if (wordAt<uint32_t>(&file[kFileSizeAt]) > file.size() || wordAt<uint16_t>(&file[kPlanesAt]) != 1) {
        return std::nullopt;
    }
    const auto width = wordAt<int32_t>(&file[kWidthAt]);
    const auto signedHeight = wordAt<int32_t>(&file[kHeightAt]);
    // The absolute value is taken in 64 bits because -2147483648 has no positive counterpart in an
    // int.
    const int height = clampToInt(std::abs(int64_t{signedHeight}));
    const int depth = wordAt<uint16_t>(&file[kDepthAt]);
    const auto compression = wordAt<uint32_t>(&file[kCompressionAt]);
    const RowReader reader = readerFor(compression, depth);
    if (!reader || !isValidPictureSize(width, height)) return std::nullopt;

    // Rows are padded to a multiple of four bytes: five pixels of 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 gives 16 bytes.
    const int stride = (width * depth + 31) / 32 * 4;
    const auto pixelOffset = wordAt<uint32_t>(&file[kPixelOffsetAt]);
    // Added in 64 bits, so that a large offset cannot wrap round and pass.
    if (pixelOffset + static_cast<uint64_t>(stride) * height > file.size()) return std::nullopt;

    Bitmap bitmap{width, height, &file[pixelOffset], stride, reader};
    if (signedHeight > 0) {  // Stored from the bottom up.
        // With three rows of 16 bytes the top row starts 32 bytes in, and steps of -16 then reach
        // offsets 16 and 0.
        bitmap.topRow += (height - 1) * stride;
        bitmap.rowStep = -stride;
    }
    if (depth <= 8) bitmap.coding.palette = readPalette(file, depth);
    if (compression == kBitFields) {
        // The first test covered only 54 bytes; the three masks need twelve more.
        if (file.size() < kMasksAt + sizeof bitmap.coding.masks) return std::nullopt;
        bitmap.coding.masks = wordAt<decltype(bitmap.coding.masks)>(&file[kMasksAt]);
    }
    return bitmap;
}

void storeRow(std::span<const uint32_t> colors, PixelFormat format, uint8_t* row) {
    constexpr uint32_t kCairoOpaque = 0xFF000000;
    for (const uint32_t color : colors) {
        if (format == kPackedRGB) {
            for (const int channel : {redOf(color), greenOf(color), blueOf(color)}) *row++ = channel;
        } else {
            const uint32_t word = format == kRowTableBGRX ? color : color | kCairoOpaque;
            std::memcpy(row, &word, sizeof word);
            row += sizeof word;
        }
    }
}

}  // namespace

REALpictureStruct* BMPDatatoPicture(const char* data, int size) {
    // A negative size would become a huge span length; zero passes here and is refused by
    // readHeader.
    if (!data || size < 0) return nullptr;
    const std::optional<Bitmap> bitmap = readHeader(Bytes(reinterpret_cast<const uint8_t*>(data), size));
    PictureWriter writer;
    if (!bitmap || !writer.NewPictureWriter(bitmap->width, bitmap->height)) return nullptr;

    std::vector<uint32_t> colors(bitmap->width);
    for (int y = 0; y < bitmap->height; ++y) {
        if (!bitmap->readRow(bitmap->topRow + y * bitmap->rowStep, bitmap->coding, colors)) return nullptr;
        storeRow(colors, writer.format(), writer.GetRow(y));
    }
    return writer.RenderPictureWriter();
}

REALpictureStruct* BMPStringtoPicture(REALstringStruct* string) {
    const rbData bytes(string);
    return BMPDatatoPicture(bytes.data(), bytes.length());
}

}  // namespace plotwerk::plugin
