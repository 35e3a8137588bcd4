#pragma once

#include "base/array_view.h"
#include "base/color.h"
#include "base/geometry.h"

namespace plotwerk {

class Axis;
class BaseChart;
class TextBox;

/// The rim of a polar chart: a range of values, at first 0 to 360, spread over one turn. Angles are degrees clockwise
/// from the top.
///
/// A label text may begin with a marker: "-" makes its tick a minor one, "~" hides the tick, "~~" hides tick and label,
/// and a backslash makes either character an ordinary one. The text "^" stands for the label style's template.
class AngularAxis {
public:
    virtual ~AngularAxis() = default;
    void destroy() { delete this; }

    // ---- Looks ----

    /// Returns the box that every label is copied from. Its text is the template of the labels of a linear scale.
    virtual TextBox* setLabelStyle(const char* font = "bold", double fontSize = 10, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// The pixels between the rim and the labels.
    virtual void setLabelGap(int gap) = 0;
    /// The angle of the lower limit. NaN and infinity keep the angle.
    virtual void setAngle(double degrees) = 0;
    /// Makes the values run anticlockwise.
    virtual void setReverse(bool reversed = true) = 0;

    // ---- Scale ----

    /// Puts label i at the value i, on a scale from 0 to their number. Both return the label style.
    virtual TextBox* setLabels(StringArray labels) = 0;
    virtual TextBox* setLabels2(DoubleArray labels, const char* format = nullptr) = 0;
    /// A major step of `kNoValue` leaves the labels as they are; a minor step of 0 makes no minor ticks.
    virtual void setLinearScale(double lower, double upper, double majorStep = 0, double minorStep = 0) = 0;
    /// The labels share the turn equally, so the last one stands a step before `upper`.
    virtual void setLinearScale2(double lower, double upper, StringArray labels) = 0;
    virtual void addLabel(double value, const char* label) = 0;

    /// A sector of colour behind the data, between two values of the radial axis; `kNoValue` is the centre or the rim.
    /// An edge colour of -1 is the fill colour.
    virtual void addZone(double start, double end, double inner, double outer, int fillColor, int edgeColor = -1) = 0;
    virtual void addZone2(double start, double end, int fillColor, int edgeColor = -1) = 0;

    // ---- Queries ----

    /// From 0 up to 360.
    virtual double getAngle(double value) const = 0;
    /// The angle, rounded.
    virtual int getCoor(double value) const = 0;
    /// The degrees that a difference of values covers, without a sign and not limited to one turn.
    virtual double getSpanAngle(double difference) const = 0;
    /// Whether greater values lie anticlockwise.
    virtual bool isReversed() const = 0;
    /// The text at exactly this value, with its marker; null if there is none.
    virtual const char* getLabel(double value) const = 0;
    /// The text as it is shown. Valid until the next call.
    virtual const char* getFormattedLabel(double value) const = 0;
    /// Ascending, and valid until the next call of either.
    virtual DoubleArray getTickValues(bool withMinor, bool withHidden) const = 0;
    virtual DoubleArray getTicks() const = 0;

    // ---- Painting ----

    /// Paints the zones, bounded by arcs or by the polygon through the major ticks.
    virtual void paint(bool polygon) = 0;
    /// Places the labels and paints them.
    virtual void layout() = 0;

    // ---- Web pages ----
    // The templates know {value}, {label} and the chart's extra fields. The link "{disable}" gives null. A map lasts
    // until the axis makes the next one.

    /// Areas `mapWidth` pixels wide for equal segments of the rim.
    virtual const char* getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat = "",
                                        const char* extraAttr = "", int offsetX = 0, int offsetY = 0) = 0;
    /// An area for each label that has been painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
};

/// The disc that an angular axis runs around.
struct PolarDisc {
    Point center{150, 100};
    int radius = 70;
};

/// The caller destroys the axis. It refers to all that it is given, and sees later changes of the disc.
AngularAxis* createAngularAxis(const BaseChart& chart, const Axis& radialAxis, const PolarDisc& disc);

}  // namespace plotwerk
