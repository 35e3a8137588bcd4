#pragma once

#include "base/numeric.h"

namespace plotwerk {

/// The position in the legend of a chart's sector or layer. It leaves room for a caller's own keys in between.
constexpr int legendKeyPosition(int index) { return clampToInt((index + int64_t{1}) * 10000); }

}  // namespace plotwerk
