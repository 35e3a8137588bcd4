#include <gmock/gmock.h>

#include <climits>

#include "axis/labels/axis_label.h"
#include "layers/line/line_layer.h"
#include "support/outputs.h"
#include "support/probe_layer.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;
constexpr int kYellow = 0xFFFF00;

/// With the scales from 0 to 100, the ticks lie in the columns 50, 150, ... and in the rows 330, 210 and 90.
class XYPaint : public testing::Test {
protected:
    XYPaint() { chart_.scaleBothAxesTo100(); }

    PlotArea& plot() { return *chart_->getPlotArea(); }
    void fill(const Rect& box, int color) {
        chart_->getRawDrawArea()->rect(box.left, box.top, box.right, box.bottom, color, color);
    }
    ProbeLayer& addFilling(Rect box, int color) {
        ProbeLayer& layer = chart_.addLayer();
        layer.onPaint = [=, this] { fill(box, color); };
        return layer;
    }
    std::vector<int> pixels(std::initializer_list<Point> points) {
        std::vector<int> colors;
        for (const Point point : points) colors.push_back(chart_.pixel(point.x, point.y));
        return colors;
    }

    ProbeChart chart_;
};

TEST_F(XYPaint, LayersMoveThroughThePaintOrder) {
    Layer *a = &chart_.addLayer(), *b = &chart_.addLayer(), *c = &chart_.addLayer();
    const auto backToFront = [&] {
        std::string order;
        for (int z = 0; Layer* layer = chart_->getLayerByZ(z); ++z)
            order += static_cast<char>('a' + layer->getLayerId());
        return order;
    };
    EXPECT_EQ(backToFront(), "cba");
    c->moveFront(nullptr);
    EXPECT_EQ(backToFront(), "bac");
    c->moveFront(b);
    EXPECT_EQ(backToFront(), "bca");
    a->moveBack(c);
    a->moveBack(a);
    EXPECT_EQ(backToFront(), "bac");
    c->moveBack(nullptr);
    plot().moveBefore(nullptr, b);
    EXPECT_EQ(backToFront(), "cba");
    plot().moveGridBefore(b);
    chart_.addLayer();
    EXPECT_EQ(backToFront(), "cbda");
    EXPECT_EQ(chart_->getLayer(2), c);
    EXPECT_FALSE(chart_->getLayer(-1) || chart_->getLayer(4) || chart_->getLayerByZ(-1));
}

TEST_F(XYPaint, ZonesObjectsGridAndLayersCoverEachOtherInTurn) {
    // Each thing covers the grid line in row 210 and begins further right than the one under it.
    const auto addObject = [&](int left, int z, int color) {
        TextBox* box = chart_->addText(left, 200, " ", "", 8, kBlack, kTopLeft, 0, false);
        box->setSize(440 - left, 20);
        box->setBackground(color);
        box->setZOrder(z);
    };
    plot().setGridColor(kBlack, kTransparent, -1, -1);
    chart_->yAxis()->addZone(20, 60, 1);
    addObject(100, kPlotAreaZ, 2);
    addFilling({250, 200, 440, 220}, 5);
    plot().moveGridBefore(&addFilling({150, 200, 440, 220}, 3));
    addObject(200, kGridLinesZ, 4);
    addObject(300, kChartFrontZ, 6);
    EXPECT_THAT(pixels({{75, 205}, {125, 205}, {175, 205}, {175, 210}, {225, 210}, {275, 210}, {325, 210}}),
                ElementsAre(1, 2, 3, kBlack, 4, 5, 6));
}

TEST_F(XYPaint, ClippingCutsLayersButNotTheirSecondPass) {
    EXPECT_FALSE(plot().getOuterRect());
    chart_->setClipping(2);
    ProbeLayer& layer = addFilling({0, 0, 499, 399}, kRed);
    layer.set3D(10, 0);
    layer.onPostPaint = [&] { fill({490, 0, 499, 9}, kBlue); };
    EXPECT_THAT(pixels({{462, 18}, {463, 18}, {462, 17}, {495, 5}}), ElementsAre(kRed, kWhite, kWhite, kBlue));
}

TEST_F(XYPaint, BandsAlternateFromTheLowEndOfTheScale) {
    plot().setBackground(kRed, kBlue, -1);
    EXPECT_THAT(pixels({{200, 300}, {200, 150}, {200, 60}}), ElementsAre(kRed, kBlue, kRed));
}

TEST_F(XYPaint, BandsFollowAReversedXAxisOntoTheFloor) {
    chart_->xAxis()->setReverse();
    chart_.addLayer().set3D(20, 0);
    plot().setAltBgColor(false, kRed, kTransparent, -1);
    EXPECT_THAT(pixels({{420, 100}, {320, 100}, {220, 100}, {400, 320}, {300, 320}}),
                ElementsAre(kRed, kWhite, kRed, kRed, kWhite));
}

