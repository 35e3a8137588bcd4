// SVG documents as independent programs read them: xmllint for their form, librsvg for their picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "scenes.h"
#include "support/system.h"
#include "writer_support.h"

namespace plotwerk::test {
namespace {

/// Checks the surface's document and returns the path of its picture.
std::string render(DrawArea& area, const char* options = nullptr, const char* fileName = "scene.svg") {
    const std::string document = scratchPath(fileName);
    EXPECT_TRUE(area.outSVG(document.c_str(), options));
    return renderSvg(document);
}

class SvgScene : public testing::TestWithParam<Scene> {};

TEST_P(SvgScene, LooksLikeTheRaster) {
    const DecimalCommaLocale locale;
    const Owned<DrawArea> area = GetParam().draw();
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, SvgScene, testing::ValuesIn(allScenes().begin(), allScenes().end()),
                         testing::PrintToStringParamName());

TEST(SvgPicture, ToleranceNoticesAMissingLine) {
    const Owned<DrawArea> area = allScenes().front().draw();
    const std::string picture = render(*area);
    area->line(240, 180, 300, 180, kBlack);
    EXPECT_GT(pictureDistance(*area, picture), kSamePicture);
}

TEST(SvgPicture, ShowsRepeatingGradientsAndDropShadows) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 96, kWhite);
    area->rect(0, 0, 79, 95, kTransparent, area->linearGradientColor(0, 0, 28, 0, 0xFF0000, 0x0000FF, true));
    area->rect(80, 0, 159, 95, kTransparent, area->radialGradientColor(120, 48, 20, 30, 0x008000, 0xFFFF00, true));
    area->setBgDropShadow(0x40804020, 12, -8, 6, kTransparent);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

TEST(SvgPicture, ZoneColoursReachBeyondTheFinalSizeOfTheDrawing) {
    const auto zoned = [](DrawArea& area, int width, int height) {
        const int color = area.zoneColor(new Split(false, width * 0.6), kRed,
                                         area.zoneColor(new Split(true, height * 0.7), kGreen, kBlue));
        area.rect(0, 0, width - 1, height - 1, color, color);
    };
    const Owned<DrawArea> shrunk(DrawArea::create());
    shrunk->setSize(200, 100, kWhite);
    zoned(*shrunk, 200, 100);
    shrunk->resize(100, 50, kLinearFilter, 1);
    EXPECT_LE(pictureDistance(*shrunk, render(*shrunk)), kSamePicture);

    const Owned<DrawArea> withLargePart(DrawArea::create());
    withLargePart->setSize(100, 100, kWhite);
    const Owned<DrawArea> part(withLargePart->createSubDrawArea(300, 300));
    zoned(*part, 300, 300);
    part->clone(withLargePart.get(), 0, 0, kTopLeft, 100, 100, kLinearFilter, 1);
    EXPECT_LE(pictureDistance(*withLargePart, render(*withLargePart)), kSamePicture);
}

TEST(SvgPicture, ShapesReachingFarPastThePageShowAsOnTheRaster) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 120, kWhite);
    drawLinesAndRectangles(*area, kFar);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

class SvgFarDrawing : public testing::TestWithParam<FarDrawing> {};

TEST_P(SvgFarDrawing, ShowsAsOnTheRaster) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 120, kWhite);
    GetParam().draw(*area);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, SvgFarDrawing, testing::ValuesIn(farDrawings().begin(), farDrawings().end()),
                         [](const auto& info) { return std::string(info.param.name); });
/// librsvg draws an arc as quarters of a cubic curve, which stray from it by nearly 0.03 % of its radius: about four
/// pixels on the sector whose curve handles pass the reals of PDF readers, which is thus left to PDF.
std::vector<FarDrawing> drawingsPastHeldRealsWithoutLargeArcs() {
    std::vector<FarDrawing> drawings;
    std::ranges::copy_if(drawingsPastHeldReals(), std::back_inserter(drawings), [](const FarDrawing& drawing) {
        return std::string_view(drawing.name) != "SectorWhoseCurveHandlesPassWhatReadersHold";
    });
    return drawings;
}

INSTANTIATE_TEST_SUITE_P(PastHeldReals, SvgFarDrawing, testing::ValuesIn(drawingsPastHeldRealsWithoutLargeArcs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SvgPicture, DashedLineCutAtTheReachOfThePageKeepsItsPattern) {
    constexpr double kPeriod = 40;
    const auto picture = [](double start, const char* fileName) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(160, 40, kWhite);
        area->line(start, 20, 159, 20, area->dashLineColor(kBlack, 0x1414), 6);
        return loadPicture(render(*area, nullptr, fileName));
    };
    const Owned<DrawArea> cut = picture(-kFar, "cut.svg");
    const Owned<DrawArea> whole = picture(-kFar + kPeriod * (std::floor(kFar / kPeriod) - 100), "whole.svg");
    ASSERT_TRUE(cut && whole);
    EXPECT_LE(pictureDistance(*cut, *whole, {0, 0, 159, 39}), kSamePicture);
}

TEST(SvgPicture, DashedChainsCutAtTheReachOfThePageKeepTheirPattern) {
    for (const auto& [name, draw, drawAsLines] : dashedFarChains()) {
        for (const double top : kDashedChainTops) {
            const auto picture = [top](void (*paint)(DrawArea&, double), const char* fileName) {
                const Owned<DrawArea> area(DrawArea::create());
                area->setSize(300, 200, kWhite);
                paint(*area, top);
                return loadPicture(render(*area, nullptr, fileName));
            };
            const Owned<DrawArea> chain = picture(draw, "chain.svg");
            const Owned<DrawArea> lines = picture(drawAsLines, "lines.svg");
            ASSERT_TRUE(chain && lines) << name;
            EXPECT_LE(pictureDistance(*chain, *lines, kDashedChainRegion), kSamePicture) << name << " up to " << top;
        }
    }
}

TEST(SvgPicture, CompressedBitmapFormIsTheRasterItself) {
    const Owned<DrawArea> area = allScenes().front().draw();
    EXPECT_LE(pictureDistance(*area, render(*area, "bitmap; compress", "scene.svgz")), 1);
}

TEST(SvgPicture, HostileInputStillGivesAWellFormedDocument) {
    const Owned<DrawArea> area = kHostileScene.draw();
    const std::string path = scratchPath("hostile.svg");
    ASSERT_TRUE(area->outSVG(path.c_str(), "width='><&\x01\xFF; height=\""));
    expectQuietSuccess("xmllint --noout --nonet " + path);
    const std::string document = readFile(path);
    EXPECT_EQ(document.find("nan"), std::string::npos);
    EXPECT_EQ(document.find("inf"), std::string::npos);
}

}  // namespace
}  // namespace plotwerk::test
