// A layer's layout and its legend keys.
#include "layers/layer_impl.h"

#include "chart/xy_chart.h"
#include "layers/legend_icons.h"

namespace plotwerk {
namespace {

// Legend positions leave room for a program's own keys between layers, and between data sets.
constexpr int kLegendStepPerLayer = 10000;
constexpr int kLegendStepPerDataSet = 10;

}  // namespace

void LayerImpl::init(int layerId, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    layerId_ = layerId;
    chart_ = chart;
    drawArea_ = drawArea;
    formatter_ = formatter;
}

void LayerImpl::setBorderColor(int color, int lightingEffect) {
    style_.borderColor = color;
    style_.lightingEffect = lightingEffect;
}

void LayerImpl::setMainColor(int color) const { drawArea_->setColorTable(&color, 1, kSameAsMainColor); }

/// Leaves the data colour as the main colour.
void LayerImpl::settleStyle(DataSetStyle& style) const {
    if (style.dataColor == kAutoColor) style.dataColor = chart_->autoColor();
    setMainColor(style.dataColor);
    if (style.edgeColor == kAutoColor) style.edgeColor = style_.borderColor;
    if (style.shadowColor == kAutoColor) style.shadowColor = drawArea_->halfColor(style.dataColor);
    if (style.shadowEdgeColor == kAutoColor) style.shadowEdgeColor = drawArea_->halfColor(style.edgeColor);
    if (style.lineWidth == -1) style.lineWidth = style_.lineWidth;
}

void LayerImpl::layoutLegend() {
    for (const auto& set : dataSets_) {
        settleStyle(set->style());
        set->symbol().layoutLegend(drawArea_);
    }
    if (legendOrder_.mode == kNoLegend) return;
    chart_->getLegend();  // Even without keys it must exist now, to settle the look of icons in mark-up.
    addLegendKeys();
}

void LayerImpl::layoutChart() {
    for (const auto& set : dataSets_) {
        // Once more, for data sets that were added after the program had the legend laid out.
        DataSetStyle& style = set->style();
        settleStyle(style);
        set->symbol().layoutChart(drawArea_, style.dataColor, style.edgeColor);
    }
}

// ---- Legend ----

int LayerImpl::getLegendZ(int dataSet) const {
    const int64_t base =
        legendOrder_.layerOrder != -1 ? legendOrder_.layerOrder : (int64_t{layerId_} + 1) * kLegendStepPerLayer;
    const int64_t rank =
        legendOrder_.mode == kNormalLegend ? int64_t{dataSet} + 1 : int64_t{getDataSetCount()} - dataSet;
    return clampToInt(base + rank * kLegendStepPerDataSet);
}

void LayerImpl::addLegendKeys() {
    for (const auto& set : dataSets_) {
        if (set->hasName()) {
            addLegendKey(set->index());
        } else if (!set->iconText().empty()) {
            addDummyKey(set->index());
        }
    }
}

void LayerImpl::addLegendKey(int index) {
    chart_->getLegend()->addKey(getLegendZ(index), std::make_unique<LayerLegend>(*this, index),
                                dataSet(index).getDataColor(), 0, std::unique_ptr<Shape>());
}

int LayerImpl::onGetIcon(int index) {
    return drawArea_->addShape(std::make_unique<LayerIcon>(dataSet(index)).release());
}

const char* LayerImpl::getLegendIcon(int index) {
    if (!hasDataSet(index)) return nullptr;
    std::string& text = dataSet(index).iconText();
    if (text.empty()) text = iconMarkUp(onGetIcon(index));
    return text.c_str();
}

}  // namespace plotwerk
