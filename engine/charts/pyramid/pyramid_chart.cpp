/*
 * Holds the settings and layers of a pyramid chart and turns them into a picture, a legend and an
 * image map. setData() sets the old layers aside and makes one for each value. Painting collects
 * the slices of those that take room, builds model_ from them, then paints the solid and after it
 * the labels. The image map reads that model and the label boxes as painting left them, so there
 * is none before a successful paint or after new data.
 */
#include "charts/pyramid/pyramid_chart.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/alignment.h"
#include "base/numeric.h"
#include "base/strings.h"
#include "chart/base_chart_impl.h"
#include "chart/legend_box.h"
#include "chart/legend_key_position.h"
#include "charts/pyramid/pyramid_layer_impl.h"
#include "charts/pyramid/pyramid_painter.h"
#include "draw/draw_area.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

constexpr char kDefaultQuery[] = "index={index}&label={label}&value={value}&percent={percent}";

using Layers = std::vector<std::unique_ptr<PyramidLayerImpl>>;

// A negative number, NaN or infinity keeps the setting, while 0 is a value like others. NaN
// already fails the first comparison.
void setUnlessNegative(double& setting, double value) {
    if (value >= 0 && std::isfinite(value)) setting = value;
}

class PyramidLegend final : public LegendText {
public:
    PyramidLegend(const Layers& layers, int layerNo) : layers_(layers), layerNo_(layerNo) {}

    /// A key outlives its layer when the data is replaced.
    std::string getText(const PreparedTemplate& format) override {
        return hasIndex(layers_, layerNo_) ? layers_[layerNo_]->formatText(format) : "";
    }

private:
    // The chart's own list rather than a copy, so the key sees the layers present when its text is
    // asked for. The chart must therefore outlive the key.
    const Layers& layers_;
    int layerNo_;
};

class PyramidChartImpl final : public PyramidChart, public BaseChartImpl {
public:
    void setPyramidSize(int cx, int cy, int radius, int height) override;
    void setConeSize(int cx, int cy, int radius, int height) override;
    void setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) override;
    void setPyramidSides(int sideCount) override { shape_.sides = sideCount; }
    void setViewAngle(double elevation, double rotation, double twist) override;
    void setLayerGap(double layerGap) override {
        // NaN and infinity keep the present gap, but a negative one such as -0.1 closes it to 0.
        if (std::isfinite(layerGap)) style_.gap = layerGap > 0 && !isNoValue(layerGap) ? layerGap : 0;
    }

    void setGradientShading(double startBrightness, double endBrightness) override;
    void setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                     double shininess) override;
    void setLayerBorder(int color, int width) override { style_.border.update({color, width}); }

    TextBox* setCenterLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        // The box belongs to the chart and is handed to the layers that setData() makes, so its
        // style carries over to new data.
        return stylePyramidLabel(prototypes_.center, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setRightLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return stylePyramidLabel(prototypes_.right, labelTemplate, font, fontSize, fontColor);
    }
    TextBox* setLeftLabel(const char* labelTemplate, const char* font, double fontSize, int fontColor) override {
        return stylePyramidLabel(prototypes_.left, labelTemplate, font, fontSize, fontColor);
    }
    void setJoinLine(int color, int width) override { style_.joinLine.update({color, width}); }
    void setJoinLineGap(int pyramidGap, int pyramidMargin, int textGap) override {
        style_.joinGaps.update({pyramidGap, pyramidMargin, textGap});
    }

    void setData(DoubleArray data, StringArray labels) override;
    PyramidLayer* getLayer(int layerNo) override {
        return hasIndex(layers_, layerNo) ? layers_[layerNo].get() : nullptr;
    }

