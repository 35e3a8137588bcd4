#pragma once

#include "base/stream.h"
#include "draw/display_list/record_reader.h"
#include "draw/display_list/resource_table.h"

namespace plotwerk {

/// Writes the reader's remaining records as text, one a line, with the lists of symbols where they are defined.
void dumpRecords(RecordReader& reader, const ResourceTable& resources, nqv::ostream& out);

}  // namespace plotwerk
