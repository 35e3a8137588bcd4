#pragma once

#include <string>
#include <vector>

#include "base/ownership.h"
#include "base/stream.h"
#include "chart/base_chart.h"
#include "chart/chart_frame.h"
#include "draw/draw_obj.h"
#include "text/format/extra_fields.h"
#include "text/format/formatter.h"
#include "text/format/json_builder.h"

namespace plotwerk {

/// The state that all kinds of chart share, and the pipeline that turns one into a picture:
///
///     background, `onLayoutLegend`, legend layout, `onLayoutChart`,
///     free objects below `kPlotAreaZ`, `onPaint`, legend, the other free objects, frame
///
/// A kind of chart derives from its own interface (itself `public virtual BaseChart`) and from this class, supplies
/// the four hooks, and is made by `createChart`. Its own members are destroyed first, while surface, legend and free
/// objects still exist.
class BaseChartImpl : public virtual BaseChart {
public:
    ~BaseChartImpl() override;

    void setSize(int width, int height) override;
    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }
    int getAbsOffsetX() const override;
    int getAbsOffsetY() const override;
    /// The data area is the whole chart; kinds with a plot area answer with its edges instead.
    double getProperty(int id) const override;
    void setContainer(MultiChart* container) override;

    void setBackground(int color, int edgeColor = kTransparent, int raisedEffect = 0) override;
    void setBorder(int color) override { frame_.edgeColor = color; }
    void setRoundedFrame(int extColor = kWhite, int r1 = 10, int r2 = -1, int r3 = -1, int r4 = -1) override;
    void setThickFrame(int thickness, int frameColor = -1, int outerEdgeColor = -1, int innerEdgeColor = -1) override;
    int getFrameThickness() const override { return frame_.thickness; }
    void setWallpaper(const char* fileName) override { setBgImage(fileName, -1); }
    void setBgImage(const char* fileName, int alignment = kCenter) override;
    void setDropShadow(int color = 0xAAAAAA, int offsetX = 5, int offsetY = kSameAsOffsetX,
                       int blurRadius = 5) override;

    DrawArea* getDrawArea() override;
    DrawArea* getRawDrawArea() const final { return surface_.get(); }
    DrawArea* initDynamicLayer() override;
    DrawObj* addDrawObj(DrawObj* object) override;
    LegendBox* getLegend() override;
    int autoColor() override;

    const Formatter* getFormatter() const final { return &formatter_; }
    void setNumberFormat(char thousandSeparator = '~', char decimalPointChar = '.', char signChar = '-') override;
    void setMonthNames(StringArray names) override { formatter_.setMonthNames(names); }
    void setWeekDayNames(StringArray names) override { formatter_.setWeekDayNames(names); }
    void setAMPM(const char* am, const char* pm) override { formatter_.setAMPM(am, pm); }
    const char* formatValue(double value, const char* format) override;
    void addExtraField(StringArray texts) override { extraFields_.add(texts); }
    void addExtraField2(DoubleArray numbers) override { extraFields_.add(numbers); }
    bool formatCustomAttr(KVParser& parser, const Formatter& formatter, int dataSet, int dataItem,
                          std::string_view name) const override;

    LegendBox* layoutLegend() override;
    void layout() override;
    DrawArea* makeChart3() override;

    const char* getHTMLImageMap(const char* url, const char* queryFormat = "", const char* extraAttr = "",
                                int offsetX = 0, int offsetY = 0) override;
    const char* getChartMetrics() override;
    const char* getVelkaroModel(const char* options) override;

protected:
    BaseChartImpl();

    // ---- The hooks. The first three run once each, in this order. ----

    /// Adds the chart's keys to the legend.
    virtual void onLayoutLegend() = 0;
    /// Lays out the chart's own content. It may add free objects.
    virtual void onLayoutChart() = 0;
    /// Paints the chart's own content.
    virtual void onPaint() = 0;
    /// The areas of the chart's own content, usually written into `startImageMap()`; null for none.
    virtual const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                          int offsetY) = 0;

    // ---- For the hooks ----

    /// Paints the free objects that are still waiting, as far as their z-order is at most `maxZ`. With it `onPaint`
    /// puts them between the layers of its content.
    void paintObjectsUpTo(int maxZ);
    /// The chart's buffer for image maps, emptied.
    nqv::ostrstream& startImageMap();
    /// The multi-chart that this chart was last added to; null if there is none or it is gone.
    const MultiChart* container() const { return container_.lock().get(); }

private:
    /// The steps that happen only once, each marked as it begins.
    struct Progress {
        bool backgroundDrawn = false;
        bool legendLaidOut = false;
        bool laidOut = false;
        bool painted = false;
    };

    void drawBackground();
    void redrawBackground();
    void paintFirstTime();
    void sortObjects();

    // Legend and objects hold texts that were made for the surface, which therefore comes first.
    Formatter formatter_;
    Owned<DrawArea> surface_;
    Owned<LegendBox> legend_;
    std::vector<Owned<DrawObj>> objects_;
    std::size_t paintedCount_ = 0;

    Size size_{480, 360};
    BackgroundImage backgroundImage_;
    ChartFrame frame_;
    int nextAutoColor_ = kDataColor;
    ExtraFields extraFields_;
    std::weak_ptr<const MultiChart> container_;
    Progress progress_;

    nqv::ostrstream imageMap_;
    std::string resultText_;
    JSONBuilder model_;
};

/// The body of every chart factory: builds an `Impl` and gives it its size and background. The caller destroys it.
template <class Impl>
Impl* createChart(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    auto chart = std::make_unique<Impl>();
    chart->setSize(width, height);
    chart->setBackground(bgColor, edgeColor, raisedEffect);
    return chart.release();
}

}  // namespace plotwerk
