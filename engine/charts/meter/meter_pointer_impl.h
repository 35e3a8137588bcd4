#pragma once

#include <vector>

#include "base/numeric.h"
#include "charts/meter/meter_pointer.h"

namespace plotwerk {

/// The settings of a pointer. Each kind of meter has a subclass that paints it.
class MeterPointerImpl : public MeterPointer {
public:
    void setColor(int fillColor, int edgeColor) override;
    void setPos(double value) override;
    void setShape(int pointerType, double lengthRatio, double widthRatio) override;
    void setShape2(IntArray pointerCoor, double lengthRatio, double widthRatio) override;
    void setShapeAndOffset(int pointerType, double startOffset, double endOffset, double widthRatio) override;
    void setShapeAndOffset2(IntArray pointerCoor, double startOffset, double endOffset, double widthRatio) override;

protected:
    /// The y of the tip in an outline.
    static constexpr double kOutlineLength = 1000;

    MeterPointerImpl(int type, double lengthRatio) : type_(type), lengthRatio_(lengthRatio) {}

    /// The caller's outline if there is one, else the built-in one.
    IntArray outline() const { return customOutline_.empty() ? builtInOutline() : IntArray(customOutline_); }
    virtual IntArray builtInOutline() const = 0;

    int type_;
    double lengthRatio_;
    double widthRatio_ = 1;
    double startOffset_ = 0;
    double value_ = 0;
    int fillColor_ = 0;
    int edgeColor_ = 0;

private:
    std::vector<int> customOutline_;
};

}  // namespace plotwerk
