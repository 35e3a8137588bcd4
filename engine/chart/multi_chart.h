#pragma once

#include "chart/base_chart.h"

namespace plotwerk {

/// A chart whose content is other charts. It does not own them: either may be destroyed first, and a chart that is
/// destroyed leaves the multi-chart. Where a multi-chart comes to hold itself, the inner occurrence is empty.
class MultiChart : public virtual BaseChart {
public:
    static constexpr int kMainChartIndex = -1;

    /// The caller destroys it.
    static MultiChart* create(int width = 640, int height = 480, int bgColor = kBackgroundColor,
                              int edgeColor = kTransparent, int raisedEffect = 0);

    /// Shows a chart with its top left corner at (x, y), over those added before. Null adds nothing.
    virtual void addChart(int x, int y, BaseChart* chart) = 0;
    /// The chart added at `index`, or the main chart for `kMainChartIndex`; null if there is none.
    virtual BaseChart* getChart(int index) = 0;
    virtual int getChartCount() const = 0;
    /// Names the chart whose data area is reported as this one's. The multi-chart itself stands for all its charts.
    virtual void setMainChart(const BaseChart* chart) = 0;

    using BaseChart::getAbsOffsetX;
    using BaseChart::getAbsOffsetY;
    /// The place of one of this multi-chart's charts in the outermost picture; 0 for any other chart.
    virtual int getAbsOffsetX(const BaseChart* chart) const = 0;
    virtual int getAbsOffsetY(const BaseChart* chart) const = 0;
};

}  // namespace plotwerk
