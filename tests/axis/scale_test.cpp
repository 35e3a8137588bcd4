/*
 * Lays out axes on a chart and checks what they report: ends, ticks, label texts, scale type and
 * the mapping between values and pixels. A test takes a new axis from the fixture, gives it
 * limits, steps, margins or a partner axis as needed, and lets layout() turn a data range into a
 * scale; limits that are already set override that data. Some tests skip layout() and read the
 * mapping straight after fixing the scale, or call computeScale() on linked axes. The expected
 * pixels fit an axis 200 long that starts at coordinate 0.
 */
#include <cmath>

#include "axis/axis_fixture.h"
#include "draw/line_obj.h"

namespace plotwerk::test {
namespace {

using AxisScaleTest = AxisFixture;

// The minimum is the start of the axis, not the smaller value: a scale from 10 down to 0 gives
// {10, 0}.
Values endsOf(const Axis& axis) { return {axis.getMinValue(), axis.getMaxValue()}; }

TEST_F(AxisScaleTest, TicksLeaveRoomForTheLabelsInTheirDirection) {
    const struct {
        int side;
        double labelAngle;
        // Over 0 to 100, 11 ticks are 10 apart and 3 are 50 apart. Level texts take little room
        // along an upright axis but much along a level one, and turning them by 90 degrees swaps
        // that.
        int ticks;
    } cases[] = {{kLeft, 0, 11}, {kLeft, -90, 3}, {kBottom, 0, 3}, {kBottom, 45, 11}, {kCenter, 0, 11}};
    for (const auto& each : cases) {
        Axis& axis = addAxis(each.side);
        axis.setLabelStyle("", 8, kTextColor, each.labelAngle);
        axis.setLinearScale(0, 100);
        axis.layout(40, 60);
        EXPECT_EQ(axis.getTicks().size(), each.ticks) << each.side << " at " << each.labelAngle;
    }
}

/// An axis gets ticks at the spacing asked for along all its length while the walk keeps them all, up to the 10,000
/// ticks of 999,900 pixels at 100 apart. Past that the walk would leave most of the axis bare: one that its chart may
/// still pack onto the page, and that runs beyond all reach of it, then gets as many ticks as the page has room for,
/// and any other keeps those that the walk keeps.
TEST_F(AxisScaleTest, AxisHasTicksForItsLengthUnlessTheyWouldStopShortOfAPackableAxisFarPastThePage) {
    constexpr int kSpacing = 100;
    constexpr int kReachable = 400 + 2 * kOffSurfaceReach;  // The page is 400 pixels wide.
    constexpr int kMostKept = 10'000;
    for (const bool packable : {true, false}) {
        for (const int side : {kLeft, kBottom, kCenter}) {
            for (const int length : {kReachable + 1, (kMostKept - 1) * kSpacing, kMostKept * kSpacing, 2'000'000'000}) {
                SCOPED_TRACE(testing::Message()
                             << "packable " << packable << ", side " << side << ", length " << length);
                Axis& axis = addAxis(side);
                axis.setPackable(packable);
                axis.setLength(length);
                axis.setTickDensity(kSpacing);
                // One unit per pixel turns the 100 pixels asked for into a step of 100, which is
                // already a round number.
                axis.setLinearScale(0, length);
                axis.layout(0, 0);
                const DoubleArray ticks = axis.getTicks();
                const IntArray coors = axis.getTickCoors(false);
                // The checks below read the first two coordinates, so the test must stop here if
                // they are missing.
                ASSERT_GE(coors.size(), 3);
                // A tick more than the intervals is needed: 999,900 pixels make 9,999 intervals
                // and exactly 10,000 ticks, while 1,000,000 pixels would take 10,001.
                const bool walkKeepsAll = length / kSpacing < kMostKept;
                if (walkKeepsAll) {
                    EXPECT_GE(std::abs(coors[1] - coors[0]), kSpacing);
                    EXPECT_LE(std::abs(coors[1] - coors[0]), kSpacing * 5 / 2);  // The most that a step is rounded up.
                    EXPECT_EQ(ticks[ticks.size() - 1], axis.getMaxValue());
                } else if (packable) {
                    // The page holds 4 intervals, hence 5 ticks, and one more is tolerated.
                    EXPECT_LE(coors.size(), 400 / kSpacing + 2);
                    EXPECT_EQ(ticks[ticks.size() - 1], axis.getMaxValue());
                } else {
                    EXPECT_EQ(coors.size(), kMostKept);
                    EXPECT_EQ(std::abs(coors[1] - coors[0]), kSpacing);
                }
            }
        }
    }
}

TEST_F(AxisScaleTest, DensityGivesMinorTicksWithoutTexts) {
    Axis& axis = addAxis(kLeft);
    axis.setTickDensity(100, 50);
    // On 200 pixels, 100 between major and 50 between minor ticks give steps of 10 and 5, and 17
    // is rounded up to 20.
    axis.layout(0, 17);
    EXPECT_THAT(axis.getTicks(), ElementsAre(0, 5, 10, 15, 20));
    EXPECT_STREQ(axis.getLabel(10), "10");
    // The mask keeps the four lowest bits, so flags above them do not matter here.
    EXPECT_EQ(axis.findLabel(5)->flags & 0xF, AxisLabel::HasPriority | AxisLabel::HideLabel | AxisLabel::MinorTick);
}

TEST_F(AxisScaleTest, LimitsPinTheirEndsAndDescendingOnesReverse) {
    Axis& lowerOnly = addAxis(kLeft);
    // The last argument would pull the lower end to 0, but the limit of 50 holds it. The upper end
    // has no limit, so it is extended past 100 and then rounded up to 110.
    lowerOnly.setAutoScale(0.1, 0.1, 1);
    lowerOnly.setLinearScale(50, kNoValue);
    lowerOnly.layout(70, 100);
    EXPECT_THAT(endsOf(lowerOnly), ElementsAre(50, 110));

    Axis& descending = addAxis(kLeft);
    descending.setLinearScale(10, 0);
    descending.layout(kNoValue, kNoValue);
    EXPECT_THAT(endsOf(descending), ElementsAre(10, 0));
    // Pixel 50 is a quarter of the way along, and a quarter of the way from 10 down to 0 is 7.5.
    EXPECT_DOUBLE_EQ(descending.getValue(50), 7.5);
}

TEST_F(AxisScaleTest, ExtensionsThatLeaveNoRoomAreRefusedTogether) {
    Axis& axis = addAxis(kLeft);
    axis.setAutoScale(0.5, -1, 0);
    // Extensions of 0.6 at both ends add up to more than the whole, so neither is taken; otherwise
    // the lower end would fall from 10 to 4. The 0.5 set before still moves the upper end to 25,
    // which is rounded up to 30.
    axis.setAutoScale(0.6, 0.6, kNoValue);
    axis.layout(10, 20);
    EXPECT_THAT(endsOf(axis), ElementsAre(10, 30));
}

TEST_F(AxisScaleTest, TheFirstUsableRangeDecidesTheScale) {
    Axis& axis = addAxis(kBottom);
    // None of these makes a range with 0. The braces around NAN and INFINITY, which are floats,
    // give the list the single element type that the loop needs.
    for (const double upper : {kNoValue, -1.0, double{NAN}, double{INFINITY}}) axis.layout(0, upper);
    EXPECT_EQ(axis.getScaleType(), kScaleUnset);
    EXPECT_THAT(axis.getTicks(), IsEmpty());

    axis.layout(timeOf(2024, 1, 1), timeOf(2024, 3, 1));
    // The scale is settled by now, so this range changes neither its type nor its ends.
    axis.layout(0, 1);
    EXPECT_EQ(axis.getScaleType(), kScaleDate);
    EXPECT_THAT(endsOf(axis), ElementsAre(timeOf(2024, 1, 1), timeOf(2024, 3, 1)));
}

TEST_F(AxisScaleTest, GivenTicksReplaceLabelsButLabelListsReplaceEverything) {
    Axis& axis = addAxis(kLeft);
    axis.addLabel(10, "ten");
    axis.setLinearScale(0, 20, 10);
    // Ticks of the second call join those of the first: 15 is added, 10 and 20 stay. The text
    // "ten" was already replaced when a tick was given at its value.
    axis.setLinearScale(0, 20, 15);
    axis.layout(0, 0);
    EXPECT_THAT(textsOf(axis), ElementsAre("0", "10", "15", "20"));

    // Four texts from 0 to 30 stand 10 apart, and the earlier tick at 15 is gone.
    axis.setDateScale2(0, 30, Texts{"a", "", "b", "c"});
    EXPECT_THAT(axis.getTicks(), ElementsAre(0, 20, 30));
    EXPECT_EQ(axis.getScaleType(), kScaleDate);

    // On a log scale the texts are spread evenly by exponent, which puts the middle one at 10
    // rather than 50.5.
    axis.setLogScale2(1, 100, Texts{"a", "b", "c"});
    EXPECT_NEAR(axis.getTicks()[1], 10, 1e-12);
}

TEST_F(AxisScaleTest, LogScaleNeedsEndsOfOneSign) {
    Axis& axis = addAxis(kLeft);
    axis.setLogScale(-1, 10, 10);
    EXPECT_FALSE(axis.isLogScale());

    axis.setLogScale(1e-200, 1e-198, 10);  // The product of these ends underflows.
    EXPECT_TRUE(axis.isLogScale());
    EXPECT_NEAR(axis.toScaleValue(1e-199), 0.5, 1e-12);
    EXPECT_NEAR(axis.fromScaleValue(0.5) / 1e-199, 1, 1e-12);
    EXPECT_EQ(axis.toScaleValue(-5), 0);
    axis.setLogScale(100, 1, kNoValue);
    // A value of the wrong sign lands on the end nearest zero: position 0 while the scale rises,
    // and 1 on this falling one.
    EXPECT_EQ(axis.toScaleValue(-5), 1);
}

TEST_F(AxisScaleTest, ScalesOfExtremeSpanStillMapValues) {
    Axis& axis = addAxis(kBottom);
    // The difference of these ends overflows a double, so the mapping must not depend on computing
    // it directly.
    axis.setFixedScale(1.69e308, -1.69e308);
    EXPECT_EQ(axis.getCoor(0), 100);
    EXPECT_EQ(axis.getCoor(-1.69e308), 200);
    EXPECT_NEAR(axis.getValue(200) / -1.69e308, 1, 1e-9);
    for (const double only : {5.0, 1e300}) {
        // A scale of a single value has no span to divide by; the value is put in the middle of
        // the axis.
        axis.setFixedScale(only, only);
        EXPECT_EQ(axis.getCoor(only), 100);
    }
    axis.setLogScale(1e-300, 1e300, kNoValue);
    // By exponent, 150 is 450 of the 600 decades above -300, three quarters of 200 pixels.
    EXPECT_EQ(axis.getCoor(1e150), 150);
}

TEST_F(AxisScaleTest, IndentAndMarginsShiftValuesAndRange) {
    Axis& axis = addAxis(kBottom);
    axis.setFixedScale(0, 4);
    axis.setMargin(60, 40);
    // The ends have a small tolerance: on a span of 4 it lies between 0.0003 and 0.0005.
    EXPECT_TRUE(axis.isInRange(4.0003));
    EXPECT_FALSE(axis.isInRange(4.0005));

    axis.setIndent(true);
    axis.setTickOffset(0.5);
    EXPECT_TRUE(axis.isInRange(-0.5));
    // The margins leave pixels 40 to 140, and the indent widens the scale to -0.5 to 4.5, so a
    // unit takes 20 pixels. Pixel 70 is 30 pixels in, or 1.5 units above -0.5.
    EXPECT_DOUBLE_EQ(axis.getValue(70), 1);
    EXPECT_EQ(axis.getTickStartValue(), 0);
}

TEST_F(AxisScaleTest, LinkedAxesFollowCopyOrChooseTheirTicks) {
    Axis& celsius = addAxis(kLeft);
    celsius.setLinearScale(0, 100, 50);
    celsius.addLabel(37, "body");
    celsius.layout(0, 0);

    Axis& following = addAxis(kRight);
    following.syncAxis(&celsius, 1.8, 32);
    Axis& choosing = addAxis(kTop);
    choosing.syncAxis(&celsius, 1.8, 32);
    // With rounding set, this axis picks round ticks of its own between 32 and 212 instead of
    // converting those of the other axis.
    choosing.setRounding(false, false);
    Axis& copy = addAxis(kRight);
    copy.copyAxis(&celsius);
    // A copy also takes over added labels such as "body", which the converted axis leaves out. The
    // text given here replaces the copied "100".
    copy.addLabel(100, "boiling");
    for (Axis* axis : {&following, &choosing, &copy}) axis->computeScale();

    EXPECT_THAT(textsOf(following), ElementsAre("32", "122", "212"));
    EXPECT_THAT(textsOf(choosing), ElementsAre("50", "100", "150", "200"));
    EXPECT_THAT(textsOf(copy), ElementsAre("0", "body", "50", "boiling"));
    EXPECT_DOUBLE_EQ(following.getValue(100), 122);
}

}  // namespace
}  // namespace plotwerk::test
