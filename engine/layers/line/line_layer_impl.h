#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "layers/layer_impl.h"
#include "layers/line/hot_spots/hot_spot_geometry.h"
#include "layers/line/line_layer.h"
#include "layers/line/multi_line.h"

namespace plotwerk {

/// The look of the segments that bridge missing values.
struct GapStyle {
    int color = kTransparent;
    int lineWidth = -1;  ///< -1: the data set's.
};

/// Straight lines and scatter plots, and the base of the layers that bend their lines into curves or steps.
class LineLayerImpl : public virtual LineLayer, public LayerImpl {
public:
    LineLayerImpl() : LayerImpl(kOverlay) {}

    void setDataCombineMethod(int /*method*/) final {}
    void setSymbolScale(DoubleArray zDataX, ScaleType scaleTypeX, DoubleArray zDataY, ScaleType scaleTypeY) final;
    void setGapColor(int lineColor, int lineWidth) final { gap_ = {lineColor, lineWidth}; }
    void setFastLineMode(bool fast) final { fastLineMode_ = fast; }
    void setImageMapWidth(int width) final;
    MultiLine* getLine(int dataSet) final;

    void layoutLegend() final;
    void layoutChart() final;
    void paint() final;
    void formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) final;

    const GapStyle& gapStyle() const { return gap_; }
    /// Whether a line goes on across missing values.
    bool bridgesGaps() const { return !isTransparent(gap_.color); }
    /// Hook: the ribbons of curved lines are shaded as one smooth surface.
    virtual bool isCurved() const { return false; }

    /// Each data set's share of the layer's depth.
    Point depthStep() const;
    /// The way from the front edge of a ribbon of that depth to its back edge, in the layer's orientation.
    PointF toBack(Point depth) const;

protected:
    virtual std::unique_ptr<MultiLine> createLineObj() const { return std::make_unique<MultiLine>(); }
    /// Hook: receives a line that `createLineObj` made, once it holds its data points.
    virtual void layoutLineObj(MultiLine& line, PointF origin) { line.layout(origin); }

    /// Hook: the area of a value, in the layer's orientation and not yet clipped.
    virtual HotSpot getHotSpot(int dataSet, int item);
    /// Hook: the area of the line through `point`, between the midpoints towards its neighbours.
    virtual HotSpot makeImageMap(PointF before, PointF point, PointF after) const;
    int imageMapHalfWidth() const { return imageMapHalfWidth_; }
    /// `toBack` for hot spots, at least a pixel deep; nothing in a flat layer.
    std::optional<PointF> hotRibbonDepth() const;

private:
    /// The sizes of the symbols in one direction.
    struct SymbolScale {
        std::vector<double> sizes;
        ScaleType type = kPixelScale;
    };

    // Layout and legend: line_layer_impl.cpp
    PointF depthOffset(int dataSet) const { return toBack(depthStep()) * dataSet; }
    bool usesFastLineMode() const;
    template <class Sink>
    void feedPoints(const DataSetImpl& set, Sink& sink) const;
    void addLegendKey(int dataSet) final;
    void addDummyKey(int dataSet) final;
    int onGetIcon(int dataSet) final;

    // Symbols and labels: line_symbols.cpp
    std::optional<PointF> pixelOf(const DataSetImpl& set, int item) const;
    std::optional<int> scaledExtent(const SymbolScale& scale, const DataSetImpl& set, int item) const;
    Size getSymbolDimension(const DataSetImpl& set, int item) const;
    void drawLabels(const DataSetImpl& set);

    // Image maps: line_image_map.cpp
    IntArray getImageMap(int dataSet, int item) final;
    bool isAinB(IntArray a, IntArray b) const final;
    PointF midpointTowards(const DataSetImpl& set, int item, int direction, PointF point) const;
    HotSpot symbolHotSpot(const DataSetImpl& set, int item, PointF center) const;
    std::vector<int> outlineOf(int dataSet, int item);
    std::vector<int> outlineOfAllDataSets(int item);

    GapStyle gap_;
    bool fastLineMode_ = false;
    SymbolScale scaleX_;
    SymbolScale scaleY_;
    std::vector<std::unique_ptr<MultiLine>> lines_;  ///< By data set, made on demand.

    int imageMapHalfWidth_ = 5;
    std::optional<Rect> imageMapClip_;  ///< As it was at its first use.
    std::vector<int> imageMapOutline_;
};

}  // namespace plotwerk
