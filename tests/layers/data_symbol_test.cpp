/*
 * Paints data symbols onto small white surfaces and checks single pixels or whole pictures. The
 * fixture keeps one symbol and one surface; a symbol is given its shape, laid out for the legend
 * and the chart, and then painted around the middle of the surface. The surface is not wiped
 * between paintings, so later symbols in a test lie over earlier ones. Two tests outside the
 * fixture compare two ways of painting the same shape, pixel by pixel.
 */
#include "layers/data_symbol.h"

#include <gmock/gmock.h>

#include <climits>

#include "chart/chart.h"
#include "support/probe_layer.h"
#include "support/system.h"

namespace plotwerk::test {
namespace {

constexpr int kRed = 0xFF0000;
constexpr int kBlue = 0x0000FF;

Owned<DrawArea> filledSurface(int size, int color) {
    Owned<DrawArea> surface(DrawArea::create());
    surface->setSize(size, size, color);
    return surface;
}

class DataSymbolTest : public testing::Test {
protected:
    // Layout comes first because it supplies red and blue for a fill or edge colour given as -1.
    void layoutAndPaint(int size) {
        symbol_.layoutLegend(surface_.get());
        symbol_.layoutChart(surface_.get(), kRed, kBlue);
        symbol_.paint(surface_.get(), 30, 30, size, size);
    }
    // Takes the distance from the centre at 30, the middle of 61 pixels.
    int at(int dx, int dy) { return surface_->getPixel(30 + dx, 30 + dy); }

