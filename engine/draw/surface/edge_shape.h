#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "draw/meta_draw.h"

namespace plotwerk {

inline PointF pointAt(int64_t x, int64_t y) { return {static_cast<double>(x), static_cast<double>(y)}; }

struct Ellipse {
    PointF center;
    int rx;
    int ry;

    /// The point at an offset from the centre whose y points up.
    PointF at(PointF offset) const { return {center.x + offset.x, center.y - offset.y}; }
    /// Whether the box around the ellipse lies wholly outside a surface.
    bool misses(Size surface) const {
        return center.x + rx < 0 || center.y + ry < 0 || center.x - rx >= surface.width ||
               center.y - ry >= surface.height;
    }
};

/// A clockwise stretch of an ellipse. Angles are degrees from 12 o'clock in [0, 360), and the ends are offsets from
/// the centre with y pointing up.
struct EllipticArc {
    Ellipse ellipse;
    double startAngle;
    double endAngle;
    PointF startOffset;
    PointF endOffset;

    /// Takes angles of any size.
    static EllipticArc betweenAngles(const Ellipse& ellipse, double startAngle, double endAngle);
    static EllipticArc betweenOffsets(const Ellipse& ellipse, PointF startOffset, PointF endOffset);

    PointF start() const { return ellipse.at(startOffset); }
    PointF end() const { return ellipse.at(endOffset); }
};

/// An outline being built for a recorder, which has room for one at a time: making a new one clears the last.
class EdgeShape {
public:
    explicit EdgeShape(MetaDraw& recorder) : builder_(recorder.outline()) { builder_.clear(); }

    void addLine(PointF from, PointF to, int color) { builder_.addLine(from.x, from.y, to.x, to.y, color, true); }
    /// A line whose ends may snap to pixel centres that they all but touch.
    void addSnappingLine(PointF from, PointF to, int color) {
        builder_.addLine(from.x, from.y, to.x, to.y, color, false);
    }

    void addArc(const EllipticArc& arc, int color) { addArc(arc, color, false); }
    /// Walks the arc from its end back to its start.
    void addArcBackwards(const EllipticArc& arc, int color) { addArc(arc, color, true); }
    /// An arc that stays on one side of the vertical through the centre.
    void addOneSidedArc(const Ellipse& ellipse, PointF startOffset, PointF endOffset, int color);
    void addEllipse(const Ellipse& ellipse, int color);

    // Painting fills by the even-odd rule and keeps the edges.

    /// Fills, then strokes the edges. With `inset` the fill keeps half a pixel away from them.
    void paint(int fillColor, bool inset = false) { builder_.paint(fillColor, inset, false); }
    void paintWithoutEdges(int fillColor) { builder_.paint(fillColor, false, true); }

private:
    void addArc(const EllipticArc& arc, int color, bool backwards);

    OutlineBuilder& builder_;
};

}  // namespace plotwerk
