/*
 * Builds small charts with line, spline, step, scatter and inter-line layers and checks the pixels
 * they paint, the hot spots they report and the points they lay out. Most charts share fixed
 * scales, so an expected pixel can be worked out from a value by hand. Lines are filled in by
 * layout, which the tests request themselves before reading points or columns directly. The last
 * tests call the column-by-column drawing functions from a probe layer's paint callback. They use
 * line objects of their own, two of them on pages so wide that the display list is read instead of
 * pixels.
 */
#include <gmock/gmock.h>

#include <climits>

#include "../picture_checks.h"
#include "chart/chart.h"
#include "chart/legend_box.h"
#include "draw/shading_effect.h"
#include "layers/line/cardinal_spline.h"
#include "layers/line/inter_line_layer.h"
#include "layers/line/line_drawing.h"
#include "layers/line/step_line_layer.h"
#include "plotwerk/plotwerk.h"
#include "support/counted_level.h"
#include "support/probe_layer.h"

namespace plotwerk::test {
namespace {

using Values = std::vector<double>;
using Ints = std::vector<int>;

constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kBlue = 0x0000FF;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

enum class Kind { kLine, kSpline, kStep };
constexpr Kind kAllKinds[] = {Kind::kLine, Kind::kSpline, Kind::kStep};

/// The value (x, y) lies at the pixel (50 + 4 x, 330 - 3 y). Items are spread over x from 10 to 90.
class LineChart : public ProbeChart {
public:
    LineChart() { scaleBothAxesTo100(); }

