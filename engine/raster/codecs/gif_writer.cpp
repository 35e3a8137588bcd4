/*
 * Writes a bitmap to a stream as a GIF with a single image. `writeGif` turns the pixels into table
 * indices, then sends the headers, the LZW data and the trailer straight to the stream in that
 * order. `GIFEncoder` takes the indices in stored row order and passes codes of varying width to
 * `CodeWriter`, which packs them into blocks. A decoder infers the code table and width from the
 * codes alone, so the encoder has to change both at exactly matching points.
 */
#include <algorithm>
#include <array>
#include <bit>

#include "raster/codecs/bytes.h"
#include "raster/codecs/encoders.h"
#include "raster/codecs/gif_format.h"

namespace plotwerk {
namespace {

constexpr int kMaxSide = 0xFFFF;
// GIF's first interlaced pass takes every eighth row, so with 8 rows or fewer it would hold row 0
// alone.
constexpr int kMinInterlacedHeight = 9;

/// Packs codes, least significant bit first, into length-prefixed blocks.
class CodeWriter {
public:
    explicit CodeWriter(nqv::ostream& out) : out_(out) {}

    void put(int code, int width) {
        // Fewer than 8 bits are left over between calls, so with GIF's codes of at most 12 bits no
        // more than 19 are held at once.
        bits_ |= uint32_t(code) << bitCount_;
        for (bitCount_ += width; bitCount_ >= 8; bitCount_ -= 8) moveByte();
    }

    void finish() {
        if (bitCount_ > 0) moveByte();
        if (blockSize_ > 0) writeBlock();
        writeBlock();  // The empty block ends the data.
    }

private:
    void moveByte() {
        block_[blockSize_++] = uint8_t(bits_);
        bits_ >>= 8;
        if (blockSize_ == block_.size()) writeBlock();
    }

    void writeBlock() {
        out_ << char(blockSize_);
        writeBytes(out_, {block_.data(), blockSize_});
        blockSize_ = 0;
    }

    nqv::ostream& out_;
    std::array<uint8_t, 254> block_;
    size_t blockSize_ = 0;
    uint32_t bits_ = 0;
    int bitCount_ = 0;
};

/// Compresses the colour indices of one image into LZW data.
class GIFEncoder {
public:
    GIFEncoder(nqv::ostream& out, int minCodeSize) : codes_(out), alphabet_(minCodeSize) { restart(); }

    void add(std::span<const uint8_t> values) {
        for (const uint8_t value : values) prefix_ = prefix_ == kNoPrefix ? value : extend(value);
    }

    // Needs at least one value to have been added, as there is no pending string to send
    // otherwise. Sending that string may widen the codes, and the end code then goes out at the
    // new width.
    void finish() {
        emit(prefix_);
        emit(alphabet_.end);
        codes_.finish();
    }

private:
    static constexpr int kNoPrefix = -1;
    static constexpr int kSlotBits = gif::kMaxCodeWidth + 1;  // At most half full.
    static constexpr uint32_t kSlots = 1u << kSlotBits;

    /// The code of the pending string with `value` added; failing that, emits the string and starts a new one.
    int extend(uint8_t value) {
        const uint32_t key = uint32_t(prefix_) << 8 | value;
        uint32_t slot = key * 0x9E3779B1u >> (32 - kSlotBits);
        for (; strings_[slot] != 0; slot = (slot + 1) % kSlots) {
            if (strings_[slot] >> gif::kMaxCodeWidth == key) return int(strings_[slot] % gif::kMaxCodes);
        }
        emit(prefix_);
        if (nextCode_ < gif::kMaxCodes) {
            // Prefix, value and own code take 12 + 8 + 12 = 32 bits. The own code is above 0, so a
            // used slot never looks empty.
            strings_[slot] = key << gif::kMaxCodeWidth | uint32_t(nextCode_++);
        } else {
            // All codes are taken, so the table starts over, and `value` begins the first string
            // after the clear code.
            restart();
        }
        return value;
    }

    void emit(int code) {
        codes_.put(code, width_);
        // `extend` adds its new string only after this call, because a decoder is one string
        // behind. At width 3, the code sent while `nextCode_` is 8 is the last of 3 bits; the next
        // has 4.
        if (nextCode_ >= 1 << width_ && width_ < gif::kMaxCodeWidth) ++width_;
    }

    void restart() {
        codes_.put(alphabet_.clear, width_);
        strings_.assign(kSlots, 0);
        nextCode_ = alphabet_.firstFree;
        width_ = alphabet_.initialWidth;
    }

    CodeWriter codes_;
    gif::Alphabet alphabet_;
    std::vector<uint32_t> strings_;  // Hash table of prefix code, last value and own code; 0 is an empty slot.
    int width_ = alphabet_.initialWidth;
    int nextCode_ = 0;
    int prefix_ = kNoPrefix;
};

void writeHeaders(nqv::ostream& out, const IndexedImage& image, int tableBits, bool interlaced) {
    FieldWriter header;
    header.text(image.hasTransparentEntry ? "GIF89a" : "GIF87a").u16(image.width).u16(image.height);
    header.u8(gif::kHasColorTable | (tableBits - 1) << 4 | (tableBits - 1));
    header.u8(0).u8(0);  // Background index; no aspect ratio.
    for (const uint32_t color : std::span(image.table.colors).first(size_t{1} << tableBits)) {
        header.u8(redOf(color)).u8(greenOf(color)).u8(blueOf(color));
    }
    if (image.hasTransparentEntry) {
        header.u8(gif::kExtensionIntroducer).u8(gif::kGraphicControlLabel).u8(gif::kGraphicControlSize);
        header.u8(gif::kHasTransparentIndex).u16(0).u8(0).u8(0);  // No delay; index 0; no more blocks.
    }
    header.u8(gif::kImageSeparator).u16(0).u16(0).u16(image.width).u16(image.height);
    header.u8(interlaced ? gif::kInterlaced : 0);
    writeBytes(out, header.bytes());
}

}  // namespace

bool writeGif(nqv::ostream& out, const Bitmap& image, const EncoderSettings& settings) {
    if (image.width > kMaxSide || image.height > kMaxSide) return false;
    // With `force` set, `makePalette` returns an image on every path, so the result can be
    // dereferenced.
    const IndexedImage indexed = *makePalette(image, settings.paletteOptions(/*force=*/true));
    // The table size is a power of two: 5 entries give bit_width(4) = 3 bits, a table of 8. A
    // single entry counts as two.
    const int tableBits = int(std::bit_width(unsigned(std::max(indexed.table.count, 2) - 1)));
    const bool interlaced = settings.interlace && image.height >= kMinInterlacedHeight;
    writeHeaders(out, indexed, tableBits, interlaced);

    // GIF's LZW data starts from a code size of at least 2, even for a table of two colours.
    const int minCodeSize = std::max(tableBits, 2);
    out << char(minCodeSize);
    GIFEncoder encoder(out, minCodeSize);
    for (const int y : gif::storedRowOrder(image.height, interlaced))
        encoder.add({indexed.row(y), size_t(image.width)});
    encoder.finish();
    out << char(gif::kTrailer);
    return true;
}

}  // namespace plotwerk
