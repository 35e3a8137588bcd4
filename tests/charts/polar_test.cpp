/*
 * Checks polar charts: the angular axis, radial zones and marks, layers with their symbols, labels
 * and hot spots, spline curves, and the size of the output for vast or dense grids. Many tests
 * take a chart from makePolar, where a radial unit is one pixel and an angular value is its angle
 * in degrees, and then read pixels through colorAt or image map fields through fieldAt. The grid
 * tests near the end mostly measure text output or count pieces in it, since a picture does not
 * show how much was drawn.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <climits>
#include <random>

#include "axis/axis.h"
#include "axis/mark.h"
#include "axis/polar/polar_grid.h"
#include "base/alignment.h"
#include "base/ownership.h"
#include "chart/legend_box.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_spline.h"
#include "draw/draw_area.h"
#include "layers/line/spline_geometry.h"
#include "plotwerk/chart.h"
#include "plotwerk/polar_chart.h"
#include "support/outputs.h"
#include "support/system.h"
#include "text/box/text_box.h"
#include "viewer/image_map_handler.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Values = std::vector<double>;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;
constexpr int kSquareSymbol = 1;

/// No grid and no radial axis to be seen, and one pixel for each radial unit about (150, 150).
Owned<PolarChart> makePolar(double angularStep = 90) {
    Owned<PolarChart> chart(PolarChart::create(300, 300, kWhite));
    chart->setPlotArea(150, 150, 100);
    chart->setGridColor(kTransparent, 0, kTransparent, 0);
    chart->radialAxis()->setLinearScale(0, 100, 25);
    chart->radialAxis()->setColors(kTransparent, kTransparent);
    // With the axis and its labels transparent, the sampled pixels show what a test adds; a
    // visible tick label could cover a point near the axis.
    chart->radialAxis()->setLabelStyle("", 8, kTransparent)->setBackground(kTransparent, kTransparent);
    chart->angularAxis()->setLinearScale(0, 360, angularStep);
    return chart;
}

int colorAt(PolarChart& chart, double r, double a) {
    // Drawing comes first because it lays the chart out, and the coordinates below depend on that
    // layout. Each call draws again, so one chart can be sampled many times.
    DrawArea* const picture = chart.makeChart3();
    return picture->getPixel(chart.getXCoor(r, a), chart.getYCoor(r, a));
}

std::string fieldAt(const char* map, int x, int y, const char* key) {
    const Owned<ImageMapHandler> handler(ImageMapHandler::create(map));
    // getValue takes no position: it reads from the area that getHotSpot has just found, so the
    // order of the two calls matters. A point outside every area gives "no area", which none of
    // the expected values equals.
    return handler->getHotSpot(x, y) != 0 ? handler->getValue(key) : "no area";
}

TEST(AngularAxis, FollowsStartAngleAndDirection) {
    const auto chart = makePolar();
    chart->layout();
    EXPECT_EQ(chart->getXCoor(40, 90), 190);
    EXPECT_EQ(chart->getYCoor(40, 180), 190);
    chart->setStartAngle(30, false);
    // Counterclockwise from 30, the value 90 lies at 30 - 90 = -60, that is 300 degrees. On the
    // scale from 360 down to 0 the same value is 270 degrees along, at 30 - 270 = -240, or 120.
    // Both changes take effect without another layout.
    EXPECT_EQ(chart->angularAxis()->getCoor(90), 300);
    chart->angularAxis()->setLinearScale(360, 0, kNoValue);
    EXPECT_EQ(chart->angularAxis()->getCoor(90), 120);
    EXPECT_FALSE(chart->angularAxis()->isReversed());
}

TEST(AngularAxis, MakesABoundedNumberOfTicks) {
    const auto chart = makePolar();
    AngularAxis& axis = *chart->angularAxis();
    axis.setLinearScale(0, 360, 180, 60);
    EXPECT_THAT(axis.getTickValues(false, false).toVector(), ElementsAre(0, 180));
    // 360 is left out because it falls on the same spoke as 0.
    EXPECT_THAT(axis.getTicks().toVector(), ElementsAre(0, 60, 120, 180, 240, 300));
    axis.setLinearScale(0, 1, 0);
    // A step of zero would never reach the end of the scale; the axis settles for 2000 ticks.
    EXPECT_EQ(axis.getTicks().size(), 2000);
    // Doubles near 1e17 lie 16 apart, so adding 1 changes nothing, and the scale holds just two
    // distinct values, its ends.
    axis.setLinearScale(1e17, 1e17 + 16, 1, 1e-9);
    EXPECT_LE(axis.getTicks().size(), 2);
    // Minor steps of 1 would make a million ticks here, and about a hundredth of that is the most
    // allowed.
    axis.setLinearScale(0, 1e6, 1e9, 1);
    EXPECT_LE(axis.getTicks().size(), 10001);
}

TEST(AngularAxis, ReadsTheMarkersOfLabels) {
    const auto chart = makePolar();
    AngularAxis& axis = *chart->angularAxis();
    // A plain label gives a full tick. A leading "-" or "~" is dropped and leaves a tick that
    // getTickValues omits, a doubled "~" or an empty label gives no tick, and a backslash keeps
    // the next character as text. "^" takes the format given to setText, so index 6 shows "6!",
    // while the other labels ignore that format. In the last label the hyphen is the marker and
    // "~f" the text.
    const char* const labels[] = {"a", "-b", "~c", "~~d", "", "\\-e", "^", "-\\~f"};
    axis.setLabels(labels)->setText("{value}!");
    EXPECT_THAT(axis.getTickValues(false, false).toVector(), ElementsAre(0, 5, 6));
    EXPECT_THAT(axis.getTicks().toVector(), ElementsAre(0, 1, 2, 5, 6, 7));
    const char* const shown[] = {"a", "b", "c", "d", "", "-e", "6!", "~f"};
    for (int i = 0; i < countOf(shown); ++i) EXPECT_STREQ(axis.getFormattedLabel(i), shown[i]);
    EXPECT_EQ(axis.getLabel(NAN), nullptr);

    // Numbers are not searched for markers: -1 keeps its sign and its full tick. The missing
    // number gets no tick.
    axis.setLabels2(Values{-1, kNoValue, 2});
    EXPECT_THAT(axis.getTickValues(false, false).toVector(), ElementsAre(0, 2));
    EXPECT_STREQ(axis.getFormattedLabel(0), "-1");
}

TEST(AngularAxis, PaintsZonesAcrossTheStartInEveryKindOfGrid) {
    for (const double step : {45, 180, 360}) {
        for (const bool clockwise : {true, false}) {
            SCOPED_TRACE(testing::Message() << step << ' ' << clockwise);
            const auto chart = makePolar(step);
            chart->setStartAngle(20, clockwise);
            // The ends are reduced by whole turns: 750 - 720 = 30, so the zone runs from 330
            // through 0 to 30 and not round the whole disc. An outer radius of kNoValue leaves it
            // open to the rim.
            chart->angularAxis()->addZone(-30, 750, 50, kNoValue, kRed);
            // Ends exactly one turn apart mean the full circle, not an empty zone.
            chart->angularAxis()->addZone(10, 370, 20, 30, kBlue);
            // A zone with an infinite end paints nothing; otherwise black would show in the pixels
            // below.
            chart->angularAxis()->addZone2(0, INFINITY, kBlack);
            for (const double inside : {340, 0, 20}) EXPECT_EQ(colorAt(*chart, 80, inside), kRed);
            for (const double outside : {320, 40, 180}) EXPECT_EQ(colorAt(*chart, 80, outside), kWhite);
            EXPECT_EQ(colorAt(*chart, 40, 0), kWhite);
            EXPECT_EQ(colorAt(*chart, 24, 180), kBlue);
            // Eight spokes make a polygon whose edge near 22 degrees is about 100 * cos 22.5 = 92
            // out, so 97 lies outside it. One or two spokes cannot form a polygon; the grid is
            // then round, and 97 is still inside.
            EXPECT_EQ(colorAt(*chart, 97, 22), step == 45 ? kWhite : kRed);
        }
    }
}

TEST(AngularAxis, MapsSegmentsAndLabels) {
    const auto chart = makePolar();
    chart->makeChart3();
    AngularAxis& axis = *chart->angularAxis();
    // (221, 221) is 71 right of the centre and 71 below it, so about 100 out at 135 degrees.
    EXPECT_EQ(fieldAt(axis.getAxisImageMap(4, 20, "u"), 221, 221, "value"), "135");
    // The values fit segments counted for each 90 degree step of the scale: four to a step put an
    // area on 135, one to a step puts areas on the ticks themselves. The offset of 10 moves the
    // rim point at x = 50 to 60.
    EXPECT_EQ(fieldAt(axis.getAxisImageMap(1, 20, "u", "", "", 10, 0), 60, 150, "value"), "270");
    EXPECT_STREQ(axis.getAxisImageMap(INT_MAX, 20, "u"), "");
    EXPECT_EQ(fieldAt(axis.getHTMLImageMap("u"), 265, 150, "label"), "90");
    EXPECT_EQ(fieldAt(axis.getHTMLImageMap("u"), 150, 265, "label"), "180");
    EXPECT_EQ(axis.getHTMLImageMap("{disable}"), nullptr);
}

TEST(Polar, AlternatesItsBackground) {
    const auto rings = makePolar();
    rings->setPlotAreaBg(kRed, kBlue);
    EXPECT_EQ(colorAt(*rings, 12, 90), kRed);
    EXPECT_EQ(colorAt(*rings, 37, 90), kBlue);
    // With four spokes the polygon's edge at 45 degrees is 100 * cos 45 = 71 out, so 90 is off the
    // plot area.
    EXPECT_EQ(colorAt(*rings, 90, 45), kWhite);

    for (const bool polygon : {true, false}) {
        const auto sectors = makePolar();
        sectors->setGridStyle(polygon);
        sectors->setStartAngle(0, false);
        sectors->setPlotAreaBg(kRed, kBlue, false);
        EXPECT_EQ(colorAt(*sectors, 50, 45), kRed);
        // The sectors are 90 degrees wide, so 45 falls in the first and 315 in the fourth, which
        // has the second colour.
        EXPECT_EQ(colorAt(*sectors, 50, 315), kBlue);
    }
}

TEST(Polar, PaintsRadialZonesAndMarksOnTheirSideOfTheLayers) {
    const auto chart = makePolar();
    chart->setGridStyle(false);
    chart->addAreaLayer(Values{70, 70, 70, 70}, kBlack)->setAngles(Values{0, 90, 180, 270});
    // The end far beyond the scale is cut off at the rim: radius 90 turns red, but 105 stays
    // white.
    chart->radialAxis()->addZone(80, 1e12, kRed);
    for (const int value : {20, 40}) {
        Mark* const mark = chart->radialAxis()->addMark(value, kBlue);
        mark->setLineWidth(5);
        mark->setDrawOnTop(value == 40);
    }
    EXPECT_EQ(colorAt(*chart, 90, 45), kRed);
    EXPECT_EQ(colorAt(*chart, 105, 45), kWhite);
    // The area reaches radius 70 at this angle, so it hides the mark at 20 and lies under the one
    // at 40, which is drawn on top.
    EXPECT_EQ(colorAt(*chart, 20, 90), kBlack);
    EXPECT_EQ(colorAt(*chart, 40, 90), kBlue);
}

TEST(Polar, ScalesFromZeroToTheLargestMagnitude) {
    const Owned<PolarChart> chart(PolarChart::create(300, 300));
    PolarLayer* const layer = chart->addLineLayer(Values{-100, 92, NAN, INFINITY});
    chart->layout();
    // Radii count by magnitude: -100 becomes 100, which leaves 92 as the smallest. The non-finite
    // values are skipped.
    EXPECT_EQ(layer->getMinR(), 92);
    EXPECT_EQ(chart->radialAxis()->getMinValue(), 0);
    EXPECT_EQ(chart->radialAxis()->getMaxValue(), 100);
}

TEST(PolarLayer, BridgesMissingPointsInTheGapColor) {
    struct Case {
        Values radii;
        bool closed;
        double angle;
        int color;
    };
    const Case cases[] = {{{80, 80, 80, 80}, true, 315, kRed},
                          {{80, 80, 80, 80}, false, 315, kWhite},
                          {{80, NAN, 80, 80}, true, 315, kRed},
                          {{80, 80, 80, 80, kNoValue}, true, 315, kBlue}};
    for (const auto& [radii, closed, angle, color] : cases) {
        const auto chart = makePolar();
        PolarLineLayer* const layer = chart->addLineLayer(radii, kRed);
        layer->setAngles(Values{0, 90, 180, 270, 300});
        layer->setLineWidth(5);
        layer->setGapColor(kBlue, 5);
        layer->setCloseLoop(closed);
        // A straight line between points 90 degrees apart at radius 80 has its middle at 80 * cos
        // 45 = 57, which is where the closing line from 270 to 0 is sampled. When the point at 300
        // is missing, that line bridges a gap and turns blue. With four radii the fifth angle goes
        // unused.
        EXPECT_EQ(colorAt(*chart, 57, angle), color);
        // Without the point at 90, the bridge from 0 to 180 runs straight through the centre.
        EXPECT_EQ(colorAt(*chart, 0, 0), std::isnan(radii[1]) ? kBlue : kWhite);
    }
}

TEST(PolarLayer, SplinesBulgeBetweenTheirPointsInBoundedSteps) {
    constexpr Size kPage{300, 300};
    const std::vector<XYPoint> square = {{0, 0}, {8, 0, true}, {8, 8}, {0, 8}};
    const std::vector<XYPoint> loop = loopSpline(square, 0, true, kPage);
    // Four sides of 8 pixels with a step every two pixels. The open curve below has three sides
    // and its final point, 3 * 4 + 1 = 13.
    ASSERT_EQ(loop.size(), 16u);
    // The middle of a side from b to c, with neighbours a and d, is (9 * (b + c) - a - d) / 16.
    // Here y is 0 for b and c and 8 for a and d, giving -1. A tension of 1 keeps the side
    // straight, at y = 0.
    EXPECT_EQ(loop[2].position(), (PointF{4, -1}));
    // The gap after the second corner shows on the last step of its own side, index 7, and does
    // not spill into the sides before and after.
    EXPECT_TRUE(!loop[3].gapAfter && loop[7].gapAfter && !loop[8].gapAfter);
    EXPECT_EQ(loopSpline(square, 1, false, kPage).size(), 13u);
    EXPECT_EQ(loopSpline(square, 1, false, kPage)[2].position(), (PointF{4, 0}));
    EXPECT_TRUE(loopSpline({{0, 0}, {8, 0}}, 0, true, kPage).empty());
    // Up to 4096 steps for each of the two long sides, and a single one for the side of length 1.
    EXPECT_LE(loopSpline({{0, 0}, {1e12, 0}, {0, 1}}, 0, true, kPage).size(), 2 * 4096u + 1);
}

TEST(PolarLayer, SplinesRoundAVastDiscStepOnlyWhatCanShow) {
    // Many points a page of billions of pixels apart share out a bounded number of steps alike.
    std::vector<XYPoint> far;
    for (int i = 0; i < 1000; ++i) far.push_back({i % 2 * 1e9, i * 1e6});
    const std::vector<XYPoint> shared = loopSpline(far, 0, true, {INT_MAX, INT_MAX});
    EXPECT_EQ(shared.size(), 1000u * (kMostSplinePoints / 1000));
    // Each segment starts with its input point, so point 1 stands exactly one share of steps
    // along.
    EXPECT_EQ(shared[kMostSplinePoints / 1000].position(), far[1].position());

    // Off a small page, the segments stay straight, and the one across the page keeps a step every two pixels.
    std::vector<XYPoint> zigzag;
    for (int i = 0; i < 20'000; ++i) zigzag.push_back({1e7 + i % 2 * 1e6, i * 1e3});
    zigzag[10'000] = {100, 100};
    zigzag[10'001] = {300, 100};
    const std::vector<XYPoint> curve = loopSpline(zigzag, 0, true, {400, 400});
    // Three segments touch the page, the one across it and its two neighbours, and each may take
    // up to 4096 steps. The others add one point each.
    EXPECT_LT(curve.size(), zigzag.size() + 3 * 4096);
    const auto at = [&](PointF point) {
        return std::find_if(curve.begin(), curve.end(), [&](const XYPoint& p) { return p.position() == point; });
    };
    // 200 pixels at a step every two pixels. The search compares exactly, so the curve has to pass
    // through its input points unrounded.
    EXPECT_EQ(at({300, 100}) - at({100, 100}), 100);
}

TEST(PolarLayer, SizesHotSpotsLikeSymbols) {
    struct Case {
        double size;
        ScaleType scale;
        const char* coords;
    };
    // The symbol's centre is (155, 100) after its offset. One radial unit is one pixel, so 30
    // units span 140 to 170. A size of 0 draws no symbol but keeps a hot spot 10 pixels wide, and
    // NAN or a missing size falls back to the symbol's own 7.
    const Case cases[] = {{20, kPixelScale, "145,90,165,110"},       {30, kRadialAxisScale, "140,85,170,115"},
                          {10, kAngularAxisScale, "150,95,160,105"}, {0, kPixelScale, "145,95,155,105"},
                          {NAN, kPixelScale, "152,97,159,104"},      {kNoValue, kRadialAxisScale, "152,97,159,104"}};
    for (const auto& [size, scale, coords] : cases) {
        const auto chart = makePolar();
        PolarLayer* const layer = chart->addLineLayer(Values{50, kNoValue}, kRed);
        layer->setDataSymbol(kSquareSymbol, 7);
        layer->setSymbolOffset(5, 0);
        layer->setSymbolScale(Values{size}, scale);
        EXPECT_EQ(chart->makeChart3()->getPixel(155, 100), size == 0 ? kWhite : kRed);
        EXPECT_THAT(layer->getImageCoor(0), HasSubstr(coords));
        // Before the first point, a point without a value, and past the last point: each gives
        // null, not an empty string.
        for (const int missing : {-1, 1, 2}) EXPECT_EQ(layer->getImageCoor(missing), nullptr);
    }
}

TEST(PolarLayer, DataLabelsTouchTheSymbolOnTheSideOfTheirAlignment) {
    // The symbol reaches 15 pixels each way from (150, 100).
    const Point above{150, 80}, below{150, 120}, right{170, 100}, left{130, 100};
    for (const auto& [alignment, place] :
         {std::pair<int, Point>{kBottomCenter, above}, {kTopCenter, below}, {kLeft, right}, {kRight, left}}) {
        const auto chart = makePolar();
        // Two points make no spline loop, so no curve runs from (150, 100) down to (150, 200) and
        // through the point below, which has to stay white for the other alignments.
        PolarLayer* const layer = chart->addSplineLineLayer(Values{50, 50}, kRed);
        layer->setAngles(Values{0, 180});
        layer->setDataSymbol(kSquareSymbol, 31);
        TextBox* const label = CPolarLayer_addCustomDataLabel(layer, 0, "{value}", "", 8, kBlue, 0);
        label->setBackground(kBlue);
        label->setAlignment(alignment);
        for (const Point point : {above, below, right, left}) {
            EXPECT_EQ(chart->makeChart3()->getPixel(point.x, point.y), point == place ? kBlue : kWhite) << alignment;
        }
    }
}

TEST(PolarLayer, FillsTemplatesAndJoinsImageMaps) {
    const auto chart = makePolar();
    EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    const char* const extra[] = {"p", "q"};
    chart->addExtraField(extra);
    chart->addLegend(0, 0);
    chart->addLineLayer(Values{1}, kRed, "off")->setHTMLImageMap("{disable}");
    chart->addAreaLayer(Values{40, 60}, kRed, "a&b")->setAngles(Values{0, 90});
    chart->makeChart3();

    const std::string map = chart->getHTMLImageMap("u", "", "t='{i} {value0} {z} {field0} {dsField0}'");
    // {value0} is the value of point 0, whichever point the area belongs to, so it gives 40 in the
    // area of point 1. The unset {z} gives 0, and both field names pick the extra text at index 1.
    EXPECT_THAT(map, HasSubstr("t='1 40 0 q q' href=\"u?x=90&label=90&name=a%26b&value=60"));
    EXPECT_THAT(map, Not(HasSubstr("off")));
    // Disabling a layer's image map leaves its legend key clickable.
    EXPECT_THAT(chart->getLegend()->getHTMLImageMap("u", "n={name}"), HasSubstr("n=off"));

    // An index past the end sets the standard, and negative indexes must come out the same instead
    // of reading before the first value.
    const std::string missing = chart->getHTMLImageMap("u", "{value9}");
    EXPECT_EQ(chart->getHTMLImageMap("u", "{value-5}"), missing);
    EXPECT_EQ(chart->getHTMLImageMap("u", "{value-1}"), missing);
}

TEST(PolarLayer, DrawsArrowsByScaleAndAlignment) {
    struct Case {
        double length;
        double direction;
        int scale;
        int alignment;
        Point on;
        Point off;
    };
    // The point lies at (150, 100).
    const Case cases[] = {{40, 90, kPixelScale, kBottomCenter, {175, 100}, {140, 100}},
                          {-40, 90, kRadialAxisScale, kBottomCenter, {125, 100}, {160, 100}},
                          {40, 90, kPixelScale, kTopCenter, {115, 100}, {160, 100}},
                          {50, 180, kEndPoints, kBottomCenter, {150, 180}, {150, 210}}};
    for (const Case& c : cases) {
        const auto chart = makePolar();
        PolarVectorLayer* const layer =
            chart->addVectorLayer(Values{50}, {}, Values{c.length}, Values{c.direction}, c.scale, kRed);
        layer->setLineWidth(3);
        layer->setArrowAlignment(c.alignment);
        EXPECT_EQ(chart->makeChart3()->getPixel(c.on.x, c.on.y), kRed);
        EXPECT_EQ(chart->makeChart3()->getPixel(c.off.x, c.off.y), kWhite);
    }
}

TEST(Polar, WorksThroughTheFlatFunctions) {
    PolarChart* const chart = CPolarChart_create(300, 200, kWhite, kTransparent, 0);
    const double radii[] = {5, 5, 5};
    const char* const labels[] = {"a", "b", "c"};
    CAngularAxis_setLabels(CPolarChart_angularAxis(chart), labels, 3);
    PolarAreaLayer* const area =
        PolarSplineAreaLayer2PolarAreaLayer(CPolarChart_addSplineAreaLayer(chart, radii, 3, kRed, ""));
    PolarVectorLayer* const arrows =
        CPolarChart_addVectorLayer(chart, radii, 3, nullptr, 0, nullptr, 0, nullptr, 0, kEndPoints, -1, "");
    // Null arrays with a count of 0 leave angles, lengths and directions to defaults, and the map
    // below still reports a direction and a length.
    CPolarChart_setGridStyle(chart, true, false);
    // Angle 1.5 lies halfway between the labels at 1 and 2. Even a straight edge there would be 5
    // * cos 60 = 2.5 out, so radius 1.5 is inside the area.
    EXPECT_EQ(colorAt(*chart, 1.5, 1.5), kRed);
    EXPECT_THAT(CPolarLayer_getHTMLImageMap(PolarAreaLayer2PolarLayer(area), "u", "", "", 0, 0), HasSubstr("label=c"));
    EXPECT_THAT(CPolarLayer_getHTMLImageMap(PolarVectorLayer2PolarLayer(arrows), "u", "", "", 0, 0),
                HasSubstr("dir=2&len=5"));
    CBaseChart_destroy(PolarChart2BaseChart(chart));
}

TEST(Polar, KeepsItsTiledBackgroundSmallOnAPageTooLargeForPixels) {
    const Owned<DrawArea> image(DrawArea::create());
    image->setSize(4, 4, kRed);
    const std::string file = test::writeScratchFile("wallpaper.png", test::textOf(image->outPNG()));
    enum Background { kPlain, kWallpaper, kTiledImage };
    const auto output = [&](int width, Background background, int format) {
        const Owned<PolarChart> chart(PolarChart::create(width, 19, kWhite));
        if (background == kWallpaper) chart->setWallpaper(file.c_str());
        if (background == kTiledImage) chart->setBgImage(file.c_str(), 0);
        return test::textOf(chart->makeChart(format));
    };
    const auto useCount = [](const std::string& svg) { return test::occurrences(svg, "<use"); };
    for (const Background background : {kWallpaper, kTiledImage}) {
        SCOPED_TRACE(background);
        // A page of 40 by 19 takes 10 by 5 tiles of 4 pixels, with the last row cut off. The plain
        // chart's count is subtracted because it may hold such elements of its own.
        EXPECT_EQ(useCount(output(40, background, kSvgOutput)) - useCount(output(40, kPlain, kSvgOutput)), 10 * 5);
        for (const int format : {kPdfOutput, kSvgOutput, kDisplayListOutput}) {
            SCOPED_TRACE(format);
            const std::string vast = output(INT_MAX - 1, background, format);
            EXPECT_GT(vast.size(), 0u);
            EXPECT_LT(vast.size(), 65'536u);
        }
        // The tiles are there, as one pattern.
        EXPECT_EQ(test::occurrences(output(INT_MAX - 1, background, kSvgOutput), "<pattern"), 1);
        EXPECT_THAT(output(INT_MAX - 1, background, kPdfOutput), HasSubstr("/PatternType 1 /PaintType 1"));
        EXPECT_THAT(output(INT_MAX - 1, background, kDisplayListOutput), HasSubstr("\nTiles("));
        // A page this wide cannot be turned into pixels, so the PNG comes back empty.
        EXPECT_EQ(output(INT_MAX - 1, background, kPngOutput), "");
    }
}

/// A disc a billion pixels across on a page 120 pixels tall draws its rings only as far as can show.
TEST(Polar, RingsAVastDiscOnlyNearThePage) {
    const auto output = [](int radius, bool polygon, int format) {
        const Owned<PolarChart> chart(PolarChart::create(160, 120, kWhite));
        chart->setPlotArea(80, 60, radius, kWhite, kBlack, 1);
        chart->setPlotAreaBg(kRed, kBlue);
        chart->setGridStyle(polygon);
        chart->addLineLayer(Values{3, 5, 4, 8});
        return test::textOf(chart->makeChart(format));
    };
    for (const bool polygon : {true, false}) {
        for (const int format : {kSvgOutput, kDisplayListOutput}) {
            SCOPED_TRACE(testing::Message() << polygon << " " << format);
            // The larger disc is over 200,000 times as wide, yet its output has to stay below
            // twice the size.
            EXPECT_LT(output(1 << 30, polygon, format).size(), 2 * output(5000, polygon, format).size());
        }
    }
}

/// A vast radial axis is never fitted to the page, so its rings keep the spacing asked for wherever they cross it.
TEST(Polar, RingsAVastDiscAtTheSpacingOfItsRadius) {
    for (const int radius : {12'000, 1 << 30}) {
        const Owned<PolarChart> chart(PolarChart::create(160, 120, kWhite));
        // With the centre as far down as the radius, the rim touches the top of the page, and a
        // narrow strip of the disc's upper end is what shows.
        chart->setPlotArea(80, radius, radius, kWhite, kBlack, 1);
        chart->addLineLayer(Values{3, 5, 4, 8});
        chart->makeChart3();
        const IntArray coors = chart->radialAxis()->getTickCoors(false);
        // Stops the test here if there are too few ticks, since the next line reads the second
        // one.
        ASSERT_GE(coors.size(), 2) << radius;
        EXPECT_LE(std::abs(coors[1] - coors[0]), 125) << radius;  // The widest spacing rounded up to a nice step.
    }
}

/// Around a centre a million pixels below the page, the polygon grid and its bands draw only their pieces near it.
TEST(Polar, DrawsAPolygonGridAroundAFarCentreOnlyNearThePage) {
    const auto output = [](int centerY, int format) {
        const Owned<PolarChart> chart(PolarChart::create(160, 120, kWhite));
        // The radius is 40 more than the centre's depth, so the rim lies above the page. At a
        // depth of a million, a hundred rings are about 10,000 pixels apart, and at most one can
        // cross a page 120 pixels tall; at a depth of 60 they are one pixel apart and fill it.
        chart->setPlotArea(80, centerY, centerY + 40, kWhite, kBlack, 1);
        chart->setPlotAreaBg(kRed, kBlue, true);
        chart->setGridStyle(true);
        chart->angularAxis()->setLinearScale(0, 360, 1);
        chart->radialAxis()->setLinearScale(0, 100, 1);
        return test::textOf(chart->makeChart(format));
    };
    for (const int format : {kSvgOutput, kDisplayListOutput}) {
        SCOPED_TRACE(format);
        EXPECT_LT(output(1'000'000, format).size(), output(60, format).size() / 4);
    }
}

/// Five thousand rings on a disc 50 pixels across fall a hundred to each pixel radius. With 72 spokes the polygon grid
/// is dense, and it and its bands draw as much as the 51 rings that can be told apart; with 12 spokes, or as circles,
/// it is drawn in full, each ring on its own.
TEST(Polar, DrawsRingsCloserThanAPixelOncePerRadiusInADenseGrid) {
    const auto output = [](double ringStep, double spokeStep, bool polygon, int format) {
        const Owned<PolarChart> chart(PolarChart::create(160, 120, kWhite));
        chart->setPlotArea(80, 60, 50, kWhite, kBlack, 1);
        chart->setPlotAreaBg(kRed, kBlue, true);
        chart->setGridStyle(polygon);
        chart->setGridColor(kBlack, 1, kBlack, 1);
        chart->angularAxis()->setLinearScale(0, 360, spokeStep);
        chart->radialAxis()->setLinearScale(0, 5000, ringStep);
        // Ticks and labels drawn in step with ringStep would upset the equal counts expected
        // below.
        chart->radialAxis()->setColors(kTransparent, kTransparent);
        chart->radialAxis()->setLabelStyle("", 8, kTransparent)->setBackground(kTransparent, kTransparent);
        return test::textOf(chart->makeChart(format));
    };
    for (const auto& formatAndPiece : {std::pair{kDisplayListOutput, "\n"}, {kSvgOutput, "<"}}) {
        // Plain variables, because a lambda cannot capture structured bindings before C++20.
        const int format = formatAndPiece.first;
        const char* const piece = formatAndPiece.second;
        SCOPED_TRACE(format);
        const auto pieces = [&output, format, piece](double ringStep, double spokeStep, bool polygon) {
            return test::occurrences(output(ringStep, spokeStep, polygon, format), piece);
        };
        EXPECT_EQ(pieces(1, 5, true), pieces(100, 5, true));
        // Steps of 10 make 500 rings against 50 for steps of 100. At one piece or more for each
        // ring, a surplus above 400 shows that rings sharing a pixel are not merged here.
        EXPECT_GT(pieces(10, 30, true), pieces(100, 30, true) + 400);
        // Circles are one piece each, so a circular grid is never dense.
        EXPECT_GT(pieces(1, 5, false), pieces(100, 5, false) + 4000);
    }
}

/// A polygon grid of thousands of pieces on a plot area far larger than a 160 x 120 page, centred on it: a grid of
/// ordinary size draws every band within reach of the page, and a grid past the budget draws the bands out to about
/// the farthest corner, 100 pixels out, with all those inside the page.
TEST(Polar, DrawsTheBandsOfAVastDenseGridOnlyWhereTheyCanShow) {
    struct Grid {
        int radius;
        double ringStep;  ///< Along a scale from 0 to half the radius, two pixels to the unit.
        double spokeStep;
        int zoneCount;  ///< Radial zones five units wide from the centre, besides the bands.
        bool isReversed = false;
    };
    const auto shapes = [](const Grid& grid) {
        const Owned<PolarChart> chart(PolarChart::create(160, 120, kWhite));
        chart->setPlotArea(80, 60, grid.radius, kWhite, kBlack, 1);
        // With zones the bands turn transparent, so the shapes counted come from the zones alone.
        chart->setPlotAreaBg(grid.zoneCount > 0 ? kTransparent : kRed, grid.zoneCount > 0 ? kTransparent : kBlue);
        chart->setGridStyle(true);
        chart->angularAxis()->setLinearScale(0, 360, grid.spokeStep);
        chart->radialAxis()->setLinearScale(0, grid.radius / 2, grid.ringStep);
        chart->radialAxis()->setReverse(grid.isReversed);
        for (int i = 0; i < grid.zoneCount; ++i) chart->radialAxis()->addZone(5 * i, 5 * i + 5, kRed);
        return test::occurrences(test::textOf(chart->makeChart(kDisplayListOutput)), "\nShape(");
    };
    // Bands as far as 500 pixels off the page, 20 rings by 36 spokes.
    EXPECT_EQ(shapes({600, 15, 10, 0}), 20 * 36);
    // A thousand rings by 360 spokes: the 30 bands inside the page, and no more than the 51 that reach its corners.
    EXPECT_GE(shapes({2000, 1, 1, 0}), 30 * 360);
    // Rings are two pixels apart: the nearest page edge, 60 pixels out, takes 30 bands, and a
    // corner, 100 out, takes 50 and one more on the boundary. For the zones ten pixels wide below,
    // the same distances give 6 and 10 + 1.
    EXPECT_LE(shapes({2000, 1, 1, 0}), 51 * 360);
    // The same with the rings running inwards.
    EXPECT_EQ(shapes({2000, 1, 1, 0, true}), shapes({2000, 1, 1, 0}));
    // Two hundred radial zones ten pixels wide: no more than the 11 that reach the corners.
    EXPECT_GE(shapes({2000, 1, 1, 200}), 6 * 360);
    EXPECT_LE(shapes({2000, 1, 1, 200}), 11 * 360);
    // Circles are one piece each, however many.
    EXPECT_EQ(gridReach(1 << 20, 2), kOffSurfaceReach);
    // The third spoke turns circles into polygons, and a million rings of them are past the
    // budget, so the other reach applies.
    EXPECT_EQ(gridReach(1 << 20, 3), kSmoothingReach);
}

/// A reversed scale from 0 to 100 in steps of 30 has no ring at the centre, and round a small page its innermost ring
/// lies 10,000 pixels out, far off the page; the page lies inside it, where no band runs.
TEST(Polar, LeavesTheCentreBareWhenFarRingsAreLeftOut) {
    const Owned<PolarChart> chart(PolarChart::create(250, 250, kWhite));
    chart->setPlotArea(125, 125, 100000, kWhite, kTransparent);
    chart->setPlotAreaBg(kRed, kBlue, true);
    chart->radialAxis()->setLinearScale(0, 100, 30);
    chart->radialAxis()->setReverse();
    // A band filled from the centre to the nearest ring would cover this pixel in red or blue.
    EXPECT_EQ(chart->makeChart3()->getPixel(60, 30), kWhite);
}

TEST(Polar, SurvivesHostileInput) {
    const double numbers[] = {0, 1, -5, 50, 360, 1e-300, 1e17, -1e300, kNoValue, NAN, INFINITY};
    const int integers[] = {0, 1, -1, 3, 80, INT_MAX, INT_MIN};
    std::mt19937 random(1);
    const auto number = [&] { return numbers[random() % std::size(numbers)]; };
    const auto integer = [&] { return integers[random() % std::size(integers)]; };
    const auto values = [&] { return Values{number(), number(), number(), number()}; };
    // Sixty rounds make one full cycle of the conditions on 2, 3, 4 and 5, so each combination of
    // them that can occur comes up once. Apart from the two null checks at the end, a round passes
    // by getting through.
    for (int round = 0; round < 60; ++round) {
        const auto chart = makePolar();
        if (round % 2 != 0) chart->setPlotArea(integer(), integer(), integer(), kRed, kBlue, integer());
        if (round % 3 == 0) chart->angularAxis()->setLinearScale(number(), number(), kNoValue);
        if (round % 4 == 0) chart->radialAxis()->setAutoScale(0, 0, 1);
        if (round % 5 == 0) chart->setStartAngle(number());
        chart->setGridStyle(round % 7 < 4);
        chart->angularAxis()->addZone(number(), number(), number(), number(), kRed);
        chart->radialAxis()->addZone(number(), number(), kBlue);
        PolarLayer* const layers[] = {chart->addSplineAreaLayer(values()), chart->addLineLayer(values()),
                                      chart->addVectorLayer(values(), {}, values(), values(), integer())};
        for (PolarLayer* layer : layers) {
            layer->setAngles(values());
            layer->setDataSymbol(kSquareSymbol);
            layer->setSymbolScale(values(), static_cast<ScaleType>(round % 3));
            layer->setSymbolOffset(integer(), integer());
            layer->setDataLabelFormat("{value} {label}");
        }
        chart->layout();
        // The data shrink to one value after the layout, so drawing must not rely on anything
        // worked out for the four earlier points.
        layers[round % 3]->setData(Values{number()});
        chart->makeChart3()->getPixel(0, 0);
        // A chart with layers gives a string even if no point can be shown; null is what a chart
        // without layers returns.
        EXPECT_NE(chart->getHTMLImageMap("u"), nullptr);
        EXPECT_NE(chart->angularAxis()->getAxisImageMap(integer(), integer(), "u"), nullptr);
    }
}

}  // namespace
}  // namespace plotwerk
