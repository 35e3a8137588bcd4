// What tests make of the outputs that the engine hands back.
#pragma once

#include <string>
#include <string_view>

#include "base/array_view.h"

namespace plotwerk::test {

/// The bytes of an output made in memory, as a text.
inline std::string textOf(MemBlock block) { return {block.begin(), block.end()}; }

/// How often `part` begins in `text`, overlaps included.
inline int occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

}  // namespace plotwerk::test
