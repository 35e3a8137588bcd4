#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/numeric.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {

/// One position on an axis that has a tick, a label or both.
struct AxisLabel {
    enum Flag : uint32_t {
        MinorTick = 1,
        NoTick = 2,
        HideLabel = 4,
        HasPriority = 8,  ///< Made by the scale: it gives way to labels that the program has placed.
        HasText = 16,     ///< The text is final.
    };

    AxisLabel() = default;
    AxisLabel(double labelValue, uint32_t labelFlags) : value(labelValue), flags(labelFlags) {}
    /// A copy has not been painted.
    AxisLabel(const AxisLabel& other)
        : value(other.value), text(other.text), flags(other.flags), priority(other.priority) {}
    AxisLabel(AxisLabel&&) = default;
    AxisLabel& operator=(AxisLabel&&) = default;

    /// A label that stands for a value and has no text yet; `kMinorTickOnly` gives a minor tick that stands for none.
    static AxisLabel forValue(double value, uint32_t flags = 0);

    bool has(Flag flag) const { return (flags & flag) != 0; }
    bool showsText() const { return !has(HideLabel) && !text.empty(); }

    /// Makes this the final text. Its prefix characters become flags, and an empty text takes the tick away.
    void applyText(std::string_view prefixedText);

    double value = kNoValue;  ///< What formats are applied to; kNoValue for a label that is only a text.
    std::string text;
    uint32_t flags = 0;
    int priority = 0;                       ///< Of two labels that overlap, the higher one stays.
    std::unique_ptr<TextBoxImpl2> textBox;  ///< The label as it was last painted.
};

/// The labels of an axis by their place on the scale, which is never NaN.
using AxisLabelMap = std::map<double, AxisLabel>;

}  // namespace plotwerk
