/*
 * Checks how pixels are moved and resampled, from single filter kernels and the Sampler, through
 * scaling, rotation and affine maps on a Canvas, up to the transforms that DrawBMP offers. Sources
 * are tiny, often with numbered pixels, so that an expected result shows where each pixel went.
 * The distortions are tested as plain functions from a target pixel to a source point, whereas an
 * affine map runs from source to target. The last tests go through the whole raster to cover
 * dynamic backgrounds and extreme arguments.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <numeric>
#include <optional>

#include "base/ownership.h"
#include "draw/draw_bmp.h"
#include "raster/resample/affine.h"
#include "raster/resample/distortions.h"
#include "raster/resample/merge.h"
#include "raster/resample/sampler.h"

namespace plotwerk {
namespace {

using Pixels = std::vector<Pixel>;

// A colour that none of the sources contains, so a pixel showing it was filled as background.
constexpr Pixel kBg = 0xABCDEF;
constexpr Pixel kClear = kTransparentPixel;

Bitmap bitmapOf(int width, Pixels pixels) {
    // The height follows from the division, so the number of pixels has to be a multiple of the
    // width.
    Bitmap picture(width, int(pixels.size()) / width);
    picture.pixels = std::move(pixels);
    return picture;
}

/// Pixels 1, 2, 3 and so on.
Bitmap numbered(int width, int height) {
    Bitmap picture(width, height);
    std::iota(picture.pixels.begin(), picture.pixels.end(), 1);
    return picture;
}

WarpOptions optionsFor(int filter, double blur = 1) { return {Paint(kBg), filterFor(filter), blur}; }

TEST(Filters, HaveTheirKnownValues) {
    // One row for each filter code, in the order of the codes, since the code is the index. The
    // second value is read at -0.75 below, so it also covers the negative side of the kernel.
    const double atZeroAndAtThreeQuarters[][2] = {
        {1, 0},       {1, 0.25},          {0.75, 0.28125}, {2.0 / 3, 0.31510}, {1, 0.15625},
        {1, 0.22656}, {8.0 / 9, 0.25608}, {1, 0.30011},    {1, 0.27019},       {0.79788, 0.25904},
        {1, 0.14645}, {1, 0.21473},       {1, 0.06645},    {0.78540, 0.35283},
    };
    for (int code = kBoxFilter; code <= kBesselFilter; ++code) {
        SCOPED_TRACE(code);
        EXPECT_NEAR(filterFor(code).kernel(0), atZeroAndAtThreeQuarters[code][0], 1e-4);
        EXPECT_NEAR(filterFor(code).kernel(-0.75), atZeroAndAtThreeQuarters[code][1], 1e-4);
    }
    for (const int code : {kBSplineFilter, kCatromFilter, kMitchellFilter}) {
        const auto kernel = filterFor(code).kernel;
        // Four points one pixel apart span the whole width of these kernels. Their weights must
        // add up to 1, or an area of one colour would change in brightness when resampled.
        EXPECT_NEAR(kernel(-1.7) + kernel(-0.7) + kernel(0.3) + kernel(1.3), 1, 1e-12) << code;
    }
}

TEST(Sampler, WeighsColourByOpacityAndSeesTransparencyAround) {
    const Bitmap row = bitmapOf(4, {0xFF0000, 0x0000FF, 0xFFFFFF, kClear});
    const struct {
        int filter;
        double x, scale;
        Pixel expected;
    } cases[] = {
        {kBoxFilter, 0.4, 1, 0xFF0000},      {kBoxFilter, 0.5, 1, 0x0000FF},       {kLinearFilter, 0.5, 1, 0x800080},
        {kLinearFilter, 2.5, 1, 0x80FFFFFF}, {kLinearFilter, -0.5, 1, 0x80FF0000}, {kLinearFilter, -1.5, 1, kClear},
        {kLinearFilter, 2.999, 1, kClear},   {kLinearFilter, 1e300, 1, kClear},    {kLinearFilter, 1, 1e12, kClear},
        {kBoxFilter, 1, 255, 0xFCAA55AA},  // Three pixels out of 255.
    };
    for (const auto& c : cases) {
        // The difference of the pointers is the position of the failing case in the table.
        EXPECT_EQ(Sampler(row, filterFor(c.filter)).sampleFiltered(c.x, 0, c.scale, 1), c.expected) << &c - cases;
    }
}

TEST(Scaling, InterpolatesFromTheTopLeftPixel) {
    const struct {
        Pixels source, expected;
    } cases[] = {
        {{0, 0xFFFFFF}, {0, 0x808080, 0xFFFFFF, 0xFFFFFF}},
        {{0, 90, 0, 180}, {30, 68}},
        {{0x80123456, kClear}, {0x80123456, kClear}},
        {{0xFFFFFF, kClear}, {0xFFFFFF, 0x80808080, kClear, kClear}},
    };
    for (const auto& c : cases) {
        const int from = int(c.source.size()), to = int(c.expected.size());
        Canvas row(Bitmap(to, 1)), column(Bitmap(1, to));
        // Each case runs once along a row and once down a column, as both axes must give the same
        // values.
        scaleInto(bitmapOf(from, c.source), row, 0, 0, to, -1);
        scaleInto(bitmapOf(1, c.source), column, 0, 0, -1, to);
        EXPECT_EQ(row.bitmap().pixels, c.expected);
        EXPECT_EQ(column.bitmap().pixels, c.expected);
    }
}

TEST(Scaling, ACutCopyShowsTheSamePixelsAsAWholeOne) {
    Canvas whole(Bitmap(9, 7)), cut(Bitmap(3, 3));
    scaleInto(numbered(20, 4), whole, 0, 0, 9, 7);
    scaleInto(numbered(20, 4), cut, -4, -2, 9, 7);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(cut.bitmap().at(i % 3, i / 3), whole.bitmap().at(i % 3 + 4, i / 3 + 2));
    // The picture is huge and its right edge lies at INT_MIN + 9 + INT_MAX = 8, just past the
    // canvas. Pixel (2, 2) therefore shows the end of the first source row, provided that the sums
    // don't overflow.
    scaleInto(numbered(2, 2), cut, INT_MIN + 9, -5, INT_MAX, INT_MAX);
    EXPECT_EQ(cut.bitmap().at(2, 2), 2u);
}

TEST(RotatedMerge, PlacesRightAnglesExactly) {
    const struct {
        double angle;
        Pixels expected;
    } cases[] = {
        {0.05, {0, 0, 0, 0, 1, 2, 0, 3, 4}},
        {90, {0, 2, 4, 0, 1, 3, 0, 0, 0}},
        {540, {4, 3, 0, 2, 1, 0, 0, 0, 0}},
        {-90, {0, 0, 0, 3, 1, 0, 4, 2, 0}},
        {NAN, Pixels(9)},
    };
    for (const auto& c : cases) {
        Canvas canvas(Bitmap(3, 3, 0));
        rotateInto(numbered(2, 2), canvas, 0.6, 1.4, c.angle);
        EXPECT_EQ(canvas.bitmap().pixels, c.expected) << c.angle;
    }
}

TEST(RotatedMerge, KeepsTheAreaAndTurnsAnticlockwiseInEveryQuadrant) {
    for (const double angle : {30, 120, 210, 300}) {
        Canvas canvas(Bitmap(70, 70));
        rotateInto(Bitmap(30, 10, 0xFF0000), canvas, 35, 35, angle);
        double area = 0;
        // Adds up opacity, so pixels partly covered along the slanted edges count by their share.
        // The total should be 30 * 10.
        for (const Pixel pixel : canvas.bitmap().pixels) area += (255 - transparencyOf(pixel)) / 255.0;
        EXPECT_NEAR(area, 300, 3) << angle;
        const double cos = std::cos(toRadians(angle)), sin = std::sin(toRadians(angle));
        // Follows the source point 25 to the right and 5 down, well inside the shape, as y grows
        // downwards. At 30 degrees it lands on (59, 27), and a turn the other way would put it
        // elsewhere.
        EXPECT_EQ(canvas.bitmap().at(roundToInt(35 + 25 * cos + 5 * sin), roundToInt(35 - 25 * sin + 5 * cos)),
                  0xFF0000u);
    }
}

TEST(Affine, MovesWholePixelsWhateverTheClip) {
    const struct {
        AffineMap map;
        int filter;
        Pixels expected;
    } cases[] = {
        {{0.9999996, 0, 1, 0, 1, 1}, kBoxFilter, {kBg, kBg, kBg, kBg, 1, 2}},
        {{1, 0, 1e300, 0, 1, 0}, kBoxFilter, Pixels(6, kBg)},
        {{1, 0, 0, 0, -1, 1}, kSincFilter, {4, 5, 6, 1, 2, 3}},
        {{-1, 0, 2, 0, 1, 0}, kSincFilter, {3, 2, 1, 6, 5, 4}},
        {{-1, 0, 2, 0, -1, 1}, kLinearFilter, {6, 5, 4, 3, 2, 1}},
        {{-1, 0, 1, 0, -1, 1}, kLinearFilter, {5, 4, kBg, 2, 1, kBg}},
        {{0, 1, 0, -1, 0, 2}, kLinearFilter, {3, 6, kBg, 2, 5, kBg}},
        {{0, -1, 1, 1, 0, 0}, kLinearFilter, {4, 1, kBg, 5, 2, kBg}},
        {{0, 1, 0.5, -1, 0, 1.5}, kLinearFilter, {2, 5, kBg, 1, 4, kBg}},  // About the centre: half a pixel off.
        {{1, 2, 0, 2, 4, 0}, kLinearFilter, {1, 2, 3, 4, 5, 6}},
        {{NAN, 0, 0, 0, 1, 0}, kLinearFilter, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases) {
        Canvas canvas(numbered(3, 2));
        // The corners are inclusive, so this clip holds a single pixel. The expected results still
        // cover the whole picture.
        canvas.setClip(0, 0, 0, 0);
        applyAffine(canvas, c.map, optionsFor(c.filter));
        EXPECT_EQ(canvas.bitmap().pixels, c.expected) << &c - cases;
    }
}

TEST(Affine, ResamplesOnlyInsideTheClip) {
    Canvas canvas(bitmapOf(5, {10, 20, 40, 80, 160}));
    canvas.setClip(0, 0, 3, 0);
    applyAffine(canvas, {2, 0, 1, 0, 1, 0}, optionsFor(kLinearFilter, 0.5));
    // Target x is 2 * x + 1, so pixel 2 falls on source 0.5 and mixes 10 and 20, while pixel 0
    // falls on -0.5 and becomes background. Pixel 4 is outside the clip and keeps 160.
    EXPECT_EQ(canvas.bitmap().pixels, (Pixels{kBg, 10, 15, 20, 160}));
}

TEST(Affine, AWideFilterSoftensEvenTheIdentity) {
    Canvas canvas(Bitmap(5, 5, 0));
    canvas.bitmap().at(2, 2) = 160;
    applyAffine(canvas, {1, 0, 0, 0, 1, 0}, optionsFor(kQuadraticFilter));
    // The quadratic kernel weighs 0.75 at the centre and 0.125 one pixel away: 160 * 0.75 * 0.75 =
    // 90, and for the neighbour 160 * 0.125 * 0.75 = 15.
    EXPECT_EQ(canvas.bitmap().at(2, 2), 90u);
    EXPECT_EQ(canvas.bitmap().at(1, 2), 15u);
}

TEST(Distortions, MapTargetPixelsToTheirSources) {
    const Size size{10, 10};
    const SphereTransform sphere(size, 10, 10), largeSphere(size, 20, 20), noSphere(size, 0, 0);
    const CylinderTransform upright(size, Upright::Yes, 8), lying(size, Upright::No, 8);
    const TriangleTransform up(size, Upright::Yes, -1), down(size, Upright::Yes, -4), flat(size, Upright::Yes, 0);
    const TriangleTransform left(size, Upright::No, -4), right(size, Upright::No, -1);
    const WaveTransform sine(size, {4, 2, 0, 0, false}), sideways(size, {4, 2, 90, 90, false});
    const WaveTransform pushed(size, {8, 4, 0, 0, true});
    const struct {
        const XYTransform& transform;
        Point target;
        std::optional<SourcePoint> source;
    } cases[] = {
        {sphere, {5, 5}, {{5, 5}}},
        {sphere, {1, 1}, {}},
        {sphere, {7, 2}, {{6.66667, 2.95167}}},
        {largeSphere, {5, 9}, {{5, 8.92970}}},
        {noSphere, {5, 5}, {}},
        {upright, {7, 3}, {{6.66667, 3}}},
        {upright, {0, 3}, {}},
        {lying, {3, 7}, {{3, 6.66667}}},
        {up, {1, 0}, {{5, 0, 10, 1}}},
        {up, {3, 5}, {{1, 5, 2, 1}}},
        {down, {3, 2}, {{1, 2, 2, 1}}},
        {down, {5, 5}, {}},
        {flat, {5, 5}, {}},
        {left, {6, 0}, {{6, 5, 1, 10}}},
        {left, {5, 5}, {}},
        {right, {5, 3}, {{5, 1, 1, 2}}},
        {sine, {5, 6}, {{5, 4}}},
        {sideways, {5, 4}, {{3, 4}}},
        {pushed, {3, 1}, {{1, 1}}},
        {pushed, {7, 1}, {{9, 1}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(&c - cases);
        const SourcePoint p = c.transform.transform(c.target.x, c.target.y);
        // A negative coordinate is how a transform says that the target pixel has no source.
        ASSERT_EQ(p.x >= 0 && p.y >= 0, c.source.has_value());
        if (!c.source) continue;
        EXPECT_NEAR(p.x, c.source->x, 1e-4);
        EXPECT_NEAR(p.y, c.source->y, 1e-4);
        EXPECT_EQ(p.scaleX, c.source->scaleX);
        EXPECT_EQ(p.scaleY, c.source->scaleY);
    }
}

TEST(RasterTransforms, ResolveADynamicBackgroundAtEachPixel) {
    // The box filter can move whole pixels, while the quadratic one has to resample even then, so
    // both ways of filling the background are run.
    for (const int filter : {kBoxFilter, kQuadraticFilter}) {
        const Owned<DrawBMP> raster(DrawBMP::create(nullptr, nullptr));
        raster->setSize(4, 2, kWhite);
        raster->zoneColor(kDynamicColorBase, /*byY=*/true, 0, 0x0000FF, 0xFF0000);
        // Moves the picture two columns to the right, which leaves column 0 to the background. Its
        // two rows must differ, so the colour can't be looked up just once.
        raster->affineTransform({1, 0, 2, 0, 1, 0}, kDynamicColorBase, filter, 1);
        EXPECT_EQ(raster->getPixel(0, 0), 0xFF0000);
        EXPECT_EQ(raster->getPixel(0, 1), 0x0000FF);
    }
}

