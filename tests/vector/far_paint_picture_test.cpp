// Gradients and patterns placed far from the page, drawn by the raster and shown from both kinds of document.
#include <gmock/gmock.h>

#include <optional>
#include <string>
#include <vector>

#include "draw/draw_area.h"
#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;
constexpr int kFar = 1000000000;

/// A page with a rectangle in the middle filled with the colour that `color` defines on it.
Owned<DrawArea> filledPage(int (*color)(DrawArea&)) {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    area->rect(50, 50, 349, 249, kTransparent, color(*area));
    return area;
}

/// The raster's picture against those of the page as PDF, through both of poppler's renderers, and as SVG, and a few of
/// its pixels within `largestDifference` where that is given. Poppler's own renderer places some tile edges a pixel
/// off. A PDF shading cannot repeat, so a page with a periodic gradient is held against its SVG alone.
void expectDocumentsShowTheRaster(DrawArea& area, const std::string& name, std::optional<int> largestDifference,
                                  bool periodic = false) {
    const std::string pdf = scratchPath(name + ".pdf");
    const std::string svg = scratchPath(name + ".svg");
    ASSERT_TRUE(area.outPDF(pdf.c_str()) && area.outSVG(svg.c_str(), nullptr));
    std::vector<std::string> pictures{renderSvg(svg)};
    if (!periodic) pictures.insert(pictures.end(), {renderPdf(pdf), renderPdfThroughCairo(pdf)});
    expectPicturesToShowTheRaster(area, pictures, [&](DrawArea& picture, const std::string& png) {
        if (!largestDifference) return;
        for (const auto [x, y] : {Point{60, 60}, Point{200, 150}, Point{340, 240}}) {
            const int ours = area.getPixel(x, y);
            const int theirs = picture.getPixel(x, y);
            for (const int shift : {0, 8, 16}) {
                EXPECT_NEAR(ours >> shift & 0xFF, theirs >> shift & 0xFF, *largestDifference) << png << " at " << x;
            }
        }
    });
}

constexpr int kThreeStops[] = {0, 0xFF0000, 500, 0x00FF00, 1000, 0x0000FF};
constexpr int kLighting[] = {0, 300, 255, 2400};

/// Grey as a pattern colour, which the raster lights pixel by pixel rather than as one colour.
int dynamicGrey(DrawArea& area) {
    static constexpr int kGrey[] = {0x808080};
    return area.patternColor(kGrey, 1, 1, 0, 0);
}

