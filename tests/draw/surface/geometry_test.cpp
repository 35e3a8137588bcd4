/*
 * Checks what drawing calls make of their coordinates: how they clip, reorder, limit or reject
 * them, and which pixels the edges and fills then cover. Most tests draw on the fixture's surface
 * and compare the lines that newRecords() returns since its previous call, so a bare newRecords()
 * discards the setup. Where the painted result matters, single pixels are probed instead. The last
 * test feeds extreme numbers to the same calls and checks little beyond survival.
 */
#include <climits>
#include <cmath>

#include "draw/shading_effect.h"
#include "surface_test.h"

namespace plotwerk::test {
namespace {

using SurfaceGeometry = SurfaceTest;

TEST_F(SurfaceGeometry, LinesAreClippedOrRejected) {
    area->setClipRect(4, 0, 8, 9);
    newRecords();
    // Reversed ends are ordered and cut to the clip, x 4 to 8. The next three lines miss the clip,
    // and a zero width or transparent colour draws nothing. The slanted line keeps its end points,
    // but its width of 5000 is recorded as 200.
    area->hline(10, 2, 5, kRed);
    area->hline(0, 3, 5, kRed);
    area->vline(0, 50, 9, kRed);
    area->line(-10, 50, -1, 80, kRed);
    area->line(0, 0, 5, 5, kRed, 0);
    area->polyLine(0, 0, 5, 5, kTransparent, 1);
    area->line(-10, -10, 210, 110, kRed, 5000);
    EXPECT_THAT(newRecords(), ElementsAre("Line(4, 5, 8, 5, 0xff0000, 1)", "Line(-10, -10, 210, 110, 0xff0000, 200)"));
}

TEST_F(SurfaceGeometry, ATransformedPolygonIsClosedAndSnapsToNearbyPixels) {
    // Four numbers make two points, too few for a polygon. In the second call y counts upwards, so
    // (3, 4) lands at 103.05, 45.5; the 0.05 is snapped away, but a half pixel stays. The closing
    // edge from the last point to the first is recorded first.
    const int outline[] = {3, 4, 0, 0, -10, 10};
    area->transformedPolygon(4, outline, 0, 0, 0, 1, 1, kRed, kBlue);
    area->transformedPolygon(6, outline, 100.05, 49.5, 0, 1, 1, kRed, kBlue);
    EXPECT_THAT(newRecords(), ElementsAre("Shape(0x0000ff, false, false, Line, 90, 39.5, 103, 45.5, 0xff0000, false, "
                                          "Line, 103, 45.5, 100, 49.5, 0xff0000, false, "
                                          "Line, 100, 49.5, 90, 39.5, 0xff0000, false)"));
}

TEST_F(SurfaceGeometry, AFaceShearsItsPaintAndGivesTheIdsBack) {
    const int edge = area->gradientColor(0, 0, 9, 0, kRed, kBlue);
    const int fill = area->gradientColor(0, 0, 9, 0, kRed, kGreen);
    newRecords();
    area->paintSurface(10, 50, 60, 50, 10, 5, edge, fill, true);
    // The matrix undoes the slant of 10 across for 5 up. Divided by 4096, its first three numbers
    // give x + 2y - 100, so the back corner (20, 45) reads the paint at 10, the x of the front
    // corner.
    EXPECT_THAT(newRecords(), ElementsAre("TransformedColor(0xfffe0002, 0xfffe0000, 4096, 8192, -409600, 0, 4096, 0)",
                                          StartsWith("TransformedColor(0xfffe0003, 0xfffe0001"),
                                          HasSubstr("Line, 20, 45, 70, 45, 0xfffe0002")));
    // The face took two temporary ids after fill. That the next id is fill + 1 shows both were
    // given back.
    EXPECT_EQ(area->newDynamicColor(), fill + 1);
}

TEST_F(SurfaceGeometry, ACurveRunsThroughItsInnerPoints) {
    // The first and last points only steer the curve, which runs from (0, 100) to (0, -100). Its
    // distance from the centre stays between about 88 and 100.
    const double square[] = {-100, 0, 0, 100, 100, 0, 0, -100, -100, 0};
    const std::vector<double> curve = area->bezierToPolygon(10, square, true).toVector();
    ASSERT_GT(curve.size(), 16u);
    EXPECT_THAT(std::vector({curve[0], curve[1], curve.end()[-2], curve.back()}), ElementsAre(0, 100, 0, -100));
    for (std::size_t i = 0; i < curve.size(); i += 2) EXPECT_NEAR(std::hypot(curve[i], curve[i + 1]), 94, 6.001);
    // With false, the count covers just the three points on the curve, yet the end (0, -100) lies
    // past those 6 numbers: the array must be longer than the count says. With true, 6 numbers
    // leave one inner point and no curve.
    EXPECT_EQ(area->bezierToPolygon(6, square, false).toVector(), curve);
    EXPECT_EQ(area->bezierToPolygon(6, square, true).data, nullptr);
}

TEST_F(SurfaceGeometry, ABoxOrdersItsCornersAndFitsItsRadii) {
    // The corners are swapped into order, radii of 50 shrink to the height of 20, and -1 becomes
    // 0. The next rectangle lies left of the surface and is not recorded; a flat border of no
    // thickness loses its edge colour.
    area->box(100, 20, 0, 0, 50, 50, -1, 0, kRed, kBlue, 0);
    area->rect(-9, 0, -1, 9, kRed, kBlue);
    area->rect(0, 0, 9, 9, kRed, kBlue, BorderEffect::kFlat);
    EXPECT_THAT(newRecords(), ElementsAre(StartsWith("MultiRoundedRect(0, 0, 100, 20, 20, 20, 0, 0, "),
                                          "RoundedRect(0, 0, 9, 9, 0, Chart.Transparent, 0x0000ff)"));
}

TEST_F(SurfaceGeometry, ABevelIsARingForEachPixelOfThickness) {
    const auto ringsOf = [this](int effect) {
        area->rect(0, 0, 200, 50, kTransparent, kTransparent, effect);
        return newRecords();
    };
    EXPECT_THAT(ringsOf(1), ElementsAre("MultiRoundedRect(1, 1, 199, 49, 0, 0, 0, 0, 0x60ffffff, 0x60ffffff, "
                                        "0x60000000, 0x60000000, Chart.Transparent)"));
    // The negative sign swaps light and dark, and the missing top edge leaves the second of the
    // four colours transparent. The rising alpha, b8, e4, fa, makes each ring fainter than the one
    // before.
    EXPECT_THAT(ringsOf(-(BorderEffect::kSoftProfile | BorderEffect::kNoTopEdge | 3)),
                ElementsAre(HasSubstr("0xb8000000, Chart.Transparent, 0xb8ffffff"), HasSubstr("0xe4000000"),
                            HasSubstr("0xfa000000")));
    // Ten percent of the shorter side, 50, is 5 rings, but 60 percent stops at 10 instead of 30.
    // An absolute 1000 is held to 24, just under half the height.
    EXPECT_THAT(ringsOf(BorderEffect::kRelativeThickness | 10), SizeIs(5));
    EXPECT_THAT(ringsOf(BorderEffect::kRelativeThickness | 60), SizeIs(10));
    EXPECT_THAT(ringsOf(1000), SizeIs(24));
}

TEST_F(SurfaceGeometry, AFlatBorderGrowsInwardsOrOutwards) {
    area->rect(20, 20, 60, 60, kRed, kBlue, BorderEffect::kFlat | 3);
    area->rect(120, 20, 160, 60, kRed, kBlue, -(BorderEffect::kFlat | 3));
    // Pixels lie row after row, so 40 * 200 is the start of row 40; the 200 must match the width
    // of the fixture's surface.
    const auto row = [this](int x) { return IntArray(area->getPixels().data + 40 * 200 + x, 5).toVector(); };
    EXPECT_THAT(row(19), ElementsAre(kWhite, kRed, kRed, kRed, kBlue));
    EXPECT_THAT(row(117), ElementsAre(kWhite, kRed, kRed, kRed, kBlue));
}

TEST_F(SurfaceGeometry, GlareLiesAlongTheLitSide) {
    const struct {
        LightSide side;
        const char* band;
    } cases[] = {{LightSide::kTop, "RoundedRect(2, 2, 98, 23, 0, "},
                 {LightSide::kLeft, "RoundedRect(2, 2, 47, 48, 0, "},
                 {LightSide::kBottom, "RoundedRect(2, 27, 98, 48, 0, "},
                 {LightSide::kRight, "RoundedRect(53, 2, 98, 48, 0, "}};
    // The gradient is defined before the band that uses it, and the band comes last so that it
    // lies over the fill and the bevel. With the light at the top it ends at 23, short of the
    // middle line at 25.
    for (const auto& [side, band] : cases) {
        const int glass = 3 << BorderEffect::kGlareShift | static_cast<int>(side) << BorderEffect::kLightSideShift;
        area->rect(0, 0, 100, 50, kBlack, 0xEEEEEE, glass);
        EXPECT_THAT(newRecords(),
                    ElementsAre(StartsWith("LinearGradientColor"), StartsWith("RoundedRect(0, 0, 100, 50"),
                                HasSubstr("0x20ffffff"), StartsWith(band)));
    }
}

TEST_F(SurfaceGeometry, ACylinderIsBrightestAlongItsAxis) {
    area->rect(0, 0, 40, 99, kTransparent, 0x808080, phongLighting(0.5, 0.5, 0.75, 8));
    EXPECT_EQ(area->getPixel(20, 5), area->getPixel(20, 90));
    EXPECT_GT(area->getPixel(20, 50), 0xA0A0A0);
    EXPECT_LT(area->getPixel(1, 50), 0x606060);
}

TEST_F(SurfaceGeometry, ARoundedFrameHidesTheCorners) {
    area->roundedRect(0, 0, 199, 99, 30, 30, 30, 30, 5, kRed, kTransparent, kBlue);
    // This point is past the 5 pixels of straight frame but about 34 from the corner's centre (30,
    // 30), so outside the radius of 30: the frame colour fills it.
    EXPECT_EQ(area->getPixel(6, 6), kRed);
    EXPECT_EQ(area->getPixel(100, 3), kRed);
    EXPECT_EQ(area->getPixel(100, 4), kBlue);
    EXPECT_EQ(area->getPixel(100, 5), kWhite);
}

TEST_F(SurfaceGeometry, ArcsEndExactlyOnTheAxes) {
    // Angles start at the top and run clockwise; 360 and -270 become 0 and 90. The end offsets (0,
    // 10) and (20, 0) must be exact zeros, without rounding residue. The zero radius and the
    // circle ending at x = -1 leave no record.
    area->arc(50, 50, 20, 10, 360, -270, kRed);
    area->arc(50, 50, 0, 10, 0, 90, kRed);
    area->circle(-21, 50, 20, 20, kRed, kRed);
    EXPECT_THAT(newRecords(), ElementsAre(HasSubstr("Arc2, 50, 50, 20, 10, 0, 90, 0, 10, 20, 0, 0xff0000, false")));
}

struct Probe {
    int x, y, color;
};

TEST_F(SurfaceGeometry, RoundShapesKeepTheirEdgesAndFillsApart) {
    constexpr int kOther = 0x123456;
    const struct {
        const char* name;
        void (*draw)(DrawArea&);
        std::vector<Probe> probes;
    } cases[] = {
        {"thick ring, radii reversed",
         [](DrawArea& a) { a.paintRing(50, 50, 15, 15, 45, 45, kRed, kGreen, 6, kBlue, false, false); },
         {{50, 50, kWhite}, {68, 50, kRed}, {80, 50, kBlue}, {92, 50, kRed}, {98, 50, kWhite}}},
        {"disc smaller than its edge",
         [](DrawArea& a) { a.paintRing(50, 50, 2, 2, 0, 0, kRed, kRed, 3, kBlue, false, false); },
         {{50, 50, kRed}}},
        {"sector with four colours",
         [](DrawArea& a) { a.paintRingSector(50, 50, 40, 40, 10, 10, 0, 270, kRed, kGreen, kBlack, kOther, 1, kBlue); },
         {{50, 25, kRed}, {25, 50, kGreen}, {70, 70, kBlue}, {30, 30, kWhite}}},
        {"thick sector with an apex",
         [](DrawArea& a) { a.paintRingSector(50, 50, 45, 45, 0, 0, 0, 90, kOther, kOther, kRed, kOther, 6, kBlue); },
         {{53, 30, kRed}, {70, 47, kRed}, {80, 20, kRed}, {65, 35, kBlue}, {45, 45, kWhite}}},
        {"thick sector with a hub",
         [](DrawArea& a) { a.paintRingSector(50, 50, 45, 45, 12, 12, 270, 180, 0, 0, kRed, 0, 6, kBlue); },
         {{50, 50, kWhite}, {65, 50, kRed}, {78, 50, kBlue}, {53, 80, kRed}, {30, 70, kWhite}}},
        {"lower wall",
         [](DrawArea& a) { a.cylinder(50, 30, 40, 20, 90, 270, 0, 20, kRed, kBlue); },
         {{50, 40, kWhite}, {50, 60, kBlue}, {10, 40, kRed}}},
        {"segment, edge inside",
         [](DrawArea& a) { a.angularColorScale(50, 50, 40, -90, 90, kBlue, kRed, 5); },
         {{50, 7, kWhite}, {50, 12, kRed}, {50, 30, kBlue}, {50, 48, kRed}, {50, 52, kWhite}}},
        {"segment, edge outside",
         [](DrawArea& a) { a.angularColorScale(50, 50, 40, -90, 90, kBlue, kRed, -5); },
         {{50, 8, kRed}, {50, 12, kBlue}, {50, 48, kBlue}, {50, 52, kRed}, {50, 56, kWhite}}},
        {"whole turn",
         [](DrawArea& a) { a.angularColorScale(50, 50, 40, 10, 370, kBlue, kRed, 0); },
         {{50, 12, kBlue}, {50, 88, kBlue}}},
    };
    // Each case gets a fresh canvas, so no earlier paint can satisfy a probe. Probes sit a few
    // pixels inside or outside a border: with radii 15 and 45 and an edge of 6, x = 68 is 18 from
    // the centre and in the inner edge, while x = 92 is 42 out and in the outer one.
    for (const auto& [name, draw, probes] : cases) {
        const Owned<DrawArea> canvas = makeSurface(100, 100, kWhite);
        draw(*canvas);
        for (const auto& [x, y, color] : probes)
            EXPECT_EQ(canvas->getPixel(x, y), color) << name << ' ' << x << ',' << y;
    }
}

// The sanitizers are the judges here.
TEST(SurfaceExtremes, ExtremeArgumentsAreHarmless) {
    const Owned<DrawArea> area = makeSurface(12, 12, kWhite);
    const int sizes[] = {INT_MIN, -1, 0, 3, INT_MAX};
    for (const int a : sizes) {
        for (const int b : sizes) {
            for (const int c : sizes) {
                area->paintRing(5, 5, a, b, b, c, kRed, kRed, c, kBlue, false, a > 0);
                area->paintRing(5, 5, a, a, b, b, kRed, kRed, c, kBlue, false, false);
                area->paintRingSector(5, 5, a, c, b, b, 10, 300, kRed, kRed, kRed, kRed, c, kBlue);
                area->angularColorScale(b, 5, a, 10, 200, kBlue, kRed, c);
                area->roundedRect(a, a, b, b, c, c, 0, 0, c, kRed, kRed, kRed);
                area->paintSurface(a, b, 5, 5, b, c, kRed, kBlue, true);
                // INT_MIN belongs here because the sign of an effect has a meaning and INT_MIN
                // cannot be negated within an int.
                for (const int effect : {INT_MIN, 0x930003, -0x600004, 0x674B3232}) {
                    area->box(a, b, b, c, c, a, b, c, kRed, kBlue, effect);
                }
            }
        }
    }
    // NaN fails every ordered comparison, so it slips through a range test written as "less than"
    // or "greater than"; the other two are too large to convert to an int.
    for (const double odd : {double(NAN), double(INFINITY), 1e300}) {
        area->paintRingSector(5, 5, 30, 30, 0, 0, odd, 10, kRed, kRed, kRed, kRed, 3, kBlue);
        area->angularColorScale(5, 5, 30, odd, 10, kBlue, kRed, 3);
        area->paintSurface(odd, 0, 5, odd, 3, 3, kRed, kBlue, true);
        area->rotate(odd, kWhite, -1, -1, 1, 1);
    }
    EXPECT_EQ(area->getPixels().size(), 12 * 12);
}

}  // namespace
}  // namespace plotwerk::test
