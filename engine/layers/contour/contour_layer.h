#pragma once

#include "layers/layer.h"

namespace plotwerk {

class ColorAxis;

/// As a z bound: that end of the interpolated values.
inline constexpr double kDataBound = -1.7e-100;

/// Colours the plot area by z values, given on a grid or at scattered points, and draws their contour lines.
class ContourLayer : public virtual Layer {
public:
    virtual void setZData(DoubleArray zData) = 0;
    /// Limits the interpolated values; `kNoValue` is no limit.
    virtual void setZBounds(double minZ, double maxZ) = 0;
    /// Splines, or else straight interpolation between the points.
    virtual void setSmoothInterpolation(bool smooth) = 0;

    /// The lines at the colour axis's major and minor ticks. A minor value of -1 follows the major one.
    virtual void setContourColor(int contourColor, int minorContourColor) = 0;
    virtual void setContourWidth(int contourWidth, int minorContourWidth) = 0;
    /// How the lines of ticks and of marks treat a plateau that lies exactly at their level.
    virtual void setExactContour(bool contour, bool markContour) = 0;
    void setExactContour(bool contour = true) { setExactContour(contour, contour); }

    /// Shows the colour axis with its `alignment` point at (x, y) and its labels on the side `orientation`.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    virtual ColorAxis* colorAxis() = 0;
};

}  // namespace plotwerk
