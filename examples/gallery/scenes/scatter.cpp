/*
 * Plots cars by price and range as bubbles whose size stands for sales. Each call of addClass adds
 * one layer with its own colour and legend name, while the fixed axes hold all three classes.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kPixelScale = 0;

Value draw(Host& host) {
    Value chart = newXYChart(host, "Price and range of electric cars", "The larger the bubble, the more cars are sold");
    setAxisTitle(chart.get("xAxis"), "Price, thousand euros");
    setAxisTitle(chart.get("yAxis"), "Range, km");
    chart.get("xAxis").call("setLinearScale", 10, 90, 10);
    chart.get("yAxis").call("setLinearScale", 100, 700, 100);
    addLegend(chart);

    // The three lists describe the same cars by position: the fourth compact car costs 29, reaches
    // 290 and has size 42. Keep their lengths equal.
    const auto addClass = [&](const char* name, int color, const Numbers& price, const Numbers& range,
                              const Numbers& size) {
        const Value layer =
            chart.call("addScatterLayer", price, range, name, kCircleSymbol, 11, faded(color, 35), kWhite);
        // Gives every car a size of its own in place of the common 11.
        layer.call("setSymbolScale", size, kPixelScale);
    };
    addClass("Compact", kTeal, {18, 23, 25, 29, 33, 36, 38}, {210, 255, 330, 290, 385, 335, 425},
             {26, 34, 20, 42, 30, 18, 24});
    addClass("Saloon", kBlue, {43, 48, 54, 59, 67, 74, 83}, {505, 440, 565, 510, 605, 560, 640},
             {52, 24, 34, 20, 28, 18, 16});
    addClass("SUV", kAmber, {42, 48, 55, 62, 69, 77, 84}, {305, 355, 425, 385, 465, 435, 510},
             {22, 36, 48, 26, 32, 20, 24});
    return chart;
}

const Scene scene(Section::kLayers, "Scatter", draw);

}  // namespace
}  // namespace plotwerk::gallery
