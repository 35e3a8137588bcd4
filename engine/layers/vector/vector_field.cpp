/*
 * Holds the lengths and directions of a vector layer and shifts each arrow so that its tail,
 * middle or tip meets the data point, with the margins taken off its ends.
 */
#include "layers/vector/vector_field.h"

#include <cmath>

#include "layers/data_values.h"

namespace plotwerk {

void VectorField::setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) {
    lengths_ = copyValues(lengths);
    directions_ = copyValues(directions);
    lengthScale_ = lengthScale;
}

void VectorField::setMargin(double startMargin, double endMargin) {
    setIfFinite(startMargin_, startMargin);
    endMargin_ = usableOr(endMargin, startMargin_);
}

double VectorField::directionOf(double direction, double length) {
    return length < 0 ? std::fmod(direction + 180, 360) : direction;
}

std::optional<Arrow> VectorField::place(Arrow vector) const {
    const double length = std::abs(vector.length);
    const double drawnLength = length - (startMargin_ + endMargin_);
    if (!isUsableValue(drawnLength) || drawnLength <= 0 || !std::isfinite(toRadians(vector.direction))) return {};

    // Length 40 with margins of 5 and centre alignment gives a tail 15 pixels behind the point (5
    // - 20) and a drawn length of 30.
    const double behindPoint = alignment_ == kTopCenter ? length : alignment_ == kCenter ? length / 2 : 0;
    return Arrow{vector.pointAt(startMargin_ - behindPoint), vector.direction, drawnLength};
}

}  // namespace plotwerk
