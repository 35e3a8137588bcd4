/*
 * Checks pie charts from the bare geometry and label stacking functions up to chart objects and
 * the flat C functions around them. Tests that need a chart mostly take one from makePie, change a
 * few settings, lay it out or draw it, and then read sectors, hot spots or single pixels. The
 * expected numbers follow from the fixture's centre, radius and colours, so a change in makePie
 * shifts them. Angles begin at the top and run clockwise unless a test sets them otherwise.
 */
#include <gmock/gmock.h>

#include <climits>
#include <random>
#include <regex>
#include <set>

#include "base/ownership.h"
#include "base/strings.h"
#include "chart/legend_box.h"
#include "charts/pie/label_column.h"
#include "charts/pie/pie_chart.h"
#include "charts/pie/pie_geometry.h"
#include "draw/draw_area.h"
#include "plotwerk/chart.h"
#include "plotwerk/pie_chart.h"

namespace plotwerk {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr int kColors[] = {0xFF0000, 0x00FF00, 0x0000FF, 0xFF00FF};

/// A pie of radius 80 about (200, 150).
Owned<PieChart> makePie(const std::vector<double>& data) {
    Owned<PieChart> pie(PieChart::create(400, 300));
    const char* const labels[] = {"a&b", "two", "three"};
    pie->setPieSize(200, 150, 80);
    pie->setData(data, labels);
    pie->setColors(kDataColor, IntArray(kColors));
    return pie;
}

std::vector<int> numbersIn(const std::string& text) {
    // A hyphen directly before digits is read as a minus sign, so "10-20" would give 10 and -20.
    static const std::regex number("-?[0-9]+");
    std::vector<int> numbers;
    for (std::sregex_iterator i(text.begin(), text.end(), number), end; i != end; ++i)
        numbers.push_back(std::stoi(i->str()));
    return numbers;
}

TEST(Pie, SharesCountMagnitudesAndAreEqualWithoutATotal) {
    // Magnitudes 1, 1 and 2 add up to 4, hence 25, 25 and 50. Missing and non-finite values count
    // as zero, and a total of zero gives equal shares instead of a division by zero.
    const std::pair<std::vector<double>, std::vector<double>> cases[] = {
        {{1, -1, 2}, {25, 25, 50}}, {{0, kNoValue}, {50, 50}}, {{NAN, 3, INFINITY}, {0, 100, 0}}};
    for (const auto& [data, percents] : cases) {
        const auto pie = makePie(data);
        pie->layout();
        for (int i = 0; i < countOf(data); ++i) EXPECT_EQ(pie->sector(i)->getPercent(), percents[i]);
        EXPECT_EQ(pie->sector(countOf(data)), nullptr);
    }
}

TEST(Pie, ExplodesRunsOfSectorsAlongTheirCommonBisector) {
    const SectorShare quarters[] = {{0.25}, {0.25}, {0.25}, {0.25}};
    // The quarters' bisectors lie at 45, 135, 225 and 315 degrees. Sectors 0 and 1 together point
    // right, a run from 3 to 0 wraps over the top, indexes past the end mean the last sector, and
    // a run from 2 to 1 takes in the whole pie and moves nothing. A start of -1 explodes each
    // sector alone: 10 * sin 45 rounds to 7. A distance of -1 picks a default, 17 here.
    const std::pair<ExplodeGroup, std::vector<Point>> cases[] = {{{0, 1, 10}, {{10, 0}, {10, 0}, {0, 0}, {0, 0}}},
                                                                 {{3, 0, -1}, {{0, -17}, {0, 0}, {0, 0}, {0, -17}}},
                                                                 {{9, 9, 10}, {{0, 0}, {0, 0}, {0, 0}, {-7, -7}}},
                                                                 {{2, 1, 10}, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
                                                                 {{-1, -1, 10}, {{7, -7}, {7, 7}, {-7, 7}, {-7, -7}}}};
    for (const auto& [group, centers] : cases) {
        PieShape shape;
        shape.center = {};
        shape.explodeGroups = {group};
        const auto sectors = placeSectors(shape, quarters);
        for (int i = 0; i < 4; ++i) EXPECT_EQ(sectors[i].center, centers[i]) << group.startSector << " " << i;
    }
}

TEST(Pie, HotSpotsLieOnTheirSectors) {
    for (const bool clockwise : {true, false}) {
        const auto pie = makePie({3, 2, 4, 3});
        pie->set3D(20);
        pie->setStartAngle(40, clockwise);
        pie->setExplode(1, 30);
        DrawArea* area = pie->makeChart3();
        for (int i = 0; i < 4; ++i) {
            const std::vector<int> xy = numbersIn(pie->sector(i)->getImageCoor());
            // The index must be even to hit an x. With 40 numbers, or 20 points, it is 18, the
            // tenth point; the pixel tested lies midway between that point and the last one.
            const int rim = countOf(xy) / 4 * 2 - 2;
            EXPECT_EQ(area->getPixel((xy[rim] + xy[xy.size() - 2]) / 2, (xy[rim + 1] + xy.back()) / 2), kColors[i]);
        }
    }
}

TEST(Pie, ShowsTheFrontOfTheOuterWallAndTheBackOfTheInnerOne) {
    for (const std::vector<double>& data : {std::vector<double>{1}, {7, 1}}) {
        const auto pie = makePie(data);
        pie->setDonutSize(200, 150, 40, 80);
        pie->set3D(12, 60);
        pie->setSectorStyle(kFlatShading);
        pie->setLabelFormat(" ");
        DrawArea* area = pie->makeChart3();
        const int wall = area->getARGBColor(area->halfColor(kColors[0]));
        // At x = 208, just right of the centre, the samples fall in sector 0 for both data sets.
        // The tilt of 60 degrees halves heights, so the face spans about 110 to 130 and 170 to
        // 190, and each visible wall reaches 12 pixels below its edge: 130 to 142 inside, 190 to
        // 202 outside.
        const std::pair<int, int> column[] = {{120, kColors[0]}, {137, wall}, {160, kWhite},
                                              {180, kColors[0]}, {196, wall}, {206, kWhite}};
        for (const auto& [y, color] : column) EXPECT_EQ(area->getPixel(208, y), color) << y;
    }
}

TEST(Pie, EveryShadingChangesThePicture) {
    std::set<std::vector<int>> pictures;
    for (int shading = kDefaultShading; shading <= kRingShading; ++shading) {
        PieChart* pie = CPieChart_create(120, 120, kWhite, kTransparent, 0);
        const double data[] = {1, 2, 3};
        CPieChart_setData(pie, data, 3, nullptr, 0);
        CPieChart_setDonutSize(pie, 60, 60, 50, 15);
        CPieChart_set3D(pie, -1, -1, false);
        CPieChart_setSectorStyle(pie, shading, -1, -1);
        // insert reports false for a picture already in the set, so each shading is compared with
        // all those before it.
        EXPECT_TRUE(pictures.insert(pie->makeChart3()->getPixels().toVector()).second) << shading;
        CBaseChart_destroy(PieChart2BaseChart(pie));
    }
}

TEST(Pie, TranslucentSectorsShowTheirHiddenWalls) {
    const auto pie = makePie({7, 1});
    const double depths[] = {20, 20};
    CPieChart_set3D2(pie.get(), depths, 2, 60, false);
    CSector_setColor(CPieChart_sector(pie.get(), 0), toColor(0x80FF0000), -1, -1);
    DrawArea* area = pie->makeChart3();
    // The top face begins at y = 90, and the back wall lies behind its first 20 rows.
    EXPECT_LT(greenOf(area->getPixel(210, 100)), greenOf(area->getPixel(210, 120)));
}

TEST(Pie, CircleLabelsFaceAwayFromThePieAtTheEndOfTheirJoinLines) {
    const auto pie = makePie({1, 1});
    CPieChart_setLabelPos(pie.get(), 30, -1);
    CPieChart_setJoinLine(pie.get(), kBlack, 1);
    CSector_setLabelPos(CPieChart_sector(pie.get(), 1), -40, -1);
    DrawArea* area = pie->makeChart3();

    const std::vector<int> outside = numbersIn(CSector_getLabelCoor(pie->sector(0), 0, 0));
    // 200 + 80 + 30: the label begins where its join line ends.
    EXPECT_EQ(outside[0], 310);
    EXPECT_NEAR((outside[1] + outside[3]) / 2, 150, 1);
    EXPECT_LT(greenOf(area->getPixel(295, 150)), 0x80);  // The line may slant by the pixel that centring rounds off.
    const std::vector<int> inside = numbersIn(CSector_getLabelCoor(pie->sector(1), 0, 0));
    EXPECT_NEAR((inside[0] + inside[2]) / 2, 160, 1);
    // A label inside the pie gets no join line; one from the rim at 120 to the label at 160 would
    // turn this pixel black.
    EXPECT_EQ(area->getPixel(125, 150), kColors[1]);
}

TEST(Pie, SideLabelsKeepApartAndWithinTheirBounds) {
    for (const bool clockwise : {true, false}) {
        const auto pie = makePie({1, 1, 1, 1, 30, 1, 0, 1, 25, 1, 1, 1});
        pie->setStartAngle(5, clockwise);
        pie->setLabelLayout(kSideLayout, 20, 60, 240);
        pie->layout();
        std::vector<Rect> boxes;
        for (int i = 0; Sector* sector = pie->sector(i); ++i) {
            const std::vector<int> xy = numbersIn(sector->getLabelCoor());
            const Rect box{xy[0], xy[1], xy[2], xy[3]};
            // On the right, boxes start at 200 + 80 + 20. On the left they stop short of 200 - 80
            // - 20 = 100, and the right edge is inclusive, hence 99.
            EXPECT_TRUE(box.left == 300 || box.right == 99);
            EXPECT_TRUE(box.top >= 60 && box.bottom < 240);
            for (const Rect& other : boxes) EXPECT_TRUE(box.intersected(other).isEmpty());
            boxes.push_back(box);
        }
    }
}

TEST(LabelColumn, SharesOverlapsAndSparesLabelsThatHaveMoved) {
    // Labels are given as top and height, with an optional shift already made. An overlap of 10 is
    // split 5 and 5; if the first label has already moved by -6, it moves 2 more and the second 8,
    // so both end up 8 from where they began. Tops are kept within 0 and 100, but 120 pixels of
    // labels stack from the top and overrun the end.
    const std::pair<std::vector<ColumnLabel>, std::vector<int64_t>> cases[] = {
        {{{40, 20}, {50, 20}}, {35, 55}},
        {{{40, 20, -6}, {50, 20}}, {38, 58}},
        {{{-5, 20}, {95, 20}}, {0, 80}},
        {{{70, 20}, {90, 20}}, {60, 80}},
        {{{50, 40}, {60, 40}, {70, 40}}, {0, 40, 80}}};
    // Taken by value because separateLabels writes the new tops into its argument.
    for (auto [labels, tops] : cases) {
        separateLabels(labels, 0, 100);
        for (int i = 0; i < countOf(labels); ++i) EXPECT_EQ(labels[i].top, tops[i]);
    }
}

TEST(LabelColumn, StacksAHugeCrowdFromTheTop) {
    std::vector<ColumnLabel> labels(200000, {150, 15});
    separateLabels(labels, 0, 300);
    EXPECT_EQ(labels.front().top, 0);
    EXPECT_EQ(labels.back().top, 15 * 199999);
}

TEST(Pie, MapsSectorsLabelsAndLegendKeys) {
    const auto pie = makePie({1, kNoValue, 2});
    const double extra[] = {7, 8, 9};
    pie->addExtraField2(extra);
    pie->sector(2)->setLabelFormat(" ");
    LegendBox* legend = pie->addLegend(0, 0);
    pie->makeChart3();

    const std::string map = pie->getHTMLImageMap("go", "", "title='{label} {field0} {percent|0}'");
    EXPECT_THAT(map, HasSubstr("label=a%26b"));
    EXPECT_THAT(map, HasSubstr("percent=33.33"));
    EXPECT_THAT(map, HasSubstr("title='three 9 67'"));
    EXPECT_THAT(map, Not(HasSubstr("two")));
    // Two sectors and one label: the missing value has no area, and the blank label adds none.
    EXPECT_EQ(std::count(map.begin(), map.end(), '<'), 3);
    EXPECT_TRUE(std::string(orEmpty(pie->getHTMLImageMap("{disable}"))).empty());
    EXPECT_THAT(legend->getHTMLImageMap("go", "n={sector}"), testing::AllOf(HasSubstr("n=2"), Not(HasSubstr("n=1"))));
}

TEST(Pie, HasLegendKeysReadyBeforeTheLegendIsPlaced) {
    const auto pie = makePie({1, 2});
    const LegendBox* legend = pie->layoutLegend();
    ASSERT_NE(legend, nullptr);
    EXPECT_THAT(pie->addLegend(0, 0)->getHTMLImageMap("go", "n={sector}"), HasSubstr("n=1"));
}

TEST(Pie, NewDataLeavesOldSectorsAndLegendKeysUsable) {
    const auto pie = makePie({1, 2, 3});
    Sector* old = pie->sector(2);
    TextBox* label = old->setLabelStyle();
    LegendBox* legend = pie->addLegend(0, 0);
    pie->layout();

    const double fewer[] = {5};
    pie->setData(fewer);
    pie->sector(0)->setStyle(kRingShading);
    label->setText("still here");
    // 3 of 6: the old sector keeps the share it had before setData replaced it.
    EXPECT_EQ(old->getPercent(), 50);
    pie->makeChart3();
    EXPECT_THAT(legend->getHTMLImageMap("go", "n={sector}"), Not(HasSubstr("n=2")));
}

TEST(Pie, SurvivesNoDataAndAbsurdSettings) {
    const auto empty = makePie({});
    empty->setExplode(0);
    EXPECT_FALSE(empty->makeChart(kPngOutput).empty());

    // The fixed seed repeats the same numbers on every run, but the order in which the arguments
    // of one call are evaluated is up to the compiler, so the settings tried can differ between
    // compilers.
    std::mt19937 random(1);
    const auto anInt = [&] { return std::array{INT_MIN, -1, 0, 1, 30, 30, INT_MAX}[random() % 7]; };
    const auto aDouble = [&] { return std::array<double, 7>{NAN, INFINITY, -1e308, 0, 1, 90, 1e308}[random() % 7]; };
    for (int round = 0; round < 60; ++round) {
        const auto pie = makePie({aDouble(), aDouble(), 1});
        pie->setDonutSize(anInt(), anInt(), anInt(), anInt());
        pie->set3D(anInt(), 0);
        pie->set3D2(std::vector{aDouble()}, aDouble(), random() % 2);
        pie->setStartAngle(aDouble(), random() % 2);
        pie->setSectorStyle(round % 9, kBlack, anInt());
        pie->setExplodeGroup(anInt(), anInt(), anInt());
        pie->setLabelLayout(round % 2, anInt(), anInt(), anInt());
        pie->makeChart3()->getPixels();
        pie->getHTMLImageMap("go", "", "", anInt(), anInt());
    }
}

}  // namespace
}  // namespace plotwerk
