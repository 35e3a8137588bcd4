// Lighting and brightness on translucent paints. The raster lights the paint and then lays it over what is behind it,
// so the documents must not darken or lighten what shows through.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "base/ownership.h"
#include "chart/chart.h"
#include "draw/draw_area.h"
#include "layers/data_symbol.h"
#include "pdf_reading.h"
#include "scenes.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

constexpr int kCell = 40;
constexpr int kHalfRed = toColor(0x80CC0000);
constexpr int kBackdrop = 0x303030;
/// How close the documents come to the raster on a colour whose brightness is the same all over it.
constexpr int kFewLevels = 6;
/// Documents stand in for a lighting table with black and white overlays, which viewers smooth and blend a little
/// otherwise than the raster. This is what that costs at half opacity.
constexpr int kLightingLevels = 10;

void paintSphere(DrawArea& area, int shape, Point centre) {
    DataSymbol symbol;
    symbol.setSymbol(shape, 21, kHalfRed, kHalfRed, 1);
    symbol.layoutLegend(&area);
    symbol.layoutChart(&area, -1, -1);
    symbol.paint(&area, centre.x, centre.y, 21, 21);
}

void fillAround(DrawArea& area, Point centre, int color) {
    area.rect(centre.x - 12, centre.y - 12, centre.x + 12, centre.y + 12, color, color);
}

int translucentGradient(DrawArea& area, Point centre) {
    return area.gradientColor(centre.x - 12, 0, centre.x + 12, 0, toColor(0x70D02020), toColor(0x702040D0));
}

/// Fades in from left to right, from nearly clear red to a mostly opaque blue.
int fadingGradient(DrawArea& area, Point centre) {
    return area.linearGradientColor(centre.x - 12, 0, centre.x + 12, 0, toColor(0xD0D02020), toColor(0x202040D0),
                                    false);
}

/// Opaque blue at the left edge, fading out to nearly clear red. Where a radial gradient is steep, as near its centre,
/// viewers and the raster part by several levels even without lighting, so this one is centred away from the points
/// sampled.
int fadingRadialGradient(DrawArea& area, Point centre) {
    return area.radialGradientColor(centre.x - 12, centre.y, 40, 40, toColor(0x002040D0), toColor(0xF0D02020), false);
}

/// An angle gradient, which documents take as a picture of its ring. It is centred away from the points sampled, as
/// near its centre and its seam it is steep.
int ring(DrawArea& area, Point centre) {
    const int stops[] = {0, toColor(0x60D02020), 256, toColor(0x602040D0)};
    return area.angleGradientColor(centre.x - 30, centre.y, 0, 360, 0, 50, IntArray(stops));
}

void onBackdrop(DrawArea& area, Point centre) {
    area.rect(centre.x - kCell / 2, 0, centre.x + kCell / 2 - 1, kCell - 1, kBackdrop, kBackdrop);
}

/// Upright stripes five pixels wide. Viewers blur the edges of a pattern, so the stripes are placed such that the
/// points sampled lie inside them.
int translucentPattern(DrawArea& area, Point centre) {
    constexpr int kSide = 10;
    std::vector<int> tile(kSide * kSide);
    for (size_t i = 0; i < tile.size(); ++i) tile[i] = i % kSide < 5 ? toColor(0x60D02020) : toColor(0x6020A040);
    return area.patternColor(IntArray(tile), kSide, centre.x - 6, 0);
}

/// The same stripes, one almost opaque and the other mostly clear.
int mixedPattern(DrawArea& area, Point centre) {
    constexpr int kSide = 10;
    std::vector<int> tile(kSide * kSide);
    for (size_t i = 0; i < tile.size(); ++i) tile[i] = i % kSide < 5 ? toColor(0x10D02020) : toColor(0xB020A040);
    return area.patternColor(IntArray(tile), kSide, centre.x - 6, 0);
}

/// A triangle about the centre whose corners have these brightness factors.
void shadeTriangle(DrawArea& area, Point centre, double left, double right, double bottom) {
    area.gouraudShadedTriangle(centre.x - 16, centre.y - 14, left, centre.x + 16, centre.y - 14, right, centre.x,
                               centre.y + 16, bottom, kHalfRed);
}

