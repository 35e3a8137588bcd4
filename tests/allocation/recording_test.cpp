// A program of its own, because it replaces the global allocation functions to count their calls.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <new>
#include <vector>

#include "base/alignment.h"
#include "base/color.h"
#include "base/ownership.h"
#include "chart/chart.h"
#include "chart/xy_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_layer.h"
#include "draw/draw_area.h"
#include "layers/data_set.h"
#include "layers/line/line_layer.h"
#include "script/method_table.h"
#include "support/system.h"
#include "text/box/text_box.h"
#include "threed/scatter/threed_scatter_chart.h"

namespace {
// Per thread, so that allocations elsewhere do not disturb a test. The constant initial values
// matter too: `operator new` may run before `main`, when nothing has been set up dynamically.
thread_local int allocationCount = 0;
// A high-water mark. Tests set it back to 0 just before the step that they measure, so that
// building the chart does not count.
thread_local std::size_t largestAllocation = 0;
// A running sum that `operator delete` does not reduce: it tells how much was requested, not how
// much is held.
thread_local std::size_t allocatedBytes = 0;
}  // namespace

// The one place that counts. The throwing form below calls it, and the standard array forms end up
// in one of the two, so a request is counted once. Memory taken directly from `malloc` does not
// show up.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocationCount;
    largestAllocation = std::max(largestAllocation, size);
    allocatedBytes += size;
    // `malloc(0)` may return null, which would read as a failed allocation.
    return std::malloc(size ? size : 1);
}

