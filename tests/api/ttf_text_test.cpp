#include "plotwerk/ttf_text.h"

#include <gtest/gtest.h>

#include "plotwerk/draw.h"

namespace plotwerk::test {
namespace {

TEST(FlatText, IsMeasuredAndDrawnByItsAlignmentPoint) {
    constexpr int kRed = 0xFF0000, kWhite = 0xFFFFFF, kBottomRight = 3;
    DrawArea* area = CDrawArea_create();
    CDrawArea_setSize(area, 60, 60, kWhite);

    TTFText* text = CDrawArea_text3(area, "<*block,bgcolor=FF0000,linespacing=2*><*img,width=30,height=7*>", "", 10);
    EXPECT_EQ(CTTFText_getWidth(text), 30);
    EXPECT_EQ(CTTFText_getHeight(text), 7);
    EXPECT_EQ(CTTFText_getLineDistance(text), 14);
    CTTFText_draw(text, 49, 46, 0, kBottomRight);
    CTTFText_destroy(text);
    EXPECT_EQ(CDrawArea_getPixel(area, 25, 40), kRed);
    EXPECT_EQ(CDrawArea_getPixel(area, 25, 39), kWhite);

    text = CDrawArea_text3w(area, L"<*img,size=5*>\n<*img,size=8*>", nullptr, 10);
    EXPECT_EQ(CTTFText_getHeight(text), 13);
    EXPECT_EQ(CTTFText_getLineHeight(text), 5);
    CDrawArea_close(area, text);

    CDrawArea_destroy(area);
}

}  // namespace
}  // namespace plotwerk::test
