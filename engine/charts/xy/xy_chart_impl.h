/*
 * Holds the state of an XY chart and passes most calls on to the part that owns the matter: the
 * axis set, the layer stack or the plot area. Settings made here are mostly just stored, and take
 * effect when `layoutAxes` reads them. The scaling options count only until the axes have been
 * scaled for the first time.
 */
#pragma once

#include <climits>

#include "chart/base_chart_impl.h"
#include "chart/xy_chart.h"
#include "charts/xy/axis_scaling.h"
#include "charts/xy/axis_set.h"
#include "charts/xy/layer_stack.h"
#include "charts/xy/plot_area_impl.h"

namespace plotwerk {

class XYChartImpl final : public XYChart, public BaseChartImpl {
public:
    // The axes live in the chart, so these pointers are borrowed and must not outlive it.
    Axis* xAxis() override { return &axes_[AxisSet::kX]; }
    Axis* xAxis2() override { return &axes_[AxisSet::kX2]; }
    Axis* yAxis() override { return &axes_[AxisSet::kY]; }
    Axis* yAxis2() override { return &axes_[AxisSet::kY2]; }
    Axis* addAxis(int side, int offset) override { return axes_.add(side, offset); }
    void syncYAxis(double slope, double intercept) override { yAxis2()->syncAxis(yAxis(), slope, intercept); }
    // The three arrangement setters name the flag to change by a pointer to member, so `rearrange`
    // gets one flag at a time and the other two need not be repeated.
    void setXAxisOnTop(bool onTop) override { axes_.rearrange(&AxisSet::Arrangement::xAxisOnTop, onTop); }
    void setYAxisOnRight(bool onRight) override { axes_.rearrange(&AxisSet::Arrangement::yAxisOnRight, onRight); }
    void swapXY(bool swap) override { axes_.rearrange(&AxisSet::Arrangement::swapXY, swap); }
    void setAxisAtOrigin(int originMode, int symmetryMode) override;

    PlotArea* setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor, int edgeColor,
                          int hGridColor, int vGridColor) override;
    PlotArea* getPlotArea() override { return &plotArea_; }
    void setClipping(int margin) override { plotArea_.setClipMargin(margin); }
    void layoutAxes() override;
    void packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) override;
    double getProperty(int id) const override;

    double getExactXCoor(double value) const override;
    // Here and in the other methods with a `yAxis` parameter, null stands for the primary y axis.
    double getExactYCoor(double value, const Axis* yAxis) const override;
    int getXCoor(double value) const override;
    int getYCoor(double value, const Axis* yAxis) const override;
    double getXValue(int xCoor) const override;
    double getYValue(int yCoor, const Axis* yAxis) const override;
    double getNearestXValue(double xCoor) const override;
    int xZoneColor(double threshold, int belowColor, int aboveColor) override;
    int yZoneColor(double threshold, int belowColor, int aboveColor, const Axis* yAxis) override;
    int zoneColor(const Layer* layer, const Axis* axis, double threshold, int belowColor, int aboveColor) override;

    // The two values are limited separately, so a negative start does not shorten the window: -5
    // and 10 select items 0 to 9.
    void setTrimData(int start, int length) override { trim_ = {std::max(start, 0), std::max(length, 0)}; }
    DoubleArray filterData(DoubleArray data) const override { return trim_.of(data); }
    StringArray filterData(StringArray data) const override { return trim_.of(data); }
    // Goes by the order of adding, whereas `getLayerByZ` goes by the place in the stack.
    Layer* getLayer(int index) override { return layers_.byAge(index); }
    Layer* getLayerByZ(int z) override;
    int getLayerCount() const override { return layers_.size(); }
    void addLayer(Layer* layer) override;

    void onJSONize(JSONBuilder& json) override;

private:
    // The default window lets all data through. `start` and `length` are never negative, as
    // `setTrimData` sees to that.
    struct TrimWindow {
        int start = 0;
        int length = INT_MAX;

        template <class T>
        ArrayView<T> of(ArrayView<T> values) const {
            // With 10 values, start 7 and length 5 this is min(3, 5) = 3. A start of 12 gives -2,
            // hence an empty view. The result points into the same values, so it is valid only as
            // long as they are.
            const int count = std::min(values.size() - start, length);
            return count > 0 ? ArrayView<T>(values.data + start, count) : ArrayView<T>();
        }
    };

    // The last kind set before the axes are scaled is the one that counts.
    void setDataKind(XYDataKind kind) override { scaling_.dataKind = kind; }
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    const PlotBox& box() const { return plotArea_.box(); }
    bool isSwapped() const { return axes_.arrangement().swapXY; }
    const Axis& yAxisOr(const Axis* axis) const { return axis ? *axis : axes_[AxisSet::kY]; }
    double toPixel(const Axis& axis, bool vertical, double value) const;
    double toValue(const Axis& axis, bool vertical, int pixel) const;
    void stackLayers();
    void paintLayers(int front, int back);

    // The order of these members matters: `plotArea_` is given references to `axes_` and
    // `layers_`, so both must be declared before it, to be built earlier and destroyed later.
    AxisSet axes_{*this};
    LayerStack layers_;
    PlotAreaImpl plotArea_{*this, axes_, layers_};
    ScalingOptions scaling_;
    // Set by the first `layoutAxes` and not cleared again, so layers added later are placed on the
    // existing scales.
    bool axesAreScaled_ = false;
    TrimWindow trim_;
};

}  // namespace plotwerk
