/*
 * Holds a bar layer's settings and what its latest painting left behind. The setters only store
 * values; painting and the legend icons read them later. Painting fills a list of bars and, for
 * each data set, a table that leads from an item to its segment, and the image map looks hot spots
 * up there. Image maps therefore depend on an earlier call of paint.
 */
#pragma once

#include <memory>
#include <vector>

#include "layers/bar/bar.h"
#include "layers/bar/bar_layer.h"
#include "layers/bar/bar_painter.h"
#include "layers/layer_impl.h"

namespace plotwerk {

class Shape;

class BarLayerImpl final : public BarLayer, public LayerImpl {
public:
    // The marker stands for a border colour that the program has not chosen.
    BarLayerImpl() { style().borderColor = kShadedFillEdge; }

    void setBarGap(double barGap, double subBarGap) override;
    void setBarWidth(int barWidth, int subBarWidth) override;
    void setOverlapRatio(double overlapRatio, bool firstOnTop) override;
    void setBarShape(int shape, int dataGroup, int dataItem) override;
    void setBarShape2(IntArray outline, int dataGroup, int dataItem) override;
    void setRoundedCorners(int r1, int r2, int r3, int r4) override;
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setMinImageMapSize(int size) override { minImageMapSize_ = size; }
    void setIconSize(int height, int width) override { iconSize_ = {width, height}; }

    DataSetImpl* addDataSet(DoubleArray data, int color, const char* name) override;
    int getDataOffset(int dataSet) const override;
    void layoutLegend() override;
    void paint() override;

    BarShading shadingOn(DrawArea& area) const { return {area, style().lightingEffect, frame().is3D()}; }
    /// A data set's legend icon; null for a plain key.
    std::unique_ptr<Shape> makeIcon(int dataSet) const;

private:
    /// Which segment of which bar shows a value.
    struct SegmentRef {
        // Index into bars_; -1 means that nothing was painted for the value.
        int bar = -1;
        int segment = 0;
    };
    struct DataSetSegments {
        // The item that byItem starts with: if it is 10, item 12 is found at index 2.
        int firstItem = 0;
        std::vector<SegmentRef> byItem;
    };
    // Nested, so that it can reach the layer's private settings and the lists it fills.
    class Painting;

    void addLegendKey(int dataSet) override;
    void addDummyKey(int dataSet) override;
    int onGetIcon(int dataSet) override;
    IntArray getImageMap(int dataSet, int item) override;
    bool reverseImageMapOrder() const override { return spacing_.firstOnTop == frame().swapXY; }

    // A group has a bar for each data group or, side by side, for each data set.
    int barsPerGroup() const { return combineMethod() == kSide ? getDataSetCount() : dataGroupCount(); }
    // The counterpart of dataSetsOfBar. Both must treat the combine method alike, or values would
    // end up in the wrong bar.
    int barOf(int set) const { return combineMethod() == kSide ? set : dataSet(set).group(); }
    IndexRange dataSetsOfBar(int bar) const {
        return combineMethod() == kSide ? IndexRange{bar, bar + 1} : dataSetsOfGroup(bar);
    }

    Size iconSizeFor(bool square) const;
    IntArray hotSpotOfValue(int dataSet, int item);
    IntArray hotSpotOfItem(int item);

    BarSpacing spacing_;
    BarShapeTable shapes_;
    BarCorners corners_;
    // Negative: the label is limited to the segment's length instead of being dropped below a
    // fixed size.
    int minLabelSize_ = -1;
    int minImageMapSize_ = 5;
    // Width and height. As long as neither is positive, the size comes from the legend's keys.
    Size iconSize_{-1, -1};

    // What the latest painting left for image maps.
    std::vector<Bar> bars_;
    // Indexed by data set. Its entries point into bars_ by number, so the two lists must be
    // cleared and filled together.
    std::vector<DataSetSegments> segments_;
    std::vector<int> hotSpot_;
};

}  // namespace plotwerk
