// What tests make of the outputs that the engine hands back.
#pragma once

#include <string>

#include "base/array_view.h"

namespace plotwerk::test {

/// The bytes of an output made in memory, as a text.
inline std::string textOf(MemBlock block) { return {block.begin(), block.end()}; }

}  // namespace plotwerk::test
