#include "base/compression.h"

#include <algorithm>
#include <cstdint>
#include <ctime>

#define ZLIB_CONST
#include <zlib.h>

namespace plotwerk::nqv {
namespace {

constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

const Bytef* bytesOf(std::string_view data) { return reinterpret_cast<const Bytef*>(data.data()); }

void appendLittleEndian(std::string& out, uint32_t word) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>(word >> shift);
}

}  // namespace

std::string b64Encode(std::string_view data) {
    constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    text.reserve((data.size() + 2) / 3 * 4);
    for (std::size_t at = 0; at < data.size(); at += 3) {
        const std::size_t count = std::min<std::size_t>(3, data.size() - at);
        uint32_t group = 0;
        for (std::size_t i = 0; i < 3; ++i) group = group << 8 | (i < count ? bytesOf(data)[at + i] : 0);
        for (std::size_t i = 0; i < 4; ++i) text += i <= count ? kAlphabet[group >> (18 - 6 * i) & 0x3F] : '=';
    }
    return text;
}

Deflater::Deflater(int level, Framing framing)
    : stream_(std::make_unique<z_stream>()),
      isReady_(deflateInit2(stream_.get(), level, Z_DEFLATED, framing == Framing::kRaw ? -kWindowBits : kWindowBits,
                            kMemoryLevel, Z_DEFAULT_STRATEGY) == Z_OK) {}

Deflater::~Deflater() {
    if (isReady_) deflateEnd(stream_.get());
}

std::string Deflater::compress(std::string_view data) {
    if (!isReady_) return {};
    std::string packed(deflateBound(stream_.get(), data.size()), '\0');
    stream_->next_in = bytesOf(data);
    stream_->avail_in = static_cast<uInt>(data.size());
    stream_->next_out = reinterpret_cast<Bytef*>(packed.data());
    stream_->avail_out = static_cast<uInt>(packed.size());
    const bool isComplete = deflate(stream_.get(), Z_FINISH) == Z_STREAM_END;
    packed.resize(isComplete ? stream_->total_out : 0);
    deflateReset(stream_.get());
    return packed;
}

std::string gzipCompress(std::string_view data, int level) {
    constexpr char kMagicDeflateNoFlags[] = {'\x1F', '\x8B', '\x08', '\x00'};
    constexpr char kBestCompressionUnknownSystem[] = {'\x02', '\xFF'};

    const std::string packed = Deflater(level, Deflater::Framing::kRaw).compress(data);
    if (packed.empty()) return {};

    std::string image(kMagicDeflateNoFlags, sizeof kMagicDeflateNoFlags);
    appendLittleEndian(image, static_cast<uint32_t>(std::time(nullptr)));
    image.append(kBestCompressionUnknownSystem, sizeof kBestCompressionUnknownSystem);
    image += packed;
    appendLittleEndian(image, static_cast<uint32_t>(crc32_z(0, bytesOf(data), data.size())));
    appendLittleEndian(image, static_cast<uint32_t>(data.size()));
    return image;
}

}  // namespace plotwerk::nqv
