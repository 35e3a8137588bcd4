#pragma once

#include <map>
#include <string>
#include <string_view>

namespace plotwerk {

using OutputOptions = std::map<std::string, std::string, std::less<>>;

/// Reads "key=value; flag; ...". Keys and values are trimmed and lower-cased; of equal keys the last one counts.
OutputOptions parseOutputOptions(std::string_view text);

}  // namespace plotwerk
