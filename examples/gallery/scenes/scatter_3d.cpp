/*
 * Scatters three groups of random points in a box with three axes. All groups draw from one
 * generator, so the order of the addKind calls decides which numbers each group gets.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newChart(host, "KVThreeDScatterChartTQZ", "Three kinds of apple", "Each dot is one fruit");
    chart.call("setPlotRegion", 365, 234, 320, 290, 170);
    chart.call("setViewAngle", 20, 35);
    chart.call("setWallColor", kMist, kMist, kMist, kRule);
    chart.call("setWallGrid", kRule);
    chart.call("setWallThickness", 0);
    for (const char* axis : {"xAxis", "yAxis", "zAxis"}) styleAxis(chart.get(axis), kSilver);
    setAxisTitle(chart.get("xAxis"), "Sugar, %");
    setAxisTitle(chart.get("yAxis"), "Acid, g/l");
    setAxisTitle(chart.get("zAxis"), "Weight, g");
    chart.get("xAxis").call("setLinearScale", 8, 17, 3);
    chart.get("yAxis").call("setLinearScale", 2, 11, 3);
    chart.get("zAxis").call("setLinearScale", 50, 250, Texts{"", "100", "150", "200", "250"});
    addLegend(chart);

    const Value random = host.create("KVRanSeriesTQZ", 5);
    // Returns 24 values within spread of the middle: sugar for Cooking lies between 8.9 and 11.1.
    // Every call moves the shared generator on, so an extra call would change the points that come
    // after it.
    const auto around = [&](double middle, double spread) {
        return random.call("getSeries", 24, middle - spread, middle + spread);
    };
    const auto addKind = [&](const char* name, int color, double sugar, double acid, double weight) {
        // One after the other: the order in which arguments are evaluated differs between compilers.
        const Value x = around(sugar, 1.1), y = around(acid, 1.3), z = around(weight, 25);
        chart.call("addScatterGroup", x, y, z, name, kCircleSymbol, 11, color, kWhite)
            .call("setDropLine", faded(color, 75));
    };
    // The centres leave room for the spread inside the fixed scales. The heaviest apple possible
    // is 220 + 25 = 245, under the limit of 250.
    addKind("Cooking", kTeal, 10, 9, 220);
    addKind("Cider", kAmber, 12, 4.5, 110);
    addKind("Dessert", kRose, 15, 6, 175);
    return chart;
}

const Scene scene(Section::kThreeD, "3-D scatter", draw);

}  // namespace
}  // namespace plotwerk::gallery
