#include "scenes.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using namespace std::string_literals;

/// Fills one of 4 × 3 cells, which are 80 × 64 pixels apart.
void swatch(DrawArea& area, int cell, int color) {
    const int x = cell % 4 * 80;
    const int y = cell / 4 * 64;
    area.rect(x + 4, y + 4, x + 75, y + 59, color, color);
}

void paintBadge(DrawArea& area) {
    area.rect(0, 0, 59, 39, kBlue, area.gradientColor(0, 0, 60, 0, kYellow, kGreen));
    area.circle(14, 14, 9, 9, kRed, kRed);
}

std::string badgeFile() {
    const Owned<DrawArea> badge(DrawArea::create());
    badge->setSize(60, 40, kWhite);
    paintBadge(*badge);
    const std::string path = scratchPath("badge.png");
    badge->outPNG(path.c_str());
    return path;
}

void lines(DrawArea& area) {
    area.line(10, 10, 150, 10, kBlack);
    area.line(10, 25, 150, 60, kRed, 3);
    area.line(10, 75, 150, 75, area.dashLineColor(kBlue, 0x0404), 2);
    area.line(10, 90, 150, 90, area.dashLineColor(area.gradientColor(10, 0, 150, 0, kRed, kGreen), 0x04010201));
    area.multiLine(0, 200, 10, 180, 2);
    area.polyLine(10, 180, 70, 120, kGreen, 2);
    area.polyLine(70, 120, 140, 170, kGreen, 2);
    area.polyLine(140, 170, 220, 150, kBlue, 3);
    area.polyLine(200, 20, 300, 20, kRed, 1);
    area.polyLine(300, 20, 250, 110, kRed, 1);
    area.polyLine(250, 110, 200, 20, kRed, 1);
}

void areas(DrawArea& area) {
    area.rect(8, 8, 70, 50, kBlack, kYellow);
    area.rect(80, 8, 140, 50, kTransparent, kGreen);
    area.box(150, 8, 220, 50, 12, 12, 12, 12, kRed, kGlassBlue, 0);
    area.box(230, 8, 310, 50, 20, 0, 10, 4, kBlue, kYellow, 0);
    area.box(8, 64, 100, 120, 14, 14, 8, 14, kTransparent, kGreen, 3);
    area.polygon(std::vector<double>{150, 175, 112, 188, 125}, std::vector<double>{60, 130, 85, 85, 130}, kBlack, kRed);
    area.exactPolygon(std::vector<double>{210, 300, 310, 220}, std::vector<double>{64, 70, 120, 110}, kBlue);
    area.commitSuperPixels();
    area.setClipRect(40, 140, 279, 179);
    area.circle(60, 170, 50, 50, kBlack, kGreen);
    area.setClipRect(0, 0, 319, 199);
    area.rect(90, 150, 300, 190, kGlassBlue, kGlassBlue);
}

void arcs(DrawArea& area) {
    area.circle(44, 44, 36, 28, kBlack, kYellow);
    area.sector(130, 48, 38, 38, 30, 290, kBlack, kRed);
    area.ring(220, 48, 38, 38, 20, 20, kBlue, kGreen);
    area.arc(280, 60, 30, 45, 0, 160, kBlack);
    area.ringSector(56, 148, 44, 44, 24, 24, 200, 100, kBlack, kBlue);
    area.cylinder(160, 130, 44, 24, 90, 270, 0, 24, kBlack, kGreen);
    area.paintRingSector(260, 160, 44, 44, 20, 20, -60, 80, kRed, kGreen, kBlue, kBlack, 1, kYellow);
}

