/*
 * Paints the disc or polygon behind a polar chart, and its grid, from tick positions already
 * worked out in degrees and pixels. The background is a single fill, alternating rings or
 * alternating sectors; the grid is spokes, then rings, then the outer edge. In polygon mode the
 * spoke directions also serve as the corners of every ring.
 */
#include "charts/polar/polar_plot_area.h"

#include <utility>

#include "axis/polar/polar_grid.h"
#include "draw/draw_area.h"

namespace plotwerk {

void PolarPlotArea::paintBackground(DrawArea& area, const PolarTicks& ticks) const {
    const int borderCount = altRings ? countOf(ticks.rings) : countOf(ticks.spokes);
    // A band lies between two neighbouring rings or spokes, so fewer than two leave nothing to
    // alternate and the whole disc gets the first colour.
    if (bgColor2 == kAutoColor || bgColor2 == bgColor1 || borderCount < 2) {
        drawRadialZone(area, disc.center, 0, disc.radius, corners(ticks), bgColor1, ticks.reach);
    } else if (altRings) {
        for (int i = 1; i < borderCount; ++i) {
            // In a dense grid, rings closer than a pixel share a radius and bound nothing, yet still count for the
            // alternation.
            if (ticks.isDense && ticks.rings[i - 1] == ticks.rings[i]) continue;
            // Counting the rings left out keeps the colours in step: with 3 left out, band 1
            // counts as 4, is even and gets the second colour, as it would with all rings present.
            drawRadialZone(area, disc.center, ticks.rings[i - 1], ticks.rings[i], corners(ticks),
                           bandColor(i + ticks.ringsLeftOut), ticks.reach);
        }
    } else {
        paintSectors(area, ticks);
    }
}

void PolarPlotArea::paintSectors(DrawArea& area, const PolarTicks& ticks) const {
    const auto [center, radius] = disc;
    for (int i = 0; i < countOf(ticks.spokes); ++i) {
        const int color = bandColor(i);
        double from = previousSpoke(ticks.spokes, i);
        double to = ticks.spokes[i];
        if (polygonGrid) {
            const PointF triangle[] = {polarPoint(center, radius, from), polarPoint(center, radius, to),
                                       polarPoint(center, 0, 0)};
            drawPolygon(area, triangle, color, color);
        } else {
            // Spokes that run anticlockwise need their ends swapped for the sector to cover the
            // span between them. The triangle above is the same in either order.
            if (ticks.reversed) std::swap(from, to);
            area.sector(center.x, center.y, radius, radius, from, to, color, color);
        }
    }
}

void PolarPlotArea::paintGrid(DrawArea& area, const PolarTicks& ticks) const {
    const auto [center, radius] = disc;
    if (!isTransparent(spoke.color) && spoke.width > 0) {
        for (const double angle : ticks.spokes) {
            const PointF end = polarPoint(center, radius, angle);
            area.line(center.x, center.y, end.x, end.y, spoke.color, spoke.width);
        }
    }
    for (int i = 0; i < countOf(ticks.rings); ++i) {
        // In a dense grid, one line shows all the rings that fall on one pixel radius.
        if (ticks.isDense && i > 0 && ticks.rings[i - 1] == ticks.rings[i]) continue;
        drawRadialGrid(area, center, ticks.rings[i], corners(ticks), ring.color, ring.width, ticks.reach);
    }
    // The edge comes last, so it covers a ring that falls on the full radius.
    drawRadialGrid(area, center, radius, corners(ticks), edge.color, edge.width, ticks.reach);
}

}  // namespace plotwerk
