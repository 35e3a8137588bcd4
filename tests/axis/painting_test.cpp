// Lines, ticks, labels, titles, marks and zones in the picture.
#include <limits>

#include "axis/labels/label_table.h"
#include "axis/paint/label_overlap.h"
#include "axis_fixture.h"
#include "draw/line_obj.h"
#include "draw/text_anti_alias.h"
#include "support/outputs.h"
#include "text/box/kvml_table.h"

namespace plotwerk::test {
namespace {

using AxisPaintingTest = AxisFixture;

// Gives the point of a box that an alignment names, such as the middle of the upper edge for kTop.
// Tests compare this point because it does not depend on the size of the text.
Point pointOf(const Rect& box, int alignment) {
    return {box.left + DrawArea::alignX(box.width(), alignment), box.top + DrawArea::alignY(box.height(), alignment)};
}

// Without a scale or labels the axis draws nothing, not even its line, unless it is made visible
// explicitly.
TEST_F(AxisPaintingTest, AnAxisWithNothingToShowPaintsNoLine) {
    Axis& axis = addAxis(kBottom);
    axis.paint();
    EXPECT_EQ(pixel(200, 250), kWhite);
    axis.setVisible(true);
    axis.paint();
    EXPECT_EQ(pixel(200, 250), kBlack);
}

TEST_F(AxisPaintingTest, TicksStandOutwardAndSurviveTransparentLabels) {
    Axis& axis = addScaledAxis(kLeft);
    axis.setColors(kBlack, kTransparent);
    axis.setTickLength(5);
    axis.setTickColor(kRed);
    axis.paint();
    // The line is at x 100, and the tick covers the 5 pixels from 99 to 95.
    EXPECT_THAT((std::vector{pixel(100, 150), pixel(99, 150), pixel(95, 150), pixel(94, 150)}),
                ElementsAre(kBlack, kRed, kRed, kWhite));
    // Value 25 has a minor tick, at y 200. It is half as long as the major one, rounded up to 3
    // pixels.
    EXPECT_THAT((std::vector{pixel(97, 200), pixel(96, 200)}), ElementsAre(kRed, kWhite));
    // Transparent labels take up no room, so the ticks alone make the thickness.
    EXPECT_EQ(axis.getThickness(), 5);
}

// The label at 50 belongs to the middle of the axis, (200, 250) below and (100, 150) on the left.
// A gap of 1 beyond the tick puts a label below at y 255. Turned labels are held by the corner
// nearest to the tick, and a negative gap moves the label to the inner side of the axis. A shift
// puts it beside its tick, 2 pixels further along, and only the gap away from the line.
TEST_F(AxisPaintingTest, LabelsFaceTheirTicks) {
    const struct {
        int side;
        double angle;
        int gap, shift, anchor;
        Point at;
    } cases[] = {{kBottom, 0, 1, 0, kTop, {200, 255}},       {kTop, 0, 1, 0, kBottom, {200, 45}},
                 {kLeft, 0, 1, 0, kRight, {95, 150}},        {kRight, 0, 1, 0, kLeft, {305, 150}},
                 {kBottom, 45, 1, 0, kTopRight, {204, 255}}, {kBottom, 135, 1, 0, kTopLeft, {196, 255}},
                 {kLeft, 45, 1, 0, kTopRight, {95, 146}},    {kRight, 45, 1, 0, kBottomLeft, {305, 154}},
                 {kLeft, 0, -2, 0, kLeft, {102, 150}},       {kBottom, 0, 1, 3, kTopLeft, {202, 251}},
                 {kLeft, 0, 1, 3, kBottomRight, {99, 148}},  {kCenter, 0, 1, 0, kLeft, {105, 150}},
                 {kCenter, 0, 0, 0, kCenter, {100, 150}}};
    for (const auto& [side, angle, gap, shift, anchor, at] : cases) {
        SCOPED_TRACE(testing::Message() << side << ' ' << angle << ' ' << gap << ' ' << shift);
        Axis& axis = addScaledAxis(side);
        axis.setLabelStyle("", 8, kBlack, angle);
        axis.setLabelGap(gap);
        axis.setLabelAlignment(shift);
        axis.paint();
        EXPECT_EQ(pointOf(paintedLabel(axis, 50), anchor), at);
        EXPECT_EQ(paintedLabel(axis, 100).isEmpty(), shift > 0) << "no room after the last tick";
    }
}

// Turned by -270 degrees, the axis runs to the right from (100, 250). Labels that stood to the
// right of the upright axis are now below it, and a free-standing axis reports no thickness.
TEST_F(AxisPaintingTest, FreeStandingAxisTurnsItsLabelsAlong) {
    Axis& axis = addScaledAxis(kCenter);
    axis.setAngle(-270);
    axis.paint();
    EXPECT_EQ(pointOf(paintedLabel(axis, 50), kTop), (Point{200, 255}));
    EXPECT_EQ(axis.getThickness(), 0);
}

TEST_F(AxisPaintingTest, FreeStandingAxisHidesLabelsWithTransparentTextButKeepsItsTicks) {
    Axis& axis = addScaledAxis(kCenter);
    axis.setLabelGap(0);
    axis.setTickLength(5);
    axis.setTickColor(kBlue);
    axis.setLabelStyle("", 8, kTransparent)->setBackground(kRed, kRed);
    axis.paint();
    // The label at 50 would be a red box centred on (100, 150), over the tick that runs right from there.
    EXPECT_TRUE(paintedLabel(axis, 50).isEmpty());
    // All three pixels lie where the red box would be. They show the tick, the empty side and the
    // axis line.
    EXPECT_THAT((std::vector{pixel(104, 150), pixel(97, 150), pixel(100, 147)}), ElementsAre(kBlue, kWhite, kBlack));
}

TEST_F(AxisPaintingTest, AutomaticZeroGivesWayToACrossingAxis) {
    Axis& axis = addScaledAxis(kLeft);
    // The hint puts the other axis at 251, one pixel from the label of zero at 250. A label that
    // the scale made gives way to it, but one set by the caller stays.
    axis.setLayoutHint(Axis::kNoLayoutHint, 251);
    axis.paint();
    EXPECT_TRUE(paintedLabel(axis, 0).isEmpty());
    axis.addLabel(0, "zero");
    axis.paint();
    EXPECT_FALSE(paintedLabel(axis, 0).isEmpty());
}

// Measuring and painting share one laid out text, and the identity of that object tells whether it
// was made anew. The list holds changes to the text style as well as changes to the surface that
// would alter the layout.
TEST_F(AxisPaintingTest, LabelTextsAreLaidOutAgainOnlyWhenTheyWouldDiffer) {
    using Change = void (*)(TextBox & style, DrawArea & surface);
    const Change changes[] = {
        [](TextBox& style, DrawArea&) { style.setFontSize(12); },
        [](TextBox& style, DrawArea&) { style.setFontSize(8, 12); },
        [](TextBox& style, DrawArea&) { style.setFontStyle("italic"); },
        [](TextBox& style, DrawArea&) { style.setFontAngle(45); },
        [](TextBox& style, DrawArea&) { style.setFontAngle(0, true); },
        [](TextBox& style, DrawArea&) { style.setTruncate(30, 2); },
        [](TextBox& style, DrawArea&) { style.setTruncate(60, 1); },
        [](TextBox& style, DrawArea&) { style.setMargin(10); },
        [](TextBox&, DrawArea& surface) { surface.setFontTable(0, surface.resolveFontName("bold")); },
        [](TextBox&, DrawArea& surface) { surface.setAntiAliasText(kNoAntiAlias); },
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(&change - changes);
        Axis& axis = addAxis(kBottom);
        TextBox& style = *axis.setLabels(Texts{"a label of several words", "<*font=bold*>tagged"});
        // The limits of 60 pixels and 2 lines are the starting point, so that the changes to 30
        // pixels and to 1 line each make a difference.
        style.setTruncate(60, 2);
        // The copies keep the texts alive, so that no new one takes the address of an old one.
        const auto paintedText = [&](double value) {
            // The thickness comes first, so that painting finds a text already laid out.
            axis.getThickness();
            axis.paint();
            std::shared_ptr<TTFText> text;
            axis.findLabel(value)->textBox->shareTextImpl(text);
            return text;
        };
        const auto plain = paintedText(0);
        const auto tagged = paintedText(1);
        // Colour does not alter the shape of plain text, which is kept. Text with tags is laid out
        // again even for a new colour.
        style.setFontColor(kRed);
        EXPECT_EQ(paintedText(0), plain);
        EXPECT_NE(paintedText(1), tagged);
        change(style, *area);
        EXPECT_NE(paintedText(0), plain);
    }
}

TEST(LabelOverlap, HigherPriorityStaysAndThenTheEarlierLabel) {
    constexpr int kFixed = RankedLabel::kFixed;
    // Each label overlaps its two neighbours.
    const struct {
        // A fixed label is kept even when it overlaps another fixed one. A label that was removed
        // takes no room any more: with 9, fixed, 9 and 0, both nines go and the 0 stays, in spite
        // of its low rank. Equal ranks are decided in favour of the earlier label.
        std::vector<int> priorities;
        std::vector<bool> kept;
    } cases[] = {{{kFixed, kFixed}, {true, true}},
                 {{9, kFixed, 9, 0}, {false, true, false, true}},
                 {{0, 0, 0, 0, 0}, {true, false, true, false, true}},
                 {{1, 2, 1, 1}, {false, true, false, true}},
                 {{INT_MIN, INT_MAX - 1}, {false, true}}};
    for (const auto& [priorities, kept] : cases) {
        std::vector<RankedLabel> labels;
        // Label n covers 10n to 10n + 21. It reaches a pixel into the label after the next, 21
        // against 20, and that much is tolerated, as labels 0 and 2 of five equal ones both stay.
        for (const int priority : priorities)
            labels.push_back({{10 * countOf(labels), 10 * countOf(labels) + 21}, priority});
        EXPECT_EQ(removeOverlaps(labels), kept);
    }
}

TEST_F(AxisPaintingTest, TitleStandsBeyondTheLabelsAndTurnsUnlessGivenAnAngle) {
    Axis& axis = addScaledAxis(kLeft);
    // Taken before there is a title, this is the thickness of the ticks and labels alone.
    const int labels = axis.getThickness();
    TextBox& title = *axis.setTitle("Title");
    axis.paint();
    EXPECT_EQ(title.getTextAngle(), 90);
    // The title keeps 3 pixels of distance from the labels and is centred on the middle of the
    // axis. Its far edge then sets the thickness.
    EXPECT_EQ(pointOf(boundsOf(title), kRight), (Point{100 - labels - 3, 150}));
    EXPECT_EQ(axis.getThickness(), 100 - title.getLeftX());

    // This hint sends the title to the upper end of the axis, where it stands upright, 9 pixels
    // above y 50.
    axis.setLayoutHint(250, Axis::kNoLayoutHint);
    axis.paint();
    EXPECT_EQ(title.getTextAngle(), 0);
    EXPECT_EQ(pointOf(boundsOf(title), kBottom), (Point{100, 41}));

    // An angle that was set explicitly holds, even if it is 0, so the title no longer turns on the
    // left side.
    title.setFontAngle(0);
    axis.setTitlePos(kLeft);
    axis.paint();
    EXPECT_EQ(title.getTextAngle(), 0);
}

TEST_F(AxisPaintingTest, MarkLabelDisplacesATickLabelUntilItMovesOntoItsLine) {
    Axis& axis = addScaledAxis(kLeft);
    // Value 51 is at y 250 - 102 = 148, only 2 pixels from the label at 50, so both labels cannot
    // stand beside the axis.
    Mark& mark = *axis.addMark(51, kRed, "Goal");
    // Line and tick get different colours, and the -1 leaves the text colour as it is.
    mark.setMarkColor(kRed, -1, kBlue);
    axis.paintMarkLinesH(100, 250, 200, 0, 0, true, false);
    axis.paint();
    EXPECT_EQ(pixel(300, 148), kRed);
    EXPECT_EQ(pixel(98, 148), kBlue);
    EXPECT_EQ(mark.getLine()->getY(0), 98);
    EXPECT_TRUE(paintedLabel(axis, 50).isEmpty());

    // With this alignment the label moves from the axis to the right end of its line, where it no
    // longer competes with the tick labels.
    mark.setAlignment(kTopRight);
    axis.paintMarkLinesH(100, 250, 200, 0, 0, true, false);
    axis.paint();
    EXPECT_EQ(pointOf(boundsOf(mark), kBottomRight), (Point{299, 148}));
    EXPECT_FALSE(paintedLabel(axis, 50).isEmpty());

    // The mark is now beyond the end of the scale at 100 and has no place in the picture that
    // could be mapped.
    mark.setValue(101);
    EXPECT_STREQ(mark.getImageCoor(0, 0), "");
}

TEST_F(AxisPaintingTest, MarkBehindTheLayersLiesOnTheBackWall) {
    Axis& axis = addScaledAxis(kBottom);
    Mark& mark = *axis.addMark(50, kRed, "Back");
    // Mark lines are painted in two passes, one behind the layers and one on top of them. This
    // mark may appear only in the pass behind.
    mark.setDrawOnTop(false);
    mark.setAlignment(kTopLeft);
    axis.paintMarkLinesV(100, 250, 200, 10, 20, true, true);
    EXPECT_EQ(pixel(200, 150), kWhite);
    axis.paintMarkLinesV(100, 250, 200, 10, 20, false, true);
    // The back wall is moved by the depth, 10 to the right and 20 up, so the line for x 200 is at
    // 210. Its upper end is at y 30, and the label begins one pixel below that.
    EXPECT_EQ(pixel(210, 150), kRed);
    EXPECT_EQ(pointOf(boundsOf(mark), kTopRight), (Point{210, 31}));
}

/// The labels that the last painting left on an axis.
int paintedLabelCount(Axis& axis) {
    int count = 0;
    // Painting leaves a text box only on the labels it painted.
    for (const double value : axis.getTicks()) count += axis.findLabel(value)->textBox ? 1 : 0;
    return count;
}

// A side with an angle. The angle decides the direction of a free-standing axis, which runs up at
// 0 and to the right at 90.
struct ReachCase {
    int side;
    double angle;
};

/// Axes that run from the chart far past it, with a label every `step` pixels.
TEST_F(AxisPaintingTest, LabelsArePaintedOnlyWithinReachOfTheChart) {
    const ReachCase cases[] = {{kBottom, 0}, {kTop, 0}, {kLeft, 0}, {kRight, 0}, {kCenter, 90}, {kCenter, 0}};
    for (const auto& [side, angle] : cases) {
        SCOPED_TRACE(testing::Message() << "side " << side << ", angle " << angle);
        // Reaching 1,000 pixels past the chart, each label is painted.
        Axis& near = addAxis(side);
        near.setAngle(angle);
        near.setLength(1300);
        near.setLinearScale(0, 1300, 100, 0);
        near.layout(0, 0);
        near.paint();
        // Labels from 0 to 1300 in steps of 100 make 14.
        EXPECT_EQ(paintedLabelCount(near), 14);

        // Reaching two billion pixels past it, only those within a few thousand pixels of it are.
        constexpr int kStep = 200;
        constexpr int kLength = 2'000'000'000;
        Axis& vast = addAxis(side);
        vast.setAngle(angle);
        vast.setLength(kLength);
        vast.setLinearScale(0, kLength, kStep, 0);
        vast.layout(0, 0);
        // Far fewer than the ten million ticks that a step of 200 would give, but enough to show
        // that the ticks themselves were not cut down to the picture.
        ASSERT_GE(countOf(vast.getTicks()), 10'000);
        // Measuring must keep to the same limit as painting, or it would lay out each of these
        // labels.
        vast.getThickness();
        vast.paint();
        EXPECT_GE(paintedLabelCount(vast), 2);
        // The wider side of the chart is 400 pixels, and the reach is added at both ends. The + 1
        // counts the labels at both ends of that stretch.
        EXPECT_LE(paintedLabelCount(vast), (400 + 2 * kOffSurfaceReach) / kStep + 1);
    }
}

int countOccurrences(const std::string& text, const std::string& part) {
    int count = 0;
    // The search goes on one character after each match, so matches that overlap are counted too.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

/// A label table along an axis that runs two billion pixels past the chart lays out and paints only the cells that
/// can show, is as thick as its cells there make it, and maps only the cells it placed.
TEST_F(AxisPaintingTest, LabelTableWorksOnlyWithinReachOfTheChart) {
    for (const int side : {kBottom, kTop, kLeft, kRight}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        constexpr int kStep = 200;
        // One value is one pixel here, which puts the ticks 200 pixels apart whatever the length.
        const auto tableAxis = [&](int length) -> Axis& {
            Axis& axis = addAxis(side);
            axis.setLength(length);
            axis.setLinearScale(0, length, kStep, 0);
            axis.layout(0, 0);
            axis.makeLabelTable();
            return axis;
        };
        // Reaching 1,000 pixels past the chart, each cell is placed and mapped.
        Axis& near = tableAxis(1200);
        near.paint();
        // Cells from 0 to 1200 in steps of 200 make 7.
        EXPECT_EQ(countOccurrences(near.getHTMLImageMap("go"), "<area"), 7);
        const int nearThickness = near.getThickness();

        Axis& vast = tableAxis(2'000'000'000);
        ASSERT_GE(countOf(vast.getTicks()), 10'000);
        // Cells beyond the reach would have longer numbers, so equal thickness shows that they
        // were not measured.
        EXPECT_EQ(vast.getThickness(), nearThickness);
        // The area already contains the texts of earlier axes, so only the difference between the
        // two files belongs to this table.
        const std::string before = textOf(area->outSVG2(nullptr));
        vast.paint();
        const std::string after = textOf(area->outSVG2(nullptr));
        const int painted = countOccurrences(after, "<text") - countOccurrences(before, "<text");
        const int mapped = countOccurrences(vast.getHTMLImageMap("go"), "<area");
        for (const int count : {painted, mapped}) {
            EXPECT_GE(count, 2);
            EXPECT_LE(count, (400 + 2 * kOffSurfaceReach) / kStep + 2);
        }

        // The table keeps every cell and its text.
        KVMLTable& table = *vast.getLabelTable();
        const int last = countOf(vast.getTicks()) - 1;
        // The last tick is in the top row of a vertical axis and in the last column of a
        // horizontal one. Either cell must have its text, even where it lies far outside the
        // chart.
        TextBox* far = side == kLeft || side == kRight ? table.getCell(0, 0) : table.getCell(last, 0);
        EXPECT_STREQ(far->getText(), vast.getLabel(vast.getTicks()[last]));
    }
}

/// A label table with thousands of ticks on an axis 200 pixels long: its tracks, far closer together than their labels
/// are long, fit their labels instead and run far past the chart. It lays out, paints and maps only the tracks that
/// begin within reach of the chart, and lays those out as it would lay out the whole table.
TEST_F(AxisPaintingTest, CrowdedLabelTableWorksOnlyWithinReachOfTheChart) {
    for (const int side : {kBottom, kTop, kLeft, kRight}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        const bool vertical = side == kLeft || side == kRight;
        Axis& axis = addAxis(side);
        // A label for each of 2,001 values on 200 pixels leaves a tenth of a pixel between ticks.
        axis.setLinearScale(0, 2'000, 1, 0);
        axis.layout(0, 0);
        axis.makeLabelTable();
        const LabelTableView table(*axis.getLabelTable(), vertical);
        ASSERT_EQ(table.trackCount(), 2'001);
        // Asking for the thickness lays out the tracks, whose sizes are read below.
        axis.getThickness();

        // The tracks run from the start of a horizontal axis, and down from the top of a vertical one. A track that
        // was laid out fits its label; one that was not keeps the pixel or none between its ticks.
        const int64_t reach = vertical ? 300 + kOffSurfaceReach - 50 : 400 + kOffSurfaceReach - 100;
        int64_t start = 0;
        std::vector<int> sizesWithinReach;
        int laidOutBeyond = 0;
        for (int track = 0; track < table.trackCount(); ++track) {
            // A track counts as within reach if it begins there, even if it ends outside.
            if (start <= reach) sizesWithinReach.push_back(table.trackSize(track));
            laidOutBeyond += start > reach && table.trackSize(track) > 1;
            start += table.trackSize(track);
        }
        const int withinReach = countOf(sizesWithinReach);
        EXPECT_GE(withinReach, 100);
        // The tracks within reach must be at least about 5 pixels long on average, as they fit a
        // label and not the distance between ticks.
        EXPECT_LE(withinReach, reach / 5);
        EXPECT_EQ(laidOutBeyond, 0);

        const std::string before = textOf(area->outSVG2(nullptr));
        axis.paint();
        const std::string after = textOf(area->outSVG2(nullptr));
        const int painted = countOccurrences(after, "<text") - countOccurrences(before, "<text");
        const int mapped = countOccurrences(axis.getHTMLImageMap("go"), "<area");
        // A label in a track of one pixel wraps into a line for each digit.
        EXPECT_GE(painted, 100);
        EXPECT_LE(painted, 2 * withinReach);
        EXPECT_GE(mapped, 100);
        EXPECT_LE(mapped, withinReach);

        KVMLTable& whole = *axis.getLabelTable();
        // An empty range makes the table skip no tracks, so this layout covers all of it. Its
        // first tracks must come out exactly as they did before, or painting within reach would
        // move the labels.
        skipTracks(whole, vertical, {});
        whole.layout();
        for (int track = 0; track < withinReach; ++track) {
            ASSERT_EQ(table.trackSize(track), sizesWithinReach[track]) << "track " << track;
        }
    }
}

// The zone from -10 is cut at 0, which is y 250, and ends at y 210 for 20. The one up to 1e12
// starts at y 150 and is cut at 100, which is y 50. The pixels next to each of these ends must
// stay white.
TEST_F(AxisPaintingTest, ZonesStopAtTheEndsOfTheAxis) {
    Axis& axis = addScaledAxis(kLeft);
    axis.addZone(-10, 20, kRed);
    axis.addZone(50, 1e12, kBlue);
    axis.paintVerticalZones(100, 250, 200, 0, 0);
    std::vector<int> column;
    for (const int y : {251, 250, 210, 209, 151, 150, 50, 49}) column.push_back(pixel(300, y));
    EXPECT_THAT(column, ElementsAre(kWhite, kRed, kRed, kWhite, kWhite, kBlue, kBlue, kWhite));
}

// A zone with one or two such ends is left out entirely, whereas an infinite end is valid and cut
// at the end of the axis. The blue zone therefore runs from 60, at y 130, up to y 50.
TEST_F(AxisPaintingTest, ZonesWithAnEndThatIsNotANumberAreNotPainted) {
    Axis& axis = addScaledAxis(kLeft);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    axis.addZone(nan, 20, kRed);
    axis.addZone(50, nan, kRed);
    axis.addZone(nan, nan, kRed);
    axis.addZone(60, std::numeric_limits<double>::infinity(), kBlue);
    axis.paintVerticalZones(100, 250, 200, 0, 0);
    std::vector<int> column;
    for (const int y : {250, 210, 151, 131, 130, 50}) column.push_back(pixel(300, y));
    EXPECT_THAT(column, ElementsAre(kWhite, kWhite, kWhite, kWhite, kBlue, kBlue));
}

}  // namespace
}  // namespace plotwerk::test
