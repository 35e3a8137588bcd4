// SVG documents as independent programs read them: xmllint for their form, librsvg for their picture.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/color.h"
#include "scenes.h"
#include "support/system.h"
#include "writer_support.h"

namespace plotwerk::test {
namespace {

/// Millions of pixels past any page, but within what coordinates can hold.
constexpr double kFar = 2147483000;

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
    area->rect(20, 10, kFar, 100, kBlack, 0xEEEEEE);
    area->rect(-kFar, 30, 60, kFar, kTransparent, 0x8080FF);
    area->line(20, 55, kFar, 55, kRed, 1);
    area->line(-kFar, -kFar, kFar, kFar, 0x008000, 2);
    area->line(10, 80, kFar, 80, area->dashLineColor(kBlack, 0x1414), 6);
    area->line(100, 20, 100, kFar, area->dashLineColor(kBlue, 0x0403), 1);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

/// A drawing on a 160 x 120 page with something that reaches millions of pixels past it.
struct FarDrawing {
    const char* name;
    void (*draw)(DrawArea& area);
};

/// Where viewers that hold coordinates in 24.8 fixed point would wrap a point round onto `value`, or near it once the
/// coordinate is written to six digits.
constexpr int kWrapsOnto(int value) { return (1 << 24) + value; }
constexpr int kFarRadius = 2000000000;

const FarDrawing kFarDrawings[] = {
    {"FilledPolygon",
     [](DrawArea& area) {
         const std::array<double, 4> x = {20, kFar, kFar, 20};
         const std::array<double, 4> y = {10, -kFar, 110, 100};
         area.polygon(x, y, kBlack, 0x8080FF);
     }},
    {"PolygonWithFarPointsOnBothSides",
     [](DrawArea& area) {
         const std::array<double, 5> x = {-kFar, 80, kFar, 140, 80};
         const std::array<double, 5> y = {60, 10, 60, kFar, 100};
         area.polygon(x, y, kRed, kTransparent);
     }},
    {"JoinedLines",
     [](DrawArea& area) {
         area.polyLine(10, 20, kFar, 20, kBlue, 3);
         area.polyLine(kFar, 20, kFar, 90, kBlue, 3);
         area.polyLine(kFar, 90, 10, 90, kBlue, 3);
         area.polyLine(10, 90, 40, -kFar, kBlue, 3);
     }},
    {"HugeCircle", [](DrawArea& area) { area.circle(80, 60 + kFarRadius, kFarRadius, kFarRadius, kBlack, 0xFFC080); }},
    {"HugeSector",
     [](DrawArea& area) { area.sector(-kFarRadius + 100, 60, kFarRadius, kFarRadius, 80, 100, kRed, 0x80FF80); }},
    {"RoundedBox", [](DrawArea& area) { area.box(20, 20, 2147483000, 100, 8, 8, 8, 8, kBlack, 0xEEEEEE, 0); }},
    {"TextWrappingOntoThePage",
     [](DrawArea& area) {
         area.text("Far", "arial.ttf", 24, 40, kWrapsOnto(60), kBlack);
         area.text("Far", "arial.ttf", 24, kWrapsOnto(40), 60, kBlack);
     }},
    {"EndsFurtherApartThanDoublesHold",
     [](DrawArea& area) {
         area.line(-1.5e308, 40, 1.5e308, 40, kRed, 3);
         area.line(-1e20, 50, 1e20, 50, kBlack, 1);
         area.line(30, -1.5e308, 30, 1.5e308, area.dashLineColor(kBlue, 0x0403), 1);
         const std::array<double, 4> x = {-1.5e308, 1.5e308, 1.5e308, -1.5e308};
         const std::array<double, 4> y = {60, 60, 1.5e308, 1.5e308};
         area.polygon(x, y, kBlack, 0x8080FF);
     }},
    {"TranslucentMeshPieceReachingFarOut",
     [](DrawArea& area) {
         area.beginGroup(128);
         const std::array<double, 3> x = {20, kFar, 20};
         const std::array<double, 3> y = {10, 60, 110};
         area.exactPolygon(x, y, 0x800000FF);
         area.endGroup();
     }},
    {"TurnedDrawingWrappingOntoThePage",
     [](DrawArea& area) {
         for (const int y : {kWrapsOnto(40), kWrapsOnto(80)}) {
             const Owned<DrawArea> part(area.createSubDrawArea(40, 30));
             part->rect(0, 0, 39, 29, kBlack, 0xFF8080);
             part->mergeIntoParent(60, y, 30);
         }
     }},
};

class SvgFarDrawing : public testing::TestWithParam<FarDrawing> {};

TEST_P(SvgFarDrawing, ShowsAsOnTheRaster) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(160, 120, kWhite);
    GetParam().draw(*area);
    EXPECT_LE(pictureDistance(*area, render(*area)), kSamePicture);
}

INSTANTIATE_TEST_SUITE_P(All, SvgFarDrawing, testing::ValuesIn(kFarDrawings),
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