void* operator new(std::size_t size) {
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

// Not inlined, or the compiler takes free() after new for a mismatch.
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace plotwerk {
namespace {

// A list that doubles its storage reaches 5000 entries in about 13 steps, since 2^13 = 8192. The
// limit of 40 leaves room for several such lists, while one allocation per call would come to
// 5000.
TEST(Recording, AllocatesOnlyToGrowTheList) {
    constexpr int kRounds = 5000;
    constexpr int kMostDoublings = 40;
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(200, 100, 0xFFFFFF);
    const Owned<DrawArea> symbol(area->createSubDrawArea(7, 7));
    // The colours are made before counting starts, so that only the drawing calls are measured.
    const int dashed = area->dashLineColor(0xFF0000, 0x505);
    const int gradient = area->gradientColor(0, 0, 200, 0, 0xFF0000, 0x0000FF);
    const double x[] = {10, 90, 50};
    const double y[] = {10, 20, 80};

    const std::pair<const char*, std::function<void(int)>> cases[] = {
        {"line", [&](int at) { area->line(at, 0, 150, 90, dashed, 2); }},
        {"joined line", [&](int at) { area->polyLine(at, at, at + 1, at + 1, 0, 2); }},
        {"rectangle", [&](int at) { area->rect(at, 5, 150, 90, 0, gradient, 0); }},
        {"polygon", [&](int) { area->exactPolygon(x, y, gradient); }},
        {"circle", [&](int at) { area->circle(at, 50, 9, 9, 0, 0x00FF00); }},
        {"merge", [&](int at) { area->merge(symbol.get(), at, 50, kTopLeft, 0); }}};
    for (const auto& [name, record] : cases) {
        // Taken anew for each case, after the `std::function` objects exist. The area is shared,
        // so its contents keep growing from case to case.
        const int before = allocationCount;
        // The argument runs from 0 to 89 and starts again. For the joined line, a segment
        // therefore begins where the one before it ended, except at the wrap from 89 to 0.
        for (int round = 0; round < kRounds; ++round) record(round % 90);
        EXPECT_LT(allocationCount - before, kMostDoublings) << name;
    }
    // Shows that the replaced operators are in use; with a dead counter the limits above would
    // hold for nothing.
    EXPECT_GT(allocationCount, 0);
}

TEST(ColorLists, ReuseTheirBuffersAndMayResolveTheirOwnResult) {
    constexpr int kRounds = 1000;
    constexpr int kFirstGrowths = 4;
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(20, 20, 0xFFFFFF);
    const int palette[] = {0x112233, 0x445566};
    area->setColorTable(palette, 2, kPalette + 8);
    // The first two refer to the table set above and resolve to its entries, 0x112233 and
    // 0x445566; the third is a plain colour and stays.
    const int references[] = {kPalette + 8, kPalette + 9, 0x778899};
    const int resolved[] = {0x112233, 0x445566, 0x778899};
    // Positions alternate with colours. The positions 0 and 256 have to come back unchanged, and
    // only the colours between them are resolved.
    const int gradient[] = {0, kPalette + 8, 256, kPalette + 9};
    const int resolvedGradient[] = {0, 0x112233, 256, 0x445566};

    const int before = allocationCount;
    for (int round = 0; round < kRounds; ++round) {
        const IntArray colors = area->getARGBColors(3, references);
        // The previous result as the next input.
        EXPECT_TRUE(std::ranges::equal(area->getARGBColors(colors.size(), colors.begin()), resolved));
        EXPECT_TRUE(std::ranges::equal(area->getARGBGradient(4, gradient), resolvedGradient));
    }
    // The loop makes 3000 calls, so fewer than four allocations means that the buffers grow at the
    // start and are then reused.
    EXPECT_LT(allocationCount - before, kFirstGrowths);
}

TEST(ScriptNames, AreFoundThroughTheBaseClassesWithoutAllocating) {
    // Fetched before the counter is read, so that building the table on first use would not count
    // as part of a lookup.
    const script::MethodTable& table = script::scriptAPIDefinition();
    // One level up, and two (a surface chart is a 3-D chart, which is a chart).
    for (const char* name : {"XYChart.setSize", "SurfaceChart.setSize"}) {
        const int before = allocationCount;
        // The inherited name has to lead to the very entry of the base class, not to an equal
        // copy.
        EXPECT_EQ(table.find(name), table.find("BaseChart.setSize")) << name;
        EXPECT_EQ(allocationCount, before) << name;
    }
    // The search through the base classes has to end in null when none of them knows the name.
    EXPECT_EQ(table.find("SurfaceChart.noSuchMethod"), nullptr);
}

// The picture of a symbol would need gigabytes; the page, a few hundred kilobytes.
TEST(Rasters, BuildNoMoreOfASymbolThanThePageShows) {
    // 1,920,000 bytes. A symbol of 20000 by 20000 pixels would take 400,000,000 even at one byte a
    // pixel, so the limit separates the two cases clearly.
    constexpr std::size_t kPageSized = 300 * 200 * 4 * 8;
    const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFFF, -1, 0));
    chart->addTitle("Label <*img=@glassSphere,size=20000,color=FF0000*>");
    const double x[] = {0, 1};
    chart->addScatterLayer(DoubleArray(x, 2), DoubleArray(x, 2), "", static_cast<SymbolType>(kSolidSphereShape), 20000,
                           0x0000FF, -1);
    largestAllocation = 0;
    // The output must not be empty, or a chart that failed early would pass the memory check
    // below.
    EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
    EXPECT_LT(largestAllocation, kPageSized);
}

// A legend icon shows the layer's symbol at its own size, so it too builds only what the page shows of it. The size
// is one whose whole image the raster could still hold.
TEST(Rasters, BuildNoMoreOfALegendIconThanThePageShows) {
    constexpr std::size_t kPageSized = 300 * 200 * 4 * 8;
    // 5001 * 5001 is about 25 million pixels, at one byte each already 13 times the limit.
    constexpr int kSize = 5001;
    static constexpr double kValues[] = {1, 2};
    // Static, because the lambdas below become plain function pointers and so cannot capture
    // anything.
    static const DoubleArray data(kValues, 2);
    const std::pair<const char*, BaseChart* (*)()> cases[] = {
        {"xy",
         [] {
             // The raw pointer passes to the `Owned` in the loop. The cast at the end gives the
             // lambda the exact return type that the function pointer needs.
             XYChart* chart = XYChart::create(300, 200, 0xFFFFFF, -1, 0);
             chart->addScatterLayer(data, data, "big", static_cast<SymbolType>(kCircleShape), kSize, 0xFF0000, -1);
             return static_cast<BaseChart*>(chart);
         }},
        {"polar",
         [] {
             PolarChart* chart = PolarChart::create(300, 200, 0xFFFFFF);
             chart->addLineLayer(data, 0xFF0000, "big")->setDataSymbol(kSquareShape, kSize);
             return static_cast<BaseChart*>(chart);
         }},
        {"3-D scatter",
         [] {
             ThreeDScatterChart* chart = ThreeDScatterChart::create(300, 200, 0xFFFFFF);
             chart->addScatterGroup(data, data, data, "big", kSquareShape, kSize, 0xFF0000);
             return static_cast<BaseChart*>(chart);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const Owned<BaseChart> chart(make());
        chart->addLegend(250, 20);
        largestAllocation = 0;
        EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
        EXPECT_LT(largestAllocation, kPageSized);
    }
}

// Turned, the text's sheet would need gigabytes too, whether the block or the box turns it.
TEST(Rasters, BuildNoMoreOfATurnedTextThanThePageShows) {
    constexpr std::size_t kPageSized = 300 * 200 * 4 * 8;
    const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFFF, -1, 0));
    // Here the box turns the text; in the next two lines the block inside it does, once at an
    // oblique angle and once by an exact quarter turn.
    chart->addTitle("Label <*img=@glassSphere,size=20000,color=FF0000*>")->setFontAngle(30);
    chart->addText(20, 20, "<*block,angle=135*>Label <*img=@circle,size=30000,color=0000FF*>");
    chart->addText(40, 40, "<*block,angle=90*><*img=@square,size=30000,color=00FF00*>");
    largestAllocation = 0;
    EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
    EXPECT_LT(largestAllocation, kPageSized);
}

// Enlarged whole, the image would need gigabytes, wherever it comes from.
TEST(Rasters, BuildNoMoreOfAnEnlargedImageThanThePageShows) {
    constexpr std::size_t kPageSized = 300 * 200 * 4 * 8;
    const std::string file = test::scratchPath("small.png");
    const Owned<DrawArea> picture(DrawArea::create());
    picture->setSize(10, 10, 0xFF0000);
    picture->circle(5, 5, 3, 3, 0x0000FF, 0x0000FF);
    // An assertion that stops the test, because the charts below read this file.
    ASSERT_TRUE(picture->outPNG(file.c_str()));
    for (const std::string& source : {file, "*" + file}) {
        const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFFF, -1, 0));
        // Placed off the corner, so that the page shows a part from within the enlarged image. The
        // next text is turned and gives only a width.
        chart->addText(-100, -100, ("<*img=" + source + ",width=30000,height=30000*>").c_str());
        chart->addText(20, 20, ("<*block,angle=30*><*img=" + source + ",width=30000*>").c_str());
        largestAllocation = 0;
        EXPECT_FALSE(chart->makeChart(kPngOutput).empty()) << source;
        EXPECT_LT(largestAllocation, kPageSized) << source;
    }
}

