#pragma once

#include "axis/polar/angular_axis.h"
#include "chart/base_chart.h"
#include "charts/polar/polar_layer.h"

namespace plotwerk {

class Axis;

/// Points by their distance from a centre and their direction. Measures are pixels, angles degrees clockwise from the
/// top. The chart owns its axes and layers.
class PolarChart : public virtual BaseChart {
public:
    /// The caller destroys the chart.
    static PolarChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                              int raisedEffect = 0);

    // ---- Plot area ----

    /// The centre and the radius, which is at least 1.
    virtual void setPlotArea(int x, int y, int r, int bgColor = kTransparent, int edgeColor = kTransparent,
                             int edgeWidth = 1) = 0;
    /// Two colours that alternate in rings between the radial ticks, or in sectors between the angular ticks. With a
    /// second colour of -1 the first one fills all.
    virtual void setPlotAreaBg(int bgColor1, int bgColor2 = -1, bool altRings = true) = 0;
    /// The spokes (r) and the lines around the centre (a).
    virtual void setGridColor(int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) = 0;
    /// Polygons through the angular ticks or circles, over the layers or behind them. Both are true by default.
    virtual void setGridStyle(bool polygonGrid, bool gridOnTop = true) = 0;
    /// Where the radial axis lies and the angular one begins; NaN and infinity keep both where they are.
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;

    virtual int getCenterX() const = 0;
    virtual int getCenterY() const = 0;
    virtual int getRadius() const = 0;
    /// Whether the grid consists of polygons.
    virtual bool getGridStyle() const = 0;

    // ---- Axes ----

    virtual AngularAxis* angularAxis() = 0;
    virtual Axis* radialAxis() = 0;
    /// The place of a radial and an angular value, once the chart is laid out.
    virtual double getExactXCoor(double r, double a) const = 0;
    virtual double getExactYCoor(double r, double a) const = 0;
    int getXCoor(double r, double a) const { return roundToInt(getExactXCoor(r, a)); }
    int getYCoor(double r, double a) const { return roundToInt(getExactYCoor(r, a)); }

    // ---- Layers; a later one lies on top, and a colour of -1 is the next automatic one ----

    virtual PolarAreaLayer* addAreaLayer(DoubleArray data, int color = -1, const char* name = "") = 0;
    virtual PolarLineLayer* addLineLayer(DoubleArray data, int color = -1, const char* name = "") = 0;
    virtual PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color = -1, const char* name = "") = 0;
    virtual PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color = -1, const char* name = "") = 0;
    /// See `PolarVectorLayer::setVector`.
    virtual PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                             DoubleArray directions, int lengthScale = kPixelScale, int color = -1,
                                             const char* name = "") = 0;
};

}  // namespace plotwerk
