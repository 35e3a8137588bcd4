/*
 * Checks that pictures can be read, written, changed and cloned in each way a host may store them.
 * A TestHost is set up with a version, a storage and missing functions, and the same tests then
 * run against each combination. The helpers read and write find channels through the PixelLayout
 * of the current format, so a test compares plain images and needn't know the order of bytes.
 */
#include <cstdlib>

#include "base/color.h"
#include "runtime/picture/picture_editor.h"
#include "runtime/test_plugin.h"

namespace plotwerk::test {
namespace {

// The first pixel has three different channels and no two pixels are alike, so swapped channels,
// rows or columns show up.
const host::Image kSample{3, 2, {0x102030, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF, 0x000000}};
const host::Image kMask{3, 2, {0, 0x808080, 0xFFFFFF, 0, 0, 0}};

host::Image read(REALpictureStruct* picture) {
    PictureReader reader;
    EXPECT_TRUE(reader.GetPictureReader(picture));
    const PixelLayout layout = layoutOf(reader.format());
    host::Image image{reader.width(), reader.height()};
    for (int y = 0; y < image.height; ++y) {
        // Asks for each row anew rather than running on from the last one, because rows may be
        // padded at their ends.
        const uint8_t* pixel = reader.GetRow(y);
        for (int x = 0; x < image.width; ++x, pixel += layout.size) {
            image.pixels.push_back(packColor(0, pixel[layout.red], pixel[layout.green], pixel[layout.blue]));
        }
    }
    return image;
}

Locked<REALpictureStruct> write(PictureWriter& writer, const host::Image& image) {
    const PixelLayout layout = layoutOf(writer.format());
    uint8_t* row = writer.GetRow(0);
    // The first row comes from GetRow and each later one from AddPixelRow. That is also called
    // once after the last row, but the pointer it gives then isn't used.
    for (int y = 0; y < image.height; ++y, row = writer.AddPixelRow()) {
        for (int x = 0; x < image.width; ++x) {
            row[x * layout.size + layout.red] = redOf(image.at(x, y));
            row[x * layout.size + layout.green] = greenOf(image.at(x, y));
            row[x * layout.size + layout.blue] = blueOf(image.at(x, y));
        }
    }
    // Locked takes over the reference that comes with the finished picture, so the caller needn't
    // unlock it.
    return Locked<REALpictureStruct>(writer.RenderPictureWriter());
}

struct StorageCase {
    const char* name;
    host::Options options;
    PixelFormat format;
};

class Pictures : public testing::TestWithParam<StorageCase> {
protected:
    void SetUp() override {
        if (GetParam().format == kPackedRGB && !std::getenv("DISPLAY")) GTEST_SKIP() << "GDK needs an X display";
    }

    TestHost host_{GetParam().options};
    // The order of these members matters: the picture needs a running host and the handle is
    // borrowed from the picture. They are destroyed in reverse, so the picture goes before its
    // host.
    const host::Value sample_ = host::picture(kSample, kMask);
    REALpictureStruct* const handle_ = sample_.handle<REALpictureStruct>();
};

INSTANTIATE_TEST_SUITE_P(
    EveryStorage, Pictures,
    testing::Values(StorageCase{"RowTable", {}, kRowTableBGRX},
                    StorageCase{
                        "UnknownProgramKind", {.version = 2011, .missing = {"ConsoleApplication"}}, kRowTableBGRX},
                    StorageCase{"WithoutDrawPicture", {.missing = {kDrawPicture.declaration}}, kRowTableBGRX},
                    StorageCase{"Cairo", {.pictureStorage = PictureStorage::kCairoContext}, kCairoXRGB},
                    StorageCase{"Gdk", {.version = 2011, .pictureStorage = PictureStorage::kGdkDrawable}, kPackedRGB}),
    [](const auto& info) { return info.param.name; });

TEST_P(Pictures, AreReadAndWrittenByRows) {
    EXPECT_EQ(read(handle_), kSample);

    PictureWriter writer;
    EXPECT_FALSE(writer.NewPictureWriter(32768, 1));
    ASSERT_TRUE(writer.NewPictureWriter(3, 2));
    EXPECT_EQ(writer.format(), GetParam().format);
    // The picture has rows 0 and 1, and asking for the one below them gives the first row again.
    EXPECT_EQ(writer.GetRow(2), writer.GetRow(0));
    const Locked<REALpictureStruct> written = write(writer, kSample);
    // A rendered picture carries exactly one reference, the one that Locked now holds.
    EXPECT_EQ(GetPictureLockCount(written.get()), 1);
    EXPECT_EQ(read(written.get()), kSample);
}

TEST_P(Pictures, AreChangedInPlaceUnlessOnlyACopyCanBeHad) {
    // Packed RGB is the storage where only a copy of the pixels can be had, so an editor must
    // refuse it.
    const bool isInPlace = GetParam().format != kPackedRGB;
    EXPECT_EQ(PictureEditor().GetPictureEditor(handle_), isInPlace);

    PictureWriter writer;
    ASSERT_TRUE(writer.NewPictureWriter(handle_, 3, 2));
    EXPECT_EQ(read(write(writer, kMask).get()), kMask);
    // The writer was opened on the sample itself. Where its pixels can be reached, the sample now
    // shows the mask's colours, and otherwise only the rendered result does.
    EXPECT_EQ(sample_.toImage(), isInPlace ? kMask : kSample);
}

TEST_P(Pictures, AreClonedWithTheirMasks) {
    // The conversion asks for the picture's own size, so both functions must give the same result.
    for (REALpictureStruct* made : {ClonePictureWithMask(handle_), ConvertToPictureWithMask(handle_, 3, 2)}) {
        const Locked<REALpictureStruct> clone(made);
        EXPECT_EQ(read(clone.get()), kSample);
        // The temporary Locked lasts until the end of the statement, which keeps the mask alive
        // while it is read.
        EXPECT_EQ(read(Locked<REALpictureStruct>(CopyMask(clone.get())).get()), kMask);
    }
}

TEST(PictureWriter, HasAnAlphaChannelOnlyWhereTheHostOffersOne) {
    // The two versions lie on either side of the point from which an alpha channel is on offer.
    for (const auto& [version, format] : {std::pair(2011.03, kCairoXRGB), std::pair(2011.04, kCairoARGB)}) {
        TestHost host({.version = version, .pictureStorage = PictureStorage::kCairoContext});
        PictureWriter writer;
        ASSERT_TRUE(writer.NewPictureWriter(4, 4, true));
        EXPECT_EQ(writer.format(), format);
    }
}

TEST(PictureReader, FailsQuietlyWithoutAPictureOrAWayIn) {
    TestHost host({.pictureStorage = PictureStorage::kCairoContext, .missing = {"REALLockPictureDescription"}});
    EXPECT_FALSE(PictureReader().GetPictureReader(nullptr));
    EXPECT_FALSE(PictureReader().GetPictureReader(host::picture(kSample).handle<REALpictureStruct>()));
    // Failure is told by the return value alone, and no exception is left pending in the host.
    EXPECT_EQ(host.raised(), "");
}

}  // namespace
}  // namespace plotwerk::test
