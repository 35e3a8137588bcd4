/*
 * Checks the flat C functions for drawing by reading back pixels and output bytes. Tables of small
 * functions pair the primitives with the kinds of colour, and the transforms with the filter
 * numbers, so a new entry in a table is tested against the whole other side. The drawing tests
 * meet at (20, 20), the middle of the 41 by 41 surface. `Surface` owns an area and frees it
 * through the C function, whereas the chart in the output test is destroyed by hand.
 */
#include "plotwerk/draw.h"

#include "plotwerk/chart.h"
#include "plotwerk/xy_chart.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "support/system.h"

namespace plotwerk::test {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;
// Passed as the colour argument before the one under test, so that the middle pixel depends on the
// tested colour alone. The cast is needed because the value exceeds the positive range of `int`.
constexpr int kNone = static_cast<int>(0xFF000000);
// Pairs of position and colour. It stays red from 0 to 200 and fades to white only from there to
// 256, so a pixel need not lie exactly at the start to be red.
constexpr int kMostlyRed[] = {0, kRed, 200, kRed, 256, kWhite};

using Surface = std::unique_ptr<DrawArea, decltype(&CDrawArea_destroy)>;

// An odd side gives the surface a true middle pixel, with 20 pixels on either side of it.
Surface makeSurface(int bgColor) {
    Surface area(CDrawArea_create(), CDrawArea_destroy);
    CDrawArea_setSize(area.get(), 41, 41, bgColor);
    return area;
}

/// Every kind of colour, each made so that it paints red at (20, 20).
int (*const kColorMakers[])(DrawArea*) = {
    [](DrawArea*) { return kRed; },
    [](DrawArea* a) { return CDrawArea_setColorTable(a, &kRed, 1, 9), static_cast<int>(0xFFFF0009); },
    [](DrawArea* a) { return CDrawArea_patternColor(a, &kRed, 1, 1, 0, 0); },
    [](DrawArea* a) { return CDrawArea_dashLineColor(a, kRed, 0xFF01); },
    [](DrawArea* a) { return CDrawArea_gradientColor(a, 30, 0, 40, 0, kRed, kWhite); },
    [](DrawArea* a) { return CDrawArea_radialGradientColor2(a, 20, 20, 30, 30, kMostlyRed, 6, false); },
    [](DrawArea* a) { return CDrawArea_gradientColor2a(a, kMostlyRed, 0, 1, 0, 0); },
};

/// Every primitive, each placed so that it covers (20, 20).
void (*const kPrimitives[])(DrawArea*, int) = {
    [](DrawArea* a, int c) { CDrawArea_pixel(a, 20, 20, c); },
    [](DrawArea* a, int c) { CDrawArea_fill(a, 0, 0, c); },
    [](DrawArea* a, int c) { CDrawArea_hline(a, 10, 30, 20, c); },
    [](DrawArea* a, int c) { CDrawArea_vline(a, 10, 30, 20, c); },
    [](DrawArea* a, int c) { CDrawArea_line(a, 10, 10, 30, 30, c, 5); },
    [](DrawArea* a, int c) { CDrawArea_arc(a, 20, 120, 100, 100, 300, 60, c); },
    [](DrawArea* a, int c) { CDrawArea_rect(a, 10, 10, 30, 30, kNone, c, 2); },
    [](DrawArea* a, int c) { CDrawArea_surface(a, 10, 25, 25, 25, 10, 10, kNone, c); },
    [](DrawArea* a, int c) { CDrawArea_circle(a, 20, 20, 9, 5, kNone, c); },
    [](DrawArea* a, int c) { CDrawArea_sector(a, 10, 20, 20, 20, 45, 135, kNone, c); },
    [](DrawArea* a, int c) { CDrawArea_cylinder(a, 20, 5, 15, 5, 90, 270, 0, 20, kNone, c); },
    [](DrawArea* a, int c) { CDrawArea_ring(a, 5, 20, 20, 20, 10, 10, kNone, c); },
    [](DrawArea* a, int c) { CDrawArea_ringSector(a, 5, 20, 20, 20, 10, 10, 45, 135, kNone, c); },
    [](DrawArea* a, int c) {
        // At y = 20 this triangle reaches from x = 12.5 to 27.5, so the middle pixel lies well
        // inside. The integer version below has the same corners.
        const double x[] = {5, 35, 20}, y[] = {5, 5, 35};
        CDrawArea_polygon(a, x, 3, y, 3, kNone, c);
    },
    [](DrawArea* a, int c) {
        const int x[] = {5, 35, 20}, y[] = {5, 5, 35};
        CDrawArea_polygon2(a, x, 3, y, 3, kNone, c);
    },
};

TEST(FlatDraw, EveryPrimitiveTakesEveryKindOfColour) {
    for (std::size_t p = 0; p < std::size(kPrimitives); ++p) {
        for (std::size_t c = 0; c < std::size(kColorMakers); ++c) {
            // A new white surface for each pair, because paint left by an earlier primitive would
            // hide one that draws nothing.
            const Surface area = makeSurface(kWhite);
            // The colour is made on the area that then paints with it, as the makers register
            // tables, patterns and gradients there. The linear gradient begins at x = 30, so the
            // pixel at 20 lies before it and is plain red.
            kPrimitives[p](area.get(), kColorMakers[c](area.get()));
            EXPECT_EQ(CDrawArea_getPixel(area.get(), 20, 20), kRed) << "primitive " << p << ", colour " << c;
        }
    }
}

TEST(FlatDraw, TransformsUncoverTheBackgroundWithEveryFilter) {
    void (*const transforms[])(DrawArea*, int, int) = {
        [](DrawArea* a, int bg, int f) { CDrawArea_move(a, -9.5, 0, bg, f, 1); },
        [](DrawArea* a, int bg, int f) { CDrawArea_rotate(a, 45, bg, -1, -1, f, 1); },
        [](DrawArea* a, int bg, int f) { CDrawArea_affineTransform(a, 0.5, 0, 10, 0, 0.5, 10, bg, f, 1); },
        [](DrawArea* a, int bg, int f) { CDrawArea_sphereTransform(a, 26, 26, bg, f, 1); },
        [](DrawArea* a, int bg, int f) { CDrawArea_hCylinderTransform(a, 26, bg, f, 1); },
        [](DrawArea* a, int bg, int f) { CDrawArea_vCylinderTransform(a, 26, bg, f, 1); },
    };
    for (std::size_t t = 0; t < std::size(transforms); ++t) {
        for (int filter = 0; filter < 14; ++filter) {
            const Surface area = makeSurface(kRed);
            // Half of white is 255 / 2 = 127, or 0x7F in each channel. Starting from a pattern
            // instead of a plain white also tests that the background may be a colour that has to
            // be looked up.
            const int grey = CDrawArea_halfColor(area.get(), CDrawArea_patternColor(area.get(), &kWhite, 1, 1, 0, 0));
            transforms[t](area.get(), grey, filter);
            // The corner has to show the new background and the middle the old red, which rules
            // out both a transform that does nothing and one that wipes the surface.
            EXPECT_EQ(CDrawArea_getPixel(area.get(), 0, 0), 0x7F7F7F) << "transform " << t << ", filter " << filter;
            EXPECT_EQ(CDrawArea_getPixel(area.get(), 20, 20), kRed) << "transform " << t << ", filter " << filter;
        }
    }
}

TEST(FlatDraw, MemoryOutputsHoldTheBytesOfTheFiles) {
    const Surface area = makeSurface(kWhite);
    // The merged surface is a temporary that is destroyed at the end of this statement, so the
    // outputs below also rely on the area not needing it any longer.
    CDrawArea_merge(area.get(), makeSurface(kRed).get(), 20, 20, 7, 128);
    // For the file, the name's ending is the only sign of the format. The JPEG function takes one
    // more argument, so a lambda brings it to the common signature; its 80 has to match what the
    // file output uses.
    const std::pair<const char*, bool (*)(DrawArea*, const char**, int*)> outputs[] = {
        {"flat.png", CDrawArea_outPNG2},
        {"flat.gif", CDrawArea_outGIF2},
        {"flat.bmp", CDrawArea_outBMP2},
        {"flat.wbmp", CDrawArea_outWMP2},
        {"flat.agf", CDrawArea_outAGF2},
        {"flat.jpg",
         [](DrawArea* a, const char** data, int* length) { return CDrawArea_outJPG2(a, data, length, 80); }},
    };
    for (const auto& [name, outToMemory] : outputs) {
        const std::string path = scratchPath(name);
        const char* data = nullptr;
        int length = 0;
        ASSERT_TRUE(CDrawArea_out(area.get(), path.c_str())) << name;
        ASSERT_TRUE(outToMemory(area.get(), &data, &length)) << name;
        // Built with the length, because the image bytes may contain zeros that would end a C
        // string early.
        EXPECT_EQ(std::string(data, length), readFile(path)) << name;
        // A caller may want only the one or the other, or just whether there are bytes.
        int lengthAlone = 0;
        EXPECT_TRUE(outToMemory(area.get(), nullptr, &lengthAlone)) << name;
        EXPECT_EQ(lengthAlone, length) << name;
        EXPECT_TRUE(outToMemory(area.get(), &data, nullptr)) << name;
        EXPECT_TRUE(outToMemory(area.get(), nullptr, nullptr)) << name;
    }
}

TEST(FlatDraw, ChartOutputsToMemoryTakeNullResultPointers) {
    XYChart* chart = CXYChart_create(120, 80, kWhite, -1, 0);
    // The C interface has no implicit conversion to the base class. Both pointers mean the same
    // chart, so the one `CBaseChart_destroy` ends it.
    BaseChart* base = XYChart2BaseChart(chart);
    const char* data = nullptr;
    int length = 0;
    EXPECT_TRUE(CBaseChart_makeChart2(base, 0, nullptr, nullptr));
    EXPECT_TRUE(CBaseChart_makeChart2(base, 7, nullptr, &length));
    EXPECT_GT(length, 0);
    EXPECT_TRUE(CBaseChart_makeChart2(base, 5, &data, nullptr));
    EXPECT_NE(data, nullptr);
    CBaseChart_destroy(base);

    const Surface area = makeSurface(kWhite);
    ASSERT_TRUE(CDrawArea_outPNG2(area.get(), nullptr, nullptr));
    // The reads below find the output by this key, so the test stops here if storing fails. The
    // last call gives the reference back.
    ASSERT_TRUE(CDrawArea_cacheOutput(area.get(), "flat-null-pointers"));
    CChart_getCache("flat-null-pointers", nullptr, nullptr);
    CChart_getCache("flat-null-pointers", nullptr, &length);
    EXPECT_GT(length, 0);
    CChart_deRefCache("flat-null-pointers", 0);
}

TEST(FlatDraw, ReducingColoursLeavesAsManyAsAsked) {
    struct Reduction {
        int left, right, colorCount;
    };
    for (const auto [left, right, colorCount] : {Reduction{0x000000, 0xFFFFFF, 2}, Reduction{0x000080, 0xFFC000, 3}}) {
        Surface area(CDrawArea_create(), CDrawArea_destroy);
        CDrawArea_setSize(area.get(), 64, 16, kWhite);
        for (int x = 0; x < 64; ++x) {
            // Blends one channel linearly over the 64 columns: x = 0 gives `left`, x = 63 gives
            // `right`. From black to white, column 21 gets 255 * 21 / 63 = 85.
            const auto mix = [&](int shift) {
                return ((left >> shift & 255) * (63 - x) + (right >> shift & 255) * x) / 63;
            };
            CDrawArea_vline(area.get(), 0, 15, x, mix(16) << 16 | mix(8) << 8 | mix(0));
        }
        EXPECT_EQ(CDrawArea_reduceColors(area.get(), colorCount, false), colorCount);
        std::set<int> colors;
        // The columns were drawn in one colour each from top to bottom, so a single row is enough
        // to sample the whole blend.
        for (int x = 0; x < 64; ++x) colors.insert(CDrawArea_getPixel(area.get(), x, 8));
        EXPECT_EQ(int(colors.size()), colorCount) << std::hex << left << " to " << right;
    }
}

}  // namespace
}  // namespace plotwerk::test
