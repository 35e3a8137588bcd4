#pragma once

#include <string>
#include <string_view>

namespace plotwerk::fuzz {

/// Runs one input. Each target defines it. It may throw `std::bad_alloc`, as the engine may towards its interfaces.
void run(std::string_view input);

/// The text with "$image" replaced by the path of a small picture.
inline std::string withImagePath(std::string_view text) {
    constexpr std::string_view kMark = "$image";
    std::string result(text);
    if (const std::size_t at = result.find(kMark); at != std::string::npos) {
        result.replace(at, kMark.size(), FUZZ_SEED_DIR "/image/alpha.png");
    }
    return result;
}

}  // namespace plotwerk::fuzz
