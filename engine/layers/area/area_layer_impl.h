#pragma once

#include <vector>

#include "layers/area/area_layer.h"
#include "layers/area/area_parts.h"
#include "layers/layer_impl.h"

namespace plotwerk {

class AreaLayerImpl final : public AreaLayer, public LayerImpl {
public:
    void setMinLabelSize(int size) override { minLabelSize_ = size; }
    void setGapColor(int color) override { gapColor_ = color; }
    void paint() override;

private:
    using Points = std::vector<AreaPoint>;

    /// How one data set, or the top of a stack, is labelled.
    struct LabelRow {
        int dataSet = kAllDataSets;
        int baseY = 0;
        bool inside = false;  ///< The labels hang inside a band of a stack.
        Point toBack;         ///< Labels above the area stand at its back.
    };

    IntArray getImageMap(int dataSet, int item) override;

    LayerPainter painterFor(Point depth) const { return {&drawArea(), frame().swapXY, depth.x, depth.y}; }
    /// The step from the front of a body of this depth to its back.
    Point toBack(Point depth) const { return frame().swapXY ? Point{-depth.x, depth.y} : Point{depth.x, -depth.y}; }
    template <class PointAt>
    Points collectPoints(int itemCount, PointAt pointAt) const;
    bool endsRun(const Points& points, int index) const;
    int fillAfter(const Points& points, int index, const DataSetImpl& set) const;
    void extendFront(AreaFront& front, const Points& points, int index, const DataSetImpl& set);
    void paintTopLine(const LayerPainter& painter, const Points& points, const DataSetImpl& set) const;

    void paintAlone(const DataSetImpl& set, Point depth, int baseY);

    void paintStacked(int baseY);
    std::vector<Points> stackPoints(int baseY, std::vector<double>& sums) const;
    void paintStackFaces(const std::vector<Points>& stack, Point depth, int baseY) const;

    void paintLabels(const Points& points, const DataValues& values, const LabelRow& row);
    void paintLabel(const AreaPoint& point, double value, const LabelRow& row);

    int minLabelSize_ = -1;
    int gapColor_ = kSameAsMainColor;
    std::vector<std::vector<AreaHotSpot>> hotSpots_;  ///< By data set and item, from the latest painting.
    std::vector<int> imageCoor_;
};

}  // namespace plotwerk
