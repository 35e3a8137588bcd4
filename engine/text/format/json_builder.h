#pragma once

#include <string>

#include "base/array_view.h"

namespace plotwerk {

/// Writes JSON text front to back. It puts in the commas and escapes strings; nesting is the caller's business.
///
///     json.startObj().av("name", name).av("data", values).endObj();
class JSONBuilder {
public:
    JSONBuilder& startObj() { return addDelimiter().add('{').disableNextDelimiter(); }
    JSONBuilder& endObj() { return add('}').enableNextDelimiter(); }
    JSONBuilder& startArray() { return addDelimiter().add('[').disableNextDelimiter(); }
    JSONBuilder& endArray() { return add(']').enableNextDelimiter(); }

    /// Begins a member. The name is not escaped.
    JSONBuilder& attr(const char* name) { return addDelimiter().add('"').add(name).add("\":").disableNextDelimiter(); }
    JSONBuilder& attr(double name) { return addDelimiter().add('"').add(name).add("\":").disableNextDelimiter(); }

    /// Writes a value. The no-value mark, numbers that are not finite and the null text become null.
    JSONBuilder& val(double number) { return addDelimiter().add(number); }
    JSONBuilder& val(int number) { return addDelimiter().add(number); }
    JSONBuilder& val(const char* text) { return addDelimiter().addQuotedString(text); }
    JSONBuilder& val(DoubleArray numbers);

    /// Writes a whole member.
    template <typename Value>
    JSONBuilder& av(const char* name, const Value& value) {
        return attr(name).val(value);
    }

    // These write without a comma in front.
    JSONBuilder& add(const char* json);
    JSONBuilder& add(char c);
    JSONBuilder& add(double number);
    JSONBuilder& add(int number);
    /// The string is pure ASCII: other characters are written as escapes.
    JSONBuilder& addQuotedString(const char* text);

    /// Writes a comma, unless this one was disabled.
    JSONBuilder& addDelimiter();
    JSONBuilder& disableNextDelimiter();
    JSONBuilder& enableNextDelimiter();

    /// The text so far; valid until more is written.
    const char* toString() const { return text_.c_str(); }

private:
    std::string text_;
    bool skipNextDelimiter_ = true;
};

}  // namespace plotwerk
