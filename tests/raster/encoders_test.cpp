/*
 * Encodes generated pictures with the PNG, BMP, GIF, JPEG and WBMP writers and judges the bytes in
 * two ways: header fields are read at fixed offsets, and the pixels come back through ImageMagick.
 * Tables of cases pair a colour count and settings with the form that the writer must choose.
 * Where the format can hold the picture the pixels must match exactly; elsewhere only a bounded
 * error or share of white is asked for. The remaining tests cover refused sizes and the entry
 * points of DrawBMP.
 */
#include "raster/codecs/encoders.h"

#include <algorithm>

#include "base/ownership.h"
#include "codec_fixtures.h"
#include "draw/draw_bmp.h"

namespace plotwerk::test {
namespace {

// Pixel 0 multiplies by zero there, which leaves just the added constant; the two must change
// together.
constexpr int kKey = 0x102030;  // The first of `scatteredColors`.

// Works on a copy and gives the pixels expected after reading back a file with a colour key. It
// clears kKey whatever key the settings name, so cases with a key must use kKey.
Bitmap withKeyCleared(Bitmap picture, const EncoderSettings& settings) {
    if (settings.colorKey()) std::replace(picture.pixels.begin(), picture.pixels.end(), Pixel{kKey}, kTransparentPixel);
    return picture;
}

// Goes from the last byte down to the first, so 36 04 00 00 gives 0x436 = 1078. At most four bytes
// fit the result, and at() throws if the file is too short.
uint32_t littleEndianAt(const std::string& file, size_t offset, int size) {
    uint32_t value = 0;
    while (size-- > 0) value = value << 8 | uint8_t(file.at(offset + size_t(size)));
    return value;
}

TEST(PngWriter, PicksItsFormAndReadsBackExactly) {
    constexpr int kRgb = 2, kIndexed = 3, kRgba = 6;
    // The depth is the smallest of 1, 2, 4 and 8 bits that numbers all colours: 2 need one bit, 3
    // need two, 16 need four and 17 need eight. With 257 no palette can hold them. The rows with
    // five colours show settings that override this choice.
    const struct {
        uint32_t colors;
        EncoderSettings settings;
        int colorType, bitDepth;
    } cases[] = {
        {2, {}, kIndexed, 1},
        {3, {.interlace = true}, kIndexed, 2},
        {16, {}, kIndexed, 4},
        {17, {.transparentColor = kKey}, kIndexed, 8},
        {256, {.transparentColor = -2}, kIndexed, 8},
        {257, {.interlace = true}, kRgb, 8},
        {5, {.paletteMode = 2, .transparentColor = kKey}, kRgb, 8},
        {5, {.paletteMode = 128}, kRgb, 8},
        {5, {.paletteMode = 137}, kRgb, 8},
        {5, {.paletteMode = 138}, kIndexed, 4},
        {5, {.transparentColor = -1}, kRgba, 8},
        {5, {.paletteMode = 1, .transparentColor = -1}, kIndexed, 4},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the trace shows the index of the failing one.
        SCOPED_TRACE(&c - cases);
        // 37 pixels at 1, 2 or 4 bits end within a byte, which exercises the padding of rows. The
        // 777 pixels leave room for all 257 colours.
        const Bitmap picture = scatteredColors(37, 21, c.colors);
        const std::string file = encoded([&](auto& out) { return writePng(out, picture, c.settings); });
        // Signature, chunk length, chunk type, width and height take 8 + 4 + 4 + 4 + 4 = 24 bytes;
        // bit depth and colour type follow, and the interlace flag is at 28.
        EXPECT_EQ(file[24], c.bitDepth);
        EXPECT_EQ(file[25], c.colorType);
        EXPECT_EQ(file[28], c.settings.interlace);
        EXPECT_EQ(readWithMagick(file, "png").pixels, withKeyCleared(picture, c.settings).pixels);
    }
}

TEST(PngWriter, KeepsTransparency) {
    Bitmap picture(3, 1);
    picture.pixels = {0x00112233, 0x80FF8001, kTransparentPixel};
    // The same three pixels in the int colours that DrawBMP takes; both routes must give files
    // that read alike.
    const int pixels[] = {0x00112233, toColor(0x80FF8001), kTransparent};
    for (const std::string& file :
         {encoded([&](auto& out) { return writePng(out, picture, {.bgHasTransparency = true}); }),
          encoded([&](auto& out) { return DrawBMP::encodePNG(out, pixels, 3, 1); })}) {
        EXPECT_EQ(readWithMagick(file, "png").pixels, picture.pixels);
    }
}

TEST(BmpWriter, PicksItsFormAndReadsBackExactly) {
    // The offset is 54 bytes of headers plus 4 for each palette entry: 58 for one colour, 66 for
    // three, 1078 for 256. The 32-bit form has a header 16 bytes longer and no palette, hence 70.
    const struct {
        uint32_t colors;
        EncoderSettings settings;
        uint32_t bits, dataOffset;
    } cases[] = {
        {1, {}, 8, 58},
        {256, {.paletteMode = 130}, 8, 54 + 1024},
        {257, {}, 24, 54},
        {3, {.paletteMode = 2}, 24, 54},
        {3, {.paletteMode = 129}, 24, 54},
        {3, {.transparentColor = -2}, 8, 66},
        {3, {.bgHasTransparency = true}, 8, 66},
        {3, {.transparentColor = -1}, 32, 70},
        {3, {.transparentColor = -2, .bgHasTransparency = true}, 32, 70},
        {3, {.paletteMode = 128, .bgHasTransparency = true}, 32, 70},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Bitmap picture = scatteredColors(37, 21, c.colors);
        const std::string file = encoded([&](auto& out) { return writeBmp(out, picture, c.settings); });
        EXPECT_EQ(littleEndianAt(file, 2, 4), file.size());
        EXPECT_EQ(littleEndianAt(file, 10, 4), c.dataOffset);
        EXPECT_EQ(littleEndianAt(file, 28, 2), c.bits);
        // The picture is opaque, so premultiplying in the 32-bit form does not alter it.
        EXPECT_EQ(readWithMagick(file, "bmp").pixels, picture.pixels);
    }
}

TEST(BmpWriter, PremultipliesAlpha) {
    // Transparency 0x7F means alpha 255 - 127 = 128. Scaled by 128 / 255, red 255 becomes 0x80,
    // green 128 becomes 0x40 and blue 64 becomes 0x20.
    const Bitmap picture(1, 1, 0x7FFF8040);
    const std::string file = encoded([&](auto& out) { return writeBmp(out, picture, {.transparentColor = -1}); });
    EXPECT_EQ(littleEndianAt(file, 14, 4), 56u);
    EXPECT_EQ(littleEndianAt(file, 70, 4), 0x80804020u);
}

TEST(GifWriter, ReadsBackExactly) {
    const struct {
        int width, height;
        uint32_t colors;
        EncoderSettings settings;
    } cases[] = {
        {1, 1, 1, {}},
        {300, 200, 2, {}},    // Large enough to fill the code table,
        {300, 200, 256, {}},  // many times over.
        {13, 8, 5, {.interlace = true}},
        {13, 19, 5, {.transparentColor = kKey, .interlace = true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const Bitmap picture = scatteredColors(c.width, c.height, c.colors);
        const std::string file = encoded([&](auto& out) { return writeGif(out, picture, c.settings); });
        // A colour key needs an extension block that only the later version of the format has.
        EXPECT_EQ(file.substr(0, 6), c.settings.colorKey() ? "GIF89a" : "GIF87a");
        EXPECT_EQ(readWithMagick(file, "gif").pixels, withKeyCleared(picture, c.settings).pixels);
    }
}

TEST(LossyWriters, StayCloseToThePicture) {
    const Bitmap picture = smoothColors(200, 150);
    const std::string gif = encoded([&](auto& out) { return writeGif(out, picture, {}); });
    // The gradient has far more than 256 colours, so GIF has to approximate them.
    EXPECT_LT(meanError(readWithMagick(gif, "gif"), picture), 4);
    for (const bool progressive : {false, true}) {
        const std::string jpeg = encoded([&](auto& out) { return writeJpeg(out, picture, 80, progressive); });
        // This marker starts a progressive frame. Compressed data cannot imitate it, because a
        // 0xFF there is followed by a zero byte or a restart marker.
        EXPECT_EQ(jpeg.find("\xFF\xC2") != std::string::npos, progressive);
        EXPECT_LT(meanError(readWithMagick(jpeg, "jpeg"), picture), 2);
    }
    const Bitmap noise = scatteredColors(160, 160, 999);  // Takes several output buffers.
    const std::string large = encoded([&](auto& out) { return writeJpeg(out, noise, 100, false); });
    EXPECT_EQ(readWithMagick(large, "jpeg").height, noise.height);
}

TEST(WbmpWriter, ThresholdsOrDithersBrightness) {
    // The threshold lies between 0x7F and 0x80. Ordered dithering must hit one half exactly, 1320
    // of 2640 pixels, while error diffusion may stray by about 52. A width of 132 leaves the last
    // byte of each row half used.
    const struct {
        Pixel color;
        Dither dither;
        double whiteShare, tolerance;
    } cases[] = {
        {0x808080, Dither::Quantize, 1, 0},
        {0x7F7F7F, Dither::Quantize, 0, 0},
        {0x808080, Dither::Ordered, 0.5, 0},
        {0x404040, Dither::ErrorDiffusion, 0.25, 0.02},
    };
    for (const auto& c : cases) {
        const Bitmap picture(132, 20, c.color);
        const Bitmap read =
            readWithMagick(encoded([&](auto& out) { return writeWbmp(out, picture, c.dither); }), "wbmp");
        ASSERT_EQ(read.width, picture.width);
        const auto whites = std::count(read.pixels.begin(), read.pixels.end(), Pixel{kWhite});
        EXPECT_NEAR(double(whites) / double(read.pixels.size()), c.whiteShare, c.tolerance);
    }
}

TEST(Writers, RefuseSizesThatTheFormatCannotHold) {
    // GIF and JPEG store sizes in 16 bits, so 65535 is their limit.
    const Bitmap wide(70000, 1, kWhite);
    nqv::ostrstream out;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(writeGif(out, wide, {}));
    EXPECT_FALSE(writeJpeg(out, wide, 80, false));
    EXPECT_FALSE(DrawBMP::encodePNG(out, nullptr, 0, 0));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(RasterOutput, TheQuickFormIsBmpUnlessThereIsTransparency) {
    const Owned<DrawBMP> raster(DrawBMP::create(nullptr, nullptr));
    raster->setSize(4, 4, kWhite);
    const auto quick = [&](nqv::ostream& out) { return raster->outQTIMG(out); };
    // One colour would fit a palette, yet the quick form uses 24 bits: 54 bytes of headers and
    // four rows of 4 * 3 = 12 bytes, which need no padding.
    EXPECT_EQ(encoded(quick).size(), 54u + 4 * 12);
    raster->setBgColor(kTransparent);
    EXPECT_EQ(encoded(quick).substr(1, 3), "PNG");

    nqv::ofstream broken(nullptr);
    // A failed write must reach the caller as false.
    EXPECT_FALSE(quick(broken));
}

}  // namespace
}  // namespace plotwerk::test
