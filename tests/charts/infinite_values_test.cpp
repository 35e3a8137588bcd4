// Infinities in data, as division by zero makes them, are missing values to every kind of chart.
#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "axis/axis.h"
#include "base/alignment.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "charts/meter/angular_meter.h"
#include "charts/meter/linear_meter.h"
#include "charts/meter/meter_pointer.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_layer.h"
#include "charts/pyramid/pyramid_chart.h"
#include "draw/draw_area.h"
#include "layers/area/area_layer.h"
#include "layers/data_set.h"
#include "layers/layer.h"
#include "layers/line/line_layer.h"
#include "layers/trend/trend_layer.h"
#include "threed/scatter/threed_scatter_chart.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk {
namespace {

using Values = std::vector<double>;
using Names = std::vector<const char*>;

// Used with both signs, because a division of a positive or a negative number by zero gives one or
// the other.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

/// A chart and the axes that its data scale.
struct Scene {
    // Owns the chart. The axes in the next member are plain pointers into it, so they must not be
    // used after the scene is gone.
    Owned<BaseChart> chart;
    // Empty for charts whose scales are not compared, such as pies, pyramids and meters; their
    // outcome then has an empty list of scales.
    std::vector<Axis*> axes;
};

/// Everything a caller gets back from a chart: its pixels, its image map and model, and its scales.
struct Outcome {
    std::vector<int> pixels;
    std::string imageMap;
    std::string model;
    std::vector<double> scales;