// A legend key shows the symbol of its data whole; of one far larger than the page only a part can show.
TEST(Rasters, BuildNoMoreOfALegendKeyThanThePageShows) {
    constexpr std::size_t kPageSized = 300 * 200 * 4 * 8;
    const double values[] = {1, 2};
    // Six numbers for three corners: (0, 0), (1000, 0) and (500, 1000).
    const int triangle[] = {0, 0, 1000, 0, 500, 1000};
    // `std::function` converts the returned pointer to `BaseChart*` itself, so these lambdas need
    // no cast and may capture the local arrays.
    const std::pair<const char*, std::function<BaseChart*()>> cases[] = {
        {"scatter",
         [&] {
             XYChart* chart = XYChart::create(300, 200, 0xFFFFFF, -1, 0);
             chart->addScatterLayer(DoubleArray(values, 2), DoubleArray(values, 2), "key",
                                    static_cast<SymbolType>(kCircleShape), 30000, 0xFF0000, -1);
             return chart;
         }},
        {"line with a polygon",
         [&] {
             XYChart* chart = XYChart::create(300, 200, 0xFFFFFF, -1, 0);
             chart->addLineLayer(DoubleArray(values, 2), 0xFF0000, "key", 0)
                 ->getDataSet(0)
                 ->setDataSymbol4(IntArray(triangle, 6), 30000, 0xFF0000, -1);
             return chart;
         }},
        {"polar",
         [&] {
             PolarChart* chart = PolarChart::create(300, 200, 0xFFFFFF, -1, 0);
             chart->addLineLayer(DoubleArray(values, 2), 0xFF0000, "key")->setDataSymbol(kGlassSphereShape, 30000);
             return chart;
         }},
        {"3-D scatter",
         [&] {
             ThreeDScatterChart* chart = ThreeDScatterChart::create(300, 200, 0xFFFFFF, -1, 0);
             chart->addScatterGroup(DoubleArray(values, 2), DoubleArray(values, 2), DoubleArray(values, 2), "key",
                                    kGlassSphereShape, 30000);
             return chart;
         }},
    };
    for (const auto& [name, make] : cases) {
        const Owned<BaseChart> chart(make());
        chart->addLegend(10, 10);
        largestAllocation = 0;
        EXPECT_FALSE(chart->makeChart(kPngOutput).empty()) << name;
        EXPECT_LT(largestAllocation, kPageSized) << name;
    }
}