/// Translucent blue, yellow and red for the values up to 25, up to 75 and beyond. A fading scale lets through more at
/// 0 than from 50 on.
class TranslucentHeatScale final : public TransformableGradient {
public:
    explicit TranslucentHeatScale(bool fades = false) : fades_(fades) {}
    DoubleArray getThresholds() override { return kThresholds; }
    int getColor(double value) override {
        const uint32_t transparency = !fades_ ? 0x70 : value < 50 ? 0x90 : 0x30;
        return toColor(transparency << 24) | HeatScale().getColor(value);
    }
    bool isSmooth() override { return true; }

private:
    static constexpr double kThresholds[] = {0, 50, 100};
    bool fades_;
};

/// The scale reaches the documents as a gradient that a transformed colour lays over the plane.
void fillWithScale(DrawArea& area, Point centre, bool fades) {
    const int scale = area.transformableZColor(new TranslucentHeatScale(fades));
    area.rescaleColor(scale, 4, 0, -4.0 * (centre.x - 12), 0.6);
    fillAround(area, centre, scale);
}

struct Case {
    const char* name;
    void (*paint)(DrawArea& area, Point centre);
    int tolerance = kLightingLevels;
};

const Case kCases[] = {
    {"glass sphere", [](DrawArea& area, Point at) { paintSphere(area, kGlassSphereShape, at); }},
    {"glass sphere, second style", [](DrawArea& area, Point at) { paintSphere(area, kGlassSphere2Shape, at); }},
    {"solid sphere", [](DrawArea& area, Point at) { paintSphere(area, kSolidSphereShape, at); }},
    {"darkened gradient",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(translucentGradient(area, at), 0.5)); },
     kFewLevels},
    {"brightened gradient",
     [](DrawArea& area, Point at) {
         // A white overlay would not show on white.
         onBackdrop(area, at);
         fillAround(area, at, area.adjustBrightness(translucentGradient(area, at), 1.8));
     },
     kFewLevels},
    {"lit gradient",
     [](DrawArea& area, Point at) {
         const int lit = area.adjustedLinearGradientColor(kHighlight, translucentGradient(area, at), at.x, at.y - 12,
                                                          at.x, at.y + 12);
         fillAround(area, at, lit);
     }},
    {"darkened pattern",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(translucentPattern(area, at), 0.4)); },
     kFewLevels},
    {"darkened fading gradient",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(fadingGradient(area, at), 0.5)); },
     kFewLevels},
    {"brightened fading gradient",
     [](DrawArea& area, Point at) {
         onBackdrop(area, at);
         fillAround(area, at, area.adjustBrightness(fadingGradient(area, at), 1.8));
     },
     kFewLevels},
    {"darkened fading radial gradient",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(fadingRadialGradient(area, at), 0.4)); },
     kFewLevels},
    {"brightened fading radial gradient",
     [](DrawArea& area, Point at) {
         onBackdrop(area, at);
         fillAround(area, at, area.adjustBrightness(fadingRadialGradient(area, at), 2.5));
     },
     kFewLevels},
    {"lit fading gradient",
     [](DrawArea& area, Point at) {
         const int lit =
             area.adjustedLinearGradientColor(kHighlight, fadingGradient(area, at), at.x, at.y - 12, at.x, at.y + 12);
         fillAround(area, at, lit);
     }},
    {"darkened mixed pattern",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(mixedPattern(area, at), 0.4)); },
     kFewLevels},
    {"darkened zones of two transparencies",
     [](DrawArea& area, Point at) {
         const int zones = area.zoneColor(new Split(false, at.x + 2), toColor(0x30D02020), toColor(0xC020A040));
         fillAround(area, at, area.adjustBrightness(zones, 0.5));
     },
     kFewLevels},
    {"darkened zones of an opaque and a fading gradient",
     [](DrawArea& area, Point at) {
         const int opaque = area.gradientColor(at.x - 12, 0, at.x + 12, 0, 0xD02020, 0x2040D0);
         const int zones = area.zoneColor(new Split(false, at.x + 2), opaque, fadingGradient(area, at));
         fillAround(area, at, area.adjustBrightness(zones, 0.5));
     },
     kFewLevels},
    {"darkened ring",
     [](DrawArea& area, Point at) { fillAround(area, at, area.adjustBrightness(ring(area, at), 0.5)); }, kFewLevels},
    {"darkened zones of a ring and a fading gradient",
     [](DrawArea& area, Point at) {
         const int zones = area.zoneColor(new Split(false, at.x + 2), ring(area, at), fadingGradient(area, at));
         fillAround(area, at, area.adjustBrightness(zones, 0.5));
     },
     kFewLevels},
    {"darkened scale of values", [](DrawArea& area, Point at) { fillWithScale(area, at, false); }, kFewLevels},
    {"darkened fading scale of values", [](DrawArea& area, Point at) { fillWithScale(area, at, true); }, kFewLevels},
    {"shaded triangle", [](DrawArea& area, Point at) { shadeTriangle(area, at, 0.4, 0.8, 0.6); }, kFewLevels},
    {"evenly darkened triangle", [](DrawArea& area, Point at) { shadeTriangle(area, at, 0.5, 0.5, 0.5); }, kFewLevels},
    {"glass bar",
     [](DrawArea& area, Point at) {
         const int fading = area.gradientColor(0, at.y - 12, 0, at.y + 12, toColor(0x00FF3300), toColor(0xE0FF3300));
         area.rect(at.x - 12, at.y - 12, at.x + 12, at.y + 12, fading, fading, Chart::glassEffect());
     },
     kFewLevels},
    {"darkened colour",
     [](DrawArea& area, Point at) {
         // A palette entry stays a colour of its own, which documents are told how to darken.
         area.setColorTable(IntArray(&kHalfRed, 1), kSameAsMainColor - kPalette);
         fillAround(area, at, area.adjustBrightness(kSameAsMainColor, 0.5));
     },
     kFewLevels},
};

