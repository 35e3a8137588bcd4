#pragma once

#include <array>
#include <vector>

#include "layers/bar/bar.h"
#include "layers/bar/bar_shading.h"
#include "layers/bar/bar_solid.h"

namespace plotwerk {

/// The rounding of flat bars. Each pair is for the left and the right corner; a negative radius suits the bar's width.
struct BarCorners {
    std::array<int, 2> farEnd{};
    std::array<int, 2> base{};
};

/// Paints a layer's bars: boxes if they are flat, else prisms and cylinders.
class BarPainter {
public:
    /// Bars that touch get slightly larger radii.
    BarPainter(DrawArea& area, const BarShading& shading, const BarCorners& corners, bool touching)
        : area_(area), shading_(shading), corners_(corners), touching_(touching) {}

    /// The bar must have a segment.
    void paint(const Bar& bar);

private:
    void selectSegments(const Bar& bar);
    int edgeColorOf(const Bar& bar, const BarSegment& segment, int fill) const;

    std::array<int, 4> radiiOf(const Bar& bar, const BarSegment& segment) const;
    void paintBox(const Bar& bar, const BarSegment& segment) const;

    int faceEdgeColor(const Bar& bar, const BarSegment& segment, int fill) const;
    void paintSolid(const Bar& bar) const;
    void paintSide(const Bar& bar, const BarSolid::Side& side, const BarSegment& segment) const;
    void paintWall(const Bar& bar, const BarSegment& segment) const;
    void paintEndFace(const Bar& bar, int level, const BarSegment& colors) const;
    void paintPolygon(const BarSolid::Points& points, int edgeColor, int fillColor) const;

    DrawArea& area_;
    BarShading shading_;
    BarCorners corners_;
    bool touching_;
    std::vector<BarSegment> segments_;                ///< Those of the current bar that show, from the bottom up.
    mutable BarSolid::Points facePoints_;             ///< The outline of the face being painted; kept like the next.
    mutable std::vector<double> polygonCoordinates_;  ///< x and y in turn; kept from one face to the next.
};

}  // namespace plotwerk
