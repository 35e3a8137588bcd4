#include "text/format/number_format.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include "base/numeric.h"
#include "base/strings.h"

namespace plotwerk {
namespace {

constexpr int kAutomatic = -1;
constexpr int kMaxPrecision = 200;
constexpr int kAutomaticDecimals = 6;
constexpr int kExactDecimals = 18;
constexpr double kLargestExactWhole = 1e25;

/// A format text with the style's defaults filled in. A character of 0 means none.
struct NumberFormat {
    char notation = 0;
    int precision = kAutomatic;
    char thousandSeparator = 0;
    char decimalPoint = 0;
    char sign = 0;
    std::string_view prefix;
};

/// How one particular number is to be written.
struct Notation {
    int decimals = kAutomatic;
    bool trimZeros = false;
    char exponentLetter = 0;  ///< 0 for fixed notation.
    int exponent = 0;
};

struct SplitNumber {
    double whole;
    double fraction;
};

int takePrecision(std::string_view& text, int contextPrecision) {
    if (text.starts_with('@')) {
        text.remove_prefix(1);
        return std::clamp(contextPrecision, kAutomatic, kMaxPrecision);
    }
    int precision = kAutomatic;
    for (; !text.empty() && isAsciiDigit(text[0]); text.remove_prefix(1)) {
        precision = std::min(std::max(precision, 0) * 10 + (text[0] - '0'), kMaxPrecision);
    }
    return precision;
}

char takeCharacter(std::string_view& text, char fallback) {
    char c = fallback;
    if (!text.empty()) {
        if (text[0] != '?') c = text[0];
        text.remove_prefix(1);
    }
    return c == '~' ? '\0' : c;
}

std::string_view prefixOf(std::string_view text) {
    if (text.empty() || text[0] == '?' || text[0] == '~') return {};
    const int sequenceLength = std::clamp(std::countl_one(static_cast<unsigned char>(text[0])), 1, 6);
    return text.substr(0, sequenceLength);
}

NumberFormat parseFormat(std::string_view text, const NumberStyle& style) {
    NumberFormat format;
    if (!text.empty() && isNotationLetter(text[0])) {
        format.notation = text[0];
        text.remove_prefix(1);
    }
    format.precision = takePrecision(text, style.contextPrecision);
    format.thousandSeparator = takeCharacter(text, style.thousandSeparator);
    format.decimalPoint = takeCharacter(text, style.decimalPoint);
    format.sign = takeCharacter(text, style.sign);
    format.prefix = prefixOf(text);
    return format;
}

int exponentOf(double magnitude) { return magnitude == 0 ? 0 : floorToInt(std::log10(magnitude)); }

double mantissaOf(double magnitude, int exponent) {
    // The smallest powers of ten are subnormal or zero, so tiny numbers are lifted out of that range first.
    if (exponent < -307) return magnitude * 1e100 / std::pow(10.0, exponent + 100);
    return magnitude / std::pow(10.0, exponent);
}

Notation significantDigits(int precision, int exponent, char exponentLetter) {
    const int digits = precision >= 0 ? precision : 4;
    if (exponent >= digits || exponent < -3)
        return {precision >= 1 ? precision - 1 : 3, true, exponentLetter, exponent};
    return {.decimals = exponent >= 0 ? digits - 1 - exponent : std::max(precision, 4), .trimZeros = true};
}

Notation chooseNotation(const NumberFormat& format, double magnitude, bool exact) {
    if (format.notation == 0) {
        if (!exact || format.precision >= 0) return {.decimals = format.precision};
        if (magnitude == std::floor(magnitude) && magnitude <= kLargestExactWhole) return {};
        return {kExactDecimals, false, 'E', exponentOf(magnitude)};
    }
    const int exponent = exponentOf(magnitude);
    const int precision = format.precision >= 0 ? format.precision : 3;
    switch (format.notation) {
        case 'g': return significantDigits(format.precision, exponent, 'e');
        case 'G': return significantDigits(format.precision, exponent, 'E');
        case 'e':
        case 'E': return {precision, false, format.notation, exponent};
        default: return {.decimals = std::clamp(precision - exponent, 0, precision), .trimZeros = true};
    }
}

/// Settles the whole part, which rounds half up. The fraction is rounded later, when it is printed.
SplitNumber splitRounded(double value, int decimals) {
    const double whole = std::floor(value);
    const double fraction = value - whole;
    if (fraction > 0.999999999999) return {whole + 1, 0};
    if (fraction < 1e-12) return {whole, 0};
    if (decimals == kAutomatic && whole >= fraction * 1e8) return {std::floor(value + 0.5), 0};

    const double halfUnit = decimals == kAutomatic ? 5e-7 : 0.5 * std::pow(10.0, -decimals);
    const double carried = std::floor(value + halfUnit);
    return carried != whole ? SplitNumber{carried, 0} : SplitNumber{whole, fraction};
}

/// The digits of a finite number with a fixed count of decimals.
class FixedDigits {
public:
    FixedDigits(double value, int decimals)
        : end_(std::to_chars(digits_, std::end(digits_), value, std::chars_format::fixed, decimals).ptr) {}
    std::string_view text() const { return {digits_, end_}; }

private:
    char digits_[320 + kMaxPrecision];
    char* end_;
};

void appendWhole(std::string& out, double whole, char thousandSeparator) {
    const FixedDigits digits(whole, 0);
    size_t remaining = digits.text().size();
    for (const char digit : digits.text()) {
        out += digit;
        if (--remaining > 0 && remaining % 3 == 0 && thousandSeparator) out += thousandSeparator;
    }
}

void appendDecimals(std::string& out, double fraction, const Notation& notation, char decimalPoint) {
    const bool automatic = notation.decimals == kAutomatic;
    const bool trim = automatic || notation.trimZeros;
    if (notation.decimals == 0 || (trim && fraction == 0)) return;

    const FixedDigits digits(fraction, automatic ? kAutomaticDecimals : notation.decimals);
    std::string_view decimals = digits.text().substr(2);
    while (trim && decimals.ends_with('0')) decimals.remove_suffix(1);
    if (decimals.empty()) return;
    out += decimalPoint ? decimalPoint : '.';
    out += decimals;
}

void appendExponent(std::string& out, const Notation& notation) {
    out += notation.exponentLetter;
    if (notation.exponent >= 0 && !notation.trimZeros) out += '+';
    out += std::to_string(notation.exponent);
}

}  // namespace

std::string numberToText(std::string_view formatText, double value, const NumberStyle& style) {
    if (isNoValue(value)) return {};
    if (std::isnan(value)) return "nan";
    const NumberFormat format = parseFormat(formatText, style);
    const bool hasSign = value < 0 && format.sign;
    if (std::isinf(value)) return std::string(hasSign ? 1 : 0, format.sign) + "inf";

    const double magnitude = std::abs(value);
    Notation notation = chooseNotation(format, magnitude, style.exact);
    const bool scientific = notation.exponentLetter != 0;
    SplitNumber number =
        splitRounded(scientific ? mantissaOf(magnitude, notation.exponent) : magnitude, notation.decimals);
    if (scientific && number.whole == 10) {
        number = {1, number.fraction / 10};
        ++notation.exponent;
    }

    std::string text(format.prefix);
    appendWhole(text, number.whole, format.thousandSeparator);
    appendDecimals(text, number.fraction, notation, format.decimalPoint);
    const bool showsAsZero = text.find_first_of("123456789") == std::string::npos;
    if (hasSign && !showsAsZero) text.insert(text.begin(), format.sign);
    if (scientific) appendExponent(text, notation);
    return text;
}

}  // namespace plotwerk
