#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace plotwerk {

/// Finds the entry of a colour table that is nearest to a colour, by squared distance in red, green and blue, and
/// the lowest index among equals. The colour cube is cut into cells, and each cell lists, the first time that a colour
/// in it is looked up, the few entries that can be nearest to some colour in it.
class NearestEntry {
public:
    /// Looks among the entries of `colors`, at most 256, from `firstIndex` on. Transparency bytes are ignored.
    void reset(std::span<const uint32_t> colors, int firstIndex);

    /// The index of the nearest entry; 0 when there is none.
    int indexOf(uint32_t color) const;

private:
    /// Cubes of colours `1 << kCellBits` wide, each with its candidates once it has been asked for them.
    template <int kCellBits>
    class Grid {
    public:
        void clear();

        /// The candidates of the cell of `color`. The first time, they are chosen among those that `among()` gives,
        /// which must include every entry that is nearest to some colour in the cell.
        template <class Among>
        std::span<const uint32_t> candidatesOf(uint32_t color, Among among);

    private:
        static constexpr uint32_t kUnlisted = UINT32_MAX;

        /// `count` packed entries of `candidates_` from `first`.
        struct CellList {
            uint32_t first = 0;
            uint32_t count = kUnlisted;
        };

        size_t cellOf(uint32_t color) const;
        CellList listCell(uint32_t color, std::span<const uint32_t> among);

        static constexpr size_t kCellsPerSide = size_t(256) >> kCellBits;

        std::vector<CellList> cells_;
        std::vector<uint32_t> candidates_;
    };

    std::vector<uint32_t> entries_;  // Packed, in index order.
    mutable Grid<5> coarse_;
    mutable Grid<3> fine_;  // Listed from the coarse cell that holds each cell.
};

}  // namespace plotwerk
