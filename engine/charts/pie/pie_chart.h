#pragma once

#include "chart/base_chart.h"
#include "charts/pie/sector.h"

namespace plotwerk {

/// One series of values as the sectors of a disc or a ring, flat or solid. Angles are degrees clockwise from the top;
/// one that is NaN or infinite keeps the angle that was set.
class PieChart : public virtual BaseChart {
public:
    /// The caller destroys the chart.
    static PieChart* create(int width, int height, int bgColor = kBackgroundColor, int edgeColor = kTransparent,
                            int raisedEffect = 0);

    // ---- Shape ----

    void setPieSize(int x, int y, int r) { setDonutSize(x, y, r, 0); }
    /// The centre and the two radii, in either order.
    virtual void setDonutSize(int x, int y, int r, int r2) = 0;
    /// Makes the pie a solid that is tilted back by `angle`. In shadow mode it stays round, and its depth runs in the
    /// direction of `angle`. A depth of -1 is a twentieth of the chart's height, an angle of -1 is 45 degrees.
    virtual void set3D(int depth = -1, double angle = -1, bool shadowMode = false) = 0;
    /// Raises each sector by a depth of its own, on top of the depth that all share.
    virtual void set3D2(DoubleArray depths, double angle = -1, bool shadowMode = false) = 0;
    /// `shadingMethod` is a `SectorShading`. -1 keeps a setting.
    virtual void setSectorStyle(int shadingMethod, int edgeColor = -1, int edgeWidth = -1) = 0;
    /// Where the first sector begins, and which way round the others follow.
    virtual void setStartAngle(double startAngle, bool clockwise = true) = 0;

    /// Pulls a sector out of the pie, or with -1 every sector. A distance of -1 is a quarter of the radius.
    void setExplode(int sectorNo = -1, int distance = -1) { setExplodeGroup(sectorNo, sectorNo, distance); }
    /// Pulls a run of sectors out as one piece. The run may wrap from the last sector to the first.
    virtual void setExplodeGroup(int startSector, int endSector, int distance = -1) = 0;

    // ---- Labels ----

    /// A template with {label}, {value}, {percent}, {sector} and the chart's extra fields. One space hides the label.
    virtual void setLabelFormat(const char* formatString) = 0;
    /// Returns the box that every label is copied from. In its colours `kSameAsMainColor` is the sector's colour.
    virtual TextBox* setLabelStyle(const char* font = "", double fontSize = 8, int fontColor = kTextColor) = 0;
    /// The distance of the labels from the rim, negative inside the pie, in circle layout; or with 0x8000 added, in
    /// side layout.
    virtual void setLabelPos(int pos, int joinLineColor = -1) = 0;
    /// `layoutMethod` is a `PieLabelLayout`; the bounds limit the y of side labels. -1 is automatic.
    virtual void setLabelLayout(int layoutMethod, int pos = -1, int topBound = -1, int bottomBound = -1) = 0;
    /// The lines from the sectors to their labels. With a colour of -1 only side layout has them.
    virtual void setJoinLine(int joinLineColor, int joinLineWidth = 1) = 0;
    /// The colours of the sectors' edges and of the join lines; -1 keeps one.
    virtual void setLineColor(int edgeColor, int joinLineColor = -1) = 0;

    // ---- Data ----

    /// Replaces all sectors. A value counts by its magnitude; `kNoValue`, NaN and infinity are left out of the pie.
    virtual void setData(DoubleArray data, StringArray labels = {}) = 0;
    /// `labels` is null or has `count` texts too.
    void setData(int count, const double* data, const char* const* labels) { setData({data, count}, {labels, count}); }
    /// Null for an index without a sector.
    virtual Sector* sector(int sectorNo) = 0;
    Sector* getSector(int sectorNo) { return sector(sectorNo); }

    /// Expands the parser's template for a sector and returns the parser's result; empty if there is no such sector.
    virtual const char* formatLabel(KVParser& parser, int sectorNo) const = 0;
};

}  // namespace plotwerk
