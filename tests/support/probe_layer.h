// The simplest possible layer type, for testing what all layers share and how the XY chart drives them.
#pragma once

#include <functional>
#include <vector>

#include "axis/axis.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "layers/layer_impl.h"

namespace plotwerk::test {

class ProbeLayer final : public LayerImpl {
public:
    /// What the layer paints, in each of the two passes.
    std::function<void()> onPaint = [] {};
    std::function<void()> onPostPaint = [] {};
    /// The outline of a hot spot. Unless replaced, it is a rectangle that tells data set and item.
    std::function<std::vector<int>(int dataSet, int item)> hotSpot = [](int dataSet, int item) {
        return std::vector<int>{10 * item + 10, 10 * dataSet + 10, 10 * item + 15, 10 * dataSet + 15};
    };
    bool areaPerValue = true;
    bool lastDataSetFirst = false;
    int dataOffset = 0;

    DataSetImpl* add(const std::vector<double>& values, const char* name = "") { return addDataSet(values, -1, name); }

    void paint() override { onPaint(); }
    void postPaint() override { onPostPaint(); }
    int getDataOffset(int /*dataSet*/) const override { return dataOffset; }

private:
    IntArray getImageMap(int dataSet, int item) override { return outline_ = hotSpot(dataSet, item); }
    bool isDependOnDataSet(const char* /*text*/) const override { return areaPerValue; }
    bool reverseImageMapOrder() const override { return lastDataSetFirst; }

    std::vector<int> outline_;
};

/// A white chart of 500 x 400 pixels whose plot area is 400 x 300 at (50, 30), without a grid.
class ProbeChart {
public:
    ProbeChart() { chart_->setPlotArea(50, 30, 400, 300, kTransparent, -1, -1, kTransparent, kTransparent); }

    XYChart* operator->() const { return chart_.get(); }
    XYChart* get() const { return chart_.get(); }

    ProbeLayer& addLayer(int combineMethod = kOverlay) const {
        auto* layer = new ProbeLayer;
        chart_->addLayer(layer);
        layer->setDataCombineMethod(combineMethod);
        return *layer;
    }

    /// Four pixels for each unit of x, and three for each unit of y.
    void scaleBothAxesTo100() const {
        chart_->xAxis()->setLinearScale(0, 100, 25);
        chart_->yAxis()->setLinearScale(0, 100, 40);
    }

    int pixel(int x, int y) const { return chart_->makeChart3()->getPixel(x, y); }

private:
    Owned<XYChart> chart_{XYChart::create(500, 400, kWhite, kTransparent, 0)};
};

}  // namespace plotwerk::test
