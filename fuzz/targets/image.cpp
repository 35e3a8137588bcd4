// The PNG, JPEG and GIF decoders.
#include <zlib.h>

#include <vector>

#include "fuzz/support/target.h"
#include "raster/codecs/decoders.h"

namespace plotwerk::fuzz {
namespace {

/// Gives each chunk of a PNG file its right checksum, without which no change would get past the reader's first test.
std::vector<uint8_t> withPngChecksums(std::span<const uint8_t> file) {
    constexpr std::size_t kSignatureSize = 8;
    constexpr std::size_t kField = 4;  // A chunk is its length, its type, its data and its checksum.
    std::vector<uint8_t> png(file.begin(), file.end());
    for (std::size_t at = kSignatureSize; at + 3 * kField <= png.size();) {
        uint32_t length = 0;
        for (std::size_t i = 0; i < kField; ++i) length = length << 8 | png[at++];
        if (length > png.size() - at - 2 * kField) break;
        const uint32_t checksum = crc32(0, &png[at], kField + length);
        at += kField + length;
        for (const int shift : {24, 16, 8, 0}) png[at++] = static_cast<uint8_t>(checksum >> shift);
    }
    return png;
}

}  // namespace

void run(std::string_view input) {
    const std::span file(reinterpret_cast<const uint8_t*>(input.data()), input.size());
    readPng(withPngChecksums(file));
    readJpeg(file);
    readGif(file);
}

}  // namespace plotwerk::fuzz
