/*
 * Builds SVG start tags by appending text straight to a string that the caller owns. The
 * constructor writes the tag's opening, each attribute call adds a name and a quoted value, and
 * the tag stays unfinished until the caller ends it. Attribute methods go through the same pair
 * that opens and closes a value, with the stream operators filling in between. Numbers pass
 * through one formatter that picks the digits by size, and ids come from a counter shared by the
 * whole process.
 */
#include "vector/svg/element_writer.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <limits>

#include "base/color.h"
#include "base/number_text.h"
#include "vector/path.h"

namespace plotwerk {
namespace {

// The longest value, the lowest 64-bit one, takes 19 digits and a sign, which fills the buffer
// exactly; no terminator is written.
void appendInteger(std::string& out, int64_t value) {
    char digits[20];
    out.append(digits, std::to_chars(std::begin(digits), std::end(digits), value).ptr);
}

/// The digits that keep `value` to `precision` significant ones and, from `kLeastFarNumber` on, to hundredths.
int significantDigitsOf(double value, int precision) {
    // Two decimals keep a number within a hundredth of a pixel; a double holds no more than seventeen digits, which
    // give it back exactly.
    constexpr int kDecimals = 2;
    constexpr int kMostDigits = std::numeric_limits<double>::max_digits10;
    const double size = std::abs(value);
    // Written as a negation so that NaN leaves here too.
    if (!(size >= kLeastFarNumber)) return precision;
    // A far number has six whole digits, and one more for each power of ten from a million on.
    int wholeDigits = 6;
    // For 1234567.891 the loop counts seven whole digits, so nine are kept and 1234567.89 is
    // written. It stops at fifteen whole digits, where the two decimals reach the limit.
    for (double power = 1e6; size >= power && wholeDigits + kDecimals < kMostDigits; power *= 10) ++wholeDigits;
    return std::max(precision, std::min(wholeDigits + kDecimals, kMostDigits));
}

}  // namespace

SVGId nextSVGId() {
    // Relaxed order is enough: ids need only differ, and no other data is published through the
    // counter.
    static std::atomic<int64_t> counter{0};
    return {counter.fetch_add(1, std::memory_order_relaxed)};
}

void appendNumber(std::string& out, double value, int precision) {
    const double finite = std::isfinite(value) ? value : 0;
    nqv::appendGeneral(out, finite, significantDigitsOf(finite, precision));
}

void appendTransform(std::string& out, std::string_view function, std::initializer_list<double> arguments,
                     int precision) {
    out += function;
    // The bracket goes out ahead of the first argument and commas ahead of the rest, as in
    // "translate(3,4)".
    char separator = '(';
    for (const double argument : arguments) {
        out += separator;
        appendNumber(out, argument, precision);
        separator = ',';
    }
    out += ')';
}

SVGElementWriter::SVGElementWriter(std::string& out, std::string_view name) : out_(out) { *this << "<" << name; }

SVGElementWriter::SVGElementWriter(std::string& out, std::string_view name, SVGId id) : SVGElementWriter(out, name) {
    (beginValue("id") << id).endValue();
}

SVGElementWriter& SVGElementWriter::attribute(std::string_view name, std::string_view value) {
    return (beginValue(name) << value).endValue();
}

SVGElementWriter& SVGElementWriter::integer(std::string_view name, int64_t value) {
    beginValue(name);
    appendInteger(out_, value);
    return endValue();
}

SVGElementWriter& SVGElementWriter::number(std::string_view name, double value, int precision) {
    beginValue(name);
    appendNumber(out_, value, precision);
    return endValue();
}

SVGElementWriter& SVGElementWriter::coordinate(std::string_view name, double value) {
    return number(name, roundCoordinate(value));
}

// The comparisons also turn a NaN extent into 0. Only the corner is rounded as a coordinate.
SVGElementWriter& SVGElementWriter::box(double x, double y, double width, double height) {
    return coordinate("x", x)
        .coordinate("y", y)
        .number("width", width > 0 ? width : 0)
        .number("height", height > 0 ? height : 0);
}

SVGElementWriter& SVGElementWriter::rgb(std::string_view name, int color) {
    beginValue(name) << "#";
    // Takes four bits at a time from the highest down, so 0x1a2b3c gives "1a2b3c".
    for (int shift = 20; shift >= 0; shift -= 4) out_ += "0123456789abcdef"[colorBits(color) >> shift & 0xF];
    return endValue();
}

// Transparency runs opposite to SVG opacity: 51 becomes (255 - 51) / 255 = 0.8. With nothing
// written, the element keeps the paint it inherits.
SVGElementWriter& SVGElementWriter::color(std::string_view name, int color) {
    const int transparency = transparencyOf(color);
    if (transparency == kInvisible) return *this;
    rgb(name, color);
    return transparency == 0 ? *this : number(std::string(name) + "-opacity", (255 - transparency) / 255.0, 4);
}

SVGElementWriter& SVGElementWriter::url(std::string_view name, SVGId target) {
    return (beginValue(name) << "url(#" << target << ")").endValue();
}

SVGElementWriter& SVGElementWriter::href(SVGId target) {
    return (beginValue("xlink:href") << "#" << target).endValue();
}

// The value stands in single quotes, so its pieces must not contain one.
SVGElementWriter& SVGElementWriter::beginValue(std::string_view name) { return *this << " " << name << "='"; }

SVGElementWriter& SVGElementWriter::operator<<(std::string_view text) {
    out_ += text;
    return *this;
}

SVGElementWriter& SVGElementWriter::operator<<(int number) {
    appendInteger(out_, number);
    return *this;
}

SVGElementWriter& SVGElementWriter::operator<<(double number) {
    appendNumber(out_, number);
    return *this;
}

SVGElementWriter& SVGElementWriter::operator<<(PointF point) {
    return *this << roundCoordinate(point.x) << "," << roundCoordinate(point.y);
}

// Must give the same text at the definition and in each reference, since viewers match them
// literally.
SVGElementWriter& SVGElementWriter::operator<<(SVGId id) {
    out_ += id.prefix;
    appendInteger(out_, id.number);
    return *this;
}

}  // namespace plotwerk
