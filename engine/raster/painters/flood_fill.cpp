/*
 * Fills the region around a seed pixel one horizontal run at a time. Each of the two public
 * functions hands `forEachRun` a test for the pixels that belong and a way to paint a run.
 * `forEachRun` keeps a stack of seeds, widens each into a run, paints it and then searches the
 * rows above and below for new seeds. The test reads the bitmap while it is being painted, so a
 * separate map of painted pixels is what ends the fill.
 */
#include "raster/painters/flood_fill.h"

#include <vector>

#include "raster/canvas.h"

namespace plotwerk {
namespace {

/// Calls `paintRun(left, right, y)` once for each run of the region around `seed` whose pixels are `inRegion`.
template <class InRegion, class PaintRun>
void forEachRun(const Bitmap& bitmap, const Rect& clip, Point seed, InRegion inRegion, PaintRun paintRun) {
    // A painted pixel may well look as if it still belonged to the region.
    std::vector<bool> painted(bitmap.pixels.size());
    const auto indexOf = [&](int x, int y) { return static_cast<size_t>(y) * bitmap.width + x; };
    const auto isOpen = [&](int x, int y) {
        // The clip test comes first because the callers step one pixel past a run or a row, where
        // the bitmap must not be read.
        return clip.contains(x, y) && inRegion(bitmap.at(x, y)) && !painted[indexOf(x, y)];
    };

    std::vector<Point> seeds{seed};
    while (!seeds.empty()) {
        const auto [x, y] = seeds.back();
        seeds.pop_back();
        // A run painted since this seed was pushed may already have covered it.
        if (!isOpen(x, y)) continue;
        int left = x;
        int right = x;
        while (isOpen(left - 1, y)) --left;
        while (isOpen(right + 1, y)) ++right;
        paintRun(left, right, y);
        std::fill_n(painted.begin() + static_cast<ptrdiff_t>(indexOf(left, y)), right - left + 1, true);

        for (const int nextY : {y - 1, y + 1}) {
            bool inRun = false;
            for (int nextX = left; nextX <= right; ++nextX) {
                const bool open = isOpen(nextX, nextY);
                // One seed per open stretch is enough, since it is widened when popped: below a
                // run from 2 to 9 with columns 3 to 5 and 8 open, only 3 and 8 are pushed.
                if (open && !inRun) seeds.push_back({nextX, nextY});
                inRun = open;
            }
        }
    }
}

}  // namespace

void floodFill(Canvas& canvas, Point seed, const Paint& paint) {
    if (paint.isNone() || !canvas.clip().contains(seed.x, seed.y)) return;
    Bitmap& bitmap = canvas.bitmap();
    const Pixel old = bitmap.at(seed.x, seed.y);
    if (paint.isPlain() && paint.color() == old) return;
    forEachRun(
        bitmap, canvas.clip(), seed, [old](Pixel pixel) { return pixel == old; },
        [&](int left, int right, int y) {
            paint.fillSpan(left, y, {bitmap.row(y) + left, bitmap.row(y) + right + 1});
        });
}

void fillToBorder(Canvas& canvas, Point seed, const Paint& paint, Pixel border) {
    if (paint.isNone()) return;
    // A paint that is not plain has no single colour to stop at, so `border` stands in and the
    // second comparison changes nothing.
    const Pixel ownColor = paint.isPlain() ? paint.color() : border;
    forEachRun(
        canvas.bitmap(), canvas.clip(), seed, [=](Pixel pixel) { return pixel != border && pixel != ownColor; },
        [&](int left, int right, int y) { canvas.fillSpan(left, right, y, paint); });
}

}  // namespace plotwerk
