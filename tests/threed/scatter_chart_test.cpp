/*
 * Tests scatter data and the chart that draws it. ScatterData turns three arrays into points and
 * bounds; the chart tests then place groups on the fixture's cube and judge the result by the
 * pixel at a projected value, by the HTML image map or by the legend. The final test builds a
 * chart of its own through the C functions, to see the axes scale themselves.
 */
#include <algorithm>
#include <cmath>
#include <map>

#include "axis/color/color_axis.h"
#include "chart/legend_box.h"
#include "plotwerk/plotwerk.h"
#include "threed/scatter_fixture.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kSquare = 1;

std::vector<ScatterValue> pointsOf(const Values& x, const Values& y, const Values& z) {
    const ScatterData data(x, y, z);
    std::vector<ScatterValue> points;
    for (int i = 0; i < data.pointCount(); ++i) points.push_back(data.point(i));
    return points;
}

// With at least as many z values as x times y, the data is a grid with x running fastest, and
// surplus z values are ignored; otherwise points are paired up to the shortest array. An empty x
// or y is replaced by indexes from 0: five z values over two y values give two whole columns. One
// z value over two y values gives no column, hence no point.
TEST(ScatterData, IsAGridOnlyWithEnoughZValues) {
    using V = ScatterValue;
    EXPECT_THAT(pointsOf({1, 2}, {3, 4}, {5, 6, 7}), ElementsAre(V{1, 3, 5}, V{2, 4, 6}));
    EXPECT_THAT(pointsOf({1, 2}, {3, 4}, {5, 6, 7, 8, 9}), ElementsAre(V{1, 3, 5}, V{2, 3, 6}, V{1, 4, 7}, V{2, 4, 8}));
    EXPECT_THAT(pointsOf({}, {3, 4}, {5, 6, 7, 8, 9}), ElementsAre(V{0, 3, 5}, V{1, 3, 6}, V{0, 4, 7}, V{1, 4, 8}));
    EXPECT_THAT(pointsOf({9}, {}, {5, NAN}), ElementsAre(V{9, 0, 5}, V{9, 1, kNoValue}));
    EXPECT_THAT(pointsOf({}, {}, {5, 6}), IsEmpty());
    EXPECT_THAT(pointsOf({}, {3, 4}, {5}), IsEmpty());

    const Values many(65536);  // Their square wraps to 0 in 32 bits.
    EXPECT_EQ(ScatterData(many, many, many).pointCount(), 65536);
}

TEST(ScatterData, IsBoundedByItsFiniteValuesAndItsIndexes) {
    ScatterBounds bounds;
    ScatterData({}, Values{3, 4}, Values{5, NAN, INFINITY, -2, kNoValue}).widen(bounds);
    // Five z values over two y values give an upper bound of 5 / 2 - 1 = 1.5, although the last
    // column has index 1.
    EXPECT_EQ(bounds.x, (ValueSpan{0, 1.5}));
    EXPECT_EQ(bounds.y, (ValueSpan{3, 4}));
    EXPECT_EQ(bounds.z, (ValueSpan{-2, 5}));
}

class ScatterChartTest : public ScatterFixture {
protected:
    // Gives the point a group of its own, which is returned so that a test can change its symbol
    // or lines.
    ThreeDScatterGroup* addPoint(ScatterValue value, int color, const char* name = "") {
        return chart->addScatterGroup(Values{value.x}, Values{value.y}, Values{value.z}, name, kSquare, 9, color);
    }

    // The chart is rendered first, so that the map describes it with the settings made so far.
    std::string imageMap(const char* query = "", const char* attributes = "") {
        chart->makeChart3();
        return chart->getHTMLImageMap("u", query, attributes);
    }
};

