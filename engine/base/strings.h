// Small helpers for the engine's texts, which are UTF-8. None of them looks at the process's locale.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/array_view.h"

namespace plotwerk {

/// Callers may pass null wherever a text is expected.
constexpr const char* orEmpty(const char* text) { return text ? text : ""; }
constexpr bool isNullOrEmpty(const char* text) { return !text || !*text; }

// Taking `char32_t` lets these tests accept decoded characters and single bytes alike: a byte of a
// multi-byte sequence, negative or not as a `char`, converts to a value outside the ASCII ranges.
constexpr bool isAsciiDigit(char32_t c) { return c >= '0' && c <= '9'; }
constexpr bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The range from tab to carriage return also covers line feed, vertical tab and form feed.
constexpr bool isAsciiSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// Bytes outside A to Z pass unchanged, so UTF-8 sequences stay intact.
constexpr char toAsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    // Given both ends, `std::equal` finds texts of different lengths unequal instead of reading
    // past the shorter one.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return toAsciiLower(x) == toAsciiLower(y); });
}

constexpr bool startsWithIgnoringCase(std::string_view text, std::string_view start) {
    // `substr` stops at the end of a short text, which then fails on its length.
    return equalsIgnoringCase(text.substr(0, start.size()), start);
}

constexpr bool endsWithIgnoringCase(std::string_view text, std::string_view ending) {
    // The size test must come first, or the subtraction would wrap round and `substr` would throw.
    return text.size() >= ending.size() && equalsIgnoringCase(text.substr(text.size() - ending.size()), ending);
}

constexpr bool isSpaceOrTab(char32_t c) { return c == ' ' || c == '\t'; }

constexpr std::string_view skipSpacesAndTabs(std::string_view text) {
    // If there is nothing but blanks, `npos` is cut to the size, which gives an empty view.
    return text.substr(std::min(text.find_first_not_of(" \t"), text.size()));
}

constexpr std::string_view trimSpacesAndTabs(std::string_view text) {
    // For a text of blanks, `npos + 1` wraps to 0 and leaves nothing.
    return skipSpacesAndTabs(text.substr(0, text.find_last_not_of(" \t") + 1));
}

/// Copies a caller's texts; null ones become empty.
inline std::vector<std::string> copyTexts(StringArray texts) {
    std::vector<std::string> copies;
    copies.reserve(texts.size());
    for (const char* text : texts) copies.emplace_back(orEmpty(text));
    return copies;
}

}  // namespace plotwerk
