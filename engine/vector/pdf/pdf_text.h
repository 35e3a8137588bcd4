#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace plotwerk {

/// Builds the text of a PDF dictionary or content stream. Everything but `raw` is followed by one space.
class PDFText {
public:
    PDFText() = default;
    explicit PDFText(std::string_view firstToken) { token(firstToken); }

    PDFText& raw(std::string_view text) {
        text_ += text;
        return *this;
    }
    PDFText& token(std::string_view text) { return raw(text).raw(" "); }
    PDFText& integer(int64_t value);
    /// To about ten significant digits and never with an exponent, which PDF lacks. 0 for a value that is not finite.
    PDFText& number(double value);
    PDFText& numbers(std::initializer_list<double> values);
    /// Rounded to thousandths.
    PDFText& coord(double value);
    PDFText& coords(std::initializer_list<double> values);
    /// A page point. PDF's y axis points up, so the drawing lies below 0.
    PDFText& point(PointF at) { return coord(at.x).coord(-at.y); }
    /// An indirect reference to an object.
    PDFText& reference(int object) { return integer(object).token("0 R"); }
    /// The name of a resource: "/X3" for "/X" and 3.
    PDFText& resource(std::string_view prefix, int index) { return raw(prefix).integer(index); }
    /// A name made of any bytes.
    PDFText& name(std::string_view bytes);
    /// The low bits of `value` as `digits` capital hexadecimal digits, without a space.
    PDFText& hex(uint32_t value, int digits);

    const std::string& str() const { return text_; }
    operator std::string_view() const { return text_; }
    /// Empties the text and keeps its memory.
    PDFText& clear() {
        text_.clear();
        return *this;
    }

private:
    std::string text_;
};

}  // namespace plotwerk
