/*
 * Checks how the plug-in turns host data into its own arrays: pictures into colours, dates into
 * chart times and BMP bytes into pictures. The BMP cases let ImageMagick's convert write a small
 * image, decode its bytes and compare the pixels that CopyIntArray reads back, so that program
 * must be installed.
 */
#include "plugins/chart/frame/conversion.h"

#include "base/color.h"
#include "plugins/chart/frame/bmp_decoder.h"
#include "plugins/plugin_test.h"
#include "runtime/picture/picture_editor.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;

using Conversion = PluginTest;

// White in the mask gives full transparency, and 0x80 becomes the leading byte of the colour. The
// mask is one row high, so the second row stays as it is.
TEST_F(Conversion, APictureTakesItsTransparencyFromItsMask) {
    const host::Value picture =
        host::picture({2, 2, {0x102030, 0x405060, 0x708090, 0xA0B0C0}}, {2, 1, {0xFFFFFF, 0x808080}});
    const plugin::RBIntArray pixels = plugin::CopyIntArray(picture.handle<REALpictureStruct>());
    EXPECT_THAT(pixels.values, ElementsAre(kTransparent, toColor(0x80405060), 0x708090, 0xA0B0C0));
}

TEST_F(Conversion, DatesBecomeChartTimes) {
    // The argument is the highest index, so 1 makes two elements; the one left unset converts to
    // 0. The other is 730485 days of 86400 seconds since the start of year 1, plus 5.
    const Locked<_REALarrayDate> dates(REALCreateArrayDate(1));
    REALSetArrayValue(dates.get(), 0, host::date(2001, 1, 1, 0, 0, 5).handle<REALdateStruct>());
    EXPECT_THAT(plugin::CopyDateArray(dates.get()), ElementsAre(63113904005.0, 0));
}

class BmpDecoder : public PluginTest {
protected:
    /// Red, white, blue above black, green, black, as ImageMagick writes it.
    static std::string sample(const std::string& options) {
        const std::string source = writeScratchFile("sample.ppm", "P3 3 2 1  1 0 0 1 1 1 0 0 1  0 0 0 0 1 0 0 0 0\n");
        // The options must end with the format name, because ":-" follows it directly and sends
        // the image to standard output.
        return runCommand("convert " + source + " -compress none " + options + ":-").output;
    }

    /// Empty when the decoder refuses.
    static std::vector<int> decode(const std::string& bytes) {
        // Unlike a string, the vector has no terminating zero, so reading one byte too many leaves
        // the buffer.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        const Locked<REALpictureStruct> picture(plugin::BMPDatatoPicture(exact.data(), countOf(exact)));
        return plugin::CopyIntArray(picture.get()).values;
    }
};

TEST_F(BmpDecoder, ReadsWhatAnotherProgramWrites) {
    for (const char* options : {"-type truecolor bmp3", "-type palette bmp3", "-alpha opaque bmp"}) {
        EXPECT_THAT(decode(sample(options)), ElementsAre(0xFF0000, 0xFFFFFF, 0x0000FF, 0, 0x00FF00, 0)) << options;
    }
    EXPECT_THAT(decode(sample("-threshold 99% -type bilevel bmp3")), ElementsAre(0, 0xFFFFFF, 0, 0, 0, 0));
    // Full 5-bit and 6-bit channels come out as 31 and 63 (0x1F and 0x3F), not stretched to 0xFF.
    EXPECT_THAT(decode(sample("-type truecolor -define bmp:subtype=RGB565 bmp")),
                ElementsAre(0x1F0000, 0x1F3F1F, 0x00001F, 0, 0x003F00, 0));
}

TEST_F(BmpDecoder, ReadsRowsFromTheTopForANegativeHeight) {
    std::string bytes = sample("-type truecolor bmp3");
    // Bytes 22 to 25 hold the height, lowest byte first, here -2.
    bytes.replace(22, 4, "\xFE\xFF\xFF\xFF");
    EXPECT_THAT(decode(bytes), ElementsAre(0, 0x00FF00, 0, 0xFF0000, 0xFFFFFF, 0x0000FF));
}

TEST_F(BmpDecoder, NeverReadsBeyondItsBytes) {
    std::string bytes = sample("-type palette bmp3");
    bytes.replace(2, 4, 4, '\0');  // A file size that never objects.
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_THAT(decode(bytes.substr(0, length)), ElementsAre());
    // Byte 17 is the highest byte of the header size, and the palette follows the header.
    bytes[17] = '\x7F';  // A palette far beyond the end.
    EXPECT_THAT(decode(bytes), ElementsAre());
}

}  // namespace
}  // namespace plotwerk::test
