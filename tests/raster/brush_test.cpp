#include <array>
#include <climits>
#include <cmath>

#include "draw/draw_area.h"
#include "raster_fixture.h"
#include "support/system.h"

namespace plotwerk {
namespace {

class RasterBrush : public RasterTest {
protected:
    static constexpr int kId = dynamic(0);
    const std::vector<int> blackToWhite{0, kBlack, 256, kWhite};
    const std::vector<int> fineStops{0, kRed, 500, kGreen, 1000, kBlue};
};

TEST_F(RasterBrush, LinearGradientStopsShortOfItsEndAndMayRepeat) {
    raster->linearGradientColor(kId, 0, 0, 255, 0, blackToWhite, false);
    EXPECT_EQ(colorAt(kId, -9, 0), kBlack);
    EXPECT_EQ(colorAt(kId, 100, 7), grey(100));
    EXPECT_EQ(colorAt(kId, 300, 0), grey(254));
    raster->linearGradientColor(kId, 0, 0, 255, 0, blackToWhite, true);
    EXPECT_EQ(colorAt(kId, 300, 0), grey(44));
    raster->linearGradientColor(kId, 0, 0, 255, 0, std::vector{0, kRed, 256, kTransparent}, false);
    EXPECT_EQ(colorAt(kId, 128, 0), toColor(0x80FF0000));
}

TEST_F(RasterBrush, AFilledRowTakesTheColourOfEachPixelsOwnPlaceOnTheGradient) {
    const std::vector<double> xs{-1, 121, 121, -1};
    const std::vector<double> ys{-1, -1, 4, 4};
    const auto expectRowsAsAsked = [&](const auto& define) {
        constexpr int kUnpainted = 0x123456;
        reset(120, 3, kUnpainted);
        define();
        raster->polygon(xs, ys, kTransparent, kId);
        ASSERT_EQ(count(kUnpainted), 0);
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 120; ++x) ASSERT_EQ(at(x, y), colorAt(kId, x, y)) << x << ", " << y;
        }
    };
    struct Line {
        int x0, y0, x1, y1;
    };
    struct Rings {
        int cx, cy, rx, ry;
    };
    // Slanted both ways, starting off the picture, once repeating and once not.
    const Line lines[] = {{-7, 0, 40, 13}, {90, 1, 75, -30}};
    // Rings whose entries are narrower than a pixel, wider, so wide that a step rounds to nothing, and far off; with
    // the rows across the centre.
    const Rings rings[] = {{60, 1, 40, 13},           {61, 2, 300, -700},      {-7430, 1, 3106898, 3106898},
                           {-4100, 6485, 7027, 7027}, {90, -200000, 100, 100}, {-1000000000, 5, 7, 7}};
    for (const bool periodic : {true, false}) {
        for (const Line& line : lines) {
            SCOPED_TRACE(line.x0);
            expectRowsAsAsked(
                [&] { raster->linearGradientColor(kId, line.x0, line.y0, line.x1, line.y1, blackToWhite, periodic); });
        }
        for (const Rings& ring : rings) {
            SCOPED_TRACE(ring.rx);
            for (const auto* stops : {&blackToWhite, &fineStops}) {
                expectRowsAsAsked(
                    [&] { raster->radialGradientColor(kId, ring.cx, ring.cy, ring.rx, ring.ry, *stops, periodic); });
            }
        }
    }
}

TEST_F(RasterBrush, FineStopsGetAnEntryForEachPixelAndExactEnds) {
    raster->linearGradientColor(kId, 10, 0, 110, 0, fineStops, false);
    EXPECT_EQ(colorAt(kId, 9, 0), kRed);
    EXPECT_EQ(colorAt(kId, 10, 0), 0xFC0300);
    EXPECT_EQ(colorAt(kId, 60, 0), 0x00FC03);
    EXPECT_EQ(colorAt(kId, 110, 0), kBlue);
    raster->linearGradientColor(kId, 10, 0, 110, 0, fineStops, true);
    EXPECT_EQ(colorAt(kId, -40, 0), 0x00FC03);
    raster->radialGradientColor(kId, 0, 0, 50, 25, fineStops, false);
    EXPECT_EQ(colorAt(kId, 25, 0), 0x00FC03);
    EXPECT_EQ(colorAt(kId, 0, 900), colorAt(kId, 50, 0));
}

