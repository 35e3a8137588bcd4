// Tiled images in documents, held against their raster. Past a few tiles, documents repeat a tile as a pattern.
#include <gmock/gmock.h>

#include <array>
#include <cstdlib>
#include <functional>
#include <utility>

#include "chart/plot_area.h"
#include "chart/xy_chart.h"
#include "draw/draw_area.h"
#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

using testing::HasSubstr;

constexpr int kWidth = 200;
constexpr int kHeight = 150;

/// The marked tile as a PNG file; a tile of one pixel is a plain colour.
std::string tileFile(int width, int height) {
    const Owned<DrawArea> tile(DrawArea::create());
    tile->setSize(width, height, 0x40A040);
    if (width > 1 && height > 1) paintMarkedTile(*tile);
    return writeScratchFile("tile_" + std::to_string(width) + "x" + std::to_string(height) + ".png",
                            textOf(tile->outPNG()));
}

/// A drawing, and the chart that owns it if there is one.
struct Drawing {
    Owned<BaseChart> chart;
    Owned<DrawArea> area;

    DrawArea& surface() const { return chart ? *chart->makeChart3() : *area; }
};

/// A chart of its wallpaper alone.
Drawing wallpaper(int tileWidth, int tileHeight) {
    XYChart* chart = XYChart::create(kWidth, kHeight, kWhite, kTransparent, 0);
    chart->setPlotArea(20, 20, 100, 100, kTransparent, -1, kTransparent, kTransparent, kTransparent);
    chart->setWallpaper(tileFile(tileWidth, tileHeight).c_str());
    return {Owned<BaseChart>(chart)};
}

/// Tiles that start at the plot area's corner, and stop at its edges.
Drawing plotAreaBackground() {
    XYChart* chart = XYChart::create(kWidth, kHeight, kWhite, kTransparent, 0);
    chart->setPlotArea(23, 17, 150, 110, kWhite, -1, kTransparent, kTransparent, kTransparent)
        ->setBackground2(tileFile(10, 7).c_str(), 0);
    return {Owned<BaseChart>(chart)};
}

/// Tiles, drawn or of an image file, half see-through, over a drawing.
Drawing translucentTiles(bool ofImage) {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    area->rect(40, 30, 160, 120, kGreen, kGreen);
    const Owned<DrawArea> tile(area->createSubDrawArea(11, 8));
    if (ofImage) {
        tile->load(tileFile(11, 8).c_str());
    } else {
        paintMarkedTile(*tile);
    }
    area->tile(tile.get(), 128);
    return {nullptr, std::move(area)};
}

/// Tiles on a surface that is itself merged, at an offset, into a larger one.
Drawing tilesInAMergedSurface() {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    const Owned<DrawArea> tiled(DrawArea::create());
    tiled->setSize(120, 90, kWhite);
    const Owned<DrawArea> tile = markedTile(10, 7);
    tiled->tile(tile.get(), 0);
    area->merge(tiled.get(), 37, 23, kTopLeft, 0);
    return {nullptr, std::move(area)};
}

/// A drawing filled with a pattern colour of 2 x 2 pixels, and with one of an image file of 3 x 2.
Drawing patternColors() {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    const int pixels[] = {kRed, kBlue, kBlue, kRed};
    area->rect(0, 0, kWidth / 2 - 1, kHeight - 1, kTransparent, area->patternColor(pixels, 2, 2, 0, 0));
    const Owned<DrawArea> tile(DrawArea::create());
    tile->setSize(3, 2, kGreen);
    tile->rect(0, 0, 0, 0, kBlue, kBlue);
    const std::string file = writeScratchFile("tile_3x2.png", textOf(tile->outPNG()));
    area->rect(kWidth / 2, 0, kWidth - 1, kHeight - 1, kTransparent, area->patternColor2(file.c_str(), 0, 0));
    return {nullptr, std::move(area)};
}