void gradients(DrawArea& area) {
    constexpr int kFading[] = {0, kRed, 500, kTransparent, 1000, kBlue};
    swatch(area, 0, area.gradientColor(4, 4, 75, 59, kRed, kBlue));
    swatch(area, 1, area.linearGradientColor2(84, 0, 155, 0, kRainbow, false));
    swatch(area, 2, area.linearGradientColor2(0, 4, 0, 59, kFading, false));
    swatch(area, 3, area.radialGradientColor2(280, 32, 36, 20, kRainbow, false));
    swatch(area, 4, area.adjustedGradientColor(kHighlight, kGreen, 0, 1, kRelativeGradientStart, 0));
    swatch(area, 5, area.adjustBrightness(area.gradientColor(84, 0, 155, 0, kYellow, kGreen), 0.5));
    swatch(area, 6, area.adjustBrightness(area.gradientColor(164, 0, 235, 0, kRed, kBlue), 2));
    swatch(area, 7, area.zoneColor(new Split(true, 96), kRed, area.zoneColor(new Split(false, 280), kGreen, kBlue)));
    area.ring(40, 162, 34, 34, 16, 16, kTransparent, area.angleGradientColor(40, 162, 0, 360, 16, 34, kRainbow));

    const int scale = area.transformableZColor(new HeatScale);
    area.rescaleColor(scale, 1, 0.5, -150, 1);
    swatch(area, 9, scale);
    area.rescaleColor(scale, 0, 2, -270, 0.7);
    swatch(area, 10, scale);

    Wave high(25, 22, 20);
    Wave low(25, -8, 20);
    area.shape(false, &high, &low, kGreen, area.gradientColor(0, 135, 0, 185, kRed, kBlue), kBlack, kBlack, 240, 135,
               76, 50);
}

void lighting(DrawArea& area) {
    constexpr int kBrushedMetal = toColor(0xFF840C84);
    const int base = area.gradientColor(0, 0, 320, 0, kRed, kBlue);
    swatch(area, 0, area.adjustedLinearGradientColor(kHighlight, base, 4, 0, 75, 0));
    swatch(area, 1, area.adjustedRadialGradientColor(kHighlight, base, 120, 32, 40, 24));
    swatch(area, 2, area.adjustedGradientColor(kHighlight, base, 0, 0.22, 0, 4));
    swatch(area, 3, area.adjustedGradientColor(kHighlight, base, 0, 0.3, kRelativeGradientStart, 0));
    swatch(area, 4, kBrushedMetal);
    area.gouraudShadedTriangle(100, 70, 0.3, 220, 90, 1, 130, 190, 1.8, kGreen);
    area.gouraudShadedTriangle(220, 90, 0.6, 310, 120, 0.6, 200, 190, 0.6, kYellow);
    area.commitSuperPixels();
}

void images(DrawArea& area) {
    std::vector<int> tile(16 * 16);
    for (int i = 0; i < countOf(tile); ++i) tile[i] = i % 16 < 10 ? (i < 128 ? kRed : kGlassBlue) : kYellow;
    swatch(area, 0, area.patternColor(tile, 16, 3, 5));
    area.rect(90, 4, 310, 120, kBlack, area.patternColor2(badgeFile().c_str(), 10, 20));
    area.mergeBitMap(tile, 16, 24, 96);
}

void symbols(DrawArea& area) {
    const Owned<DrawArea> badge(area.createSubDrawArea(60, 40));
    paintBadge(*badge);
    badge->rect(30, 20, 55, 35, kTransparent, area.gradientColor(30, 0, 55, 0, kBlack, kWhite));
    area.merge(badge.get(), 8, 8, kTopLeft, 0);
    area.merge(badge.get(), 80, 8, kTopLeft, 128);
    badge->clone(&area, 160, 8, kTopLeft, 120, 60, kLinearFilter, 1);
    badge->mergeIntoParent(16, 100, 90);
    badge->mergeIntoParent(100, 100, 30);
}

void texts(DrawArea& area) {
    area.text("Price <b> & more", "arial.ttf", 12, 10, 10, kBlack);
    area.text("Two\nlines", "arialbd.ttf", 12, 10, 50, kBlue);
    area.text("<*font,color=d02020*>Red<*/font*> x<*super*>2", "ariali.ttf", 12, 120, 50, kBlack);
    area.text("\xCE\xA9\xCE\xBC \xD0\x96\xD1\x83\xD0\xBA", "arial.ttf", 12, 10, 120, kGreen);
    area.text2("Turned", "arial.ttf", 0, 12, 12, 40, false, 220, 100, kBlack, kTopLeft);
}

void loaded(DrawArea& area) {
    area.polyLine(0, 0, 50, 30, kBlack, 5);
    area.loadPNG(badgeFile().c_str());
    area.resize(120, 96, kLinearFilter, 1);
}

void transformed(DrawArea& area) {
    area.line(0, 0, 319, 199, kBlack, 9);
    area.setBgColor(area.gradientColor(0, 0, 0, 200, kWhite, kYellow));
    area.rect(40, 40, 200, 100, kBlue, kBlue);
    area.affineTransform(0.8, 0.1, 20, -0.1, 0.8, 40, kGreen, kLinearFilter, 1);
    area.setBgRoundedClip(40, 10, 40, 0, kTransparent);
}

