#pragma once

#include <vector>

#include "axis/polar/angular_axis.h"
#include "draw/line_obj.h"

namespace plotwerk {

class DrawArea;

/// Where the ticks of both axes put the lines of a polar grid.
struct PolarTicks {
    std::vector<double> spokes;  ///< Degrees clockwise from the top, by rising value.
    bool reversed = false;       ///< The spokes follow each other anticlockwise.
    std::vector<int> rings;      ///< Pixels from the centre.
    int ringsLeftOut = 0;        ///< Before the first, far off the page.
    /// A grid of more pieces than grids draw in full draws only those that can show: it draws one ring for each pixel
    /// radius, and only near the surface.
    bool isDense = false;
    /// How far off the surface, besides the width of its lines, the grid draws its pieces.
    double reach = kOffSurfaceReach;
};

/// The disc or polygon behind the layers of a polar chart, with its grid.
struct PolarPlotArea {
    struct Line {
        int color;
        int width = 1;
    };

    static constexpr int kGridColor = toColor(0x80000000);

    /// The directions of the corners of everything that runs around the centre; none for circles.
    DoubleArray corners(const PolarTicks& ticks) const { return polygonGrid ? ticks.spokes : DoubleArray(); }
    void paintBackground(DrawArea& area, const PolarTicks& ticks) const;
    void paintGrid(DrawArea& area, const PolarTicks& ticks) const;

    PolarDisc disc;
    int bgColor1 = kTransparent;
    int bgColor2 = kAutoColor;  ///< kAutoColor: nothing alternates.
    bool altRings = true;
    Line edge{kTransparent};
    Line spoke{kGridColor};
    Line ring{kGridColor};
    bool polygonGrid = true;
    bool gridOnTop = true;

private:
    int bandColor(int index) const { return index % 2 != 0 ? bgColor1 : bgColor2; }
    void paintSectors(DrawArea& area, const PolarTicks& ticks) const;
};

}  // namespace plotwerk
