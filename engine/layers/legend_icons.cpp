/*
 * Legend keys take their measure from the chart's legend: the layer expands the legend's template
 * for the text, and the legend sizes and draws the icon's box. An outline shape carries its own
 * size and colours instead.
 */
#include "layers/legend_icons.h"

#include "chart/xy_chart.h"
#include "layers/layer_impl.h"

namespace plotwerk {

std::string LayerLegend::getText(const PreparedTemplate& format) {
    return layer_.formatTemplate(format, {.dataSet = dataSet_});
}

LegendBox& LayerIcon::getLegend() const { return *dataSet_.layer().chart().getLegend(); }

int LayerIcon::getWidth() const { return getLegend().getPreferredKeyWidth(); }

int LayerIcon::getHeight() const { return getLegend().getPreferredKeyHeight(); }

void LayerIcon::paintAt(DrawArea* area, int x, int y) {
    getLegend().drawIcon(area, x, y, dataSet_.getDataColor(), 0, nullptr, nullptr, kTransparent);
}

void PolygonShape::paintAt(DrawArea* area, int x, int y) {
    if (countOf(outline_) >= kMinOutlineSize)
        return paintOutline(*area, outline_, {x, y}, size_, edgeColor_, fillColor_);
    // Halving size minus one keeps the ellipse in its box: a width of 11 gives a radius of 5
    // around x + 5, which covers x to x + 10.
    const int64_t radiusX = (int64_t{size_.width} - 1) / 2;
    const int64_t radiusY = (int64_t{size_.height} - 1) / 2;
    area->circle(clampToInt(x + radiusX), clampToInt(y + radiusY), clampToInt(radiusX), clampToInt(radiusY), edgeColor_,
                 fillColor_);
}

}  // namespace plotwerk