    // Five values land at x = 10, 30, 50, 70 and 90, which are the pixel columns 90, 170, 250, 330
    // and 410. The cast gives the spline and step branches a common type, which the conditional
    // needs.
    LineLayer* add(const Values& values, int color = kRed, Kind kind = Kind::kLine) const {
        LineLayer* layer = kind == Kind::kLine     ? get()->addLineLayer(values, color, "", 0)
                           : kind == Kind::kSpline ? static_cast<LineLayer*>(get()->addSplineLayer(values, color, ""))
                                                   : get()->addStepLineLayer(values, color, "");
        layer->setXData2(10, 90);
        layer->setLineWidth(5);
        return layer;
    }
};

// The cast is unchecked, so the layer must be one whose lines are MultiLines, and the index must
// be valid.
const std::vector<XYPoint>& pointsOf(LineLayer* layer, int dataSet) {
    return static_cast<MultiLine*>(layer->getLine(dataSet))->points();
}

/// The bounds of the pixels of a colour within a part of the picture.
Rect extentOf(const LineChart& chart, int color, Rect within) {
    // Starts inside out, so the first match sets all four sides, and a colour that is absent
    // leaves left greater than right. Right and bottom are the last matching pixels, not one past
    // them.
    Rect found{INT_MAX, INT_MAX, -1, -1};
    DrawArea* picture = chart->makeChart3();
    for (int y = within.top; y <= within.bottom; ++y) {
        for (int x = within.left; x <= within.right; ++x) {
            if (picture->getPixel(x, y) != color) continue;
            found = {std::min(found.left, x), std::min(found.top, y), std::max(found.right, x),
                     std::max(found.bottom, y)};
        }
    }
    return found;
}

/// Whether there is a red or a blue pixel within two of (x, y), as far as a band juts out at a bevelled peak.
bool hasTintNear(DrawArea& picture, int x, int y, bool red) {
    // Walks a square of five by five: i = 7 is column 2 of row 1, the pixel (x, y - 1). Comparing
    // red with blue also accepts lighter and darker shades of the line, while white and grey match
    // neither.
    for (int i = 0; i < 25; ++i) {
        const uint32_t color = picture.getPixel(x - 2 + i % 5, y - 2 + i / 5);
        if (red ? redOf(color) > blueOf(color) : blueOf(color) > redOf(color)) return true;
    }
    return false;
}

// The value 50 lies at y = 180, and the gap runs from column 170 to 330. By default a spline
// bridges it in its own colour, while line and step layers leave it open.
TEST(LineLayer, DrawsGapsOnlyInAVisibleGapColor) {
    const struct {
        Kind kind;
        int gapColor;  // -1: the layer's default.
        int expected;
    } cases[] = {{Kind::kLine, -1, kWhite},
                 {Kind::kStep, -1, kWhite},
                 {Kind::kSpline, -1, kRed},
                 {Kind::kLine, kBlue, kBlue},
                 {Kind::kSpline, kTransparent, kWhite}};
    for (const auto& [kind, gapColor, expected] : cases) {
        const LineChart chart;
        LineLayer* layer = chart.add({50, 50, kNoValue, 50, 50}, kRed, kind);
        if (gapColor != -1) CLineLayer_setGapColor(layer, gapColor, -1);
        EXPECT_EQ(chart.pixel(130, 181), kRed);
        EXPECT_EQ(chart.pixel(250, 181), expected);
        // A missing item gets no hot spot, even where the gap is drawn.
        EXPECT_EQ(hotSpotOf(layer, 0, 2), Ints{});
    }
}

TEST(LineLayer, NeverStacksAndStaggersItsDataSetsInDepth) {
    const LineChart chart;
    // Stacking would add the values up. Here the depth of 30 is instead shared by the three data
    // sets, so each lies 10 further right and 10 higher than the one before.
    LineLayer* layer = chart->addLineLayer2(kStack, 30);
    for (int i = 0; i < 3; ++i) layer->addDataSet(Values{50, 50}, -1, "");
    LineObj* handedOutEarly = CLineLayer_getLine(layer, 2);
    chart->layout();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(pointsOf(layer, i)[0].position(), (PointF{50.0 + 10 * i, 180.0 - 10 * i}));
    // The line was fetched before layout and must still be the one that layout fills. Its origin
    // moves back with its data set, so it reads 180 - 30 = 150 although its points lie at y = 160.
    EXPECT_EQ(handedOutEarly->getY(2), 150);
    EXPECT_EQ(layer->getLine(3), nullptr);
    EXPECT_EQ(layer->getLine(-1), nullptr);
}

TEST(LineLayer, FastModeStartsAtThreePointsForEachPixel) {
    // The limit follows the plot's width of 400 pixels, giving 3 * 400 = 1200, not the 320 that
    // the data spans. From there on, level data shrinks to roughly one point for each of the 321
    // columns it touches.
    for (const int count : {1199, 1200}) {
        const LineChart chart;
        LineLayer* layer = chart.add(Values(count, 50));
        CLineLayer_setFastLineMode(layer, true);
        chart->layout();
        EXPECT_EQ(countOf(pointsOf(layer, 0)), count < 1200 ? count : 322);
    }
}

// The line climbs 300 pixels within 40, far steeper than the depth direction, which rises one for
// one. The viewer thus sees the underside, in the third colour given, on the way up and the upper
// side on the way down.
TEST(LineLayer, ARibbonShowsItsUndersideWhereItRisesSteeply) {
    for (const Kind kind : {Kind::kLine, Kind::kSpline}) {
        const LineChart chart;
        LineLayer* layer = chart.add({0, 100, 0}, kRed, kind);
        layer->setXData2(10, 30);
        layer->set3D(20, 0);
        layer->getDataSet(0)->setDataColor(kRed, -1, kBlue, -1);
        chart->layout();
        // The middle of the face behind the line, half way up and half way down.
        const auto behind = [&](int column) {
            // getY counts from the plot's corner at (50, 30). The added (10, -10) is half of the
            // depth of 20.
            return chart.pixel(50 + column + 10, 30 + roundToInt(layer->getLine(0)->getY(column)) - 10);
        };
        EXPECT_EQ(behind(50), kBlue);
        EXPECT_EQ(behind(110), kRed);
    }
}

TEST(LineLayer, EachCurveBridgesGapsInItsOwnShadow) {
    const LineChart chart;
    LineLayer* layer = chart.add({0, kNoValue, 100}, 0x00C800, Kind::kSpline);
    layer->addDataSet(Values{10, 10, 10}, kBlue, "");
    layer->setXData2(10, 20);
    layer->set3D(40, 0);
    // The bridge over the missing item passes (110, 180). Two data sets share the depth of 40, so
    // the middle of the first one's face is (10, -10) from there. The steep rise shows the
    // underside, which by default is half the curve's own colour.
    EXPECT_EQ(chart.pixel(120, 170), chart->getDrawArea()->halfColor(0x00C800));
}

TEST(LineLayer, CylinderLightingFollowsTheSlopeAndBearsRepeatedPoints) {
    const LineChart chart;
    LineLayer* layer = chart.add({50, 50, 50}, 0xC80000);
    // The first two points coincide, which leaves a segment without a direction for the lighting
    // to cope with.
    layer->setXData(Values{10, 10, 90});
    layer->set3D(20, 0);
    layer->setBorderColor(kTransparent, phongLighting(0.25, 0.5, 0, 1));
    // A level line is lit at 45 degrees, hence the square root of a half: 200 * (0.25 + 0.5 *
    // 0.707) is about 121. The pixel lies 10 behind the line, inside the ribbon of 20.
    EXPECT_NEAR(redOf(chart.pixel(250, 170)), 200 * (0.25 + 0.5 * std::sqrt(0.5)), 1);
}

TEST(ScatterLayer, SizesItsSymbolsAndTheirHotSpotsByItem) {
    const LineChart chart;
    LineLayer* layer =
        chart->addScatterLayer(Values{20, 50, 80}, Values{50, 50, 50}, "", SymbolType{kSquareShape}, 9, kRed, kRed);
    const double widths[] = {5, NAN};
    const double heights[] = {7};
    // Widths are in units of the x axis, so 5 means 20 pixels, and heights are in pixels. Item 2
    // has no entry in either array and falls back to the symbol's size of 9.
    CLineLayer_setSymbolScale(layer, widths, 2, kXAxisScale, heights, 1, kPixelScale);
    layer->getDataSet(0)->setSymbolOffset(2, -1);

    EXPECT_EQ(extentOf(chart, kRed, {100, 160, 300, 200}), (Rect{122, 176, 141, 182}));
    // The first symbol is centred on (132, 179) after the offset and covers columns 122 to 141. A
    // hot spot ends one past the last pixel, hence 142 and 183.
    EXPECT_EQ(hotSpotOf(layer, 0, 0), (Ints{122, 176, 142, 183}));
    EXPECT_EQ(extentOf(chart, kRed, {300, 160, 400, 200}), (Rect{368, 175, 376, 183}));
    EXPECT_EQ(hotSpotOf(layer, 0, 2), (Ints{368, 175, 377, 184}));

    const std::string map = layer->getHTMLImageMap("", "", "title='{z}/{zx}/{zy}'", 0, 0);
    EXPECT_NE(map.find("'5/5/7'"), std::string::npos);
    EXPECT_NE(map.find("'0/0/0'"), std::string::npos);
}

// The green background makes the labels measurable. The symbol reaches 10 above the line at y =
// 180, so the middle label ends near 170, centred on column 250. The outer two start and end at
// the plot's sides, 50 and 450, so as not to stick out.
TEST(LineLayer, LabelsStandOffTheSymbolAndTurnInwardsAtTheSides) {
    const LineChart chart;
    LineLayer* layer = chart.add({50, 50, 50});
    layer->setXData2(0, 100);
    layer->getDataSet(0)->setDataSymbol(kSquareShape, 20, -1, -1, 1);
    layer->setDataLabelStyle("", 8, kBlack, 0)->setBackground(kGreen, kGreen, 0);

    const Rect middle = extentOf(chart, kGreen, {220, 140, 280, 190});
    EXPECT_NEAR(middle.bottom, 170, 1);
    EXPECT_NEAR(middle.left + middle.right, 500, 2);
    EXPECT_NEAR(extentOf(chart, kGreen, {20, 140, 80, 190}).left, 50, 1);
    EXPECT_NEAR(extentOf(chart, kGreen, {420, 140, 480, 190}).right, 450, 1);
}

TEST(LineLayer, ShowsItsSymbolInLegendKeysAndIcons) {
    const LineChart chart;
    chart->addLegend(60, 40);
    LineLayer* layer = chart.add({10, 10});
    layer->getDataSet(0)->setDataName("a");
    layer->getDataSet(0)->setDataSymbol(kSquareShape, 7, kGreen, kGreen, 1);
    chart->addText(300, 40, layer->getLegendIcon(0));
    // The key and the icon must each show the green symbol at its 7 pixels with the red line
    // reaching beyond it.
    for (const Rect within : {Rect{60, 40, 120, 80}, Rect{300, 40, 360, 80}}) {
        EXPECT_EQ(extentOf(chart, kGreen, within).width(), 7);
        EXPECT_GT(extentOf(chart, kRed, within).width(), 7);
    }
}

TEST(LineLayer, HotSpotsReachHalfWayToTheNeighbours) {
    const LineChart chart;
    LineLayer* line = chart.add({50, 50, 50, kNoValue, 20});
    line->addDataSet(Values{80, 80}, -1, "");
    LineLayer* step = chart.add({50, 20, 80, 10, 10}, kRed, Kind::kStep);
    CLineLayer_setImageMapWidth(step, 5);
    chart->layout();

    // Item 1 is at column 170 and its neighbours at 90 and 250, so its spot runs from 130 to 210
    // and 5 to either side of y = 180.
    EXPECT_EQ(hotSpotOf(line, 0, 1), (Ints{130, 175, 170, 175, 210, 175, 210, 185, 170, 185, 130, 185}));
    // The gap before item 4 is not drawn, so the point stands alone and gets a square of 5 around
    // (410, 270).
    EXPECT_EQ(hotSpotOf(line, 0, 4), (Ints{405, 265, 415, 275}));
    // For all data sets the spot is the box around each set's own. The second set, at y = 90,
    // moves the top to 85.
    EXPECT_EQ(hotSpotOf(line, kAllDataSets, 1), (Ints{130, 85, 210, 185}));
    line->setGapColor(kBlue, -1);
    // Once the gap is visible, the spot follows it half way back to item 2, to (330, 225).
    EXPECT_EQ(hotSpotOf(line, 0, 4), (Ints{412, 277, 417, 268, 332, 221, 328, 229}));

    constexpr auto kUnknownAlignment = static_cast<Alignment>(0);
    auto* stepLayer = dynamic_cast<StepLineLayer*>(step);
    for (const auto& [alignment, left] :
         {std::pair{kLeft, 170}, {kCenter, 130}, {kRight, 90}, {kUnknownAlignment, 130}}) {
        CStepLineLayer_setAlignment(stepLayer, alignment);
        // The spot covers the flat part of the step, 80 pixels long. A map width of 5 puts 2.5 on
        // either side of y = 270, which grows to whole pixels at 267 and 273. An alignment the
        // layer does not know acts as kCenter.
        EXPECT_EQ(hotSpotOf(step, 0, 1), (Ints{left, 267, left + 80, 273}));
    }
}

TEST(LineLayer, HotSpotsAreClippedAndThoseOfDenseDataDropped) {
    const LineChart chart;
    chart->setClipping(0);
    LineLayer* edge = chart.add({100, kNoValue, 110});
    LineLayer* dense = chart.add(Values(3200, 50));
    chart->layout();
    // The value 100 lies on the plot's upper edge, so the square is cut to its lower half even
    // with the chart's clipping turned off. The value 110 lies outside, and its spot disappears.
    EXPECT_EQ(hotSpotOf(edge, 0, 0), (Ints{85, 30, 95, 35}));
    EXPECT_EQ(hotSpotOf(edge, 0, 2), Ints{});
    const std::string map = dense->getHTMLImageMap("u", "", "", 0, 0);
    // Ten points share each pixel, so a spot is given only every 6 pixels along the 320 that the
    // data spans: 1 + 53 in all.
    EXPECT_EQ(std::count(map.begin(), map.end(), '<'), 1 + 320 / 6);
}

TEST(LineLayer, EveryHotSpotLiesOnItsLine) {
    for (const Kind kind : kAllKinds) {
        // The bits of the variant switch independently: 1 swaps the axes, 2 reverses the x axis
        // and 4 adds depth.
        for (int variant = 0; variant < 8; ++variant) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", variant " << variant);
            const LineChart chart;
            chart->swapXY(variant & 1);
            chart->xAxis()->setReverse(variant & 2);
            LineLayer* layer = chart.add({10, 30, 45, 20, 15}, kRed, kind);
            layer->addDataSet(Values{60, 90, 70, 85, 65}, kBlue, "");
            layer->setLineWidth(9);
            // The spots are narrower than the line, so their corners should fall on the painted
            // stroke.
            layer->setImageMapWidth(4);
            layer->set3D(variant & 4 ? 24 : 0, 0);
            layer->setBorderColor(kSameAsMainColor, 0);
            DrawArea* picture = chart->makeChart3();

            for (int set = 0; set < 2; ++set) {
                for (int item = 1; item < 4; ++item) {
                    const Ints spot = hotSpotOf(layer, set, item);
                    ASSERT_GE(spot.size(), 4u);
                    for (size_t i = 0; i < spot.size(); i += 2) {
                        EXPECT_TRUE(hasTintNear(*picture, spot[i], spot[i + 1], set == 0))
                            << "set " << set << ", item " << item << ", corner " << i / 2;
                    }
                }
            }
        }
    }
}

