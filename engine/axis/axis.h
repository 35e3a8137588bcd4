#pragma once

#include <climits>

#include "base/array_view.h"
#include "base/color.h"
#include "base/numeric.h"
#include "chart/data/minor_tick.h"

namespace plotwerk {

class BaseChart;
class DrawArea;
class Formatter;
class JSONBuilder;
class KVMLTable;
class KVParser;
class Mark;
class TextBox;
class ThreeDEngine;
struct AxisLabel;

/// How the scale of an axis was last set.
enum AxisScaleType : int {
    kScaleUnset = 0,
    kScaleAutomatic = 1,
    kScaleFixed = 2,  ///< By labels or by `setFixedScale`.
    kScaleLinear = 3,
    kScaleLog = 4,
    kScaleDate = 5,
    kScaleSynchronized = 6,
    kScaleCopied = 7,
};

enum TickGeneratorType : int { kNoTickGenerator = 0, kLinearTicks = 1, kDateTicks = 2, kLogTicks = 3 };

/// A switch that the engine decides until somebody sets it.
enum AutoSwitch : int { kSwitchAuto = -1, kSwitchOff = 0, kSwitchOn = 1 };

/// One scale of a chart with all that is drawn along it: line, ticks, labels, title, marks and zones.
///
/// A coordinate is a distance in pixels from the start of the axis; vertical axes count upward. Text boxes, marks and
/// tables that an axis hands out belong to it. Returned texts last until the label changes or the chart formats
/// something else, and returned arrays until the next call that lists ticks or labels.
class Axis {
public:
    /// Set in the coordinate of a minor tick by `getTickCoors`.
    static constexpr int kMinorTickBit = INT_MIN;
    /// For `setLayoutHint`: no other axis crosses this one.
    static constexpr int kNoLayoutHint = INT_MAX;
    /// For `setLabelStep`: minor ticks count from where the major ticks do.
    static constexpr int kSameTickOffset = INT_MIN + 1;

    /// A free-standing axis of 100 pixels for the values 0 to 100. The three arguments must outlive it.
    static Axis* create(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter);

    Axis(const Axis&) = delete;
    Axis& operator=(const Axis&) = delete;
    virtual ~Axis() = default;
    void destroy() { delete this; }

    virtual BaseChart* getChart() const = 0;

    // ---- Place ----

    /// The start of the axis; z counts in 3-D charts only.
    virtual void setPos(int x, int y, int z = 0) = 0;
    /// Moves the axis away from where its chart puts it.
    virtual void setOffset(int dx, int dy) = 0;
    virtual int getX() const = 0;
    virtual int getY() const = 0;
    /// The side of the plot area (`kLeft`, `kRight`, `kTop`, `kBottom`), or `kCenter` for a free-standing axis.
    virtual void setAlignment(int alignment) = 0;
    virtual int getAlignment() const = 0;
    virtual bool isVertical() const = 0;
    /// The direction of a free-standing axis, in degrees clockwise from up. NaN and infinity keep the direction.
    virtual void setAngle(double degrees) = 0;
    virtual void setLength(int pixels) = 0;
    virtual int getLength() const = 0;
    /// Pixels at the end and at the start of the axis that the scale leaves free.
    virtual void setMargin(int farMargin) = 0;
    virtual void setMargin(int farMargin, int nearMargin) = 0;
    /// Leaves half a unit free at both ends, as bars need.
    virtual void setIndent(bool indent) = 0;
    /// An `AutoSwitch`.
    virtual int getIndent() const = 0;
    /// The screen coordinates at which up to two other axes cross this one, so that its zero label can give way.
    virtual void setLayoutHint(int first, int second) = 0;
    /// Whether the chart may still fit the axis onto the page after scaling it, as packing a plot area does. Only such
    /// an axis, while it runs far past the page and has more ticks at its own length than the tick walk keeps, is
    /// scaled with the ticks of one as long as the page; any other keeps the ticks of its own length.
    virtual void setPackable(bool packable) = 0;
    /// Shows the axis even if it has no label, mark or title.
    virtual void setVisible(bool visible) = 0;
    virtual bool isVisible() const = 0;
    /// How many pixels ticks, labels and title reach beyond the line; 0 for a free-standing axis.
    virtual int getThickness() = 0;

