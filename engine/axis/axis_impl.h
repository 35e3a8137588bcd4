#pragma once

#include <cmath>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "axis/axis_link.h"
#include "axis/labels/axis_label.h"
#include "axis/labels/label_formats.h"
#include "axis/paint/axis_painter.h"
#include "axis/scale/axis_scale.h"
#include "base/ownership.h"
#include "base/stream.h"
#include "text/box/kvml_table.h"

namespace plotwerk {

/// The plain axis, and the base of the radial and the colour axis.
class AxisImpl : public virtual Axis {
public:
    AxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter)
        : chart_(chart), drawArea_(drawArea), formatter_(formatter), painter_(drawArea) {}

    // ---- Settings: axis_impl.cpp ----
    BaseChart* getChart() const override { return chart_; }
    void setPos(int x, int y, int z = 0) override;
    void setOffset(int dx, int dy) override { painter_.offset = {dx, dy}; }
    int getX() const override { return clampToInt(painter_.origin().x); }
    int getY() const override { return clampToInt(painter_.origin().y); }
    void setAlignment(int alignment) override { painter_.alignment = alignment; }
    int getAlignment() const override { return painter_.alignment; }
    bool isVertical() const override { return painter_.isVertical(); }
    void setAngle(double degrees) override {
        if (std::isfinite(degrees)) painter_.angle = nqv::pmod(degrees, 360);
    }
    void setLength(int pixels) override { length_ = pixels; }
    int getLength() const override { return length_; }
    void setMargin(int farMargin) override { farMargin_ = farMargin; }
    void setMargin(int farMargin, int nearMargin) override;
    void setIndent(bool indent) override { indent_ = indent ? kSwitchOn : kSwitchOff; }
    int getIndent() const override { return indent_; }
    void setReverse(bool reversed = true) override { scale_.reversed = reversed; }
    void setLayoutHint(int first, int second) override;
    void setPackable(bool packable) override { packable_ = packable; }
    void setVisible(bool visible) override { painter_.forcedVisible = visible; }
    bool isVisible() const override;

    void setColors(int axisColor, int labelColor = kTextColor, int titleColor = -1, int tickColor = -1) override;
    void setWidth(int width) override { painter_.lineWidth = width; }
    int getWidth() const override { return painter_.lineWidth; }
    void setTickLength(int majorLength) override;
    void setTickLength2(int majorLength, int minorLength) override;
    void setTickWidth(int majorWidth, int minorWidth = -1) override;
    void setTickColor(int majorColor, int minorColor = -1) override;
    void setTickOffset(double offset) override { setIfFinite(tickOffset_, offset); }
    double getTickOffset() const override { return offsetInForce(tickOffset_, &Axis::getTickOffset); }
    void setLabelOffset(double offset) override { setIfFinite(labelOffset_, offset); }
    double getLabelOffset() const override { return offsetInForce(labelOffset_, &Axis::getLabelOffset); }
    void setLabelGap(int gap) override { painter_.labelGap = gap; }
    void setLabelAlignment(int alignment, int minLabelSpace = 3) override;
    TextBox* setLabelStyle(const char* font = "", double fontSize = 8, int fontColor = kTextColor,
                           double fontAngle = 0) override;
    TextBox* setTitle(const char* text, const char* font = "", double fontSize = 8,
                      int fontColor = kTextColor) override;
    void setTitlePos(int alignment, int titleGap = 3) override;

    void syncAxis(const Axis* other, double slope = 1, double intercept = 0) override;
    void copyAxis(const Axis* other) override;

    // ---- Coordinates, marks, zones and painting: axis_painting.cpp ----
    double getExactCoor(double value) const override;
    IntArray getTickCoors(bool withMinor) const override;
    int getVisibleTicks(double** values, char** minorFlags) const override;
    Mark* addMark(double value, int color, const char* text = "", const char* font = "", double fontSize = 8) override;
    Mark* getMark(int index) const override;
    void addZone(double start, double end, int color) override { painter_.zones.push_back({start, end, color}); }
    int getThickness() override;
    void paint() override { painter_.paint(this, drawArea_); }
    void paintMarkLinesH(int left, int bottom, int width, int depthX, int depthY, bool onTop, bool frontFace) override;
    void paintMarkLinesV(int left, int bottom, int height, int depthX, int depthY, bool onTop, bool frontFace) override;
    void paintVerticalZones(int left, int bottom, int width, int depthX, int depthY) override;
    void paintHorizontalZones(int left, int bottom, int height, int depthX, int depthY) override;

    // ---- Painting in polar and 3-D charts ----
    void paintRadialGrid(int centerX, int centerY, DoubleArray spokes, bool onTop) override;
    void paintRadialZones(int centerX, int centerY, DoubleArray spokes) override;
    void paint3DTicks(ThreeDEngine* engine, int extraLength) override;
    void paint3DAxis(ThreeDEngine* engine) override;

