#pragma once

#include <functional>
#include <vector>

#include "axis/color/color_axis.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "layers/contour/contour_layer.h"
#include "layers/layer_impl.h"
#include "threed/grid/grid_data.h"
#include "threed/value_span.h"

namespace plotwerk {

enum class PlateauMode;

/// Layout resamples the data to one value for each pixel of the plot area, or of a vast one only for the pixels that
/// come close to the page. Painting colours that raster and traces it.
class ContourLayerImpl final : public ContourLayer, public LayerImpl {
public:
    void setZData(DoubleArray zData) override;
    void setZBounds(double minZ, double maxZ) override;
    void setSmoothInterpolation(bool smooth) override { smooth_ = smooth; }
    void setContourColor(int contourColor, int minorContourColor) override;
    void setContourWidth(int contourWidth, int minorContourWidth) override;
    void setExactContour(bool contour, bool markContour) override;
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() override { return colorAxis_.get(); }

    void init(int layerId, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) override;
    void layoutChart() override;
    void paint() override;
    void postPaint() override { colorAxis_->paint(); }

private:
    struct LineStyle {
        int color = toColor(0x80000000);
        int width = 1;

        bool isVisible() const { return !isTransparent(color) && width >= 1; }
    };
    struct Contour {
        double level;
        LineStyle style;
        PlateauMode mode;
    };

    IntArray getImageMap(int /*dataSet*/, int /*item*/) override { return {}; }

    XYZData takeDataAsGridIfComplete();
    void fillRaster();
    ValueSpan spanOverPlotArea(const XYZData& data, const std::function<double(double)>& placeX,
                               const std::function<double(double)>& placeY) const;
    ValueSpan applyBounds();

    Rect plotRect() const;
    Point rasterCorner() const;
    void paintBands() const;
    std::vector<Contour> listContours() const;
    void paintContours(const std::vector<Contour>& contours) const;

    std::vector<double> zData_;
    double minBound_ = kNoValue;
    double maxBound_ = kNoValue;
    bool smooth_ = true;
    LineStyle majorLine_;
    LineStyle minorLine_;
    bool exactTickContours_ = false;
    bool exactMarkContours_ = false;
    Owned<ColorAxis> colorAxis_;

    /// Rows of values along the x axis, one for each pixel of the plot area that is kept, both edges of the plot area
    /// included. May be empty.
    std::vector<double> raster_;
    /// The raster's columns, and the pixels from the plot area's corner to its first point along the layer's axes, from
    /// the plot area when it was made: a later plot area does not change them.
    int rasterColumns_ = 0;
    Point rasterOrigin_;
    ValueSpan rasterSpan_;
};

}  // namespace plotwerk
