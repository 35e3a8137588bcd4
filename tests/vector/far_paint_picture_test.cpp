// Gradients and patterns placed far from the page, drawn by the raster and shown from both kinds of document.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <random>
#include <regex>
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
/// off. A PDF shading cannot repeat, so a page with a periodic gradient is held against its SVG alone. The documents
/// are those of `documented` where that is given, and else of `area`.
void expectDocumentsShowTheRaster(DrawArea& area, const std::string& name, std::optional<int> largestDifference,
                                  bool periodic = false, DrawArea* documented = nullptr) {
    const std::string pdf = scratchPath(name + ".pdf");
    const std::string svg = scratchPath(name + ".svg");
    DrawArea& source = documented ? *documented : area;
    ASSERT_TRUE(source.outPDF(pdf.c_str()) && source.outSVG(svg.c_str(), nullptr));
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
        // Steps that need no finer fraction, where an entry spans hundreds of pixels and the page starts just past
        // the ring: rounding each axis down put a band of the end colour over the page's left.
        {"radial_periodic_entry_wide",
         [](DrawArea& a) { return a.radialGradientColor(-87161, 150, 87040, 87040, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); }, true},
        // Near, with an entry just over a pixel wide: the middle lies a pixel past the ring.
        {"radial_periodic_entry_over_a_pixel",
         [](DrawArea& a) { return a.radialGradientColor(-82, 43, 300, 300, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); }, true},
        {"radial_periodic_oval_entry_wide",
         [](DrawArea& a) { return a.radialGradientColor(-43596, -1421, 43495, 43052, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); }, true},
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

// A PDF file paints a linear gradient whose ends lie past the reals that readers hold with the part of it that the page
// shows: across the page where it lies within the gradient, up to the end that crosses it, or a colour beyond an end.
TEST(FarPaintPicture, LinearGradientsWithFarEndsWriteThePartThePageShows) {
    struct Case {
        const char* name;
        int (*color)(DrawArea&);
    };
    const Case cases[] = {
        {"within", [](DrawArea& a) { return a.linearGradientColor2(-kFar, 0, kFar, 0, kThreeStops, false); }},
        {"diagonal",
         [](DrawArea& a) {
             return a.linearGradientColor(-kFar + 200, -kFar + 150, kFar + 200, kFar + 150, kRed, kBlue, false);
         }},
        {"crossing_end", [](DrawArea& a) { return a.linearGradientColor2(-kFar, 150, 300, 150, kThreeStops, false); }},
        {"beyond_end", [](DrawArea& a) { return a.linearGradientColor2(-kFar, 0, -kFar / 2, 40, kThreeStops, false); }},
        {"before_start",
         [](DrawArea& a) { return a.linearGradientColor(kFar, kFar, kFar / 2, kFar, kRed, kBlue, false); }},
        {"faded",
         [](DrawArea& a) {
             static constexpr int kFading[] = {0, kRed, 256, kTransparent};
             return a.linearGradientColor2(-70000, 0, 70000, 0, kFading, false);
         }},
        {"lighting",
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), -kFar, 0, kFar, 0); }},
        {"lighting_crossing_end",
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), 300, 150, 32768, 150); }},
        // Rings so far from their centre that they cross the page straight, and a page beyond the rim.
        {"radial",
         [](DrawArea& a) { return a.radialGradientColor2(-kFar, 150, 2 * kFar, 2 * kFar, kThreeStops, false); }},
        {"radial_ellipse",
         [](DrawArea& a) { return a.radialGradientColor2(200, kFar, kFar / 8, kFar + 100, kThreeStops, false); }},
        {"radial_beyond_rim",
         [](DrawArea& a) { return a.radialGradientColor2(kFar, kFar, kFar, kFar, kThreeStops, false); }},
        {"radial_lighting",
         [](DrawArea& a) {
             return a.adjustedRadialGradientColor(kLighting, dynamicGrey(a), -kFar, 150, 2 * kFar, 2 * kFar);
         }},
        // Rings that bend on the page, of a radius just past what readers hold or well past it.
        {"radial_radius",
         [](DrawArea& a) { return a.radialGradientColor2(200, 150, 32768, 32768, kThreeStops, false); }},
        {"radial_bending",
         [](DrawArea& a) { return a.radialGradientColor2(-200000, 150, 200300, 150000, kThreeStops, false); }},
    };
    for (const auto& [name, color] : cases) {
        SCOPED_TRACE(name);
        const std::string file = std::string("far_ends_") + name;
        expectDocumentsShowTheRaster(*filledPage(color), file, 4);
        EXPECT_LE(largestNumberIn(readFile(scratchPath(file + ".pdf"))), kLargestHeldReal);
    }
}

