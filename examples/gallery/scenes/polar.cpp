/*
 * Compares the taste profiles of two coffees on a round chart with eight named directions. The
 * axes are set up first, then addCoffee adds a pale area and a sharp outline from the same scores.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart =
        newChart(host, "KVPolarChartTQZ", "Two coffees compared", "Tasting scores out of ten, two points a ring");
    chart.call("setPlotArea", 360, 248, 146, kMist);
    chart.call("setGridColor", 0xD5DDE8, 1, 0xD5DDE8, 1);
    chart.call("setGridStyle", true, false);
    addLegend(chart);

    chart.get("angularAxis")
        .call("setLabels",
              Texts{"Aroma", "Acidity", "Fruit", "Sweetness", "Body", "Bitterness", "Chocolate", "Finish"});
    chart.get("angularAxis").call("setLabelStyle", "normal", 10, kInk);
    // Steps of 2 up to 10 make five rings. The axis and its numbers are transparent, so the
    // subtitle is what tells the reader the scale; change them together.
    chart.get("radialAxis").call("setLinearScale", 0, 10, 2);
    chart.get("radialAxis").call("setColors", kTransparent);
    chart.get("radialAxis")
        .call("setLabelStyle", "normal", 8, kTransparent)
        .call("setBackground", kTransparent, kTransparent);

    // Scores follow the order of the angular labels, so eight are needed. Only the outline is
    // given the name, since one legend entry per coffee is enough.
    const auto addCoffee = [&](const char* name, int color, const Numbers& scores) {
        chart.call("addAreaLayer", scores, faded(color, 75)).call("setBorderColor", kTransparent);
        const Value outline = chart.call("addLineLayer", scores, color, name);
        outline.call("setLineWidth", 2);
        outline.call("setDataSymbol", kCircleSymbol, 9, color, kWhite);
    };
    addCoffee("Ethiopia", kRose, {9, 8.5, 9, 7, 4.5, 3, 3.5, 7});
    addCoffee("Sumatra", kBlue, {6.5, 3.5, 3, 5.5, 9, 7.5, 8.5, 8});
    return chart;
}

const Scene scene(Section::kOtherCharts, "Polar", draw);

}  // namespace
}  // namespace plotwerk::gallery
