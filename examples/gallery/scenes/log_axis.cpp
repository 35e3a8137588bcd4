/*
 * Plots the planets' distances against their years on two logarithmic axes, with a line through
 * the same points. The square of the year grows as the cube of the distance, so the line climbs
 * 1.5 decades for each decade across: Jupiter gives 5.203 to the power 1.5, about 11.87.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "Kepler's third law", "On logarithmic axes the planets fall on a straight line");
    setAxisTitle(chart.get("xAxis"), "Distance from the sun, astronomical units");
    setAxisTitle(chart.get("yAxis"), "Length of a year, Earth years");
    const Value minorTicks = host.callShared("KVBaseChartTQZ", "kLinearTick");
    // A logarithmic axis cannot reach zero, so both start at 0.1, below Mercury's 0.387 and 0.241.
    chart.get("xAxis").call("setLogScale", 0.1, 100, 10, minorTicks);
    chart.get("yAxis").call("setLogScale", 0.1, 1000, 10, minorTicks);
    chart.call("getPlotArea").call("setGridColor", kRule, kRule, kMist, kMist);

    const Numbers distances{0.387, 0.723, 1, 1.524, 5.203, 9.537, 19.19, 30.07};
    const Numbers years{0.241, 0.615, 1, 1.881, 11.86, 29.46, 84.01, 164.8};
    const Value planets = chart.call("addScatterLayer", distances, years, "", kCircleSymbol, 13, kViolet, kWhite);
    // Names follow the order of the distances. {field0} in the label format refers to this first
    // extra field.
    planets.call("addExtraField", Texts{"Mercury", "Venus", "Earth", "Mars", "Jupiter", "Saturn", "Uranus", "Neptune"});
    planets.call("setDataLabelFormat", "{field0}");
    planets.call("setDataLabelStyle", "bold", 9, kInk).call("setAlignment", kBottomRight);

    const Value line = chart.call("addLineLayer", years, faded(kViolet, 55));
    // The layer was given only the years, so it needs the same distances to pass through the dots.
    line.call("setXData", distances);
    line.call("setLineWidth", 2);
    return chart;
}

const Scene scene(Section::kAxesAndText, "Logarithmic axes", draw);

}  // namespace
}  // namespace plotwerk::gallery
