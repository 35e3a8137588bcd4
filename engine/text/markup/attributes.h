// The content of a tag: a list of attributes such as "font=times.ttf, size=12, underline=1".
#pragma once

#include <optional>
#include <string_view>

#include "base/strings.h"

namespace plotwerk {

/// One attribute. A value that is missing or does not start with a number reads as 0.
struct MarkupAttribute {
    std::string_view name;
    std::optional<std::string_view> value;

    static MarkupAttribute parse(std::string_view text);

    bool is(std::string_view word) const { return equalsIgnoringCase(name, word); }
    std::string_view text() const { return value.value_or(""); }
    double number() const;
    /// Within ±`kMaxMarkupInteger`. Base 0 allows the prefixes of C.
    int integer(int base = 10) const;
    /// Read as hexadecimal.
    int color() const;
};

/// Far beyond any picture, yet small enough to be added to a coordinate.
inline constexpr int kMaxMarkupInteger = 1 << 24;

/// The finite number at the start of `text`, or 0.
double readMarkupNumber(std::string_view text);

template <class Visitor>
void forEachMarkupAttribute(std::string_view list, Visitor visit) {
    for (size_t start = 0; start <= list.size();) {
        const size_t end = std::min(list.find(',', start), list.size());
        visit(MarkupAttribute::parse(list.substr(start, end - start)));
        start = end + 1;
    }
}

}  // namespace plotwerk
