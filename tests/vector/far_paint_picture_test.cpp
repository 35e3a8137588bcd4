// Gradients and patterns placed far from the page, drawn by the raster and shown from both kinds of document.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <utility>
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

/// Whether a page's gradient starts over at each end, which PDF shadings cannot.
enum class Repeats { Never, Periodically };

/// The raster's picture against those of the page as PDF, through both of poppler's renderers, and as SVG, and a few of
/// its pixels within `largestDifference` where that is given. Poppler's own renderer places some tile edges a pixel
/// off. A PDF shading cannot repeat, so a page with a periodic gradient is held against its SVG alone. The documents
/// are those of `documented` where that is given, and else of `area`.
void expectDocumentsShowTheRaster(DrawArea& area, const std::string& name, std::optional<int> largestDifference,
                                  Repeats repeats = Repeats::Never, DrawArea* documented = nullptr) {
    const std::string pdf = scratchPath(name + ".pdf");
    const std::string svg = scratchPath(name + ".svg");
    DrawArea& source = documented ? *documented : area;
    ASSERT_TRUE(source.outPDF(pdf.c_str()) && source.outSVG(svg.c_str(), nullptr));
    std::vector<std::string> pictures{renderSvg(svg)};
    if (repeats == Repeats::Never) pictures.insert(pictures.end(), {renderPdf(pdf), renderPdfThroughCairo(pdf)});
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
        Repeats repeats = Repeats::Never;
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
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); },
         Repeats::Periodically},
        // Diagonally off, where both axes round down by most of an entry.
        {"radial_stops_periodic",
         [](DrawArea& a) {
             return a.radialGradientColor2(200 - 700000000, 150 - 700000000, 989901431, 989901431, kThreeStops, true);
         },
         [](DrawArea& a) { return a.radialGradientColor2(-56, 150, 256, 256, kThreeStops, true); },
         Repeats::Periodically},
        // Steps that need no finer fraction, where an entry spans hundreds of pixels and the page starts just past
        // the ring: rounding each axis down put a band of the end colour over the page's left.
        {"radial_periodic_entry_wide",
         [](DrawArea& a) { return a.radialGradientColor(-87161, 150, 87040, 87040, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); },
         Repeats::Periodically},
        // Near, with an entry just over a pixel wide: the middle lies a pixel past the ring.
        {"radial_periodic_entry_over_a_pixel",
         [](DrawArea& a) { return a.radialGradientColor(-82, 43, 300, 300, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); },
         Repeats::Periodically},
        {"radial_periodic_oval_entry_wide",
         [](DrawArea& a) { return a.radialGradientColor(-43596, -1421, 43495, 43052, kRed, kBlue, true); },
         [](DrawArea& a) { return a.radialGradientColor(-56, 150, 255, 255, kRed, kBlue, true); },
         Repeats::Periodically},
    };
    for (const auto& [name, far, acrossThePage, repeats] : cases) {
        SCOPED_TRACE(name);
        const Owned<DrawArea> area = filledPage(far);
        const int middle = area->getPixel(200, 150);
        const int expected = filledPage(acrossThePage)->getPixel(200, 150);
        for (const int shift : {0, 8, 16}) EXPECT_NEAR(middle >> shift & 0xFF, expected >> shift & 0xFF, 3) << shift;
        expectDocumentsShowTheRaster(*area, std::string("far_gradient_") + name, 4, repeats);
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

// The space of an elliptic gradient is stretched across its flat axis, so a page reaches far into that space where the
// ellipse is flat, even with a centre and radius near the page, and further where a face's map shears it without
// shifting it. Viewers that place paints in 16.16 fixed point lose a paint whose space the page reaches that far
// into, and fill the page, or the rows of a face past some point, with nothing. In SVG the ring's space is scaled down
// until they hold it. PDF viewers of that kind scale a shading's space themselves until its numbers lie within 2^14,
// and lose the page where it reaches twice as far from the space's origin, so there the space starts beyond the
// centre instead. The chart's glass box lies just past where both lose it, and `centred` just past where PDF viewers
// do.
TEST(FarPaintPicture, FlatEllipsesOverThePageShowTheirRings) {
    enum class Filled { Page, SteepFace };
    struct Case {
        const char* name;
        int (*color)(DrawArea&);
        Filled filled = Filled::Page;
        Repeats repeats = Repeats::Never;
    };
    const Case cases[] = {
        {"flat", [](DrawArea& a) { return a.radialGradientColor2(200, 100, 100000, 100, kThreeStops, false); }},
        {"glass_box", [](DrawArea& a) { return a.radialGradientColor2(0, 150, 300001, 51, kThreeStops, false); }},
        {"centred", [](DrawArea& a) { return a.radialGradientColor2(0, 149, 300001, 51, kThreeStops, false); }},
        {"lighting",
         [](DrawArea& a) { return a.adjustedRadialGradientColor(kLighting, dynamicGrey(a), 200, -100, 80000, 120); }},
        {"periodic", [](DrawArea& a) { return a.radialGradientColor(200, 100, 30000, 30, kRed, kBlue, true); },
         Filled::Page, Repeats::Periodically},
        {"face", [](DrawArea& a) { return a.radialGradientColor2(200, 100, 30000, 30, kThreeStops, false); },
         Filled::SteepFace},
    };
    for (const auto& [name, color, filled, repeats] : cases) {
        SCOPED_TRACE(name);
        Owned<DrawArea> area(DrawArea::create());
        area->setSize(kWidth, kHeight, kWhite);
        if (filled == Filled::Page) {
            // The fill reaches every edge of the page, where its last row lies furthest along the ring's space.
            area->rect(-1, -1, kWidth, kHeight, kTransparent, color(*area));
        } else {
            // A face from the page's left edge, whose map shears the paint without shifting it.
            area->surface(0, -500, 0, 900, 6, -900, kTransparent, color(*area));
        }
        expectDocumentsShowTheRaster(*area, std::string("flat_rings_") + name, std::nullopt, repeats);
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

/// The largest magnitude of an end of the linear gradients that the shapes of an SVG document are filled with. A
/// gradient that writes no ends takes those of the one it refers to.
double largestEndOfFillingGradients(const std::string& svg) {
    static const std::regex fill("fill='url\\(#(\\w+)\\)'");
    static const std::regex end("\\b[xy][12]='([^']*)'");
    static const std::regex reference("xlink:href='#(\\w+)'");
    double largest = 0;
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), fill); it != std::sregex_iterator(); ++it) {
        std::string id = (*it)[1].str();
        for (size_t at; (at = svg.find("<linearGradient id='" + id + "'")) != std::string::npos;) {
            const std::string tag = svg.substr(at, svg.find('>', at) - at);
            std::smatch referred;
            if (!std::regex_search(tag, end) && std::regex_search(tag, referred, reference)) {
                id = referred[1].str();
                continue;
            }
            for (auto n = std::sregex_iterator(tag.begin(), tag.end(), end); n != std::sregex_iterator(); ++n)
                largest = std::max(largest, std::abs(std::stod((*n)[1].str())));
            break;
        }
    }
    return largest;
}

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

