/*
 * Cuts an attribute at its first equals sign and converts the value when asked; name and value are
 * views into the tag's content, which has to outlive them.
 */
#include "text/markup/attributes.h"

#include <cstdlib>

#include "base/color.h"
#include "base/number_text.h"

namespace plotwerk {

MarkupAttribute MarkupAttribute::parse(std::string_view text) {
    const size_t equals = text.find('=');
    // Without an equals sign the whole text is the name. The value is not trimmed.
    MarkupAttribute attribute{trimSpacesAndTabs(text.substr(0, equals)), std::nullopt};
    if (equals != text.npos) attribute.value = text.substr(equals + 1);
    return attribute;
}

double MarkupAttribute::number() const { return readMarkupNumber(text()); }

int MarkupAttribute::integer(int base) const {
    const int64_t number = std::strtoll(std::string(text()).c_str(), nullptr, base);
    // Clamped while still 64 bits wide, so 99999999999 becomes 16777216 and does not wrap.
    return static_cast<int>(std::clamp<int64_t>(number, -kMaxMarkupInteger, kMaxMarkupInteger));
}

int MarkupAttribute::color() const {
    return toColor(static_cast<uint32_t>(std::strtoull(std::string(text()).c_str(), nullptr, 16)));
}

double readMarkupNumber(std::string_view text) {
    const double number = nqv::atofCLocale(std::string(text).c_str());
    return std::isfinite(number) ? number : 0;
}

}  // namespace plotwerk
