// The XY chart together with the layers that it makes.
#include <gmock/gmock.h>

#include <cmath>
#include <functional>

#include "layers/area/area_layer.h"
#include "layers/bar/bar_layer.h"
#include "layers/data_set.h"
#include "layers/line/line_layer.h"
#include "layers/vector/vector_layer.h"
#include "support/probe_layer.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using Values = std::vector<double>;
using AddLayer = std::function<void(XYChart& chart, DoubleArray data)>;

constexpr auto kSquare = static_cast<SymbolType>(1);

// These wrappers give the layer kinds one signature, so that a table can hold them. The one array
// fills all the data arguments: a candle's four prices are equal, and a scatter point has the same
// x and y.
void addBars(XYChart& c, DoubleArray d) { c.addBarLayer(d, kAutoColor, "", 0); }
void addLine(XYChart& c, DoubleArray d) { c.addLineLayer(d, kAutoColor, "", 0); }
void addScatter(XYChart& c, DoubleArray d) { c.addScatterLayer(d, d, "", kSquare, 5, kAutoColor, kAutoColor); }
void addCandles(XYChart& c, DoubleArray d) { c.addCandleStickLayer(d, d, d, d, kWhite, 0, 0); }
void addPrices(XYChart& c, DoubleArray d) { c.addHLOCLayer(d, d, d, d, 0); }
void addArrows(XYChart& c, DoubleArray d) { c.addVectorLayer(d, d, d, d, kPixelScale, 0, ""); }
void addContours(XYChart& c, DoubleArray d) { c.addContourLayer(d, d, d); }

/// The ends of the x scale and of the y scale, not rounded to ticks.
Values unroundedScales(const ProbeChart& chart) {
    // Rounding would move the ends out to whole ticks and could hide a difference in margins. It
    // has to be off before layoutAxes works the scales out.
    for (Axis* axis : {chart->xAxis(), chart->yAxis()}) axis->setRounding(false, false);
    chart->layoutAxes();
    return {chart->xAxis()->getMinValue(), chart->xAxis()->getMaxValue(), chart->yAxis()->getMinValue(),
            chart->yAxis()->getMaxValue()};
}

// Two charts get the same layer and data. One chooses its margins from the layer kind and the
// origin mode, the other is told them through setAutoScale, and the resulting scales must be
// exactly equal. So the table holds margins, not scale ends.
TEST(XYLayers, EachKindChoosesTheMarginsOfAutomaticScales) {
    using Margins = std::array<double, 3>;
    constexpr Margins kNone{0, 0, 0}, kSlim{0.05, 0.05, 0.25}, kValue{0.1, 0.1, 0.8}, kPrice{0.1, 0.1, 0};
    const struct {
        AddLayer add;
        int originMode;
        Margins x, y;
    } cases[] = {
        {addLine, 0, kNone, kValue},
        {addLine, kXAxisAtOrigin, kNone, kSlim},
        {addLine, kYAxisAtOrigin, kSlim, kValue},
        {addScatter, 0, kSlim, kValue},
        {addArrows, 0, kSlim, kSlim},
        {addCandles, kXAxisAtOrigin, kNone, kPrice},
        {addPrices, kYAxisAtOrigin, kSlim, kPrice},
        {addContours, kXYAxisAtOrigin, kNone, kNone},
    };
    const Values data{50, 100};
    for (const auto& c : cases) {
        const ProbeChart automatic, byHand;
        for (const ProbeChart* chart : {&automatic, &byHand}) {
            c.add(*chart->get(), data);
            (*chart)->getLayer(0)->setXData(data);
        }
        automatic->setAxisAtOrigin(c.originMode, 0);
        byHand->xAxis()->setAutoScale(c.x[0], c.x[1], c.x[2]);
        byHand->yAxis()->setAutoScale(c.y[0], c.y[1], c.y[2]);
        EXPECT_EQ(unroundedScales(automatic), unroundedScales(byHand)) << "case " << &c - cases;
    }
}

// The plot area is 400 pixels wide from column 50. With an indent, four items take slots of 100
// pixels and the first stands mid-slot, at 50 + 50 = 100; without one it stands on the edge, at
// 50.
TEST(XYLayers, FiguresIndentTheXAxisUnlessToldOtherwise) {
    const Values data{1, 2, 3, 4};
    const auto firstItemAt = [&](const AddLayer& add, bool refuseIndent) {
        const ProbeChart chart;
        // Set before the layer is added, so that adding bars has an explicit choice to respect.
        if (refuseIndent) chart->xAxis()->setIndent(false);
        add(*chart.get(), data);
        chart->layoutAxes();
        return chart->getXCoor(0);
    };
    EXPECT_THAT((std::vector{firstItemAt(addBars, false), firstItemAt(addCandles, false), firstItemAt(addLine, false),
                             firstItemAt(addBars, true)}),
                ElementsAre(100, 100, 50, 50));
}

