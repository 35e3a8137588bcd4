/*
 * Computes an artificial pressure field on a grid and draws it as contours with a colour scale
 * beside the plot.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

/// A pressure system of strength 1 that has fallen to a quarter at `radius`.
double cell(double dx, double dy, double radius) {
    // At the centre the spread is 1 and the result 1; at a distance of `radius` it is 2 and the
    // result 1/4.
    const double spread = 1 + (dx * dx + dy * dy) / (radius * radius);
    return 1 / (spread * spread);
}

Value draw(Host& host) {
    const Numbers longitudes = steps(-40, 2.5, 25), latitudes = steps(35, 2.5, 13);
    Numbers pressures;
    // Latitude is the outer loop, so the values lie row by row, 25 longitudes to each of 13
    // latitudes. Swapping the loops would put the pressures at the wrong places.
    for (const double y : latitudes) {
        for (const double x : longitudes) {
            pressures.push_back(1012 - 32 * cell(x + 22, y - 56, 14) + 22 * cell(x - 6, y - 51, 16) +
                                14 * cell(x + 30, y - 39, 12));
        }
    }

    Value chart = newChart(host, "KVXYChartTQZ", "A low over the Atlantic", "Air pressure at sea level, hectopascals");
    setPlotArea(chart, 64, 92, 552, 304).call("setGridColor", kTransparent);
    chart.get("xAxis").call("setLinearScale", -40, 20, Texts{"40°W", "30°W", "20°W", "10°W", "0°", "10°E", "20°E"});
    chart.get("yAxis").call("setLinearScale", 35, 65, 5);
    chart.get("yAxis").call("setLabelFormat", "{value}°N");

    const Value layer = chart.call("addContourLayer", longitudes, latitudes, pressures);
    layer.call("setContourColor", faded(kWhite, 40));
    // The colour scale shares the plot area's top of 92 and its height of 304, and stands 20 to
    // the right of its edge at 64 + 552 = 616.
    const Value colors = layer.call("setColorAxis", 636, 92, kTopLeft, 304, kRight);
    // The low takes at most 32 from 1012 and the other two terms only add, so no pressure falls
    // below 980.
    colors.call("setLinearScale", 980, 1035, 5);
    colors.call("setColorGradient", false, kHeatColors);
    colors.call("setAxisBorder", kTransparent);
    styleAxis(colors, kTransparent);
    return chart;
}

const Scene scene(Section::kThreeD, "Contour", draw);

}  // namespace
}  // namespace plotwerk::gallery