// Each part would be as large as the page; the image once, less than a few of them.
TEST(Rasters, StampTheWholeImageOfASymbolThatIsPaintedOften) {
    constexpr int kPoints = 2000;
    // 24,000,000 bytes, a hundred times 300 * 200 * 4. A page-sized part for each of 2000 points
    // would take twenty times that. The whole image has 301 * 301 = 90,601 pixels, about one and a
    // half pages.
    constexpr std::size_t kPages = 300 * 200 * 4 * 100;
    std::vector<double> x, y;
    for (int i = 0; i < kPoints; ++i) {
        // Spreads the points over a grid of 50 columns and 40 rows, so no two coincide.
        x.push_back(i % 50);
        y.push_back(i / 50);
    }
    const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFFF, -1, 0));
    chart->addScatterLayer(x, y, "", static_cast<SymbolType>(kGlassSphereShape), 301, 0x800000FF, -1);
    // The sum is what counts here: many page-sized parts would each stay small and leave
    // `largestAllocation` low.
    allocatedBytes = 0;
    EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
    EXPECT_LT(allocatedBytes, kPages);
}

// Plot areas of 64 million pixels, one reaching 4000 pixels past each edge of the page and one reaching 7700 pixels
// past its top and left edges: the whole raster of values would take 512 megabytes.
TEST(Rasters, ResampleNoMoreOfAContourLayerThanThePageShows) {
    // 16,777,216 bytes, against 8000 * 8000 values of eight bytes, which are 512,000,000.
    constexpr std::size_t kLargePageSized = 2048 * 2048 * 4;
    // The grid has 3 * 3 = 9 values, one for each crossing; the scattered data below has one z for
    // each of its six points.
    const std::vector<double> gridX{0, 5, 10}, gridY{0, 5, 10}, gridZ{0, 3, 1, 4, 1, 5, 9, 2, 6};
    const std::vector<double> x{0, 10, 0, 10, 3, 6}, y{0, 0, 10, 10, 4, 7}, z{0, 3, 1, 4, 1, 5};
    // From -4000 the area ends at 4000 and the page lies near its middle. From -7700 it ends at
    // 300, so the page shows its lower right corner.
    for (const int corner : {-4000, -7700}) {
        for (const bool scattered : {false, true}) {
            const Owned<XYChart> chart(XYChart::create(300, 200, 0xFFFFFF, -1, 0));
            chart->setPlotArea(corner, corner, 8000, 8000, 0xFFFFFF, -1, -1, -1, -1);
            scattered ? chart->addContourLayer(x, y, z) : chart->addContourLayer(gridX, gridY, gridZ);
            largestAllocation = 0;
            EXPECT_FALSE(chart->makeChart(kPngOutput).empty());
            EXPECT_LT(largestAllocation, kLargePageSized) << corner << (scattered ? " scattered" : " grid");
        }
    }
}

}  // namespace
}  // namespace plotwerk
