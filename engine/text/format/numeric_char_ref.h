#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/strings.h"
#include "base/utf8.h"

// Numeric character references as HTML reads them: "&#" and decimal digits, or "&#x" and hexadecimal ones. Whether
// the ";" after the digits is needed is the reader's to decide.

namespace plotwerk {

struct NumericCharRef {
    /// 0, the surrogates and numbers beyond Unicode stand for the replacement character.
    char32_t character = 0;
    std::size_t length = 0;  ///< Of the "x" and the digits; 0 when no digit follows.
};

/// The value of a digit in base 10 or 16, or -1 for another character.
constexpr int charRefDigitValue(char c, int base) {
    if (isAsciiDigit(c)) return c - '0';
    const char lower = toAsciiLower(c);
    return base == 16 && lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The number of the reference whose "&#" `text` follows, up to its last digit.
constexpr NumericCharRef readNumericCharRef(std::string_view text) {
    const bool isHex = !text.empty() && toAsciiLower(text[0]) == 'x';
    const int base = isHex ? 16 : 10;
    const std::size_t firstDigit = isHex ? 1 : 0;
    std::size_t end = firstDigit;
    uint32_t number = 0;
    for (int digit = 0; end < text.size() && (digit = charRefDigitValue(text[end], base)) >= 0; ++end) {
        number = std::min<uint32_t>(number * base + digit, kMaxCodePoint + 1);  // Past Unicode, all read alike.
    }
    if (end == firstDigit) return {};
    const bool isSurrogate = number >= kFirstHighSurrogate && number < kFirstLowSurrogate + 0x400;
    return {number == 0 || isSurrogate || number > kMaxCodePoint ? kReplacementCharacter : number, end};
}

}  // namespace plotwerk