void hostile(DrawArea& area) {
    for (const double bad : {std::nan(""), HUGE_VAL, -1e308, -1.0}) {
        const int extreme = bad < -1 ? INT_MIN : bad < 0 ? -1 : INT_MAX;
        area.line(bad, 0, 5, bad, area.exactLinearGradientColor(bad, 0, 1, bad, kRainbow, true), extreme);
        area.polyLine(0, 0, bad, bad, area.adjustBrightness(area.dashLineColor(kRed, extreme), bad), 1);
        area.polygon(std::vector{0.0, bad, 9.0}, std::vector{bad, 1.0, 9.0}, kRed,
                     area.zoneColor(new Split(true, bad), kRed, kBlue));
        area.gouraudShadedTriangle(0, 0, bad, 9, 0, 1, 0, 9, 1, kRed);
        swatch(area, 0, area.angleGradientColor(bad, bad, 0, 90, 1, bad, kRainbow));
        swatch(area, 1,
               area.adjustedRadialGradientColor(kHighlight, area.patternColor2("missing", extreme, 0), extreme, extreme,
                                                1, 0));
        area.affineTransform(1, 0, bad, 0, 1, 0, kRed, kLinearFilter, 1);
    }
    swatch(area, 2, area.dashLineColor(area.newDynamicColor() + 1, 0x0101));
    for (const std::string& file : hostileImageFiles()) swatch(area, 3, area.patternColor2(file.c_str(), 0, 0));
    // A tile wider than any raster holds.
    const Owned<DrawArea> strip(DrawArea::create());
    strip->setSize(INT_MAX, 1, kRed);
    area.tile(strip.get(), 0);
    area.merge(&area, 0, 0, kTopLeft, 0);
    area.text("\x01\x1B\xEF\xBF\xBE\xED\xA0\x80]]> \xFF", "arial.ttf", 9, 0, 0, kBlack);
}

constexpr Scene kScenes[] = {
    {"Lines", lines},   {"Areas", areas},     {"Arcs", arcs},   {"Gradients", gradients}, {"Lighting", lighting},
    {"Images", images}, {"Symbols", symbols}, {"Texts", texts}, {"Loaded", loaded},       {"Transformed", transformed}};

constexpr int kBlock = 8;

class Picture {
public:
    explicit Picture(DrawArea& area) : pixels_(area.getPixels()), width_(area.getWidth()), height_(area.getHeight()) {}

    /// The distance from a block to the most similar one of `other` at most a pixel away, and at least `floor`.
    double blockDistance(Point corner, const Picture& other, double floor) const {
        const Channels ours = blockMeans(corner);
        double best = 255;
        for (const int dy : {0, -1, 1}) {
            for (const int dx : {0, -1, 1}) {
                const Channels theirs = other.blockMeans(corner + Point{dx, dy});
                best = std::min(best, std::max({std::abs(ours[0] - theirs[0]), std::abs(ours[1] - theirs[1]),
                                                std::abs(ours[2] - theirs[2])}));
                if (best <= floor) return floor;
            }
        }
        return best;
    }

private:
    using Channels = std::array<double, 3>;

    /// As the block looks on white.
    Channels blockMeans(Point corner) const {
        Channels means{};
        for (int i = 0; i < kBlock * kBlock; ++i) {
            const int x = std::clamp(corner.x + i % kBlock, 0, width_ - 1);
            const int y = std::clamp(corner.y + i / kBlock, 0, height_ - 1);
            const uint32_t pixel = colorBits(pixels_[y * width_ + x]);
            const double transparency = transparencyOf(pixel) / 255.0;
            for (int channel = 0; channel < 3; ++channel) {
                means[channel] += std::lerp(pixel >> 8 * channel & 0xFF, 255, transparency) / (kBlock * kBlock);
            }
        }
        return means;
    }

    IntArray pixels_;
    int width_;
    int height_;
};

