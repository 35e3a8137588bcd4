#pragma once

#include <map>
#include <string>
#include <string_view>

#include "base/numeric.h"

namespace plotwerk {

/// The attributes of a web viewer, and the text in which they travel: records of the form name*number or name**text,
/// first those with numbered names, then after "24**" the others. Names and texts carry the bytes that would break a
/// record or a form post, and the escape byte 0x1A, as that byte and two hexadecimal digits.
///
/// No number in the table is NaN or infinite: such a value changes nothing, and a text that reads as one is no number.
class ViewerState {
public:
    double number(std::string_view name, double fallback) const;
    const char* text(std::string_view name, const char* fallback);
    void setNumber(std::string_view name, double value);
    void setText(std::string_view name, std::string_view value);

    /// Replaces all but the private attributes. The text comes from the browser and cannot set those, and its records
    /// of numbers that are not finite are skipped.
    void decode(std::string_view posted);

    /// `escape` makes a name or a value safe for the place where the text will stand.
    using Escape = std::string (*)(std::string_view);
    std::string encode(Escape escape);

private:
    /// The text of a number is filled in when it is first needed.
    struct AttrValue {
        double number = kNoValue;
        std::string text;

        const std::string& asText();
    };

    void decodeRecord(std::string_view record);
    int encodeState(std::string& out, bool numericPass, Escape escape);

    std::map<std::string, AttrValue, std::less<>> attributes_;
};

}  // namespace plotwerk
