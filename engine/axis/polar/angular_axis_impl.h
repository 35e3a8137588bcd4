/*
 * Keeps what the angular axis was told (the scale, the label texts by value, the zones) and turns
 * it into angles, drawings and image maps. Angles and values come from the scale member, so each
 * zone, label and map area follows the same start angle and direction. Painting reads the radii
 * from the radial axis and the disc at that moment. The order matters for one query: the label map
 * uses the boxes that the last layout left behind, so layout has to run first.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "axis/polar/angular_axis.h"
#include "axis/polar/angular_scale.h"
#include "base/numeric.h"
#include "base/stream.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {

class KVParser;

class AngularAxisImpl final : public AngularAxis {
public:
    AngularAxisImpl(const BaseChart& chart, const Axis& radialAxis, const PolarDisc& disc);

    // ---- Scale and label texts: angular_axis.cpp ----
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    void setLabelGap(int gap) override { labelGap_ = gap; }
    void setAngle(double degrees) override { setIfFinite(scale_.startAngle, degrees); }
    void setReverse(bool reversed) override { scale_.anticlockwise = reversed; }
    TextBox* setLabels(StringArray labels) override;
    TextBox* setLabels2(DoubleArray labels, const char* format) override;
    void setLinearScale(double lower, double upper, double majorStep, double minorStep) override;
    void setLinearScale2(double lower, double upper, StringArray labels) override;
    void addLabel(double value, const char* label) override;

    double getAngle(double value) const override { return scale_.angleOf(value); }
    // An angle just below a full turn rounds up, so 359.7 gives 360 rather than 0.
    int getCoor(double value) const override { return roundToInt(getAngle(value)); }
    // On a scale from 0 to 50, a difference of -10 covers 10 * 360 / 50 = 72 degrees.
    double getSpanAngle(double difference) const override { return std::abs(difference) * 360 / scale_.span(); }
    bool isReversed() const override { return scale_.isReversed(); }
    const char* getLabel(double value) const override;
    const char* getFormattedLabel(double value) const override;
    DoubleArray getTickValues(bool withMinor, bool withHidden) const override;
    DoubleArray getTicks() const override { return getTickValues(true, true); }

    // ---- Zones, painting and image maps: angular_axis_painting.cpp ----
    void addZone(double start, double end, double inner, double outer, int fillColor, int edgeColor) override;
    void addZone2(double start, double end, int fillColor, int edgeColor) override;
    void paint(bool polygon) override;
    void layout() override;
    const char* getAxisImageMap(int segmentCount, int mapWidth, const char* url, const char* queryFormat,
                                const char* extraAttr, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;

private:
    // The first two values lie on this axis, the next two on the radial axis, where kNoValue is
    // kept until painting.
    struct Zone {
        double start;
        double end;
        double inner;
        double outer;
        int fillColor;
        int edgeColor;
    };

    void resetScale(double lower, double upper);
    std::string formatValue(const char* format, double value) const;
    const char* formatArea(KVParser* parser, double value) const;
    void paintZone(const Zone& zone, DoubleArray corners) const;

    // All three are references, so these objects must outlive the axis.
    const BaseChart& chart_;
    const Axis& radialAxis_;
    const PolarDisc& disc_;

    AngularScale scale_;
    std::map<double, std::string> labels_;  ///< With their markers. No key is NaN.
    TextBoxImpl2 labelStyle_;
    int labelGap_ = 10;
    // Filled by layout under the tick's value, and read again under the same value for the map.
    std::map<double, TextBoxImpl2> paintedLabels_;
    std::vector<Zone> zones_;

    mutable std::vector<double> tickValues_;
    mutable std::string formattedLabel_;
    // Both image maps are written here, and the pointers they return point into it.
    nqv::ostrstream imageMapText_;
};

}  // namespace plotwerk
