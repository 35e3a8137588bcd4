/*
 * Checks readPng, readJpeg and readGif against ImageMagick, which both makes the files and
 * supplies the expected pixels by reading the same bytes itself. Further tests cut, patch or
 * overwrite such bytes to see which input is refused and which still yields a picture. The readers
 * take a view made by bytesOf and return a result that is empty on failure, so it is asserted
 * before it is dereferenced. The last test goes through DrawBMP::loadStream, where a refused file
 * must not resize the raster.
 */
#include "raster/codecs/decoders.h"

#include <zlib.h>

#include "base/ownership.h"
#include "codec_fixtures.h"
#include "draw/draw_area.h"
#include "draw/draw_bmp.h"
#include "raster/codecs/encoders.h"

namespace plotwerk::test {
namespace {

using namespace std::string_literals;

const std::string kPhoto = "rose: -strip ";
// Built from kPhoto during start-up, so it has to stay below it. The region confines the
// transparency to a 9 by 9 square and leaves opaque pixels around it.
const std::string kWithHole = kPhoto + "-alpha set -region 9x9+3+3 -alpha transparent +region ";

TEST(Decoders, AgreeWithAnotherProgramOnItsOwnFiles) {
    const struct {
        std::string recipe, format;
        // One pointer type holds all three readers, so they must keep the same signature.
        decltype(&readPng) read;
    } cases[] = {
        {kPhoto, "png", readPng},
        {kPhoto + "-interlace PNG", "png", readPng},
        {kPhoto + "-alpha set -channel A -fx i/w", "png32", readPng},
        {kWithHole, "png8", readPng},
        {kPhoto + "-colorspace Gray -depth 2", "png", readPng},
        {kPhoto + "-colorspace Gray -depth 8 -define png:bit-depth=16 -define png:color-type=0", "png", readPng},
        {kWithHole + "-colorspace Gray -depth 8 -define png:color-type=4", "png", readPng},
        {kPhoto, "jpeg", readJpeg},
        {kPhoto + "-colorspace Gray -interlace JPEG", "jpeg", readJpeg},
        {kPhoto + "-resize 400% -set comment hello", "gif", readGif},
        {kWithHole + "-interlace GIF", "gif", readGif},
        {kPhoto + "-crop 9x3+0+0 +repage -colors 2 -interlace GIF", "gif", readGif},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe + " " + c.format);
        const std::string file = magick(c.recipe, c.format);
        const auto picture = c.read(bytesOf(file));
        ASSERT_TRUE(picture);
        const Bitmap expected = readWithMagick(file, c.format);
        EXPECT_EQ(picture->width, expected.width);
        // Equal widths and equally many pixels imply equal heights, which is why the height is not
        // compared.
        EXPECT_EQ(picture->pixels, expected.pixels);
    }
}

TEST(Decoders, RejectCutOffFilesSilently) {
    const std::string png = magick(kPhoto, "png"), jpeg = magick(kPhoto, "jpeg"), gif = magick(kPhoto, "gif");
    testing::internal::CaptureStderr();
    // The lengths stop inside the signature, the headers and the data. Taking first(length)
    // requires that each file has at least 500 bytes.
    for (const size_t length : {0, 5, 12, 30, 500}) {
        EXPECT_FALSE(readPng(bytesOf(png).first(length)));
        EXPECT_FALSE(readJpeg(bytesOf(jpeg).first(length)));
        EXPECT_FALSE(readGif(bytesOf(gif).first(length)));  // Still inside the colour table.
    }
    // Even the last checksum byte of a PNG and the two-byte end marker of a JPEG must be present.
    // GIF has no such line because cut pixel data is accepted there, as a later test shows.
    EXPECT_FALSE(readPng(bytesOf(png).first(png.size() - 1)));
    EXPECT_FALSE(readJpeg(bytesOf(jpeg).first(jpeg.size() - 2)));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

/// A one-pixel screen with black and white, and an image of `size` with red and blue whose first pixel is index 0.
std::string gifWithLocalColors(const std::string& size) {
    // The s suffixes keep the zero bytes, at which a plain C string would end. The argument is
    // four bytes, width then height, low byte first.
    return "GIF87a\1\0\1\0\x80\0\0"s + "\0\0\0\xFF\xFF\xFF"s + ",\0\0\0\0"s + size + "\x80" + "\xFF\0\0\0\0\xFF"s +
           "\2\2\x44\1\0;"s;
}

TEST(GifReader, TakesSizeAndColoursFromTheImageAndLeavesMissingPixelsTransparent) {
    const auto picture = readGif(bytesOf(gifWithLocalColors("\2\0\1\0"s)));
    ASSERT_TRUE(picture);
    // There are two pixels although the screen has one, and the first is red although entry 0 of
    // the screen's own table is black.
    EXPECT_EQ(picture->pixels, (std::vector<Pixel>{0xFF0000, kTransparentPixel}));
}

TEST(Decoders, RefuseOversizedHeadersBeforeAllocating) {
    EXPECT_FALSE(readGif(bytesOf(gifWithLocalColors("\xFF\xFF\xFF\xFF"s))));
    EXPECT_FALSE(readGif(bytesOf(gifWithLocalColors("\0\0\1\0"s))));

    std::string png = magick(kPhoto, "png");
    // Width and height, stored high byte first, become 65536 each; their product, 2^32, would wrap
    // to 0 in 32 bits.
    png.replace(16, 8, "\0\1\0\0\0\1\0\0"s);
    // The checksum covers the chunk type and 13 data bytes, offsets 12 to 28. Without a matching
    // one the file could be refused for the checksum and not for its size.
    const auto crc = crc32(0, bytesOf(png).data() + 12, 17);
    for (size_t i = 0; i < 4; ++i) png[29 + i] = char(crc >> (24 - 8 * i));
    EXPECT_FALSE(readPng(bytesOf(png)));

    std::string jpeg = magick(kPhoto, "jpeg");
    // The marker, a length and a precision byte take 2 + 2 + 1 bytes, then come height and width,
    // here 0xF000 = 61440 each.
    jpeg.replace(jpeg.find("\xFF\xC0") + 5, 4, "\xF0\0\xF0\0"s);
    EXPECT_FALSE(readJpeg(bytesOf(jpeg)));
}

TEST(GifReader, SurvivesAnyDamageToItsPixelData) {
    const std::string file = encoded([](auto& out) { return writeGif(out, scatteredColors(24, 24, 4), {}); });
    // Header and screen take 13 bytes, four colours 12 and the image descriptor 10, so damage
    // starts at offset 35 and spares the sizes and colours.
    constexpr size_t kPixelData = 13 + 4 * 3 + 10;
    for (size_t i = kPixelData; i < file.size(); ++i) {
        EXPECT_TRUE(readGif(bytesOf(file).first(i)));
        for (const int byte : {0x00, 0x01, 0x08, 0x0C, 0x77, 0xFF}) {
            std::string damaged = file;
            damaged[i] = char(byte);
            EXPECT_TRUE(readGif(bytesOf(damaged)));
        }
    }
}

TEST(RasterInput, TakesOverASoundImageAndIgnoresAnyOther) {
    const std::string png = magick("-size 5x3 xc:red", "png");
    const Owned<DrawBMP> raster(DrawBMP::create(nullptr, nullptr));
    raster->setSize(2, 2, kWhite);
    // Neither a cut PNG nor a whole one announced as BMP may change the raster.
    raster->loadStream(png.substr(0, png.size() - 20), kPngImage, 5, 3);
    raster->loadStream(png, kBmpImage, 5, 3);
    EXPECT_EQ(raster->getWidth(), 2);

    // The size comes from the file and not from the zeros passed here, or (4, 2) would not exist
    // below.
    raster->loadStream(png, kPngImage, 0, 0);
    raster->pixel(4, 2, kBlack);  // The clip rectangle has grown with the picture.
    EXPECT_EQ(raster->getPixel(0, 0), 0xFF0000);
    EXPECT_EQ(raster->getPixel(4, 2), kBlack);
}

}  // namespace
}  // namespace plotwerk::test