    // ---- Line, ticks and title ----

    /// A title colour of -1 is the label colour, a tick colour of -1 the axis colour.
    virtual void setColors(int axisColor, int labelColor = kTextColor, int titleColor = -1, int tickColor = -1) = 0;
    virtual void setWidth(int width) = 0;
    virtual int getWidth() const = 0;
    /// In pixels, negative to point into the plot area. Minor ticks get half the length.
    virtual void setTickLength(int majorLength) = 0;
    virtual void setTickLength2(int majorLength, int minorLength) = 0;
    /// -1 makes minor ticks like the major ones.
    virtual void setTickWidth(int majorWidth, int minorWidth = -1) = 0;
    virtual void setTickColor(int majorColor, int minorColor = -1) = 0;
    /// Shifts the ticks along the scale, in its units. A multiple of 1e200 counts in tick steps.
    virtual void setTickOffset(double offset) = 0;
    /// In the units of the scale.
    virtual double getTickOffset() const = 0;

    /// An empty font is the bold one.
    virtual TextBox* setTitle(const char* text, const char* font = "", double fontSize = 8,
                              int fontColor = kTextColor) = 0;
    /// Where the title stands around the axis, and how many pixels from the labels.
    virtual void setTitlePos(int alignment, int titleGap = 3) = 0;

    // ---- Labels ----
    // A label text that begins with "-" has a minor tick, one with "~" no tick; a second "~" hides the text, and a
    // backslash makes either character an ordinary one.

    /// Returns the text box that every label is a copy of, as do the three `setLabel` operations below.
    virtual TextBox* setLabelStyle(const char* font = "", double fontSize = 8, int fontColor = kTextColor,
                                   double fontAngle = 0) = 0;
    /// Puts the labels at 0, 1, 2, ... and fixes the scale to that range.
    virtual TextBox* setLabels(StringArray labels) = 0;
    TextBox* setLabelTexts(StringArray labels) { return setLabels(labels); }
    /// The same with values to format; without a format they are treated like the ticks of a scale.
    virtual TextBox* setLabels2(DoubleArray labels, const char* format = nullptr) = 0;
    /// An empty text removes the label at that value.
    virtual void addLabel(double value, const char* label) = 0;
    /// Of the present labels keeps every `majorStep`th, and a minor tick for every `minorStep`th.
    virtual void setLabelStep(int majorStep, int minorStep = 0, int majorOffset = 0,
                              int minorOffset = kSameTickOffset) = 0;
    /// Pixels between ticks and labels; negative for labels inside the plot area.
    virtual void setLabelGap(int gap) = 0;
    /// As `setTickOffset`, for the labels.
    virtual void setLabelOffset(double offset) = 0;
    virtual double getLabelOffset() const = 0;
    /// 0 centres labels on their ticks, more puts them after and less before. Such a label is left out unless it has
    /// `minLabelSpace` pixels up to the end of the axis.
    virtual void setLabelAlignment(int alignment, int minLabelSpace = 3) = 0;

    /// Turns the labels into a table along the axis. An earlier table stays valid, but is no longer painted.
    virtual KVMLTable* makeLabelTable() = 0;
    /// Null until one is made.
    virtual KVMLTable* getLabelTable() const = 0;

    /// The values within the scale that have a tick or a label, ascending.
    DoubleArray getTicks() const { return getVisibleLabels(false); }
    /// With `all`, also those that are hidden or outside the scale.
    virtual DoubleArray getVisibleLabels(bool all) const = 0;
    /// The coordinates of the ticks, for grid lines. Those of minor ticks carry `kMinorTickBit`.
    virtual IntArray getTickCoors(bool withMinor) const = 0;
    /// Points to the values of the ticks and to a flag for each that is 1 for a minor tick. Returns their number.
    virtual int getVisibleTicks(double** values, char** minorFlags) const = 0;

