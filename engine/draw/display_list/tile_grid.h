#pragma once

#include "draw/backend.h"
#include "draw/display_list/record_reader.h"

namespace plotwerk {

/// The fields of a Tiles record: one symbol, laid out as a `TileGrid`.
struct TilesRecord {
    int symbol;
    TileGrid grid;

    static TilesRecord read(RecordReader& in) {
        const auto next = [&in] { return in.read<int>(); };
        const int symbol = next();
        TileGrid grid;
        grid.origin = {next(), next()};
        grid.tile = {next(), next()};
        grid.extent = {next(), next()};
        grid.transparency = next();
        return {symbol, grid};
    }
};

}  // namespace plotwerk
