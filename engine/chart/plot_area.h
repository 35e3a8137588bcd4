#pragma once

#include <optional>

#include "base/geometry.h"

namespace plotwerk {

class Axis;
class Layer;

/// The rectangle of an XY chart in which the layers draw, with its background and grid. It belongs to the chart.
class PlotArea {
public:
    // ---- Background. An edge colour of -1 is the line colour, or none while an axis stands at the origin. ----

    /// With a second colour other than -1, the two alternate in bands between the ticks of the y axis.
    void setBackground(int color, int altBgColor, int edgeColor) { setAltBgColor(true, color, altBgColor, edgeColor); }
    /// The same; the bands follow the x axis unless they are `horizontal`.
    virtual void setAltBgColor(bool horizontal, int color1, int color2, int edgeColor) = 0;
    /// A colour for each quadrant, counted anticlockwise from the one where x and y are positive.
    virtual void set4QBgColor(int q1Color, int q2Color, int q3Color, int q4Color, int edgeColor) = 0;
    /// Puts an image file over the background: once at an alignment point, or tiled for any other `alignment`.
    virtual void setBackground2(const char* fileName, int alignment) = 0;

    // ---- Grid. "h" is for the lines at the ticks of the y axis. -1 for v follows h, and for minor follows major. ----

    virtual void setGridColor(int hColor, int vColor, int minorHColor, int minorVColor) = 0;
    virtual void setGridWidth(int hWidth, int vWidth, int minorHWidth, int minorVWidth) = 0;
    /// The axes whose ticks the grid follows; null leaves the choice as it is.
    virtual void setGridAxis(const Axis* xGridAxis, const Axis* yGridAxis) = 0;
    /// Paints the grid over this layer and those under it; null puts it under all layers again.
    virtual void moveGridBefore(Layer* layer) = 0;

    // ---- The front face, in chart pixels ----

    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    int getRightX() const { return getLeftX() + getWidth(); }
    int getBottomY() const { return getTopY() + getHeight(); }

    // ---- For layers ----

    /// Puts `layer` just over or under `other`, or over or under all layers when that is null.
    virtual void moveBefore(Layer* layer, Layer* other) = 0;
    virtual void moveAfter(Layer* layer, Layer* other) = 0;
    /// The index of an axis in the chart model, or -1. Null is the first y axis.
    virtual int findIndex(const Axis* axis) const = 0;
    /// What the layers are clipped to, depth and margin included; nothing unless the chart clips them.
    virtual std::optional<Rect> getOuterRect() const = 0;

protected:
    PlotArea() = default;
    PlotArea(const PlotArea&) = delete;
    PlotArea& operator=(const PlotArea&) = delete;
    ~PlotArea() = default;
};

}  // namespace plotwerk
