/*
 * Checks how an XY chart turns its flags, scales and layers into axis positions, scale ends and
 * pixel coordinates. Most tests use a ProbeChart, whose plot area spans columns 50 to 450 and rows
 * 30 to 330, and the expected numbers follow from that. A test sets up axes and layers first, then
 * calls layoutAxes or reads a pixel, and then asks the axes for the result; data added after the
 * scales are laid out no longer change them. The later tests feed in extreme data and sizes, and
 * hand the chart's model to Python's JSON parser.
 */
#include <gmock/gmock.h>

#include <climits>
#include <cmath>

#include "support/probe_layer.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::Pair;
using Values = std::vector<double>;

std::pair<double, double> scaleOf(const Axis* axis) { return {axis->getMinValue(), axis->getMaxValue()}; }

// The order is x, second x, y, second y; the expected lists below rely on it.
std::vector<int> sidesOf(const ProbeChart& chart) {
    return {chart->xAxis()->getAlignment(), chart->xAxis2()->getAlignment(), chart->yAxis()->getAlignment(),
            chart->yAxis2()->getAlignment()};
}

/// Makes an automatic scale end exactly where the layout says that the data do.
void hugData(Axis* axis) {
    axis->setAutoScale(0, 0, 0);
    axis->setRounding(false, false);
}

// Each call changes one flag and the others stay as they were, so the sides follow from all three
// together. With the axes swapped, an x axis "on top" stands on the right; once the swap is
// undone, it is on top.
TEST(XYAxes, TakeTheirSidesFromTheThreeFlags) {
    const ProbeChart chart;
    EXPECT_THAT(sidesOf(chart), ElementsAre(kBottom, kTop, kLeft, kRight));
    chart->swapXY(true);
    EXPECT_THAT(sidesOf(chart), ElementsAre(kLeft, kRight, kBottom, kTop));
    chart->setXAxisOnTop(true);
    EXPECT_THAT(sidesOf(chart), ElementsAre(kRight, kLeft, kBottom, kTop));
    chart->swapXY(false);
    chart->setYAxisOnRight(true);
    EXPECT_THAT(sidesOf(chart), ElementsAre(kTop, kBottom, kRight, kLeft));
}

TEST(XYAxes, StandAroundTheDepthOfAllLayersAndFurtherOnesOutside) {
    const ProbeChart chart;
    chart.addLayer().set3D(5, 0);
    chart.addLayer().set3D(2, 1);
    // The centre is not a side that an axis can stand on, so no axis is made.
    EXPECT_EQ(chart->addAxis(kCenter, 10), nullptr);
    const Axis* left = chart->addAxis(kLeft, 20);
    const Axis* top = chart->addAxis(kTop, 20);
    chart->layoutAxes();

    const auto placeOf = [](const Axis* axis) { return std::vector{axis->getX(), axis->getY(), axis->getLength()}; };
    // The depths add up to 5 + 0 + 2 + 1 = 8 pixels, which shift the back of the plot area right
    // and up. The second y axis therefore starts at 450 + 8 and 330 - 8, and the further top axis
    // at row 30 - 8 - 20 = 2. Axes at the left and bottom stay at the front.
    EXPECT_THAT(placeOf(chart->xAxis()), ElementsAre(50, 330, 400));
    EXPECT_THAT(placeOf(chart->yAxis2()), ElementsAre(458, 322, 300));
    EXPECT_THAT(placeOf(left), ElementsAre(30, 330, 300));
    EXPECT_THAT(placeOf(top), ElementsAre(58, 2, 400));
}

