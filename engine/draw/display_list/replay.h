#pragma once

#include <set>

#include "draw/display_list/record_reader.h"
#include "draw/display_list/resource_table.h"

namespace plotwerk {

/// Turns each of the reader's remaining records into calls of `target`.
void replayRecords(RecordReader& reader, const ResourceTable& resources, Backend& target);

/// Replays only the reader's definitions of the colours `ids`, as the list's own back-end would have them.
void replayColorDefinitions(RecordReader& reader, Backend& target, const std::set<int>& ids);

}  // namespace plotwerk
