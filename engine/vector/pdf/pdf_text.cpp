/*
 * Builds PDF syntax by appending to one string, and returns the object from each call so that
 * operands and operators can be chained. Numbers are written without exponents, which PDF does not
 * know.
 */
#include "vector/pdf/pdf_text.h"

#include <charconv>

#include "base/number_text.h"
#include "vector/path.h"

namespace plotwerk {

PDFText& PDFText::integer(int64_t value) {
    char digits[24];
    return token({digits, std::to_chars(digits, std::end(digits), value).ptr});
}

PDFText& PDFText::number(double value) {
    // Readers take digits without a point for an integer, and reject one that overflows 64 bits.
    constexpr double kIntegerLimit = 0x1p63;

    const double size = std::abs(value);
    // PDF cannot express infinities or NaN, so they become 0, as do tiny values.
    if (!std::isfinite(size) || size < 1e-10) return token("0");
    if (size < 1e-4) {
        nqv::appendFixed(text_, value, 10);
    } else if (size < 1e10 - 0.5) {
        // Ten digits would round 9999999999.7 up to 1e10, so the last half below that limit goes
        // to the fixed form.
        nqv::appendGeneral(text_, value, 10);
    } else if (size >= 1e10 && size < 1e15 - 0.5) {
        nqv::appendGeneral(text_, value, 15);
    } else {
        nqv::appendFixed(text_, value, size < kIntegerLimit ? 0 : 1);
    }
    return raw(" ");
}

PDFText& PDFText::numbers(std::initializer_list<double> values) {
    for (const double value : values) number(value);
    return *this;
}

PDFText& PDFText::coord(double value) { return number(roundCoordinate(value)); }

PDFText& PDFText::coords(std::initializer_list<double> values) {
    for (const double value : values) coord(value);
    return *this;
}

PDFText& PDFText::name(std::string_view bytes) {
    constexpr std::string_view kReserved = "#()<>[]{}/%";
    text_ += '/';
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte > ' ' && byte <= '~' && kReserved.find(c) == kReserved.npos) {
            text_ += c;
        } else if (byte != 0) {
            // A space becomes #20. A zero byte is dropped, as names cannot contain one.
            raw("#").hex(byte, 2);
        }
    }
    return raw(" ");
}

PDFText& PDFText::hex(uint32_t value, int digits) {
    while (digits-- > 0) text_ += "0123456789ABCDEF"[value >> 4 * digits & 0xF];
    return *this;
}

}  // namespace plotwerk