TEST_F(RasterBrush, RadialAndAngleGradientsFollowDistanceAndDirection) {
    raster->radialGradientColor(kId, 5, 5, 10, 20, blackToWhite, false);
    EXPECT_EQ(colorAt(kId, 5, 5), kBlack);
    EXPECT_EQ(colorAt(kId, 10, 5), grey(127));
    EXPECT_EQ(colorAt(kId, 5, 15), grey(127));
    raster->radialGradientColor(kId, 0, 0, 1, 1, blackToWhite, false);
    EXPECT_EQ(colorAt(kId, 200, 0), grey(254));

    raster->angleGradientColor(kId, 0, 0, 0, 90, 0, 0, blackToWhite);
    EXPECT_EQ(colorAt(kId, 0, -9), kBlack);
    EXPECT_EQ(colorAt(kId, 9, -9), grey(128));
    EXPECT_EQ(colorAt(kId, 0, 9), kWhite);
    EXPECT_EQ(colorAt(kId, -9, 0), kBlack);
    raster->angleGradientColor(kId, 0, 0, 90, 0, 0, 0, blackToWhite);
    EXPECT_EQ(colorAt(kId, 0, -9), kWhite);
}

/// The colour of `stops` at `position` along them.
int colorAlong(const std::vector<int>& stops, double position) {
    size_t to = 2;
    while (to + 2 < stops.size() && stops[to] < position) to += 2;
    const double t = std::clamp((position - stops[to - 2]) / (stops[to] - stops[to - 2]), 0.0, 1.0);
    int color = 0;
    for (const int shift : {0, 8, 16}) {
        const int from = stops[to - 1] >> shift & 0xFF;
        color |= static_cast<int>(std::lround(from + ((stops[to + 1] >> shift & 0xFF) - from) * t)) << shift;
    }
    return color;
}

// A repeating radial gradient takes each pixel's entry at its distance from the centre, rounded: a table of 256 that
// reaches its last entry at the radius and starts over one entry later, or a table of two entries per pixel of the
// radius that starts over at it. Far out an entry spans many pixels, and a step per pixel that is rounded moves the
// ring where the gradient starts over by as many; the page shows it where the exact distance puts it.
TEST_F(RasterBrush, RepeatingRingsStartOverWhereTheExactDistanceReachesTheirPeriod) {
    struct Case {
        int cx, cy, rx, ry;
        bool fine;
    };
    const Case cases[] = {
        // Just short of the ring where the table starts over, which lies half an entry past the radius.
        {47254520, 10093467, 48318724, 48318724, false},
        // A table entry spans less than a pixel, two thousand periods out.
        {-200000, 100, 100, 100, false},
        // Steps rounded to twelve bits that hold the page within an entry, but move the ring by pixels.
        {-2820, 6485, 7027, 7027, false},
        {-5277, -7685, 4710, 4710, false},
        {2494, -6097, 2214, 2214, false},
        {105290, 7021, 52472, 52472, false},
        // One axis far enough to need a finer step and the other not.
        {7174, -15139, 16688, 16688, false},
        // Steps that needed finer fractions, round and oval, and fine stops.
        {136198860, 198919142, 146, 146, false},
        {-118442382, -695662848, 255, 338, false},
        {404659942, -665135029, 61, 74, true},
        {-354731, -217018, 4159, 4159, true},
    };
    const std::vector<int> redToBlue{0, kRed, 256, kBlue};
    for (const auto& [cx, cy, rx, ry, fine] : cases) {
        SCOPED_TRACE(testing::Message() << cx << ", " << cy << " by " << rx << ", " << ry);
        const std::vector<int>& stops = fine ? fineStops : redToBlue;
        const double period = fine ? std::clamp(2.0 * std::max(rx, ry), 2.0, 8192.0) : 256;
        const double entriesToRadius = fine ? period : 255;
        reset(300, 200);
        raster->radialGradientColor(kId, cx, cy, rx, ry, stops, true);
        raster->polygon(std::vector<double>{-1, 300, 300, -1}, std::vector<double>{-1, -1, 200, 200}, kTransparent,
                        kId);
        int off = 0;
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 300; ++x) {
                const double distance = std::hypot(double(x - cx) / rx, double(y - cy) / ry) * entriesToRadius;
                const double entry = std::fmod(std::floor(distance + 0.5), period);
                // A fine table takes each entry's colour in its middle, the table of 256 at its start.
                const int expected = colorAlong(stops, (entry + (fine ? 0.5 : 0)) * stops[stops.size() - 2] / period);
                const int pixel = at(x, y);
                off += std::abs(redOf(pixel) - redOf(expected)) > 48 || std::abs(blueOf(pixel) - blueOf(expected)) > 48;
            }
        }
        EXPECT_EQ(off, 0);
    }
}