/// The mean of each colour channel over a picture.
std::array<double, 3> meanColor(DrawArea& picture) {
    std::array<double, 3> sums{};
    for (int y = 0; y < picture.getHeight(); ++y) {
        for (int x = 0; x < picture.getWidth(); ++x) {
            const int color = picture.getPixel(x, y);
            for (int channel = 0; channel < 3; ++channel) sums[channel] += color >> (8 * channel) & 0xFF;
        }
    }
    for (double& sum : sums) sum /= static_cast<double>(picture.getWidth()) * picture.getHeight();
    return sums;
}

/// Expects the mean of each colour channel over an SVG document, as librsvg shows it at the size that `sizeOptions`
/// set, to lie within `tolerance` of `expected`.
void expectShownMeanColor(const std::string& svg, const std::string& sizeOptions, const std::array<double, 3>& expected,
                          double tolerance) {
    const std::string png = svg + ".png";
    expectQuietSuccess("rsvg-convert " + sizeOptions + " -o " + png + " " + svg);
    const Owned<DrawArea> picture = loadPicture(png);
    ASSERT_TRUE(picture);
    const std::array<double, 3> shown = meanColor(*picture);
    for (int channel = 0; channel < 3; ++channel) EXPECT_NEAR(shown[channel], expected[channel], tolerance) << channel;
}

/// The largest difference of a colour channel between two pictures of one size, pixel by pixel.
int largestPixelDifference(DrawArea& ours, DrawArea& theirs) {
    int largest = 0;
    for (int y = 0; y < ours.getHeight(); ++y) {
        for (int x = 0; x < ours.getWidth(); ++x) {
            const int a = ours.getPixel(x, y);
            const int b = theirs.getPixel(x, y);
            for (const int shift : {0, 8, 16})
                largest = std::max(largest, std::abs((a >> shift & 0xFF) - (b >> shift & 0xFF)));
        }
    }
    return largest;
}

TEST(TilePicture, DocumentsRepeatManyTilesAsThePixelsDo) {
    struct Case {
        const char* name;
        Drawing (*make)();
        /// Whether the pictures agree at every pixel, as they should where opaque tiles lie on whole pixels, unscaled.
        /// Viewers resample images of some sizes even so, one by one as in a pattern; these tiles are not of them.
        bool isExact;
    };
    const Case cases[] = {
        {"wallpaper", [] { return wallpaper(10, 7); }, true},
        {"flat_wallpaper", [] { return wallpaper(1, 1); }, true},
        {"plot_area", plotAreaBackground, true},
        {"translucent", [] { return translucentTiles(false); }, false},
        {"translucent_image", [] { return translucentTiles(true); }, false},
        {"merged", tilesInAMergedSurface, true},
    };
    for (const auto& [name, make, isExact] : cases) {
        SCOPED_TRACE(name);
        const Drawing drawing = make();
        DrawArea& area = drawing.surface();
        const std::string pdf = scratchPath(std::string(name) + "_tiles.pdf");
        const std::string svg = scratchPath(std::string(name) + "_tiles.svg");
        ASSERT_TRUE(area.outPDF(pdf.c_str()) && area.outSVG(svg.c_str(), nullptr));
        EXPECT_THAT(readFile(pdf), HasSubstr("/PatternType 1"));
        EXPECT_THAT(readFile(svg), HasSubstr("<pattern"));
        const PictureCheck pixelByPixel = [&area](DrawArea& picture, const std::string& png) {
            EXPECT_LE(largestPixelDifference(area, picture), 8) << png;
        };
        expectPicturesToShowTheRaster(area, {renderPdf(pdf), renderPdfThroughCairo(pdf), renderSvg(svg)},
                                      isExact ? pixelByPixel : nullptr);
    }
}

// Shown at a tenth of its size, a tile of a few pixels covers less than a pixel, and some viewers lose a pattern cell
// of that size: a document keeps its small tiles, and pattern colours, whatever its scale.
TEST(TilePicture, DocumentsKeepSmallTilesShownFarSmallerThanTheirSize) {
    const std::pair<const char*, Drawing (*)()> cases[] = {
        {"wallpaper", [] { return wallpaper(10, 7); }},
        {"flat_wallpaper", [] { return wallpaper(1, 1); }},
        {"plot_area", plotAreaBackground},
        {"translucent", [] { return translucentTiles(false); }},
        {"pattern_colors", patternColors},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const Drawing drawing = make();
        const std::array<double, 3> expected = meanColor(drawing.surface());
        const std::string svg = scratchPath(std::string(name) + "_small_tiles.svg");
        ASSERT_TRUE(drawing.surface().outSVG(svg.c_str(), nullptr));
        expectShownMeanColor(svg, "-w " + std::to_string(kWidth / 10), expected, 12);
    }
}