    /// The text of the label at exactly this value, or null.
    virtual const char* getLabel(double value) const = 0;
    /// The entry at exactly this value, or null.
    virtual AxisLabel* findLabel(double value) = 0;
    virtual const AxisLabel* getLabelText(double value) const = 0;
    /// The text label at this value; else the value that its label stands for, or the value itself, formatted.
    virtual const char* getFormattedLabel(double value, const char* format = nullptr) const = 0;
    /// The label at this value, written anew if there is a format and it stands for a value; null without a label.
    virtual const char* formatLabel(const char* format, double value) const = 0;
    /// Fills in {value}, {label} and the chart's extra fields. The result is the parser's.
    virtual const char* formatCustomLabel(KVParser* parser, double value) const = 0;

    // ---- Label formats ----

    /// A template with the fields {value} and {tickInc} for the labels that the scale makes.
    virtual void setLabelFormat(const char* format) = 0;
    /// Adds a format for the ticks that pass a filter (`Chart::encodeFilter`) and have no earlier format. Its labels
    /// keep `labelSpan` ticks from others; with `promoteFirst` the first of them takes an earlier format instead.
    virtual void setMultiFormat2(int filter, const char* format, int labelSpan = 1, bool promoteFirst = true) = 0;
    void setMultiFormat(int filter1, const char* format1, int filter2, const char* format2, int labelSpan = 1,
                        bool promoteFirst = true) {
        setMultiFormat2(filter1, format1, labelSpan, promoteFirst);
        setMultiFormat2(filter2, format2, labelSpan, promoteFirst);
    }
    /// The formats added next apply only if the ticks meet the condition: "align", "else", "true", "false" or a
    /// comparison of their greatest magnitude with the operand.
    virtual void setFormatCondition(const char* condition, double operand = 0) = 0;
    /// The first format or condition; null if none was given.
    virtual const char* getFirstMultiFormat() const = 0;

    // ---- Scale. A setting given NaN or infinity keeps what it had; where `kNoValue` means "automatic" or "as it
    // is", NaN and infinity mean the same. ----

    /// The fractions of the axis kept free above and below the data, and how readily the scale includes zero (0 to 1).
    /// `kNoValue` leaves a setting as it is.
    virtual void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    /// The chart's choice for what `setAutoScale` has not set.
    virtual void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) = 0;
    /// Whether the ends of an automatic scale move outward onto ticks.
    virtual void setRounding(bool roundMin, bool roundMax) = 0;
    /// The wanted distance of automatic ticks in pixels; -1 is the default for major ticks, and no minor ticks.
    virtual void setTickDensity(int majorSpacing, int minorSpacing = -1) = 0;
    /// The smallest automatic tick step.
    virtual void setMinTickInc(double step) = 0;
    virtual void setReverse(bool reversed = true) = 0;

    /// A step of 0 leaves the ticks automatic, a limit of `kNoValue` that end as well. A step that is NaN or infinite
    /// is 0.
    virtual void setLinearScale(double lower, double upper, double majorStep = 0, double minorStep = 0) = 0;
    /// A fixed scale with evenly spaced labels. Limits that are NaN or infinite change nothing.
    virtual void setLinearScale2(double lower, double upper, StringArray labels) = 0;
    /// Makes the automatic scale linear; a format that is not empty becomes the label format.
    virtual void setLinearScale3(const char* format = nullptr) = 0;
    /// As the linear ones. The steps are the ratios of successive ticks.
    virtual void setLogScale(double lower, double upper, double majorStep = 0, double minorStep = 0) = 0;
    virtual void setLogScale2(double lower, double upper, StringArray labels) = 0;
    virtual void setLogScale3(const char* format = nullptr) = 0;
    /// Makes the automatic scale logarithmic or linear.
    virtual void setLogScale(bool logarithmic) = 0;
    /// As the linear ones, in chart times. In steps a month is 30 days and a year 360.
    virtual void setDateScale(double lower, double upper, double majorStep = 0, double minorStep = 0) = 0;
    virtual void setDateScale2(double lower, double upper, StringArray labels) = 0;
    virtual void setDateScale3(const char* format = nullptr) = 0;
    /// A linear scale that leaves ticks and labels as they are.
    virtual void setFixedScale(double lower, double upper) = 0;

    /// Follows another axis, which must outlive this one: value here = value there x slope + intercept. Null, or this
    /// axis itself, makes the scale automatic again.
    virtual void syncAxis(const Axis* other, double slope = 1, double intercept = 0) = 0;
    /// Follows another axis and takes over its labels.
    virtual void copyAxis(const Axis* other) = 0;

