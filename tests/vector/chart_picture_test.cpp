// Whole charts as documents, held against their raster.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "threed/scatter/threed_scatter_chart.h"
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

// Thick edges of a flattened pie have inner arcs that start off the points where their angles would put them.
BaseChart* edgedPie() {
    PieChart* chart = PieChart::create(400, 300);
    chart->setPieSize(200, 140, 120);
    chart->set3D(25, 60);
    chart->setSectorStyle(1, kBlack, 3);
    chart->setData(Values{30, 5, 42, 8, 61, 3});
    chart->setLabelFormat(" ");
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

// Symbols and a blank larger than the page, in texts and at data points, placed so that edges and shading show.
BaseChart* hugeSymbols() {
    XYChart* chart = XYChart::create(300, 200, kWhite, kTransparent, 0);
    chart->setPlotArea(40, 40, 240, 140, kTransparent, -1, 0x888888, kTransparent, kTransparent);
    chart->addText(-14850, 150, "Label <*img=@circle,size=30000,color=0000FF*>");
    chart->addText(200, 100 - 10000, "<*img=@glassSphere,size=20000,color=60FF0000*>");
    chart->addText(-100, -100, "<*img=,size=30000*>");
    chart->addText(-716, -14430, "<*block,angle=30*>Turned <*img=@square,size=30000,color=80CC8800*>");
    chart->addScatterLayer(Values{0}, Values{0}, "", static_cast<SymbolType>(kGlassSphere2Shape), 501, 0x3000CC00, -1);
    chart->addScatterLayer(Values{1}, Values{1}, "", static_cast<SymbolType>(shapeCode(kStarShape, 5)), 1201,
                           0x80888800, kBlack);
    return chart;
}

TEST(ChartPicture, DocumentsLookLikeTheRaster) {
    const std::pair<std::string, BaseChart* (*)()> cases[] = {
        {"bars", barsAndSymbols},    {"contours", contours}, {"pie", deepPie},
        {"edgedPie", edgedPie},      {"meter", meter},       {"surface", smoothSurface},
        {"hugeSymbols", hugeSymbols}};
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

/// How many pixels of a document's picture within `region` stray more than a few levels from the raster.
int strayPixels(DrawArea& raster, const std::string& pngPath, const Rect& region) {
    constexpr int kFewLevels = 12;
    const Owned<DrawArea> picture = loadPicture(pngPath);
    if (!picture || picture->getWidth() != raster.getWidth() || picture->getHeight() != raster.getHeight()) {
        ADD_FAILURE() << pngPath << " is no picture of the raster's size";
        return -1;
    }
    int count = 0;
    for (int y = region.top; y <= region.bottom; ++y) {
        for (int x = region.left; x <= region.right; ++x) {
            const int a = raster.getPixel(x, y);
            const int b = picture->getPixel(x, y);
            const int distance = std::max(
                {std::abs(redOf(a) - redOf(b)), std::abs(greenOf(a) - greenOf(b)), std::abs(blueOf(a) - blueOf(b))});
            if (distance > kFewLevels) ++count;
        }
    }
    return count;
}

// The back wall of a plot area in 3-D is a box, and the floor a face drawn from its lower edge. In a document they
// must meet as in the raster, without a pale seam between them.
TEST(ChartPicture, ThreeDPlotAreaFloorMeetsTheBackWall) {
    constexpr int kLeft = 30, kTop = 20, kWidth = 250, kHeight = 170, kDepth = 12;
    const Owned<XYChart> chart(XYChart::create(300, 220, kWhite, kTransparent, 0));
    chart->setPlotArea(kLeft, kTop, kWidth, kHeight, 0xCCCC00, -1, kTransparent, kTransparent, kTransparent);
    // Bars give the plot area its depth; unseen, they leave the seam bare.
    chart->addBarLayer(Values{3, 5, 8}, kTransparent, "", kDepth)->setBorderColor(kTransparent, 0);
    const std::string pdf = scratchPath("walls3d.pdf");
    const std::string svg = scratchPath("walls3d.svg");
    ASSERT_TRUE(chart->makeChart(pdf.c_str()) && chart->makeChart(svg.c_str()));
    DrawArea& raster = *chart->makeChart3();
    const int backBottom = kTop + kHeight - kDepth;
    for (const std::string& picture : {renderPdf(pdf), renderSvg(svg)}) {
        EXPECT_EQ(
            strayPixels(raster, picture, {kLeft + kDepth + 1, backBottom, kLeft + kWidth + kDepth - 1, backBottom}), 0)
            << picture;
    }
}

// Seen square on, the back wall of a 3-D chart meets the floor along a row of pixels, which in a document must not
// show a seam either.
TEST(ChartPicture, ThreeDChartWallMeetsTheFloor) {
    const Owned<ThreeDScatterChart> chart(ThreeDScatterChart::create(300, 300, kWhite, kTransparent, 0));
    chart->setPlotRegion(150, 150, 150, 150, 150);
    chart->setPerspective(0);
    chart->setViewAngle(20, 0);
    chart->setWallColor(0xCCCC00, 0xCCCC00, 0xCCCC00, kTransparent);
    chart->setWallThickness(0);
    chart->setWallGrid(kTransparent);
    const std::string pdf = scratchPath("chart_walls.pdf");
    const std::string svg = scratchPath("chart_walls.svg");
    ASSERT_TRUE(chart->makeChart(pdf.c_str()) && chart->makeChart(svg.c_str()));
    DrawArea& raster = *chart->makeChart3();
    // The walls but for their outer edges and the axes.
    const Rect walls{85, 60, 215, 240};
    for (const std::string& picture : {renderPdf(pdf), renderSvg(svg)}) {
        EXPECT_EQ(strayPixels(raster, picture, walls), 0) << picture;
    }
}

/// The lightest red channel over the pixels of a document's picture that lie well inside a disc.
int lightestInside(const std::string& pngPath, double cx, double cy, double inner, double outer) {
    const Owned<DrawArea> picture(DrawArea::create());
    EXPECT_TRUE(picture->loadPNG(pngPath.c_str())) << pngPath;
    int lightest = 0;
    for (int y = 0; y < picture->getHeight(); ++y) {
        for (int x = 0; x < picture->getWidth(); ++x) {
            const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
            if (distance > inner && distance < outer)
                lightest = std::max(lightest, (picture->getPixel(x, y) >> 16) & 0xFF);
        }
    }
    return lightest;
}

/// A blue that darkens from left to right across the drawing of `OpaqueMeshesHaveNoSeams`, with no red in it.
int blueGradient(DrawArea& area) { return area.linearGradientColor(30, 0, 170, 0, 0x0000F0, 0x000050, false); }

// A cone or a surface is a mesh of slivers that share their edges. Viewers smooth each edge on its own, so without
// help the white page shows through every seam, and brightness overlays leave stripes on them. Slivers in a colour
// that varies are kept stouter: their outline would show the colour beyond them.
TEST(ChartPicture, OpaqueMeshesHaveNoSeams) {
    constexpr double kCx = 100, kCy = 80, kRadius = 70;
    constexpr int kSlivers = 90, kStoutSlivers = 24;
    using Piece = void (*)(DrawArea&, const std::vector<double>&, const std::vector<double>&);
    struct Case {
        const char* name;
        int slivers;
        Piece paint;
    };
    const Case cases[] = {{"exact", kSlivers,
                           [](DrawArea& area, const std::vector<double>& x, const std::vector<double>& y) {
                               area.exactPolygon(x, y, 0x0000C0);
                           }},
                          {"shaded", kSlivers,
                           [](DrawArea& area, const std::vector<double>& x, const std::vector<double>& y) {
                               area.gouraudShadedTriangle(x[0], y[0], 1, x[1], y[1], 0.7, x[2], y[2], 0.9, 0x0000C0);
                           }},
                          {"darkened", kSlivers,
                           [](DrawArea& area, const std::vector<double>& x, const std::vector<double>& y) {
                               area.exactPolygon(x, y, area.adjustBrightness(0x0000C0, 0.6));
                           }},
                          {"gradient", kStoutSlivers,
                           [](DrawArea& area, const std::vector<double>& x, const std::vector<double>& y) {
                               area.exactPolygon(x, y, blueGradient(area));
                           }},
                          {"shadedGradient", kStoutSlivers,
                           [](DrawArea& area, const std::vector<double>& x, const std::vector<double>& y) {
                               area.gouraudShadedTriangle(x[0], y[0], 1, x[1], y[1], 0.7, x[2], y[2], 0.9,
                                                          blueGradient(area));
                           }}};
    for (const auto& [name, slivers, paint] : cases) {
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(200, 160, kWhite);
        for (int i = 0; i < slivers; ++i) {
            const double a0 = 2 * M_PI * i / slivers, a1 = 2 * M_PI * (i + 1) / slivers;
            paint(*area, {kCx, kCx + kRadius * std::sin(a0), kCx + kRadius * std::sin(a1)},
                  {kCy, kCy - kRadius * std::cos(a0), kCy - kRadius * std::cos(a1)});
        }
        area->commitSuperPixels();
        const std::string pdf = scratchPath(std::string(name) + "_mesh.pdf");
        const std::string svg = scratchPath(std::string(name) + "_mesh.svg");
        ASSERT_TRUE(area->outPDF(pdf.c_str()) && area->outSVG(svg.c_str(), nullptr)) << name;
        EXPECT_LT(lightestInside(renderPdf(pdf), kCx, kCy, 3, kRadius - 3), 40) << name;
        EXPECT_LT(lightestInside(renderSvg(svg), kCx, kCy, 3, kRadius - 3), 40) << name;
    }
}

}  // namespace
}  // namespace plotwerk::test
