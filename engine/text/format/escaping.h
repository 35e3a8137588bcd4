#pragma once

#include <string>
#include <string_view>

// What label templates do to a value so that it stays a value in the text that it is put into.

namespace plotwerk {

/// Drops every mark-up tag; a line break tag leaves a space and "<<*" the literal "<*".
std::string removeMarkup(std::string_view text);

/// Percent-encodes the characters that have a meaning in a query string.
std::string escapeForUrl(std::string_view text);

/// Escapes for a script's string literal. In a "javascript:" link the browser decodes character references and percent
/// codes before it runs the script, so `inLink` hides "&" and "%" as well.
std::string escapeForScript(std::string_view text, bool inLink);

/// Escapes what could end an attribute or its tag. "&" stays, so that labels may carry entities.
std::string escapeForHtml(std::string_view text);

}  // namespace plotwerk
