#pragma once

#include <string>

#include "charts/pie/pie_geometry.h"
#include "charts/pie/sector.h"
#include "charts/pie/sector_style.h"
#include "text/box/text_box_impl.h"

namespace plotwerk {

class DrawArea;

class SectorImpl final : public Sector {
public:
    SectorImpl(double value, const char* name, int color);

    void setExplode(int distance) override { share_.explodeDistance = distance; }
    void setLabelFormat(const char* formatString) override { label_.setText(formatString); }
    TextBox* setLabelStyle(const char* font, double fontSize, int fontColor) override;
    void setLabelPos(int pos, int joinLineColor) override;
    void setLabelLayout(int layoutMethod, int pos) override;
    void setJoinLine(int joinLineColor, int joinLineWidth) override;
    void setColor(int color, int edgeColor, int joinLineColor) override;
    void setStyle(int shadingMethod, int edgeColor, int edgeWidth) override;
    const char* getImageCoor(int offsetX, int offsetY) override;
    const char* getLabelCoor(int offsetX, int offsetY) override;
    double getPercent() const override { return 100 * share_.fraction; }

    double value() const { return value_; }
    bool hasValue() const { return !isNoValue(value_); }
    /// The data label, as opposed to the text in the label box.
    const std::string& name() const { return name_; }
    int color() const { return color_; }
    const SectorShare& share() const { return share_; }
    const SectorStyle& style() const { return style_; }
    const SectorGeometry& geometry() const { return geometry_; }
    /// Holds the label's template until layout, and its text from then on.
    TextBoxImpl& label() { return label_; }
    const TextBoxImpl& label() const { return label_; }

    /// False without a value, and for data that came after the layout.
    bool isShown() const { return hasValue() && geometry_.isPlaced(); }
    bool isLabelShown() const;
    /// Makes `kSameAsMainColor` stand for this sector's colour.
    void selectColor(DrawArea& area) const;

    // ---- For the layout ----

    void setFraction(double fraction) { share_.fraction = fraction; }
    void setGeometry(const SectorGeometry& geometry) { geometry_ = geometry; }
    /// Takes whatever has not been set on this sector from the chart.
    void inherit(const SectorStyle& style, const TextBoxImpl& labelStyle);

private:
    double value_;
    std::string name_;
    int color_;
    SectorShare share_;
    SectorStyle style_;
    SectorGeometry geometry_;
    TextBoxImpl label_;
    std::string imageCoor_;
};

/// What `setLabelStyle` does to the label box of a sector or a chart. Returns the box.
TextBox* setPieLabelFont(TextBoxImpl& box, const char* font, double fontSize, int fontColor);

}  // namespace plotwerk
