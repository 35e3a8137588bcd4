#pragma once

#include <string>
#include <string_view>

namespace plotwerk {

/// What a number format leaves to its surroundings. For the characters, '~' and 0 mean none.
struct NumberStyle {
    char thousandSeparator = 0;
    char decimalPoint = '.';
    char sign = '-';
    int contextPrecision = -1;  ///< What "@" stands for; -1 is automatic.
    bool exact = false;         ///< A format without notation and precision keeps all digits, for reading back.
};

/// Writes a number by a format of up to six optional items, in this order:
///
///     notation    e E (scientific), g G (significant digits), p P (fewer decimals as the number grows)
///     precision   digits, or "@" for the style's context precision
///     thousand separator, decimal point, sign, prefix
///                 one character each; "?" keeps the style's, "~" is none
///
/// So "2,.-$" writes -1234.5 as "-$1,234.50". The no-value marker gives the empty text. The locale plays no part.
std::string numberToText(std::string_view format, double value, const NumberStyle& style);

/// True for the letters that begin a number format rather than a date format.
constexpr bool isNotationLetter(char c) { return std::string_view("eEgGpP").find(c) != std::string_view::npos; }

}  // namespace plotwerk
