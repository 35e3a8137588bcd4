// Whole charts as documents, held against their raster.
#include <gtest/gtest.h>

#include <cmath>

#include "axis/axis.h"
#include "axis/color/color_axis.h"
#include "chart/chart.h"
#include "chart/xy_chart.h"
#include "charts/meter/angular_meter.h"
#include "charts/pie/pie_chart.h"
#include "layers/bar/bar_layer.h"
#include "layers/contour/contour_layer.h"
#include "pdf_reading.h"
#include "scenes.h"
#include "threed/surface/surface_chart.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;

const Values kData{30, 55, 42, 80, 61};

/// Hills on a square grid.
struct Terrain {
    explicit Terrain(int side) {
        for (int i = 0; i < side; ++i) grid.push_back(10.0 * i / (side - 1));
        for (const double y : grid) {
            for (const double x : grid) heights.push_back(x * std::sin(y) + y * std::sin(x));
        }
    }

    Values grid;
    Values heights;
};

XYChart* emptyXYChart() {
    XYChart* chart = XYChart::create(400, 300, 0xEEEEFF, kBlack, 1);
    chart->setPlotArea(50, 60, 320, 200, kWhite, 0xF0F0F0, -1, chart->dashLineColor(0x888888, 0x0202), kTransparent);
    return chart;
}

BaseChart* barsAndSymbols() {
    XYChart* chart = emptyXYChart();
    chart->setRoundedFrame();
    chart->addLegend(50, 25, false);
    chart->yAxis()->setTitle("Units");
    chart->addScatterLayer(Values{0, 1, 2, 3, 4}, kData, "Peak", static_cast<SymbolType>(kGlassSphereShape), 13,
                           0x00AA00, -1);
    chart->addBarLayer(kData, 0x6699FF, "Sales", 0)->setBorderColor(kTransparent, Chart::glassEffect());
    return chart;
}

BaseChart* contours() {
    const Terrain terrain(12);
    XYChart* chart = emptyXYChart();
    chart->addContourLayer(terrain.grid, terrain.grid, terrain.heights)->colorAxis()->setColorGradient(true);
    return chart;
}

BaseChart* deepPie() {
    PieChart* chart = PieChart::create(400, 300);
    chart->setPieSize(200, 140, 100);
    chart->set3D();
    chart->setData(kData);
    return chart;
}

BaseChart* meter() {
    AngularMeter* chart = AngularMeter::create(400, 300);
    chart->setMeter(200, 150, 125, -135, 135);
    chart->addScaleBackground(140, 0xDDDDDD, 8, 0x888888);
    chart->setScale(0, 100, 10, 5);
    chart->addColorScale(Values{0, 0x00AA00, 60, 0xFFFF00, 100, 0xFF0000});
    chart->addPointer2(70, 0xFF0000);
    chart->addGlare();
    return chart;
}

BaseChart* smoothSurface() {
    const Terrain terrain(8);
    SurfaceChart* chart = SurfaceChart::create(400, 300);
    chart->setPlotRegion(200, 140, 180, 180, 140);
    chart->setData(terrain.grid, terrain.grid, terrain.heights);
    return chart;
}

TEST(ChartPicture, DocumentsLookLikeTheRaster) {
    const std::pair<std::string, BaseChart* (*)()> cases[] = {{"bars", barsAndSymbols},
                                                              {"contours", contours},
                                                              {"pie", deepPie},
                                                              {"meter", meter},
                                                              {"surface", smoothSurface}};
    for (const auto& [name, make] : cases) {
        const Owned<BaseChart> chart(make());
        const std::string pdf = scratchPath(name + ".pdf");
        const std::string svg = scratchPath(name + ".svg");
        ASSERT_TRUE(chart->makeChart(pdf.c_str()) && chart->makeChart(svg.c_str())) << name;
        DrawArea& raster = *chart->makeChart3();
        EXPECT_LE(pictureDistance(raster, renderPdf(pdf)), kSamePicture) << name;
        EXPECT_LE(pictureDistance(raster, renderSvg(svg)), kSamePicture) << name;
    }
}

}  // namespace
}  // namespace plotwerk::test