    /// Fits an automatic scale to the range of the data, and gives the ticks of any scale their texts.
    virtual void layout(double lower, double upper) = 0;
    /// Makes the ticks of an axis that follows another, once. To be called when every axis has had its `layout`.
    virtual void computeScale() = 0;

    /// An `AxisScaleType`.
    virtual int getScaleType() const = 0;
    /// The `AxisScaleType` that an automatic scale will have, or that the followed axis has.
    virtual int getEffectiveScaleType() const = 0;
    /// A `TickGeneratorType`.
    virtual int getTickGeneratorType() const = 0;
    bool isLogScale() const { return getEffectiveScaleType() == kScaleLog; }
    /// The values at the start and at the end of the axis; on a reversed one the first is the greater.
    virtual double getMinValue() const = 0;
    virtual double getMaxValue() const = 0;
    bool isReversed() const { return getMinValue() > getMaxValue(); }
    virtual bool isInRange(double value) const = 0;
    /// Where ticks stand between labels, the end of the scale that needs one more tick; else `kNoValue`.
    virtual double getTickStartValue() const = 0;

    virtual double getExactCoor(double value) const = 0;
    /// Rounded, and within 2^30 of the start.
    int getCoor(double value) const;
    /// The value at a coordinate.
    virtual double getValue(double coor) const = 0;
    /// From a value to its fraction of the scale (0 at the lower end, 1 at the upper), and back.
    virtual double toScaleValue(double value) const = 0;
    virtual double fromScaleValue(double fraction) const = 0;

    // ---- Marks and zones ----

    virtual Mark* addMark(double value, int color, const char* text = "", const char* font = "",
                          double fontSize = 8) = 0;
    /// In the order added; null beyond the last.
    virtual Mark* getMark(int index) const = 0;
    /// A band of colour behind the data.
    virtual void addZone(double start, double end, int color) = 0;

    // ---- Painting ----
    // The front face of the plot area has its corner at (left, bottom); its back wall lies depthX to the right and
    // depthY above.

    /// Line, ticks, labels and title.
    virtual void paint() = 0;
    /// The marks of a vertical (H) or horizontal (V) axis that belong over the layers, or those that belong behind.
    /// With `frontFace` the upper lines bend at the edge of the front face.
    virtual void paintMarkLinesH(int left, int bottom, int width, int depthX, int depthY, bool onTop,
                                 bool frontFace) = 0;
    virtual void paintMarkLinesV(int left, int bottom, int height, int depthX, int depthY, bool onTop,
                                 bool frontFace) = 0;
    /// The zones of a vertical or of a horizontal axis.
    virtual void paintVerticalZones(int left, int bottom, int width, int depthX, int depthY) = 0;
    virtual void paintHorizontalZones(int left, int bottom, int height, int depthX, int depthY) = 0;
    /// Marks and zones around the centre of a polar chart: polygons through three or more spokes (in degrees), else
    /// circles.
    virtual void paintRadialGrid(int centerX, int centerY, DoubleArray spokes, bool onTop) = 0;
    virtual void paintRadialZones(int centerX, int centerY, DoubleArray spokes) = 0;
    /// In a 3-D chart: first ticks (lengthened by `extraLength`), labels and marks, then line and title.
    virtual void paint3DTicks(ThreeDEngine* engine, int extraLength) = 0;
    virtual void paint3DAxis(ThreeDEngine* engine) = 0;

    // ---- Web pages ----
    // The templates know {value}, {label} and the chart's extra fields. The link "{disable}" gives null. A map lasts
    // until the axis makes the next one.

    /// Areas `mapWidth` pixels wide for equal segments of the line.
    virtual const char* getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat = "",
                                        const char* extraAttr = "", int offsetX = 0, int offsetY = 0) = 0;
    /// An area for each label that has been painted.
    virtual const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                        int offsetX = 0, int offsetY = 0) = 0;
    /// Writes one object with the geometry, the scale and the labels.
    virtual void JSONize(JSONBuilder& json) = 0;

protected:
    Axis() = default;
};

}  // namespace plotwerk
