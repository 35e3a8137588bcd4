// The built library as a guest in its host's process.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <malloc.h>

#include <clocale>
#include <cstdlib>

#include "chart/base_chart.h"
#include "host/host.h"
#include "support/system.h"

namespace plotwerk {
namespace {

using host::Host;
using host::Value;

Value barChart(Host& host, int width, int height) {
    Value chart = host.create("KVXYChartTQZ", width, height);
    chart.call("setPlotArea", 30, 30, width - 50, height - 60);
    chart.call("addTitle", "Revenue <*font=timesi.ttf*>net");
    chart.call("addBarLayer", std::vector{1.5, 2.25, 0.5});
    return chart;
}

std::string output(const Value& chart, int format) { return chart.call("makeChart", format).toString(); }

/// One life of the library, in which it uses fonts, random numbers and every writer. Gives the SVG file.
std::string loadUseAndUnload() {
    Host host(PLOTWERK_LIBRARY);
    host.create("KVRanTableTQZ", 1, 2, 5).call("getCol", 0);
    const Value chart = barChart(host, 200, 150);
    for (const int format : {kPngOutput, kGifOutput, kJpegOutput, kPdfOutput}) EXPECT_NE(output(chart, format), "");
    return output(chart, kSvgOutput);
}

TEST(Guest, AChartTooLargeToAllocateFailsAndTheNextOneIsDrawn) {
    Host host(PLOTWERK_LIBRARY);
    const std::string before = output(barChart(host, 200, 150), kPngOutput);

    // In 32 bits, the pixels of the second and the bytes of the third would count as none.
    for (const int side : {100'000, 65'536, 32'768, INT32_MAX}) {
        const Value chart = barChart(host, side, side);
        EXPECT_FALSE(chart.call("makeChart", host::folderItem(test::scratchPath("huge.png"))).toBool()) << side;
        EXPECT_EQ(output(chart, kJpegOutput), "") << side;
        EXPECT_TRUE(chart.call("makeChartPicture").isNil()) << side;
    }
    EXPECT_TRUE(output(barChart(host, 200, 150), kPngOutput) == before);
    EXPECT_EQ(host.liveCount(), 0);
}

// Under the address sanitizer the heap's figures stay 0, and its own leak check takes over.
TEST(Guest, UnloadingLeavesNothingBehind) {
    constexpr int kRounds = 10;
    constexpr int64_t kNoise = 16 << 10;  // Blocks that the allocator keeps at hand count as used.
    const auto bytesInUse = [] { return static_cast<int64_t>(mallinfo2().uordblks + mallinfo2().hblkhd); };

    for (int round = 0; round < kRounds; ++round) loadUseAndUnload();
    const int64_t before = bytesInUse();
    for (int round = 0; round < kRounds; ++round) loadUseAndUnload();
    EXPECT_LT(bytesInUse() - before, kNoise);
    EXPECT_EQ(dlopen(PLOTWERK_LIBRARY, RTLD_LAZY | RTLD_NOLOAD), nullptr);
}

TEST(Guest, NeitherHeedsNorChangesTheLocaleAndLeavesRandAlone) {
    const std::string plain = loadUseAndUnload();
    const test::DecimalCommaLocale german;
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    std::srand(7);
    const int expected = std::rand();
    std::srand(7);

    EXPECT_TRUE(loadUseAndUnload() == plain);
    EXPECT_EQ(std::rand(), expected);
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), locale);
}

}  // namespace
}  // namespace plotwerk
