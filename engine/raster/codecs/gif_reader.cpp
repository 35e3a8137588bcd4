#include <algorithm>
#include <array>
#include <string_view>

#include "raster/codecs/bytes.h"
#include "raster/codecs/decoders.h"
#include "raster/codecs/gif_format.h"

namespace plotwerk {
namespace {

constexpr int kEndOfData = -1;

/// Entries that the file does not define are black.
using GifColors = std::array<uint32_t, 256>;

/// One length-prefixed block; empty for the terminator and at the end of the file.
std::span<const uint8_t> readBlock(ByteReader& file) { return file.take(size_t(std::max(file.next(), 0))); }

/// Unpacks codes, least significant bit first, from a chain of blocks.
class CodeReader {
public:
    explicit CodeReader(ByteReader& file) : file_(file) {}

    int next(int width) {
        for (; bitCount_ < width; bitCount_ += 8) {
            if (block_.empty()) block_ = readBlock(file_);
            if (block_.empty()) return kEndOfData;
            bits_ |= uint32_t(block_.front()) << bitCount_;
            block_ = block_.subspan(1);
        }
        const int code = int(bits_ & ((1u << width) - 1));
        bits_ >>= width;
        bitCount_ -= width;
        return code;
    }

private:
    ByteReader& file_;
    std::span<const uint8_t> block_;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

/// Expands the LZW data of one image.
///
/// Every string's prefix has a lower code than the string itself, whatever the data, so expanding one always ends and
/// never takes more than `kMaxCodes` values.
class GIFDecoder {
public:
    GIFDecoder(ByteReader& file, int minCodeSize) : codes_(file), alphabet_(minCodeSize) { restart(); }

    /// The next colour index, or `kEndOfData`.
    int next() {
        if (pendingCount_ == 0 && !decodeString()) return kEndOfData;
        return pending_[--pendingCount_];
    }

private:
    static constexpr int kNoCode = -1;

    struct String {
        uint16_t prefix;
        uint8_t last;
    };

    void restart() {
        width_ = alphabet_.initialWidth;
        nextCode_ = alphabet_.firstFree;
        previous_ = kNoCode;
    }

    bool decodeString() {
        int code = codes_.next(width_);
        for (; code == alphabet_.clear; code = codes_.next(width_)) restart();
        if (code == kEndOfData || code == alphabet_.end) return false;

        if (code < nextCode_) {
            expand(code);
        } else {
            // The string that is about to be defined: the previous one followed by its own first value.
            if (previous_ == kNoCode) return false;
            code = nextCode_;
            pending_[pendingCount_++] = first_;
            expand(previous_);
        }
        if (previous_ != kNoCode) define({uint16_t(previous_), first_});
        previous_ = code;
        return true;
    }

    void expand(int code) {
        for (; code >= alphabet_.clear; code = strings_[code].prefix) pending_[pendingCount_++] = strings_[code].last;
        first_ = uint8_t(code);
        pending_[pendingCount_++] = first_;
    }

    void define(String string) {
        if (nextCode_ == gif::kMaxCodes) return;
        strings_[nextCode_++] = string;
        if (nextCode_ >= 1 << width_ && width_ < gif::kMaxCodeWidth) ++width_;
    }

    CodeReader codes_;
    gif::Alphabet alphabet_;
    std::array<String, gif::kMaxCodes> strings_;
    std::array<uint8_t, gif::kMaxCodes> pending_;  // The current string, last value first.
    int pendingCount_ = 0;
    int width_ = 0;
    int nextCode_ = 0;
    int previous_ = kNoCode;
    uint8_t first_ = 0;  // Of the string last expanded.
};

/// Replaces `colors` when `flags` announce a table. False when the table is cut off.
bool readColorTable(ByteReader& file, uint8_t flags, GifColors& colors) {
    if (!(flags & gif::kHasColorTable)) return true;
    colors.fill(0);
    for (uint32_t& color : std::span(colors).first(size_t{2} << (flags & gif::kColorTableSizeMask))) {
        const auto rgb = file.take(3);
        if (rgb.size() < 3) return false;
        color = packColor(0, rgb[0], rgb[1], rgb[2]);
    }
    return true;
}

bool readFileHeader(ByteReader& file, GifColors& colors) {
    constexpr size_t kSignatureSize = 6, kScreenDescriptorSize = 7, kFlagsOffset = 4;
    const auto bytes = file.take(kSignatureSize);
    const std::string_view signature(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (signature != "GIF87a" && signature != "GIF89a") return false;
    const auto screen = file.take(kScreenDescriptorSize);
    return screen.size() == kScreenDescriptorSize && readColorTable(file, screen[kFlagsOffset], colors);
}

/// Skips to the first image, noting its transparent index on the way. False when there is no image.
bool seekImage(ByteReader& file, std::optional<uint8_t>& transparentIndex) {
    for (int byte = file.next(); byte != gif::kImageSeparator; byte = file.next()) {
        if (byte < 0 || byte == gif::kTrailer) return false;
        if (byte != gif::kExtensionIntroducer) continue;

        const bool isGraphicControl = file.next() == gif::kGraphicControlLabel;
        auto block = readBlock(file);
        if (isGraphicControl && block.size() >= gif::kGraphicControlSize && (block[0] & gif::kHasTransparentIndex)) {
            transparentIndex = block[3];
        }
        while (!block.empty()) block = readBlock(file);
    }
    return true;
}

struct ImageDescriptor {
    int width;
    int height;
    uint8_t flags;
};

std::optional<ImageDescriptor> readImageDescriptor(ByteReader& file) {
    constexpr size_t kSize = 9;
    const auto bytes = file.take(kSize);
    if (bytes.size() < kSize) return std::nullopt;
    return ImageDescriptor{.width = bytes[4] | bytes[5] << 8, .height = bytes[6] | bytes[7] << 8, .flags = bytes[8]};
}

void readPixels(ByteReader& file, const GifColors& colors, bool interlaced, Bitmap& image) {
    const int minCodeSize = file.next();
    if (minCodeSize < 1 || minCodeSize > 8) return;
    GIFDecoder decoder(file, minCodeSize);
    for (const int y : gif::storedRowOrder(image.height, interlaced)) {
        for (uint32_t& pixel : image.rowSpan(y)) {
            const int index = decoder.next();
            if (index == kEndOfData) return;
            pixel = colors[size_t(index)];
        }
    }
}

}  // namespace

std::optional<Bitmap> readGif(std::span<const uint8_t> bytes) {
    ByteReader file(bytes);
    GifColors colors{};
    std::optional<uint8_t> transparentIndex;
    if (!readFileHeader(file, colors) || !seekImage(file, transparentIndex)) return std::nullopt;

    const auto descriptor = readImageDescriptor(file);
    if (!descriptor || !isLoadableSize(descriptor->width, descriptor->height)) return std::nullopt;
    if (!readColorTable(file, descriptor->flags, colors)) return std::nullopt;
    if (transparentIndex) colors[*transparentIndex] = kTransparentPixel;

    Bitmap image(descriptor->width, descriptor->height);
    readPixels(file, colors, descriptor->flags & gif::kInterlaced, image);
    return image;
}

}  // namespace plotwerk
