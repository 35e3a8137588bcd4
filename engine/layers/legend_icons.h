// What layers make their legend keys of.
#pragma once

#include <string>
#include <vector>

#include "base/geometry.h"
#include "chart/legend_box.h"
#include "draw/shape.h"

namespace plotwerk {

class DataSetImpl;
class LayerImpl;

/// The mark-up that shows a shape of the chart's surface.
inline std::string iconMarkUp(int shapeIndex) { return "<*img=@@" + std::to_string(shapeIndex) + "*>"; }

/// The text of a data set's legend key: the legend's template, expanded by the layer.
class LayerLegend final : public LegendText {
public:
    LayerLegend(LayerImpl& layer, int dataSet) : layer_(layer), dataSet_(dataSet) {}

    std::string getText(const PreparedTemplate& format) override;

private:
    LayerImpl& layer_;
    int dataSet_;
};

/// A data set's legend icon for use in mark-up, as large as the legend's keys. It paints a box in the data set's
/// colour; layer types with other keys override `paintAt`.
class LayerIcon : public Shape {
public:
    explicit LayerIcon(const DataSetImpl& dataSet) : dataSet_(dataSet) {}

    int getWidth() const override;
    int getHeight() const override;
    void paintAt(DrawArea* area, int x, int y) override;

protected:
    const DataSetImpl& dataSet() const { return dataSet_; }
    LegendBox& getLegend() const;

private:
    const DataSetImpl& dataSet_;
};

/// An icon in the shape of an outline, of which it keeps a copy: x and y in turn, x from -500 to 500 and y from 0
/// (bottom) to 1000. Fewer than three points are an ellipse.
class PolygonShape final : public Shape {
public:
    PolygonShape(IntArray outline, Size size, int fillColor, int edgeColor)
        : outline_(outline.toVector()), size_(size), fillColor_(fillColor), edgeColor_(edgeColor) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }
    void paintAt(DrawArea* area, int x, int y) override;

private:
    std::vector<int> outline_;
    Size size_;
    int fillColor_;
    int edgeColor_;
};

}  // namespace plotwerk
