// The bar layer's settings and hot spots.
#include "layers/bar/bar_layer_impl.h"

#include "chart/chart.h"
#include "layers/layer_factories.h"
#include "text/format/outline.h"

namespace plotwerk {

std::unique_ptr<BarLayer> makeBarLayer() { return std::make_unique<BarLayerImpl>(); }

void BarLayerImpl::setBarGap(double barGap, double subBarGap) {
    setIfFinite(spacing_.groupGap, barGap);
    setIfUsable(spacing_.barGap, subBarGap);
}

// Dropping the group gap lets the pixel width take over. The gap within the group goes only if the
// bars get a width of their own, so otherwise an earlier gap or overlap still holds.
void BarLayerImpl::setBarWidth(int barWidth, int subBarWidth) {
    spacing_.groupWidth = barWidth;
    spacing_.barWidth = subBarWidth;
    spacing_.groupGap = kNoValue;
    if (subBarWidth > 0) spacing_.barGap = kNoValue;
}

// An overlap is stored as a negative gap, 0.3 as -0.3, in the same field that setBarGap writes.
// The later of the two calls therefore counts.
void BarLayerImpl::setOverlapRatio(double overlapRatio, bool firstOnTop) {
    setIfFinite(spacing_.barGap, -overlapRatio);
    spacing_.firstOnTop = firstOnTop;
}

void BarLayerImpl::setBarShape(int shape, int dataGroup, int dataItem) {
    setBarShape2(Chart::makePolygon(shape), dataGroup, dataItem);
}

void BarLayerImpl::setBarShape2(IntArray outline, int dataGroup, int dataItem) {
    shapes_.set(dataGroup, dataItem, outline);
}

// Only r2 and r3 are tested for being given. Radii of 8 and 4 alone give 8 at both far corners and
// 4 at both base corners.
void BarLayerImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    if (r2 == kNotGiven) {
        corners_ = {{r1, r1}, {0, 0}};
    } else if (r3 == kNotGiven) {
        corners_ = {{r1, r1}, {r2, r2}};
    } else {
        corners_ = {{r1, r2}, {r3, r4}};
    }
}

DataSetImpl* BarLayerImpl::addDataSet(DoubleArray data, int color, const char* name) {
    DataSetImpl* set = LayerImpl::addDataSet(data, color, name);
    // Marks the edge colour as not chosen by the program; layoutLegend looks for this value when
    // it settles the colours.
    set->style().edgeColor = kShadedFillEdge;
    return set;
}

int BarLayerImpl::getDataOffset(int dataSet) const {
    // A lone bar stands in the middle of its group, and without data there is nothing to lay out.
    if (barsPerGroup() < 2 || dataLength() < 1) return 0;
    return BarLayout(*this, spacing_, barsPerGroup()).offsetOf(dataSet);
}

// ---- Hot spots ----

IntArray BarLayerImpl::getImageMap(int dataSet, int item) {
    return dataSet < 0 ? hotSpotOfItem(item) : hotSpotOfValue(dataSet, item);
}

IntArray BarLayerImpl::hotSpotOfValue(int dataSet, int item) {
    if (!hasIndex(segments_, dataSet)) return {};
    const DataSetSegments& painted = segments_[dataSet];
    const SegmentRef ref = ArrayView(painted.byItem).valueOr(item - painted.firstItem, {});
    // An item for which no segment was painted still has -1 as its bar and gets no hot spot.
    if (ref.bar < 0) return {};
    bars_[ref.bar].getImageMapOutline(ref.segment, minImageMapSize_, hotSpot_);
    return hotSpot_;
}

IntArray BarLayerImpl::hotSpotOfItem(int item) {
    // Each call of hotSpotOfValue refills hotSpot_, so the points are gathered in a vector of
    // their own before the next call.
    std::vector<int> points;
    const IndexRange sets = dataSetsAt(item);
    for (int set = sets.begin; set < sets.end; ++set) {
        const IntArray outline = hotSpotOfValue(set, item);
        points.insert(points.end(), outline.begin(), outline.end());
    }
    if (points.empty()) return {};
    // The result is one rectangle around the outlines of all data sets at the item, including the
    // polygons of 3-D bars.
    const Rect bounds = outlineBounds(points);
    return hotSpot_ = {bounds.left, bounds.top, bounds.right, bounds.bottom};
}

}  // namespace plotwerk
