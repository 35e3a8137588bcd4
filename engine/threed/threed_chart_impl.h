#pragma once

#include <memory>

#include "axis/color/color_axis.h"
#include "base/ownership.h"
#include "chart/base_chart_impl.h"
#include "threed/plot_box.h"
#include "threed/threed_chart.h"
#include "threed/threed_engine.h"

namespace plotwerk {

/// The view, the walls and the axes of a 3-D chart. A kind of chart derives from its own interface (itself
/// `public virtual ThreeDChart`) and from this class, supplies the two hooks, and is made by `createThreeDChart`.
class ThreeDChartImpl : public virtual ThreeDChart, public BaseChartImpl {
public:
    void setPlotRegion(int cx, int cy, int xWidth, int yDepth, int zHeight) final;
    void setViewAngle(double elevation, double rotation = 0, double twist = 0) override;
    void setPerspective(double perspective) override;
    int getXCoor(double xValue, double yValue, double zValue) const override;
    int getYCoor(double xValue, double yValue, double zValue) const override;

    Axis* xAxis() final { return xAxis_.get(); }
    Axis* yAxis() final { return yAxis_.get(); }
    Axis* zAxis() final { return zAxis_.get(); }
    void setZAxisPos(int pos) override { zAxisPos_ = pos; }
    ColorAxis* setColorAxis(int x, int y, int alignment, int length, int orientation) override;
    ColorAxis* colorAxis() final { return colorAxis_.get(); }

    void setWallVisibility(bool xyVisible, bool yzVisible, bool zxVisible) override;
    void setWallColor(int xyColor, int yzColor = -1, int zxColor = -1, int borderColor = -1) override;
    void setWallThickness(int xyThickness, int yzThickness = -1, int zxThickness = -1) override;
    void setWallGrid(int majorXGridColor, int majorYGridColor = -1, int majorZGridColor = -1, int minorXGridColor = -1,
                     int minorYGridColor = -1, int minorZGridColor = -1) override;

protected:
    ThreeDChartImpl();

    // ---- The hooks ----

    /// Lays out the four axes, whose lengths are set, and creates the chart's geometry in `engine()`.
    virtual void layoutData() = 0;
    /// Paints the data over walls and axes. The engine's geometry has been transformed by now. `farCorner` is the
    /// corner of the box (see `CornerBit`) that is farthest from the viewer, where the three walls meet.
    virtual void paintData(int farCorner) = 0;

    void onLayoutLegend() override {}
    const char* onGetHTMLImageMap(const char*, const char*, const char*, int, int) override { return nullptr; }

    // ---- For the hooks ----

    const PlotBox3D& plotBox() const { return box_; }
    /// There is none before `layoutData`.
    ThreeDEngine& engine() const { return *engine_; }
    /// Where a data point lies in the box.
    Point3D toModel(double xValue, double yValue, double zValue) const;

private:
    struct View {
        double elevation = 30;
        double rotation = 45;
        double twist = 0;
        double perspective = 12;
    };

    void onLayoutChart() final;
    void onPaint() final;

    PlotBox3D box_;
    View view_;
    Walls walls_;
    int zAxisPos_ = kTop;
    std::unique_ptr<ThreeDEngine> engine_;

    Owned<Axis> xAxis_;
    Owned<Axis> yAxis_;
    Owned<Axis> zAxis_;
    Owned<ColorAxis> colorAxis_;
};

/// `createChart` for a 3-D chart, whose box starts out in the middle of the image and half as large.
template <class Impl>
Impl* createThreeDChart(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    Impl* const chart = createChart<Impl>(width, height, bgColor, edgeColor, raisedEffect);
    chart->setPlotRegion(width / 2, height / 2, width / 2, width / 2, height / 2);
    return chart;
}

}  // namespace plotwerk
