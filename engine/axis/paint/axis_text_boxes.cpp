/*
 * Settles at which width axis labels wrap, and lets a title follow the angle of its axis for as
 * long as its own angle is still the marker value set by the constructor.
 */
#include "axis/paint/axis_text_boxes.h"

namespace plotwerk {
namespace {

/// An angle that nobody would set stands for none.
constexpr double kAutomaticAngle = 0.000135792468;

}  // namespace

AxisLabelPrototype::AxisLabelPrototype(DrawArea* surface) : TextBoxImpl2(surface) { setAlignment(kAxisAutoAlignment); }

int AxisLabelPrototype::getMaxWidth() const {
    // A maximum of 0 or less counts as none.
    if (const int maxWidth = getExplicitMaxWidth().value_or(0); maxWidth > 0) return maxWidth;
    return getGivenWidth() > 0 ? getGivenWidth() : kNoTextLimit;
}

AxisTitle::AxisTitle(DrawArea* surface) : TextBoxImpl2(surface) {
    setFontStyle(kDefaultFont);
    setFontSize(8);
    setAlignment(kAxisAutoAlignment);
    setFontAngle(kAutomaticAngle);
}

double AxisTitle::getTextAngle() const {
    const double own = TextBoxImpl2::getTextAngle();
    return own == kAutomaticAngle ? defaultAngle_ : own;
}

void AxisTitle::setDefaultFontAngle(double angle) {
    const double before = getTextAngle();
    defaultAngle_ = nqv::pmod(angle, 360);
    // Compares the angle in force rather than `defaultAngle_`, so a title with an angle of its own
    // is not laid out again when only the default changes.
    if (getTextAngle() != before) invalidate();
}

}  // namespace plotwerk
