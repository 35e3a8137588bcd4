/*
 * Checks the painter through which a layer draws on normal and swapped charts. Each test draws on
 * a white surface of 100 by 100 pixels and reads pixels back, covering swapped coordinates, the
 * clip rectangle and shaded strips.
 */
#include "layers/layer_painter.h"

#include <gtest/gtest.h>

#include "base/color.h"
#include "base/ownership.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

constexpr int kRed = 0xC00000;

class LayerPainterTest : public testing::Test {
protected:
    LayerPainterTest() { surface_->setSize(100, 100, kWhite); }

    Owned<DrawArea> surface_{DrawArea::create()};
};

TEST_F(LayerPainterTest, ExchangesCoordinatesAndDepthsWhenSwapped) {
    const LayerPainter painter(surface_.get(), true, 0, 10);
    painter.line(5, 60, 5, 90, kRed, 1);
    painter.rect(10, 60, 15, 90, kRed, kRed, 0);
    // The depth 0, 10 becomes 10, 0 as well, so the edge at column 70 spreads to 80 and covers
    // column 76.
    painter.surface(30, 70, 40, 70, kRed, kRed);
    const double x[] = {50, 60, 55}, y[] = {70, 70, 90};
    painter.polygon(x, y, kRed, kRed);
    for (const int row : {5, 12, 35, 55}) EXPECT_EQ(surface_->getPixel(76, row), kRed) << row;
}

TEST_F(LayerPainterTest, NarrowsTheClipAndRestoresIt) {
    surface_->setClipRect(10, 10, 49, 89);
    const LayerPainter painter(surface_.get(), true);
    // Swapped, this is the rows 20 to 29. Only the part inside the present clip counts, columns 10
    // to 49, and the returned rectangle is needed to restore it.
    const Rect previous = painter.pushClipRect(20, 0, 10, 200);
    surface_->rect(0, 0, 99, 99, kRed, kRed);
    painter.popClipRect(previous);
    surface_->hline(0, 99, 80, kRed);
    for (const Point in : {Point{10, 20}, {49, 29}, {49, 80}}) EXPECT_EQ(surface_->getPixel(in.x, in.y), kRed);
    for (const Point out : {Point{9, 20}, {49, 30}, {50, 80}}) EXPECT_EQ(surface_->getPixel(out.x, out.y), kWhite);
}

TEST_F(LayerPainterTest, StripsKeepTheirShadesWhenOtherColoursAreMadeBetweenThem) {
    const LayerPainter painter(surface_.get(), false, 0, 10);
    const int reds = surface_->linearGradientColor(0, 0, 99, 0, kRed, kRed + 1, false);
    painter.exactStrip(10, 20, 0.5, 90, 20, 0.5, reds);
    surface_->rect(0, 90, 9, 99, kTransparent, surface_->linearGradientColor(0, 0, 9, 0, 0xFF, 0xFF00, false));
    // The gradient made in between must not disturb the one used here a second time.
    painter.exactStrip(10, 40, 0.5, 90, 40, 0.5, reds);
    // The shade runs from 0 to 1, so halfway, at column 50, half of 0xC0 is left: 0x60.
    painter.exactStrip(10, 60, 0, 90, 60, 1, kRed);
    surface_->commitSuperPixels();
    for (const int row : {15, 35, 55}) EXPECT_NEAR(redOf(surface_->getPixel(50, row)), 0x60, 3) << row;
}

}  // namespace
}  // namespace plotwerk
