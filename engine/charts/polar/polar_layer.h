// The layers of a polar chart, which owns them.
#pragma once

#include "base/array_view.h"
#include "base/color.h"
#include "base/numeric.h"
#include "layers/scale_type.h"

namespace plotwerk {

class DrawArea;
class TextBox;

/// One series of points, each a value of the radial and a value of the angular axis.
///
/// Its templates know {value}, {radius}, {x}, {angle}, {label}, {xLabel}, {name}, {dataSetName}, {i}, {dataItem}, {z},
/// {valueN} for the value of point N, and the chart's extra fields.
class PolarLayer {
public:
    virtual ~PolarLayer() = default;

    // ---- Data; `kNoValue` and NaN mark a missing point ----

    /// The radial values. A layer without a name has no legend key.
    virtual void setData(DoubleArray data, int color = -1, const char* name = "") = 0;
    /// The angular values. Without any, point i lies at the value i.
    virtual void setAngles(DoubleArray data) = 0;
    /// The extremes of the magnitudes of the radial values; 0 and 1e304 without any.
    virtual double getMaxR() const = 0;
    virtual double getMinR() const = 0;

    // ---- Looks ----

    /// The edge of areas, symbols and arrows; -1 is derived from the layer's colour.
    virtual void setBorderColor(int edgeColor) = 0;
    virtual void setLineWidth(int width) = 0;
    /// A built-in shape. Colours of -1 are the layer's.
    virtual void setDataSymbol(int symbol, int size = 7, int fillColor = -1, int edgeColor = -1, int lineWidth = 1) = 0;
    virtual void setDataSymbol2(const char* imageFile) = 0;
    virtual void setDataSymbol3(const DrawArea* image) = 0;
    /// x and y in turn, x from -500 to 500 and y from 0 (bottom) to 1000.
    virtual void setDataSymbol4(IntArray polygon, int size = 11, int fillColor = -1, int edgeColor = -1) = 0;
    /// Moves symbols and data labels, in pixels.
    virtual void setSymbolOffset(int offsetX, int offsetY) = 0;
    /// A size for the symbol of each point.
    virtual void setSymbolScale(DoubleArray sizes, ScaleType scaleType = kPixelScale) = 0;

    // ---- Data labels; they are hidden until they have a format or a style ----

    virtual void setDataLabelFormat(const char* formatString) = 0;
    /// Returns the box that every label is copied from.
    virtual TextBox* setDataLabelStyle(const char* font = "", double fontSize = 8, int fontColor = kTextColor,
                                       double fontAngle = 0) = 0;
    /// A template and style for one point alone.
    virtual TextBox* addCustomDataLabel(int dataItem, const char* label, const char* font = "", double fontSize = 8,
                                        int fontColor = kTextColor, double fontAngle = 0) = 0;

    // ---- Web pages; a result lasts until the layer makes the next one ----

    /// The size in pixels of the hot spot of a point without a symbol.
    virtual void setImageMapWidth(int width) = 0;
    /// Templates that take precedence over those given to `getHTMLImageMap`, which they can name as "{default}".
    virtual void setHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "") = 0;
    /// The shape and coords attributes of a point; null for a missing one.
    virtual const char* getImageCoor(int dataItem, int offsetX = 0, int offsetY = 0) = 0;
    /// An area for each point; null for the link "{disable}".
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
};

/// Fills the polygon through the points.
class PolarAreaLayer : public virtual PolarLayer {};

/// Joins the points with straight lines.
class PolarLineLayer : public virtual PolarLayer {
public:
    /// Whether the last point is joined to the first, as it is by default.
    virtual void setCloseLoop(bool closeLoop) = 0;
    /// The line that bridges missing points; there is none by default.
    virtual void setGapColor(int lineColor, int lineWidth) = 0;
};

/// Fills a smooth curve through three or more points.
class PolarSplineAreaLayer : public virtual PolarAreaLayer {
public:
    /// From loose (-1) to straight (1); the default is 0.
    virtual void setTension(double tension) = 0;
};

/// Joins three or more points with a smooth curve.
class PolarSplineLineLayer : public virtual PolarLineLayer {
public:
    /// From loose (-1) to straight (1); the default is 0.
    virtual void setTension(double tension) = 0;
};

/// Draws an arrow at each point. Its templates also know {len} and {dir}.
class PolarVectorLayer : public virtual PolarLayer {
public:
    /// Directions are degrees clockwise from straight up. Lengths are pixels with `kPixelScale`, else units of the
    /// radial axis; with `kEndPoints` the two are the radial and the angular values of the tips.
    virtual void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale = kPixelScale) = 0;
    /// The size of the head in pixels.
    virtual void setArrowHead(int width, int height = 0) = 0;
    /// The outline of the head and of the stem, x and y in turn.
    virtual void setArrowHead2(IntArray polygon) = 0;
    virtual void setArrowStem(IntArray polygon) = 0;
    /// Which part of the arrow lies at the point: `kBottomCenter` its tail, `kCenter` its middle, `kTopCenter` its tip.
    virtual void setArrowAlignment(int alignment) = 0;
    /// The size of the legend icon in pixels.
    virtual void setIconSize(int height, int width = 0) = 0;
    /// Shortens the arrows at tail and tip, in pixels. An `endMargin` of `kNoValue` equals `startMargin`.
    virtual void setVectorMargin(double startMargin, double endMargin = kNoValue) = 0;
};

}  // namespace plotwerk