    Owned<DrawArea> surface_ = filledSurface(61, kWhite);
    DataSymbol symbol_;
};

TEST_F(DataSymbolTest, ASquareTakesTheDefaultColoursAndItsEdgeWidth) {
    symbol_.setSymbol(kSquareShape, 21, -1, -1, 3);
    layoutAndPaint(21);
    // A square 21 wide reaches 10 pixels from its centre, and an edge of 3 takes the columns -10
    // to -8.
    EXPECT_THAT((std::vector{at(-11, 0), at(-10, 0), at(-8, 0), at(-7, 0), at(0, 10), at(0, 11)}),
                testing::ElementsAre(kWhite, kBlue, kBlue, kRed, kBlue, kWhite));

    symbol_.setSymbol(kSquareShape, 21, -1, -1, -1);
    layoutAndPaint(21);
    EXPECT_EQ(at(-10, 0), kRed);
}

TEST_F(DataSymbolTest, OnlyRoundShapesAndTheCrossGrowToAnOddSize) {
    for (const auto& [shape, size] :
         {std::pair{kCircleShape, 7}, {kCrossShape, 7}, {kSolidSphereShape, 7}, {kSquareShape, 6}}) {
        symbol_.setSymbol(shape, 6, -1, -1, 1);
        symbol_.layoutLegend(surface_.get());
        EXPECT_EQ(symbol_.getSymbol()->getWidth(), size) << shape;
    }
}

TEST_F(DataSymbolTest, APolygonStandsUprightAndTooShortOneIsAnEllipse) {
    // Points are in thousandths of the size, with y upwards. The right angle lies at the bottom
    // right, so (17, 17) is inside and (-10, -10) beyond the slanted side.
    const int wedge[] = {-500, 0, 500, 0, 500, 1000};
    symbol_.setSymbol(wedge, 41, -1, -1);
    layoutAndPaint(41);
    EXPECT_THAT((std::vector{at(17, 17), at(-10, -10)}), testing::ElementsAre(kRed, kWhite));

    // Four numbers are only two points. The ellipse of radius 20 covers (-10, -10), 14 from the
    // centre, but not (17, 17), 24 away, which stays red from the first painting.
    symbol_.setSymbol(IntArray(wedge, 4), 41, kBlue, -1);
    layoutAndPaint(41);
    EXPECT_THAT((std::vector{at(17, 17), at(-10, -10)}), testing::ElementsAre(kRed, kBlue));
}

TEST_F(DataSymbolTest, ImagesAreScaledAndOutliveTheCallersReference) {
    const std::string file = scratchPath("symbol.png");
    ASSERT_TRUE(filledSurface(4, kRed)->outPNG(file.c_str()));
    symbol_.setSymbol(file.c_str());
    layoutAndPaint(40);
    // The temporary surface gives up its reference at the end of this statement, so the painting
    // below works only if the symbol holds one of its own.
    symbol_.setSymbol(filledSurface(4, kBlue).get());
    layoutAndPaint(10);
    // A missing file must paint nothing: at size 60 a picture would reach column 25, which has to
    // stay white.
    symbol_.setSymbol("no such file.png");
    layoutAndPaint(60);
    EXPECT_THAT((std::vector{at(0, 0), at(12, 0), at(25, 0)}), testing::ElementsAre(kBlue, kRed, kWhite));
}

TEST_F(DataSymbolTest, SpheresOfVaryingSizeUseUpNoColourIds) {
    for (const int shape : {kGlassSphereShape, kGlassSphere2Shape, kSolidSphereShape}) {
        symbol_.setSymbol(shape, 9, -1, -1, 1);
        // Whatever is prepared once is made here, before the count begins.
        layoutAndPaint(0);
        const int before = surface_->newDynamicColor();
        for (const int size : {1, 2, 40, INT_MAX}) symbol_.paint(surface_.get(), INT_MIN, INT_MAX, size, size);
        EXPECT_EQ(surface_->newDynamicColor(), before + 1);
    }
}

TEST(DataSymbol, TheStampedImageLooksLikeTheShapeDrawnAfresh) {
    for (int shape = kSquareShape; shape <= kSolidSphereShape; ++shape) {
        // Painted at its own size of 21 a symbol can be stamped; with 5 as its own size it has to
        // be drawn afresh at 21.
        const auto picture = [&](int ownSize) {
            const Owned<DrawArea> surface = filledSurface(31, kWhite);
            DataSymbol symbol;
            symbol.setSymbol(shape, ownSize, kRed, kBlue, 1);
            symbol.layoutChart(surface.get(), -1, -1);
            symbol.paint(surface.get(), 15, 15, 21, 21);
            return surface->getPixels().toVector();
        };
        const std::vector<int> stamped = picture(21), drawn = picture(5);
        int inked = 0, different = 0;
        for (size_t i = 0; i < drawn.size(); ++i) {
            inked += drawn[i] != kWhite;
            // Red and blue have no green and white has it in full, so green tells how much of a
            // pixel is covered.
            different += std::abs(greenOf(drawn[i]) - greenOf(stamped[i])) > 40;
        }
        // Two blank pictures would agree, so enough ink is required too.
        EXPECT_GT(inked, 40) << shape;
        EXPECT_LE(different, 8) << shape;
    }
}

// A shape larger than its surface is built only where the surface shows it. Where it shows, it must look exactly as
// the whole image stamped onto a surface large enough to hold it.
TEST(DataSymbol, AShapeLargerThanItsSurfaceShowsThePixelsOfItsWholeImage) {
    constexpr int kSize = 151;
    // The shape covers 25 to 175 on the large surface, and the window 37 to 137 by 61 to 161, so
    // it is cut on all four sides.
    constexpr Point kWindow{37, 61};  // Where the small surface lies on the large one, so that some edges cross it.
    const int shapes[] = {kSquareShape,
                          kDiamondShape,
                          kTriangleShape,
                          kCircleShape,
                          kCrossShape,
                          shapeCode(kCrossShape, 900),
                          kDiagonalCrossShape,
                          shapeCode(kPolygonShape, 7),
                          shapeCode(kFlatTopPolygonShape, 5),
                          shapeCode(kStarShape, 5),
                          kGlassSphereShape,
                          kGlassSphere2Shape,
                          kSolidSphereShape,
                          Chart::arrowShape(30)};
    for (const int shape : shapes) {
        // A translucent fill also reveals pixels that are painted twice.
        for (const int fillColor : {kRed, 0x60FF0000}) {
            const auto picture = [&](int surfaceSize, Point center) {
                const Owned<DrawArea> surface = filledSurface(surfaceSize, kWhite);
                DataSymbol symbol;
                symbol.setSymbol(shape, kSize, fillColor, kBlue, 3);
                symbol.layoutChart(surface.get(), -1, -1);
                symbol.paint(surface.get(), center.x, center.y, kSize, kSize);
                return surface->getPixels().toVector();
            };
            const std::vector<int> whole = picture(201, {100, 100});
            const std::vector<int> part = picture(101, Point{100, 100} - kWindow);
            int inked = 0, different = 0;
            for (int y = 0; y < 101; ++y) {
                for (int x = 0; x < 101; ++x) {
                    const int expected = whole[(y + kWindow.y) * 201 + x + kWindow.x];
                    inked += expected != kWhite;
                    different += part[y * 101 + x] != expected;
                }
            }
            EXPECT_GT(inked, 100) << shape;
            EXPECT_EQ(different, 0) << shape << " " << fillColor;
        }
    }
}

TEST(DataSymbol, OfALayerAddedAfterTheLegendWasLaidOutIsStillPainted) {
    const ProbeChart chart;
    chart->setColor(kDataColor, kRed);
    chart->layoutLegend();
    ProbeLayer& layer = chart.addLayer();
    DataSetImpl* set = layer.add({1});
    // The fill of -1 has to become red, the chart's data colour, although the legend was laid out
    // before this layer existed.
    set->setDataSymbol(kCircleShape, 11, -1, -1, 1);
    layer.onPaint = [&] { set->symbol().paint(&layer.drawArea(), 100, 100, 11, 11); };
    EXPECT_EQ(chart.pixel(100, 100), kRed);
}

TEST_F(DataSymbolTest, MarkUpShowsSymbolsInText) {
    surface_->text2("<*img=@square,size=21,color=0000FF*>", "", 0, 8, 8, 0, false, 30, 30, kBlack, kCenter);
    EXPECT_THAT((std::vector{at(0, 0), at(8, 0), at(13, 0)}), testing::ElementsAre(kBlue, kBlue, kWhite));
}

}  // namespace
}  // namespace plotwerk::test
