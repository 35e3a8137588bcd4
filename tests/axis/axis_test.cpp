// Coordinates, tick lists, links, and the axis on web pages.
#include <climits>
#include <cmath>

#include "axis_fixture.h"
#include "plotwerk/axis.h"
#include "text/format/json_builder.h"

namespace plotwerk::test {
namespace {

using AxisTest = AxisFixture;

// Coordinates count from the start of the axis, which is 200 pixels long. The first margin lies at
// the far end and the second at the start, so the scale runs from 10 to 170.
TEST_F(AxisTest, CoordinatesFollowMarginsDirectionAndIndent) {
    Axis& axis = addAxis(kBottom);
    axis.setFixedScale(0, 3);
    axis.setMargin(30, 10);
    EXPECT_EQ(axis.getCoor(0), 10);
    EXPECT_EQ(axis.getCoor(3), 170);
    axis.setIndent(true);
    // Indentation gives each of the four values a slot of 160 / 4 = 40 pixels and puts the value
    // in its middle, at 10 + 20.
    EXPECT_EQ(axis.getCoor(0), 30);
    axis.setReverse();
    EXPECT_EQ(axis.getCoor(0), 150);
    // Coordinates far outside are clamped to 2^30 - 1 in either direction, which leaves room to
    // add offsets in an int. The signs are swapped because the axis is reversed.
    EXPECT_EQ(axis.getCoor(-1e12), 1073741823);
    EXPECT_EQ(axis.getCoor(1e12), -1073741823);
}

// Four slots of 50 pixels have five borders, so shifting the ticks by half a slot leaves one
// border without a tick of its own. With an offset of 0.5 the ticks of "a", "b" and "d" move to
// 50, 100 and 200, "c" has none, and the added one stands at 0.
TEST_F(AxisTest, TicksBetweenLabelsGainOneAtTheEnd) {
    Axis& axis = addAxis(kBottom);
    axis.setLabels(Texts{"a", "-b", "~c", "d"});
    axis.setIndent(true);
    axis.setTickOffset(0.5);
    EXPECT_THAT(axis.getTickCoors(false), ElementsAre(0, 50, 200));
    EXPECT_THAT(axis.getTickCoors(true), ElementsAre(0, 50, 100 | Axis::kMinorTickBit, 200));

    axis.addLabel(2, "c");
    // Shifted the other way, the added tick stands at the far end, at 3.5. The second tick is
    // still the minor one of "-b".
    axis.setTickOffset(-0.5);
    double* values = nullptr;
    char* minor = nullptr;
    ASSERT_EQ(axis.getVisibleTicks(&values, &minor), 5);
    EXPECT_THAT(Values(values, values + 5), ElementsAre(-0.5, 0.5, 1.5, 2.5, 3.5));
    EXPECT_THAT(std::vector(minor, minor + 5), ElementsAre(0, 1, 0, 0, 0));
}

TEST_F(AxisTest, LinkedAxisTakesCoordinatesAndOffsetsFromTheOther) {
    Axis& leader = addScaledAxis(kLeft);
    // An offset in units of 1e200 is a fraction of the label spacing: half of 50 is 25.
    leader.setTickOffset(0.5e200);
    EXPECT_DOUBLE_EQ(leader.getTickOffset(), 25);

    Axis& follower = addAxis(kRight);
    // A follower value is twice the leader's plus 10, so 110 stands where the leader has 50, at
    // coordinate 100. The tick offset is only scaled: 2 * 25 = 50.
    follower.syncAxis(&leader, 2, 10);
    EXPECT_EQ(follower.getCoor(110), 100);
    EXPECT_DOUBLE_EQ(follower.getTickOffset(), 50);
    follower.setRounding(false, false);
    EXPECT_EQ(follower.getTickOffset(), 0);

    leader.copyAxis(&follower);
    EXPECT_EQ(leader.getCoor(50), 0) << "a circle of links ends";
    // Linking an axis to itself ends the link and brings its former scale from 0 to 100 back into
    // use, with 50 in the middle.
    leader.copyAxis(&leader);
    EXPECT_EQ(leader.getScaleType(), kScaleAutomatic);
    EXPECT_EQ(leader.getCoor(50), 100);
}

TEST_F(AxisTest, SegmentMapFindsTextLabelsAndExtraFields) {
    chart->addExtraField(Texts{"it's", "two"});
    Axis& axis = addAxis(kLeft);
    axis.setLabels(Texts{"a b", "c"});
    axis.setIndent(true);
    // Two segments of 100 pixels run upward from y 250, so the entry for value 0 has the larger y.
    // The band is 10 wide, centred on x 100 and moved right by 1, hence 96 to 106. Quotes are
    // escaped for HTML in the title, and spaces for a URL in the link.
    const std::string map = axis.getAxisImageMap(2, 10, "go", "", "title='{field0}'", 1, 0);
    EXPECT_EQ(map,
              "<area shape=\"rect\" coords=\"96,150,106,250\" title='it&#39;s' href=\"go?value=0&label=a%20b\" />\n"
              "<area shape=\"rect\" coords=\"96,50,106,150\" title='two' href=\"go?value=1&label=c\" />\n");
    EXPECT_EQ(axis.getAxisImageMap(2, 10, "{disable}"), nullptr);
    EXPECT_THAT(axis.getAxisImageMap(-3, 10, "go"), HasSubstr("value=0.5"));
}

TEST_F(AxisTest, LabelMapCoversPaintedLabelsEvenAfterMeasuring) {
    Axis& axis = addScaledAxis(kBottom);
    // Boxes exist only once the labels have been placed by painting.
    EXPECT_STREQ(axis.getHTMLImageMap("go"), "");
    axis.paint();
    const std::string map = axis.getHTMLImageMap("go", "v={value}");
    const Rect box = paintedLabel(axis, 50);
    EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 3);
    EXPECT_THAT(map, HasSubstr(std::to_string(box.left) + "," + std::to_string(box.top) + ","));