// A pattern repeats, so documents may move its start by whole tiles; the raster places it from the start as given.
// Starts beyond what viewers hold, of pattern colours and of tiles drawn over a page, show the same tiles at the same
// pixels.
TEST(FarPaintPicture, PatternsWithFarStartsShowTheirTilesWhereTheRasterDoes) {
    enum class Kind { Pixels, File, Tiles };
    const Owned<DrawArea> marked = markedTile(10, 6);
    const std::vector<int> tile = pixelsOf(*marked);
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

/// The largest magnitude of a number in the paint transforms of an SVG document.
double largestPaintTransformNumber(const std::string& svg) {
    static const std::regex transform("(gradient|pattern)Transform='([^']*)'");
    static const std::regex number(R"(-?[0-9.]+(e[-+]?[0-9]+)?)");
    double largest = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), transform); it != std::sregex_iterator(); ++it) {
        const std::string list = (*it)[2].str();
        for (auto n = std::sregex_iterator(list.begin(), list.end(), number); n != std::sregex_iterator(); ++n)
            largest = std::max(largest, std::abs(std::stod(n->str())));
    }
    return largest;
}

/// Viewers that place paints in 16.16 fixed point move a paint's origin at most this far, shown at any size.
constexpr double kLargestHeldPaintShift = 32767;

/// A face of a surface, from a segment to the same segment moved by its depth.
struct Face {
    PointF from, to;
    int depthX, depthY;
};

/// A white page with the face on it, filled with the colour that `color` defines on it.
Owned<DrawArea> facePage(const Face& face, const std::function<int(DrawArea&)>& color) {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kWidth, kHeight, kWhite);
    area->surface(face.from.x, face.from.y, face.to.x, face.to.y, face.depthX, face.depthY, kTransparent, color(*area));
    return area;
}

/// The face with its start moved along its line to some 600 pixels before the page, by as much as moves its paint by
/// whole `period`s: the map of a face that runs more across than down shifts the paint across by the height of its
/// start, and that of a steeper one down by its start's x. The page shows the same face in the same colours, which the
/// raster holds without reaching far along the paint. The start lies before the page, left of it or above it.
Face startedNearThePage(const Face& face, double period) {
    const PointF way = face.to - face.from;
    const bool isShallow = std::abs(way.y) <= std::abs(way.x);
    const double toNear = isShallow ? (-600 - face.from.x) / way.x : (-600 - face.from.y) / way.y;
    const double shift = (isShallow ? way.y : way.x) * toNear;
    const double wholeShift = std::round(shift / period) * period;
    return {face.from + way * (wholeShift / (isShallow ? way.y : way.x)), face.to, face.depthX, face.depthY};
}

/// Draws the face, and holds both documents of it to what viewers place: no paint map of the SVG document moves a
/// paint further than they hold, and the PDF document writes no number past the reals that readers hold. Where
/// `showsPictures`, they show the raster's picture too. A periodic gradient repeats every `period` pixels along the
/// shift of the face's map, where the raster repeats it a 255th of that later, which far from its start adds up: its
/// SVG document is held to the one of the face started near the page instead, whose map viewers hold as it is. PDF
/// shadings do not repeat.
void expectFaceShownAsTheRaster(const std::string& name, const Face& face, const std::function<int(DrawArea&)>& color,
                                double period = 0, bool showsPictures = true) {
    SCOPED_TRACE(name);
    const Owned<DrawArea> area = facePage(face, color);
    if (showsPictures && period > 0) {
        const std::string near = scratchPath(name + "_near.svg");
        ASSERT_TRUE(facePage(startedNearThePage(face, period), color)->outSVG(near.c_str(), nullptr));
        const Owned<DrawArea> nearPicture = loadPicture(renderSvg(near));
        ASSERT_TRUE(nearPicture);
        expectDocumentsShowTheRaster(*nearPicture, name, std::nullopt, true, area.get());
    } else if (showsPictures) {
        expectDocumentsShowTheRaster(*area, name, std::nullopt);
    } else {
        ASSERT_TRUE(area->outPDF(scratchPath(name + ".pdf").c_str()));
        ASSERT_TRUE(area->outSVG(scratchPath(name + ".svg").c_str(), nullptr));
    }
    EXPECT_LE(largestNumberIn(readFile(scratchPath(name + ".pdf"))), kLargestHeldReal);
    EXPECT_LE(largestPaintTransformNumber(readFile(scratchPath(name + ".svg"))), kLargestHeldPaintShift);
}

