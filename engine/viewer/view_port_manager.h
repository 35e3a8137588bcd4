#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/numeric.h"
#include "viewer/view_range.h"

namespace plotwerk {

class BaseChart;

/// The zoom and scroll state of an interactive chart. It turns mouse actions, in chart pixels, into a view port, and
/// sets axis scales so that the chart shows it. Operations that may move the view port say whether they did.
///
/// For each picture: build the chart, `sync...AxisWithViewPort` its axes, `commitPendingSyncAxis`, and
/// `setChartMetrics` from the finished chart.
class ViewPortManager {
public:
    /// How `updateFullRangeHV` moves the view port.
    enum UpdateType : int { kKeepFractions = 0, kKeepValues = 1, kFollowMax = 2, kFollowMin = 3 };

    // ---- The chart's geometry ----

    /// Takes a text from `BaseChart::getChartMetrics`. Null clears the plot area.
    void setChartMetrics(const char* metrics);
    int getPlotAreaLeft() const { return x_.plotStart; }
    int getPlotAreaTop() const { return y_.plotStart; }
    int getPlotAreaWidth() const { return x_.plotSize; }
    int getPlotAreaHeight() const { return y_.plotSize; }

    void setPlotAreaMouseMargin(int left, int right, int top, int bottom);
    bool inPlotArea(int x, int y) const { return x_.isInPlot(x) && y_.isInPlot(y); }
    /// With the mouse margins around it, as far as the chart reaches.
    bool inExtendedPlotArea(int x, int y) const { return x_.isNearPlot(x) && y_.isNearPlot(y); }

    // ---- The view port and its limits, in fractions of the full range. Setters do not clamp, but a value that is NaN
    // or infinite leaves the setting as it was. ----

    ViewPort getViewPort() const { return {x_.span, y_.span}; }
    void setViewPort(const ViewPort& viewPort);
    void validateViewPort() { setViewPort({x_.span.validated(), y_.span.validated()}); }

    double getViewPortLeft() const { return x_.span.start; }
    double getViewPortTop() const { return y_.span.start; }
    double getViewPortWidth() const { return x_.span.size; }
    double getViewPortHeight() const { return y_.span.size; }
    void setViewPortLeft(double left) { setIfFinite(x_.span.start, left); }
    void setViewPortTop(double top) { setIfFinite(y_.span.start, top); }
    void setViewPortWidth(double width) { setIfFinite(x_.span.size, width); }
    void setViewPortHeight(double height) { setIfFinite(y_.span.size, height); }

    double getZoomInWidthLimit() const { return x_.zoomInLimit; }
    double getZoomOutWidthLimit() const { return x_.zoomOutLimit; }
    double getZoomInHeightLimit() const { return y_.zoomInLimit; }
    double getZoomOutHeightLimit() const { return y_.zoomOutLimit; }
    void setZoomInWidthLimit(double limit) { setIfFinite(x_.zoomInLimit, limit); }
    void setZoomOutWidthLimit(double limit) { setIfFinite(x_.zoomOutLimit, limit); }
    void setZoomInHeightLimit(double limit) { setIfFinite(y_.zoomInLimit, limit); }
    void setZoomOutHeightLimit(double limit) { setIfFinite(y_.zoomOutLimit, limit); }

    // ---- Mouse actions. `direction` is a `Direction`; a ratio above 1 zooms in. ----

    bool canZoomIn(int direction) const;
    bool canZoomOut(int direction) const;
    void startDrag();
    /// Scrolls by the mouse's displacement since `startDrag`.
    bool dragTo(int direction, int x, int y);
    /// The point becomes the centre. A ratio that is not above 0 changes nothing.
    bool zoomAt(int direction, int x, int y, double zoomRatio);
    bool zoomTo(int direction, int x1, int y1, int x2, int y2);
    /// What is under the point stays under it. Ratios that are not above 0 change nothing.
    bool zoomAround(int x, int y, double xZoomRatio, double yZoomRatio);

    // ---- Full ranges, by axis id. A null id or name is empty. A range that is not finite changes nothing. ----

    void setFullRange(const char* id, double minValue, double maxValue);
    /// Replaces a full range and moves the view port by an `UpdateType`. True when the chart needs redrawing.
    bool updateFullRangeHV(const char* id, double minValue, double maxValue, int updateType, bool isHorizontal);
    /// Also forgets the custom attributes and the pending axes.
    void clearAllRanges();
    double getValueAtViewPort(const char* id, double ratio, bool isLogScale) const;
    double getViewPortAtValue(const char* id, double value, bool isLogScale) const;

    /// Without a full range the axis keeps its automatic scale, and must live until `commitPendingSyncAxis`.
    void syncAxisWithViewPort(Axis* axis, const char* id, int scaleType);
    void syncLinearAxisWithViewPort(const char* id, Axis* axis);
    void syncLogAxisWithViewPort(const char* id, Axis* axis);
    void syncDateAxisWithViewPort(const char* id, Axis* axis);
    /// Lays the chart out, if given, and derives the missing full ranges from the axes' automatic scales.
    void commitPendingSyncAxis(BaseChart* chart);

    /// 0 for an unknown name.
    double getCustomAttr(const char* name) const;
    void setCustomAttr(const char* name, double value);

private:
    /// Everything about one direction.
    struct Dimension {
        int chartSize = 0;
        int plotStart = 0;
        int plotSize = 0;
        int marginBefore = 5;
        int marginAfter = 5;
        ViewSpan span;
        double zoomInLimit = 0.01;
        double zoomOutLimit = 1;
        double dragStart = 0;

        bool isInPlot(int pixel) const;
        bool isNearPlot(int pixel) const;
        /// How much of the full range so many pixels show.
        double extentOf(double pixels) const { return span.size * pixels / plotSize; }
        double offsetOf(double pixel) const { return extentOf(pixel - plotStart); }
        bool blocksZoomTo(double size) const { return size < span.size && span.size < zoomInLimit; }
        ViewSpan granted(ViewSpan wanted) const;
    };

    /// The wanted spans start relative to the drag start.
    bool setRange(int direction, ViewSpan horizontal, ViewSpan vertical);
    FullRange fullRange(const char* id) const;

    Dimension x_;
    Dimension y_;
    std::vector<PendingSyncAxis> pendingAxes_;
    std::map<std::string, double, std::less<>> attributes_;
};

}  // namespace plotwerk
