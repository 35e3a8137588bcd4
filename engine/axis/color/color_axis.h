#pragma once

#include <optional>
#include <span>

#include "axis/axis.h"

namespace plotwerk {

/// Maps values to colours, and shows the mapping as a colour bar with the ticks, labels and title of an axis. The
/// width of the axis is that of the bar.
///
/// The colour scale is either given by `setColorScale`, or spread over the ticks by the first `layout`. Values outside
/// it get the underflow or the overflow colour; -1 for those is the colour at that end.
class ColorAxis : public virtual Axis {
public:
    /// The three arguments must outlive the axis.
    static ColorAxis* create(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter);

    // ---- Colours ----

    /// The palette of the next scale to be built, from low to high; empty for blue to red. Unless it is continuous, a
    /// scale over the ticks has one colour from each tick to the next.
    virtual void setColorGradient(bool isContinuous, IntArray colors = {}, int underflowColor = -1,
                                  int overflowColor = -1) = 0;
    /// Values and colours in turn. A list that ends with a value gives bands of colour between the values; one that
    /// ends with a colour blends from value to value. A colour of -1 comes from the palette. Fewer than 3 entries
    /// remove the scale.
    virtual void setColorScale(DoubleArray colorStops, int underflowColor = -1, int overflowColor = -1) = 0;
    /// The most intervals that automatic ticks may make.
    virtual void setLevels(int maxLevels) = 0;

    /// Transparent while there is no scale.
    virtual int getColor(double z) const = 0;
    /// Writes the colour of each value that is not missing; `colors` has room for all. With `transpose` the values are
    /// rows of `rowLength`, and the colours are written column by column. Does nothing while there is no scale.
    virtual void getColors(std::span<int> colors, DoubleArray values, int rowLength, bool transpose) const = 0;
    /// The values at which the scale has its stops, ascending. Valid until the scale changes.
    virtual DoubleArray getThresholds() const = 0;
    /// Whether colours blend between the thresholds.
    virtual bool isSmooth() const = 0;
    /// The transparency of every colour of the scale, when they are plain colours that share one; none without a scale.
    virtual std::optional<int> sharedTransparency() const = 0;

    // ---- Appearance ----

    /// Puts the point of the box that `alignment` names at (x, y). An axis that has no place is not painted.
    virtual void setAxisPos(int x, int y, int alignment) = 0;
    /// Shortens the axis at layout to what its labels need.
    virtual void setCompactAxis(bool compact = true) = 0;
    /// The border of the colour bar.
    virtual void setAxisBorder(int edgeColor, int raisedEffect = 0) = 0;

    /// Each of these four puts a box around the axis.
    virtual void setBoundingBox(int fillColor, int edgeColor = kTransparent, int raisedEffect = 0) = 0;
    void setBoxMargin(int margin) { setBoxMargin2(margin, margin, margin, margin); }
    virtual void setBoxMargin2(int leftMargin, int rightMargin, int topMargin, int bottomMargin) = 0;
    /// The radii clockwise from the top left corner; -1 for any of the last three repeats the first.
    virtual void setRoundedCorners(int r1, int r2 = -1, int r3 = -1, int r4 = -1) = 0;

    /// Labels and title count once the axis is laid out. Without a box, the size along the axis is its length.
    virtual int getBoxWidth() = 0;
    virtual int getBoxHeight() = 0;
};

}  // namespace plotwerk