/// The marked tile as pixels, started at (110932, 7932752).
int farMarkedPattern(DrawArea& area) {
    static const std::vector<int> tile = pixelsOf(*markedTile(10, 6));
    return area.patternColor(tile.data(), 10, 6, 110932, 7932752);
}

// A surface keeps the offset of its face in the map of its paint. Where the face comes from far off the page, the
// paint is moved within what viewers hold, which shows the same pixels: a pattern by whole tiles, a gradient across its
// axis, and along it by whole periods, or as far as the page stays beyond its end or a radial gradient's rim.
TEST(FarPaintPicture, PaintsOfFarSurfacesShowWhereTheRasterDoes) {
    struct Case {
        const char* name;
        Face face;
        int (*color)(DrawArea&);
        double period = 0;  ///< Of a periodic gradient, along the shift of the face's map.
    };
    const Face shallow = {{-9581574.8, -5192997.2}, {10091342.8, 5469124.2}, -9, 7};
    const Face wide = {{-9581574.8, -5192997.2}, {10091342.8, 5469124.2}, -150, 280};
    const Face rising = {{10130595, 6529143}, {-9343413, -6021873}, -40, 330};
    const Face steep = {{-5192997.2, -9581574.8}, {5469124.2, 10091342.8}, 390, -20};
    const Case cases[] = {
        {"beyond_end", shallow,
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 200, 0, 0xFF0000, 0x0000FF, false); }},
        {"beyond_end_wide", wide,
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 200, 0, 0xFF0000, 0x0000FF, false); }},
        {"before_start_steep", steep,
         [](DrawArea& a) { return a.linearGradientColor(0, 0, 0, 100, kRed, kBlue, false); }},
        {"periodic_stops", wide, [](DrawArea& a) { return a.linearGradientColor2(0, 0, 50, 0, kThreeStops, true); },
         50},
        {"periodic_steep", steep, [](DrawArea& a) { return a.linearGradientColor(3, 7, 3, 68, kRed, kBlue, true); },
         61},
        {"lighting", wide,
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), 0, 0, 0, 400); }},
        {"radial_beyond_rim", wide,
         [](DrawArea& a) { return a.radialGradientColor2(100, 100, 150, 100, kThreeStops, false); }},
        {"radial_lighting", rising,
         [](DrawArea& a) { return a.adjustedRadialGradientColor(kLighting, dynamicGrey(a), 200, 150, 300, 200); }},
        // The page lies within the rim, where the rings cross it straight.
        {"radial_within_rim", wide,
         [](DrawArea& a) { return a.radialGradientColor2(100, 100, 20000000, 15000000, kThreeStops, false); }},
        {"radial_fading_within_rim", wide,
         [](DrawArea& a) {
             static constexpr int kFading[] = {0, kRed, 500, 0x4000FF00, 1000, kTransparent};
             return a.radialGradientColor2(100, 100, 20000000, 15000000, kFading, false);
         }},
        {"spanning", shallow,
         [](DrawArea& a) { return a.linearGradientColor2(-10000000, 0, 20000000, 0, kThreeStops, false); }},
        {"spanning_just_past",
         {{-60000, -32768}, {60000, 32768}, -9, 7},
         [](DrawArea& a) { return a.linearGradientColor2(-100000, 0, 100000, 0, kThreeStops, false); }},
        {"spanning_steep", steep,
         [](DrawArea& a) { return a.linearGradientColor(0, -20000000, 0, 20000000, kRed, kBlue, false); }},
        {"spanning_lighting", wide,
         [](DrawArea& a) {
             return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), -10000000, 0, 20000000, 0);
         }},
        {"lighting_far_ends", shallow,
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), 0, 0, 0, 400000); }},
        {"pattern", rising, farMarkedPattern},
        {"pattern_shallow", shallow, farMarkedPattern},
        {"pattern_steep", steep, farMarkedPattern},
    };
    for (const auto& [name, face, color, period] : cases)
        expectFaceShownAsTheRaster(std::string("far_face_") + name, face, color, period);
}