TEST_F(XYPaint, QuadrantsMeetAtTheOrigin) {
    chart_->xAxis()->setLinearScale(-1, 3);
    chart_->yAxis()->setLinearScale(-1, 2);
    plot().set4QBgColor(kRed, kGreen, kBlue, kYellow, -1);
    EXPECT_THAT(pixels({{153, 227}, {147, 227}, {147, 233}, {153, 233}}), ElementsAre(kRed, kGreen, kBlue, kYellow));
}

TEST_F(XYPaint, ALayersZoneColourFollowsItsDepthInASwappedChart) {
    chart_->swapXY(true);
    chart_.addLayer().set3D(20, 0);
    ProbeLayer& layer = chart_.addLayer();
    const int color = layer.yZoneColor(50, kRed, layer.xZoneColor(50, kGreen, kBlue), true);
    layer.onPaint = [&] { fill({100, 100, 400, 300}, color); };
    EXPECT_THAT(pixels({{267, 163}, {273, 163}, {273, 157}}), ElementsAre(kRed, kGreen, kBlue));
}

TEST_F(XYPaint, GridLinesInheritWhatIsNotSet) {
    chart_->xAxis()->setLinearScale(0, 100, 50, 25);
    chart_->yAxis()->setLinearScale(0, 100, 40, 20);
    chart_.addLayer().set3D(10, 0);
    plot().setGridColor(kRed, kBlue, kTransparent, -1);
    plot().setGridWidth(3, -1, -1, 1);
    EXPECT_THAT(pixels({{100, 201}, {100, 260}, {55, 205}}), ElementsAre(kRed, kWhite, kRed));
    EXPECT_THAT(pixels({{261, 150}, {160, 150}, {161, 150}}), ElementsAre(kBlue, kBlue, kWhite));
}

TEST(XYPlotArea, ABackgroundImageIsAlignedOrTiledWithinIt) {
    const std::string file = scratchPath("tile.png");
    const Owned<DrawArea> image(DrawArea::create());
    image->setSize(70, 70, kGreen);
    ASSERT_TRUE(image->outPNG(file.c_str()));

    const auto coverage = [](const char* fileName, int alignment) {
        const ProbeChart chart;
        chart->getPlotArea()->setBackground2(fileName, alignment);
        return std::vector{chart.pixel(55, 35), chart.pixel(445, 325), chart.pixel(455, 325)};
    };
    EXPECT_THAT(coverage(file.c_str(), kBottomRight), ElementsAre(kWhite, kGreen, kWhite));
    EXPECT_THAT(coverage(file.c_str(), 0), ElementsAre(kGreen, kGreen, kWhite));
    EXPECT_THAT(coverage("no such file.png", 0), ElementsAre(kWhite, kWhite, kWhite));
}