// The window starts at item 1 and holds two items, so 5 and 7 remain. In the image map {x} counts
// from the start of the window, while colour and name follow the place in the full arrays: 5 has x
// 0 but the name b.
TEST(XYLayers, TheTrimWindowKeepsEachBarWithItsColourAndName) {
    const ProbeChart chart;
    const int colors[] = {0xAA0000, 0x00AA00, 0x0000AA};
    const char* const names[] = {"a", "b", "c"};
    chart->setTrimData(1, 2);
    chart->addBarLayer3(Values{9, 5, 7, 9}, colors, names, 0);
    // Two slots of 200 pixels put the bars' centres at 150 and 350. Row 320 is just above the
    // bottom edge at 330, inside both bars.
    EXPECT_THAT((std::vector{chart.pixel(150, 320), chart.pixel(350, 320)}), ElementsAre(colors[1], colors[2]));
    EXPECT_THAT(chart->getHTMLImageMap("u", "{x}{dataSetName}{value}"),
                testing::AllOf(testing::HasSubstr("u?0b5"), testing::HasSubstr("u?1c7")));
}

// The y axis loses its 0 label just when the x axis crosses it there. Finding [10] as well shows
// that the missing [0] does not come from an empty map.
TEST(XYLayers, AnAxisThroughThePlotAreaDropsTheZeroThatTheOtherCrosses) {
    const auto labelsOfY = [](int originMode) {
        const ProbeChart chart;
        chart->setAxisAtOrigin(originMode, 0);
        for (Axis* axis : {chart->xAxis(), chart->yAxis()}) axis->setLinearScale(-10, 10, 10);
        addScatter(*chart.get(), Values{-5, 5});
        chart->makeChart3();
        // The brackets keep the 0 in 10 from matching.
        return std::string(chart->yAxis()->getHTMLImageMap("u", "[{value}]", "", 0, 0));
    };
    EXPECT_THAT(labelsOfY(kYAxisAtOrigin), testing::HasSubstr("[0]"));
    EXPECT_THAT(labelsOfY(kXYAxisAtOrigin),
                testing::AllOf(testing::HasSubstr("[10]"), testing::Not(testing::HasSubstr("[0]"))));
}

TEST(XYLayers, EveryKindPaintsAndDescribesAnyData) {
    const AddLayer kinds[] = {
        addBars,
        addLine,
        addScatter,
        addCandles,
        addPrices,
        addArrows,
        addContours,
        [](XYChart& c, DoubleArray d) { c.addBarLayer3(d, {}, {}, 5); },
        [](XYChart& c, DoubleArray d) { c.addAreaLayer(d, kAutoColor, "", 5); },
        [](XYChart& c, DoubleArray d) { c.addSplineLayer(d, kAutoColor, ""); },
        [](XYChart& c, DoubleArray d) { c.addStepLineLayer(d, kAutoColor, ""); },
        [](XYChart& c, DoubleArray d) { c.addTrendLayer2(d, d, kAutoColor, "", 0); },
        [](XYChart& c, DoubleArray d) { c.addBoxWhiskerLayer2(d, d, d, d, d, {}, 0.5, {}); },
    };
    const Values cases[] = {
        {}, {5}, {5, 5}, {kNoValue, kNoValue}, {NAN, 0, 1}, {0, 1e-300, 0}, {0, 1e300, 0}, {INFINITY, 1, -INFINITY}};
    for (const AddLayer& add : kinds) {
        for (const Values& data : cases) {
            const ProbeChart chart;
            add(*chart.get(), data);
            // Reading a pixel paints the chart. This corner lies outside the plot area, so it must
            // stay white whatever the data are.
            EXPECT_EQ(chart.pixel(499, 399), kWhite) << "kind " << &add - kinds << ", data " << &data - cases;
            chart->getHTMLImageMap("u");
            // JSON has no notation for these values, so none may reach the model's text.
            EXPECT_THAT(chart->getVelkaroModel(""), testing::Not(testing::ContainsRegex("nan|inf|NaN|Inf")));
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
