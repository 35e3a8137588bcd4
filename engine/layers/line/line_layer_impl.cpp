// A line layer's settings, its layout and its legend keys.
#include "layers/line/line_layer_impl.h"

#include "axis/axis.h"
#include "chart/xy_chart.h"
#include "draw/shading_effect.h"
#include "layers/layer_factories.h"
#include "layers/legend_icons.h"
#include "layers/line/column_reducer.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// Sparser data are drawn in full, even in fast line mode.
constexpr int64_t kMinFastPointsPerPixel = 3;

class LineLayerIcon final : public LayerIcon {
public:
    using LayerIcon::LayerIcon;

    void paintAt(DrawArea* area, int x, int y) override {
        // The shape belongs to this function and is lent to `drawIcon` for the call.
        const std::unique_ptr<Shape> symbol = dataSet().symbol().legendShape();
        const DataSetStyle& style = dataSet().style();
        getLegend().drawIcon(area, x, y, style.dataColor, style.lineWidth, symbol.get(), nullptr, kTransparent);
    }
};

void addLineKey(LegendBox& legend, int position, std::unique_ptr<LegendText> text, const DataSetImpl& set) {
    legend.addKey(position, std::move(text), set.style().dataColor, set.style().lineWidth, set.symbol().legendShape());
}

}  // namespace

std::unique_ptr<LineLayer> makeLineLayer() { return std::make_unique<LineLayerImpl>(); }

void LineLayerImpl::setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY, ScaleType scaleTypeY) {
    // The values are filtered first and then copied, so the layer does not depend on the caller's
    // arrays later.
    scaleX_ = {copyValues(chart().filterData(zDataX)), scaleTypeX};
    scaleY_ = {copyValues(chart().filterData(zDataY)), scaleTypeY};
}

void LineLayerImpl::setImageMapWidth(int width) {
    // Half the width, rounded up: 5 gives 3 and 10 gives 5, while a negative width gives 0, which
    // turns the band off. The 64-bit sum keeps the largest int from overflowing.
    imageMapHalfWidth_ = std::max(0, clampToInt((int64_t{width} + 1) / 2));
}

MultiLine* LineLayerImpl::getLine(int dataSet) {
    if (!hasDataSet(dataSet)) return nullptr;
    while (!hasIndex(lines_, dataSet)) lines_.push_back(createLineObj());
    return lines_[dataSet].get();
}

void LineLayerImpl::formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) {
    if (point.item < 0 || (field != "z" && field != "zx" && field != "zy"))
        return LayerImpl::formatAttr(parser, field, point);
    // A plain "z" prefers the horizontal sizes and turns to the vertical ones if the former do not
    // reach this item. An item that the chosen sizes do not cover is shown as 0.
    const bool alongX = field == "zx" || (field == "z" && hasIndex(scaleX_.sizes, point.item));
    parser.replaceNumber(formatter(), DoubleArray(alongX ? scaleX_.sizes : scaleY_.sizes).valueOr(point.item, 0));
}

// ---- Layout ----

Point LineLayerImpl::depthStep() const {
    // Counting at least one data set avoids a division by zero. The shares are whole pixels: a
    // depth of 20 among three sets gives 6 each.
    const int count = std::max(getDataSetCount(), 1);
    return {std::max(frame().depthX, 0) / count, std::max(frame().depthY, 0) / count};
}

PointF LineLayerImpl::toBack(Point depth) const {
    // Screen y grows downwards, so the back edge lies to the right and up: a depth of (4, 3) gives
    // (4, -3). With swapped axes both signs turn, giving (-4, 3).
    return PointF{static_cast<double>(depth.x), static_cast<double>(-depth.y)} * (frame().swapXY ? -1 : 1);
}

bool LineLayerImpl::usesFastLineMode() const {
    if (!fastLineMode_) return false;
    const Axis& axis = *chart().xAxis();
    // The axis length is in pixels and its sign is dropped, as a reversed axis runs backwards. On
    // 400 pixels, fast mode needs at least 1200 points.
    const int axisLength = std::abs(getXCoor(axis.getMaxValue()) - getXCoor(axis.getMinValue()));
    return dataLength() >= kMinFastPointsPerPixel * axisLength;
}

/// Calls `sink.setData` for every item, in the direction of the x axis on the screen. A coordinate that cannot be
/// drawn to makes a gap, as a missing value does.
template <class Sink>
void LineLayerImpl::feedPoints(const DataSetImpl& set, Sink& sink) const {
    const Axis* yAxis = set.getUseYAxis();
    const PointF offset = depthOffset(set.index());
    const bool reversed = isXAxisReversed();
    const int count = set.values().size();
    for (int i = 0; i < count; ++i) {
        // The original index travels with the point, so on a reversed axis with five items the
        // first call carries item 4.
        const int item = reversed ? count - 1 - i : i;
        const double x = getXValue(item);
        const double y = set.getValue(item);
        if (isNoValue(x) || isNoValue(y)) {
            sink.setData(kNoValue, kNoValue, item);
        } else {
            sink.setData(finiteOrNoValue(getExactXCoor(x) + offset.x),
                         finiteOrNoValue(getExactYCoor(y, yAxis) + offset.y), item);
        }
    }
}

void LineLayerImpl::layoutChart() {
    LayerImpl::layoutChart();
    const bool fast = usesFastLineMode();
    const PointF plotCorner{static_cast<double>(frame().x), static_cast<double>(frame().y)};
    for (const auto& set : dataSets()) {
        MultiLine& line = *getLine(set->index());
        if (fast) {
            // The reducer stands between `feedPoints` and the line. It must be finished before
            // `layoutLineObj`, which expects the line to hold its points.
            ColumnReducer reducer(line);
            feedPoints(*set, reducer);
            reducer.finish();
        } else {
            line.reserve(set->values().size());
            feedPoints(*set, line);
        }
        layoutLineObj(line, plotCorner + depthOffset(set->index()));
    }
}

// ---- Legend ----

void LineLayerImpl::layoutLegend() {
    if (isCylinderEffect(style().lightingEffect)) {
        // The lighting already darkens the side that is turned away.
        for (const auto& set : dataSets()) {
            // An explicitly chosen shadow colour is kept. The replacement is written into the data
            // set's style, where painting reads it later.
            if (set->style().shadowColor == kAutoColor) set->style().shadowColor = kSameAsMainColor;
        }
    }
    LayerImpl::layoutLegend();
}

void LineLayerImpl::addLegendKey(int index) {
    addLineKey(*chart().getLegend(), getLegendZ(index), std::make_unique<LayerLegend>(*this, index), dataSet(index));
}

void LineLayerImpl::addDummyKey(int index) {
    // Uses the same line and symbol as the real key, but has no text and goes to the hidden
    // position.
    addLineKey(*chart().getLegend(), LegendBox::kHiddenKey, nullptr, dataSet(index));
}

int LineLayerImpl::onGetIcon(int index) {
    // `release` gives up ownership of the icon, which passes to the draw area.
    return drawArea().addShape(std::make_unique<LineLayerIcon>(dataSet(index)).release());
}

}  // namespace plotwerk
