/*
 * Checks the size, position, margins, inheritance and painting of plain and styled text boxes.
 * Tests that paint do so on a white 200 by 100 surface and compare the rectangle of changed pixels
 * with one worked out from the measured text, so they do not depend on exact font metrics. A plain
 * box is laid out once and then keeps its place, while a styled box follows later changes to its
 * settings.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "text/box/box_container.h"
#include "text/box/text_box_impl.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

std::array<int, 4> clockwise(const Margins& m) { return {m.top, m.right, m.bottom, m.left}; }

class TextBoxes : public testing::Test {
protected:
    TextBoxes() { area->setSize(200, 100, kWhite); }

    Size sizeOf(const char* text, double fontSize) {
        const Owned<TTFText> laidOut(area->createText(text, "", 0, fontSize, 0, 0, false, 0, kNoTextLimit));
        return {laidOut->getWidth(), laidOut->getHeight()};
    }

    /// The smallest rectangle around the pixels that are not white.
    Rect inkBounds() {
        const IntArray pixels = area->getPixels();
        // The rectangle starts inside out, so a white surface leaves it empty. Right and bottom
        // are the last inked pixels, not the ones after them.
        Rect ink{200, 100, -1, -1};
        for (int i = 0; i < pixels.size(); ++i) {
            if (pixels[i] == kWhite) continue;
            const int x = i % 200, y = i / 200;
            ink = {std::min(ink.left, x), std::min(ink.top, y), std::max(ink.right, x), std::max(ink.bottom, y)};
        }
        return ink;
    }

    const Owned<DrawArea> area{DrawArea::create()};
};

/// A styled box with a default of its own.
struct Heir : TextBoxImpl2 {
    Heir(DrawArea* surface, const TextBoxImpl2& style) : TextBoxImpl2(surface), parent(style) {}
    const TextBoxImpl2* getDefault() const override { return &parent; }
    // Only a reference is kept, so the style must outlive the box.
    const TextBoxImpl2& parent;
};

// An upright box at size 10 has margins of 1, 3, 0 and 4, clockwise from the top. At 80 degrees
// they turn along with the text: the old right margin 3 is now on top and the old left margin 4 at
// the bottom. A border adds its thickness to each side, so an effect of -2 turns 1, 3, 0, 4 into
// 3, 5, 2, 6.
TEST(TextBoxMargins, FitFontAngleAndBorder) {
    const struct {
        double angle;
        int effect;
        std::array<int, 4> margins;
    } cases[] = {{0, 0, {1, 3, 0, 4}},
                 {80, 0, {3, 0, 4, 1}},
                 {45, 0, {2, 2, 2, 2}},
                 {-90, 0, {2, 2, 2, 2}},
                 {0, -2, {3, 5, 2, 6}},
                 {0, BorderEffect::kFlat | 3, {3, 5, 2, 6}},
                 {0, -(BorderEffect::kFlat | 3), {1, 3, 0, 4}},
                 {0, BorderEffect::kRelativeThickness | 9, {4, 7, 3, 8}}};
    for (const auto& [angle, effect, margins] : cases) {
        TextBoxImpl box;
        box.setFontSize(10);
        box.setFontAngle(angle);
        box.setBackground(kRed, -1, effect);
        EXPECT_EQ(clockwise(box.adjustMargins({})), margins) << angle << ' ' << effect;
        // A margin given as 0 stays 0 and is not replaced by the automatic 4.
        EXPECT_EQ(box.getAdjustedMargin(0, Margins::kLeftSide), 0);
    }

    TextBoxImpl2 styled(nullptr);
    styled.setFontSize(10);
    styled.setBackground(kRed, -1, 2);
    // The styled box adds 3 for a border of 2, one more than the plain box does: 1+3, 3+3, 0+3,
    // 4+3.
    EXPECT_THAT(clockwise(styled.getMargins()), ElementsAre(4, 6, 3, 7));
}

TEST_F(TextBoxes, ABoxAlongASideOfTheChartTakesTheFramesCorners) {
    struct RoundFrame : BoxContainer {
        double getProperty(int id) const override { return id == kFrameRadiusProperty + kBottomLeft ? 0 : 12; }
    } frame;
    const auto filledCorners = [&](Rect box, BoxCornerRadii radii) {
        area->rect(0, 0, 199, 99, kWhite, kWhite, 0);
        Box::paintBackground(area.get(), &frame, box, radii, kRed, kRed, 0);
        return std::array{area->getPixel(box.left, box.top) == kRed, area->getPixel(box.right, box.top) == kRed,
                          area->getPixel(box.right, box.bottom) == kRed, area->getPixel(box.left, box.bottom) == kRed};
    };
    // The frame has radius 12 except at the bottom left, and true means a filled, square corner. A
    // box along the whole top takes both upper radii, and one along the left side takes only the
    // top left, as the other is 0. A radius set on the box itself wins over the frame's. The last
    // box ends one pixel short of the right side, spans no side in full and stays square.
    EXPECT_THAT(filledCorners({0, 0, 199, 30}, {}), ElementsAre(false, false, true, true));
    EXPECT_THAT(filledCorners({0, 0, 30, 99}, {}), ElementsAre(false, true, true, true));
    EXPECT_THAT(filledCorners({160, 0, 199, 99}, {.topRight = 0}), ElementsAre(true, true, false, true));
    EXPECT_THAT(filledCorners({0, 0, 198, 30}, {}), ElementsAre(true, true, true, true));
}

TEST_F(TextBoxes, APlainBoxFitsItsTextAroundItsPositionOnce) {
    const Size text = sizeOf("Label", 10);
    TextBoxImpl box;
    box.setText("Label");
    box.setFontSize(10);
    box.setPos(100, 50);
    box.setBackground(kRed);
    box.paint(area.get(), 5, 0);

    // The text is centred on the position, not the box: the margins 4 on the left and 1 on top are
    // added outside it. The right margin of 3 makes the box 7 wider than its text, so its last
    // column is left + width + 6, here shifted by 5.
    const int left = 100 - 4 - text.width / 2, top = 50 - 1 - text.height / 2;
    EXPECT_EQ(inkBounds(), (Rect{left + 5, top, left + 5 + text.width + 6, top + text.height}));

    box.setText("A much longer label");
    box.layout(area.get());
    EXPECT_EQ(box.getLeftX(), left);
    EXPECT_EQ(box.getWidth(), text.width + 7);
}

TEST_F(TextBoxes, APlainBoxOfGivenSizeMovesOnlyWhenAnchored) {
    TextBoxImpl box;
    box.setText("x");
    box.setPos(100, 50);
    box.setSize(80, 20);
    box.setAlignment(kBottomRight);
    box.setRoundedCorners(5, -1, 0, -1);
    box.setZOrder(1);
    // The copy is made after the setters, so the two boxes differ only in being anchored.
    TextBoxImpl anchored = box;
    anchored.settings().anchored = true;

    box.layout(area.get());
    anchored.layout(area.get());
    // Unanchored, the position is the top left corner whatever the alignment: 100+1 to 101+80-1 =
    // 180 across. Anchored at the bottom right, the box ends at 100 and starts at 100-80+1 = 21.
    EXPECT_STREQ(box.getImageCoor(1, 2), "shape=\"rect\" coords=\"101,52,180,71\"");
    EXPECT_STREQ(anchored.getImageCoor(0, 0), "shape=\"rect\" coords=\"21,31,100,50\"");
    EXPECT_EQ(anchored.getCornerRadii().bottomLeft, 5);
    EXPECT_EQ(anchored.getZOrder(), kChartFrontZ);
}

TEST_F(TextBoxes, ABoxWithoutTextShowsOnlyWhenItHasASize) {
    TextBoxImpl plain;
    TextBoxImpl2 styled(area.get());
    for (TextBox* box : std::initializer_list<TextBox*>{&plain, &styled}) {
        // Both boxes paint on the same surface, so the first one's ink must go before the second
        // is checked.
        area->rect(0, 0, 199, 99, kWhite, kWhite, 0);
        box->setBackground(kRed);
        box->setPos(10, 20);
        box->setWidth(30);
        box->paint(area.get());
        EXPECT_TRUE(inkBounds().isEmpty());
        box->setHeight(5);
        box->paint(area.get());
        EXPECT_EQ(inkBounds(), (Rect{10, 20, 39, 24}));
    }
}

TEST(StyledTextBox, InheritsWhatIsNotSet) {
    TextBoxImpl2 style(nullptr);
    style.setFontStyle("bold", 1);
    style.setFontAngle(-90, true);
    style.setBackground(kRed);
    style.setMaxWidth(70);

    Heir box(nullptr, style);
    box.setFontSize(0, 14);
    // NAN leaves the angle unset, so it comes from the style, where -90 reads back as 270. The
    // width of 0 likewise leaves the inherited maximum of 70 in force.
    box.setFontAngle(NAN, true);
    box.setWidth(0);
    EXPECT_STREQ(box.getFontName(), "bold");
    EXPECT_EQ(box.getFontHeight(), 14);
    EXPECT_EQ(box.getTextAngle(), 270);
    EXPECT_TRUE(box.isVertical());
    EXPECT_EQ(box.getMaxWidth(), 70);
    EXPECT_EQ(box.getTextColor(), kTextColor);

    // An automatic edge takes the fill of the box that asks for such an edge.
    box.setBackground(kBlue, TextBoxImpl2::kUnsetColor);
    EXPECT_EQ(box.getEdgeColor(), kRed);
    box.setBackground(kBlue, kAutoColor);
    EXPECT_EQ(box.getEdgeColor(), kBlue);
}

TEST_F(TextBoxes, AStyledBoxFollowsItsSettingsAndItsOrigin) {
    TextBoxImpl2 box(area.get());
    box.setText("some words to wrap");
    box.setMargin(2);
    box.setPos(-5, 0);
    box.setOrigin(150, 90, kBottomRight);
    const Size oneLine = sizeOf("some words to wrap", 8);
    EXPECT_EQ(box.getWidth(), oneLine.width + 4);

    box.setWidth(50);
    EXPECT_GT(box.getHeight(), 2 * oneLine.height);
    box.setBackground(kRed);
    box.paint(area.get());
    // The origin is shifted by the position, 150-5 = 145, and is the bottom right corner, so a box
    // 50 wide starts at 145-50+1 = 96.
    EXPECT_EQ(inkBounds(), (Rect{96, 91 - box.getHeight(), 145, 90}));

    box.setTruncate(50, 1);
    EXPECT_LE(box.getHeight(), oneLine.height + 4);
}

TEST_F(TextBoxes, AStyledBoxAlignsItsTextWithinItsMargins) {
    TextBoxImpl2 box(area.get());
    box.setText("H");
    box.setFontColor(kBlack);
    box.setSize(200, 100);
    box.setMargin(10);
    box.paint(area.get(), kBottomRight);
    // The margin ends the text area at 199-10 = 189 across and 99-10 = 89 down. The H has no part
    // below the baseline, so its ink stops a little higher.
    EXPECT_NEAR(inkBounds().right, 188, 2);
    EXPECT_NEAR(inkBounds().bottom, 86, 3);
    // The alignment passed to paint holds for that call only.
    EXPECT_EQ(box.getAlignment(), kCenter);
}

TEST_F(TextBoxes, TheOutlineOfSlantedTextCoversItAndLittleElse) {
    const Size text = sizeOf("A slanted label", 8);
    TextBoxImpl2 box(area.get());
    box.setText("A slanted label");
    box.setFontColor(kBlack);
    box.setPos(100, 50);
    box.setMargin(3);
    for (const double angle : {30, 120, 225, 290}) {
        area->rect(0, 0, 199, 99, kWhite, kWhite, 0);
        box.setFontAngle(angle);
        box.paint(area.get());
        ASSERT_FALSE(inkBounds().isEmpty());

        const Outline corners = box.getPreciseCoor();
        ASSERT_EQ(corners.size(), 8);
        // The side between the second and third corner may be no longer than the text height plus
        // both margins of 3. Without this limit an upright rectangle around the slanted text would
        // pass the covering check below.
        EXPECT_LE(std::hypot(corners[4] - corners[2], corners[5] - corners[3]), text.height + 6) << angle;
        const int x[] = {corners[0], corners[2], corners[4], corners[6]};
        const int y[] = {corners[1], corners[3], corners[5], corners[7]};
        area->polygon2(x, y, kWhite, kWhite);
        EXPECT_TRUE(inkBounds().isEmpty()) << angle;
    }
    box.setFontAngle(85);
    // Near a right angle the outline shrinks to two corners, hence four numbers.
    EXPECT_EQ(box.getPreciseCoor().size(), 4);
}

TEST_F(TextBoxes, ExtremeSettingsAreMeasuredSafely) {
    for (const int extreme : {INT_MAX, INT_MIN}) {
        TextBoxImpl plain;
        TextBoxImpl2 styled(area.get());
        for (TextBox* box : std::initializer_list<TextBox*>{&plain, &styled}) {
            box->setText("x");
            box->setPos(extreme, extreme);
            box->setMargin(extreme);
            // Sums such as position plus offset leave the range of int here, and the angle that is
            // not a number must not upset the measuring either.
            box->setFontAngle(extreme > 0 ? 45 : NAN);
            box->setBackground(kRed, kRed, extreme);
            box->paint(area.get(), extreme, extreme);
            EXPECT_NE(box->getImageCoor(extreme, extreme), nullptr);
        }
    }
}

}  // namespace
}  // namespace plotwerk
