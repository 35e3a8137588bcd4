/*
 * Checks pyramid, cone and funnel charts by what comes out of them: pixels, label boxes and HTML
 * image maps. makePyramid supplies a fixed geometry with one colour channel per layer, so
 * layerShownAt can turn a pixel back into a layer number and layerMappedAt can ask the image map
 * about the same point. The expected coordinates are worked out by hand from that geometry, so
 * changing its centre, size or colours breaks them. Order matters: a chart has an image map only
 * once it is drawn, and new data withdraws it.
 */
#include <gmock/gmock.h>

#include <climits>
#include <functional>
#include <random>

#include "base/ownership.h"
#include "chart/legend_box.h"
#include "charts/pyramid/pyramid_chart.h"
#include "draw/draw_area.h"
#include "plotwerk/chart.h"
#include "plotwerk/pyramid_chart.h"
#include "viewer/image_map_handler.h"

namespace plotwerk {
namespace {

using testing::HasSubstr;
using Values = std::vector<double>;

// Marks background or a point outside the hot spots; layer indexes start at 0, so the two cannot
// be confused.
constexpr int kNoLayer = -1;

/// Red, green and blue layers that reach from y = 270 up to y = 30 about x = 200.
Owned<PyramidChart> makePyramid(const Values& data) {
    Owned<PyramidChart> chart(PyramidChart::create(400, 300, kBlack));
    const char* const labels[] = {"a&b", "two", "three"};
    // Layer n uses channel n alone, which layerShownAt relies on. A fourth layer has no colour
    // here and cannot be told apart that way.
    const int colors[] = {0x800000, 0x008000, 0x000080};
    chart->setPyramidSize(200, 150, 80, 240);
    chart->setData(data, labels);
    chart->setColors(kDataColor, IntArray(colors));
    return chart;
}

/// The layer whose colour a pixel has, however it is shaded.
int layerShownAt(PyramidChart& chart, int x, int y) {
    const uint32_t pixel = chart.makeChart3()->getPixel(x, y);
    const int channels[] = {redOf(pixel), greenOf(pixel), blueOf(pixel)};
    // Shading may darken 0x008000 to 0x004000, but green stays the strongest channel and the
    // result stays 1. Equal channels give the first, so white reads as layer 0.
    return pixel != 0 ? std::max_element(channels, channels + 3) - channels : kNoLayer;
}

int layerMappedAt(const char* map, int x, int y) {
    const Owned<ImageMapHandler> handler(ImageMapHandler::create(map));
    // The index is read only after a hit, as std::stoi throws on text without a number.
    return handler->getHotSpot(x, y) != 0 ? std::stoi(handler->getValue("index")) : kNoLayer;
}

TEST(Pyramid, StacksLayersByMagnitudeWithTheirGaps) {
    struct Case {
        Values data;
        // Share of the whole height left open between two neighbouring layers.
        double gap;
        std::vector<std::pair<int, int>> layerByY;
    };
    // Magnitudes 10, 20 and 30 divide 240 pixels into 40, 80 and 120, so the boundaries are y =
    // 230 and 150, each probed two pixels to either side. NaN takes no height but keeps its index.
    // With gap 0.1, two gaps take 48 pixels and the other 192 split into 48, 48 and 96, so layer 1
    // spans 198 to 150. Two gaps of 0.5 leave no height for layers.
    const Case cases[] = {{{10, -20, 30}, 0, {{232, 0}, {228, 1}, {152, 1}, {148, 2}, {28, kNoLayer}}},
                          {{1, NAN, 1}, 0, {{152, 0}, {148, 2}}},
                          {{1, 1, 2}, 0.1, {{224, 0}, {210, kNoLayer}, {196, 1}, {140, kNoLayer}, {124, 2}}},
                          {{1, 1, 1}, 0.5, {{265, kNoLayer}}}};
    for (const auto& [data, gap, layerByY] : cases) {
        const auto chart = makePyramid(data);
        chart->setLayerGap(gap);
        for (const auto& [y, layer] : layerByY) EXPECT_EQ(layerShownAt(*chart, 200, y), layer) << y;
    }
}

TEST(Pyramid, HotSpotsLieOnTheirLayersInEveryView) {
    const std::function<void(PyramidChart&)> views[] = {
        [](PyramidChart&) {},
        [](PyramidChart& c) { c.setViewAngle(0, 90); },
        [](PyramidChart& c) { c.setViewAngle(20, 30, 15); },
        [](PyramidChart& c) { c.setViewAngle(-25, 10), c.setPyramidSides(6), c.setLighting(); },
        [](PyramidChart& c) { c.setViewAngle(20), c.setConeSize(200, 150, 80, 200); },
        [](PyramidChart& c) { c.setViewAngle(15), c.setFunnelSize(200, 150, 80, 200, 0.4, 0.4); },
        [](PyramidChart& c) { c.setGradientShading(), c.setFunnelSize(200, 150, 80, 200, 0.4, 0.4); }};
    for (int view = 0; view < countOf(views); ++view) {
        const auto chart = makePyramid({1, 1, 1});
        views[view](*chart);
        chart->makeChart3();
        // Fetched once but read between further makeChart3 calls in layerShownAt, so the text must
        // stay valid while the chart is drawn again.
        const char* map = chart->getHTMLImageMap("u");
        int painted = 0;
        int wrong = 0;
        for (int y = 3; y < 300; y += 11) {
            for (int x = 80; x < 320; x += 11) {
                const int shown = layerShownAt(*chart, x, y);
                painted += shown != kNoLayer;
                // Counts mismatches both ways: paint without a hot spot, a hot spot over
                // background, or the wrong layer.
                wrong += shown != layerMappedAt(map, x, y);
            }
        }
        // Ensures enough painted points for the ratio below to mean something; with 120 of them,
        // at most 9 may differ.
        EXPECT_GT(painted, 100) << view;
        EXPECT_LT(wrong, painted / 12) << view;  // Those that lie on an outline.
    }
}

TEST(Pyramid, FunnelStandsOnItsTube) {
    const auto chart = makePyramid({1, 1});
    // The tube has a quarter of the radius, 20 pixels to either side of x = 200, so near the
    // bottom x = 217 is inside and 223 outside.
    chart->setFunnelSize(200, 150, 80, 240, 0.25, 0.25);
    const TextBox* label = chart->getLayer(1)->setRightLabel("{label}", kSkipText, -1, kWhite);
    EXPECT_EQ(layerShownAt(*chart, 270, 35), 0);
    EXPECT_EQ(layerShownAt(*chart, 217, 265), 1);
    EXPECT_EQ(layerShownAt(*chart, 223, 265), kNoLayer);
    // Values share height, not area: each layer gets 120 pixels, and layer 1 spans 150 to 270 with
    // its middle at 210.
    EXPECT_NEAR(label->getTopY() + label->getHeight() / 2, 210, 1);
}

TEST(Pyramid, BordersAndCenterLabelsLieOnTheirLayers) {
    const auto chart = makePyramid({1, 1});
    CPyramidChart_setLayerBorder(chart.get(), kWhite, 3);
    // Width 0 on this layer overrides the chart's 3, so layer 0 alone keeps a border.
    CPyramidLayer_setLayerBorder(CPyramidChart_getLayer(chart.get(), 1), -1, 0);
    const TextBox* label = CPyramidLayer_setCenterLabel(chart->getLayer(0), "{label}", kSkipText, -1, -1);
    DrawArea* const picture = chart->makeChart3();
    // The half-width grows from 0 at y = 30 to 80 at y = 270. At y = 210 it is 80 * 180 / 240 =
    // 60, which puts the edge at x = 260.
    EXPECT_EQ(picture->getPixel(260, 210), kWhite);
    EXPECT_EQ(picture->getPixel(200, 270), kWhite);
    // This is the edge of layer 1, whose fill is green; a white border would raise red to 255.
    EXPECT_LT(redOf(picture->getPixel(220, 90)), 128);
    EXPECT_NEAR(label->getLeftX() + label->getWidth() / 2, 200, 1);
    EXPECT_NEAR(label->getTopY() + label->getHeight() / 2, 210, 1);
}

TEST(Pyramid, TranslucentLayersShowTheirBackUnlessSeenSideOn) {
    const auto brightness = [](double elevation) {
        const auto chart = makePyramid({1});
        CPyramidChart_setConeSize(chart.get(), 200, 150, 80, 240);
        CPyramidChart_setLighting(chart.get(), 1, 0, 0, -1);
        CPyramidChart_setViewAngle(chart.get(), elevation, 0, 0);
        chart->getLayer(0)->setColor(toColor(0x80C00000));
        return redOf(chart->makeChart3()->getPixel(205, 150));
    };
    // Side on, one half-transparent wall over black gives 192 / 2 = 96. Tilted, the back shows
    // through the front and adds 48, which makes 144.
    EXPECT_NEAR(brightness(0), 0xC0 / 2, 3);
    EXPECT_NEAR(brightness(10), 0xC0 * 3 / 4, 3);
}

TEST(Pyramid, CrowdedLabelsGiveWayTowardTheTip) {
    for (const bool funnel : {false, true}) {
        // Layers 1 and 2 get about 2.4 of the 240 pixels each, too little for both labels to sit
        // level with their layers.
        const auto chart = makePyramid({50, 1, 1, 50});
        if (funnel) chart->setFunnelSize(200, 150, 80, 240);
        chart->setRightLabel("{value}");
        chart->getLayer(2)->setJoinLineGap(3, 20);
        const TextBox* first = chart->getLayer(1)->setRightLabel();
        const TextBox* second = chart->getLayer(2)->setRightLabel();
        chart->makeChart3();
        // Layer 2 is nearer the tip, which points up in a pyramid and down in a funnel, hence the
        // sign.
        EXPECT_EQ(second->getTopY() - first->getTopY(), (funnel ? 1 : -1) * (first->getHeight() - 1));
        EXPECT_NEAR(first->getLeftX(), 280 + 10 + 3, 1);
        EXPECT_EQ(second->getLeftX(), first->getLeftX() + 10);
        // The point lies right of the body's edge at x = 280, so the hit must come from the label
        // itself.
        EXPECT_EQ(layerMappedAt(chart->getHTMLImageMap("u"), second->getLeftX() + 3, second->getTopY() + 3), 2);
    }
}

TEST(Pyramid, LabelsFollowTheChartUnlessTheyHaveTheirOwn) {
    const auto chart = makePyramid({25, -25, 50});
    const TextBox* style = chart->setLeftLabel("{index} {label} {percent}");
    const TextBox* inherited = chart->getLayer(1)->setLeftLabel();
    // The share is taken of the magnitudes, 100 in all, while the sign is kept; a signed total of
    // 50 would give -50.00.
    EXPECT_STREQ(inherited->getText(), "1 two -25.00");
    EXPECT_STREQ(chart->getLayer(0)->setLeftLabel("{percent|0}")->getText(), "25");
    EXPECT_EQ(chart->getLayer(2)->setLeftLabel("{none}")->getText(), nullptr);

    const int width = inherited->getWidth();
    // Only the size changes, and label boxes handed out earlier must follow it.
    chart->setLeftLabel(kSkipText, kSkipText, 20);
    EXPECT_GT(inherited->getWidth(), width);
    EXPECT_EQ(style->getWidth(), inherited->getWidth());
}

TEST(Pyramid, HasNoImageMapWithoutAPicture) {
    EXPECT_EQ(makePyramid({1})->getHTMLImageMap("u"), nullptr);
    // No data, a total of zero and a radius of 0 each leave nothing to paint, and so nothing to
    // map.
    for (const auto& [data, radius] : {std::pair(Values{}, 80), {{0, kNoValue}, 80}, {{1}, 0}}) {
        const auto chart = makePyramid(data);
        chart->setPyramidSize(200, 150, radius, 240);
        EXPECT_EQ(layerShownAt(*chart, 200, 200), kNoLayer);
        EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    }
}

TEST(Pyramid, LegendAndLayersOutliveTheirData) {
    const auto chart = makePyramid({0, kNoValue, 0});
    LegendBox* const legend = chart->addLegend(0, 0);
    PyramidLayer* const old = chart->getLayer(2);
    chart->makeChart3();
    // The total is zero, yet the percentage must come out as 0.00 and not as the result of 0 / 0.
    EXPECT_THAT(legend->getHTMLImageMap("u", "{label}={percent}"), HasSubstr("three=0.00"));
    EXPECT_EQ(legend->getImageCoor(2, 0, 0), nullptr);

    // The legend follows the new data without another drawing, while the layer pointer taken
    // before stays usable and keeps its label.
    chart->setData(Values{1});
    EXPECT_THAT(legend->getHTMLImageMap("u", "{label}"), testing::Not(HasSubstr("three")));
    EXPECT_STREQ(old->setCenterLabel("{label}")->getText(), "three");
    EXPECT_EQ(chart->getLayer(2), nullptr);
}

TEST(Pyramid, WorksThroughTheFlatFunctions) {
    PyramidChart* const chart = CPyramidChart_create(200, 200, kBlack, kTransparent, 0);
    const double data[] = {1, 3};
    const char* const labels[] = {"a&b"};
    CPyramidChart_setData(chart, data, 2, labels, 1);
    CPyramidLayer_setColor(CPyramidChart_getLayer(chart, 0), 0x000080);
    // The 2 is the blue channel set above, not a layer index: the point lies in layer 0.
    EXPECT_EQ(layerShownAt(*chart, 100, 170), 2);
    EXPECT_THAT(chart->getHTMLImageMap("u"), HasSubstr("index=0&label=a%26b&value=1&percent=25"));
    // The chart is a raw pointer here, with no Owned to release it. EXPECT failures do not return
    // early, so this line is still reached.
    CBaseChart_destroy(PyramidChart2BaseChart(chart));
}

TEST(Pyramid, SurvivesHostileInput) {
    const double numbers[] = {0, 1, -5, 0.3, 90, 1e-300, 1e308, kNoValue, NAN, INFINITY};
    const int integers[] = {0, 1, 2, -3, 80, INT_MAX, INT_MIN};
    // The fixed seed repeats the same sequence on every run. Which argument of a call gets which
    // number may still differ between compilers, as C++ leaves the order of evaluating arguments
    // open.
    std::mt19937 random(1);
    const auto number = [&] { return numbers[random() % std::size(numbers)]; };
    const auto integer = [&] { return integers[random() % std::size(integers)]; };
    for (int round = 0; round < 60; ++round) {
        const auto chart = makePyramid({number(), number(), number()});
        if (round % 2 != 0) chart->setFunnelSize(integer(), integer(), integer(), integer(), number(), number());
        if (round % 3 == 0) chart->setViewAngle(number(), number(), number());
        if (round % 5 == 0) chart->setLighting(number(), number(), number(), number());
        chart->setPyramidSides(round == 0 ? INT_MIN : round % 9 - 4);
        chart->getLayer(0)->setLayerGap(number());
        chart->getLayer(1)->setColor(0x40FF0000);
        chart->setLayerBorder(kWhite, round % 3);
        chart->setJoinLineGap(integer(), integer(), integer());
        chart->setCenterLabel("{percent}");
        chart->setLeftLabel("{label}");
        chart->setRightLabel("{value}");
        chart->makeChart3()->getPixel(0, 0);
        chart->getHTMLImageMap("u");
        chart->setData(Values{1});
        // New data makes the earlier drawing stale, so the map has to be gone until the next
        // makeChart3.
        EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    }
}

}  // namespace
}  // namespace plotwerk
