/*
 * Checks pictures as they leave and enter a surface: writing and loading files, reading sizes from
 * headers, merging and tiling one surface onto another, transforming, and caching output. The
 * fixture's surface is 200 by 100 and white at the start. Many tests make a second surface as the
 * source and then compare records or pixels of the target. The cache and the tile grid are also
 * tested on their own, without a surface.
 */
#include <algorithm>
#include <climits>

#include "draw/backend.h"
#include "draw/surface/mem_cache.h"
#include "support/system.h"
#include "surface_test.h"

namespace plotwerk::test {
namespace {

using namespace std::string_literals;
using SurfaceImages = SurfaceTest;

// The block is built from the string's own pointer, so the string has to stay alive while the
// block is used.
MemBlock blockOf(const std::string& bytes) { return {bytes.data(), countOf(bytes)}; }

TEST_F(SurfaceImages, TheFileEndingChoosesTheFormat) {
    // Case does not matter in the ending, and an unknown or missing one gives PNG. The s suffix is
    // needed for the start that begins with zero bytes; as a plain literal it would be an empty
    // string that matches any file.
    const std::pair<const char*, std::string> cases[] = {
        {"a.GIF", "GIF8"}, {"a.JpEg", "\xFF\xD8\xFF"}, {"a.wmp", "\0\0\x81\x48\x64"s},
        {"a.bmp", "BM"},   {"a.agf", "SetSize("},      {"a.xyz", "\x89PNG"},
        {"a", "\x89PNG"}};
    for (const auto& [name, start] : cases) {
        const std::string path = scratchPath(name);
        EXPECT_TRUE(area->out(path.c_str())) << name;
        EXPECT_THAT(readFile(path), StartsWith(start)) << name;
    }
}

TEST_F(SurfaceImages, AFileThatCannotBeWrittenInFullIsAFailure) {
    EXPECT_FALSE(area->out(scratchPath("missing/a.png").c_str()));
    EXPECT_FALSE(area->out(nullptr));
    // On Linux this device opens normally and refuses the data, so success may not be reported
    // just because the file could be opened.
    EXPECT_FALSE(area->outPNG("/dev/full"));
    EXPECT_FALSE(area->outAGF("/dev/full"));
}

TEST_F(SurfaceImages, WhatWasWrittenLoadsAgain) {
    // JPEG codes pixels in blocks of 8 by 8. A square of 16 fills whole blocks, so the pixel
    // probed at (8, 8) stays pure black after the lossy round trip.
    area->rect(0, 0, 15, 15, kBlack, kBlack);
    for (const char* name : {"round.png", "round.gif", "round.jpg"}) {
        const std::string path = scratchPath(name);
        ASSERT_TRUE(area->out(path.c_str()));
        const Owned<DrawArea> image(area->loadDrawArea(path.c_str()));
        ASSERT_TRUE(image) << name;
        EXPECT_EQ(image->getWidth(), 200);
        EXPECT_EQ(image->getHeight(), 100);
        EXPECT_EQ(image->getPixel(8, 8), kBlack);
        EXPECT_EQ(image->getPixel(100, 50), kWhite);
    }
}

TEST_F(SurfaceImages, TheLastOfSeveralLoadsCounts) {
    // The same path is rewritten before each load, so a picture remembered by its file name would
    // show an old colour.
    for (const int color : {kRed, kBlue, kRed, kGreen}) {
        ASSERT_TRUE(area->load(writeScratchFile("next.png", textOf(makeSurface(3, 3, color)->outPNG())).c_str()));
    }
    EXPECT_EQ(area->getPixel(1, 1), kGreen);
}

TEST_F(SurfaceImages, APictureTooLargeForMemoryGivesNoBytes) {
    area->setSize(1 << 20, 1 << 20, kWhite);
    // The outputs start with false values to show that a failure resets them. 2^40 pixels at four
    // bytes each would need 4 TiB.
    const char* data = "stale";
    int length = 5;
    EXPECT_FALSE(area->outPNG2(&data, &length));
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);
}

TEST_F(SurfaceImages, AFailedLoadChangesNothing) {
    const Owned<DrawArea> source = makeSurface(30, 20, kRed);
    const std::string png = textOf(source->outPNG());
    const std::string jpeg = textOf(source->outJPG(80));
    const std::string gif = textOf(source->outGIF());
    std::string hugeGif = gif;
    // Bytes 6 to 9 of a GIF hold the width and height of its screen, here set to 65535 each.
    hugeGif.replace(6, 4, "\xFF\xFF\xFF\xFF");
    // Loading goes by the file ending, so GIF bytes named .png fail. BMP and WBMP can be written
    // but not loaded. The PNG loses its 12-byte end chunk and part of the chunk before it.
    const std::pair<const char*, std::string> files[] = {{"cut.png", png.substr(0, png.size() - 20)},
                                                         {"cut.jpg", jpeg.substr(0, jpeg.size() - 20)},
                                                         {"cut.gif", gif.substr(0, 14)},
                                                         {"huge.gif", hugeGif},
                                                         {"gif.png", gif},
                                                         {"empty.png", ""},
                                                         {"a.bmp", textOf(source->outBMP())},
                                                         {"a.wbmp", textOf(source->outWMP())}};
    for (const auto& [name, bytes] : files) EXPECT_FALSE(area->load(writeScratchFile(name, bytes).c_str())) << name;
    EXPECT_EQ(area->loadDrawArea("missing.png"), nullptr);
    EXPECT_THAT(newRecords(), IsEmpty());
    EXPECT_EQ(area->getWidth(), 200);
}

TEST_F(SurfaceImages, AGifHasTheSizeOfItsImageNotOfItsScreen) {
    std::string gif = textOf(makeSurface(30, 20, kRed)->outGIF());
    // This is the low byte of the screen width, changed from 30 to 99; the image inside is still
    // 30 wide.
    gif[6] = 99;
    ASSERT_TRUE(area->load(writeScratchFile("screen.gif", gif).c_str()));
    EXPECT_THAT(clipRect(), ElementsAre(0, 0, 29, 19));
}

TEST(ImageHeaders, SizesAreReadWithinTheBytesGiven) {
    // The width and height follow at byte 18, low byte first; the height of -3 must keep its sign.
    // In the JPEG the sizes are high byte first, with the height before the width: 0x0102 is 258.
    const std::string bmp = "BM" + std::string(16, '\0') + "\x07\0\0\0\xFD\xFF\xFF\xFF"s;
    // The first segment holds bytes that look like a frame header.
    const std::string jpeg = "\xFF\xD8\xFF\xE0\0\x0B\xFF\xC0\0\0\0\0\x09\0\x09\xFF\xFF\xC2\0\x11\x08\x01\x02\0\x05"s;
    for (const auto& [header, width, height] : {std::tuple{bmp, 7, -3}, {jpeg, 5, 258}}) {
        const ImageSize size = DrawArea::getImageSize(blockOf(header));
        EXPECT_EQ(std::pair(size.width, size.height), std::pair(width, height));
        for (std::size_t length = 0; length < header.size(); ++length) {
            // Each shortened header is copied into a vector of exactly its length, so that a
            // memory checker can notice a read past the end.
            const std::vector<char> cut(header.begin(), header.begin() + length);
            EXPECT_EQ(DrawArea::getImageSize(cut).width, 0) << length;
        }
    }
}

TEST_F(SurfaceImages, MergesAreAlignedTiledAndScaled) {
    const Owned<DrawArea> source = makeSurface(31, 21, kRed);
    // Full transparency, a missing source, a missing target and an empty tile must each return
    // without a record.
    area->merge(source.get(), 0, 0, kTopLeft, 255);
    area->merge(nullptr, 0, 0, kTopLeft, 0);
    source->clone(nullptr, 0, 0, kTopLeft, -1, -1, 0, 1);
    area->tile(Owned<DrawArea>(DrawArea::create()).get(), 0);
    EXPECT_THAT(newRecords(), IsEmpty());

    // Coordinates are inclusive: the last column is 100, so a width of 31 starts at 100 - 31 + 1 =
    // 70, and the top is 50 - 21 + 1 = 30.
    area->merge(source.get(), 100, 50, kBottomRight, 254);
    EXPECT_THAT(newRecords().back(), EndsWith(", 70, 30, 31, 21, 254)"));
    source->clone(area.get(), 100, 50, kCenter, 10, -1, 0, 1);
    EXPECT_THAT(newRecords(), ElementsAre(EndsWith(", 95, 40, 10, 21, 0)")));
    // 200 / 31 rounds up to 7 columns and 100 / 21 to 5 rows. They are recorded row by row, so
    // tile 9 is column 2 of row 1, at 2 * 31 = 62 and 21.
    area->tile(source.get(), 0);
    const std::vector<std::string> tiles = newRecords();
    ASSERT_THAT(tiles, SizeIs(7 * 5));
    EXPECT_THAT(tiles[9], testing::AllOf(StartsWith("MergeWithScaling("), EndsWith(", 62, 21, 31, 21, 0)")));
    EXPECT_EQ(area->getPixel(199, 99), kRed);
}

TEST_F(SurfaceImages, TheDumpListsAFewTilesAndSumsUpMany) {
    const Owned<DrawArea> source = makeSurface(10, 10, kRed);
    const auto tileLines = [&](int width, int height) {
        area->setSize(width, height, kWhite);
        newRecords();
        area->tile(source.get(), 0);
        std::vector<std::string> records = newRecords();
        // Without the definition of the tile, and its own lines.
        std::erase_if(records, [](const std::string& line) {
            return !line.starts_with("MergeWithScaling(") && !line.starts_with("Tiles(");
        });
        return records;
    };
    // 8 * 8 = 64 tiles are still listed one by one; a single pixel more of width makes 9 * 8 = 72
    // and one summary line.
    EXPECT_THAT(tileLines(80, 80), testing::AllOf(SizeIs(64), testing::Each(StartsWith("MergeWithScaling("))));
    EXPECT_THAT(tileLines(81, 80),
                ElementsAre(testing::AllOf(StartsWith("Tiles("), EndsWith(", 0, 0, 10, 10, 81, 80, 0)"))));
    // Adding 9 to this width to round the division up would overflow an int.
    EXPECT_THAT(tileLines(INT_MAX - 1, 19),
                ElementsAre(testing::AllOf(StartsWith("Tiles("), EndsWith(", 0, 0, 10, 10, 2147483646, 19, 0)"))));
}

// The raster merges a row of narrow tiles at once: the pixels are those of merging each tile on its own.
TEST(SurfaceTiles, PaintWhatMergingEachTilePaints) {
    const Owned<DrawArea> source = makeSurface(3, 2, 0x40FF0000);
    source->rect(0, 0, 0, 0, 0x0000FF, 0x0000FF);
    for (const int transparency : {0, 100}) {
        SCOPED_TRACE(transparency);
        // 97 and 61 are no multiples of 3 and 2, so the last column and row of tiles are cut by
        // the edge.
        const Owned<DrawArea> tiled = makeSurface(97, 61, kGreen);
        tiled->tile(source.get(), transparency);
        const Owned<DrawArea> merged = makeSurface(97, 61, kGreen);
        for (int y = 0; y < 61; y += 2) {
            for (int x = 0; x < 97; x += 3) merged->merge(source.get(), x, y, kTopLeft, transparency);
        }
        const IntArray ofTiles = tiled->getPixels();
        const IntArray ofMerges = merged->getPixels();
        EXPECT_TRUE(std::ranges::equal(ofTiles, ofMerges));
        // Guards against two equally blank surfaces: the tile's first pixel differs from its
        // neighbour.
        EXPECT_NE(ofTiles[0], ofTiles[1]);
    }
}

TEST(TileGrid, VisitsTheTilesThatMeetABound) {
    // The grid starts at (-3, 5) with tiles of 10 by 4. An extent of 47 by 9 rounds up to 5
    // columns and 3 rows, so it ends before x = -3 + 50 = 47 and y = 5 + 12 = 17.
    const TileGrid grid{{-3, 5}, {10, 4}, {47, 9}, 0};
    EXPECT_EQ(grid.count(), 5 * 3);
    EXPECT_EQ(grid.right(), 47);
    EXPECT_EQ(grid.bottom(), 17);
    struct Case {
        Rect bounds;
        std::vector<Point> corners;
    };
    // Bounds include their last pixel: the first tile covers x -3 to 6, so a right bound of 6
    // meets it alone, while 17 already touches the tile that starts there.
    const Case cases[] = {
        {{0, 0, 6, 8}, {{-3, 5}}},
        {{7, 9, 17, 9}, {{7, 9}, {17, 9}}},
        {{40, 16, 1000, 1000}, {{37, 13}}},
        {{47, 0, 100, 100}, {}},
        {{0, 0, -1, -1}, {}},
    };
    for (const auto& [bounds, corners] : cases) {
        std::vector<Point> visited;
        grid.forEachTileWithin(bounds, [&](int x, int y) { visited.push_back({x, y}); });
        EXPECT_EQ(visited, corners) << bounds.left << ", " << bounds.top;
    }
    // The walk has to begin at the bounds and stop there; going through the whole grid would not
    // end in reasonable time.
    const TileGrid vast{{0, 0}, {1, 1}, {INT_MAX, INT_MAX}, 0};
    int visits = 0;
    vast.forEachTileWithin({0, 0, 2, 1}, [&](int, int) { ++visits; });
    EXPECT_EQ(visits, 3 * 2);
}

TEST_F(SurfaceImages, ASourceThatChangedSinceItsFirstMergeShowsItsNewPicture) {
    const Owned<DrawArea> source = makeSurface(10, 10, kRed);
    area->merge(source.get(), 0, 0, kTopLeft, 0);
    ASSERT_EQ(area->getPixel(5, 5), kRed);
    source->rect(0, 0, 9, 9, kBlue, kBlue);
    area->merge(source.get(), 20, 0, kTopLeft, 0);
    EXPECT_EQ(area->getPixel(25, 5), kBlue);
    EXPECT_EQ(area->getPixel(5, 5), kRed);
}

TEST_F(SurfaceImages, TransformsRecordTheirMatrixAndAResolvedBackground) {
    area->setColorTable(std::vector{kGreen}, 0);
    area->move(3, 4, kBackgroundColor, 0, 1);
    area->rotate(-270, kBackgroundColor, 50, 50, 0, 1);
    // Records hold the inverse matrix, from target to source. Here the determinant is 2 * 3 - 1 *
    // 2 = 4, so the first entry is 3 / 4 and the first shift is -(0.75 * 6 - 0.25 * 2) = -4. The
    // next matrix has determinant 0, no inverse and no record.
    area->rAffineTransform(2, 1, 6, 2, 3, 2, kBackgroundColor, 0, 1);
    area->affineTransform(1, 2, 0, 2, 4, 0, kRed, 0, 1);
    EXPECT_THAT(newRecords(), ElementsAre("AffineTransform(1, 0, -3, 0, 1, 4, 0x00ff00, 0, 1)",
                                          "AffineTransform(0, 1, 0, -1, 0, 100, 0x00ff00, 0, 1)",
                                          "AffineTransform(0.75, -0.25, -4, -0.5, 0.5, 2, 0x00ff00, 0, 1)"));
}

TEST_F(SurfaceImages, ACachedOutputOutlivesItsSurface) {
    const std::string png = textOf(area->outPNG());
    EXPECT_FALSE(area->cacheOutput(""));
    ASSERT_TRUE(area->cacheOutput("chart"));
    // Caching hands the output over, so a second call finds none until something is written again.
    // The GIF then fails because the name is still taken.
    EXPECT_FALSE(area->cacheOutput("nothing left"));
    area->outGIF();
    EXPECT_FALSE(area->cacheOutput("chart"));
    area.reset();
    EXPECT_EQ(textOf(DrawArea::getCache("chart")), png);
    EXPECT_THAT(DrawArea::listCache(), EndsWith("|" + std::to_string(png.size()) + "|0|2"));
}

TEST(MemCache, ABlockGoesOnceItIsUnlockedAndExpired) {
    MemCache cache;
    const auto put = [&](const char* name, int64_t now) {
        nqv::ostrstream bytes;
        bytes << "bytes";
        return cache.putAndLockBlock(name, bytes, now);
    };
    ASSERT_TRUE(put("a", 0));
    cache.getAndLockBlock("a");
    // One of the two locks remains, so the block stays even at time 1000. The second unlock names
    // an earlier time, 10, but the later 600 holds, and the block can be replaced only after it,
    // at 601.
    cache.unlockBlock("a", 600);
    EXPECT_FALSE(put("a", 1000));
    cache.unlockBlock("a", 10);
    EXPECT_FALSE(put("a", 600));
    EXPECT_TRUE(put("a", 601));

    cache.unlockBlock("a", 0);
    // One unlock too many must not push the count below zero. Otherwise the next lock would merely
    // bring it back to zero, and the block could be replaced while held is still in use.
    cache.unlockBlock("a", 0);
    const MemBlock held = cache.getAndLockBlock("a");
    EXPECT_FALSE(put("a", 2000));
    EXPECT_EQ(textOf(held), "bytes");
}

}  // namespace
}  // namespace plotwerk::test
