// SVG documents as independent programs read them: xmllint for their form, librsvg for their picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <numbers>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "pdf_reading.h"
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

Owned<DrawArea> showSvg(DrawArea& area, const std::string& stem) {
    return loadPicture(render(area, nullptr, (stem + ".svg").c_str()));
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

// Repeating gradients whose ends lie millions of pixels out, so that the page lies hundreds of periods along them and
// the digits of their ends turn them by a good part of a period there. The raster's table drifts that far out, so the
// colours are worked out from the ends.
TEST(SvgPicture, FarRepeatingGradientsShowTheColoursTheirEndsGive) {
    struct Case {
        Point from, to;
    };
    const Case cases[] = {{{39165130, -10975181}, {39039586, -10973798}},
                          {{-7654321, 123457}, {-7651320, 123504}},
                          {{1234567, 2345678}, {1234656, 2344177}}};
    constexpr int kStart = 0x84B280;
    constexpr int kEnd = 0x632A6E;
    for (const auto& [from, to] : cases) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(300, 200, kWhite);
        area->rect(0, 0, 299, 199, kTransparent,
                   area->linearGradientColor(from.x, from.y, to.x, to.y, kStart, kEnd, true));
        const Owned<DrawArea> picture = loadPicture(render(*area));
        ASSERT_TRUE(picture);
        const double dx = to.x - from.x;
        const double dy = to.y - from.y;
        for (const auto [x, y] : {Point{10, 10}, Point{150, 100}, Point{290, 190}}) {
            const double along = ((x - from.x) * dx + (y - from.y) * dy) / (dx * dx + dy * dy);
            const double share = along - std::floor(along);
            for (const int shift : {0, 8, 16}) {
                const int start = kStart >> shift & 0xFF;
                const int end = kEnd >> shift & 0xFF;
                EXPECT_NEAR(picture->getPixel(x, y) >> shift & 0xFF, start + (end - start) * share, 4)
                    << from.x << " at " << x << ", " << y;
            }
        }
    }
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
    const Owned<DrawArea> area = GetParam().onPage();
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

TEST(SvgPicture, DashedLineCutAtTheReachOfThePageKeepsItsPattern) { expectCutDashedLineToKeepItsPattern(showSvg); }

TEST(SvgPicture, DashedChainsCutAtTheReachOfThePageKeepTheirPattern) {
    expectCutDashedChainsToKeepTheirPattern(showSvg);
}

/// The longest outline of a shape in an SVG document, in pixels: of its polylines, rects and paths of lines and
/// circular arcs.
double longestOutline(const std::string& document) {
    const auto numbersIn = [&](size_t at) {
        std::vector<double> numbers;
        const size_t end = document.find('\'', at);
        for (const char* next = document.data() + at; next < document.data() + end;) {
            double number = 0;
            const auto [ptr, error] = std::from_chars(next, document.data() + end, number);
            if (error == std::errc()) numbers.push_back(number);
            next = error == std::errc() ? ptr : next + 1;
        }
        return numbers;
    };
    const auto valuesOf = [&](std::string_view name) {
        std::vector<std::vector<double>> values;
        const std::string opening = " " + std::string(name) + "='";
        for (size_t at = document.find(opening); at != std::string::npos; at = document.find(opening, at + 1))
            values.push_back(numbersIn(at + opening.size()));
        return values;
    };
    double longest = 0;
    for (const std::vector<double>& points : valuesOf("points")) {
        double length = 0;
        for (size_t i = 2; i + 1 < points.size(); i += 2)
            length += std::hypot(points[i] - points[i - 2], points[i + 1] - points[i - 1]);
        longest = std::max(longest, length);
    }
    for (const std::vector<double>& box : valuesOf("width")) longest = std::max(longest, 2 * box.front());
    // The paths written here hold one move and then lines of two numbers or circular arcs of seven, which the test
    // tells apart by where the numbers fall: each arc's radii come twice and equal.
    for (size_t at = document.find(" d='"); at != std::string::npos; at = document.find(" d='", at + 1)) {
        const std::string_view data(document.data() + at + 4, document.find('\'', at + 4) - at - 4);
        const std::vector<double> numbers = numbersIn(at + 4);
        double length = 0;
        size_t i = 2;
        for (size_t command = data.find_first_of("LA", 1); command != std::string_view::npos && i < numbers.size();
             command = data.find_first_of("LA", command + 1)) {
            const PointF from{numbers[i - 2], numbers[i - 1]};
            if (data[command] == 'L') {
                length += std::hypot(numbers[i] - from.x, numbers[i + 1] - from.y);
                i += 2;
            } else {
                const double radius = numbers[i];
                const double chord = std::hypot(numbers[i + 5] - from.x, numbers[i + 6] - from.y);
                const double angle = 2 * std::asin(std::min(chord / (2 * radius), 1.0));
                length += radius * (numbers[i + 3] != 0 ? 2 * std::numbers::pi - angle : angle);
                i += 7;
            }
        }
        longest = std::max(longest, length);
    }
    return longest;
}

// Some viewers stroke a dashed shape whole when it has more than a million dashes along it, and others dash it
// somewhere else, a joined line among them, though every point of it lies within what they hold.
TEST(SvgPicture, DashedShapesTooLongForViewersToDashKeepTheirPattern) {
    constexpr int kRound = 4;
    const std::pair<const char*, void (*)(DrawArea&, int)> cases[] = {
        {"JoinedLine",
         [](DrawArea& area, int color) {
             // Off the page and back six times, millions of pixels each way.
             const std::array<double, 7> y = {150, -1.5e6, 1.5e6, -1.5e6, 1.5e6, -1.5e6, 60};
             for (size_t i = 1; i < y.size(); ++i)
                 area.polyLine(40.0 * i - 20, y[i - 1], 40.0 * i + 20, y[i], color, 3);
             area.flushLines();
         }},
        {"Circle",
         [](DrawArea& area, int color) { area.circle(150, 2'000'100, 2'000'000, 2'000'000, color, kTransparent); }},
        {"Box", [](DrawArea& area, int color) { area.rect(20, 30, 3'000'000, 150, color, kTransparent); }},
    };
    for (const auto& [name, draw] : cases) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(300, 200, kWhite);
        draw(*area, area->dashLineColor(kBlue, 0x0202));
        const std::string svg = scratchPath("long_dashes.svg");
        const std::string pdf = scratchPath("long_dashes.pdf");
        ASSERT_TRUE(area->outSVG(svg.c_str(), nullptr) && area->outPDF(pdf.c_str())) << name;
        EXPECT_LE(longestOutline(readFile(svg)) / kRound, 1'000'000) << name;
        const Owned<DrawArea> inSvg = loadPicture(renderSvg(svg));
        ASSERT_TRUE(inSvg) << name;
        EXPECT_LE(pictureDistance(*inSvg, renderPdfThroughCairo(pdf)), kSamePicture) << name;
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