    // Measuring works on the same labels, but must leave the boxes of the last painting as they
    // are.
    axis.getThickness();
    EXPECT_EQ(axis.getHTMLImageMap("go", "v={value}"), map);
}

TEST_F(AxisTest, JsonHasGeometryScaleAndLabels) {
    Axis& axis = addAxis(kLeft);
    axis.setLabels2(Values{7, 8}, "{value}%");
    axis.addLabel(0.5, "half");
    axis.setOffset(-5, 0);
    JSONBuilder json;
    axis.JSONize(json);
    // The thickness depends on the font, so it is asked for rather than written down. The label
    // added as text has no number behind it and gets null, while the others keep their value
    // beside the formatted text.
    EXPECT_EQ(json.toString(), R"({"x":95,"y":250,"l":200,"dir":4,"th":)" + std::to_string(axis.getThickness()) +
                                   R"(,"st":2,"minV":0,"maxV":1,"minC":250,"maxC":50,)"
                                   R"("labels":{"0":["7%",7],"0.5":["half",null],"1":["8%",8]}})");
}

TEST_F(AxisTest, FlatFunctionsReachAxisAndMark) {
    Axis* axis = &addAxis(kBottom);
    const char* const labels[] = {"low", "high"};
    CAxis_setLinearScale2(axis, 10, 20, labels, 2);
    CAxis_setMargin(axis, 0, 40);
    const double* ticks = nullptr;
    int count = 0;
    CAxis_getTicks(axis, &ticks, &count);
    EXPECT_THAT(Values(ticks, ticks + count), ElementsAre(10, 20));
    EXPECT_EQ(CAxis_getCoor(axis, 10), 40);
    // A mark is also a text box, but a C caller needs the conversion function to use it as one.
    EXPECT_STREQ(Mark2TextBox(CAxis_addMark(axis, 15, kRed, "mid", nullptr, 8))->getText(), "mid");
}

// Coordinates are sums of position, offset, margin and length, and here each of these is at an end
// of the int range. Besides returning from the calls, the axis only has to report a thickness that
// is not negative.
TEST_F(AxisTest, ExtremeSettingsPaintWithoutOverflow) {
    for (const int side : {kBottom, kLeft, kCenter}) {
        for (const int huge : {INT_MAX, INT_MIN}) {
            Axis& axis = addScaledAxis(side);
            axis.setTitle("Title");
            axis.addMark(NAN, kRed, "nowhere");
            axis.addMark(50, kRed, "mark")->setAlignment(kTopRight);
            axis.addZone(-INFINITY, NAN, kBlue);
            axis.setPos(huge, huge);
            axis.setOffset(huge, huge);
            axis.setLength(huge);
            axis.setMargin(huge, huge);
            axis.setTickLength(huge);
            axis.setLabelGap(huge);
            axis.setTitlePos(kTop, huge);
            axis.setLabelStep(huge, huge, huge, huge);
            axis.paint();
            axis.paintMarkLinesV(huge, huge, huge, huge, huge, true, true);
            axis.paintVerticalZones(huge, huge, huge, huge, huge);
            axis.getAxisImageMap(3, huge, "go", "", "", huge, huge);
            axis.makeLabelTable();
            EXPECT_GE(axis.getThickness(), 0);
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
