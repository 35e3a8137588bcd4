#include "raster/codecs/nearest_entry.h"

#include <algorithm>
#include <climits>

#include "base/color.h"

namespace plotwerk {
namespace {

/// An entry is its index above its colour.
uint32_t packEntry(int index, uint32_t color) { return uint32_t(index) << 24 | rgbOf(color); }
int indexOfEntry(uint32_t entry) { return int(entry >> 24); }

int squaredDistance(uint32_t a, uint32_t b) {
    const int red = redOf(a) - redOf(b);
    const int green = greenOf(a) - greenOf(b);
    const int blue = blueOf(a) - blueOf(b);
    return red * red + green * green + blue * blue;
}

/// The colours from each channel's low end to `side - 1` above it.
struct ColorCube {
    int red;
    int green;
    int blue;
    int side;

    int leastDistance(uint32_t color) const {
        const auto gap = [this](int low, int value) { return std::max({low - value, 0, value - (low + side - 1)}); };
        return square(gap(red, redOf(color))) + square(gap(green, greenOf(color))) + square(gap(blue, blueOf(color)));
    }

    int greatestDistance(uint32_t color) const {
        const auto gap = [this](int low, int value) { return std::max(value - low, low + side - 1 - value); };
        return square(gap(red, redOf(color))) + square(gap(green, greenOf(color))) + square(gap(blue, blueOf(color)));
    }

    static int square(int value) { return value * value; }
};

/// Appends those of `entries` that can be nearest to a colour of the cube, in their order. No colour of the cube is
/// farther from its nearest entry than the greatest distance of any one entry, so an entry whose least distance is
/// greater than that is never nearest.
void appendCandidates(const ColorCube& cube, std::span<const uint32_t> entries, std::vector<uint32_t>& out) {
    int bound = INT_MAX;
    for (const uint32_t entry : entries) bound = std::min(bound, cube.greatestDistance(entry));
    for (const uint32_t entry : entries) {
        if (cube.leastDistance(entry) <= bound) out.push_back(entry);
    }
}

}  // namespace

template <int kCellBits>
void NearestEntry::Grid<kCellBits>::clear() {
    cells_.assign(kCellsPerSide * kCellsPerSide * kCellsPerSide, CellList{});
    candidates_.clear();
}

template <int kCellBits>
size_t NearestEntry::Grid<kCellBits>::cellOf(uint32_t color) const {
    const auto side = [](int channel) { return size_t(channel >> kCellBits); };
    return (side(redOf(color)) * kCellsPerSide + side(greenOf(color))) * kCellsPerSide + side(blueOf(color));
}

template <int kCellBits>
template <class Among>
std::span<const uint32_t> NearestEntry::Grid<kCellBits>::candidatesOf(uint32_t color, Among among) {
    CellList& list = cells_[cellOf(color)];
    if (list.count == kUnlisted) [[unlikely]] {
        list = listCell(color, among());
    }
    return {candidates_.data() + list.first, list.count};
}

template <int kCellBits>
auto NearestEntry::Grid<kCellBits>::listCell(uint32_t color, std::span<const uint32_t> among) -> CellList {
    const uint32_t low = ~0u << kCellBits;
    const ColorCube cube{int(redOf(color) & low), int(greenOf(color) & low), int(blueOf(color) & low), 1 << kCellBits};
    const uint32_t first = uint32_t(candidates_.size());
    appendCandidates(cube, among, candidates_);
    return {first, uint32_t(candidates_.size()) - first};
}

void NearestEntry::reset(std::span<const uint32_t> colors, int firstIndex) {
    entries_.clear();
    for (int index = firstIndex; index < int(colors.size()); ++index) {
        entries_.push_back(packEntry(index, colors[index]));
    }
    coarse_.clear();
    fine_.clear();
}

/// The candidates are compared by a key that orders them by distance, then by index.
int NearestEntry::indexOf(uint32_t color) const {
    if (entries_.empty()) return 0;
    const auto everyEntry = [this] { return std::span<const uint32_t>(entries_); };
    const std::span<const uint32_t> candidates =
        fine_.candidatesOf(color, [&] { return coarse_.candidatesOf(color, everyEntry); });
    int best = INT_MAX;
    for (const uint32_t entry : candidates) {
        best = std::min(best, squaredDistance(color, entry) << 8 | indexOfEntry(entry));
    }
    return best & 0xFF;
}

}  // namespace plotwerk
