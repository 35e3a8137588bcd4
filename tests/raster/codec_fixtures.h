// Pictures for the codec tests, and ImageMagick as the independent reader and writer of image files.
#pragma once

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "base/stream.h"
#include "raster/bitmap.h"
#include "support/system.h"

namespace plotwerk::test {

/// An opaque picture that cycles through exactly `colors` colours, in an order that compresses badly.
inline Bitmap scatteredColors(int width, int height, uint32_t colors) {
    Bitmap picture(width, height);
    uint32_t state = 1;
    for (uint32_t i = 0; i < picture.pixels.size(); ++i) {
        state = state * 1664525 + 1013904223;
        picture.pixels[i] = rgbOf((i < colors ? i : (state >> 8) % colors) * 0x3779B1 + 0x102030);
    }
    return picture;
}

/// Red grows to the right and green downwards.
inline Bitmap smoothColors(int width, int height) {
    Bitmap picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) picture.at(x, y) = packColor(0, 255 * x / width, 255 * y / height, 90);
    }
    return picture;
}

/// The mean absolute difference per colour channel.
inline double meanError(const Bitmap& a, const Bitmap& b) {
    if (a.width != b.width || a.height != b.height) return 255;
    double sum = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i) {
        for (const auto channel : {redOf, greenOf, blueOf})
            sum += std::abs(channel(a.pixels[i]) - channel(b.pixels[i]));
    }
    return sum / 3 / double(a.pixels.size());
}

/// The bytes that `write(stream)` produces; it must succeed.
template <class Write>
std::string encoded(Write write) {
    nqv::ostrstream stream;
    EXPECT_TRUE(write(stream));
    return std::string(stream.view());
}

inline std::span<const uint8_t> bytesOf(const std::string& file) {
    return {reinterpret_cast<const uint8_t*>(file.data()), file.size()};
}

/// Runs `convert` and returns the file that it writes in `format`.
inline std::string magick(const std::string& arguments, const std::string& format) {
    const std::string path = scratchPath("magick.out");
    const CommandResult result = runCommand("convert " + arguments + " " + format + ":" + path);
    EXPECT_EQ(result.status, 0) << result.output;
    EXPECT_EQ(result.output, "");
    return readFile(path);
}

inline Bitmap readWithMagick(const std::string& file, const std::string& format) {
    const std::string pam = magick(
        format + ":" + writeScratchFile("magick.in", file) + " -strip -type TrueColorAlpha -colorspace sRGB -depth 8",
        "pam");
    int width = 0, height = 0;
    std::sscanf(pam.c_str(), "P7 WIDTH %d HEIGHT %d", &width, &height);
    Bitmap picture(width, height);
    const uint8_t* rgba = bytesOf(pam).last(picture.pixels.size() * 4).data();
    for (Pixel& pixel : picture.pixels) {
        pixel = normalizePixel(packColor(255 - rgba[3], rgba[0], rgba[1], rgba[2]));
        rgba += 4;
    }
    return picture;
}

}  // namespace plotwerk::test
