#pragma once

#include <span>
#include <string>
#include <string_view>

// What is done to a text so that it stays one value in what it is put into: an HTML attribute, a query, a script.

namespace plotwerk {

/// A character and the text written in its place.
struct CharEscape {
    char character;
    std::string_view replacement;
};

/// Drops every mark-up tag; a line break tag leaves a space and "<<*" the literal "<*".
std::string removeMarkup(std::string_view text);

/// Writes each listed character as its replacement and copies the others.
std::string escapeCharacters(std::string_view text, std::span<const CharEscape> escapes);

/// Percent-encodes the characters that have a meaning in a query string, and control characters, which URL parsers
/// drop.
std::string escapeForUrl(std::string_view text);

/// Escapes what could end an attribute or its tag. "&" stays, so that labels may carry entities.
std::string escapeForHtml(std::string_view text);

/// Writes a text into a script's string literal: each listed character as its replacement, and as escapes that the
/// literal reads back as the same characters every other control character and U+2028 and U+2029, which a literal
/// cannot hold raw, and "&", which the browser decodes in an attribute before a script there runs.
std::string escapeInScriptString(std::string_view text, std::span<const CharEscape> escapes);

/// Where a script's string literal stands. In a "javascript:" link the browser decodes percent codes as well before it
/// runs the script, so there "%" is hidden too.
enum class ScriptIn { kScript, kLink };

/// Escapes for a template value in a script's string literal.
std::string escapeForScript(std::string_view text, ScriptIn place);

/// Writes JSON into a script element. "<" and ">", which could close the element, and U+2028 and U+2029, which would
/// end the script's line, can only stand in its strings, and become escapes there.
std::string escapeJsonForScript(std::string_view json);

}  // namespace plotwerk
