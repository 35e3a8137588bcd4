/*
 * Sizes tracks in two passes: cells in a single free track set its least size, then spanning cells
 * stretch the free tracks they cover. Each spanning cell is weighed against the sizes from the
 * first pass and the largest demand wins, so the order of the cells does not matter. Spans must
 * lie within `fixed`, as the indexes are not checked.
 */
#include "text/box/track_sizes.h"

#include <algorithm>

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

/// What the tracks of a span offer a cell.
struct Room {
    int freeTracks = 0;
    int64_t freeSize = 0;
    int64_t fixedSize = 0;
};

Room roomIn(TrackSpan span, const std::vector<int>& fixed, const std::vector<int>& sizes) {
    Room room;
    for (int track = span.first; track < span.end(); ++track) {
        const bool isFree = fixed[track] <= 0;
        room.freeTracks += isFree;
        (isFree ? room.freeSize : room.fixedSize) += sizes[track];
    }
    return room;
}

/// A free track's share, rounded up, when the free tracks together must reach `needed`.
int stretchedSize(int size, const Room& room, int64_t needed) {
    const auto divideUp = [](int64_t dividend, int64_t divisor) {
        return clampToInt((dividend + divisor - 1) / divisor);
    };
    // With sizes 10 and 20 and 45 needed, the shares are 15 and 30; three empty tracks that need
    // 10 get 4 each. Rounding up keeps the sum from falling short.
    return room.freeSize == 0 ? divideUp(needed, room.freeTracks) : divideUp(size * needed, room.freeSize);
}

}  // namespace

std::vector<int> fitTracks(const std::vector<int>& fixed, const std::vector<TrackSpan>& spans,
                           const std::function<int(int)>& measure) {
    std::vector<int> unstretched = fixed;
    for (int& size : unstretched) size = std::max(size, 0);
    for (int cell = 0; cell < countOf(spans); ++cell) {
        const int track = spans[cell].first;
        if (spans[cell].count == 1 && fixed[track] <= 0)
            unstretched[track] = std::max(unstretched[track], measure(cell));
    }

    std::vector<int> sizes = unstretched;
    for (int cell = 0; cell < countOf(spans); ++cell) {
        const TrackSpan span = spans[cell];
        const Room room = roomIn(span, fixed, unstretched);
        // Comes before `measure`, which must not be asked about cells without a free track, and
        // keeps `stretchedSize` from dividing by zero.
        if (span.count == 1 || room.freeTracks == 0) continue;
        const int64_t needed = measure(cell) - room.fixedSize;
        if (needed <= room.freeSize) continue;
        for (int track = span.first; track < span.end(); ++track) {
            if (fixed[track] <= 0)
                sizes[track] = std::max(sizes[track], stretchedSize(unstretched[track], room, needed));
        }
    }
    return sizes;
}

}  // namespace plotwerk