Point centreOf(int index) { return {index * kCell + kCell / 2, kCell / 2}; }

/// The largest difference of a colour channel between two opaque pixels.
int channelDistance(int a, int b) {
    return std::max(
        {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
}

/// Expects every mask of the document to carry only attributes that SVG 1.1 knows.
void expectSvg11Masks(const std::string& document) {
    constexpr std::string_view kKnown[] = {"id", "maskUnits", "maskContentUnits", "x", "y", "width", "height"};
    for (size_t at = document.find("<mask "); at != std::string::npos; at = document.find("<mask ", at + 1)) {
        const std::string_view tag(document.data() + at, document.find('>', at) - at);
        for (size_t name = tag.find(' '); name != std::string_view::npos; name = tag.find(' ', tag.find('=', name))) {
            const std::string_view attribute = tag.substr(name + 1, tag.find('=', name) - name - 1);
            EXPECT_NE(std::find(std::begin(kKnown), std::end(kKnown), attribute), std::end(kKnown)) << tag;
        }
    }
}

/// The document as a viewer reads it that takes every mask by its alpha, as SVG 1.1 viewers take it by its luminance.
std::string withAlphaMasks(const std::string& svgPath) {
    std::string document = readFile(svgPath);
    expectSvg11Masks(document);
    EXPECT_NE(document.find("<mask "), std::string::npos);
    for (size_t at = document.find("<mask "); at != std::string::npos; at = document.find("<mask ", at + 1)) {
        document.insert(at + 5, " mask-type='alpha'");
    }
    return writeScratchFile("translucent-alpha.svg", document);
}

TEST(TranslucentLighting, DocumentsLetThePageShowThroughAsTheRasterDoes) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(countOf(kCases) * kCell, kCell, kWhite);
    for (int i = 0; i < countOf(kCases); ++i) kCases[i].paint(*area, centreOf(i));

    const std::string pdf = scratchPath("translucent.pdf");
    const std::string svg = scratchPath("translucent.svg");
    ASSERT_TRUE(area->outPDF(pdf.c_str()) && area->outSVG(svg.c_str(), nullptr));
    const struct {
        const char* name;
        Owned<DrawArea> picture;
    } readings[] = {{"PDF", loadPicture(renderPdf(pdf))},
                    {"SVG", loadPicture(renderSvg(svg))},
                    {"SVG read with alpha masks", loadPicture(renderSvg(withAlphaMasks(svg)))}};
    for (const auto& reading : readings) {
        const DrawArea* picture = reading.picture.get();
        ASSERT_TRUE(picture && picture->getWidth() == area->getWidth() && picture->getHeight() == area->getHeight())
            << reading.name;
    }

    for (int i = 0; i < countOf(kCases); ++i) {
        for (const Point offset : {Point{0, 0}, Point{-5, -3}, Point{5, 4}, Point{-3, 6}}) {
            const int x = centreOf(i).x + offset.x;
            const int y = centreOf(i).y + offset.y;
            const int raster = area->getPixel(x, y);
            for (const auto& reading : readings) {
                EXPECT_LE(channelDistance(raster, reading.picture->getPixel(x, y)), kCases[i].tolerance)
                    << reading.name << ": " << kCases[i].name << " at " << x << ", " << y;
            }
        }
    }
}

// The shading of a solid sphere, and the lower half of the second glass sphere, runs from a white to a black overlay.
// Viewers blend the two apart, which unless the documents help greys the middle of the sphere; all of its inside stays
// close to the raster, opaque or not.
TEST(TranslucentLighting, SpheresKeepTheRastersShadingInside) {
    constexpr int kNearby = 12;
    struct Sphere {
        int shape;
        int size;
        int color;
    };
    const Sphere spheres[] = {{kSolidSphereShape, 81, 0xCC0000},
                              {kSolidSphereShape, 81, kHalfRed},
                              {kGlassSphere2Shape, 21, 0xCC0000},
                              {kGlassSphere2Shape, 81, kHalfRed}};
    constexpr int kSide = 90;
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(countOf(spheres) * kSide, kSide, kWhite);
    for (int i = 0; i < countOf(spheres); ++i) {
        DataSymbol symbol;
        const Sphere& sphere = spheres[i];
        symbol.setSymbol(sphere.shape, sphere.size, sphere.color, sphere.color, 1);
        symbol.layoutLegend(area.get());
        symbol.layoutChart(area.get(), -1, -1);
        symbol.paint(area.get(), i * kSide + kSide / 2, kSide / 2, sphere.size, sphere.size);
    }

    const std::string pdf = scratchPath("spheres.pdf");
    const std::string svg = scratchPath("spheres.svg");
    ASSERT_TRUE(area->outPDF(pdf.c_str()) && area->outSVG(svg.c_str(), nullptr));
    const std::pair<const char*, Owned<DrawArea>> documents[] = {{"PDF", loadPicture(renderPdf(pdf))},
                                                                 {"SVG", loadPicture(renderSvg(svg))}};
    for (const auto& [format, picture] : documents) {
        ASSERT_TRUE(picture && picture->getWidth() == area->getWidth() && picture->getHeight() == area->getHeight());
        for (int i = 0; i < countOf(spheres); ++i) {
            // Off the outer fifth of the radius, where the rim darkens so steeply that the way a viewer places a
            // radial gradient on the pixels shows, and off the edge of the highlight, whose smoothing differs from
            // viewer to viewer.
            const double inside = spheres[i].size / 2.0 * 0.8;
            const auto isOnEdge = [&](int x, int y) {
                constexpr int kEdgeStep = 24;
                const int here = area->getPixel(x, y);
                return channelDistance(here, area->getPixel(x - 1, y)) > kEdgeStep ||
                       channelDistance(here, area->getPixel(x + 1, y)) > kEdgeStep ||
                       channelDistance(here, area->getPixel(x, y - 1)) > kEdgeStep ||
                       channelDistance(here, area->getPixel(x, y + 1)) > kEdgeStep;
            };
            int farthest = 0;
            Point worst;
            for (int y = 0; y < kSide; ++y) {
                for (int x = i * kSide; x < (i + 1) * kSide; ++x) {
                    if (std::hypot(x - (i * kSide + kSide / 2), y - kSide / 2) > inside || isOnEdge(x, y)) continue;
                    const int distance = channelDistance(area->getPixel(x, y), picture->getPixel(x, y));
                    if (distance > farthest) worst = {x, y};
                    farthest = std::max(farthest, distance);
                }
            }
            EXPECT_LE(farthest, kNearby) << format << " sphere " << spheres[i].shape << " of size " << spheres[i].size
                                         << " in " << std::hex << spheres[i].color << std::dec << " at " << worst.x
                                         << ", " << worst.y;
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
