/*
 * Computes the drift around two eddies on a grid of 25 by 12 points and draws an arrow for each.
 */
#include "style.h"

namespace plotwerk::gallery {
namespace {

constexpr int kEndPoints = 3;

Value draw(Host& host) {
    Value chart = newXYChart(host, "Two eddies in a strait", "Drift of the surface water in one hour");
    setAxisTitle(chart.get("xAxis"), "Kilometres east");
    setAxisTitle(chart.get("yAxis"), "Kilometres north");
    chart.get("xAxis").call("setLinearScale", 0, 25, 5);
    chart.get("yAxis").call("setLinearScale", 0, 12, 3);
    chart.call("getPlotArea").call("setGridColor", kTransparent);

    Numbers x, y, endX, endY;
    for (const double north : steps(0.5, 1, 12)) {
        for (const double east : steps(0.5, 1, 25)) {
            // Pull per kilometre from the eye, largest at the eye itself. Multiplied by the
            // distance, the drift peaks 3 km out; the 9 also prevents division by zero.
            const auto swirl = [&](double eastOfEye, double northOfEye) {
                return 5.5 / (9 + eastOfEye * eastOfEye + northOfEye * northOfEye);
            };
            const double left = swirl(east - 7, north - 5), right = swirl(east - 18, north - 7);
            x.push_back(east);
            y.push_back(north);
            // The opposite signs make the left eddy turn anticlockwise and the right one
            // clockwise, so both push north in between. From (10.5, 5.5) the arrow ends near
            // (10.25, 6.70).
            endX.push_back(east - left * (north - 5) + right * (north - 7));
            endY.push_back(north + 0.8 * (left * (east - 7) - right * (east - 18)));
        }
    }
    chart.call("addVectorLayer", x, y, endX, endY, kEndPoints, kBlue).call("setArrowHead", 6);
    return chart;
}

const Scene scene(Section::kLayers, "Vector", draw);

}  // namespace
}  // namespace plotwerk::gallery