// Passes if nothing crashes, hangs or yields a null map. It combines values that are infinite,
// missing or huge with negative and extreme depths, an empty data set, a layer without any, and a
// null line.
TEST(LineLayer, BearsEmptyAndWildData) {
    const Values wild{1, kInfinity, NAN, -1e300, 1e300, 5, 5, -kInfinity, 1e9, 7};
    for (const Kind kind : kAllKinds) {
        for (const int depth : {0, 10, -5, INT_MAX}) {
            const LineChart chart;
            LineLayer* layer = chart.add(wild, kRed, kind);
            layer->addDataSet({}, -1, "none");
            layer->addDataSet(Values{3}, -1, "one")->setSymbolOffset(INT_MAX, INT_MIN);
            layer->getDataSet(0)->setDataSymbol(kSquareShape, 5, -1, -1, 1);
            layer->setSymbolScale(wild, kYAxisScale, wild, kPixelScale);
            layer->setDataLabelFormat("{z}");
            layer->setImageMapWidth(depth == -5 ? INT_MAX : 10);
            layer->set3D(depth, 0);
            chart->addLineLayer2(kOverlay, 10);
            chart->addInterLineLayer(layer->getLine(0), layer->getLine(2), kRed, kBlue);
            chart->addInterLineLayer(nullptr, layer->getLine(0), kRed, kBlue);
            EXPECT_NE(layer->getHTMLImageMap("u", "", "", 0, 0), nullptr);
            chart.pixel(0, 0);
            // Asked for again, since the first request came before the picture was needed and this
            // one comes after.
            EXPECT_NE(layer->getHTMLImageMap("u", "", "", 0, 0), nullptr);
            EXPECT_EQ(hotSpotOf(layer, 0, 1), Ints{});
        }
    }
}

