// The ways in which a surface hands out its documents.
#include <gmock/gmock.h>

#include "base/color.h"
#include "pdf_reading.h"
#include "scenes.h"
#include "support/outputs.h"

namespace plotwerk::test {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The two bytes that open a gzip stream, which tell a compressed document from a plain one.
constexpr std::string_view kGzipMagic = "\x1F\x8B";

class VectorOutputs : public testing::Test {
protected:
    // The path comes back even if writing fails; the test is then marked as failed but goes on.
    std::string written(const char* fileName) {
        const std::string path = scratchPath(fileName);
        EXPECT_TRUE(area->out(path.c_str()));
        return path;
    }

    double distanceTo(const std::string& picture) { return pictureDistance(*area, picture); }

    // Each test has a fixture of its own and so a fresh surface. Pixels or output options set in
    // one test do not reach another.
    Owned<DrawArea> area = Scene{
        "Shapes", [](DrawArea& surface) {
            surface.rect(16, 16, 150, 90, 0x2040D0, 0x2040D0);
            surface.circle(200, 120, 60, 50, kTransparent, 0x60D02020);
        }}.draw();
};

TEST_F(VectorOutputs, FileNameChoosesTheFormat) {
    // The extension is matched whatever its case.
    EXPECT_LE(distanceTo(renderPdf(written("out.PDF"))), kSamePicture);
    for (const auto& [name, start] : {std::pair{"out.svgz", kGzipMagic}, {"out.svg", "<?xml"}}) {
        const std::string path = written(name);
        EXPECT_TRUE(readFile(path).starts_with(start)) << name;
        EXPECT_LE(distanceTo(renderSvg(path)), kSamePicture) << name;
    }
}

TEST_F(VectorOutputs, MemoryFormsHoldWholeDocuments) {
    EXPECT_LE(distanceTo(renderPdf(writeScratchFile("memory.pdf", textOf(area->outPDF2())))), kSamePicture);
    EXPECT_LE(distanceTo(renderSvg(writeScratchFile("memory.svg", textOf(area->outSVG())))), kSamePicture);

    // Without the XML declaration and the document type, the root element has to come first.
    // Unpacking with gzip also checks the stream's own checksum, which a look at the first bytes
    // would not.
    const std::string packed = writeScratchFile("memory.svgz", textOf(area->outSVG2("compress; noxmldecl; nodoctype")));
    const CommandResult unpacked = runCommand("gzip -dc < " + packed);
    EXPECT_EQ(unpacked.status, 0);
    EXPECT_THAT(unpacked.output, StartsWith("<svg "));
    EXPECT_LE(distanceTo(renderSvg(packed)), kSamePicture);
}

TEST_F(VectorOutputs, BitmapOptionWritesThePixelsAndKeepsTheOtherOptions) {
    // A document built from the drawing calls would lack these two, so a close match below shows
    // that the pixels themselves were written.
    area->pixel(300, 8, kBlack);
    area->fill(300, 190, 0x20A040);  // Only the raster knows of these.

    area->setOutputOptions("bitmap");
    const std::string pdf = written("bitmap.pdf");
    EXPECT_LE(distanceTo(renderPdf(pdf)), kSamePicture);
    EXPECT_EQ(occurrences(readFile(pdf), "/Subtype/Image"), 1);
    // Options that follow "bitmap" still set the page: its width of 400 shows in the media box.
    area->setOutputOptions("bitmap; dpi=72; pagewidth=400");
    EXPECT_THAT(textOf(area->outPDF2()), HasSubstr("/MediaBox[ 0 -200 400 0 ]"));

    // Options can also be handed to the call itself. The picture must be there once, as an image
    // and not as a reference to one.
    const std::string svg = textOf(area->outSVG2("bitmap; width=64"));
    EXPECT_THAT(svg, HasSubstr("width='64'"));
    EXPECT_EQ(occurrences(svg, "<image"), 1);
    EXPECT_EQ(occurrences(svg, "<use"), 0);
}

TEST_F(VectorOutputs, OptionsLastForOneOutput) {
    // The first output uses the options up, so the second is plain again.
    area->setOutputOptions("compress");
    EXPECT_TRUE(textOf(area->outSVG()).starts_with(kGzipMagic));
    EXPECT_THAT(textOf(area->outSVG()), StartsWith("<?xml"));

    area->setOutputOptions("compress");
    // Options passed to the call take the place of those set before, so nothing is compressed
    // here.
    EXPECT_THAT(textOf(area->outSVG2("")), StartsWith("<?xml"));

    area->setOutputOptions("bitmap; compress");
    // For a PDF, "compress" does not wrap the file in gzip: it still starts with its own header.
    EXPECT_THAT(textOf(area->outPDF2()), testing::AllOf(StartsWith("%PDF"), HasSubstr("/Image/")));
    EXPECT_THAT(textOf(area->outPDF2()), Not(HasSubstr("/Image/")));
}

TEST_F(VectorOutputs, ReportFilesThatCannotBeWritten) {
    // /dev/full can be opened but refuses the data, so this failure shows only on writing or
    // flushing. The folder is missing, so opening fails there, and the last case has no path at
    // all.
    for (const char* path : {"/dev/full", "/no/such/folder/out", static_cast<const char*>(nullptr)}) {
        EXPECT_FALSE(area->outPDF(path));
        EXPECT_FALSE(area->outSVG(path, ""));
        EXPECT_FALSE(area->outSVG(path, "compress"));
    }
}

// A group that a clip, another group or the end of the drawing cuts short ends there, and the documents stay sound.
TEST(VectorGroups, EndWhereTheyAreCutShort) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(120, 80, kWhite);
    const auto square = [&](double left) {
        area->exactPolygon(std::vector<double>{left, left + 40, left + 40, left}, std::vector<double>{20, 20, 60, 60},
                           kGlassBlue);
    };
    area->beginGroup(0x60);
    square(10);
    // The clip covers the whole surface and hides nothing; it is there only to cut the first group
    // short.
    area->setClipRect(0, 0, 119, 79);
    area->beginGroup(0x60);
    // This cuts short a group that is still empty.
    area->beginGroup(0x60);
    square(60);
    // The third group is still open here and when the documents are written, so both have to close
    // it themselves.
    area->commitSuperPixels();
    const std::string svg = scratchPath("open_groups.svg");
    const std::string pdf = scratchPath("open_groups.pdf");
    ASSERT_TRUE(area->outSVG(svg.c_str(), nullptr) && area->outPDF(pdf.c_str()));
    EXPECT_LE(pictureDistance(*area, renderSvg(svg)), kSamePicture);
    EXPECT_LE(pictureDistance(*area, renderPdf(pdf)), kSamePicture);
}

}  // namespace
}  // namespace plotwerk::test