/// Where viewers that hold coordinates in 24.8 fixed point would wrap a point round onto `value`, or near it once the
/// coordinate is written to six digits.
constexpr int wrappedOnto(int value) { return (1 << 24) + value; }
constexpr int kFarRadius = 2000000000;
/// Past the reals that PDF readers hold, but well within what SVG viewers do.
constexpr int kMillion = 1000000;
/// A circle of this radius, centred this far below the middle of the page, lies within the reals that PDF readers
/// hold, but the handles of a curve that is written round its lowest point lie about a hundred pixels past them.
constexpr int kRadiusWithinHeldReals = 16300;
/// How far above the page an edge 20,000 pixels wide starts, which takes SVG viewers that step edges down onto what
/// they draw past the product of width and height they hold by a tenth, though its points lie well within theirs.
constexpr int kSteppedJustPastHeld = 1008000;

/// A quadrilateral whose right-hand corners lie `reach` pixels out, the first of them as far above the page.
void polygonReaching(DrawArea& area, double reach) {
    const std::array<double, 4> x = {20, reach, reach, 20};
    const std::array<double, 4> y = {10, -reach, 110, 100};
    area.polygon(x, y, kBlack, 0x8080FF);
}

/// A translucent triangle laid on as a group of its own, as a piece of a mesh is.
void translucentPiece(DrawArea& area, const std::array<double, 3>& x, const std::array<double, 3>& y) {
    area.beginGroup(128);
    area.exactPolygon(x, y, 0x800000FF);
    area.endGroup();
}

