#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "draw/display_list/record_reader.h"

namespace plotwerk {

/// The fields of a Tiles record: one symbol, merged side by side from the top-left corner until it covers an area.
struct TileGrid {
    int symbol;
    Size tile;  ///< At least 1 × 1.
    Size area;
    int transparency;

    static TileGrid read(RecordReader& in) {
        const auto next = [&in] { return in.read<int>(); };
        return {next(), {next(), next()}, {next(), next()}, next()};
    }

    /// Calls `visit(x, y)` with the top-left corner of each tile, row by row.
    template <class Visit>
    void forEachTile(Visit visit) const {
        for (int64_t y = 0; y < area.height; y += tile.height) {
            for (int64_t x = 0; x < area.width; x += tile.width) visit(static_cast<int>(x), static_cast<int>(y));
        }
    }
};

}  // namespace plotwerk
