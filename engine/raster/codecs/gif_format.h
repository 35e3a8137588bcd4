#pragma once

#include <cstdint>
#include <numeric>
#include <vector>

/// What the GIF reader and writer both know about the format.
namespace plotwerk::gif {

constexpr uint8_t kExtensionIntroducer = 0x21;
constexpr uint8_t kImageSeparator = 0x2C;
constexpr uint8_t kTrailer = 0x3B;
constexpr uint8_t kGraphicControlLabel = 0xF9;
constexpr uint8_t kGraphicControlSize = 4;

constexpr uint8_t kHasColorTable = 0x80;
constexpr uint8_t kInterlaced = 0x40;
constexpr uint8_t kColorTableSizeMask = 0x07;
constexpr uint8_t kHasTransparentIndex = 0x01;

constexpr int kMaxCodeWidth = 12;
constexpr int kMaxCodes = 1 << kMaxCodeWidth;

/// The LZW codes that follow from an image's minimum code size. Those below `clear` stand for themselves.
struct Alphabet {
    explicit Alphabet(int minCodeSize) : initialWidth(minCodeSize + 1), clear(1 << minCodeSize) {}

    int initialWidth;
    int clear;
    int end = clear + 1;
    int firstFree = clear + 2;
};

/// The image's rows in the order in which the file holds them.
inline std::vector<int> storedRowOrder(int height, bool interlaced) {
    constexpr struct { int first, step; } kPasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};

    std::vector<int> rows;
    if (interlaced) {
        for (const auto& pass : kPasses) {
            for (int y = pass.first; y < height; y += pass.step) rows.push_back(y);
        }
    } else {
        rows.resize(size_t(height));
        std::iota(rows.begin(), rows.end(), 0);
    }
    return rows;
}

}  // namespace plotwerk::gif