const FarDrawing kFarDrawings[] = {
    {"FilledPolygon", [](DrawArea& area) { polygonReaching(area, kFar); }},
    {"RoundedBoxesWithLargeCorners",
     [](DrawArea& area) {
         // The corner of the first rounds off far enough to leave the page out of the box.
         area.box(-10 * kMillion, -10 * kMillion, 100, 80, 5000, 5000, 5000, 5000, kBlack, 0x8080FF, 0);
         area.box(-kFar, 90, kFar, kFar, 6000, 6000, 6000, 6000, kRed, 0x80FF80, 0);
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
         area.text("Far", "arial.ttf", 24, 40, wrappedOnto(60), kBlack);
         area.text("Far", "arial.ttf", 24, wrappedOnto(40), 60, kBlack);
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
    // The raster draws nothing of a line or an edge with an end that is not finite, and fills no outline that has one.
    {"EndsThatAreNotFinite",
     [](DrawArea& area) {
         const int dashed = area.dashLineColor(kBlack, 0x0403);
         double left = 5;
         for (const double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
             area.line(left, bad, 1e12, 100, area.dashLineColor(kBlue, 0x0303), 3);
             area.line(left, 10, bad, 100, kRed, 1);
             // A joined line that the point splits in two.
             const std::array<PointF, 5> joined = {
                 {{left, 15}, {left + 30, 15}, {bad, 60}, {left + 30, 112}, {left, 112}}};
             for (size_t i = 1; i < joined.size(); ++i)
                 area.polyLine(joined[i - 1].x, joined[i - 1].y, joined[i].x, joined[i].y, dashed, 3);
             area.flushLines();
             const std::array<double, 4> x = {left + 10, left + 45, bad, left + 10};
             const std::array<double, 4> y = {30, 40, 70, 100};
             area.polygon(x, y, kGreen, 0x808080FF);
             left += 50;
         }
     }},
    // Fractions along these cannot tell points near the page apart: the page lies where they round onto an end.
    {"LinesFromVastlyFarOut",
     [](DrawArea& area) {
         area.line(-1e300, 20, 1e12, 40, area.dashLineColor(kBlue, 0x0303), 3);
         area.line(60, -1e300, 90, 1e12, kRed, 2);
         area.polyLine(10, 100, 1e300, 60, kGreen, 3);
         area.polyLine(1e300, 60, 150, 110, kGreen, 3);
     }},
    // The edges to these corners lie so near the level that the square of their run per row overflows; what lies
    // between them is covered in full all the same.
    {"OutlinesWithACornerVastlyFarOut",
     [](DrawArea& area) {
         area.polygon(std::array{10.0, 1e300, 10.0}, std::array{5.0, 30.0, 55.0}, kTransparent, 0xFF8000);
         area.polygon(std::array{10.0, 1e160, 10.0}, std::array{65.0, 90.0, 115.0}, kBlack, 0x800000FF);
     }},
    {"TranslucentMeshPieceReachingFarOut",
     [](DrawArea& area) {
         translucentPiece(area, {20, kFar, 20}, {10, 60, 110});
     }},
    {"ZonesSplitFarPastThePage",
     [](DrawArea& area) {
         area.rect(20, 10, 70, 110, kBlack, area.zoneColor(new Split(true, kFar), kRed, kGreen));
         area.rect(90, 10, 140, 110, kBlack, area.zoneColor(new Split(false, -kFar), kRed, kGreen));
     }},
    // Each of these writes numbers of a few million pixels whose fractions count: the bottom edge of a box starts that
    // far up, and the axis of a gradient turns with the digits of its ends.
    {"BoxesWhoseBottomEdgesStartFarAbove",
     [](DrawArea& area) {
         area.rect(40, -2328066, 207, 118, kBlack, 0x3366CC);
         area.rect(10, -1000005, 30, 60, kTransparent, kRed);
         area.rect(10, -100001, 30, 90, kBlack, kGreen);
         area.box(60, -3456789, 120, 100, 8, 8, 8, 8, kRed, 0xFFC080, 0);
         area.box(130, -150001, 150, 95, 3, 3, 3, 3, kRed, 0xFFC080, 0);
         area.box(60, -1234567, 90, 110, 2, 2, 2, 2, kBlack, 0x80FF80, 0);
     }},
    {"GradientWhoseEndsLieFarOut",
     [](DrawArea& area) {
         // Five thousand pixels long, three million pixels to the side of the page, which lies halfway along it.
         const int color = area.linearGradientColor(-2513941, 1884022, -2510940, 1888020, kRed, kBlue, false);
         area.rect(0, 0, 159, 119, kTransparent, color);
     }},
    {"TurnedDrawingWrappingOntoThePage",
     [](DrawArea& area) {
         for (const int y : {wrappedOnto(40), wrappedOnto(80)}) {
             const Owned<DrawArea> part(area.createSubDrawArea(40, 30));
             part->rect(0, 0, 39, 29, kBlack, 0xFF8080);
             part->mergeIntoParent(60, y, 30);
         }
     }},
};

const FarDrawing kDrawingsPastHeldReals[] = {
    {"LinesAndPolygonsAMillionPixelsOut",
     [](DrawArea& area) {
         polygonReaching(area, kMillion);
         area.polyLine(10, 20, kMillion, 20, kBlue, 3);
         area.polyLine(kMillion, 20, 10, 90, kBlue, 3);
         area.line(-kMillion, 60, kMillion, 60, area.dashLineColor(kRed, 0x0403), 1);
     }},
    {"CirclesAMillionPixelsRound",
     [](DrawArea& area) {
         area.circle(80, 60 + kMillion, kMillion, kMillion, kBlack, 0xFFC080);
         area.sector(-kMillion + 100, 60, kMillion, kMillion, 80, 100, kRed, 0x80FF80);
     }},
    {"SectorWhoseCurveHandlesPassWhatReadersHold",
     [](DrawArea& area) {
         // Curves of 30 degrees from 15 degrees on have one round the lowest point.
         area.sector(80, 60 + kRadiusWithinHeldReals, kRadiusWithinHeldReals, kRadiusWithinHeldReals, 15, 374, kBlack,
                     0xFFC080);
     }},
    {"TranslucentPieceAndZonesAMillionPixelsOut",
     [](DrawArea& area) {
         area.rect(20, 10, 70, 110, kBlack, area.zoneColor(new Split(true, kMillion), kRed, kGreen));
         translucentPiece(area, {80, kMillion, 80}, {10, 60, 110});
     }},
    {"RoundedBoxesAMillionPixelsOut",
     [](DrawArea& area) {
         // Corners too large to lie out of sight with the sides they join: the curve of the first crosses the page.
         area.box(-kMillion, -kMillion, 1500, 1500, 5000, 5000, 5000, 5000, kBlack, 0xFFC080, 0);
         area.box(130, -kMillion, kMillion, kMillion, 6000, 6000, 6000, 6000, kRed, 0x80FF80, 0);
     }},
    // Viewers find an arc's centre again from its ends and radii, which six digits round by up to half a pixel here
    // and by five a million pixels out; on a chord near a diameter that moves the centre by hundreds of pixels. Each
    // meets the page where the curves that librsvg draws arcs with keep to them: at the end or the middle of a quarter.
    {"CircleWhoseEndsSixDigitsRound",
     [](DrawArea& area) { area.circle(66055, -65805, 93204, 93204, kTransparent, 0x3366CC); }},
    {"EllipseWhoseEndsSixDigitsRound",
     [](DrawArea& area) { area.circle(636477, -848479, 900001, 1200015, kBlack, 0x3366CC); }},
    {"HalfSectorWhoseEndsSixDigitsRound",
     [](DrawArea& area) { area.sector(-999926, 60, 1000006, 1000006, 0, 180, kBlack, 0x3366CC); }},
    {"RoundedCornerWhoseEndsSixDigitsRound",
     [](DrawArea& area) { area.box(-2500000, -2500000, 1000105, 1000085, 0, 0, 3414301, 0, kBlack, 0x3366CC, 0); }},
    // Viewers draw an arc with curves of a quarter at most, which stray from it by 0.03 % of its radius, hundreds of
    // pixels out here; each of these meets the page about a fifth of a quarter from where such a curve meets its arc.
    {"SectorAMillionPixelsRoundBetweenTheEndsOfAQuarter",
     [](DrawArea& area) { area.sector(-484730, 874680, kMillion, kMillion, 10, 190, kBlack, 0x3366CC); }},
    {"EllipseBetweenTheEndsOfAQuarter",
     [](DrawArea& area) { area.circle(-307738, 1127705, 900001, 1200015, kBlack, 0x3366CC); }},
    {"RoundedCornersBetweenTheEndsOfAQuarter",
     [](DrawArea& area) {
         area.box(-120535, -1315900, 1879475, 684110, 2000000, 0, 0, 0, kBlack, 0x3366CC, 0);
         area.box(-60227, -657890, 1939783, 1342120, kMillion, kMillion, kMillion, kMillion, kRed, 0xFFC080, 0);
     }},
    {"TextAndDrawingsAMillionPixelsOut",
     [](DrawArea& area) {
         area.text("Far", "arial.ttf", 24, 40, kMillion, kBlack);
         area.text("Near", "arial.ttf", 24, 40, 40, kBlack);
         const Owned<DrawArea> part(area.createSubDrawArea(40, 30));
         part->rect(0, 0, 39, 29, kBlack, 0xFF8080);
         part->mergeIntoParent(kMillion, 40, 30);
         part->mergeIntoParent(100, 70, 0);
     }},
    {"EdgesComingDownSteeplyFromFarAbove",
     [](DrawArea& area) {
         const std::array<double, 4> x = {20, 20000, 120, 20};
         const std::array<double, 4> y = {10, -kSteppedJustPastHeld, 110, 100};
         area.polygon(x, y, kBlack, 0x8080FF);
         area.line(-20000, -kSteppedJustPastHeld, 140, 110, kRed, 2);
         area.line(-20000, -kSteppedJustPastHeld, 130, 110, area.dashLineColor(kBlue, 0x0403), 1);
         translucentPiece(area, {150, 150, -20000}, {10, 110, -kSteppedJustPastHeld});
     }},
};

constexpr int kChainDash = 0x1414;
constexpr int kChainColor = kBlue;
constexpr int kChainFill = 0xFFE0C0;

/// Up from near the bottom left corner of the page to `top` and back down near the right.
std::array<PointF, 3> outAndBack(double top) { return {{{20, 190}, {150, top}, {280, 190}}}; }

/// The triangle of `outAndBack`, filled, with its outline in `edgeColor`.
void fillOutAndBack(DrawArea& area, double top, int edgeColor) {
    const auto corners = outAndBack(top);
    const std::array<double, 3> x = {corners[0].x, corners[1].x, corners[2].x};
    const std::array<double, 3> y = {corners[0].y, corners[1].y, corners[2].y};
    area.polygon(x, y, edgeColor, kChainFill);
}

/// Draws a line for each edge from corner to corner, started back along itself by the length of the edges before.
void drawEdgesAsLines(DrawArea& area, std::span<const PointF> corners, int width) {
    const int color = area.dashLineColor(kChainColor, kChainDash);
    double before = 0;
    for (size_t i = 1; i < corners.size(); ++i) {
        const PointF from = corners[i - 1];
        const PointF to = corners[i];
        const double length = std::hypot(to.x - from.x, to.y - from.y);
        const PointF start = from - (to - from) * (before / length);
        area.line(start.x, start.y, to.x, to.y, color, width);
        before += length;
    }
}

const DashedFarChain kDashedFarChains[] = {
    {"FilledPolygon",
     [](DrawArea& area, double top) { fillOutAndBack(area, top, area.dashLineColor(kChainColor, kChainDash)); },
     [](DrawArea& area, double top) {
         fillOutAndBack(area, top, kTransparent);
         // The outline runs from the last corner round to it.
         const auto corners = outAndBack(top);
         drawEdgesAsLines(area, std::array{corners[2], corners[0], corners[1], corners[2]}, 1);
     }},
    {"SectorOfAHugeCircle",
     [](DrawArea& area, double top) {
         const int radius = static_cast<int>(-top);
         area.sector(150, 190, radius, radius, -10, 10, area.dashLineColor(kChainColor, kChainDash), kChainFill);
     },
     [](DrawArea& area, double top) {
         // The outline runs clockwise along the arc, then in to the centre and out again.
         const double radius = -top;
         const double sweep = 20 * std::numbers::pi / 180;
         const PointF centre = {150, 190};
         const PointF start = {-std::sin(sweep / 2), -std::cos(sweep / 2)};
         const PointF end = {std::sin(sweep / 2), -std::cos(sweep / 2)};
         std::array<double, 3> x = {centre.x, centre.x + radius * start.x, centre.x + radius * end.x};
         std::array<double, 3> y = {centre.y, centre.y + radius * start.y, centre.y + radius * end.y};
         area.polygon(x, y, kTransparent, kChainFill);
         drawEdgesAsLines(area, std::array{centre + end * (radius + radius * sweep), centre, centre + start * radius},
                          1);
     }},
    {"Box",
     [](DrawArea& area, double top) {
         area.rect(20, 30, static_cast<int>(-top), 150, area.dashLineColor(kChainColor, kChainDash), kChainFill);
     },
     [](DrawArea& area, double top) {
         area.rect(20, 30, static_cast<int>(-top), 150, kTransparent, kChainFill);
         // Documents dash a box from either end of its left side, which is as long as whole rounds of the pattern.
         drawEdgesAsLines(area, std::array<PointF, 5>{{{20, 150}, {20, 30}, {-top, 30}, {-top, 150}, {20, 150}}}, 1);
     }},
    {"JoinedLine",
     [](DrawArea& area, double top) {
         const auto corners = outAndBack(top);
         const int color = area.dashLineColor(kChainColor, kChainDash);
         area.polyLine(corners[0].x, corners[0].y, corners[1].x, corners[1].y, color, 3);
         area.polyLine(corners[1].x, corners[1].y, corners[2].x, corners[2].y, color, 3);
     },
     [](DrawArea& area, double top) { drawEdgesAsLines(area, outAndBack(top), 3); }},
};

}  // namespace

const Scene kHostileScene{"Hostile", hostile};

std::vector<std::string> hostileImageFiles() {
    const auto bytes = [](int value, bool isBigEndian) {
        std::string word(4, '\0');
        for (int i = 0; i < 4; ++i)
            word[isBigEndian ? 3 - i : i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
        return word;
    };
    std::vector<std::string> files;
    for (const auto& [width, height] : {std::pair{INT_MAX, 1}, {1, INT_MAX}, {INT_MAX, INT_MIN}, {INT_MIN, 1}}) {
        const std::string name = "claims_" + std::to_string(width) + "x" + std::to_string(height);
        const std::string png =
            "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"s + bytes(width, true) + bytes(height, true) + "\x08\x06\0\0\0\0\0\0\0"s;
        const std::string bmp =
            "BM" + std::string(16, '\0') + bytes(width, false) + bytes(height, false) + std::string(28, '\0');
        files.push_back(writeScratchFile(name + ".png", png));
        files.push_back(writeScratchFile(name + ".bmp", bmp));
    }
    return files;
}

std::span<const Scene> allScenes() { return kScenes; }

std::span<const FarDrawing> farDrawings() { return kFarDrawings; }

std::span<const FarDrawing> drawingsPastHeldReals() { return kDrawingsPastHeldReals; }

std::span<const DashedFarChain> dashedFarChains() { return kDashedFarChains; }

void drawLinesAndRectangles(DrawArea& area, double end) {
    area.rect(20, 10, end, 100, kBlack, 0xEEEEEE);
    area.rect(-end, 30, 60, end, kTransparent, 0x8080FF);
    area.line(20, 55, end, 55, kRed, 1);
    area.line(-end, -end, end, end, 0x008000, 2);
    area.line(10, 80, end, 80, area.dashLineColor(kBlack, 0x1414), 6);
    area.line(100, 20, 100, end, area.dashLineColor(kBlue, 0x0403), 1);
}

Owned<DrawArea> Scene::draw() const { return whitePage({320, 200}, paint); }

Owned<DrawArea> FarDrawing::onPage() const { return whitePage({160, 120}, draw); }

double pictureDistance(DrawArea& area, const std::string& pngPath) {
    const Owned<DrawArea> other = loadPicture(pngPath);
    if (!other || other->getWidth() != area.getWidth() || other->getHeight() != area.getHeight()) return 255;
    return pictureDistance(area, *other, {0, 0, area.getWidth() - 1, area.getHeight() - 1});
}

double pictureDistance(DrawArea& area, DrawArea& other, const Rect& region) {
    const Picture ours(area);
    const Picture theirs(other);
    double distance = 0;
    for (int y = region.top; y <= region.bottom; y += kBlock) {
        for (int x = region.left; x <= region.right; x += kBlock) {
            distance = ours.blockDistance({x, y}, theirs, distance);
            distance = theirs.blockDistance({x, y}, ours, distance);
        }
    }
    return distance;
}

Owned<DrawArea> loadPicture(const std::string& pngPath) {
    Owned<DrawArea> picture(DrawArea::create());
    if (!picture->loadPNG(pngPath.c_str())) return nullptr;
    return picture;
}

Owned<DrawArea> whitePage(Size size, const std::function<void(DrawArea&)>& paint) {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(size.width, size.height, kWhite);
    paint(*area);
    return area;
}

void expectCutDashedLineToKeepItsPattern(ShowDocument show) {
    constexpr double kPeriod = 40;
    const auto picture = [show](double start, const char* stem) {
        const auto paint = [start](DrawArea& area) {
            area.line(start, 20, 159, 20, area.dashLineColor(kBlack, 0x1414), 6);
        };
        return show(*whitePage({160, 40}, paint), stem);
    };
    const Owned<DrawArea> cut = picture(-kFar, "cut");
    const Owned<DrawArea> whole = picture(-kFar + kPeriod * (std::floor(kFar / kPeriod) - 100), "whole");
    ASSERT_TRUE(cut && whole);
    EXPECT_LE(pictureDistance(*cut, *whole, {0, 0, 159, 39}), kSamePicture);
}

void expectCutDashedChainsToKeepTheirPattern(ShowDocument show) {
    for (const auto& [name, draw, drawAsLines] : dashedFarChains()) {
        for (const double top : kDashedChainTops) {
            const auto picture = [show, top](void (*paint)(DrawArea&, double), const char* stem) {
                return show(*whitePage({300, 200}, [paint, top](DrawArea& area) { paint(area, top); }), stem);
            };
            const Owned<DrawArea> chain = picture(draw, "chain");
            const Owned<DrawArea> lines = picture(drawAsLines, "lines");
            ASSERT_TRUE(chain && lines) << name;
            EXPECT_LE(pictureDistance(*chain, *lines, kDashedChainRegion), kSamePicture) << name << " up to " << top;
        }
    }
}

void expectPicturesToShowTheRaster(DrawArea& area, const std::vector<std::string>& pngPaths,
                                   const PictureCheck& alsoExpect) {
    const int width = area.getWidth();
    const int height = area.getHeight();
    for (const std::string& png : pngPaths) {
        const Owned<DrawArea> picture = loadPicture(png);
        ASSERT_TRUE(picture && picture->getWidth() == width && picture->getHeight() == height) << png;
        EXPECT_LE(pictureDistance(area, *picture, {0, 0, width - 1, height - 1}), kSamePicture) << png;
        if (alsoExpect) alsoExpect(*picture, png);
    }
}

void paintMarkedTile(DrawArea& tile) {
    const int width = tile.getWidth();
    const int height = tile.getHeight();
    tile.rect(0, 0, width / 2 - 1, height - 2, kRed, kRed);
    tile.rect(width / 2, 0, width - 1, height - 2, kBlue, kBlue);
    tile.line(0, height - 1, width - 1, height - 1, 0x202020, 1);
}

Owned<DrawArea> markedTile(int width, int height) { return whitePage({width, height}, paintMarkedTile); }

std::vector<int> pixelsOf(DrawArea& area) {
    std::vector<int> pixels;
    for (int y = 0; y < area.getHeight(); ++y) {
        for (int x = 0; x < area.getWidth(); ++x) pixels.push_back(area.getPixel(x, y));
    }
    return pixels;
}

}  // namespace plotwerk::test
