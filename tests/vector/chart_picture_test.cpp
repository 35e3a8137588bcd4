// Whole charts as documents, held against their raster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "axis/axis.h"
#include "axis/color/color_axis.h"
#include "chart/chart.h"
#include "chart/xy_chart.h"
#include "charts/meter/angular_meter.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"
#include "layers/bar/bar_layer.h"
#include "layers/contour/contour_layer.h"
#include "layers/line/line_layer.h"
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

SurfaceChart* terrainSurface() {
    const Terrain terrain(8);
    SurfaceChart* chart = SurfaceChart::create(400, 300);
    chart->setPlotRegion(200, 140, 180, 180, 140);
    chart->setData(terrain.grid, terrain.grid, terrain.heights);
    return chart;
}

BaseChart* smoothSurface() { return terrainSurface(); }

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

/// A chart of 400 × 300 pixels with something that reaches far past the page: a billion pixels, or past what PDF
/// readers hold.
struct FarChart {
    const char* name;
    BaseChart* (*make)();
};

/// A white chart of 400 × 300 pixels with nothing on it but what is added.
XYChart* blankXYChart() { return XYChart::create(400, 300, kWhite, kTransparent, 0); }

/// A dashed line along y = 150 from x = −`reach` to x = `reach`.
BaseChart* dashedLineAcross(int reach) {
    XYChart* chart = blankXYChart();
    chart->addLine(-reach, 150, reach, 150, chart->dashLineColor(kBlack, 0x0101), 1);
    return chart;
}

/// A band drawn on the chart's surface itself, from x = −`reach` to x = `reach`.
BaseChart* rectOnTheSurface(int reach) {
    XYChart* chart = blankXYChart();
    chart->makeChart3()->rect(-reach, 100, reach, 200, kBlack, 0x4060C0);
    return chart;
}

/// Three sectors about the middle of the page, around a hole of `holeRadius` pixels unless that is 0.
BaseChart* threeSectors(int radius, int holeRadius = 0) {
    PieChart* chart = PieChart::create(400, 300, kWhite);
    if (holeRadius == 0) {
        chart->setPieSize(200, 150, radius);
    } else {
        chart->setDonutSize(200, 150, radius, holeRadius);
    }
    chart->setData(Values{30, 50, 20});
    return chart;
}

/// A line of the data about (`x`, `y`), on plain rings or on rings of two shades.
BaseChart* polarLine(int x, int y, int radius, bool hasShadedRings) {
    PolarChart* chart = PolarChart::create(400, 300, kWhite);
    chart->setPlotArea(x, y, radius, 0xCCDDFF, kBlack);
    if (hasShadedRings) chart->setPlotAreaBg(0xCCDDFF, 0x88AAEE, true);
    chart->addLineLayer(kData, kRed);
    return chart;
}

