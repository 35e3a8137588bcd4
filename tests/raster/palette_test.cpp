/*
 * Checks colour reduction at three entrances: makePalette, which gives indexes with a colour table
 * or nothing, reduceImageColors, which rewrites a picture in place and returns a colour count, and
 * Octree used directly. An Octree is fed with addColor, turned into a table by fillPalette and
 * only then asked for indexes with mapColor. The ramps serve as input whose colours are known, and
 * most checks are bounds on distance or count, so they hold however the entries are chosen. Exact
 * pixels are expected only where the outcome can be worked out by hand.
 */
#include "raster/codecs/palette.h"

#include <cmath>
#include <set>

#include "codec_fixtures.h"

namespace plotwerk::test {
namespace {

Bitmap rowOf(std::vector<Pixel> pixels) {
    Bitmap picture(int64_t(pixels.size()), 1);
    picture.pixels = std::move(pixels);
    return picture;
}

// Works on the colour channels alone and stays in integers, so equal distances compare as equal.
// The largest result, black against white, is 3 * 255 * 255 = 195075.
int squaredDistance(Pixel a, Pixel b) {
    const int red = redOf(a) - redOf(b), green = greenOf(a) - greenOf(b), blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

std::set<Pixel> colorsOf(const Bitmap& picture) { return {picture.pixels.begin(), picture.pixels.end()}; }

struct Ramp {
    const char* name;
    Pixel left;
    Pixel right;

    /// 64 x 16, running from `left` at the left edge to `right` at the right edge.
    Bitmap picture() const {
        Bitmap picture(64, 16);
        for (int x = 0; x < picture.width; ++x) {
            // Multiplying before dividing by 63 makes column 63 hit `right` exactly. In the second
            // ramp, column 1 gets red 255 / 63 = 4, green 192 / 63 = 3 and blue 128 - 128 / 63 =
            // 126.
            const auto mix = [&](auto channel) { return channel(left) + (channel(right) - channel(left)) * x / 63; };
            const Pixel color = packColor(0, mix(redOf), mix(greenOf), mix(blueOf));
            for (int y = 0; y < picture.height; ++y) picture.at(x, y) = color;
        }
        return picture;
    }
};

constexpr Ramp kRamps[] = {
    {"grey", kBlack, kWhite},
    {"navy to orange", 0x000080, 0xFFC000},
    {"black to teal", kBlack, 0x008080},
};

// Each ramp has 64 different colours, one for each column, so every limit here forces a real
// reduction.
constexpr int kReductions[] = {2, 3, 4, 16};

TEST(Palette, NumbersTheKeyFirstAndThenByAppearanceIgnoringTransparency) {
    // The key takes entry 0 although no pixel has it, which is why the count is 3 for two visible
    // colours. The second pixel differs from the first only in its top byte and shares index 1.
    const auto indexed = makePalette(rowOf({0x0000FF, 0x800000FF, 0xFF0000, 0x0000FF}), {.colorKey = 0x00FF00});
    ASSERT_TRUE(indexed);
    EXPECT_EQ(indexed->indices, (std::vector<uint8_t>{1, 1, 2, 1}));
    EXPECT_EQ(indexed->table.count, 3);
    EXPECT_EQ(indexed->table.colors[0], 0x00FF00u);
}

TEST(Palette, KeepsEntryZeroForTheKeyWhenItApproximates) {
    const Bitmap picture = scatteredColors(40, 40, 300);
    // Taking the key from the picture makes sure that at least one pixel must map to entry 0.
    const Pixel key = picture.pixels[7];
    // With the default options this picture gets no palette at all, so a caller has to test the
    // result before using it.
    EXPECT_FALSE(makePalette(picture, {}));
    for (const Dither dither : {Dither::Quantize, Dither::Ordered, Dither::ErrorDiffusion}) {
        const auto indexed = makePalette(picture, {.colorKey = key, .dither = dither});
        ASSERT_TRUE(indexed);
        for (size_t i = 0; i < picture.pixels.size(); ++i) {
            // The equality works both ways: pixels of the key colour get 0, and no other pixel
            // may, however close its colour is to the key.
            ASSERT_EQ(indexed->indices[i] == 0, picture.pixels[i] == key);
            ASSERT_LT(indexed->indices[i], indexed->table.count);
        }
    }
}

TEST(ReduceColors, GivesOpaquePixelsWithinTheLimit) {
    // The limits -1 and 1000 lie outside the accepted range and act as 2 and 256.
    for (const int limit : {-1, 2, 16, 1000}) {
        Bitmap picture = smoothColors(64, 64);
        picture.at(3, 3) = 0x80FF0000;
        const int count = reduceImageColors(picture, limit, /*greyscale=*/limit == 16, Dither::Quantize);
        const std::set<Pixel> used(picture.pixels.begin(), picture.pixels.end());
        EXPECT_LE(count, std::clamp(limit, 2, 256));
        EXPECT_EQ(int(used.size()), count);
        // The set is sorted and transparency sits in the top byte, so when the largest value is
        // opaque, all the others are too.
        EXPECT_TRUE(isOpaquePixel(*used.rbegin()));
        if (limit == 16) {
            for (const Pixel grey : used) EXPECT_EQ(grey, blueOf(grey) * 0x010101u);
        }
    }
}

TEST(ReduceColors, LeavesAsManyColoursAsAskedEachPixelTakingTheNearest) {
    for (const Ramp& ramp : kRamps) {
        for (const int limit : kReductions) {
            SCOPED_TRACE(testing::Message() << ramp.name << " to " << limit);
            const Bitmap original = ramp.picture();
            Bitmap reduced = original;
            const int count = reduceImageColors(reduced, limit, false, Dither::Quantize);
            const std::set<Pixel> used = colorsOf(reduced);
            EXPECT_LE(count, limit);
            // One entry may go unused: a limit of 16 must leave at least 15 colours and a limit of
            // 3 at least 2, but a limit of 2 must leave both.
            EXPECT_GE(int(used.size()), std::max(2, limit - 1));
            EXPECT_LE(int(used.size()), count);
            for (size_t i = 0; i < original.pixels.size(); ++i) {
                const int distance = squaredDistance(original.pixels[i], reduced.pixels[i]);
                // Ties are allowed, since only a strictly nearer colour fails the check.
                for (const Pixel other : used) ASSERT_LE(distance, squaredDistance(original.pixels[i], other));
            }
        }
    }
}

/// The offset that ordered dithering adds moves a pixel by at most 23 on each channel, so the entry that it picks is
/// no farther from the pixel than its nearest entry plus twice that distance.
TEST(ReduceColors, OrderedDitheringPicksEntriesNearThePixel) {
    const double reach = 23 * std::sqrt(3.0);
    for (const Ramp& ramp : kRamps) {
        for (const int limit : kReductions) {
            SCOPED_TRACE(testing::Message() << ramp.name << " to " << limit);
            const Bitmap original = ramp.picture();
            Bitmap nearest = original, dithered = original;
            reduceImageColors(nearest, limit, false, Dither::Quantize);
            reduceImageColors(dithered, limit, false, Dither::Ordered);
            for (size_t i = 0; i < original.pixels.size(); ++i) {
                // The offset can cost its length twice, once in moving the pixel and once in
                // measuring back from the moved place. With 23 * sqrt(3) = 39.8, a pixel 10 away
                // from its nearest entry may end up to 89.7 away.
                const double bound = std::sqrt(squaredDistance(original.pixels[i], nearest.pixels[i])) + 2 * reach;
                ASSERT_LE(std::sqrt(squaredDistance(original.pixels[i], dithered.pixels[i])), bound)
                    << std::hex << original.pixels[i] << " became " << dithered.pixels[i];
            }
        }
    }
}

TEST(ReduceColors, KeepsAPictureThatFits) {
    const Bitmap original = scatteredColors(40, 40, 16);
    for (const int limit : {16, 17, 256}) {
        // Error diffusion belongs here because a colour that has its own entry leaves no error to
        // pass on, so the pixels stay as they were.
        for (const Dither dither : {Dither::Quantize, Dither::ErrorDiffusion}) {
            Bitmap reduced = original;
            EXPECT_EQ(reduceImageColors(reduced, limit, false, dither), 16);
            EXPECT_EQ(reduced.pixels, original.pixels) << limit;
        }
    }
}

TEST(ReduceColors, CopesWhenNoColourHasComeTwice) {
    // The three colours fork at the root, so two of them share an entry.
    Bitmap picture = rowOf({0xFF0000, 0x00FF00, 0x0000FF});
    EXPECT_EQ(reduceImageColors(picture, 2, false, Dither::Quantize), 2);
    // Green and blue are averaged to 255 / 2 = 127.5 in each of their channels, which rounds up to
    // 0x80, while red keeps an entry to itself.
    EXPECT_EQ(picture.pixels, (std::vector<Pixel>{0xFF0000, 0x008080, 0x008080}));
}

TEST(ReduceColors, ErrorDiffusionKeepsLocalBrightness) {
    Bitmap picture(32, 32);
    // Three bands: 8 rows of black, 16 of grey and 8 of white. With two entries left, the grey can
    // only be shown as a mixture.
    for (int y = 0; y < 32; ++y) std::fill_n(picture.row(y), 32, y < 8 ? kBlack : y < 24 ? 0x606060 : kWhite);
    reduceImageColors(picture, 2, false, Dither::ErrorDiffusion);
    // Black maps to the darker entry, which is lighter: the error that this leaves darkens the grey's first rows.
    int sum = 0;
    for (int y = 10; y < 24; ++y) {
        for (const Pixel pixel : picture.rowSpan(y)) sum += blueOf(pixel);
    }
    // The 14 rows of 32 pixels must average 96, give or take 4. One channel is enough, because the
    // source is grey throughout.
    EXPECT_NEAR(sum / (14 * 32.0), 0x60, 4);
}

TEST(Octree, AddsARunAsItWouldSinglePixels) {
    Octree byRun(20, 0), byPixel(20, 0);
    for (const Pixel color : scatteredColors(40, 20, 400).pixels) {
        // Runs of 1 to 4, derived from the colour so that both trees receive the same totals in
        // the same order.
        const int repeat = 1 + redOf(color) % 4;
        byRun.addColor(color, repeat);
        for (int i = 0; i < repeat; ++i) byPixel.addColor(color, 1);
    }
    EXPECT_EQ(byRun.fillPalette().colors, byPixel.fillPalette().colors);
}

TEST(Octree, MapsAnyColourToTheNearestEntry) {
    for (const Ramp& ramp : kRamps) {
        // With 1 as the second argument, the indexes that mapColor returns start at 1, so entry 0
        // is left out of the comparison below.
        Octree tree(16, 1);
        for (const Pixel color : ramp.picture().pixels) tree.addColor(color, 1);
        const ColorTable& table = tree.fillPalette();
        // The stride adds 15 to red, 27 to green and 39 to blue, apart from carries, which takes
        // the 17 probes away from the colours that the tree has seen.
        for (uint32_t probe = 0x000000; probe <= 0xFFFFFF; probe += 0x0F1B27) {
            const int index = tree.mapColor(probe);
            ASSERT_GE(index, 1);
            ASSERT_LT(index, table.count);
            for (int other = 1; other < table.count; ++other) {
                ASSERT_LE(squaredDistance(probe, table.colors[index]), squaredDistance(probe, table.colors[other]))
                    << ramp.name << std::hex << " " << probe;
            }
        }
    }
}

TEST(Octree, AveragesTheLargestImagesWithoutOverflow) {
    Octree tree(2, 0);
    // The red sum alone is 254 * 125,000,000 = 31.75 billion, far beyond 32 bits, yet the average
    // must come back exact.
    tree.addColor(0xFEFDFC, 125'000'000);
    EXPECT_EQ(tree.fillPalette().colors[0], 0xFEFDFCu);
}

}  // namespace
}  // namespace plotwerk::test
