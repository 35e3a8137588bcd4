#pragma once

#include "text/box/text_box_impl2.h"

namespace plotwerk {

/// The alignment of a label or title that is left to the axis.
inline constexpr int kAxisAutoAlignment = -1;

/// The style that every label of an axis is a copy of.
class AxisLabelPrototype final : public TextBoxImpl2 {
public:
    explicit AxisLabelPrototype(DrawArea* surface);
    AxisLabelPrototype(const AxisLabelPrototype& other) : TextBox(), TextBoxImpl2(other) {}

    /// Without a maximum width, a label wraps at its fixed width.
    int getMaxWidth() const override;
};

/// A title that turns with its axis until it is given an angle.
class AxisTitle final : public TextBoxImpl2 {
public:
    static constexpr char kDefaultFont[] = "bold";

    explicit AxisTitle(DrawArea* surface);

    double getTextAngle() const override;
    void setDefaultFontAngle(double angle);

private:
    double defaultAngle_ = 0;
};

}  // namespace plotwerk