private:
    void onLayoutLegend() override;
    void onLayoutChart() override {}
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void retireLayers();

    PyramidShape shape_;
    PyramidShading shading_;
    PyramidLayerStyle style_{
        .gap = 0, .border = {kTransparent, 1}, .joinLine = {kLineColor, 1}, .joinGaps = {3, 10, 3}};
    // In the order center, left, right. The label on the left is aligned right and the one on the
    // right is aligned left, so that each has its inner side toward the solid.
    PyramidLabels<TextBoxPrototype> prototypes_{
        {getRawDrawArea(), kCenter}, {getRawDrawArea(), kRight}, {getRawDrawArea(), kLeft}};
    Layers layers_;
    Layers retiredLayers_;                 ///< Of earlier data. Callers may still hold them.
    std::unique_ptr<PyramidModel> model_;  ///< The present layers as they were painted, if they were.
};

// ---- Settings ----

void PyramidChartImpl::setPyramidSize(int cx, int cy, int radius, int height) {
    shape_.center = {cx, cy};
    shape_.radius = radius;
    shape_.height = height;
}

void PyramidChartImpl::setConeSize(int cx, int cy, int radius, int height) {
    setPyramidSize(cx, cy, radius, height);
    // setPyramidSize() leaves the number of sides alone, so the solid stays a cone until
    // setPyramidSides() is called again.
    setPyramidSides(0);
}

void PyramidChartImpl::setFunnelSize(int cx, int cy, int radius, int height, double tubeRadius, double tubeHeight) {
    setConeSize(cx, cy, radius, height);
    // A tube size that is NaN or infinite keeps the present one, though the centre, radius and
    // height have changed by then.
    setIfFinite(shape_.tubeRadius, tubeRadius);
    setIfFinite(shape_.tubeHeight, tubeHeight);
}

void PyramidChartImpl::setViewAngle(double elevation, double rotation, double twist) {
    setIfUsable(shape_.elevation, elevation);
    setIfUsable(shape_.rotation, rotation);
    setIfUsable(shape_.twist, twist);
}

void PyramidChartImpl::setGradientShading(double startBrightness, double endBrightness) {
    // Whichever of setGradientShading() and setLighting() is called last decides the mode, even if
    // its arguments keep all numbers. The numbers of the other mode stay stored.
    shading_.mode = PyramidShading::Mode::kGradient;
    setUnlessNegative(shading_.startBrightness, startBrightness);
    setUnlessNegative(shading_.endBrightness, endBrightness);
}

void PyramidChartImpl::setLighting(double ambientIntensity, double diffuseIntensity, double specularIntensity,
                                   double shininess) {
    shading_.mode = PyramidShading::Mode::kLighting;
    setUnlessNegative(shading_.ambient, ambientIntensity);
    setUnlessNegative(shading_.diffuse, diffuseIntensity);
    setUnlessNegative(shading_.specular, specularIntensity);
    setUnlessNegative(shading_.shininess, shininess);
}

// ---- Data ----

void PyramidChartImpl::retireLayers() {
    // The slices of the model refer to layers by number, which would lead to the wrong layer or
    // none once the list changes.
    model_.reset();
    for (TextBoxPrototype* prototype : {&prototypes_.center, &prototypes_.left, &prototypes_.right}) {
        prototype->detachAll();
    }
    // Moving the owning pointers leaves the layers at their addresses, so pointers from getLayer()
    // stay valid. The retired list only grows until the chart is destroyed.
    std::move(layers_.begin(), layers_.end(), std::back_inserter(retiredLayers_));
    layers_.clear();
}

void PyramidChartImpl::setData(DoubleArray data, StringArray labels) {
    retireLayers();
    double total = 0;
    // Magnitudes are added so that values of opposite sign do not cancel out: 30, -10 and 60 make
    // 100, and the second layer has a percentage of -10.
    for (const double value : data) total += isUsableValue(value) ? std::abs(value) : 0;

    layers_.reserve(data.size());
    for (int i = 0; i < data.size(); ++i) {
        const double value = infinityAsNoValue(data[i]);
        // The percentage is 0 when the total is, which avoids a division by zero. Layers beyond
        // the end of the labels get an empty one.
        PyramidLayerImpl::Item item{i, value, total != 0 ? 100 * value / total : 0, orEmpty(labels.valueOr(i, ""))};
        layers_.push_back(std::make_unique<PyramidLayerImpl>(*this, prototypes_, std::move(item)));
    }
}

