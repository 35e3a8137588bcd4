#pragma once

#include "base/numeric.h"

namespace plotwerk {

/// Among label values: a minor tick without a label.
inline constexpr double kMinorTickOnly = -kNoValue;

}  // namespace plotwerk
