#pragma once

#include <string>

#include "base/numeric.h"
#include "charts/pyramid/pyramid_labels.h"

namespace plotwerk {

class BaseChart;
class PreparedTemplate;

class PyramidLayerImpl final : public PyramidLayer {
public:
    /// What a layer knows of the chart's data.
    struct Item {
        int index;
        double value;
        double percent;
        std::string name;
    };

    /// Attaches the layer's labels to the prototypes.
    PyramidLayerImpl(const BaseChart& chart, PyramidLabels<TextBoxPrototype>& prototypes, Item item);

    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return stylePyramidLabel(labels_.center, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return stylePyramidLabel(labels_.right, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return stylePyramidLabel(labels_.left, labelTemplate, font, fontSize, fontColor);
    }
    void setColor(int color) override;
    void setJoinLine(int color, int width) override { style_.joinLine.update({color, width}); }
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override;
    /// NaN and infinity follow the chart's gap, as the no-value mark does.
    void setLayerGap(double layerGap) override {
        layerGap = finiteOrNoValue(layerGap);
        style_.gap = layerGap > 0 ? layerGap : 0;
    }
    void setLayerBorder(int color, int width) override { style_.border.update({color, width}); }

    int color() const { return color_; }
    PyramidLabels<TextBoxTemplate>& labels() { return labels_; }
    bool takesRoom() const { return isUsableValue(item_.value) && item_.value != 0; }
    bool hasLegendKey() const { return !isNoValue(item_.value) && !item_.name.empty(); }
    PyramidSlice slice(const PyramidLayerStyle& defaults) const;
    /// Expands a template. `flags` are `KVParser`'s.
    std::string formatText(const char* format, int flags) const;
    /// The same for a template that is expanded for every layer.
    std::string formatText(const PreparedTemplate& format) const;

private:
    TextBoxTemplate makeLabel(TextBoxPrototype& prototype) const;

    const BaseChart& chart_;
    Item item_;
    int color_;
    PyramidLayerStyle style_;
    PyramidLabels<TextBoxTemplate> labels_;
};

}  // namespace plotwerk