// Viewers that place paints in 16.16 fixed point, or work in single precision, lose the ends of a linear gradient where
// they lie far from the page in the gradient's space, whether no map places it or one that they hold, as a face's
// shear: they paint a repeating one out of phase, or leave the page bare, and one that keeps its end colours in others.
// So its ends are written near the page, a repeating one's moved by whole periods, or else the part that the page
// shows. The raster repeats a far gradient a little late, so the picture of a repeating one is
// held to the raster's of the same gradient started near the page.
TEST(FarPaintPicture, LinearGradientsWithFarEndsHaveTheirEndsWrittenNearThePage) {
    struct Case {
        const char* name;
        int (*far)(DrawArea&);
        int (*nearThePage)(DrawArea&);
        std::optional<Face> face;  ///< That the gradient fills; else a rectangle, which no map places it on.
    };
    // Faces of either shear, which viewers hold as they are.
    const Face steep = {{0, -500}, {50, 900}, 300, -10};
    const Face steepBack = {{400, -500}, {350, 900}, -300, -10};
    const Face rising = {{-50, 280}, {450, 20}, 10, -30};
    const Face farSteep = {{-5192997.2, -9581574.8}, {5469124.2, 10091342.8}, 390, -20};
    const Case cases[] = {
        {"repeating_million",
         [](DrawArea& a) { return a.linearGradientColor2(-1000000, 0, -999950, 20, kThreeStops, true); },
         [](DrawArea& a) { return a.linearGradientColor2(-30, 20, 20, 40, kThreeStops, true); }},
        {"repeating_two_million",
         [](DrawArea& a) { return a.linearGradientColor2(-2000000, 0, -1999950, 20, kThreeStops, true); },
         [](DrawArea& a) { return a.linearGradientColor2(10, 10, 60, 30, kThreeStops, true); }},
        {"repeating_right",
         [](DrawArea& a) { return a.linearGradientColor(700000000, 3, 700000061, 40, kRed, kBlue, true); },
         [](DrawArea& a) { return a.linearGradientColor(-11, 26, 50, 63, kRed, kBlue, true); }},
        {"beyond_end",
         [](DrawArea& a) { return a.linearGradientColor2(-70000000, 0, -35000000, 40, kThreeStops, false); },
         [](DrawArea& a) { return a.linearGradientColor2(-70000000, 0, -35000000, 40, kThreeStops, false); }},
        {"lighting",
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), -kFar, 0, 300, 0); },
         [](DrawArea& a) { return a.adjustedLinearGradientColor(kLighting, dynamicGrey(a), -kFar, 0, 300, 0); }},
        // Started near the page by whole periods along (61, 37), whose length squared is 5,090.
        {"repeating_on_steep_face",
         [](DrawArea& a) { return a.linearGradientColor2(700000000, 3, 700000061, 40, kThreeStops, true); },
         [](DrawArea& a) { return a.linearGradientColor2(2840, 3, 2901, 40, kThreeStops, true); }, steep},
        {"repeating_on_rising_face",
         [](DrawArea& a) { return a.linearGradientColor2(6100000, 3, 6100061, 40, kThreeStops, true); },
         [](DrawArea& a) { return a.linearGradientColor2(2180, 3, 2241, 40, kThreeStops, true); }, rising},
        {"before_start_on_steep_face",
         [](DrawArea& a) { return a.linearGradientColor2(40000000, 3, 40000061, 40, kThreeStops, false); },
         [](DrawArea& a) { return a.linearGradientColor2(5000, 3, 5061, 40, kThreeStops, false); }, steepBack},
        // A face from far off the page, whose map viewers lose as it is.
        {"repeating_on_far_face",
         [](DrawArea& a) { return a.linearGradientColor(3, 700000000, 3, 700000020, kRed, kBlue, true); },
         [](DrawArea& a) { return a.linearGradientColor(3, 4000, 3, 4020, kRed, kBlue, true); }, farSteep},
    };
    for (const auto& [name, far, nearThePage, face] : cases) {
        SCOPED_TRACE(name);
        const auto page = [&face](int (*color)(DrawArea&)) {
            return face ? facePage(*face, color) : filledPage(color);
        };
        const std::string svg = scratchPath(std::string("far_linear_ends_") + name + ".svg");
        ASSERT_TRUE(page(far)->outSVG(svg.c_str(), nullptr));
        // The raster repeats a gradient late along a face's map too, so a face is held to the picture of its paint
        // started near the page.
        Owned<DrawArea> nearPicture = page(nearThePage);
        if (face) {
            const std::string near = scratchPath(std::string("far_linear_ends_") + name + "_near.svg");
            ASSERT_TRUE(nearPicture->outSVG(near.c_str(), nullptr));
            nearPicture = loadPicture(renderSvg(near));
            ASSERT_TRUE(nearPicture);
        }
        expectPicturesToShowTheRaster(*nearPicture, {renderSvg(svg)});
        EXPECT_LE(largestEndOfFillingGradients(readFile(svg)), kLargestHeldPaintShift);
    }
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