// ---- Legend, picture and image map ----

void PyramidChartImpl::onLayoutLegend() {
    const DrawArea* const noSymbol = nullptr;
    for (int i = 0; i < countOf(layers_); ++i) {
        // A layer without a key still uses up its number, because both the key's position and its
        // later text go by the index of the layer.
        if (!layers_[i]->hasLegendKey()) continue;
        getLegend()->addKey(legendKeyPosition(i), std::make_unique<PyramidLegend>(layers_, i), layers_[i]->color(), 0,
                            noSymbol);
    }
}

void PyramidChartImpl::onPaint() {
    DrawArea& area = *getRawDrawArea();
    std::vector<PyramidSlice> slices;
    for (const auto& layer : layers_) {
        // Slices can be fewer than layers: values 5, 0 and 3 give two slices, for layers 0 and 2.
        // The way back to a layer is slice.layerNo, not the position of the slice.
        if (layer->takesRoom()) slices.push_back(layer->slice(style_));
    }
    model_ = buildPyramid(shape_, shading_, std::move(slices), countOf(layers_), area);
    // Without a model there is nothing to paint, and the image map stays empty as well.
    if (!model_) return;

    const bool opaque = std::all_of(layers_.begin(), layers_.end(),
                                    [&](const auto& layer) { return area.isOpaqueColor(layer->color()); });
    // One colour that is not opaque is enough to set this flag for the whole solid, unless it is
    // seen side on.
    paintPyramid(*model_, shading_, !opaque && !shape_.isSideOn(), area);

    // One painter serves all slices, since it remembers the rows that earlier side labels take. It
    // comes after the solid so that the labels lie on top.
    PyramidLabelPainter labelPainter(*model_, area);
    for (const PyramidSlice& slice : model_->slices) labelPainter.paint(slice, layers_[slice.layerNo]->labels());
}

const char* PyramidChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                                int offsetX, int offsetY) {
    if (!model_ || isImageMapDisabled(url)) return nullptr;

    // The same field is escaped in two ways, for a URL in the link and for HTML in the other
    // attributes, so the two templates cannot be merged.
    const PreparedTemplate link(imageMapLink(url, queryFormat, kDefaultQuery).c_str(), KVParser::kEscapeUrl);
    const PreparedTemplate extra(stripNoneMarks(extraAttr).c_str(), KVParser::kEscapeHtml);
    nqv::ostrstream& map = startImageMap();
    const auto writeAreas = [&](const PyramidSlice& slice) {
        // Link and attributes are formatted once for each slice and shared by its faces and side
        // labels. The centre label has no area of its own, as it is anchored on a face.
        PyramidLayerImpl& layer = *layers_[slice.layerNo];
        const std::string href = layer.formatText(link);
        const std::string attributes = layer.formatText(extra);
        const auto write = [&](IntArray outline) {
            makeHTMLImageMap(map, outline, offsetX, offsetY, href, attributes);
        };

        for (const std::vector<int>& outline : pyramidHotSpots(*model_, slice)) write(outline);
        for (const TextBoxTemplate* label : {&layer.labels().left, &layer.labels().right}) {
            if (label->isShown()) write(label->getPreciseCoor());
        }
    };

    // Where areas overlap the first one counts, so the nearest slice comes first.
    if (model_->isSeenFromAbove()) {
        // Slices 0, 1 and 2 are written as 2, 1, 0 here.
        std::for_each(model_->slices.rbegin(), model_->slices.rend(), writeAreas);
    } else {
        std::for_each(model_->slices.begin(), model_->slices.end(), writeAreas);
    }
    // The text belongs to the stream from startImageMap(), so the caller must not free it.
    return map.c_str();
}

}  // namespace

PyramidChart* PyramidChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<PyramidChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace plotwerk
