/*
 * Stores what a pointer looks like and where it points, for subclasses to paint. The shape setters
 * build on one another, so the order in which they write the outline matters.
 */
#include "charts/meter/meter_pointer_impl.h"

#include <cmath>

#include "charts/meter/arguments.h"

namespace plotwerk {

void MeterPointerImpl::setColor(int fillColor, int edgeColor) {
    fillColor_ = fillColor;
    edgeColor_ = edgeColor;
}

void MeterPointerImpl::setPos(double value) { value_ = std::isnan(value) ? 0 : infinityAsNoValue(value); }

void MeterPointerImpl::setShape(int pointerType, double lengthRatio, double widthRatio) {
    type_ = pointerType;
    // The empty outline drops a custom one, so that the new type shows.
    setShape2({}, lengthRatio, widthRatio);
}

void MeterPointerImpl::setShape2(IntArray pointerCoor, double lengthRatio, double widthRatio) {
    customOutline_ = pointerCoor.toVector();
    lengthRatio_ = givenOr(lengthRatio, lengthRatio_);
    widthRatio_ = givenOr(widthRatio, widthRatio_);
}

void MeterPointerImpl::setShapeAndOffset(int pointerType, double startOffset, double endOffset, double widthRatio) {
    // The outlines up to the pencil have a tail of their own. The others are given one by starting behind the centre.
    const bool hasTail = pointerType >= kDiamondPointer && pointerType <= kPencilPointer;
    startOffset_ = givenOr(startOffset, hasTail ? 0.0 : -0.15);
    // A length, not an end: type 6 without offsets runs from -0.15 to 0.95 and gets 1.1. A width
    // that is not given goes back to 1 here, whereas `setShape` keeps the present one.
    setShape(pointerType, givenOr(endOffset, hasTail ? 1.0 : 0.95) - startOffset_, givenOr(widthRatio, 1.0));
}

void MeterPointerImpl::setShapeAndOffset2(IntArray pointerCoor, double startOffset, double endOffset,
                                          double widthRatio) {
    setShapeAndOffset(kTriangularPointer2, startOffset, endOffset, widthRatio);
    // Must come last, because the call above clears the custom outline.
    customOutline_ = pointerCoor.toVector();
}

}  // namespace plotwerk
