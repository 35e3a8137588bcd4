#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace plotwerk {

/// Names an element. The numbers are unique in the process, so that symbols and documents can be put together.
struct SVGId {
    int64_t number;
    const char* prefix = "b";

    SVGId withPrefix(const char* other) const { return {number, other}; }
};

SVGId nextSVGId();

/// Six significant digits keep a number below this to a tenth of a pixel at least. Beyond, they would leave whole
/// pixels, and further out thousands, so such a number is written to hundredths.
inline constexpr double kLeastFarNumber = 100'000;

/// "%.*g" in any locale; what is not finite becomes 0. A number from `kLeastFarNumber` on takes more digits where its
/// hundredths need them, up to the seventeen that give any double back exactly.
void appendNumber(std::string& out, double value, int precision = 6);
/// Appends `function`(arguments), as in a transform list.
void appendTransform(std::string& out, std::string_view function, std::initializer_list<double> arguments,
                     int precision = 6);

/// Appends one start tag to a text. Calls chain, and `empty` or `open` ends the tag.
///
/// Values are written as they stand: texts from outside must go through xml_text.h first.
class SVGElementWriter {
public:
    SVGElementWriter(std::string& out, std::string_view name);
    SVGElementWriter(std::string& out, std::string_view name, SVGId id);

    /// Ends an element without content.
    void empty() { out_ += "/>"; }
    /// Ends the start tag; content and end tag are the caller's.
    void open() { out_ += '>'; }

    SVGElementWriter& attribute(std::string_view name, std::string_view value);
    SVGElementWriter& integer(std::string_view name, int64_t value);
    SVGElementWriter& number(std::string_view name, double value, int precision = 6);
    SVGElementWriter& coordinate(std::string_view name, double value);
    /// x, y, width and height; a negative extent becomes 0.
    SVGElementWriter& box(double x, double y, double width, double height);
    /// "#rrggbb" of the low 24 bits.
    SVGElementWriter& rgb(std::string_view name, int color);
    /// `rgb` and, for a translucent colour, `name`-opacity. Nothing for an invisible one.
    SVGElementWriter& color(std::string_view name, int color);
    SVGElementWriter& url(std::string_view name, SVGId target);
    SVGElementWriter& href(SVGId target);

    // A value made of several pieces: `beginValue`, the pieces, `endValue`.

    SVGElementWriter& beginValue(std::string_view name);
    SVGElementWriter& endValue() { return *this << "'"; }
    SVGElementWriter& operator<<(std::string_view text);
    SVGElementWriter& operator<<(int number);
    SVGElementWriter& operator<<(double number);
    /// Both coordinates, with a comma between them.
    SVGElementWriter& operator<<(PointF point);
    SVGElementWriter& operator<<(SVGId id);

private:
    std::string& out_;
};

}  // namespace plotwerk
