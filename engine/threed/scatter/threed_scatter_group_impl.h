#pragma once

#include <string>

#include "layers/data_symbol.h"
#include "threed/scatter/scatter_data.h"
#include "threed/scatter/threed_scatter_chart.h"

namespace plotwerk {

class PreparedTemplate;

class ThreeDScatterGroupImpl final : public ThreeDScatterGroup {
public:
    /// `index` is the number of groups that the chart had before.
    ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, ScatterData data);

    void setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) override;
    void setDataSymbol2(const char* fileName) override;
    void setDataSymbol3(const DrawArea* image) override;
    void setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) override;
    void setSymbolOffset(int offsetX, int offsetY) override { symbolOffset_ = {offsetX, offsetY}; }
    void setDropLine(int dropLineColor, int dropLineWidth) override { dropLine_ = {dropLineColor, dropLineWidth}; }
    void setLegendIcon(int width, int height, int color) override { legendIcon_ = {{width, height}, color}; }

    const ScatterData& data() const { return data_; }
    bool hasDropLines() const { return !isTransparent(dropLine_.color) && dropLine_.width > 0; }

    /// Gives the symbol its size, and adds the group's key to the legend.
    void layoutLegend();
    /// Paints the image of the symbol. The colour axis must have its scale.
    void layoutSymbol();

    // Positions are those of the projected points, without the symbol offset.
    void paintDropLine(PointF position, PointF foot, double zValue) const;
    void paintSymbol(PointF position, double zValue) const;
    /// The rectangle that the symbol covers, as left, top, right and bottom.
    std::array<int, 4> hotSpot(PointF position) const;

    /// Expands a template for one point.
    std::string formatTemplate(const PreparedTemplate& format, int item, const ScatterValue& value) const;

private:
    class ThreeDScatterGroupLegend;
    class ResizedSymbol;

    struct Colors {
        int fill = kTransparent;
        int edge = kLineColor;
    };
    struct DropLine {
        int color = kTransparent;
        int width = 0;
    };
    struct LegendIcon {
        Size size{-1, -1};
        int color = kAutoColor;
    };

    DrawArea& surface() const { return *chart_.getRawDrawArea(); }
    Point symbolCenter(PointF position) const;
    Size symbolSize() const;

    // These decide what `kSameAsMainColor` paints from now on.
    void useColor(int color) const { surface().setColorTable(&color, 1, kSameAsMainColor); }
    void usePointColor(double zValue) const;
    void useLegendColor() const;

    ThreeDChart& chart_;
    const int index_;
    const std::string name_;
    const ScatterData data_;

    DataSymbol symbol_;
    Point symbolOffset_;
    Colors colors_;
    DropLine dropLine_;
    LegendIcon legendIcon_;
};

}  // namespace plotwerk
