#pragma once

#include "text/box/text_box_impl.h"

namespace plotwerk {

/// The text box that data labels are copied from. Its text is their template.
class LabelStyle final : public TextBoxImpl {
public:
    /// The layer chooses an alignment that suits the direction of the chart.
    static constexpr int kUnsetAlignment = -1;

    LabelStyle() {
        setFontColor(kTransparent);
        setAlignment(kUnsetAlignment);
    }

    bool isOn() const { return !isTransparent(settings().fontColor); }

    /// Also switches the labels on.
    void setFormat(const char* format) {
        setText(format);
        if (!isOn()) setFontColor(kTextColor);
    }

    TextBox* setFont(const char* font, double size, int color, double angle) {
        setFontStyle(font);
        setFontSize(size);
        setFontColor(color);
        setFontAngle(angle);
        return this;
    }
};

}  // namespace plotwerk
