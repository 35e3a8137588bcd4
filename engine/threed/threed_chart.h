#pragma once

#include "chart/base_chart.h"

namespace plotwerk {

class Axis;
class ColorAxis;

/// What surface and 3-D scatter charts share: a box with an x and a y axis along its floor and an upright z axis, seen
/// from any angle. Its three far sides are walls, each named after the two axes that span it. A setting given NaN or
/// infinity keeps the value that it had.
class ThreeDChart : public virtual BaseChart {
public:
    // ---- View ----

    /// The image position of the centre of the box, and the lengths of its axes in pixels.
    virtual void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) = 0;
    /// In degrees: above the floor, around the z axis, and of the whole picture. `kNoValue` leaves an angle as it is.
    virtual void setViewAngle(double elevation, double rotation = 0, double twist = 0) = 0;
    /// In percent: 0 is none, and 100 puts the eye one floor diagonal from the centre. `kNoValue` changes nothing.
    virtual void setPerspective(double perspective) = 0;

    /// Where a data point lies in the image; 0 until the chart is laid out.
    virtual int getXCoor(double xValue, double yValue, double zValue) const = 0;
    virtual int getYCoor(double xValue, double yValue, double zValue) const = 0;

    // ---- Axes ----

    virtual Axis* xAxis() = 0;
    virtual Axis* yAxis() = 0;
    virtual Axis* zAxis() = 0;
    /// On which of the two outer wall edges the z axis stands: `kLeft`, `kRight`, `kBottom` for the farther one, or
    /// anything else for the nearer one.
    virtual void setZAxisPos(int pos) = 0;
    /// Shows the colour axis with its `alignment` point at (x, y); `orientation` is the side of its labels.
    virtual ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) = 0;
    /// It follows the z axis unless it is given a scale of its own.
    virtual ColorAxis* colorAxis() = 0;

    // ---- Walls ----
    // -1 for the yz or the zx wall repeats the value before it; a value that is still -1 then changes nothing.

    /// A hidden floor takes the x and the y axis with it, two hidden upright walls the z axis.
    virtual void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) = 0;
    virtual void setWallColor(int xyColor, int yzColor = -1, int zxColor = -1, int borderColor = -1) = 0;
    /// In pixels.
    virtual void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) = 0;
    /// The major colours repeat like those of the walls; -1 for a minor colour is the major one of that axis.
    virtual void setWallGrid(int majorXGridColor, int majorYGridColor = -1, int majorZGridColor = -1,
                             int minorXGridColor = -1, int minorYGridColor = -1, int minorZGridColor = -1) = 0;
};

}  // namespace plotwerk
