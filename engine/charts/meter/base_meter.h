#pragma once

#include "chart/base_chart.h"
#include "charts/meter/meter_pointer.h"

namespace plotwerk {

/// What angular and linear meters share: a scale with ticks and labels, pointers and colour scales.
///
/// Each tick has a text, whose first character may choose its kind: "-" a minor tick, ":" a micro tick, "~" none. Any
/// other text has a major tick; a backslash in front shields those three characters. The rest is the label: a
/// template with {value}, or "^" for the one of `setLabelFormat`.
class BaseMeter : public virtual BaseChart {
public:
    /// For a length, a radius or a position: the meter chooses.
    static constexpr int kUnset = INT_MIN + 1;
    /// Among label values: a micro tick without a label.
    static constexpr double kMicroTickOnly = -1.6e308;

    /// An edge colour of -1 is the fill colour. The value is taken as `MeterPointer::setPos` takes it.
    virtual MeterPointer* addPointer(double value, int fillColor = kLineColor, int edgeColor = -1) = 0;
    /// Adds a band along the scale. `colorStops` are pairs of a value and a colour, which blend; with one more value
    /// at the end they are steps of solid colour. The band's place across the scale (a radius, or a coordinate) and
    /// its width may change from its start to its end.
    virtual void addColorScale(DoubleArray colorStops, int startPos = kUnset, int startWidth = kUnset,
                               int endPos = kUnset, int endWidth = kUnset, int edgeColor = -1) = 0;

    // ---- The scale. Limits that are equal or not finite change nothing, and a step that is NaN or infinite is taken
    // as `kNoValue`. ----

    /// Replaces the ticks by regular ones. A step of 0 leaves its level out; as the major step it keeps the old ticks.
    virtual void setScale(double lowerLimit, double upperLimit, double majorTickInc = 0, double minorTickInc = 0,
                          double microTickInc = 0) = 0;
    /// Replaces the ticks by evenly spaced ones with these texts.
    virtual void setScale2(double lowerLimit, double upperLimit, StringArray labels) = 0;
    /// The same from numbers, among which `kMinorTickOnly`, `kMicroTickOnly` and `kNoValue` have no label.
    virtual void setScale3(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString = "") = 0;
    /// Sets the text of the tick at a value; an empty one removes the tick.
    virtual void addLabel(double value, const char* label) = 0;
    /// The text of the tick at exactly this value, or null. Valid until that tick changes.
    virtual const char* getLabel(double value) const = 0;
    /// The values of all ticks, ascending. Valid until the next call.
    virtual DoubleArray getTicks() = 0;
    /// Where a value lies: a coordinate on a linear meter, whole degrees on an angular one.
    virtual int getCoor(double value) const = 0;

    // ---- Its look ----

    /// Returns the box that every label is copied from. A negative size keeps the size.
    virtual TextBox* setLabelStyle(const char* font = "bold", double fontSize = -1, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// On which side of the scale line the labels stand, and how far from it or from the major ticks on that side.
    virtual void setLabelPos(bool labelInside, int labelOffset = 0) = 0;
    virtual void setLabelFormat(const char* mainLabelFormat) = 0;
    /// Negative lengths point into the meter. An unset length follows the one before it.
    virtual void setTickLength(int majorLen, int minorLen = kUnset, int microLen = kUnset) = 0;
    virtual void setLineWidth(int axisWidth, int majorTickWidth = 1, int minorTickWidth = 1,
                              int microTickWidth = 1) = 0;
    /// -1 keeps the colour of the labels or of the ticks.
    virtual void setMeterColors(int axisColor, int labelColor = -1, int tickColor = -1) = 0;
};

}  // namespace plotwerk
