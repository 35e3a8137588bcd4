/*
 * Builds a landscape from three smooth bumps over a flat base and draws it as a coloured surface.
 * The heights are computed on a square grid first, then passed to the chart with the grid as both
 * axes.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

/// A bump of height 1 that has fallen to a quarter at `radius`.
double hill(double dx, double dy, double radius) {
    // At the centre spread is 1 and the result 1. At a distance of radius spread is 2 and the
    // result 1/4. A radius of zero would divide by zero.
    const double spread = 1 + (dx * dx + dy * dy) / (radius * radius);
    return 1 / (spread * spread);
}

Value draw(Host& host) {
    const Numbers grid = steps(0, 0.5, 21);
    Numbers heights;
    // The outer loop runs over y, so x changes fastest in the 21 * 21 = 441 heights. Swapping the
    // loops would still fit the sizes but would mirror the land across its diagonal.
    for (const double y : grid) {
        for (const double x : grid) {
            // The negative bump digs the lake. The tails of the others reach it, so its middle is
            // at about 41, not 250 - 300 = -50.
            heights.push_back(250 + 900 * hill(x - 3, y - 7, 2.8) + 600 * hill(x - 7.5, y - 5, 2.2) -
                              300 * hill(x - 4, y - 2.5, 2.5));
        }
    }

    Value chart = newChart(host, "KVSurfaceChartTQZ", "Two summits and a lake", "Height above the sea, metres");
    chart.call("setPlotRegion", 335, 230, 296, 296, 160);
    chart.call("setViewAngle", 24, 35);
    chart.call("setWallColor", kMist, kMist, kMist, kRule);
    chart.call("setWallGrid", kRule);
    chart.call("setWallThickness", 0);
    chart.call("setData", grid, grid, heights);
    chart.call("setInterpolation", 50);
    chart.call("setContourColor", faded(kWhite, 55));
    for (const char* axis : {"xAxis", "yAxis", "zAxis"}) styleAxis(chart.get(axis), kSilver);
    for (const char* axis : {"xAxis", "yAxis"}) chart.get(axis).call("setLinearScale", 0, 10, 2);
    chart.get("xAxis").call("addLabel", 0, " ");  // The z axis has its zero in the same corner.
    setAxisTitle(chart.get("xAxis"), "km east");
    setAxisTitle(chart.get("yAxis"), "km north");

    const Value colors = chart.call("setColorAxis", 630, 240, kLeft, 240, kRight);
    colors.call("setColorGradient", true, kHeatColors);
    colors.call("setAxisBorder", kTransparent);
    styleAxis(colors, kTransparent);
    return chart;
}

const Scene scene(Section::kThreeD, "Surface", draw);

}  // namespace
}  // namespace plotwerk::gallery