/// How far the mean colour of a page shown a few dozen pixels across may stray from its pattern's: viewers sample
/// copies smaller than a pixel unevenly. A lost pattern leaves white, further away than this in every channel here.
constexpr double kShownSmall = 40;

/// A chart of `page` whose wallpaper is a tile of `tile`, as a document.
std::string wallpaperDocument(Size page, Size tile, int format) {
    XYChart* chart = XYChart::create(page.width, page.height, kWhite, kTransparent, 0);
    const Owned<BaseChart> owner(chart);
    chart->setPlotArea(20, 20, 100, 100, kTransparent, -1, kTransparent, kTransparent, kTransparent);
    chart->setWallpaper(tileFile(tile.width, tile.height).c_str());
    return textOf(chart->makeChart(format));
}

// Shown 64 pixels across, a page's pattern cells still cover a pixel each, however large the page, so viewers keep its
// wallpaper and pattern colours; shown at its own size, the wallpaper is the raster's.
TEST(TilePicture, DocumentsKeepTheirPatternsOnLargePagesShownSmall) {
    struct Case {
        Size page;
        Size tile;
    };
    const Case cases[] = {
        {{23170, 23170}, {1, 1}},    // a flat cell, stretched
        {{4160, 4160}, {1, 1}},      // just past the pages that a cell of 64 pixels serves
        {{5000, 3000}, {10, 7}},     // the cell is one image
        {{23170, 23170}, {10, 7}},   // the same, near the largest such image
        {{40000, 20000}, {10, 7}},   // images repeated within the cell
        {{3000, 10000}, {100, 90}},  // drawings of tiles repeated within the cell
    };
    for (const auto& [page, tile] : cases) {
        SCOPED_TRACE(std::to_string(page.width) + "x" + std::to_string(page.height) + " of " +
                     std::to_string(tile.width) + "x" + std::to_string(tile.height));
        const Owned<DrawArea> tilePicture = loadPicture(tileFile(tile.width, tile.height));
        ASSERT_TRUE(tilePicture);
        const std::array<double, 3> expected = meanColor(*tilePicture);
        const std::string svg = writeScratchFile("large_page.svg", wallpaperDocument(page, tile, kSvgOutput));
        EXPECT_EQ(occurrences(readFile(svg), "<image"), 1);
        for (const char* side : {"-w 64", "-h 64", "-w 200"}) {
            SCOPED_TRACE(side);
            expectShownMeanColor(svg, side, expected, kShownSmall);
        }

        // The top-left corner at full size is that of a small page with the same wallpaper.
        const Size corner{240, 180};
        const std::string small = writeScratchFile("small_page.png", wallpaperDocument(corner, tile, kPngOutput));
        const std::string shown = svg + ".corner.png";
        expectQuietSuccess("rsvg-convert --page-width " + std::to_string(corner.width) + " --page-height " +
                           std::to_string(corner.height) + " -o " + shown + " " + svg);
        const Owned<DrawArea> ours = loadPicture(small);
        const Owned<DrawArea> theirs = loadPicture(shown);
        ASSERT_TRUE(ours && theirs);
        EXPECT_LE(largestPixelDifference(*ours, *theirs), 8);
    }
}

