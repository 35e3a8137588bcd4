#pragma once

#include <functional>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "draw/display_list/record_reader.h"
#include "draw/display_list/resource_table.h"

namespace plotwerk {

class MetaDraw;

/// The dynamic colours that the records of a drawing merged here look up in this drawing.
using SymbolColors = std::function<std::set<int>(MetaDraw& symbol)>;

/// The dynamic colours that the reader's remaining records paint with or build on before the list defines them itself,
/// as its back-ends would have to find them elsewhere. A merged drawing adds the colours that `symbolColors` gives for
/// it.
std::set<int> colorsUsedBeforeDefined(RecordReader& reader, const ResourceTable& resources,
                                      const SymbolColors& symbolColors);

/// Whether records of `op` define a colour, whose id is then their first field.
inline bool isDefinition(OpCode op) { return static_cast<int>(op) < 0 && op != OpCode::SetSubDrawMode; }

/// The colours that the definition in `record`, a record's words, builds on.
std::vector<int> definitionBases(std::span<const int> record);

/// Adds to `bases` the colours that each of the reader's definitions builds on, under the id that it defines.
void addDefinitionBases(RecordReader& reader, std::multimap<int, int>& bases);

}  // namespace plotwerk