// The first curve, (9, 1), is monotonic, and in automatic mode its choice also governs the third,
// which rises and falls. That curve then stays level at 150 between its middle knots. Without the
// constraint, tangents of -75 and 75 lift it by 150 / 8. The empty list given at creation adds no
// data set, so the third curve has index 2.
TEST(SplineLayer, TheFirstCurveChoosesTheMonotonicityForAll) {
    for (const int monotonicity : {kMonotonicAuto, kMonotonicNone}) {
        const LineChart chart;
        SplineLayer* layer = chart->addSplineLayer({}, -1, "");
        CSplineLayer_setMonotonicity(layer, monotonicity);
        CLayer_setXData2(LineLayer2Layer(SplineLayer2LineLayer(layer)), 0, 75);
        for (const Values& values : {Values{9, 1}, Values{1, 2, 3, 4}, Values{0, 50, 50, 0}})
            layer->addDataSet(values, -1, "");
        chart->layout();
        EXPECT_EQ(layer->getLine(2)->getY(150), monotonicity == kMonotonicAuto ? 150 : 150 - 150 / 8.0);
    }
}

TEST(InterLineLayer, FillsByWhichLineIsOnTopAndByGaps) {
    for (const bool swapped : {false, true}) {
        const LineChart chart;
        chart->swapXY(swapped);
        // The lines are transparent, so only the fill shows. The first one falls from 80 to 20
        // between x = 30 and x = 50 and crosses the level of 50 at x = 40, where the fill changes
        // colour.
        LineLayer* layer = chart.add({80, 80, 20, kNoValue, 20}, kTransparent);
        layer->addDataSet(Values(5, 50), kTransparent, "");
        InterLineLayer* fill =
            CXYChart_addInterLineLayer(chart.get(), layer->getLine(0), layer->getLine(1), kRed, kBlue);
        CInterLineLayer_setGapColor(fill, kGreen, -1);
        chart->layout();
        const auto at = [&](double x, double y) {
            // The layer returns coordinates as if the axes were not swapped, so they are exchanged
            // before the pixel is read.
            const Point pixel{layer->getXCoor(x), layer->getYCoor(y, true)};
            return swapped ? chart.pixel(pixel.y, pixel.x) : chart.pixel(pixel.x, pixel.y);
        };
        EXPECT_EQ(at(5, 60), kWhite);
        // "On top" is the smaller pixel coordinate, which in a swapped chart is the smaller value.
        EXPECT_EQ(at(20, 60), swapped ? kBlue : kRed);
        EXPECT_EQ(at(48, 40), swapped ? kRed : kBlue);
        // The gap runs level at 20 from x = 50 to x = 90, so 40 lies between the lines and 60 does
        // not.
        EXPECT_EQ(at(70, 40), kGreen);
        EXPECT_EQ(at(70, 60), kWhite);
    }
}