// At view angle 0 the viewer looks along the y axis, so the three points fall on one place and y =
// 1 is nearest. Browsers take the first area that contains the pointer, which is why the map runs
// from near to far while painting runs from far to near. The value (2, y, 3) lies at pixel (190,
// 290), and the offset (2, -1) moves the blue area to 188, 285.
TEST_F(ScatterChartTest, PaintsTheNearestPointLastAndMapsItFirst) {
    chart->setViewAngle(0, 0);
    addPoint({2, 5, 3}, kGreen);
    addPoint({2, 1, 3}, kRed);
    addPoint({2, 9, 3}, kBlue)->setSymbolOffset(2, -1);
    EXPECT_EQ(pixelOf({2, 0, 3}), kRed);
    EXPECT_EQ(imageMap("{y}"),
              "<area shape=\"rect\" coords=\"186,286,195,295\" href=\"u?1\" />\n"
              "<area shape=\"rect\" coords=\"186,286,195,295\" href=\"u?5\" />\n"
              "<area shape=\"rect\" coords=\"188,285,197,294\" href=\"u?9\" />\n");
}

TEST_F(ScatterChartTest, LeavesOutPointsBeyondTheScale) {
    chart->xAxis()->setReverse();
    // The scale ends at 10 with a small tolerance that admits 10.0005 but not 10.002. The others
    // lack a coordinate or lie at infinity, except the fourth, which lacks its y.
    chart->addScatterGroup(Values{10.0005, 10.002, NAN, 1, INFINITY}, Values{0, 0, 0, kNoValue, 0}, Values(5, 1));
    const std::string areas = imageMap("item={dataItem}");
    EXPECT_THAT(areas, HasSubstr("item=0"));
    // Each area ends in a line break, so one line break means one point.
    EXPECT_EQ(std::count(areas.begin(), areas.end(), '\n'), 1);
}

TEST_F(ScatterChartTest, EscapesLinksAsUrlsAndAttributesAsHtml) {
    chart->addExtraField2(Values{42});
    addPoint({5, 2, 3}, kRed, "it's b");
    // In the link the blank becomes %20, while in the title it stays; the apostrophe is escaped
    // for HTML in both.
    EXPECT_THAT(imageMap("", "title='{name} {xLabel} {field0}'"),
                testing::AllOf(HasSubstr("u?x=5&y=2&z=3&dataSet=0&dataSetName=it&#39;s%20b\""),
                               HasSubstr("title='it&#39;s b 5 42'")));
    EXPECT_THAT(chart->getHTMLImageMap("{disable}"), testing::AnyOf(testing::IsNull(), testing::StrEq("")));
}

TEST_F(ScatterChartTest, ColorsPointsAndDropLinesByHeight) {
    chart->setViewAngle(0, 0);
    chart->colorAxis()->setColorScale(Values{0, kRed, 5, kBlue, 10});
    chart->addScatterGroup(Values{2, 8}, Values{1, 1}, Values{3, 7}, "", kSquare, 9, kSameAsMainColor)
        ->setDropLine(kSameAsMainColor);
    EXPECT_EQ(pixelOf({2, 1, 3}), kRed);
    EXPECT_EQ(pixelOf({2, 1, 1}), kRed);
    EXPECT_EQ(pixelOf({8, 1, 7}), kBlue);
    // The height 1 is red on the color scale, yet the line is blue here: it takes the color of its
    // point at height 7.
    EXPECT_EQ(pixelOf({8, 1, 1}), kBlue);
}

// Seen from above the line runs down to the floor, and seen from below it runs up to the ceiling.
// The point is at 5, so probes at 2 and 8 tell the two apart. Its map area, at pixel column 190,
// must exist without a symbol too.
TEST_F(ScatterChartTest, DropsLinesToTheFarWallEvenWithoutASymbol) {
    for (const int elevation : {20, -20}) {
        startOver();
        chart->setViewAngle(elevation, 0);
        ThreeDScatterGroup* group = addPoint({2, 1, 5}, kBlue);
        elevation > 0 ? group->setDataSymbol(0) : group->setDataSymbol2("");
        group->setDropLine(kRed);
        EXPECT_EQ(pixelOf({2, 1, 2}) == kRed, elevation > 0);
        EXPECT_EQ(pixelOf({2, 1, 8}) == kRed, elevation < 0);
        EXPECT_THAT(imageMap(), HasSubstr("190,"));
    }
}

