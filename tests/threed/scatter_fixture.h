/*
 * Gives scatter tests a chart whose projection can be worked out by hand. At view angle 0 a unit
 * of x or z is 20 pixels, so x = 2, z = 3 falls on 150 + 40 = 190 and 350 - 60 = 290.
 */
#pragma once

#include <gmock/gmock.h>

#include "axis/axis.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "draw/draw_area.h"
#include "threed/scatter/scatter_data.h"
#include "threed/scatter/threed_scatter_chart.h"

namespace plotwerk::test {

using Values = std::vector<double>;

/// A scatter chart whose box is a cube of 200 pixels about (250, 250), without perspective, for the values 0 to 10.
class ScatterFixture : public testing::Test {
protected:
    static constexpr int kRed = 0xFF0000;
    static constexpr int kGreen = 0x00FF00;
    static constexpr int kBlue = 0x0000FF;

    ScatterFixture() { startOver(); }

    // Replaces the chart, so groups and axes taken from the former one must not be used
    // afterwards.
    void startOver() {
        chart.reset(ThreeDScatterChart::create(500, 500));
        chart->setPlotRegion(250, 250, 200, 200, 200);
        chart->setPerspective(0);
        for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->zAxis()}) axis->setLinearScale(0, 10, 5);
    }

    Point pointOf(ScatterValue value) {
        // Coordinates depend on the layout, which has to reflect the latest settings.
        chart->layout();
        return {chart->getXCoor(value.x, value.y, value.z), chart->getYCoor(value.x, value.y, value.z)};
    }

    int pixel(Point point) { return chart->makeChart3()->getPixel(point.x, point.y); }
    int pixelOf(ScatterValue value) { return pixel(pointOf(value)); }

    Owned<ThreeDScatterChart> chart;
};

}  // namespace plotwerk::test
