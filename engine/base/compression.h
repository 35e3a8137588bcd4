#pragma once

#include <memory>
#include <string>
#include <string_view>

struct z_stream_s;

namespace plotwerk::nqv {

/// Standard Base64 with padding and without line breaks.
std::string b64Encode(std::string_view data);

/// A deflate compressor. Setting one up costs more than compressing a short text, so a writer of many keeps one.
class Deflater {
public:
    enum class Framing { kZlib, kRaw };

    /// `level` is zlib's: 0 to 9, or -1 for its default.
    explicit Deflater(int level, Framing framing = Framing::kZlib);
    ~Deflater();

    /// One complete stream, or the empty text on failure.
    std::string compress(std::string_view data);

private:
    std::unique_ptr<z_stream_s> stream_;
    bool isReady_;
};

/// A gzip file image (RFC 1952) stamped with the current time, or the empty text on failure.
std::string gzipCompress(std::string_view data, int level);

}  // namespace plotwerk::nqv
