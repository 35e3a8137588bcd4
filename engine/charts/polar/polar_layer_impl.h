#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/stream.h"
#include "charts/polar/polar_layer.h"
#include "layers/data_symbol.h"
#include "layers/label_style.h"

namespace plotwerk {

class KVParser;
class PreparedTemplate;
class LegendBox;
class LegendText;
class PolarChart;

/// A point that is not missing, and where it lies.
struct PlottedPoint {
    PointF position;
    int item;
};

/// What all polar layers share: data, symbols, labels, the legend key and hot spots. A kind supplies `paintData`.
class PolarLayerImpl : public virtual PolarLayer {
public:
    PolarLayerImpl() { labelStyle_.setAlignment(kBottomCenter); }
    /// `index` is the layer's place in the chart, and its data set in the chart's extra fields.
    void init(PolarChart& chart, int index);

    // ---- Settings, layout and painting: polar_layer_impl.cpp ----
    void setData(DoubleArray data, int color, const char* name) override;
    void setAngles(DoubleArray data) override;
    double getMaxR() const override;
    double getMinR() const override;

    void setBorderColor(int edgeColor) override { borderColor_ = edgeColor; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol2(const char* imageFile) override { symbol_.setSymbol(imageFile); }
    void setDataSymbol3(const DrawArea* image) override { symbol_.setSymbol(image); }
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setSymbolOffset(int offsetX, int offsetY) override { symbolOffset_ = {offsetX, offsetY}; }
    void setSymbolScale(DoubleArray sizes, ScaleType scaleType) override;

    void setDataLabelFormat(const char* formatString) override { labelStyle_.setFormat(formatString); }
    TextBox* setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) override;
    TextBox* addCustomDataLabel(int dataItem, const char* label, const char* font, double fontSize, int fontColor,
                                double fontAngle) override;

    void layoutLegend();
    void layoutChart();
    void paint();

    // ---- Templates and image maps: polar_layer_texts.cpp ----
    void setImageMapWidth(int width) override { imageMap_.width = width; }
    void setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) override;
    const char* getImageCoor(int dataItem, int offsetX, int offsetY) override;
    const char* getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                int offsetY) override;
    /// Expands a template for a point, or with -1 for the whole layer. `flags` are `KVParser`'s.
    std::string formatText(const char* format, int flags, int item) const;
    /// The same for a template that is expanded for many points.
    std::string formatText(const PreparedTemplate& format, int item) const;

    /// The result of `getMinR` without any values.
    static constexpr double kNoMinimum = 1e304;

protected:
    virtual void paintData() = 0;
    virtual int getDefaultBorderColor() const { return surface().halfColor(color_); }
    virtual void addLegendKey(LegendBox& legend, int position, std::unique_ptr<LegendText> text) const;
    virtual void formatAttr(KVParser& parser, int item, std::string_view name) const;
    virtual const char* getDefaultQueryString() const { return "x={x}&label={label}&name={name}&value={value}"; }
    virtual const char* getDefaultDataLabel() const { return "{value}"; }

    /// Both are `kNoValue` for an item without one.
    double radiusAt(int item) const { return DoubleArray(radii_).valueOr(item, kNoValue); }
    double angleAt(int item) const { return angles_.empty() ? item : DoubleArray(angles_).valueOr(item, kNoValue); }
    bool hasPoint(int item) const { return isUsableValue(radiusAt(item)) && isUsableValue(angleAt(item)); }
    Point pixelOf(double radius, double angle) const;
    DrawArea& surface() const;
    Size pageSize() const;

    PolarChart* chart_ = nullptr;
    std::vector<double> radii_;
    std::vector<double> angles_;
    std::vector<PlottedPoint> plotted_;
    int color_ = kTransparent;
    int borderColor_ = kAutoColor;
    int lineWidth_ = 1;

private:
    struct ImageMapSettings {
        std::string url;
        std::string queryFormat;
        std::string extraAttr;
        int width = 10;
    };

    std::optional<int> scaledSymbolSize(int item) const;
    /// None where the point has neither a scale nor a symbol.
    std::optional<Size> symbolSize(int item) const;
    Point symbolCenter(Point point) const;
    void paintLabel(int item, Point center, Size symbol) const;
    Outline hotSpot(int item) const;

    int index_ = 0;
    std::string name_;
    DataSymbol symbol_;
    Point symbolOffset_;
    std::vector<double> symbolScale_;
    ScaleType symbolScaleType_ = kPixelScale;
    LabelStyle labelStyle_;
    std::map<int, LabelStyle> customLabels_;
    ImageMapSettings imageMap_;
    nqv::ostrstream imageMapText_;
};

}  // namespace plotwerk
