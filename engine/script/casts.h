#pragma once

#include <string_view>

namespace plotwerk::script {

/// The class whose script names a class inherits; empty for none.
std::string_view baseClassOf(std::string_view className);

}  // namespace plotwerk::script
