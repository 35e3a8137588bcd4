#include "base/number_text.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace plotwerk::nqv {
namespace {

void appendFormatted(std::string& out, double value, std::chars_format format, int precision) {
    char usual[64];
    if (const auto [end, error] = std::to_chars(usual, std::end(usual), value, format, precision);
        error == std::errc{}) {
        out.append(usual, end);
        return;
    }
    constexpr std::size_t kLongestWithoutDecimals = std::numeric_limits<double>::max_exponent10 + 16;
    std::string wide(kLongestWithoutDecimals + std::max(precision, 0), '\0');
    out.append(wide.data(), std::to_chars(wide.data(), wide.data() + wide.size(), value, format, precision).ptr);
}

/// "%.*g" of a whole or half number that has no more digits than asked for, which is most of what drawings write;
/// false, writing nothing, for any other.
bool appendShortGeneral(std::string& out, double value, int significantDigits) {
    // Whole numbers below 10^15, and their halves, are exact doubles.
    constexpr std::array<double, 16> kPowersOfTen = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (significantDigits < 1 || significantDigits >= static_cast<int>(kPowersOfTen.size())) return false;
    const double size = std::abs(value);
    const double whole = std::floor(size);
    const bool isHalf = size - whole == 0.5;
    if (size != whole && !isHalf) return false;
    // The digit after the point is a significant one too.
    if (!(size < kPowersOfTen[static_cast<std::size_t>(significantDigits - (isHalf ? 1 : 0))])) return false;

    char digits[std::numeric_limits<int64_t>::digits10 + 4];
    char* end = digits;
    if (std::signbit(value)) *end++ = '-';  // "-0" too, as the general form writes it.
    end = std::to_chars(end, std::end(digits), static_cast<int64_t>(whole)).ptr;
    if (isHalf) end = std::copy_n(".5", 2, end);
    out.append(digits, end);
    return true;
}

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    appendFormatted(out, value, std::chars_format::fixed, decimals);
}

void appendGeneral(std::string& out, double value, int significantDigits) {
    if (!appendShortGeneral(out, value, significantDigits)) {
        appendFormatted(out, value, std::chars_format::general, significantDigits);
    }
}

std::string toGeneral(double value, int significantDigits) {
    std::string text;
    appendGeneral(text, value, significantDigits);
    return text;
}

double atofCLocale(const char* text, const char** end) {
    // The C library hands out its built-in object for this locale, so there is nothing to free.
    static const locale_t kCLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    char* rest = nullptr;
    const double value = text ? strtod_l(text, &rest, kCLocale) : 0;
    if (end) *end = rest;
    return value;
}

}  // namespace plotwerk::nqv
