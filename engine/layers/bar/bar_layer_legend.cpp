// The bar layer's legend keys and icons.
#include "chart/xy_chart.h"
#include "draw/shading_effect.h"
#include "layers/bar/bar_layer_impl.h"
#include "layers/legend_icons.h"

namespace plotwerk {
namespace {

// In pixels, for a legend that states no positive key width or height.
constexpr int kFallbackIconSize = 10;

/// The icon of a flat bar that is lit like a cylinder.
class BarIcon2DCircle final : public Shape {
public:
    BarIcon2DCircle(const BarLayerImpl& layer, Size size, int fillColor, int edgeColor)
        : layer_(layer), size_(size), fillColor_(fillColor), edgeColor_(edgeColor) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }

    void paintAt(DrawArea* area, int x, int y) override {
        // The last pixel belongs to the rectangle: a width of 10 at x = 5 ends at 14. The 64-bit
        // sum cannot overflow before it is clamped.
        const int right = clampToInt(int64_t{x} + size_.width - 1);
        const int bottom = clampToInt(int64_t{y} + size_.height - 1);
        const BarShading shading = layer_.shadingOn(*area);
        // The light varies across the bar's thickness, which is the icon's height in a chart with
        // swapped axes and its width otherwise.
        const int fill = layer_.frame().swapXY
                             ? shading.cylinderLighting(fillColor_, size_.height, 0, {x, y}, {x, bottom})
                             : shading.cylinderLighting(fillColor_, size_.width, 0, {x, y}, {right, y});
        const int edge = shading.edgeColor(edgeColor_, fill, 1);
        // A transparent edge is drawn in the fill colour, so the outermost pixels are painted too
        // and the icon keeps its full size.
        area->rect(x, y, right, bottom, isTransparent(edge) ? fill : edge, fill);
    }

private:
    // Only a reference, so the layer must outlive the icon.
    const BarLayerImpl& layer_;
    Size size_;
    int fillColor_;
    int edgeColor_;
};

/// A data set's icon in mark-up.
class BarLayerIcon final : public LayerIcon {
public:
    BarLayerIcon(const BarLayerImpl& layer, int dataSet) : LayerIcon(layer.dataSet(dataSet)), layer_(layer) {}

    void paintAt(DrawArea* area, int x, int y) override {
        // The icon is built anew at each painting and therefore follows settings that change after
        // onGetIcon was called. A null icon leaves a plain key in the data colour.
        const std::unique_ptr<Shape> icon = layer_.makeIcon(dataSet().index());
        getLegend().drawIcon(area, x, y, dataSet().getDataColor(), 0, icon.get(), nullptr, kTransparent);
    }

private:
    const BarLayerImpl& layer_;
};

/// The item whose bar the icon shows: the first with a value, else the last.
int sampleItemOf(const DataValues& values) {
    const IndexRange items = values.storedItems();
    for (int item = items.begin; item < items.end; ++item) {
        if (!isNoValue(values[item])) return item;
    }
    // The lower bound of 0 covers a data set without values, whose last item would be -1.
    return std::max(values.size() - 1, 0);
}

}  // namespace

void BarLayerImpl::layoutLegend() {
    // Unless the program has chosen, plain bars get edges in the line colour, and shaped ones in their own.
    int& borderColor = style().borderColor;
    // Has to be worked out before the next line overwrites the marker that it tests.
    const bool keepsShadedEdges = borderColor == kShadedFillEdge && !shapes_.empty();
    if (borderColor == kShadedFillEdge) borderColor = kLineColor;
    for (const auto& set : dataSets()) {
        // A reference into the data set's style, so the settled colour stays there for painting as
        // well. A colour that the program has set differs from the marker and is left alone.
        int& edgeColor = set->style().edgeColor;
        if (edgeColor == kShadedFillEdge && !keepsShadedEdges) edgeColor = borderColor;
    }
    // Comes last, because makeIcon reads the edge colours settled above.
    LayerImpl::layoutLegend();
}

void BarLayerImpl::addLegendKey(int index) {
    chart().getLegend()->addKey(getLegendZ(index), std::make_unique<LayerLegend>(*this, index),
                                dataSet(index).getDataColor(), 0, makeIcon(index));
}

void BarLayerImpl::addDummyKey(int index) {
    // The same icon as in addLegendKey, but without a LayerLegend and at the hidden position.
    chart().getLegend()->addKey(LegendBox::kHiddenKey, nullptr, dataSet(index).getDataColor(), 0, makeIcon(index));
}

int BarLayerImpl::onGetIcon(int index) {
    // The call to release() gives up ownership here; the drawing area takes over the raw pointer
    // and returns the number of the shape.
    return drawArea().addShape(std::make_unique<BarLayerIcon>(*this, index).release());
}

std::unique_ptr<Shape> BarLayerImpl::makeIcon(int index) const {
    const DataSetStyle& colors = dataSet(index).style();
    // Comes first, so that style colours that refer to the main colour resolve to this data set's
    // own.
    setMainColor(colors.dataColor);
    // A single 0 is enough for a plain key, while -1 passes on to iconSizeFor.
    if (iconSize_.width == 0 || iconSize_.height == 0) return nullptr;

    const BarShape& shape = *shapes_.find(barOf(index), sampleItemOf(dataSet(index).values()));
    if (!frame().is3D()) {
        // On a flat chart only round shapes have an icon; the others show the plain key.
        if (!shape.isRound()) return nullptr;
        return std::make_unique<BarIcon2DCircle>(*this, iconSizeFor(false), colors.dataColor, colors.edgeColor);
    }

    int edge = shadingOn(drawArea()).edgeColor(colors.edgeColor, colors.dataColor, kBarEdgeBrightness);
    const bool hasSoftEdge = BorderEffect(style().lightingEffect).has(BorderEffect::kRelativeThickness);
    // With a soft effect the default shape may come back without an edge. It gets one derived from
    // the data colour, which sets the icon off from its surroundings.
    if (isTransparent(edge) && hasSoftEdge && shapes_.isDefault(shape)) {
        edge = drawArea().adjustBrightness(colors.dataColor, kBarEdgeBrightness);
    }
    // One custom shape anywhere in the layer makes the icons of all its data sets square, so that
    // they match in size.
    return std::make_unique<PolygonShape>(shape.outline(), iconSizeFor(!shapes_.empty()), colors.dataColor, edge);
}

/// The size that was set, else that of the legend's keys.
Size BarLayerImpl::iconSizeFor(bool square) const {
    const auto positiveOr = [](int size, int fallback) { return size > 0 ? size : fallback; };
    // One positive side also serves for the other: a height of 20 with a width of -1 gives 20 by
    // 20.
    if (iconSize_.width > 0 || iconSize_.height > 0) {
        return {positiveOr(iconSize_.width, iconSize_.height), positiveOr(iconSize_.height, iconSize_.width)};
    }
    const LegendBox& legend = *chart().getLegend();
    const Size key{positiveOr(legend.getPreferredKeyWidth(), kFallbackIconSize),
                   positiveOr(legend.getPreferredKeyHeight(), kFallbackIconSize)};
    // The shorter side of the key plus one pixel: a key of 10 by 8 gives a square of 9.
    const int side = clampToInt(int64_t{std::min(key.width, key.height)} + 1);
    return square ? Size{side, side} : key;
}

}  // namespace plotwerk
