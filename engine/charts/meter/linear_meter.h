#pragma once

#include "charts/meter/base_meter.h"

namespace plotwerk {

/// A straight gauge: a rectangle with the scale along one side, and a rail for the pointers beyond the opposite side.
class LinearMeter : public virtual BaseMeter {
public:
    /// The caller destroys the meter.
    static LinearMeter* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                               int raisedEffect = 0);

    /// `axisPos` is the side of the scale: `kTop`, `kBottom`, `kRight`, or else the left. Values grow rightwards or
    /// upwards unless reversed.
    virtual void setMeter(int leftX, int topY, int width, int height, int axisPos = kLeft, bool isReversed = false) = 0;
    virtual void setRail(int railColor, int railWidth = 2, int railOffset = 6) = 0;

    virtual int getMeterLeftX() const = 0;
    virtual int getMeterTopY() const = 0;
    virtual int getMeterWidth() const = 0;
    virtual int getMeterHeight() const = 0;
    int getMeterRightX() const { return clampToInt(int64_t{getMeterLeftX()} + getMeterWidth()); }
    int getMeterBottomY() const { return clampToInt(int64_t{getMeterTopY()} + getMeterHeight()); }

    /// Fills the meter between two values with a text box. The box is not drawn if either value is not finite, is
    /// `kNoValue` or lies too far off the scale to have a finite coordinate; such a bar still counts as a bar.
    virtual TextBox* addZone(double startValue, double endValue, int color, const char* label = "") = 0;
    /// A zone with a shading effect (draw/shading_effect.h) and rounded corners at `endValue`. A meter with a bar has
    /// no rail, thin ticks and labels 2 pixels off the scale, unless it is told otherwise.
    virtual TextBox* addBar(double startValue, double endValue, int color, int effect = 0, int roundedCorner = 0) = 0;
};

}  // namespace plotwerk