// A page halfway along a gradient whose ends lie a billion pixels either side shows the colour halfway along it, as
// a gradient across the page alone shows it in the page's middle; so do a page on a radial gradient's middle ring,
// and lighting. A page just past the ring where a far periodic gradient starts over shows its start again, as one
// just past the ring of a small gradient does; there an entry of the table spans many pixels.
TEST(FarPaintPicture, GradientsWithFarEndsShowTheirColoursAtThePage) {
    struct Case {
        const char* name;
        int (*far)(DrawArea&);
        int (*acrossThePage)(DrawArea&);
        bool periodic = false;
    };
    const Case cases[] = {
        {"linear", [](DrawArea& a) { return a.linearGradientColor(-kFar, 0, kFar, 0, kRed, kBlue, false); },
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 400, 0, kRed, kBlue, false); }},
        {"linear_million",
         [](DrawArea& a) { return a.linearGradientColor(-1000000, 0, 1000000, 0, kRed, kBlue, false); },
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 400, 0, kRed, kBlue, false); }},
        {"linear_diagonal",
         [](DrawArea& a) {
             return a.linearGradientColor(-kFar + 200, -kFar + 150, kFar + 200, kFar + 150, kRed, kBlue, false);
         },
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 400, 300, kRed, kBlue, false); }},
        {"linear_stops", [](DrawArea& a) { return a.linearGradientColor2(-kFar, 0, kFar, 0, kThreeStops, false); },
         [](DrawArea& a) { return a.linearGradientColor2(0, 0, 400, 0, kThreeStops, false); }},
        {"radial",
         [](DrawArea& a) { return a.radialGradientColor(-kFar, 150, 2 * kFar, 2 * kFar, kRed, kBlue, false); },
         [](DrawArea& a) { return a.radialGradientColor(0, 150, 400, 400, kRed, kBlue, false); }},
        {"radial_stops",
         [](DrawArea& a) { return a.radialGradientColor2(-kFar, 150, 2 * kFar, 2 * kFar, kThreeStops, false); },
         [](DrawArea& a) { return a.radialGradientColor2(0, 150, 400, 400, kThreeStops, false); }},
        {"lighting",
         [](DrawArea& a) {
             return a.adjustedGradientColor(kLighting, dynamicGrey(a), 90, 4000000, 200 - 510000000, 0);
         },
         [](DrawArea& a) { return a.adjustedGradientColor(kLighting, dynamicGrey(a), 90, 400.0 / 255, 0, 0); }},
        {"linear_lighting",
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), -kFar, 0, kFar, 0); },
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), 0, 0, 400, 0); }},
        {"radial_lighting",
         [](DrawArea& a) {
             return a.adjustedRadialGradientColor(kLighting, dynamicGrey(a), -kFar, 150, 2 * kFar, 2 * kFar);
         },
         [](DrawArea& a) { return a.adjustedRadialGradientColor(kLighting, dynamicGrey(a), 0, 150, 400, 400); }},
        // The page spans an entry of the table, where rounding each axis down to an entry would take a whole one off.
        {"radial_periodic",
         [](DrawArea& a) { return a.radialGradientColor(-81589, 18500, 83418, 82156, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); }, true},
        // Diagonally off, where both axes round down by most of an entry.
        {"radial_stops_periodic",
         [](DrawArea& a) {
             return a.radialGradientColor2(200 - 700000000, 150 - 700000000, 989901431, 989901431, kThreeStops, true);
         },
         [](DrawArea& a) { return a.radialGradientColor2(-56, 150, 256, 256, kThreeStops, true); }, true},
    };
    for (const auto& [name, far, acrossThePage, periodic] : cases) {
        SCOPED_TRACE(name);
        const Owned<DrawArea> area = filledPage(far);
        const int middle = area->getPixel(200, 150);
        const int expected = filledPage(acrossThePage)->getPixel(200, 150);
        for (const int shift : {0, 8, 16}) EXPECT_NEAR(middle >> shift & 0xFF, expected >> shift & 0xFF, 3) << shift;
        expectDocumentsShowTheRaster(*area, std::string("far_gradient_") + name, 4, periodic);
    }
}

// A pattern repeats, so documents may move its start by whole tiles; the raster places it from the start as given.
// Starts beyond what viewers hold, of pattern colours and of tiles drawn over a page, show the same tiles at the same
// pixels.
TEST(FarPaintPicture, PatternsWithFarStartsShowTheirTilesWhereTheRasterDoes) {
    enum class Kind { Pixels, File, Tiles };
    const Owned<DrawArea> marked = markedTile(10, 6);
    std::vector<int> tile;
    for (int y = 0; y < 6; ++y) {
        for (int x = 0; x < 10; ++x) tile.push_back(marked->getPixel(x, y));
    }
    const std::string tileFile = writeScratchFile("far_tile.png", textOf(marked->outPNG()));
    // Tiles from 32367 before the page's corner end 32767 past their start at its right edge.
    for (const int start : {1003, 32367, 32767, 32771, 32819, 100003, kFar + 1, -32500, -kFar - 1}) {
        for (const Kind kind : {Kind::Pixels, Kind::File, Kind::Tiles}) {
            const std::string name = "far_pattern_" + std::to_string(start) + "_" + std::to_string(int(kind));
            SCOPED_TRACE(name);
            Owned<DrawArea> area(DrawArea::create());
            area->setSize(kWidth, kHeight, kWhite);
            // Tiles start before the page and run over all of it.
            const int origin = kind == Kind::Tiles ? -std::abs(start) : start;
            if (kind == Kind::Tiles) {
                area->tileFrom(marked.get(), origin, origin - 1, kWidth - origin, kHeight + 1 - origin, 0);
            } else {
                const int color = kind == Kind::File ? area->patternColor2(tileFile.c_str(), origin, origin - 1)
                                                     : area->patternColor(tile.data(), 10, 6, origin, origin - 1);
                area->rect(50, 50, 349, 249, kTransparent, color);
            }
            // Column 0 of the tile is the first of every ten from the start.
            const int column = static_cast<int>(floorMod(int64_t{60} - origin, 10));
            EXPECT_EQ(area->getPixel(60, 100) & 0xFFFFFF, column < 5 ? kRed : kBlue);
            expectDocumentsShowTheRaster(*area, name, std::nullopt);
            EXPECT_LE(largestNumberIn(readFile(scratchPath(name + ".pdf"))), kLargestHeldReal);
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