TEST(RasterTransforms, LeaveOnlyColoursWhateverTheArguments) {
    const Owned<DrawBMP> raster(DrawBMP::create(nullptr, nullptr));
    raster->setSize(6, 5, kWhite);
    for (const double real : {0.0, -3.0, 1e9, 1e300, double(INFINITY), double(NAN)}) {
        // The same number serves as a size and as a filter code, so codes that no filter has are
        // covered too.
        for (const int whole : {INT_MIN, 0, 7, INT_MAX}) {
            raster->setBgColor(kWhite);
            // The raster isn't cleared between rounds, so each transform works on whatever the
            // previous one left.
            raster->shearTransform(real, 0.5, kBackgroundColor, whole, real);
            raster->affineTransform({real, 1, real, -1, 0, 0}, kWhite, whole, 1);
            raster->sphereTransform(whole, whole, kWhite, whole, real);
            raster->hCylinderTransform(whole, kWhite, whole, 1);
            raster->hTriangleTransform(whole, kWhite, whole, real);
            raster->waveTransform(whole, real, real, 0, whole > 7, kBackgroundColor, whole, 1);
            for (const int pixel : raster->getPixels()) ASSERT_TRUE(isPlainPixel(colorBits(pixel)));
        }
    }
}

}  // namespace
}  // namespace plotwerk
