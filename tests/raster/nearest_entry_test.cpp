#include "raster/codecs/nearest_entry.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <vector>

#include "base/color.h"

namespace plotwerk::test {
namespace {

int squaredDistance(uint32_t a, uint32_t b) {
    const int red = redOf(a) - redOf(b), green = greenOf(a) - greenOf(b), blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

/// Every entry compared: the first at the least distance.
int nearestByComparingAll(const std::vector<uint32_t>& colors, int firstIndex, uint32_t color) {
    int best = 0;
    int bestDistance = INT_MAX;
    for (int index = firstIndex; index < int(colors.size()); ++index) {
        const int distance = squaredDistance(color, colors[index]);
        if (distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
    }
    return best;
}

struct TableCase {
    const char* name;
    int count;
    int firstIndex;
    int channelStep;    // Channels are multiples of this, which makes many colours equally far from two entries.
    int repeatedEvery;  // Every so many entries repeats an earlier one; 0 for none.
};

constexpr TableCase kTables[] = {
    {"one entry", 1, 0, 1, 0},
    {"one entry after the reserved", 4, 3, 1, 0},
    {"two entries", 2, 0, 1, 0},
    {"scattered", 256, 0, 1, 0},
    {"scattered after a key", 256, 1, 1, 0},
    {"coarse lattice", 256, 0, 64, 0},
    {"coarse lattice with repeats", 200, 2, 32, 3},
    {"fine lattice with repeats", 256, 1, 8, 5},
    {"few on a lattice", 9, 5, 85, 2},
};

/// Transparency bytes in the table and in the colour asked about must not count.
TEST(NearestEntry, FindsTheEntryThatComparingAllFinds) {
    std::mt19937 random(20261229);
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.name);
        const auto channel = [&] { return uint32_t(random() % 256 / table.channelStep * table.channelStep); };
        std::vector<uint32_t> colors;
        for (int index = 0; index < table.count; ++index) {
            const bool repeats =
                table.repeatedEvery != 0 && index > table.firstIndex && index % table.repeatedEvery == 0;
            colors.push_back(repeats ? colors[table.firstIndex + random() % (index - table.firstIndex)]
                                     : packColor(random() % 256, channel(), channel(), channel()));
        }
        NearestEntry nearest;
        nearest.reset(colors, table.firstIndex);
        for (int probe = 0; probe < 20000; ++probe) {
            // Half on the lattice, where ties are; the other half anywhere.
            const uint32_t color =
                probe % 2 == 0 ? packColor(random() % 256, channel(), channel(), channel()) : uint32_t(random());
            ASSERT_EQ(nearest.indexOf(color), nearestByComparingAll(colors, table.firstIndex, rgbOf(color)))
                << std::hex << color;
        }
    }
}

TEST(NearestEntry, AnswersEntryZeroWithoutEntries) {
    const std::vector<uint32_t> reserved = {kWhite};
    NearestEntry nearest;
    nearest.reset(reserved, 1);
    EXPECT_EQ(nearest.indexOf(kWhite), 0);
    nearest.reset({}, 0);
    EXPECT_EQ(nearest.indexOf(kBlack), 0);
}

/// A table used before must leave nothing behind.
TEST(NearestEntry, ForgetsTheTableBeforeAReset) {
    NearestEntry nearest;
    const std::vector<uint32_t> first = {kBlack, kWhite};
    nearest.reset(first, 0);
    ASSERT_EQ(nearest.indexOf(0x101010), 0);
    const std::vector<uint32_t> second = {kWhite, 0x101010};
    nearest.reset(second, 0);
    EXPECT_EQ(nearest.indexOf(0x101010), 1);
    EXPECT_EQ(nearest.indexOf(0x0F0F0F), 1);
}

}  // namespace
}  // namespace plotwerk::test
