#pragma once

#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "chart/base_chart_impl.h"
#include "charts/meter/base_meter.h"
#include "charts/meter/color_band.h"
#include "charts/meter/meter_scale.h"
#include "text/box/text_box_impl.h"

namespace plotwerk {

/// Keeps the scale of a meter and paints it between the chart's free objects:
///
///     the parts added by `addUnderScale`, scale line, ticks and labels, the pointers
///
/// Whatever depends on the shape of the meter is left to the hooks.
class BaseMeterImpl : public virtual BaseMeter, public BaseChartImpl {
public:
    MeterPointer* addPointer(double value, int fillColor, int edgeColor) override;
    void addColorScale(DoubleArray colorStops, int startPos, int startWidth, int endPos, int endWidth,
                       int edgeColor) override;

    void setScale(double lowerLimit, double upperLimit, double majorTickInc, double minorTickInc,
                  double microTickInc) override;
    void setScale2(double lowerLimit, double upperLimit, StringArray labels) override;
    void setScale3(double lowerLimit, double upperLimit, DoubleArray labels, const char* formatString) override;
    void addLabel(double value, const char* label) override;
    const char* getLabel(double value) const override { return scale_.findTick(value); }
    DoubleArray getTicks() override;
    int getCoor(double value) const override { return roundToInt(getExactCoor(value)); }

    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelPos(bool labelInside, int labelOffset) override { labelPlace_ = {labelInside, labelOffset}; }
    void setLabelFormat(const char* mainLabelFormat) override { labelStyle_.setText(mainLabelFormat); }
    void setTickLength(int majorLen, int minorLen, int microLen) override;
    void setLineWidth(int axisWidth, int majorTickWidth, int minorTickWidth, int microTickWidth) override;
    void setMeterColors(int axisColor, int labelColor, int tickColor) override;

protected:
    struct TickStyle {
        int length = 0;
        int width = 1;
        int color = kLineColor;
    };

    struct LabelPlace {
        bool inside = false;
        int offset = 0;

        /// How far outside the scale line the labels begin; they clear the major ticks on their own side.
        double distance(double majorTickLength) const;
    };

    BaseMeterImpl() { labelStyle_.setFontStyle("bold"); }

    // ---- The hooks ----

    /// Whether the two ends of the scale meet.
    virtual bool isCircular() const { return false; }
    virtual std::unique_ptr<MeterPointer> createPointer() = 0;
    virtual std::unique_ptr<DrawObj> createColorScale(MeterColorBand band) const = 0;
    /// `getCoor` without the rounding.
    virtual double getExactCoor(double value) const = 0;
    /// Draws the scale line and whatever else lies directly under the ticks.
    virtual void drawScaleLine(DrawArea& area, int axisColor, int axisWidth) const = 0;
    /// Is called only for a tick with a length, a width and a colour.
    virtual void drawTick(DrawArea& area, double value, const TickStyle& style) const = 0;
    /// Places and paints `box`, a copy of the label style with the label's text.
    virtual void drawLabel(DrawArea& area, TextBoxImpl& box, double value) const = 0;
    /// Draws all ticks and labels.
    virtual void drawLabels(DrawArea& area) const;
    void onPaint() override;

    // ---- For the kinds of meter ----

    /// Takes over a part of the meter's face.
    void addUnderScale(std::unique_ptr<DrawObj> part);
    /// Whether a value has a finite position, if maybe beyond the ends of the scale. Far enough beyond them, a finite
    /// value has none, and parts that stand or end at it are not drawn.
    bool hasPlace(double value) const { return isUsableValue(value) && std::isfinite(getExactCoor(value)); }
    const MeterScale& scale() const { return scale_; }
    int majorTickLength() const { return tickStyles_[MeterScale::kMajorTick].length; }
    const LabelPlace& labelPlace() const { return labelPlace_; }
    TextBoxImpl& labelStyle() { return labelStyle_; }

private:
    void onLayoutLegend() override {}
    void onLayoutChart() override {}
    const char* onGetHTMLImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    std::string formatLabel(const char* format, double value) const;
    std::string tickTextOf(double label, const char* format) const;

    MeterScale scale_;
    int axisColor_ = kLineColor;
    int axisWidth_ = 1;
    std::array<TickStyle, 3> tickStyles_;  ///< By `MeterScale::TickKind`.
    LabelPlace labelPlace_;
    TextBoxImpl labelStyle_;  ///< Its text is the main label format.
    std::vector<double> tickValues_;
};

}  // namespace plotwerk
