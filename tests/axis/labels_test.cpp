// The label map, label tables and automatic label texts.
#include <cmath>

#include "axis/labels/label_formats.h"
#include "axis_fixture.h"
#include "chart/chart.h"
#include "support/system.h"
#include "text/box/kvml_table.h"

namespace plotwerk::test {
namespace {

using AxisLabelsTest = AxisFixture;
using enum AxisLabel::Flag;

// One "-" or "~" in front sets a flag and is removed, and a "~" directly after it hides the label.
// A further "-" is already text: "--5" is a minor tick with the text "-5". A backslash protects
// the prefix character after it and disappears, but stays in front of other characters.
TEST(AxisLabel, PrefixCharactersBecomeFlags) {
    const struct {
        const char* given;
        const char* text;
        uint32_t flags;
    } cases[] = {{"a", "a", 0},
                 {"-", "", MinorTick},
                 {"--5", "-5", MinorTick},
                 {"~a", "a", NoTick},
                 {"-~x", "x", MinorTick | HideLabel},
                 {"~~x", "x", NoTick | HideLabel},
                 {"-\\~x", "~x", MinorTick},
                 {"-\\x", "\\x", MinorTick},
                 {"\\-5", "-5", 0},
                 {"\\~", "~", 0},
                 {"\\n", "\\n", 0},
                 {"", "", NoTick}};
    for (const auto& [given, text, flags] : cases) {
        AxisLabel label;
        label.applyText(given);
        EXPECT_EQ(label.text, text) << given;
        // HasText is set for each of the cases, even for an empty text, so the table leaves it
        // out.
        EXPECT_EQ(label.flags, flags | HasText) << given;
    }
}

TEST_F(AxisLabelsTest, EmptyLabelsRemoveEntriesAndNaNTouchesNone) {
    Axis& axis = addAxis(kBottom);
    axis.setLabels(Texts{"a", "b", "c", "d", "e"});
    // A null text and a bare "~" take the entries at 1 and 2 away. The hidden label at 3 stays an
    // entry, although its text is not among those of the ticks.
    axis.setLabels(Texts{"A", nullptr, "~", "~~hidden", "~E"});
    axis.addLabel(NAN, "x");
    axis.addLabel(NAN, "");
    EXPECT_THAT(axis.getVisibleLabels(true), ElementsAre(0, 3, 4));
    EXPECT_THAT(textsOf(axis), ElementsAre("A", "E"));
    EXPECT_EQ(axis.getLabel(NAN), nullptr);

    // The entry for a minor tick keeps its place with an empty text, so the value after it stands
    // at 3. The missing value at the end gives no label.
    axis.setLabels2(Values{-5, 1, kMinorTickOnly, 2, kNoValue}, "{value|1}");
    EXPECT_THAT(textsOf(axis), ElementsAre("-5.0", "1.0", "", "2.0"));
    EXPECT_FALSE(axis.findLabel(0)->has(MinorTick)) << "a sign is no prefix";
    EXPECT_TRUE(axis.findLabel(2)->has(MinorTick));
}

// Major ticks stand at the offset plus multiples of the major step. An offset of -1 with step 3
// starts at 2 and goes on to 5. Minor ticks start from the major offset unless they have their
// own: with steps 4 and 2 and offset 1, position 3 is minor, while an own offset of 0 makes 0, 2,
// 4 and 6 minor. Where both fall together, the major tick wins, and steps of 0 leave the labels
// alone.
TEST_F(AxisLabelsTest, LabelStepThinsOutEntries) {
    const struct {
        int major, minor, majorOffset, minorOffset;
        const char* expected;
    } cases[] = {{2, 0, 0, Axis::kSameTickOffset, "M.M.M.M"},
                 {3, 0, -1, Axis::kSameTickOffset, "..M..M."},
                 {4, 2, 1, Axis::kSameTickOffset, ".M.m.M."},
                 {4, 2, 1, 0, "mMm.mMm"},
                 {0, 0, 0, 0, "MMMMMMM"}};
    for (const auto& [major, minor, majorOffset, minorOffset, expected] : cases) {
        Axis& axis = addAxis(kBottom);
        axis.setLabels(Texts(7, "x"));
        axis.setLabelStep(major, minor, majorOffset, minorOffset);
        std::string pattern;
        for (int i = 0; i < 7; ++i)
            pattern += axis.findLabel(i)->has(NoTick) ? '.' : axis.findLabel(i)->has(MinorTick) ? 'm' : 'M';
        EXPECT_EQ(pattern, expected);
    }
}

TEST_F(AxisLabelsTest, LabelsAreFormattedOnRequest) {
    Axis& axis = addAxis(kBottom);
    // The entries stand at positions 0 and 1, with the number and the date as their values.
    axis.setLabels2(Values{1.5, timeOf(2000, 1, 1)});
    axis.addLabel(2, "text");
    EXPECT_STREQ(axis.getFormattedLabel(0, "3"), "1.500");
    // A label given as text has nothing to format, so the precision is ignored.
    EXPECT_STREQ(axis.getFormattedLabel(2, "3"), "text");
    // Where no label stands, the position itself is formatted, here as a date with its time.
    EXPECT_STREQ(axis.getFormattedLabel(timeOf(2000, 1, 1, 6)), "Jan 01, 2000 06:00:00");
    EXPECT_STREQ(axis.formatLabel("", 1), "Jan 01, 2000");
    EXPECT_EQ(axis.formatLabel("", 7), nullptr);
}

// Numbers share the decimals that the most detailed tick needs: 0.25 makes 0 appear as "0.00".
// Dates are reduced to the parts that matter, so ticks on the first of January show only years and
// ticks on the first of a month show no day. Half an hour past midnight still passes for a plain
// date, but six o'clock does not.
TEST_F(AxisLabelsTest, AutomaticTextsShowWhatTicksDifferIn) {
    const struct {
        Values ticks;
        std::vector<std::string> texts;
    } cases[] = {{{-0.5, 0, 1}, {"-0.5", "0.0", "1.0"}},
                 {{0, 0.25, 0.5}, {"0.00", "0.25", "0.50"}},
                 {{0, 0.00001}, {"0.00000", "0.00001"}},
                 {{0, 10}, {"0", "10"}},
                 {{timeOf(2000, 1, 1), timeOf(2001, 1, 1)}, {"2000", "2001"}},
                 {{timeOf(2000, 1, 1), timeOf(2000, 2, 1)}, {"01/2000", "02/2000"}},
                 {{timeOf(2000, 1, 2, 0, 30)}, {"01/02/2000"}},
                 {{timeOf(2000, 1, 2, 6)}, {"01/02/00\n06:00:00"}}};
    for (const auto& [ticks, texts] : cases) {
        Axis& axis = addAxis(kBottom);
        axis.setLabels2(ticks);
        axis.layout(0, 0);
        EXPECT_EQ(textsOf(axis), texts);
    }
    // The result -1 means that no common number of decimals is imposed, as these ticks would need
    // one, none and none.
    EXPECT_EQ(labelPrecision(Values{0.1, 1, 10}, true), -1);
    // The setter hands back the precision it replaces, so this shows that layout left none behind
    // in the shared formatter.
    EXPECT_EQ(formatter.setContextPrecision(-1), -1);
}

TEST_F(AxisLabelsTest, MultiFormatLabelsYearsAndQuartersAndPromotesTheFirst) {
    Values months;
    // Months past 12 run on into the next year, so 16 is April 2001. Position 0 is June, 1 is
    // July, 4 is October and 7 is January.
    for (int month = 6; month <= 16; ++month) months.push_back(timeOf(2000, month, 1));
    Axis& axis = addAxis(kBottom);
    axis.setLabels2(months);
    // The condition asks for ticks on multiples of 360 days, which months are not. The format with
    // the bare year is passed over and those after "else" apply.
    axis.setFormatCondition(" align ", 360 * 86400);
    axis.setLabelFormat("{value|yyyy}");
    axis.setFormatCondition("else");
    axis.setMultiFormat2(Chart::encodeFilter(kStartOfYearFilter, 1, 0.05), "{value|mmm yyyy}", 1, false);
    axis.setMultiFormat2(Chart::encodeFilter(kStartOfMonthFilter, 3, 0.05), "{value|mmm}");
    axis.layout(0, 0);
    // Only quarters get a label. January takes the yearly format because that was added first, and
    // July, the first label chosen, shows the year as well.
    EXPECT_THAT(textsOf(axis), ElementsAre("Jul 2000", "Oct", "Jan 2001", "Apr"));
    // Labels of the yearly format also win over the others when there is no room for both.
    EXPECT_GT(axis.findLabel(7)->priority, axis.findLabel(4)->priority);
}

TEST(LabelFormats, FiltersSelectPositions) {
    Values hours;
    // Ten ticks, at hours 10, 17, 24, 31, 38, 45, 52, 59, 66 and 73, so no day after the second
    // starts exactly on a tick.
    for (int hour = 10; hour < 80; hour += 7) hours.push_back(timeOf(2000, 1, 1, hour));
    const struct {
        int filter;
        // A day filter takes the first tick of each new day, at hours 24, 52 and 73. With a margin
        // of half a day the tick at hour 10 also counts as the start of its day, and step 2 then
        // skips to the third day. Filters by week and by hour follow the calendar: Sunday falls on
        // January 2, and multiples of three hours are 24, 45 and 66. For regular spacing, a margin
        // of n / 4095 means starting at position n.
        std::vector<int> positions;
    } cases[] = {{Chart::encodeFilter(kStartOfDayFilter, 1, 0), {2, 6, 9}},
                 {Chart::encodeFilter(kStartOfDayFilter, 2, 0.5), {0, 6}},
                 {Chart::encodeFilter(kStartOfWeekFilter, 1, 0), {2}},
                 {Chart::encodeFilter(kStartOfHourFilter, 3, 0), {2, 5, 8}},
                 {Chart::encodeFilter(kRegularSpacingFilter, 4, 1.0 / 4095), {1, 5, 9}},
                 {Chart::encodeFilter(kRegularSpacingFilter, 0, 8.0 / 4095), {8, 9}},
                 {Chart::encodeFilter(kSelectItemFilter, 9, 0), {9}},
                 {Chart::encodeFilter(kSelectItemFilter, 10, 0), {}},
                 {Chart::encodeFilter(kNonePassFilter, 0, 0), {}}};
    for (const auto& [filter, positions] : cases)
        EXPECT_EQ(filterTicks(filter, hours), positions) << std::hex << filter;
}

TEST(LabelFormats, SpansKeepLabelsApart) {
    constexpr int kNo = kFormatBlocked;
    const Values ticks(7, 1.0);
    const int third = Chart::encodeFilter(kSelectItemFilter, 2, 0);
    // Formats choose in their order. The first takes position 2, and the second, with a span of 2,
    // needs a free neighbour on either side and gets 0, 4 and 6. The positions between are
    // blocked, so nothing is left for the third.
    EXPECT_THAT(selectLabelFormats({{"a", third, 1}, {"b", 0, 2}, {"c"}}, ticks),
                ElementsAre(1, kNo, 0, kNo, 1, kNo, 1));
    // A span of 3 clears two positions on both sides of the label at 2.
    EXPECT_THAT(selectLabelFormats({{"a", third, 3}, {"b"}}, ticks), ElementsAre(kNo, kNo, 0, kNo, kNo, 1, 1));
    // The largest span must not overflow when it is added to a position.
    EXPECT_THAT(selectLabelFormats({{"a", 0, INT_MAX}}, Values{1, 2}), ElementsAre(0, kNo));
    EXPECT_THAT(selectLabelFormats({{""}}, Values{1}), ElementsAre(kFormatUnselected));
}

// The comparisons look at the size of -6 without its sign, as ">" 5 holds. The word "align" needs
// both ticks to be multiples of the operand, which is true for 3 and 0.3 but not for 2, and an
// operand of 0 never fits. Case is ignored, and "else" without a condition before it does not
// hold.
TEST(LabelFormats, ConditionsGuardTheFormatsAfterThem) {
    const struct {
        const char* word;
        double operand;
        bool holds;
    } cases[] = {{">", 5, true},      {">", 6, false},    {">=", 6, true},    {"<", 6, false},     {"<=", 6, true},
                 {"==", 6, true},     {"<>", 6, false},   {"align", 3, true}, {"align", 2, false}, {"align", 0.3, true},
                 {"align", 0, false}, {"Align", 2, true}, {"else", 0, false}, {"false", 0, false}};
    for (const auto& [word, operand, holds] : cases) {
        const std::vector<MultiFormatEntry> formats{{.format = word, .operand = operand}, {"a"}};
        // The condition is entry 0 and the format it guards is entry 1, so the first tick gets 1
        // if the condition holds.
        EXPECT_EQ(selectLabelFormats(formats, Values{-6, 3})[0], holds ? 1 : kFormatUnselected) << word << operand;
    }
}

TEST_F(AxisLabelsTest, TableTracksEndAtTheTicks) {
    for (const int side : {kBottom, kLeft}) {
        for (const bool reversed : {false, true}) {
            Axis& axis = addAxis(side);
            axis.setReverse(reversed);
            axis.setWidth(4);
            axis.setLabels(Texts{"A", "B", "C", "D"});
            // A track of 30 pixels is put in front of the label tracks, which therefore start at
            // 1. It must not push them away from their ticks.
            KVMLTable& table = *axis.makeLabelTable();
            (side == kLeft ? table.insertRow(0) : table.insertCol(0))->setSize(30, 30);
            axis.paint();

            const auto cell = [&](int track) {
                return side == kLeft ? table.getCell(0, track) : table.getCell(track, 0);
            };
            // Rows run downward but values upward, so the last label is in the top row of a
            // vertical axis. Reversing either kind of axis swaps the ends.
            EXPECT_STREQ(cell(1)->getText(), (side == kLeft) != reversed ? "D" : "A");
            // Each label track is 200 / 4 = 50 pixels long. The first begins where the axis does,
            // at x 100 or at y 50, in spite of the axis width of 4.
            for (int track = 1; track <= 4; ++track) {
                EXPECT_EQ(side == kLeft ? cell(track)->getTopY() : cell(track)->getLeftX(),
                          (side == kLeft ? 0 : 50) + 50 * track);
            }
            EXPECT_EQ(side == kLeft ? table.getHeight() : table.getWidth(), 230);
            EXPECT_EQ(axis.getThickness(), side == kLeft ? table.getWidth() : table.getHeight());
        }
    }
}

TEST_F(AxisLabelsTest, TableKeepsDatesExactAndOutlivesItsReplacement) {
    const DecimalCommaLocale locale;
    Axis& axis = addAxis(kBottom);
    // The half second puts a fraction into the tick position, which a decimal comma could cut off
    // if the number went through text.
    const double start = timeOf(2024, 5, 17, 9) + 0.5;
    axis.setDateScale2(start, start + 3600, Texts{"nine", "ten"});
    // The cell of the replaced table must remain usable, and a change to it must not show up in
    // the new table.
    TextBox* oldCell = axis.makeLabelTable()->getCell(0, 0);
    axis.makeLabelTable();
    oldCell->setText("stale");
    axis.paint();
    EXPECT_THAT(axis.getHTMLImageMap("go", "{label}"), testing::AllOf(HasSubstr("go?nine"), HasSubstr("go?ten")));
    EXPECT_STREQ(axis.getLabelTable()->getCell(0, 0)->getText(), "nine");
}

TEST_F(AxisLabelsTest, TableIsMappedOnlyWhereItWasPainted) {
    for (const int side : {kBottom, kLeft}) {
        Axis& axis = addAxis(side);
        axis.setLabels(Texts{"A", "B", "C", "D", "E"});
        KVMLTable& table = *axis.makeLabelTable();
        EXPECT_STREQ(axis.getHTMLImageMap("go"), "");
        // Measuring lays the table out but does not place it in the picture, so the map stays
        // empty.
        axis.getThickness();
        EXPECT_STREQ(axis.getHTMLImageMap("go"), "");

        axis.paint();
        const std::string map = axis.getHTMLImageMap("go", "{label}");
        EXPECT_EQ(std::count(map.begin(), map.end(), '\n'), 5);
        // Label "A" is at the bottom of a vertical axis, in the last of the five rows.
        const Rect first = boundsOf(side == kLeft ? *table.getCell(0, 4) : *table.getCell(0, 0));
        EXPECT_THAT(map, HasSubstr(std::to_string(first.left) + "," + std::to_string(first.top) + ","));
        EXPECT_THAT(map, HasSubstr("go?A"));
    }
}

}  // namespace
}  // namespace plotwerk::test
