/*
 * Draws one box with whiskers for each way to work, from five parallel arrays.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

Value draw(Host& host) {
    Value chart = newXYChart(host, "How long is the way to work?", "Minutes: median, middle half and extremes");
    chart.get("xAxis").call("setLabels", Texts{"On foot", "Bicycle", "Car", "Bus", "Train"});
    chart.get("xAxis").call("setTickLength", 0);

    const Numbers longest{38, 52, 74, 81, 96};
    const Numbers upperQuartile{21, 31, 42, 53, 68};
    const Numbers median{14, 22, 29, 39, 52};
    const Numbers lowerQuartile{9, 14, 19, 28, 39};
    const Numbers shortest{3, 6, 7, 12, 21};
    // The quartiles come first, then the extremes, then the median, unlike the order of
    // declaration. Index 0 of each array describes "On foot": 3, 9, 14, 21 and 38 minutes from
    // shortest to longest.
    const Value layer = chart.call("addBoxWhiskerLayer", upperQuartile, lowerQuartile, longest, shortest, median,
                                   0xCFDFFC, kBlue, kBlue);
    layer.call("setDataWidth", 56);
    layer.call("setLineWidth", 2);
    return chart;
}

const Scene scene(Section::kLayers, "Box-whisker", draw);

}  // namespace
}  // namespace plotwerk::gallery