TEST(LineObjDraw, DrawsGapsInTheirColorAndSkipsWhatIsNotFinite) {
    struct Level final : LineObj {
        double getY(double x) override {
            // Drawing reads the flag after each getY, so it is set on every call, or it would stay
            // from an earlier column.
            setGap(x >= 20 && x < 40);
            return x > 50 && x < 60 ? kInfinity : x > 60 && x < 70 ? NAN : 10;
        }
    } line;
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    // The callback runs when the chart is painted, so the painter is made inside it, and the
    // captured line must outlive the chart's drawing.
    layer.onPaint = [&] {
        const LayerPainter painter(&layer.drawArea(), false);
        LineObjDraw(painter, &line, kRed, kBlue, 3, 100, 100, 100, 50);
        LineObjDraw(painter, &line, kGreen, 3, 100, 100, -100, 50);
    };
    // The run covers columns 100 to 199. Column 155 falls in the infinite stretch and 165 in the
    // one without a number, and neither is painted.
    for (const auto& [x, color] :
         {std::pair{110, kRed}, {130, kBlue}, {155, kWhite}, {165, kWhite}, {190, kRed}, {205, kWhite}})
        EXPECT_EQ(chart.pixel(x, 110), color) << x;
}

TEST(LineObjDraw, StepsARunOfMillionsOfColumnsAFewColumnsApartFromEndToEnd) {
    struct Slope final : LineObj {
        double getY(double x) override {
            ++calls;
            return 10 + x / (1 << 22);
        }
        int calls = 0;
    } line;
    constexpr int kColumns = 1 << 26;
    const ProbeChart chart;
    chart->setSize(kColumns + 200, 100);
    ProbeLayer& layer = chart.addLayer();
    layer.onPaint = [&] { LineObjDraw(LayerPainter(&layer.drawArea(), false), &line, kRed, 1, 100, 20, kColumns, 50); };
    const MemBlock list = chart->makeChart(kDisplayListOutput);
    // The run is cut into a bounded number of steps, and one more call samples the far end.
    EXPECT_EQ(line.calls, kMostColumnSteps + 1);
    // A straight line thins to its ends: the first column and the last, where it has risen by 16 pixels.
    EXPECT_THAT(std::string(list.begin(), list.end()),
                testing::HasSubstr("PolyLine(0xff0000, 1, [100, 30, 100, 30, 67108963, 45.99999"));
}

