#pragma once

#include <initializer_list>

#include "threed/plot_box.h"

namespace plotwerk {

class Axis;
class DrawArea;
class ThreeDEngine;

struct BoxAxes {
    Axis& x;
    Axis& y;
    Axis& z;
};

/// Paints what stands behind the data of a 3-D chart: the three walls that meet at the far corner of its box, their
/// grids, and the axes along their outer edges.
class PlotBoxPainter {
public:
    PlotBoxPainter(DrawArea& area, ThreeDEngine& engine, const PlotBox3D& box, const Walls& walls, BoxAxes axes);

    /// The number of the corner that is farthest from the viewer.
    int farCorner() const { return farCorner_; }

    /// Places the axes, and paints the slabs of the walls with the ticks and labels on their sides.
    void paintWalls(double elevation, int zAxisPos) const;
    /// Paints grids, marks, borders, axis lines and titles, over the walls.
    void paintLines() const;

private:
    /// The side of a wall's slab: an edge of the box, swept outward by the thickness of the wall.
    struct Strip {
        Point3D sweep;
        int color;
    };
    using GridLinePainter = void (PlotBoxPainter::*)(double value, int color, int width) const;

    /// The corner that is reached from the far one along the edges that the `CornerBit`s name.
    Point3D corner(int steps) const { return box_.corner(farCorner_ ^ steps); }
    /// The same after the view transform.
    Point3D viewedCorner(int steps) const;

    void placeFloorAxes() const;
    const WallStyle& placeZAxis(int zAxisPos) const;

    Strip stripOf(const WallStyle& wall, CornerBit across) const;
    void paintRims() const;
    void paintFrontStrips() const;
    void paintFaces() const;
    void drawWallEdge(const Point3D& a, const Point3D& b, const Point3D& c, Strip first, Strip second,
                      double brightness) const;
    void drawStrip(std::initializer_list<Point3D> outline, int color) const;
    void drawRawPolygon(std::initializer_list<Point3D> outline, int color) const;

    void paintGrid(const Axis& axis, const WallGrid& grid, GridLinePainter drawLine) const;
    void paintMarks(const Axis& axis, GridLinePainter drawLine) const;
    void drawPXGrid(double value, int color, int width) const;
    void drawPYGrid(double value, int color, int width) const;
    void drawPZGrid(double value, int color, int width) const;
    void drawOnWall(const WallStyle& wall, const Point3D& from, const Point3D& to, int color, int width) const;
    void paintBorders() const;

    DrawArea& area_;
    ThreeDEngine& engine_;
    const PlotBox3D& box_;
    const Walls& walls_;
    const BoxAxes axes_;
    const int farCorner_;
};

}  // namespace plotwerk
