// What the image maps of all kinds of chart have in common.
#include <gmock/gmock.h>

#include <functional>

#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"

namespace plotwerk {
namespace {

using testing::HasSubstr;
using testing::Not;
using Values = std::vector<double>;

/// A painted chart of two values.
using MakeChart = std::function<Owned<BaseChart>()>;

Owned<BaseChart> painted(BaseChart* chart) {
    chart->makeChart3();
    return Owned<BaseChart>(chart);
}

TEST(ChartImageMaps, NoneStandsForNothingInLinksQueriesAndAttributes) {
    const std::pair<const char*, MakeChart> charts[] = {
        {"bars",
         [] {
             XYChart* chart = XYChart::create(300, 200, kWhite, kTransparent, 0);
             chart->setPlotArea(50, 20, 200, 150, kWhite, -1, kTransparent, kTransparent, kTransparent);
             chart->addBarLayer(Values{1, 2}, kAutoColor, "bars", 0);
             return painted(chart);
         }},
        {"pie",
         [] {
             PieChart* pie = PieChart::create(300, 200);
             pie->setData(Values{1, 2});
             return painted(pie);
         }},
        {"pyramid",
         [] {
             PyramidChart* pyramid = PyramidChart::create(300, 200);
             pyramid->setPyramidSize(150, 100, 60, 160);
             pyramid->setData(Values{1, 2});
             return painted(pyramid);
         }},
        {"polar", [] {
             PolarChart* polar = PolarChart::create(300, 200);
             polar->addLineLayer(Values{1, 2}, kAutoColor, "line");
             return painted(polar);
         }}};
    for (const auto& [kind, make] : charts) {
        const Owned<BaseChart> chart = make();
        const std::string marked = chart->getHTMLImageMap("u.html?{none}", "{none}", "{none}");
        EXPECT_THAT(marked, HasSubstr("\" href=\"u.html?\" />\n")) << kind;
        EXPECT_THAT(marked, Not(HasSubstr("{none}"))) << kind;
        EXPECT_EQ(marked, chart->getHTMLImageMap("u.html?", " ", "")) << kind;
    }
}

}  // namespace
}  // namespace plotwerk
