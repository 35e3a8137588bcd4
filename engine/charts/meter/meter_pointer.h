#pragma once

#include "base/array_view.h"
#include "base/numeric.h"
#include "draw/draw_obj.h"

namespace plotwerk {

/// The built-in shapes of pointers. Any other number is a diamond, as are the last two on a linear meter.
enum MeterPointerType : int {
    kDiamondPointer = 0,
    kTriangularPointer = 1,
    kArrowPointer = 2,
    kArrowPointer2 = 3,
    kLinePointer = 4,
    kPencilPointer = 5,
    kTriangularPointer2 = 6,
    kLinePointer2 = 7,
};

/// Marks a value on a meter, to which it belongs. A shape is a `MeterPointerType` or an outline x, y, x, y, ... in
/// which y runs from 0 at the base of the pointer to 1000 at its tip.
class MeterPointer : public DrawObj {
public:
    virtual void setColor(int fillColor, int edgeColor = -1) = 0;
    /// NaN is 0. An infinity is `kNoValue`, and a pointer with no value, or at one too far off the scale to have a
    /// finite position, has nothing to point at: it is not drawn.
    virtual void setPos(double value) = 0;

    /// The length is relative to the meter's radius or thickness, the width to the shape's own. `kNoValue`, NaN and
    /// infinity keep one.
    virtual void setShape(int pointerType, double lengthRatio = kNoValue, double widthRatio = kNoValue) = 0;
    virtual void setShape2(IntArray pointerCoor, double lengthRatio = kNoValue, double widthRatio = kNoValue) = 0;

    /// For angular meters: base and tip lie at these fractions of the radius. `kNoValue` suits the shape.
    virtual void setShapeAndOffset(int pointerType, double startOffset = kNoValue, double endOffset = kNoValue,
                                   double widthRatio = kNoValue) = 0;
    virtual void setShapeAndOffset2(IntArray pointerCoor, double startOffset = kNoValue, double endOffset = kNoValue,
                                    double widthRatio = kNoValue) = 0;
};

}  // namespace plotwerk
