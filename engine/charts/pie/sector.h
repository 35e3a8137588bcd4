#pragma once

#include "base/color.h"

namespace plotwerk {

class TextBox;

/// How the top face of a sector is shaded. Any other number paints like `kDefaultShading`.
enum SectorShading : int {
    kDefaultShading = 0,             ///< One colour, above lit walls.
    kFlatShading = 1,                ///< One colour, above walls of one darker colour.
    kLocalGradientShading = 2,       ///< Brightens from the top of the sector to its bottom.
    kGlobalGradientShading = 3,      ///< Brightens from the top of the pie to its bottom.
    kConcaveShading = 4,             ///< A dish with a flat rim.
    kRoundedEdgeNoGlareShading = 5,  ///< A bevelled rim.
    kRoundedEdgeShading = 6,         ///< A bevelled rim, and a glare on the upper half.
    kRadialShading = 7,              ///< Darkens towards the rim.
    kRingShading = 8,                ///< Darkens towards both rims, like a torus.
};

enum PieLabelLayout : int {
    kSideLayout = 0,    ///< In two columns beside the pie, kept from overlapping.
    kCircleLayout = 1,  ///< Around the pie, each label next to its sector.
};

/// One value of a pie chart. Its settings override those of the chart, and -1 leaves a setting to the chart. A sector
/// belongs to its chart and stays valid as long as that lives, though new data takes it out of the picture.
class Sector {
public:
    Sector(const Sector&) = delete;
    Sector& operator=(const Sector&) = delete;

    /// Pulls the sector out of the pie by so many pixels; -1 is a quarter of the radius.
    virtual void setExplode(int distance = -1) = 0;
    /// See `PieChart::setLabelFormat`.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Gives the label a style of its own, which takes nothing from the chart's, and returns its box.
    virtual TextBox* setLabelStyle(const char* font = "", double fontSize = 8, int fontColor = kTextColor) = 0;
    /// See `PieChart::setLabelPos`. Here a plain position leaves the layout as it is, and a colour of -1 the colour.
    virtual void setLabelPos(int pos, int joinLineColor = -1) = 0;
    virtual void setLabelLayout(int layoutMethod, int pos = -1) = 0;
    virtual void setJoinLine(int joinLineColor, int joinLineWidth = 1) = 0;
    /// In these two, -1 keeps a setting.
    virtual void setColor(int color, int edgeColor = -1, int joinLineColor = -1) = 0;
    virtual void setStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) = 0;

    /// The shape and coords attributes of the top face, a donut's hole included, for an image map. Null for a sector
    /// without a value. Valid until the next call.
    virtual const char* getImageCoor(int offsetX = 0, int offsetY = 0) = 0;
    /// The same for the label; null if it is not shown.
    virtual const char* getLabelCoor(int offsetX = 0, int offsetY = 0) = 0;
    /// The sector's share of the pie, from 0 to 100. Known once the legend is laid out.
    virtual double getPercent() const = 0;

protected:
    Sector() = default;
    ~Sector() = default;
};

}  // namespace plotwerk