/// A plot area two billion pixels tall on a page 120 pixels tall labels its axis as far as can show.
TEST(XYPlotArea, LabelsAVastAxisOnlyNearThePage) {
    const auto chartWith = [](int plotHeight) {
        Owned<XYChart> chart(XYChart::create(160, 120, kWhite, kTransparent, 0));
        chart->setPlotArea(40, 10, 100, plotHeight, kWhite, -1, -1, kTransparent, kTransparent);
        chart->yAxis()->setLinearScale(0, plotHeight, 100, 0);
        return chart;
    };
    const auto outputs = [&](int plotHeight) {
        const Owned<XYChart> chart = chartWith(plotHeight);
        std::vector<std::string> texts;
        for (const int format : {kSvgOutput, kDisplayListOutput}) texts.push_back(textOf(chart->makeChart(format)));
        return texts;
    };
    const std::vector<std::string> ordinary = outputs(5000);
    const std::vector<std::string> vast = outputs(2'000'000'000);
    for (size_t i = 0; i < ordinary.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_LT(vast[i].size(), 2 * ordinary[i].size());
    }
}

int paintedLabelCount(Axis& axis) {
    int count = 0;
    for (const double value : axis.getTicks()) count += axis.findLabel(value)->textBox ? 1 : 0;
    return count;
}

/// Axes scaled while the plot area was far longer than the page, and packed onto the page after that, keep the ticks
/// of that first length where the walk kept them all, and are painted with them. Where their spacing asked for more
/// ticks than the walk keeps, which would have crowded them into the first pixels of the packed axis, they carry only
/// as many as the page has room for, spread over the whole scale.
TEST(XYPlotArea, AxesScaledAtAVastSizeAndThenPackedCarryTicksForThePageOnlyWhereTheirOwnWouldStopShort) {
    constexpr int kPageWidth = 200;
    constexpr int kPageHeight = 150;
    // No tick spacing is below 20 pixels, so the page has room for at most this many.
    constexpr int kMostTicks = kPageWidth / 20 + 2;
    const std::vector<double> xs = {-30, 4, 90}, ys = {1, 7, 6}, far = {-27, 1e6, 3};
    for (const bool swapped : {false, true}) {
        for (const int vast : {2'000'000'000, 1'000'000, 100'000}) {
            SCOPED_TRACE(testing::Message() << "swapped " << swapped << ", first length " << vast);
            Owned<XYChart> chart(XYChart::create(kPageWidth, kPageHeight, kWhite, kTransparent, 0));
            chart->swapXY(swapped);
            chart->setPlotArea(30, 10, vast, vast, kWhite, -1, -1, kBlack, kBlack);
            Axis& extra = *chart->addAxis(swapped ? kBottom : kLeft, 30);
            chart->addScatterLayer(xs, ys, "", SymbolType{1}, 5, kRed, -1);
            chart->addScatterLayer(xs, far, "", SymbolType{1}, 5, kBlue, -1)->setUseYAxis2(true);
            chart->addScatterLayer(xs, ys, "", SymbolType{1}, 5, kGreen, -1)->setUseYAxis(&extra);
            chart->layoutAxes();
            chart->packPlotArea(0, 0, kPageWidth, kPageHeight, 0, 0);
            chart->makeChart(kSvgOutput);
            for (Axis* axis : {chart->xAxis(), chart->yAxis(), chart->yAxis2(), &extra}) {
                SCOPED_TRACE(axis->isVertical() ? "vertical" : "horizontal");
                const DoubleArray ticks = axis->getTicks();
                ASSERT_GE(countOf(ticks), 3);
                EXPECT_EQ(ticks[ticks.size() - 1], axis->getMaxValue());
                if (vast == 100'000) {
                    EXPECT_GT(countOf(ticks), 1000);
                } else {
                    EXPECT_LE(countOf(ticks), kMostTicks);
                    EXPECT_LE(paintedLabelCount(*axis), kMostTicks);
                }
            }
        }
    }
}

TEST(XYPlotArea, KeepsItsTiledBackgroundImageSmallOnAPageTooLargeForPixels) {
    const Owned<DrawArea> image(DrawArea::create());
    image->setSize(4, 4, kGreen);
    const std::string file = writeScratchFile("plot tile.png", textOf(image->outPNG()));
    const auto output = [&](Size page, bool withImage, int format) {
        const Owned<XYChart> chart(XYChart::create(page.width, page.height, kWhite, kTransparent, 0));
        PlotArea* plotArea =
            chart->setPlotArea(10, 10, page.width - 10, page.height - 10, kWhite, -1, -1, kTransparent, kTransparent);
        if (withImage) plotArea->setBackground2(file.c_str(), 0);
        return textOf(chart->makeChart(format));
    };
    const auto tileCount = [&](Size page) {
        return occurrences(output(page, true, kSvgOutput), "<use") -
               occurrences(output(page, false, kSvgOutput), "<use");
    };
    EXPECT_EQ(tileCount({50, 30}), 10 * 5);

    // Too many pixels for a raster: a page too wide for any, and one with too large an area. The pattern's cell is at
    // least a 64th of the page's longer side, as far as viewers draw one and the page reaches, in images of 16 x 16
    // tiles.
    struct Case {
        Size page;
        Size cell;
    };
    for (const auto& [page, cell] : {Case{{INT_MAX - 1, 19}, {23'168, 64}}, Case{{100'000, 6'000}, {1600, 1600}}}) {
        SCOPED_TRACE(page.width);
        for (const int format : {kPdfOutput, kSvgOutput, kDisplayListOutput}) {
            SCOPED_TRACE(format);
            const std::string vast = output(page, true, format);
            EXPECT_GT(vast.size(), 0u);
            EXPECT_LT(vast.size(), 65'536u);
        }
        // The tiles are there, as one pattern from the plot area's corner on.
        const std::string svg = output(page, true, kSvgOutput);
        EXPECT_EQ(occurrences(svg, "<pattern"), 1);
        EXPECT_THAT(svg, HasSubstr("patternUnits='userSpaceOnUse' x='10' y='10' width='" + std::to_string(cell.width) +
                                   "' height='" + std::to_string(cell.height) + "'"));
        EXPECT_THAT(output(page, true, kPdfOutput), HasSubstr("/PatternType 1 /PaintType 1"));
        EXPECT_EQ(output(page, true, kPngOutput), "");
    }
}

}  // namespace
}  // namespace plotwerk::test