TEST(XYScales, EachYAxisCoversItsOwnDataOnce) {
    const ProbeChart chart;
    Axis* third = chart->addAxis(kRight, 30);
    for (Axis* axis : {chart->yAxis(), third}) hugData(axis);
    ProbeLayer& layer = chart.addLayer();
    layer.add({3, 5, 8});
    // A data set's own axis takes precedence over its layer's: -20 and 40 widen the third axis and
    // leave the main one at 3 to 8.
    layer.add({-20, 40})->setUseYAxis(third);
    ProbeLayer& shares = chart.addLayer(kPercentage);
    shares.setUseYAxis2(true);
    shares.add({7});
    chart->layoutAxes();
    // This comes after the scales are fixed. If layout worked them out again, the main y axis
    // would reach 1000.
    layer.add({1000});
    chart->layout();

    EXPECT_THAT(scaleOf(chart->yAxis()), Pair(3, 8));
    EXPECT_THAT(scaleOf(third), Pair(-20, 40));
    EXPECT_THAT(scaleOf(chart->yAxis2()), Pair(0, 100));
    EXPECT_STREQ(chart->yAxis2()->getLabel(100), "100%");
    // The longest data set has three items, at 0, 1 and 2.
    EXPECT_THAT(scaleOf(chart->xAxis()), Pair(0, 2));
}

// Either x axis can lead, so both orders are tried. The other one and any further x axis must then
// place an item exactly where the leader does.
TEST(XYScales, AnXAxisWithoutAScaleFollowsTheOneThatHasOne) {
    const char* const labels[] = {"a", "b", "c", "d", "e"};
    for (const bool secondLeads : {false, true}) {
        const ProbeChart chart;
        Axis* leader = secondLeads ? chart->xAxis2() : chart->xAxis();
        Axis* follower = secondLeads ? chart->xAxis() : chart->xAxis2();
        const Axis* further = chart->addAxis(kBottom, 30);
        leader->setLabels(labels);
        leader->setIndent(true);
        // The parentheses matter: this is eight items of value 1, whereas braces would make two
        // items, 8 and 1.
        chart.addLayer().add(Values(8, 1));
        chart->layoutAxes();

        EXPECT_EQ(leader->getCoor(7), 375);
        // Compared before rounding to pixels, which could hide a small difference between the
        // scales.
        EXPECT_EQ(follower->getExactCoor(7), leader->getExactCoor(7));
        EXPECT_EQ(further->getExactCoor(7), leader->getExactCoor(7));
        // Taking over a scale does not make the axis show.
        EXPECT_FALSE(follower->isVisible());
    }
}

// The "if needed" modes mirror a scale only if its data lie on both sides of zero: 2 to 10 stays,
// -3 to 10 becomes -10 to 10. The XY modes also share one reach between the axes. In the fourth
// case y reaches 20 because x does, while x keeps its lower end of 4; in the last, x takes 30 from
// y.
TEST(XYScales, SymmetryMirrorsTheData) {
    const struct {
        int mode;
        Values y;
        double xLower, yLower, yUpper;
    } cases[] = {
        {kYAxisSymmetricIfNeeded, {2, 10}, 4, 2, 10},
        {kYAxisSymmetricIfNeeded, {-3, 10}, 4, -10, 10},
        {kYAxisSymmetric | kXAxisSymmetric, {2, 10}, -20, -10, 10},
        {kXYAxisSymmetricIfNeeded, {-3, 10}, 4, -20, 20},
        {kXYAxisSymmetric, {2, 30}, -30, -30, 30},
    };
    for (const auto& c : cases) {
        const ProbeChart chart;
        chart->setAxisAtOrigin(0, c.mode);
        for (Axis* axis : {chart->xAxis(), chart->yAxis()}) hugData(axis);
        ProbeLayer& layer = chart.addLayer();
        layer.add(c.y);
        layer.setXData(Values{4, 20});
        chart->layoutAxes();
        EXPECT_EQ(chart->xAxis()->getMinValue(), c.xLower) << c.mode;
        EXPECT_THAT(scaleOf(chart->yAxis()), Pair(c.yLower, c.yUpper)) << c.mode;
    }
}

