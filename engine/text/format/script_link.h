#pragma once

#include <cstddef>
#include <string_view>

// How a browser tells that a link it follows runs a script.

namespace plotwerk {

constexpr std::size_t kNoScriptScheme = std::string_view::npos;

/// Where the "javascript:" scheme ends in the text of an href attribute that runs a script, and kNoScriptScheme when
/// the text is another link or ends before it tells. The text is read as the browser reads it: character references
/// decoded, spaces and control characters in front dropped, tabs and line breaks dropped anywhere, letters in any
/// case.
std::size_t scriptSchemeEnd(std::string_view href);

}  // namespace plotwerk