TEST_F(RasterBrush, LightingAndBrightnessChangeTheBaseAndKeepItsTransparency) {
    const std::vector stops{0, 512, 255, 2048};
    raster->linearLightingColor(kId, stops, 0x40FF8000, 0, 0, 0, 255, false);
    EXPECT_EQ(colorAt(kId, 0, 0), 0x407F4000);
    EXPECT_EQ(colorAt(kId, 0, 400), 0x40FFC080);
    raster->lightingColor(kId, stops, 0xFF8000, 90, 2, 0, 0, false);
    EXPECT_EQ(colorAt(kId, 0, 600), 0x7F4000);
    EXPECT_EQ(colorAt(kId, 510, 0), 0xFFC080);
    raster->adjustBrightness(kId, 0xFF8000, 2);
    EXPECT_EQ(colorAt(kId, 0, 0), 0xFFBF80);
}

TEST_F(RasterBrush, RampsWithoutLengthAreDefined) {
    const std::vector stops{0, 512, 255, 1024};
    raster->linearGradientColor(kId, 3, 3, 3.2, 3.2, blackToWhite, false);
    EXPECT_EQ(colorAt(kId, 50, 50), kBlack);
    raster->linearLightingColor(kId, stops, kWhite, 3, 3, 3, 3, false);
    EXPECT_EQ(colorAt(kId, 50, 50), grey(127));
    raster->radialLightingColor(kId, stops, kWhite, 0, 0, 0, -1);
    EXPECT_EQ(colorAt(kId, 0, 0), grey(127));
    EXPECT_EQ(colorAt(kId, 1, 0), kWhite);
}

TEST_F(RasterBrush, DashesFollowTheLineAndRestartAfterAJump) {
    reset(12, 3);
    raster->dashLineColor(kId, kBlack, 0x03010102);
    raster->line(0, 0, 11, 0, kId, 1);
    raster->line(10, 2, 0, 2, kId, 1);
    EXPECT_EQ(sketch(), (Rows{"###.#..###.#", "............", ".###..#.###."}));
}

TEST_F(RasterBrush, PatternsTileFromTheirOriginAndNeedAllTheirPixels) {
    reset(3, 2);
    const std::vector tile{kRed, kGreen, kBlue, kBlack};
    raster->patternColor(kId, tile, 2, 2, 1, 1);
    raster->setBgColor(kId);
    EXPECT_EQ(sketch(), (Rows{"#b#", "grg"}));
    raster->transformedColor(dynamic(1), kId, {0, 4096, 0, 4096, 0, 0});
    raster->setBgColor(dynamic(1));
    EXPECT_EQ(sketch(), (Rows{"#g#", "brb"}));
    raster->patternColor(kId, tile, 3, 2, 0, 0);
    EXPECT_EQ(colorAt(kId, 0, 0), kTransparent);
    raster->patternColor2(kId, "missing.png", 0, 0);
    EXPECT_EQ(colorAt(kId, 0, 0), kTransparent);
}