/// What a face's documents are held to: the numbers that viewers place alone, or the raster's picture too.
enum class Shown { NumbersOnly, NumbersAndPicture };

/// Draws the face, and holds both documents of it to what viewers place: no paint map of the SVG document moves a
/// paint further than they hold, and the PDF document writes no number past the reals that readers hold. Where `shown`
/// says so, they show the raster's picture too. A periodic gradient repeats every `period` pixels along the
/// shift of the face's map, where the raster repeats it a 255th of that later, which far from its start adds up: its
/// SVG document is held to the one of the face started near the page instead, whose map viewers hold as it is. PDF
/// shadings do not repeat.
void expectFaceShownAsTheRaster(const std::string& name, const Face& face, const std::function<int(DrawArea&)>& color,
                                double period = 0, Shown shown = Shown::NumbersAndPicture) {
    SCOPED_TRACE(name);
    const Owned<DrawArea> area = facePage(face, color);
    if (shown == Shown::NumbersAndPicture && period > 0) {
        const std::string near = scratchPath(name + "_near.svg");
        ASSERT_TRUE(facePage(startedNearThePage(face, period), color)->outSVG(near.c_str(), nullptr));
        const Owned<DrawArea> nearPicture = loadPicture(renderSvg(near));
        ASSERT_TRUE(nearPicture);
        expectDocumentsShowTheRaster(*nearPicture, name, std::nullopt, Repeats::Periodically, area.get());
    } else if (shown == Shown::NumbersAndPicture) {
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
        expectFaceShownAsTheRaster(name, wide, rings, 0, Shown::NumbersOnly);
        const Owned<DrawArea> shown = loadPicture(renderSvg(scratchPath(name + ".svg")));
        ASSERT_TRUE(shown);
        EXPECT_LE(pictureDistance(*expected, *shown, {0, 0, kWidth - 1, kHeight - 1}), kSamePicture);
    }
}

