#pragma once

#include <span>
#include <string>
#include <string_view>

// What label templates do to a value so that it stays a value in the text that it is put into.

namespace plotwerk {

/// Drops every mark-up tag; a line break tag leaves a space and "<<*" the literal "<*".
std::string removeMarkup(std::string_view text);

/// Percent-encodes the characters that have a meaning in a query string, and control characters, which URL parsers
/// drop.
std::string escapeForUrl(std::string_view text);

/// A character and the text written in its place.
struct CharEscape {
    char character;
    std::string_view replacement;
};

/// Writes each listed character as its replacement and every other control character, "&", U+2028 and U+2029 as an
/// escape that a script's string literal reads back as the same character. Raw, a line break ends the literal, the HTML
/// parser replaces NUL, and in an attribute the browser decodes character references before the script runs; other
/// bytes are copied.
std::string escapeInScriptString(std::string_view text, std::span<const CharEscape> escapes);

/// Escapes for a script's string literal. In a "javascript:" link the browser decodes percent codes as well before it
/// runs the script, so `inLink` hides "%" too.
std::string escapeForScript(std::string_view text, bool inLink);

/// Escapes what could end an attribute or its tag. "&" stays, so that labels may carry entities.
std::string escapeForHtml(std::string_view text);

}  // namespace plotwerk