TEST_F(RasterBrush, APatternFileIsTiledUnlessItIsCutOff) {
    const Owned<DrawArea> tile(DrawArea::create());
    tile->setSize(200, 200, kRed);
    tile->pixel(1, 0, kBlue);
    const std::string whole = test::scratchPath("tile.png");
    ASSERT_TRUE(tile->outPNG(whole.c_str()));
    const std::string cutOff = test::writeScratchFile("cut_off.png", test::readFile(whole).substr(0, 70));

    for (const std::string& path : {whole, cutOff}) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(3, 1, kWhite);
        area->setBgColor(area->patternColor2(path.c_str(), 1, 0));
        const auto expected = path == whole ? std::vector{kRed, kRed, kBlue} : std::vector(3, kTransparent);
        EXPECT_EQ(area->getPixels().toVector(), expected) << path;
    }
}

TEST_F(RasterBrush, TextureDoesNotDependOnTheOrderOfAsking) {
    reset(300, 2);
    raster->brushedTextureColor(kId, grey(128), 48);
    raster->setBgColor(kId);
    EXPECT_LT(count(at(0, 0)), 300);
    for (const int x : {299, 298, 260, 3, 4, 40, 200}) EXPECT_EQ(colorAt(kId, x, 1), at(x, 1)) << x;
    raster->brushedTextureColor(kId, 0x123456, 0);
    EXPECT_EQ(colorAt(kId, 5, 5), 0x123456);
}

TEST_F(RasterBrush, ChainsEndAfterTwentyBrushesAndCyclesAreTransparent) {
    raster->zoneColor(dynamic(0), false, 0, kRed, kRed);
    for (int i = 1; i <= 20; ++i) raster->zoneColor(dynamic(i), false, 0, dynamic(i - 1), dynamic(i - 1));
    EXPECT_EQ(colorAt(dynamic(19), 0, 0), kRed);
    EXPECT_EQ(colorAt(dynamic(20), 0, 0), kTransparent);

    raster->adjustBrightness(dynamic(0), dynamic(1), 0.5);
    raster->transformedColor(dynamic(1), dynamic(0), {4096, 0, 0, 0, 4096, 0});
    EXPECT_EQ(colorAt(dynamic(0), 0, 0), kTransparent);
    raster->roundedRect(0, 0, 19, 19, {}, {}, dynamic(0));
    EXPECT_EQ(at(9, 9), kWhite);
}

TEST_F(RasterBrush, ASubRasterBorrowsItsParentsColorsOnRequest) {
    raster->zoneColor(kId, false, 0, kRed, kRed);
    const Owned<DrawBMP> child(DrawBMP::create(nullptr, raster.get()));
    EXPECT_EQ(child->getARGBColor(kId, 0, 0), kTransparent);
    child->setSubDrawMode();
    child->setSize(20, 20, kWhite);
    // The fading corners of the border must not hide the borrowed fill.
    child->roundedRect(0, 0, 19, 19, {5, 5, 5, 5}, {kBlack, kGreen, kBlack, kBlue}, kId);
    EXPECT_EQ(child->getPixel(10, 10), kRed);
}

TEST_F(RasterBrush, AnyStopsAndGeometryGiveAPlainColor) {
    const std::vector<std::vector<int>> tables{
        {}, {7}, {7, kRed}, {INT_MAX, INT_MIN, INT_MIN, INT_MAX, 0}, {INT_MIN, -1, 9, kId, INT_MAX, INT_MAX}};
    const auto check = [&] {
        for (const int x : {INT_MIN, 0, INT_MAX}) EXPECT_LT(colorBits(colorAt(kId, x, ~x)), 0xFF800000);
    };
    for (const auto& table : tables) {
        for (const double v : {0.0, 1e-300, -1e300, 3e9, HUGE_VAL, std::nan("")}) {
            const int n = truncToInt(v);
            raster->linearGradientColor(kId, v, -v, 1, v, table, true), check();
            raster->radialGradientColor(kId, n, n, n, 1, table, true), check();
            raster->angleGradientColor(kId, v, 0, v, 5, 0, 0, table), check();
            raster->lightingColor(kId, table, kRed, 45, v, v, v, false), check();
            raster->radialLightingColor(kId, table, kRed, n, n, n, n), check();
            raster->transformedColor(kId, kRed, {v, v, v, v, v, v}), check();
            raster->adjustBrightness(kId, kRed, v), check();
            raster->brushedTextureColor(kId, kRed, n), check();
        }
    }
}

}  // namespace
}  // namespace plotwerk