    // ---- Labels: labels/ ----
    TextBox* setLabels(StringArray labels) override;
    TextBox* setLabels2(DoubleArray labels, const char* format = nullptr) override;
    void addLabel(double value, const char* label) override;
    void setLabelStep(int majorStep, int minorStep = 0, int majorOffset = 0,
                      int minorOffset = kSameTickOffset) override;
    KVMLTable* makeLabelTable() override;
    KVMLTable* getLabelTable() const override { return labelTables_.empty() ? nullptr : labelTables_.back().get(); }
    DoubleArray getVisibleLabels(bool all) const override;
    const char* getLabel(double value) const override;
    AxisLabel* findLabel(double value) override;
    const AxisLabel* getLabelText(double value) const override;
    const char* getFormattedLabel(double value, const char* format = nullptr) const override;
    const char* formatLabel(const char* format, double value) const override;
    const char* formatCustomLabel(KVParser* parser, double value) const override;
    void setLabelFormat(const char* format) override;
    void setMultiFormat2(int filter, const char* format, int labelSpan = 1, bool promoteFirst = true) override;
    void setFormatCondition(const char* condition, double operand = 0) override;
    const char* getFirstMultiFormat() const override;

    // ---- Web pages: axis_image_map.cpp ----
    const char* getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat = "",
                                const char* extraAttr = "", int offsetX = 0, int offsetY = 0) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    void JSONize(JSONBuilder& json) override;

    // ---- Scale: scale/ ----
    void setAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setDefaultAutoScale(double topExtension, double bottomExtension, double zeroAffinity) override;
    void setRounding(bool roundMin, bool roundMax) override;
    void setTickDensity(int majorSpacing, int minorSpacing = -1) override;
    void setMinTickInc(double step) override;
    void setLinearScale(double lower, double upper, double majorStep = 0, double minorStep = 0) override;
    void setLinearScale2(double lower, double upper, StringArray labels) override;
    void setLinearScale3(const char* format = nullptr) override;
    void setLogScale(double lower, double upper, double majorStep = 0, double minorStep = 0) override;
    void setLogScale2(double lower, double upper, StringArray labels) override;
    void setLogScale3(const char* format = nullptr) override;
    void setLogScale(bool logarithmic) override;
    void setDateScale(double lower, double upper, double majorStep = 0, double minorStep = 0) override;
    void setDateScale2(double lower, double upper, StringArray labels) override;
    void setDateScale3(const char* format = nullptr) override;
    void setFixedScale(double lower, double upper) override;
    void layout(double lower, double upper) override;
    void computeScale() override;
    int getScaleType() const override { return scale_.type; }
    int getTickGeneratorType() const override { return scale_.request.generator; }
    int getEffectiveScaleType() const override;
    double getMinValue() const override;
    double getMaxValue() const override;
    bool isInRange(double value) const override;
    double getTickStartValue() const override;
    double getValue(double coor) const override;
    double toScaleValue(double value) const override;
    double fromScaleValue(double fraction) const override;

protected:
    /// The pixels that the scale spreads over.
    int64_t scaleLength() const { return int64_t{length_} - farMargin_ - nearMargin_; }
    /// The distance in pixels that major ticks need: 50 where the label texts run along the axis, else 20.
    int defaultTickSpacing() const;
    /// Turns computed ticks into labels without texts.
    void publishTicks(DoubleArray majorTicks, DoubleArray minorTicks);

    /// Puts a label in place of the one at `key`, and returns it. A label that shows nothing and stands for nothing
    /// only removes the old one, and a key of NaN changes nothing; the result is then null.
    AxisLabel* setLabelEntry(double key, AxisLabel label);
    void removeLabel(double key);
    /// Gives the labels that stand for values and have no text yet their texts, by the label formats.
    void generateLabelTexts();
    /// The text of a value under a label format, with its prefix characters.
    std::string makeLabelText(double value, const char* format) const;

    BaseChart* const chart_;
    DrawArea* const drawArea_;
    const Formatter* const formatter_;

    AxisScale scale_;
    AxisLink link_;
    int length_ = 100;
    int farMargin_ = 0;
    int nearMargin_ = 0;
    AutoSwitch indent_ = kSwitchAuto;
    bool packable_ = false;

    AxisLabelMap labels_;
    AxisPainter painter_;

private:
    /// What the returned arrays are views of.
    struct Lists {
        std::vector<double> labelValues;
        std::vector<double> tickValues;
        std::vector<char> minorFlags;
        std::vector<int> tickCoors;
    };

    /// The intervals wanted along `length` pixels at the tick spacing in force.
    TickCounts tickCounts(int64_t length) const { return scale_.tickDensity.countsFor(length, defaultTickSpacing()); }
    /// The ends and the ticks of `range`, counted for the length of the axis. Where those would stop short of the end
    /// of a packable axis more than 2 `kOffSurfaceReach` longer than the page, they are counted for the page instead,
    /// as the chart is likely to pack the axis onto it.
    TickedRange ticksAlongAxis(const ScaleRequest& request, ScaleRange range) const;
    void chooseGenerator(TickGeneratorType generator, const char* format);
    void publishTick(double value, uint32_t flags);
    void fitScale(ScaleRange data);
    void copyLinkedLabels();
    void followLinkedTicks();
    void computeOwnTicks();

    double offsetInForce(double offset, double (Axis::*ofOtherAxis)() const) const;
    void applyLabelFormats(const std::vector<AxisLabel*>& labels, DoubleArray values) const;

    double tickOffset_ = 0;
    double labelOffset_ = 0;
    std::vector<MultiFormatEntry> multiFormats_;
    bool multiFormatSet_ = false;  ///< From then on `setLabelFormat` adds to the list instead of replacing it.
    /// The last one is in use. Callers may still hold the others, or their cells.
    std::vector<Owned<KVMLTable>> labelTables_;

    mutable Lists lists_;
    nqv::ostrstream imageMapText_;
};

}  // namespace plotwerk
