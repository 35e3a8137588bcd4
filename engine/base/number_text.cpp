#include "base/number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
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

}  // namespace

void appendFixed(std::string& out, double value, int decimals) {
    appendFormatted(out, value, std::chars_format::fixed, decimals);
}

void appendGeneral(std::string& out, double value, int significantDigits) {
    appendFormatted(out, value, std::chars_format::general, significantDigits);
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
