// Telling formats apart by file name and by content.
#include "draw/surface/file_format.h"

#include <cstdint>
#include <string_view>
#include <utility>

#include "base/strings.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// Reads the numbers of an image header. Callers check `has` first.
class HeaderBytes {
public:
    // The view is kept, not the bytes, so the block must outlive the reader.
    explicit HeaderBytes(MemBlock bytes) : bytes_(bytes) {}

    // Counts from the start of the block: a number of `size` bytes at `offset` needs has(offset +
    // size).
    bool has(int64_t count) const { return count <= bytes_.size(); }
    // The cast keeps a byte such as 0xD8 from being sign-extended, which would break the
    // comparisons and the shifting.
    uint32_t byteAt(int64_t offset) const { return static_cast<unsigned char>(bytes_.data[offset]); }

    // The bytes 01 40 give 0x0140, which is 320. Four bytes fill the whole word, so a first byte
    // of 0x80 or more yields a negative number.
    int bigEndian(int64_t offset, int size) const {
        uint32_t value = 0;
        for (int i = 0; i < size; ++i) value = value << 8 | byteAt(offset + i);
        return static_cast<int>(value);
    }

    // Starts at the last byte, the most significant one, so that 40 01 also gives 320.
    int littleEndian(int64_t offset, int size) const {
        uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) value = value << 8 | byteAt(offset + i);
        return static_cast<int>(value);
    }

private:
    MemBlock bytes_;
};

/// 0xC0 to 0xCF start a frame, but for three markers that define tables or are reserved.
bool isJpegFrameMarker(uint32_t marker) {
    return marker >> 4 == 0xC && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

/// Walks the segments up to the frame header.
ImageSize jpegSize(const HeaderBytes& header) {
    constexpr uint32_t kPrefix = 0xFF, kEndOfImage = 0xD9, kStartOfScan = 0xDA;
    // Skips the two bytes of the start-of-image marker.
    int64_t at = 2;
    while (true) {
        while (header.has(at + 1) && header.byteAt(at) != kPrefix) ++at;
        while (header.has(at + 1) && header.byteAt(at) == kPrefix) ++at;
        // `at` is now on the marker code, behind any fill bytes. The code and its two length bytes
        // must be present.
        if (!header.has(at + 3)) return {};
        const uint32_t marker = header.byteAt(at);
        if (marker == kStartOfScan || marker == kEndOfImage) return {};
        if (isJpegFrameMarker(marker)) {
            // Behind the code come two length bytes, one for the precision, two for the height and
            // two for the width, so the height is read at 4 and the width at 6.
            return header.has(at + 8) ? ImageSize{header.bigEndian(at + 6, 2), header.bigEndian(at + 4, 2)}
                                      : ImageSize{};
        }
        // The length counts its own two bytes but not the marker code. With the code at 3 and a
        // length of 16, the next marker is sought from 20. A length below 2 would be malformed.
        const int segmentLength = header.bigEndian(at + 1, 2);
        if (segmentLength < 2) return {};
        at += 1 + segmentLength;
    }
}

}  // namespace

FileFormat fileFormatOf(const char* fileName) {
    using enum FileFormat;
    static constexpr std::pair<std::string_view, FileFormat> kEndings[] = {
        {".gif", kGif},      {".jpg", kJpeg},  {".jpeg", kJpeg},
        {".png", kPng},      {".wbmp", kWbmp}, {".wmp", kWbmp},
        {".bmp", kBmp},      {".svg", kSvg},   {".svgz", kCompressedSvg},
        {".agf", kTextDump}, {".pdf", kPdf},
    };
    // Each ending has its only dot in front, so a name matches one entry at most and their order
    // is free.
    for (const auto& [ending, format] : kEndings) {
        if (endsWithIgnoringCase(orEmpty(fileName), ending)) return format;
    }
    return kUnknown;
}

int DrawArea::getImageType(MemBlock image) {
    // The view below reads three bytes unconditionally.
    if (image.size() < 3) return kUnknownImage;
    const std::string_view start(image.data, 3);
    if (start == "\x89PN") return kPngImage;
    if (start == "GIF") return kGifImage;
    if (start == "\xFF\xD8\xFF") return kJpegImage;
    return start.starts_with("BM") ? kBmpImage : kUnknownImage;
}

ImageSize DrawArea::getImageSize(MemBlock image) {
    const HeaderBytes header(image);
    const int type = getImageType(image);
    // The signature takes 8 bytes, and the length and type of the first chunk another 8, so the
    // width starts at 16.
    if (type == kPngImage && header.has(24)) return {header.bigEndian(16, 4), header.bigEndian(20, 4)};
    if (type == kGifImage && header.has(10)) return {header.littleEndian(6, 2), header.littleEndian(8, 2)};
    // Width and height are signed here; a bitmap stored from the top down has a negative height,
    // which is passed on as it is.
    if (type == kBmpImage && header.has(26)) return {header.littleEndian(18, 4), header.littleEndian(22, 4)};
    return type == kJpegImage ? jpegSize(header) : ImageSize{};
}

const char* DrawArea::getMediaType(int imageType) {
    switch (imageType) {
        case kPngImage: return "image/png";
        case kGifImage: return "image/gif";
        case kJpegImage: return "image/jpeg";
        case kBmpImage: return "image/bmp";
        default: return "image/unknown";
    }
}

}  // namespace plotwerk