    bool operator==(const Outcome&) const = default;
};

Outcome outcomeOf(const Scene& scene) {
    scene.chart->addLegend(0, 0, false);  // Its keys are compared too.
    Outcome outcome;
    // Painting comes after the legend is added and before anything is read: the map and the axis
    // limits depend on the layout, and automatic scales are settled by the data only then.
    DrawArea* const picture = scene.chart->makeChart3();
    outcome.pixels = picture->getPixels().toVector();
    // A null map is turned into empty text, because a std::string must not be assigned a null
    // pointer. Two charts without a map still compare as equal.
    const char* map = scene.chart->getHTMLImageMap("x");
    outcome.imageMap = map ? map : "";
    outcome.model = scene.chart->getVelkaroModel("");
    // Adds two numbers per axis in the order of the scene, so an infinity that stretched a scale
    // is caught even where the picture would hide it.
    for (const Axis* axis : scene.axes)
        outcome.scales.insert(outcome.scales.end(), {axis->getMinValue(), axis->getMaxValue()});
    return outcome;
}

// Runs the callback on a chart with a title and a plot area, then hands over ownership together
// with the x axis and the y axis, in that order. Code that reads axes[1] depends on it.
Scene xyScene(const std::function<void(XYChart&)>& addLayers) {
    XYChart* chart = XYChart::create(300, 240, kWhite, kTransparent, 0);
    chart->addTitle("Title");
    chart->setPlotArea(40, 40, 220, 160, kWhite, -1, kLineColor, kLineColor, kTransparent);
    addLayers(*chart);
    return {Owned<BaseChart>(chart), {chart->xAxis(), chart->yAxis()}};
}

/// Draws a chart with the value `missing` in some places of its data.
struct Case {
    const char* name;
    // Called three times per case, for the missing value and both infinities, so it has to build a
    // new chart each time and may differ in nothing but this value.
    std::function<Scene(double missing)> make;
};

// The gaps are spread on purpose over first, middle and last places, and over every kind of input
// array a chart takes, since each may be checked on its own. Calls that set a value later, such as
// setPos(), are covered next to those that take it at once.
const Case kCases[] = {
    {"line",
     [](double missing) {
         return xyScene([&](XYChart& chart) { chart.addLineLayer(Values{1, 4, 3, missing, 5, 2}, 0xFF0000, "a", 0); });
     }},
    {"bars",
     [](double missing) {
         // The gaps lie at both ends, where they can affect the first and last bar rather than a
         // join between neighbours.
         return xyScene([&](XYChart& chart) { chart.addBarLayer(Values{missing, 3, 5, missing}, 0xFF0000, "a", 0); });
     }},
    {"stacked areas",
     [](double missing) {
         // The gaps fall in different places of the two sets, at index 1 in the first and index 2
         // in the second, so at each of these positions one set has a value to stack and the other
         // has none.
         return xyScene([&](XYChart& chart) {
             AreaLayer* areas = chart.addAreaLayer2(kStack, 0);
             areas->addDataSet(Values{2, missing, 4, 3}, 0xFF0000, "a");
             areas->addDataSet(Values{1, 2, missing, 1}, 0x00FF00, "b");
         });
     }},
    {"x data",
     [](double missing) {
         return xyScene([&](XYChart& chart) {
             chart.addScatterLayer(Values{1, missing, 3, 4}, Values{2, 3, 1, 4}, "a", SymbolType{1}, 7, -1, -1);
         });
     }},
    {"x range",
     [](double missing) {
         // Here the end of an x range is unusable, not a data value: the positions of all four
         // points would be derived from it.
         return xyScene([&](XYChart& chart) {
             chart.addLineLayer(Values{1, 4, 3, 5}, 0xFF0000, "a", 0)->setXData2(0, missing);
         });
     }},
    {"trend",
     [](double missing) {
         // Only the entries at index 0 and 3 have both coordinates, which leaves two points for
         // the trend to be computed from.
         return xyScene([&](XYChart& chart) {
             chart.addTrendLayer2(Values{1, 2, missing, 4}, Values{2, missing, 3, 5}, 0xFF0000, "a", 0);
         });
     }},
    {"high low open close",
     [](double missing) {
         // Each of the three entries lacks one of its four values: the first lacks the last one,
         // the second the first one and the third the second one. No entry is complete.
         return xyScene([&](XYChart& chart) {
             chart.addHLOCLayer(Values{9, missing, 8}, Values{1, 2, missing}, Values{3, 4, 5}, Values{missing, 6, 5},
                                0x0000FF);
         });
     }},
    {"box whiskers",
     [](double missing) {
         return xyScene([&](XYChart& chart) {
             chart.addBoxWhiskerLayer(Values{6, missing, 7}, Values{3, 4, 2}, Values{9, 8, missing},
                                      Values{missing, 1, 1}, Values{5, 5, 4}, 0x00FF00, 0x000000, 0x000000);
         });
     }},
    {"vectors",
     [](double missing) {
         return xyScene([&](XYChart& chart) {
             chart.addVectorLayer(Values{1, 2, 3}, Values{1, missing, 3}, Values{10, 20, missing}, Values{0, 90, 45},
                                  kPixelScale, 0xFF0000, "a");
         });
     }},
    {"contour",
     [](double missing) {
         // Nine points are given by explicit coordinates. The middle one has no value and the last
         // one has no second coordinate, so both kinds of gap meet in one grid.
         return xyScene([&](XYChart& chart) {
             chart.addContourLayer(Values{0, 1, 2, 0, 1, 2, 0, 1, 2}, Values{0, 0, 0, 1, 1, 1, 2, 2, missing},
                                   Values{1, 2, 3, 2, missing, 4, 3, 4, 5});
         });
     }},
    {"pie",
     [](double missing) {
         PieChart* chart = PieChart::create(300, 240, kWhite, kTransparent, 0);
         chart->setPieSize(150, 120, 80);
         chart->setData(Values{3, missing, 2, 4}, Names{"a", "b", "c", "d"});
         return Scene{Owned<BaseChart>(chart), {}};
     }},
    {"polar",
     [](double missing) {
         PolarChart* chart = PolarChart::create(300, 300, kWhite, kTransparent, 0);
         chart->setPlotArea(150, 150, 100);
         chart->addLineLayer(Values{3, missing, 4, 5, 2}, 0xFF0000, "a")->setAngles(Values{0, 60, missing, 180, 270});
         chart->addAreaLayer(Values{1, 2, missing, 1}, 0x00FF00, "b");
         return Scene{Owned<BaseChart>(chart), {chart->radialAxis()}};
     }},
    {"pyramid",
     [](double missing) {
         PyramidChart* chart = PyramidChart::create(300, 300, kWhite, kTransparent, 0);
         chart->setPyramidSize(150, 150, 100, 200);
         chart->setData(Values{3, missing, 2, 4}, Names{"a", "b", "c", "d"});
         // Printing value and percentage makes the pixels depend on the total. With the gap left
         // out it is 3 + 2 + 4 = 9, while an infinity counted in would spoil each percentage.
         chart->setCenterLabel("{value} {percent}");
         return Scene{Owned<BaseChart>(chart), {}};
     }},
    {"angular meter",
     [](double missing) {
         AngularMeter* chart = AngularMeter::create(300, 300, kWhite, kTransparent, 0);
         chart->setMeter(150, 150, 100, -135, 135);
         chart->setScale(0, 1000, 100);
         // One pointer is created with the value and the other is moved to it from 300, because
         // the two ways of setting it are separate calls.
         chart->addPointer(missing, 0xFF0000);
         chart->addPointer2(300, 0x00FF00)->setPos(missing);
         return Scene{Owned<BaseChart>(chart), {}};
     }},
    {"linear meter",
     [](double missing) {
         LinearMeter* chart = LinearMeter::create(300, 100, kWhite, kTransparent, 0);
         chart->setMeter(20, 40, 260, 20, kTop);
         chart->setScale(0, 100, 10);
         chart->addPointer(missing, 0xFF0000);
         chart->addPointer(30, 0x00FF00)->setPos(missing);
         return Scene{Owned<BaseChart>(chart), {}};
     }},
    {"surface",
     [](double missing) {
         SurfaceChart* chart = SurfaceChart::create(300, 300, kWhite, kTransparent, 0);
         chart->setPlotRegion(150, 150, 150, 150, 100);
         chart->setData(Values{0, 1, 2}, Values{0, 1, 2}, Values{1, 2, 3, 2, missing, 4, 3, 4, 5});
         return Scene{Owned<BaseChart>(chart), {chart->xAxis(), chart->yAxis(), chart->zAxis()}};
     }},
    {"3-D scatter",
     [](double missing) {
         ThreeDScatterChart* chart = ThreeDScatterChart::create(300, 300, kWhite, kTransparent, 0);
         chart->setPlotRegion(150, 150, 150, 150, 100);
         // The first three entries each lack a different coordinate, so only the last point, (4,
         // 4, 4), is complete and can set the scales.
         chart->addScatterGroup(Values{1, 2, missing, 4}, Values{1, missing, 3, 4}, Values{missing, 2, 3, 4});
         return Scene{Owned<BaseChart>(chart), {chart->xAxis(), chart->yAxis(), chart->zAxis()}};
     }},
};

TEST(InfiniteValues, AreDrawnMappedAndScaledAsMissingValues) {
    for (const Case& scene : kCases) {
        // The chart with kNoValue serves as the reference, so the test fixes no particular look
        // for a gap, only that infinities get the same one.
        const Outcome missing = outcomeOf(scene.make(kNoValue));
        for (const double infinity : {kInfinity, -kInfinity}) {
            const Outcome outcome = outcomeOf(scene.make(infinity));
            // Compared inside EXPECT_TRUE so that a failure prints the name of the case instead of
            // two long lists of pixels.
            EXPECT_TRUE(outcome.pixels == missing.pixels) << scene.name << " " << infinity;
            EXPECT_EQ(outcome.imageMap, missing.imageMap) << scene.name << " " << infinity;
            EXPECT_EQ(outcome.model, missing.model) << scene.name << " " << infinity;
            EXPECT_EQ(outcome.scales, missing.scales) << scene.name << " " << infinity;
        }
    }
}

TEST(InfiniteValues, LeaveTheFinitePointsOfALineOnANormalScale) {
    // Filled in by the callback and owned by the chart, so it stays usable only as long as the
    // scene below lives.
    LineLayer* line = nullptr;
    const Scene scene = xyScene([&](XYChart& chart) {
        line = chart.addLineLayer(Values{1, 4, 3, kInfinity, 5, 2}, 0xFF0000, "a", 0);
    });
    const Outcome outcome = outcomeOf(scene);
    const Axis* yAxis = scene.axes[1];
    // The finite values run from 1 to 5. An upper limit of at least 5 and below 10 shows that the
    // axis was fitted to them and not to the infinity.
    EXPECT_EQ(yAxis->getMinValue(), 0);
    EXPECT_GE(yAxis->getMaxValue(), 5);
    EXPECT_LT(yAxis->getMaxValue(), 10);

    int hotSpots = 0;
    for (size_t at = outcome.imageMap.find("<area"); at != std::string::npos;
         at = outcome.imageMap.find("<area", at + 1))
        ++hotSpots;
    // Six values with one infinity leave five points, each with one area. The search resumes one
    // character after each hit, so no area is counted twice.
    EXPECT_EQ(hotSpots, 5);
    // The infinity at index 3 reads back as kNoValue, so it is replaced in the data set itself and
    // not just skipped while drawing.
    EXPECT_EQ(line->getDataSet(0)->getValue(3), kNoValue);
}

}  // namespace
}  // namespace plotwerk