// No move keeps every pixel of repeating rings, but far from their centre they cross the page as straight bands, which
// documents show within a 256th of a period. Nearer, where they bend on the page, documents scale their space down
// until viewers hold their centre. The raster does not hold them there.
TEST(FarPaintPicture, RepeatingRingsOfFarSurfacesShowWhereTheyLie) {
    const Face wide = {{-9581574.8, -5192997.2}, {10091342.8, 5469124.2}, -150, 280};
    // The face's map shifts its paint across by the height of its start.
    const double shift = -wide.from.y;
    // Rings far from their centre, nearer, and so large that the page lies within the first.
    for (const auto [centreX, rx, ry] : {std::array{100, 40, 30}, {5293197, 40, 30}, {100, 40000000, 30000000}}) {
        SCOPED_TRACE(rx + centreX);
        Owned<DrawArea> expected = facePage(wide, [](DrawArea&) { return 0; });
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if ((expected->getPixel(x, y) & 0xFFFFFF) != 0) continue;
                const double along = std::hypot((x + y + shift - centreX) / rx, (y - 100.0) / ry);
                const double t = along - std::floor(along);
                const auto channel = [t](int shift) {
                    return static_cast<int>(
                        std::lround((kRed >> shift & 0xFF) * (1 - t) + (kBlue >> shift & 0xFF) * t));
                };
                expected->pixel(x, y, channel(16) << 16 | channel(8) << 8 | channel(0));
            }
        }
        const auto rings = [=](DrawArea& a) { return a.radialGradientColor(centreX, 100, rx, ry, kRed, kBlue, true); };
        const std::string name = "far_rings_" + std::to_string(centreX + rx);
        expectFaceShownAsTheRaster(name, wide, rings, 0, false);
        const Owned<DrawArea> shown = loadPicture(renderSvg(scratchPath(name + ".svg")));
        ASSERT_TRUE(shown);
        EXPECT_LE(pictureDistance(*expected, *shown, {0, 0, kWidth - 1, kHeight - 1}), kSamePicture);
    }
}

// Faces through random points of the page from far either side of it, with gradients and patterns placed near it,
// lighting among them, and radial gradients so large that the page lies within their rim.
TEST(FarPaintPicture, PaintsOfRandomFarSurfacesStayWithinWhatViewersHold) {
    std::mt19937 random(20261230);
    const auto uniform = [&random](double low, double high) {
        return std::uniform_real_distribution<double>(low, high)(random);
    };
    const auto integer = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (int i = 0; i < 70; ++i) {
        const PointF through = {uniform(0, kWidth), uniform(0, kHeight)};
        const double angle = uniform(0, std::numbers::pi);
        const PointF way = {std::cos(angle), std::sin(angle)};
        const Face face = {through - way * uniform(1e5, 1e7), through + way * uniform(1e5, 1e7), integer(-300, 300),
                           integer(-300, 300)};
        // Lighting and large rings come after the first cases, which keep their draws.
        const int kind = i < 40 ? integer(0, 3) : integer(4, 6);
        const bool isPeriodic = kind < 2 && integer(0, 1) == 1;
        const std::array gradient = {integer(-1000, 1000), integer(-1000, 1000), integer(1, 1000), integer(1, 1000)};
        const int largeRadius = kind == 6 ? integer(30000000, 300000000) : 0;
        const auto color = [&](DrawArea& area) {
            if (kind == 6)
                return area.radialGradientColor2(gradient[0], gradient[1], largeRadius, largeRadius / 2, kThreeStops,
                                                 false);
            if (kind == 5)
                return area.adjustedLinearGradientColor(kLighting, dynamicGrey(area), gradient[0], gradient[1],
                                                        gradient[2], gradient[3]);
            if (kind == 4)
                return area.adjustedRadialGradientColor(kLighting, dynamicGrey(area), gradient[0], gradient[1],
                                                        gradient[2], gradient[3]);
            if (kind == 3) return farMarkedPattern(area);
            if (kind == 2)
                return area.radialGradientColor2(gradient[0], gradient[1], gradient[2], gradient[3], kThreeStops,
                                                 false);
            return area.linearGradientColor2(gradient[0], gradient[1], gradient[2], gradient[3], kThreeStops,
                                             isPeriodic);
        };
        expectFaceShownAsTheRaster("far_random_face_" + std::to_string(i), face, color, 0, !isPeriodic && i % 4 == 0);
    }
}

}  // namespace
}  // namespace plotwerk::test