/// How a face far from the page is painted, near the page.
enum class FarPaint { Linear, RepeatingLinear, Radial, Pattern, RadialLighting, LinearLighting, LargeRings };

struct FacePaint {
    FarPaint kind;
    /// The ends of a linear gradient, or the centre and radii of a radial one; the centre alone of large rings.
    std::array<int, 4> gradient = {};
    int ringRadius = 0;
};

// Faces through scattered points of the page from 100,000 to 10 million pixels out on either side, at any slant, with
// gradients and patterns placed near the page, lighting among them, and radial gradients so large that the page lies
// within their rim.
constexpr std::pair<Face, FacePaint> kScatteredFarFaces[] = {
    {{{536886.9751400544, -2359460.3860171395}, {-1782522.460267479, 7841193.702180381}, -35, 293},
     {FarPaint::Pattern}},
    {{{582348.9051513462, -5651737.898391062}, {-755595.8014664571, 7341369.360906066}, -167, -258},
     {FarPaint::RepeatingLinear, {678, 835, 947, 6}}},
    {{{-6472918.502001178, -1049452.7063806348}, {7136540.130550428, 1157580.188860038}, -181, 45},
     {FarPaint::RepeatingLinear, {387, -68, 902, 585}}},
    {{{-986899.2694203551, -7908803.5625257855}, {1130105.4253965968, 9053681.767666932}, 149, -260},
     {FarPaint::RepeatingLinear, {-66, 853, 134, 249}}},
    {{{387207.96715288016, -268861.8943478855}, {-5468718.748632683, 3801350.2501776125}, 76, 63},
     {FarPaint::Linear, {-937, -95, 889, 705}}},
    {{{37033.948732069744, -673638.7454122166}, {-124492.23699511263, 2281791.971455855}, -59, 235},
     {FarPaint::Linear, {-87, 569, 714, 444}}},
    {{{-3426171.4356329953, -8093429.015080717}, {73974.31850504344, 174093.76560944444}, -5, 225},
     {FarPaint::RepeatingLinear, {-145, -853, 965, 194}}},
    {{{-2955449.1830103914, -760418.4699335786}, {2667189.099392648, 686605.7450678748}, 23, -32},
     {FarPaint::Linear, {140, -868, 596, 261}}},
    {{{3042557.768525881, -4057638.3764289673}, {-4214349.799723536, 5621759.870641805}, 146, 168},
     {FarPaint::RepeatingLinear, {159, 173, 316, 654}}},
    {{{5575507.620148797, -2360949.3528806427}, {-1552574.6022925996, 657850.2029639211}, 96, 276},
     {FarPaint::Pattern}},
    {{{6151922.920005315, -933052.3046436221}, {-1434008.6879940967, 217705.40622513858}, -223, -134},
     {FarPaint::Linear, {295, 676, 23, 3}}},
    {{{-353247.00410019926, -618479.1663106007}, {2984841.9425476096, 5222527.224661058}, 166, -127},
     {FarPaint::Radial, {-540, 154, 573, 586}}},
    {{{-4210270.039386244, -3913486.2359000095}, {4709609.911264606, 4378000.049071834}, 282, -200},
     {FarPaint::Linear, {-353, -459, 768, 432}}},
    {{{-802223.8051225584, -752961.7433935375}, {6359655.947959026, 5967399.402167192}, -251, -61},
     {FarPaint::Radial, {-728, 162, 737, 519}}},
    {{{660471.1014760041, -5951460.557542471}, {-770969.7645033421, 6947805.379706451}, 81, 188},
     {FarPaint::RepeatingLinear, {-74, 315, 130, 604}}},
    {{{-7699912.62482934, -2970567.8752494645}, {8587877.226505524, 3313584.0664776117}, 96, 241},
     {FarPaint::Linear, {166, 849, 921, 582}}},
    {{{473936.25784031436, -1113410.2155394894}, {-253295.22343642672, 595657.5658856622}, 39, 50},
     {FarPaint::RepeatingLinear, {-622, -524, 553, 13}}},
    {{{-1981295.6088071628, -4233563.34167991}, {1644533.2095174093, 3513238.032124465}, -5, 248},
     {FarPaint::Radial, {-332, 943, 769, 161}}},
    {{{83386.11610314503, -6541006.833659594}, {-18893.0543173689, 1512885.718428389}, 44, -92},
     {FarPaint::RepeatingLinear, {-198, 1, 101, 592}}},
    {{{4789464.477644553, -8154706.143778621}, {-1056064.0736349854, 1799054.569953745}, -165, 126},
     {FarPaint::Linear, {-234, -667, 673, 556}}},
    {{{-2046137.1953030273, -3700483.238641732}, {3875495.7168924077, 7008962.006467695}, -116, 221},
     {FarPaint::Linear, {713, 310, 501, 307}}},
    {{{-53220.65907247472, -2711081.2631511884}, {50133.24186639342, 2527758.3307707272}, -6, 112},
     {FarPaint::Pattern}},
    {{{-2238568.7772847335, -498566.835927706}, {1752280.515027245, 390442.4979259184}, -63, 224},
     {FarPaint::RepeatingLinear, {670, -830, 581, 447}}},
    {{{-6461364.091486966, -2784036.538877581}, {449370.895999824, 193704.47229082714}, 275, 295},
     {FarPaint::RepeatingLinear, {434, -261, 685, 745}}},
    {{{714689.0371104982, -101570.44192577031}, {-7630218.561511537, 1088096.9220986133}, 75, 21},
     {FarPaint::Radial, {-80, -970, 726, 521}}},
    {{{624172.2324499106, -684875.995089742}, {-2440941.774088974, 2679779.5124337757}, 265, 40},
     {FarPaint::Linear, {904, -944, 201, 169}}},
    {{{3049369.7107771146, -3358070.7432595138}, {-1196753.9266862336, 1318243.7560001481}, -171, 99},
     {FarPaint::Pattern}},
    {{{-7556933.303107142, -512819.2702021942}, {8653125.902003206, 587291.7251861579}, -261, -171},
     {FarPaint::RepeatingLinear, {-177, 229, 814, 649}}},
    {{{749421.3129741356, -1964454.488498393}, {-2042547.4998210613, 5355290.389341432}, 30, 129},
     {FarPaint::RepeatingLinear, {731, -742, 604, 646}}},
    {{{-5993670.617719332, -4638512.967048316}, {4376993.870091715, 3387795.8515266613}, 297, 84},
     {FarPaint::Radial, {-121, 775, 405, 771}}},
    {{{2427045.0052532614, -778447.5087104291}, {-8755796.476677021, 2808922.4080523164}, 241, 107},
     {FarPaint::RepeatingLinear, {640, -537, 218, 295}}},
    {{{-575914.9751023048, -347224.6294646286}, {3498950.5640107985, 2109454.427286974}, 77, 80},
     {FarPaint::RepeatingLinear, {27, -2, 231, 455}}},
    {{{1454798.3415057464, -7491267.36135157}, {-150313.67622897367, 775961.1787592192}, -98, -185},
     {FarPaint::Pattern}},
    {{{-1681142.0410593315, -6554638.752488601}, {1414450.5941439958, 5512620.684804935}, -140, 165},
     {FarPaint::Radial, {615, -920, 152, 126}}},
    {{{-5653659.746473327, -1657133.6252914164}, {1848826.0739228858, 542070.8065270816}, -248, -248},
     {FarPaint::Pattern}},
    {{{7621156.550716075, -3677335.7872714023}, {-5695682.918627626, 2748497.042890885}, 124, 254},
     {FarPaint::Radial, {-279, 45, 477, 944}}},
    {{{5656709.964643149, -4413373.4076824775}, {-3611629.026805884, 2818150.3690177305}, 117, -258},
     {FarPaint::RepeatingLinear, {-661, -743, 143, 487}}},
    {{{-4566595.835919219, -2118851.0800694735}, {4075564.783054602, 1891042.6601009448}, -246, 90},
     {FarPaint::Linear, {892, -606, 746, 213}}},
    {{{-952161.4938696153, -428060.17142676265}, {7966628.104417219, 3583344.537217681}, -62, -7},
     {FarPaint::RepeatingLinear, {891, -441, 546, 736}}},
    {{{3135667.1296231113, -5986061.588147167}, {-1827238.9944036577, 3489459.67111555}, -212, 40},
     {FarPaint::RepeatingLinear, {909, 610, 994, 330}}},
    {{{-3183568.4078282444, -2525313.7274671574}, {5931756.491322212, 4704908.326648686}, 43, 200},
     {FarPaint::LinearLighting, {-633, -319, 339, 493}}},
    {{{504150.5684042801, -8657562.321508562}, {-275249.7357544977, 4736818.341290382}, -230, -205},
     {FarPaint::LargeRings, {432, -146}, 122124751}},
    {{{2476106.201864331, -8216290.5146924015}, {-466080.12593506055, 1546645.4945733086}, 238, 269},
     {FarPaint::LinearLighting, {539, 668, 722, 721}}},
    {{{-2313102.2126673018, -2415702.6765467785}, {2516720.141305508, 2628202.826481505}, -189, 10},
     {FarPaint::LinearLighting, {-559, -284, 606, 539}}},
    {{{3776059.2348972135, -3208198.0969489366}, {-3912111.30709541, 3324862.5072528543}, -209, -7},
     {FarPaint::RadialLighting, {-58, -703, 632, 816}}},
    {{{3475839.68974414, -56154.04937911427}, {-9293981.796988696, 150608.4359046652}, 1, 141},
     {FarPaint::RadialLighting, {71, -604, 787, 138}}},
    {{{1196148.612629754, -3954554.604734428}, {-857557.4851765046, 2835469.771011149}, 131, -104},
     {FarPaint::RadialLighting, {-440, -65, 455, 280}}},
    {{{6599164.052213837, -2861674.7311863103}, {-8356478.195282009, 3623944.50015339}, -13, -175},
     {FarPaint::LargeRings, {343, 205}, 109110334}},
    {{{-1989892.3552497125, -5318985.84915652}, {501863.598576508, 1340799.1361929716}, -19, -43},
     {FarPaint::RadialLighting, {514, 502, 581, 236}}},
    {{{-2339445.0754738627, -434931.7022626295}, {6099156.450601861, 1133849.6917542939}, 96, -129},
     {FarPaint::LargeRings, {881, 351}, 212717808}},
    {{{3110794.643166484, -2857079.7485260596}, {-4641585.4834977705, 4263672.49268225}, -105, -203},
     {FarPaint::RadialLighting, {22, -415, 472, 103}}},
    {{{-5578902.7780405, -2854514.9141288763}, {6756998.792986879, 3457456.10861416}, -202, 64},
     {FarPaint::LinearLighting, {412, 235, 898, 558}}},
    {{{-6499111.617086116, -5037704.336613946}, {2528214.4466041103, 1959622.2684293177}, -130, -84},
     {FarPaint::LargeRings, {-20, 962}, 256850815}},
    {{{-8806414.29615274, -2149080.6395498277}, {187769.29387635185, 45794.35742335178}, -147, 11},
     {FarPaint::LinearLighting, {-480, -184, 398, 731}}},
    {{{6609852.984812818, -1849074.3187073388}, {-3684843.68912834, 1030998.9747596075}, 257, -88},
     {FarPaint::RadialLighting, {-293, -417, 519, 358}}},
    {{{-545159.2551022028, -192125.39208782307}, {3996054.502356451, 1407889.7084676798}, 233, 224},
     {FarPaint::LinearLighting, {-604, -207, 54, 165}}},
    {{{-159697.3076301343, -62973.9411025937}, {999418.6829361847, 395195.1249313771}, 254, 2},
     {FarPaint::LinearLighting, {-772, -1, 26, 394}}},
    {{{2123485.600723013, -4600311.363056559}, {-2671701.2643124135, 5789356.008780827}, 129, 83},
     {FarPaint::LargeRings, {616, 754}, 137466854}},
    {{{-1990185.2699848777, -1956517.8418760835}, {6582891.629874104, 6470887.743388829}, 156, -103},
     {FarPaint::RadialLighting, {-533, -428, 284, 726}}},
    {{{-999701.2758870751, -2428748.127311202}, {1317825.920170626, 3201108.8133161445}, -288, 278},
     {FarPaint::LinearLighting, {-787, 677, 557, 39}}},
    {{{9970381.49431647, -686134.1675720334}, {-2153138.179985861, 148345.4487184696}, 197, -114},
     {FarPaint::RadialLighting, {195, 468, 113, 26}}},
    {{{6064390.165957793, -3937398.535641681}, {-7418157.20161496, 4817307.499290937}, 63, 14},
     {FarPaint::LargeRings, {-506, -841}, 196316272}},
    {{{2296903.984803838, -5076450.403063313}, {-390377.41636929376, 863157.6686714536}, -31, 293},
     {FarPaint::LinearLighting, {912, -191, 560, 37}}},
    {{{-5488679.722275431, -8021584.910814202}, {3762615.025124445, 5498441.740858391}, 244, -9},
     {FarPaint::RadialLighting, {-418, -344, 43, 821}}},
    {{{497269.5884287371, -3606893.8583795815}, {-1182114.1192601493, 8577995.364413591}, 181, -226},
     {FarPaint::RadialLighting, {-759, 962, 247, 881}}},
    {{{3663542.657146421, -4361497.331716114}, {-2510905.0435544024, 2989956.998862509}, 106, 238},
     {FarPaint::RadialLighting, {125, 697, 882, 646}}},
    {{{-146034.79056226808, -1753935.3068159455}, {175782.35905368524, 2110465.596188711}, -189, 92},
     {FarPaint::RadialLighting, {-675, 24, 603, 712}}},
    {{{-6228636.218386065, -5783284.705687781}, {1544128.8855886932, 1433650.662671745}, 189, 239},
     {FarPaint::LinearLighting, {417, 560, 964, 810}}},
    {{{6857163.231020842, -4835215.8738566805}, {-5774796.270489723, 4072516.359974923}, -200, -1},
     {FarPaint::RadialLighting, {938, 335, 165, 690}}},
    {{{5373550.602103239, -3650497.4793116557}, {-3778126.182243139, 2567028.3415488168}, -15, 219},
     {FarPaint::LargeRings, {-628, 897}, 140241507}},
};

