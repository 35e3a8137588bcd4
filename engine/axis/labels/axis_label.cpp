/*
 * Turns the raw text or value of a label into its fields: a value may become a bare minor tick,
 * and leading characters of a text become flags, with a backslash keeping such a character as
 * text.
 */
#include "axis/labels/axis_label.h"

#include "axis/axis.h"

namespace plotwerk {

AxisLabel AxisLabel::forValue(double value, uint32_t flags) {
    return value == kMinorTickOnly ? AxisLabel(kNoValue, flags | MinorTick) : AxisLabel(value, flags);
}

void AxisLabel::applyText(std::string_view prefixedText) {
    const auto skip = [&](char prefix) {
        const bool found = prefixedText.starts_with(prefix);
        if (found) prefixedText.remove_prefix(1);
        return found;
    };

    flags |= HasText;
    if (prefixedText.empty()) {
        flags |= NoTick;
    } else if (const bool minor = skip('-'); minor || skip('~')) {
        flags |= minor ? MinorTick : NoTick;
        // "~~" leaves neither tick nor label, "-~" a minor tick alone.
        if (skip('~')) {
            flags |= HideLabel;
        } else if (prefixedText.starts_with("\\~")) {
            skip('\\');
        }
    } else if (prefixedText.starts_with("\\-") || prefixedText.starts_with("\\~")) {
        skip('\\');
    }
    text = prefixedText;
}

}  // namespace plotwerk