TEST_F(ScatterChartTest, ShowsImagesAndPolygonsAsSymbols) {
    chart->setViewAngle(0, 0);
    chart->setWallColor(kWhite);
    // Without grid lines the wall is plain white, so an unfilled polygon shows white at its
    // center.
    chart->setWallGrid(kTransparent);
    chart->colorAxis()->setColorScale(Values{0, kRed, 5, kBlue, 10});
    const Owned<DrawArea> image(DrawArea::create());
    image->setSize(15, 6, kGreen);
    CThreeDScatterGroup_setDataSymbol3(addPoint({2, 1, 3}, kRed), image.get());
    // These are four corners as x, y pairs, so the count passed below is 8.
    const int diamond[] = {-500, 500, 0, 1000, 500, 500, 0, 0};
    CThreeDScatterGroup_setDataSymbol4(addPoint({4, 1, 7}, kRed), diamond, 8, 11, kSameAsMainColor, -1);
    CThreeDScatterGroup_setDataSymbol4(addPoint({8, 1, 3}, kRed), diamond, 8, 11, -1, -1);

    EXPECT_EQ(pixelOf({2, 1, 3}), kGreen);
    // The image keeps its size of 15 by 6 pixels, centered on (190, 290): 183 to 198 and 287 to
    // 293.
    EXPECT_THAT(imageMap(), HasSubstr("183,287,198,293"));
    EXPECT_EQ(pixelOf({4, 1, 7}), kBlue);
    EXPECT_EQ(pixelOf({8, 1, 3}), kWhite) << "a polygon has no automatic fill";
}

TEST_F(ScatterChartTest, ListsNamedGroupsInTheLegend) {
    LegendBox* legend = chart->addLegend(0, 0);
    addPoint({1, 1, 1}, kRed, "plain");
    addPoint({2, 2, 2}, kGreen, "hidden")->setLegendIcon(0);
    addPoint({3, 3, 3}, kGreen);
    addPoint({4, 4, 4}, kSameAsMainColor, "large")->setLegendIcon(21, -1, kBlue);
    chart->makeChart3();
    const std::string keys = legend->getHTMLImageMap("u", "{name}-{dataSet}");
    // Groups without a name or an icon get no entry, but the rest keep their own numbers, so the
    // second entry is data set 3.
    EXPECT_THAT(keys,
                testing::AllOf(HasSubstr("plain-0"), HasSubstr("large-3"), Not(HasSubstr("-1")), Not(HasSubstr("-2"))));

    // The legend sits at 0, 0, so its pixels have the same coordinates in the picture. pixel()
    // renders the chart anew for every probe.
    std::map<int, int> colorCounts;
    for (int y = 0; y < legend->getHeight(); ++y) {
        for (int x = 0; x < legend->getWidth(); ++x) ++colorCounts[pixel({x, y})];
    }
    EXPECT_EQ(colorCounts[kRed], 7 * 7);
    EXPECT_EQ(colorCounts[kBlue], 19 * 19);
}

TEST(FlatScatterChart, ScalesItsAxesToTheData) {
    ThreeDScatterChart* scatter = CThreeDScatterChart_create(400, 300, kWhite, kTransparent, 0);
    ThreeDChart* chart = ThreeDScatterChart2ThreeDChart(scatter);
    // This pointer owns the chart. The two above refer to the same object and must not release it.
    const Owned<BaseChart> base(ThreeDChart2BaseChart(chart));
    const double values[] = {0, 100};
    // Without x and y values this group has no points, and must not disturb the scales.
    CThreeDScatterChart_addScatterGroup(scatter, nullptr, 0, nullptr, 0, values, 2, nullptr, kSquare, 5, -1, -1);
    CThreeDScatterChart_addScatterGroup(scatter, values, 2, values, 2, values, 2, "", kSquare, 9, 0xFF0000, -1);
    CThreeDChart_setViewAngle(chart, 0, 0, 0);
    CThreeDChart_setPerspective(chart, 0);

    // The box takes the middle half of the 400 by 300 page, from 100 to 300 across and 75 to 225
    // down. The value 100 lands in its upper right corner, so the scales end exactly at the data.
    EXPECT_EQ(base->makeChart3()->getPixel(300, 75), 0xFF0000);
    EXPECT_EQ(CThreeDChart_getXCoor(chart, 0, 0, 0), 100);
    EXPECT_EQ(CThreeDChart_getYCoor(chart, 0, 0, 0), 225);
    EXPECT_EQ(CThreeDChart_colorAxis(chart)->getLength(), 150);
}

}  // namespace
}  // namespace plotwerk::test
