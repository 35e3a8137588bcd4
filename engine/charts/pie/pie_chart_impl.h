/*
 * The chart owns its sectors and keeps the shape, style and label box that they share next to
 * them. Label texts all come from one place: the two `formatLabel` overloads that return a string
 * build a parser and hand it to the one that takes a parser.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "chart/base_chart_impl.h"
#include "charts/pie/pie_chart.h"
#include "charts/pie/sector_impl.h"

namespace plotwerk {

class PreparedTemplate;

class PieChartImpl final : public PieChart, public BaseChartImpl {
public:
    PieChartImpl();

    void setDonutSize(int x, int y, int r, int r2) override;
    void set3D(int depth, double angle, bool shadowMode) override;
    void set3D2(DoubleArray depths, double angle, bool shadowMode) override;
    void setSectorStyle(int shadingMethod, int edgeColor, int edgeWidth) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    void setExplodeGroup(int startSector, int endSector, int distance) override;

    void setLabelFormat(const char* formatString) override { labelStyle_.setText(formatString); }
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override;
    void setLabelPos(int pos, int joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos, int topBound, int bottomBound) override;
    void setJoinLine(int joinLineColor, int joinLineWidth) override;
    void setLineColor(int edgeColor, int joinLineColor) override;

    void setData(DoubleArray data, StringArray labels) override;
    // Null for a number outside the data: with three sectors, 0 to 2 give a sector and 3 gives
    // null. The chart keeps ownership.
    Sector* sector(int sectorNo) override { return hasIndex(sectors_, sectorNo) ? sectors_[sectorNo].get() : nullptr; }

    const char* formatLabel(KVParser& parser, int sectorNo) const override;
    /// `flags` are `KVParser`'s.
    std::string formatLabel(int sectorNo, const char* format, int flags) const;
    /// The same for a template that is expanded for every sector.
    std::string formatLabel(int sectorNo, const PreparedTemplate& format) const;

private:
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    void computeFractions();
    void addLegendKeys(LegendBox& legend);
    void resolveDefaults();
    void setSectorPos();
    void layoutLabels();

    // In data order. The index is the `sectorNo` of labels and legend keys, so reordering would
    // change what they refer to.
    std::vector<std::unique_ptr<SectorImpl>> sectors_;
    /// The sectors of earlier data, which callers may still hold.
    std::vector<std::unique_ptr<SectorImpl>> replacedSectors_;
    PieShape shape_;
    SectorStyle style_{.shading = kDefaultShading, .edgeWidth = 1, .labelLayout = kCircleLayout, .joinLineWidth = 1};
    // Holds the chart's label template as well as its font. A sector without a label style gets a
    // copy of the whole box, while one with a style but no format gets just the text.
    TextBoxImpl labelStyle_;
    int topBound_ = SectorStyle::kNotSet;
    int bottomBound_ = SectorStyle::kNotSet;
};

}  // namespace plotwerk