// A pattern colour fills a shape with a cell sized for the page as a wallpaper is, also in a chart, which defines its
// colours before its page has its size.
TEST(TilePicture, DocumentsKeepPatternColorsOnLargePagesShownSmall) {
    const Size page{40000, 20000};
    const int pixels[] = {kRed, kBlue, kBlue, kRed};
    const auto onDrawArea = [&] {
        Owned<DrawArea> area(DrawArea::create());
        area->setSize(page.width, page.height, kWhite);
        area->rect(0, 0, page.width - 1, page.height - 1, kTransparent, area->patternColor(pixels, 2, 2, 0, 0));
        return textOf(area->outSVG());
    };
    const auto onChart = [&] {
        const Owned<BaseChart> chart(XYChart::create(page.width, page.height, kWhite, kTransparent, 0));
        chart->setBackground(chart->patternColor(pixels, 2, 2, 0, 0), kTransparent, 0);
        return textOf(chart->makeChart(kSvgOutput));
    };
    std::array<double, 3> halfway{};
    for (int channel = 0; channel < 3; ++channel) {
        const int shift = 8 * channel;
        halfway[channel] = ((kRed >> shift & 0xFF) + (kBlue >> shift & 0xFF)) / 2.0;
    }
    const std::pair<const char*, std::function<std::string()>> documents[] = {{"drawing", onDrawArea},
                                                                              {"chart", onChart}};
    for (const auto& [name, document] : documents) {
        SCOPED_TRACE(name);
        expectShownMeanColor(writeScratchFile("large_pattern_color.svg", document()), "-w 64", halfway, kShownSmall);
    }
}

// A tile is repeated in the pattern's cell only while that cell stays small and the tile's picture is what was tiled:
// else the pattern is made of the tile as it is.
TEST(TilePicture, DocumentsKeepTilesThatAreNotRepeated) {
    // A source that changes its size after it is tiled shows what it holds when the document is made.
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    const Owned<DrawArea> source(DrawArea::create());
    source->setSize(5, 3, kRed);
    area->tile(source.get(), 0);
    source->setSize(9, 4, kBlue);
    const std::string svg = scratchPath("resized_tiles.svg");
    ASSERT_TRUE(area->outSVG(svg.c_str(), nullptr));
    EXPECT_LE(pictureDistance(*area, renderSvg(svg)), kSamePicture);

    // A tall narrow tile would make a cell of millions of pixels.
    Owned<DrawArea> tall(DrawArea::create());
    tall->setSize(kWidth, kHeight, kWhite);
    const Owned<DrawArea> strip(DrawArea::create());
    strip->setSize(1, 1'000'000, kRed);
    tall->tile(strip.get(), 0);
    EXPECT_LT(textOf(tall->outSVG()).size(), 16'384u);
}

// However small the tile and however large the page, a document holds the tile once. A page too large for pixels keeps
// its wallpaper in documents, though the raster refuses it.
TEST(TilePicture, DocumentsStaySmallHoweverManyTilesThePageHas) {
    struct Case {
        Size page;
        Size tile;
        bool hasPixels;
    };
    for (const auto& [page, tile, hasPixels] :
         {Case{{1000, 1000}, {1, 1}, true}, Case{{40000, 20000}, {1000, 1000}, false}}) {
        SCOPED_TRACE(page.width);
        const std::string file = tileFile(tile.width, tile.height);
        const size_t imageSize = readFile(file).size();
        const Owned<BaseChart> chart(XYChart::create(page.width, page.height, kWhite, kTransparent, 0));
        chart->setWallpaper(file.c_str());
        for (const int format : {kSvgOutput, kPdfOutput, kDisplayListOutput}) {
            SCOPED_TRACE(format);
            // Base64 takes four bytes for three of the image.
            EXPECT_LT(textOf(chart->makeChart(format)).size(), 16'384 + imageSize * 4 / 3);
        }
        const std::string svg = textOf(chart->makeChart(kSvgOutput));
        EXPECT_EQ(occurrences(svg, "<image"), 1);
        EXPECT_THAT(svg, HasSubstr("<rect x='0' y='0' width='" + std::to_string(page.width) + "' height='" +
                                   std::to_string(page.height) + "' fill='url(#"));
        const std::string pdf = textOf(chart->makeChart(kPdfOutput));
        EXPECT_THAT(pdf, HasSubstr("/XStep " + std::to_string(tile.width) + " /YStep " + std::to_string(tile.height)));
        EXPECT_EQ(textOf(chart->makeChart(kPngOutput)).empty(), !hasPixels);
    }
}

}  // namespace
}  // namespace plotwerk::test