// A trend band fills between two curves and draws its edge: on a page of billions of pixels each pass is bounded.
TEST(LineObjFill, AndItsEdgeSampleARunAlongAPageOfBillionsOfPixelsABoundedNumberOfTimes) {
    CountedLevel edge(10);
    CountedLevel curve(30);
    constexpr int kColumns = 1 << 28;
    const ProbeChart chart;
    chart->setSize(INT_MAX, 100);
    ProbeLayer& layer = chart.addLayer();
    layer.onPaint = [&] {
        const LayerPainter painter(&layer.drawArea(), false);
        // The fill samples both lines and the edge is then drawn by itself. The edge is therefore
        // asked twice as often as the curve, which explains the two limits below.
        LineObjFill(painter, &edge, &curve, kRed, kRed, 100, 20, kColumns, 50);
        LineObjDraw(painter, &edge, kBlue, 1, 100, 20, kColumns, 50);
    };
    const MemBlock list = chart->makeChart(kDisplayListOutput);
    // These are upper bounds, while the slope test above expects an exact count.
    EXPECT_LE(curve.calls, kMostColumnSteps + 1);
    EXPECT_LE(edge.calls, 2 * kMostColumnSteps + 2);
    // The fill reaches half a column past the run's first and last columns, as on any page.
    EXPECT_THAT(std::string(list.begin(), list.end()),
                testing::HasSubstr("Polygon(Chart.Transparent, 0xff0000, [99.5, 268435555.5, 268435555.5, 99.5]"));
}

}  // namespace
}  // namespace plotwerk::test