// A logarithmic scale cannot contain zero, so it keeps one sign. In the second case 1000 outweighs
// -5 and the scale starts at the smallest positive value, 0.001. In the first and third, the kept
// side has a single value, 1000 or -1000, and the near end falls at 0.1 or -0.1.
TEST(XYScales, ALogarithmicScaleStaysOnTheSideWhereTheDataReachFurther) {
    const struct {
        Values data;
        double lower, upper;
    } cases[] = {{{0, 1000}, 0.1, 1000}, {{-5, 0.001, 1000}, 0.001, 1000}, {{-1000, 5}, -1000, -0.1}};
    for (const auto& c : cases) {
        const ProbeChart chart;
        chart->yAxis()->setLogScale(true);
        hugData(chart->yAxis());
        chart.addLayer().add(c.data);
        chart->layoutAxes();
        EXPECT_THAT(scaleOf(chart->yAxis()),
                    Pair(testing::DoubleNear(c.lower, 1e-9), testing::DoubleNear(c.upper, 1e-9)));
    }
}

/// An axis far longer than the page gets ticks at its spacing along all its length, as long as the walk keeps every
/// tick that the spacing asks for. Only past that does it get the ticks of an axis as long as the page's longer side,
/// which still reach the end of its scale.
TEST(XYScales, AxisFarLongerThanThePageIsTickedAlongItsLengthWhileTheWalkKeepsAllTicks) {
    const struct {
        int pageWidth, pageHeight, plotWidth, plotHeight;
        bool vertical;
        int ticks;
        double end;
    } cases[] = {
        // The scatter data run to 104. The x axis leaves 5% of its scale above them, up to 104 / 0.95 = 109.47, and
        // spaces its ticks 50 pixels apart; the y axis 10%, up to 104 / 0.9 = 115.56, at 20 pixels. An axis of n
        // pixels asks for n / spacing intervals; the step rounds up to 1, 2 or 5 times a power of ten, and the end up
        // to a whole step.
        {800, 400, 9'100, 300, false, 111, 110},         // 182 intervals: steps of 1 up to 110.
        {800, 400, 12'000, 300, false, 220, 109.5},      // 240: 0.5.
        {600, 400, 500, 12'000, true, 579, 115.6},       // 600: 0.2.
        {800, 400, 547'399, 300, false, 5'475, 109.48},  // 10,947: 0.0100004 rounds up to 0.02.
        // 10,948: steps of 0.01 would make 10,949 ticks. The page's 800 pixels ask for 16: steps of 10.
        {800, 400, 547'400, 300, false, 12, 110},
        {600, 400, 500, 231'119, true, 5'779, 115.56},  // 11,555: 0.0100005 rounds up to 0.02.
        // 11,556: steps of 0.01 would make 11,557 ticks. The page's 600 pixels ask for 30: steps of 5.
        {600, 400, 500, 231'120, true, 25, 120},
    };
    Values data;
    // The last item is 99 * 104 / 99 = 104, the value that the table's sums start from.
    for (int i = 0; i < 100; ++i) data.push_back(i * 104.0 / 99);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "plot area " << c.plotWidth << " x " << c.plotHeight);
        const Owned<XYChart> chart(XYChart::create(c.pageWidth, c.pageHeight, kWhite, kTransparent, 0));
        chart->setPlotArea(50, 20, c.plotWidth, c.plotHeight, kWhite, -1, -1, kBlack, kBlack);
        chart->addScatterLayer(data, data, "", SymbolType{1}, 5, kBlack, -1);
        chart->layoutAxes();
        const Axis* axis = c.vertical ? chart->yAxis() : chart->xAxis();
        const DoubleArray ticks = axis->getTicks();
        // There is one tick more than there are steps: 115.6 / 0.2 = 578 steps make 579 ticks.
        EXPECT_EQ(countOf(ticks), c.ticks);
        EXPECT_NEAR(axis->getMaxValue(), c.end, 1e-9);
        // Stops the test here if there are no ticks, since the next line would index before the
        // first.
        ASSERT_FALSE(ticks.empty());
        EXPECT_NEAR(ticks[ticks.size() - 1], c.end, 1e-9);
    }
}

TEST(XYAxes, MoveToTheOriginOrToTheEndNearestIt) {
    const ProbeChart chart;
    chart->setAxisAtOrigin(kXYAxisAtOrigin, 0);
    chart->xAxis()->setLinearScale(-10, -2);
    chart->yAxis()->setLinearScale(-5, 10);
    chart->layoutAxes();
    // Zero lies 5/15 of the way up the y scale, which is 100 pixels above the bottom edge at 330.
    EXPECT_EQ(chart->xAxis()->getY(), 230);
    // Zero is beyond the x scale, whose nearest end is -2, at the right edge. The y axis therefore
    // stands there and faces right.
    EXPECT_EQ(chart->yAxis()->getX(), 450);
    EXPECT_THAT(sidesOf(chart), ElementsAre(kBottom, kTop, kRight, kRight));
    // Column 50 is the left edge, which the y axis has left.
    EXPECT_EQ(chart.pixel(50, 100), kWhite) << "no border";
}

TEST(XYPlotArea, IsPackedWithItsAxesAndDepthIntoABox) {
    const ProbeChart chart;
    chart.scaleBothAxesTo100();
    ProbeLayer& layer = chart.addLayer();
    layer.add({1});
    layer.set3D(10, 0);
    const PlotArea* plot = chart->getPlotArea();
    const auto edges = [&] {
        return std::vector{plot->getLeftX(), plot->getTopY(), plot->getRightX(), plot->getBottomY()};
    };

    // The box holds the axes and the 10 pixels of depth too. Depth goes up and right, so the plot
    // area's top is 20 + 10 and its right edge 300 - 10, while the axes' thickness comes off the
    // left and bottom.
    chart->packPlotArea(5, 20, 300, 200, 0, 0);
    const int left = chart->yAxis()->getThickness(), bottom = chart->xAxis()->getThickness();
    ASSERT_GT(std::min(left, bottom), 5);
    EXPECT_THAT(edges(), ElementsAre(5 + left, 30, 290, 200 - bottom));
    // The scale must follow the packed area: 100 is the scale's end, so it lies on the new right
    // edge.
    EXPECT_EQ(layer.getXCoor(100), 290);

    // Only the left side has an axis, so it gives all the missing room.
    chart->packPlotArea(100, 0, 200, 0, 150, 0);
    // The right edge is 200 - 10 = 190, and the least width of 150 puts the left one at 40,
    // outside the box. The zeros for top and bottom leave the rows as they were.
    EXPECT_THAT(edges(), ElementsAre(40, 30, 190, 200 - bottom));
}

TEST(XYCoordinates, ConvertBothWays) {
    const ProbeChart chart;
    chart.scaleBothAxesTo100();
    chart->yAxis2()->setLogScale(1, 1000);
    chart->layoutAxes();
    // 25 lies at 50 + 400 / 4. On the logarithmic axis 10 is a third of the way from 1 to 1000, so
    // it is 100 pixels above row 330.
    EXPECT_THAT((std::vector{chart->getXCoor(25), chart->getYCoor(100, nullptr), chart->getYCoor(10, chart->yAxis2())}),
                ElementsAre(150, 30, 230));
    // Positions outside the plot area extend the scale: (10 - 50) / 4 = -10.
    EXPECT_THAT((Values{chart->getXValue(10), chart->getYValue(180, nullptr)}), ElementsAre(-10, 50));
    EXPECT_DOUBLE_EQ(chart->getYValue(180, chart->yAxis2()), std::sqrt(1000));
    EXPECT_EQ(chart->getXCoor(kNoValue), XYChart::kNoPosition);
    // Far values stop at the limit instead of overflowing an int; the sign is negative because
    // rows count downwards.
    EXPECT_EQ(chart->getYCoor(1e12, nullptr), -kMaxPixelCoor);
    EXPECT_EQ(chart->getProperty(kDataAreaEdgeProperty + kRight), 450);

    chart->swapXY(true);
    chart->setPlotArea(50, 30, 400, 0, -1, -1, -1, -1, -1);
    EXPECT_EQ(chart->getYCoor(100, nullptr), 450);
    // The swapped x axis is vertical and now has no length. Its one row gives the middle of the
    // scale, and any other row has no value.
    EXPECT_THAT((Values{chart->getXValue(30), chart->getXValue(31)}), ElementsAre(50, kNoValue));
}

TEST(XYChart, AnyDataLayOutAndPaint) {
    const Values cases[] = {{},
                            {5},
                            {5, 5},
                            {kNoValue},
                            {NAN, 0},
                            {INFINITY, -INFINITY},
                            {1, INFINITY},
                            {0, 1e-300},
                            {0, 1e300},
                            {-1.6e308, 1.6e308}};
    // The last case spans 3.2e308, more than a double can hold, so the difference of its ends is
    // infinite.
    for (const Values& data : cases) {
        for (const bool logarithmic : {false, true}) {
            const ProbeChart chart;
            chart->setPlotArea(50, 30, 400, 300, 0xEEEEEE, 0xDDDDDD, -1, 0xCCCCCC, -1);
            chart->setAxisAtOrigin(kXYAxisAtOrigin, kYAxisSymmetricIfNeeded);
            chart->yAxis()->setLogScale(logarithmic);
            ProbeLayer& layer = chart.addLayer(kStack);
            layer.add(data);
            layer.setXData(data);
            // Reading the pixel lays the chart out and paints it, so the nearest x value is then
            // looked up on finished scales.
            EXPECT_NE(chart.pixel(200, 200), -1);
            chart->getNearestXValue(100);
        }
    }
}

TEST(XYChart, AnyGeometryLaysOutAndPaints) {
    // INT_MIN has no positive counterpart and INT_MAX leaves no room for adding, so sums in plain
    // int would overflow.
    for (const int measure : {INT_MIN, -1, 0, INT_MAX}) {
        const ProbeChart chart;
        chart->setPlotArea(measure, measure, measure, measure, 0xEEEEEE, 0xDDDDDD, -1, 0xCCCCCC, -1);
        chart->setClipping(measure);
        chart->addAxis(kLeft, measure);
        ProbeLayer& layer = chart.addLayer();
        layer.add({1, 2});
        layer.set3D(measure, measure);
        chart->packPlotArea(INT_MIN, measure, INT_MAX, 0, measure, measure);
        EXPECT_NE(chart.pixel(200, 200), -1);
    }
}

TEST(XYChart, TheModelIsJSONWithTheBackLayerFirst) {
    const ProbeChart chart;
    // The quotes in the name must be escaped in the model, or the parser rejects it.
    chart.addLayer().add({1, NAN}, "\"front\"");
    chart.addLayer().add({2}, "back");
    chart->makeChart3();
    const std::string file = writeScratchFile("xy.json", chart->getVelkaroModel(""));
    const std::string script = writeScratchFile("xy.py",
                                                "import json, sys\n"
                                                "m = json.load(open(sys.argv[1]))\n"
                                                "print(len(m['axes']), [l['id'] for l in m['layers']], m['plotarea'])");
    // Layers are added front first, so layer 1 is the back one and is listed before 0. The four
    // axes are the two x and two y axes. Python prints the keys in file order, so their order
    // counts too.
    EXPECT_EQ(runCommand("python3 " + script + " " + file).output, "4 [1, 0] {'x': 50, 'y': 30, 'w': 400, 'h': 300}\n");
}

}  // namespace
}  // namespace plotwerk::test
