// A limit that the engine puts on the work of its own tables, beyond what programs can ask of a table.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "text/box/kvml_table.h"

namespace plotwerk {

/// How far tracks may begin, once laid out: at most `length` pixels after the start of track `from`.
struct TrackReach {
    int from = 0;
    int64_t length = 0;
};

/// Leaves out of layout and painting the cells that lie wholly in skipped tracks: the rows if `rows`, else the
/// columns, where `skipped[track]` holds, and every track from the first that would begin beyond `reach`. It is meant
/// for tracks that can never show; they keep their fixed sizes, and the other direction is sized by the cells that
/// remain. An empty list and no reach lay out every cell again. Does nothing to a table that the engine did not make.
void skipTracks(KVMLTable& table, bool rows, std::vector<bool> skipped, std::optional<TrackReach> reach = std::nullopt);
/// Whether the cells of this track, in the direction last given to `skipTracks`, are left out.
bool isTrackSkipped(const KVMLTable& table, int track);

}  // namespace plotwerk
