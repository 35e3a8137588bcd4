// Wide text holds one UTF-16 unit per `wchar_t`: a character above U+FFFF takes two elements.
#pragma once

#include <string>
#include <string_view>

namespace plotwerk {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;
inline constexpr char32_t kMaxCodePoint = 0x10FFFF;
inline constexpr char32_t kFirstSupplementary = 0x10000;
inline constexpr char32_t kFirstHighSurrogate = 0xD800;
inline constexpr char32_t kFirstLowSurrogate = 0xDC00;

constexpr bool isHighSurrogate(char32_t unit) { return unit >> 10 == kFirstHighSurrogate >> 10; }
constexpr bool isLowSurrogate(char32_t unit) { return unit >> 10 == kFirstLowSurrogate >> 10; }
constexpr char32_t highSurrogateOf(char32_t c) { return kFirstHighSurrogate + ((c - kFirstSupplementary) >> 10); }
constexpr char32_t lowSurrogateOf(char32_t c) { return kFirstLowSurrogate + (c & 0x3FF); }
constexpr char32_t joinSurrogates(char32_t high, char32_t low) {
    return kFirstSupplementary + ((high - kFirstHighSurrogate) << 10) + (low - kFirstLowSurrogate);
}

/// Appends a character in UTF-8; one beyond Unicode becomes U+FFFD.
void appendUtf8(std::string& out, char32_t character);

namespace nqv {

/// Appends the wide form of a UTF-8 text; false at the first sequence that lacks a continuation byte or is longer
/// than the character needs. Encoded surrogates are kept as units, so that a pair of them is one character; a code
/// point beyond U+10FFFF, from four to six bytes, becomes U+FFFD. A stray continuation byte stands for the character
/// of its value.
bool UTF8toUTF16(std::wstring& out, std::string_view text);

/// The wide form of a text: read as UTF-8, else in the locale's encoding, else as Latin-1.
std::wstring toWCS(std::string_view text);

}  // namespace nqv
}  // namespace plotwerk