TEST(FarPaintPicture, PaintsOfRandomFarSurfacesStayWithinWhatViewersHold) {
    for (int i = 0; i < countOf(kScatteredFarFaces); ++i) {
        const auto& [face, paint] = kScatteredFarFaces[i];
        const auto& [kind, gradient, ringRadius] = paint;
        const bool isPeriodic = kind == FarPaint::RepeatingLinear;
        const auto color = [&](DrawArea& area) {
            switch (kind) {
                case FarPaint::Linear:
                case FarPaint::RepeatingLinear:
                    return area.linearGradientColor2(gradient[0], gradient[1], gradient[2], gradient[3], kThreeStops,
                                                     isPeriodic);
                case FarPaint::Radial:
                    return area.radialGradientColor2(gradient[0], gradient[1], gradient[2], gradient[3], kThreeStops,
                                                     isPeriodic);
                case FarPaint::Pattern: return farMarkedPattern(area);
                case FarPaint::RadialLighting:
                    return area.adjustedRadialGradientColor(kLighting, dynamicGrey(area), gradient[0], gradient[1],
                                                            gradient[2], gradient[3]);
                case FarPaint::LinearLighting:
                    return area.adjustedLinearGradientColor(kLighting, dynamicGrey(area), gradient[0], gradient[1],
                                                            gradient[2], gradient[3]);
                case FarPaint::LargeRings:
                    return area.radialGradientColor2(gradient[0], gradient[1], ringRadius, ringRadius / 2, kThreeStops,
                                                     isPeriodic);
            }
            return 0;
        };
        const Shown shown =
            kind != FarPaint::RepeatingLinear && i % 4 == 0 ? Shown::NumbersAndPicture : Shown::NumbersOnly;
        expectFaceShownAsTheRaster("far_random_face_" + std::to_string(i), face, color, 0, shown);
    }
}

}  // namespace
}  // namespace plotwerk::test