const FarChart kFarCharts[] = {
    {"dashedLine", [] { return dashedLineAcross(1'000'000'000); }},
    {"rectOnTheSurface", [] { return rectOnTheSurface(2'000'000'000); }},
    {"pie", [] { return threeSectors(1'000'000'000); }},
    {"donut", [] { return threeSectors(1'000'000'000, 60); }},
    {"dashedLineAMillionOut", [] { return dashedLineAcross(1'000'000); }},
    {"rectOnTheSurfaceAMillionOut", [] { return rectOnTheSurface(1'000'000); }},
    {"pieOfAMillion", [] { return threeSectors(1'000'000); }},
    {"pieJustPastWhatReadersHold", [] { return threeSectors(40'000); }},
    {"polar", [] { return polarLine(200, 150, 1 << 30, false); }},
    // Its rings cross the page half way between the ends of the halves they are written as, which six digits round.
    {"polarOfThreeAndAHalfMillion", [] { return polarLine(-99'800, 100'150, 3'500'000, true); }},
};

// Coordinates far past the page are cut to what can show, so that PDF readers hold them, and the picture on the page
// stays as the raster has it.
TEST(ChartPicture, PdfOfShapesFarPastThePageLooksLikeTheRaster) {
    for (const auto& [name, make] : kFarCharts) {
        const Owned<BaseChart> chart(make());
        const std::string pdf = scratchPath(std::string("far_") + name + ".pdf");
        ASSERT_TRUE(chart->makeChart(pdf.c_str())) << name;
        // A reader may take minutes over numbers it cannot hold, so the picture is looked at only when there are none.
        const double largest = largestNumberIn(readFile(pdf));
        EXPECT_LE(largest, kLargestHeldReal) << name;
        if (largest > kLargestHeldReal) continue;
        EXPECT_LE(pictureDistance(*chart->makeChart3(), renderPdf(pdf)), kSamePicture) << name;
    }
}

// There the curves that reach far out keep to where the raster has them, and so do their fills.
TEST(ChartPicture, SvgOfShapesFarPastThePageLooksLikeTheRaster) {
    for (const auto& [name, make] : kFarCharts) {
        const Owned<BaseChart> chart(make());
        const std::string svg = scratchPath(std::string("far_") + name + ".svg");
        ASSERT_TRUE(chart->makeChart(svg.c_str())) << name;
        EXPECT_LE(pictureDistance(*chart->makeChart3(), renderSvg(svg)), kSamePicture) << name;
    }
}

// The raster counts the dashes of a line in the pixels that it sets, and starts them again where it skips, so a dashed
// line is held against SVG viewers instead, which are given this one whole.
TEST(ChartPicture, PdfOfADashedLineLeavingThePageFarLooksLikeTheSvg) {
    const Owned<XYChart> chart(XYChart::create(400, 300, kWhite, kTransparent, 0));
    chart->setPlotArea(50, 30, 320, 240, kTransparent, -1, kTransparent, kTransparent, kTransparent);
    chart->yAxis()->setLinearScale(0, 100);
    chart->addLineLayer(Values{30, 55, 1'000'000, 42, 80, 61}, chart->dashLineColor(kBlue, 0x1414), "", 0)
        ->setLineWidth(3);
    const std::string pdf = scratchPath("far_dashed_line.pdf");
    const std::string svg = scratchPath("far_dashed_line.svg");
    ASSERT_TRUE(chart->makeChart(pdf.c_str()) && chart->makeChart(svg.c_str()));
    const Owned<DrawArea> inSvg = loadPicture(renderSvg(svg));
    ASSERT_TRUE(inSvg);
    for (const std::string& picture : {renderPdf(pdf), renderPdfThroughCairo(pdf)})
        EXPECT_LE(pictureDistance(*inSvg, picture), kSamePicture) << picture;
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

/// The pixels of a document's picture that stand out from their surroundings by more than 12 levels in a channel,
/// counted where the raster is smooth: where no pixel within 2 differs from it by more than 8 levels in any channel.
/// Seams, and lines where the pieces of a mesh overlap, show there. How far the document is off the raster is measured
/// against how far the 7 × 7 pixels around are off, so that gradients that renderers round each in their own way do
/// not count, and neither do edges and text.
int pixelsStandingOut(DrawArea& raster, const std::string& pngPath) {
    const Owned<DrawArea> picture = loadPicture(pngPath);
    EXPECT_TRUE(picture) << pngPath;
    if (!picture) return -1;
    const int width = raster.getWidth();
    const int height = raster.getHeight();
    // Channel c of pixel (x, y) at [(y * width + x) * 3 + c].
    std::vector<int> shown;
    std::vector<int> offsets;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int shift : {16, 8, 0}) {
                const int channel = static_cast<int>(raster.getPixel(x, y) >> shift & 0xFF);
                shown.push_back(channel);
                offsets.push_back(static_cast<int>(picture->getPixel(x, y) >> shift & 0xFF) - channel);
            }
        }
    }
    const auto at = [width](int x, int y, int c) { return (static_cast<size_t>(y) * width + x) * 3 + c; };
    const auto isSmoothAt = [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            for (int dy = -2; dy <= 2; ++dy) {
                for (int dx = -2; dx <= 2; ++dx) {
                    if (std::abs(shown[at(x + dx, y + dy, c)] - shown[at(x, y, c)]) > 8) return false;
                }
            }
        }
        return true;
    };
    const auto standsOutAt = [&](int x, int y) {
        for (int c = 0; c < 3; ++c) {
            int around = 0;
            for (int dy = -3; dy <= 3; ++dy) {
                for (int dx = -3; dx <= 3; ++dx) around += offsets[at(x + dx, y + dy, c)];
            }
            if (std::abs(offsets[at(x, y, c)] - around / 49.0) > 12) return true;
        }
        return false;
    };
    int standingOut = 0;
    for (int y = 3; y + 3 < height; ++y) {
        for (int x = 3; x + 3 < width; ++x) standingOut += isSmoothAt(x, y) && standsOutAt(x, y);
    }
    return standingOut;
}

/// Colours the surface from red to green, both letting through a quarter.
void makeEvenlyTranslucent(SurfaceChart& chart) {
    chart.colorAxis()->setColorGradient(true, IntArray(std::vector<int>{toColor(0x40FF0000), toColor(0x4000FF00)}));
}

BaseChart* translucentSurface() {
    // Gentle enough never to cover itself.
    const Terrain terrain(8);
    Values heights;
    for (const double y : terrain.grid) {
        for (const double x : terrain.grid) heights.push_back(std::sin(x / 4) + std::cos(y / 5));
    }
    SurfaceChart* chart = SurfaceChart::create(400, 300);
    chart->setPlotRegion(200, 150, 240, 240, 60);
    chart->setData(terrain.grid, terrain.grid, heights);
    makeEvenlyTranslucent(*chart);
    return chart;
}

BaseChart* foldedSurface() {
    SurfaceChart* chart = terrainSurface();
    makeEvenlyTranslucent(*chart);
    return chart;
}

/// Two summits and a lake, whose folds hide a little of the surface.
BaseChart* hillySurface() {
    const auto hill = [](double dx, double dy, double radius) {
        const double spread = 1 + (dx * dx + dy * dy) / (radius * radius);
        return 1 / (spread * spread);
    };
    Values grid;
    Values heights;
    for (int i = 0; i <= 20; ++i) grid.push_back(i * 0.5);
    for (const double y : grid) {
        for (const double x : grid) {
            heights.push_back(900 * hill(x - 3, y - 7, 2.8) + 600 * hill(x - 7.5, y - 5, 2.2) -
                              300 * hill(x - 4, y - 2.5, 2.5));
        }
    }
    SurfaceChart* chart = SurfaceChart::create(400, 300);
    chart->setPlotRegion(200, 150, 180, 180, 100);
    chart->setViewAngle(24, 35);
    chart->setData(grid, grid, heights);
    chart->setInterpolation(24);
    makeEvenlyTranslucent(*chart);
    return chart;
}

PyramidChart* translucentSolid() {
    PyramidChart* chart = PyramidChart::create(400, 300, kWhite);
    chart->setViewAngle(15);
    chart->setData(Values{3, 2});
    chart->setColors(kDataColor, IntArray(std::vector<int>{toColor(0x502060D0), toColor(0x50D06020)}));
    return chart;
}

BaseChart* translucentCone() {
    PyramidChart* chart = translucentSolid();
    chart->setConeSize(200, 150, 120, 240);
    return chart;
}

BaseChart* translucentFunnel() {
    PyramidChart* chart = translucentSolid();
    chart->setFunnelSize(200, 150, 120, 240, 0.3, 0.3);
    return chart;
}

/// The groups that an SVG document cuts to their mesh and lets through as one translucent layer each.
int translucentGroups(const std::string& svgPath) {
    const std::string document = readFile(svgPath);
    const std::regex group("<g clip-path='[^']*' opacity=");
    return static_cast<int>(std::distance(std::sregex_iterator(document.begin(), document.end(), group), {}));
}

// Where every colour of a mesh lets through the same amount, documents paint it opaquely and let it through once, as
// the raster shows it, with no seams between its pieces. A surface that covers much of itself shows what lies behind
// its folds through it on the raster, and stays as it is.
TEST(ChartPicture, EvenlyTranslucentMeshesLookLikeTheRaster) {
    struct Case {
        const char* name;
        BaseChart* (*make)();
        bool isGrouped;
        int mostStandingOut;  ///< Below the pieces of a mesh, which stand out along their edges otherwise.
    };
    // Thin slivers of a cone, lit, stand out from the raster a little in their own right, opaque or not.
    const Case cases[] = {{"surface", translucentSurface, true, 20},
                          {"hills", hillySurface, true, 80},
                          {"cone", translucentCone, true, 80},
                          {"funnel", translucentFunnel, true, 0},
                          {"folded", foldedSurface, false, 0}};
    for (const auto& [name, make, isGrouped, mostStandingOut] : cases) {
        const Owned<BaseChart> chart(make());
        const std::string pdf = scratchPath(std::string("translucent_") + name + ".pdf");
        const std::string svg = scratchPath(std::string("translucent_") + name + ".svg");
        ASSERT_TRUE(chart->makeChart(pdf.c_str()) && chart->makeChart(svg.c_str())) << name;
        EXPECT_EQ(translucentGroups(svg) > 0, isGrouped) << name;
        if (mostStandingOut == 0) continue;
        DrawArea& raster = *chart->makeChart3();
        EXPECT_LE(pixelsStandingOut(raster, renderPdf(pdf)), mostStandingOut) << name;
        EXPECT_LE(pixelsStandingOut(raster, renderSvg(svg)), mostStandingOut) << name;
    }
}

/// Linear gradients with stops of their own under a map: parts of a gradient that stand for it where its map would
/// move it further than viewers hold.
int gradientPartsIn(const std::string& document) {
    static const std::regex part("<linearGradient [^>]*gradientTransform='[^']*'>");
    return static_cast<int>(std::distance(std::sregex_iterator(document.begin(), document.end(), part), {}));
}

/// The rows in which the pixel of column `x` of a document's picture is off the raster's by more than 48 levels in a
/// channel.
int rowsOffTheRaster(DrawArea& raster, const std::string& pngPath, int x) {
    const Owned<DrawArea> picture = loadPicture(pngPath);
    EXPECT_TRUE(picture) << pngPath;
    if (!picture) return -1;
    int off = 0;
    for (int y = 0; y < raster.getHeight(); ++y) {
        for (const int shift : {16, 8, 0}) {
            const auto channel = [&](DrawArea& area) { return static_cast<int>(area.getPixel(x, y) >> shift & 0xFF); };
            if (std::abs(channel(raster) - channel(*picture)) > 48) {
                ++off;
                break;
            }
        }
    }
    return off;
}

// The lighting of a tall cone turns one short ramp along its height. On the face that the light falls on, down the
// middle of the cone, the map moves the ramp far down the page but scales it up as much, so that every point of the
// page lies near the ramp's origin in the ramp's space, where viewers hold it: the face refers to the ramp as every
// other face does, and shows its light as the raster does, but for a row or so in 50 where layers meet.
TEST(ChartPicture, LightingOfOrdinaryConesRefersToItsRamp) {
    struct Cone {
        int width, height, radius, coneHeight;
        double elevation;
    };
    const Cone cones[] = {{600, 600, 120, 560, 0},
                          {300, 200, 250, 186, 0},
                          {1000, 1000, 40, 500, 0},
                          {500, 700, 160, 350, 0},
                          {600, 600, 250, 500, 45}};
    for (const auto& [width, height, radius, coneHeight, elevation] : cones) {
        const std::string name = "cone_" + std::to_string(width) + "x" + std::to_string(height) + "_" +
                                 std::to_string(radius) + "_" + std::to_string(coneHeight);
        PyramidChart* cone = PyramidChart::create(width, height, kWhite);
        cone->setConeSize(width / 2, height / 2, radius, coneHeight);
        cone->setViewAngle(elevation);
        cone->setData(Values{10, 20, 30, 40});
        const Owned<BaseChart> chart(cone);
        const std::string svg = scratchPath(name + ".svg");
        ASSERT_TRUE(chart->makeChart(svg.c_str())) << name;
        EXPECT_EQ(gradientPartsIn(readFile(svg)), 0) << name;
        EXPECT_LE(rowsOffTheRaster(*chart->makeChart3(), renderSvg(svg), width / 2), height / 50) << name;
    }
}

/// A funnel seen from below its tube, which hides part of the cone through which the raster shows it.
BaseChart* funnelOverItsTube() {
    PyramidChart* chart = PyramidChart::create(400, 300, kWhite);
    chart->setViewAngle(-50);
    chart->setData(Values{3, 2, 4});
    chart->setColors(kDataColor,
                     IntArray(std::vector<int>{toColor(0x502060D0), toColor(0x50D06020), toColor(0x5020C040)}));
    chart->setFunnelSize(200, 150, 120, 240, 0.3, 0.3);
    return chart;
}

/// Pixels from left and top up to, not including, right and bottom.
struct Box {
    int left, top, right, bottom;
};

/// The pixels of a document's picture within the box that are darker than those two rows above and two rows below by
/// more than 12 levels in a channel, where the raster's are not: the line that a level edge leaves where two
/// translucent layers overlap along it.
int pixelsDarkerThanAboveAndBelow(DrawArea& raster, const std::string& pngPath, Box box) {
    const Owned<DrawArea> picture = loadPicture(pngPath);
    EXPECT_TRUE(picture) << pngPath;
    if (!picture) return -1;
    const auto dips = [](DrawArea& area, int x, int y, int tolerance) {
        for (int shift : {16, 8, 0}) {
            const auto channel = [&](int row) { return static_cast<int>(area.getPixel(x, row) >> shift & 0xFF); };
            if (channel(y) < std::min(channel(y - 2), channel(y + 2)) - tolerance) return true;
        }
        return false;
    };
    int darker = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) darker += dips(*picture, x, y, 12) && !dips(raster, x, y, 0);
    }
    return darker;
}

// The rings of a translucent solid that touch one another are one mesh, laid on as one group for the faces that look
// each way, so that no viewer lets two rings overlap along their shared edge. The neck of a funnel, where two rings
// of one layer meet in nearly the same colour, shows such a line most plainly. Rings that cover one another on the
// page keep a group each, as the raster shows the far ones through the near ones.
TEST(ChartPicture, TouchingTranslucentRingsShowNoLineWhereTheyMeet) {
    struct Case {
        const char* name;
        BaseChart* (*make)();
        int groups;  ///< Two for a solid seen through: its back and its front.
    };
    const Case cases[] = {
        {"cone", translucentCone, 2}, {"funnel", translucentFunnel, 2}, {"overTube", funnelOverItsTube, 8}};
    for (const auto& [name, make, groups] : cases) {
        const Owned<BaseChart> chart(make());
        const std::string svg = scratchPath(std::string("rings_") + name + ".svg");
        ASSERT_TRUE(chart->makeChart(svg.c_str())) << name;
        EXPECT_EQ(translucentGroups(svg), groups) << name;
    }

    const Owned<BaseChart> funnel(translucentFunnel());
    const std::string pdf = scratchPath("rings_neck.pdf");
    const std::string svg = scratchPath("rings_neck.svg");
    ASSERT_TRUE(funnel->makeChart(pdf.c_str()) && funnel->makeChart(svg.c_str()));
    DrawArea& raster = *funnel->makeChart3();
    const Box neck{165, 188, 236,
                   215};  // Both arcs of the ring where the tube meets the cone, a little way to each side.
    EXPECT_LE(pixelsDarkerThanAboveAndBelow(raster, renderPdf(pdf), neck), 5);
    EXPECT_LE(pixelsDarkerThanAboveAndBelow(raster, renderSvg(svg), neck), 5);
}

}  // namespace
}  // namespace plotwerk::test
