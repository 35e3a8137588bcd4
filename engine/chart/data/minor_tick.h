#pragma once

namespace plotwerk {

/// Among label values: a minor tick without a label.
inline constexpr double kMinorTickOnly = -1.7e308;

}  // namespace plotwerk
