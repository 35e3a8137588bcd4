#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "axis/axis.h"
#include "axis/mark.h"
#include "axis/paint/axis_geometry.h"
#include "axis/paint/axis_text_boxes.h"
#include "axis/paint/label_layouts.h"
#include "base/alignment.h"
#include "draw/line_obj.h"
#include "text/box/skipped_tracks.h"

namespace plotwerk {

struct AxisZone {
    double start;
    double end;
    int color;

    /// A zone with an end that is not a number lies nowhere on its axis; ends beyond the axis are clamped to it.
    [[nodiscard]] bool hasPlace() const { return !std::isnan(start) && !std::isnan(end); }
};

struct TickStyle {
    int length;  ///< Negative on the side away from the labels.
    int color;
    int width;

    bool isVisible() const { return length != 0 && width != 0 && !isTransparent(color); }
};

/// The plot area as seen from one of its axes.
struct AxisPlotFace {
    bool verticalAxis;
    Point corner;  ///< Bottom left, on the front face.
    int breadth;   ///< From the axis to the opposite side.
    Point depth;   ///< The back wall lies this far to the right of and above the front face.
};

/// How an axis looks, with the things that it draws. The scale and the labels come from the `Axis` it is handed.
class AxisPainter {
public:
    class MarkImpl;

    explicit AxisPainter(DrawArea* surface)
        : labelStyle(surface), title(surface), surface_(surface), labelLayouts_(surface) {}

    /// Paints line, ticks, labels and title, or without a surface only lays them out. Returns the box that they take,
    /// relative to the origin; that of a free-standing axis is the origin alone.
    Rect paint(Axis* axis, DrawArea* area);
    void paintMarkLines(const Axis& axis, DrawArea& area, const AxisPlotFace& face, bool onTop, bool frontFace);
    void paintZones(const Axis& axis, DrawArea& area, const AxisPlotFace& face) const;

    /// Where the axis starts on the screen.
    WidePoint origin() const { return {int64_t{position.x} + offset.x, int64_t{position.y} + offset.y}; }
    bool isVertical() const { return alignment == kLeft || alignment == kRight; }
    bool isFreeStanding() const { return alignment == kCenter; }
    /// The direction away from the plot area in screen coordinates, 1 or -1.
    int outward() const { return alignment == kTop || alignment == kLeft ? -1 : 1; }
    /// The style in force for a major or a minor tick.
    TickStyle tickStyle(bool minor) const;
    /// Whether a tick or label at this screen coordinate, x when `alongX` and y otherwise, comes within
    /// `kOffSurfaceReach` of the surface. Those further out can never show, so they are neither laid out nor drawn.
    bool isWithinReach(int64_t screenCoor, bool alongX) const;
    /// The same for both coordinates of a point of the screen.
    bool isWithinReach(PointF point) const {
        return isWithinReach(roundToInt(point.x), true) && isWithinReach(roundToInt(point.y), false);
    }
    /// Whether any of the run from `from` to `to`, in either order, comes within that reach.
    bool isSpanWithinReach(int64_t from, int64_t to, bool alongX) const;
    /// Whether the axis is shown even without labels.
    bool isAlwaysVisible() const { return forcedVisible || !marks.empty() || !title.isEmpty(); }
    /// Whether the picture shows the table, which has its place only then.
    bool hasPainted(const KVMLTable* labelTable) const { return labelTable && labelTable == paintedTable_; }

    Point position;
    int positionZ = 0;
    Point offset;
    int alignment = kCenter;
    double angle = 0;  ///< Of a free-standing axis, from 0 up to 360.
    int hintCoors[2] = {Axis::kNoLayoutHint, Axis::kNoLayoutHint};
    bool forcedVisible = false;

    bool noAxisLine = false;  ///< A colour bar as wide as the line takes its place.
    int lineColor = kLineColor;
    int lineWidth = 1;
    TickStyle majorTick{4, kLineColor, 1};
    TickStyle minorTick{3, -1, -1};  ///< A colour or width of -1 is that of the major ticks.

    AxisLabelPrototype labelStyle;
    int labelGap = 1;
    int labelShift = 0;  ///< Pixels toward greater values at which a label begins; 0 centres it.
    int minLabelSpace = 0;
    AxisTitle title;
    int titleGap = 3;

    std::vector<std::unique_ptr<MarkImpl>> marks;
    std::vector<AxisZone> zones;

private:
    void paintStraight(Axis& axis, DrawArea* area, AxisBounds& bounds);
    void paintLabelTable(const Axis& axis, DrawArea* area, AxisBounds& bounds) const;
    int64_t tableRunStart(const Axis& axis) const;
    std::vector<bool> skippedTracks(const Axis& axis, int firstMarked, const std::vector<int64_t>& borders) const;
    std::optional<TrackReach> tableReach(const Axis& axis, int firstMarked) const;
    void placeTitle(const Axis& axis, DrawArea* area, AxisBounds& bounds);
    void paintAngled(Axis& axis, DrawArea& area);

    const DrawArea* surface_;
    LabelLayouts labelLayouts_;
    const KVMLTable* paintedTable_ = nullptr;
};

/// Makes the labels forget how they were last painted, and returns the values that are to be painted now.
std::vector<double> resetPaintedLabels(Axis& axis);

class AxisPainter::MarkImpl final : public Mark, public TextBoxImpl2, public LineObj {
public:
    MarkImpl(const Axis& axis, DrawArea* surface, double value);

    void setValue(double value) override { value_ = value; }
    double getValue() const override { return value_; }
    void setMarkColor(int lineColor, int textColor = -1, int tickColor = -1) override;
    int getLineColor() const override { return lineColor_; }
    int getTickColor() const { return tickColor_; }
    void setLineWidth(int width) override { lineWidth_ = width; }
    int getLineWidth() const override { return lineWidth_; }
    void setDrawOnTop(bool onTop) override { drawOnTop_ = onTop; }
    bool getDrawOnTop() const override { return drawOnTop_; }

    LineObj* getLine() override { return this; }
    bool isLineVisible() const override { return lineWidth_ >= 1 && !isTransparent(lineColor_); }
    bool isInRange() const override { return axis_.isInRange(value_); }
    double getY(double x) override;
    const char* getImageCoor(int offsetX, int offsetY) override;

    /// Whether the label stands among the labels of the axis.
    bool hasAutoLabel() const { return getAlignment() == kAxisAutoAlignment; }
    bool isLabelVisible() const { return !isEmpty() && !isTransparent(getTextColor()); }

private:
    const Axis& axis_;
    double value_;
    int lineColor_ = kLineColor;
    int tickColor_ = kLineColor;
    int lineWidth_ = 1;
    bool drawOnTop_ = true;
};

}  // namespace plotwerk
