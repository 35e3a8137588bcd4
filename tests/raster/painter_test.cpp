/*
 * Paints lines, polygons, arcs, boxes, shadows and triangles on a small raster and checks the
 * pixels, as rows of characters from sketch(), as single colours or as counts. Triangles and exact
 * polygons are gathered as samples of a pixel, and several may share one pixel before it is
 * blended with what lies below; some tests paint, merge or add a layer in between to see that this
 * holds. Half-transparent colours serve to reveal pixels painted twice. Tests that want crisp
 * edges turn smoothing off after reset, not before.
 */
#include <climits>
#include <cmath>
#include <numbers>
#include <random>

#include "draw/draw_area.h"
#include "draw/meta_draw.h"
#include "raster_fixture.h"

namespace plotwerk {
namespace {

class RasterPainter : public RasterTest {
protected:
    /// How many pixels' worth of black lie on the white raster.
    double ink() const {
        // Only blue is read, so the sum is right just for greys: grey(128) counts as about half a
        // pixel.
        double sum = 0;
        for (const int pixel : raster->getPixels()) sum += 1 - blueOf(pixel) / 255.0;
        return sum;
    }

    void fillPolygon(const std::vector<double>& x, const std::vector<double>& y, int color = kBlack) {
        // The transparent edge colour leaves only the filling.
        raster->polygon(x, y, kTransparent, color);
    }

    void triangle(double x0, double y0, double x1, double y1, double x2, double y2, int color) {
        // Brightness 1 at all corners keeps the colour as given, which makes the triangle flat.
        raster->gouraudShadedTriangle({x0, y0, 1}, {x1, y1, 1}, {x2, y2, 1}, color);
    }
};

TEST_F(RasterPainter, AnEvenWidthPutsTheExtraPixelLeftOfTheDirectionOfTravel) {
    for (const bool antiAlias : {true, false}) {
        reset(7, 7);
        raster->setAntiAlias(antiAlias, 0);
        // Going right, the extra row is above; the lines below go down, left and up, and their
        // extra pixel turns along to the right, below and to the left.
        raster->line(2, 1, 4, 1, kRed, 2);
        raster->line(5, 2, 5, 4, kGreen, 2);
        raster->line(4, 5, 2, 5, kBlue, 2);
        raster->line(1, 4, 1, 2, kBlack, 2);
        EXPECT_EQ(sketch(), (Rows{"..rrr..", "..rrr..", "##...gg", "##...gg", "##...gg", "..bbb..", "..bbb.."}));
    }
}

TEST_F(RasterPainter, SmoothLinesShareTheirInkBetweenRowsAndSoftenTheirEnds) {
    reset(3, 3);
    // Row 1 gets three quarters of the ink and row 2 one quarter: in the middle column 255 * 0.25
    // gives grey 63 and 255 * 0.75 gives 191. The end columns are lighter.
    raster->line(0, 1.25, 2, 1.25, kBlack, 1);
    EXPECT_EQ(pixels(),
              (std::vector{kWhite, kWhite, kWhite, grey(126), grey(63), grey(126), grey(221), grey(191), grey(221)}));
    reset(3, 3);
    raster->line(0, 0, 2, 2, kBlack, 1);
    EXPECT_EQ(sketch(), (Rows{"#..", ".#.", "..#"}));
}

TEST_F(RasterPainter, CuttingACrispLineDoesNotMoveItsPixels) {
    reset(100, 100);
    raster->setAntiAlias(false, 0);
    raster->line(3, 20, 97, 61, kBlack, 1);
    const Rows whole = sketch();
    reset(20, 30);
    raster->setAntiAlias(false, 0);
    // The same line moved by (-40, -25), so the small canvas shows columns 40 to 59 and rows 25 to
    // 54 of the large one. Both ends now lie outside; restarting the steps at the canvas edge
    // would round differently and shift pixels.
    raster->line(3 - 40, 20 - 25, 97 - 40, 61 - 25, kBlack, 1);
    const Rows cut = sketch();
    for (int y = 0; y < 30; ++y) EXPECT_EQ(cut[y], whole[y + 25].substr(40, 20)) << y;

    reset(3, 3);
    raster->line(-1e9, -1e9, 1e9, 1e9, kBlack, 1);
    EXPECT_EQ(sketch(), (Rows{"#..", ".#.", "..#"}));
}

TEST_F(RasterPainter, ThickSegmentsGetACornerPatchWhenTheyAreJoined) {
    const auto corner = [&](bool joined) {
        reset(7, 7);
        raster->beginPolyLine();
        raster->continuePolyLine(0, 2, 4, 2, kBlack, 5);
        // A transparent segment paints nothing and must not disturb the joint between its
        // neighbours.
        raster->continuePolyLine(0, 0, 6, 6, kTransparent, 5);
        // Starting a new line forgets the previous segment, so the corner pixel in row 1 stays
        // white.
        if (!joined) raster->beginPolyLine();
        raster->continuePolyLine(4, 2, 4, 6, kBlack, 5);
        return sketch();
    };
    EXPECT_EQ(corner(true), (Rows{"#####..", "######.", "#######", "#######", "#######", "..#####", "..#####"}));
    EXPECT_EQ(corner(false)[1], "#####..");
}

TEST_F(RasterPainter, ADashedCornerPatchIsTheSameOnEitherHand) {
    const auto patch = [&](double fromX) {
        reset(21, 21);
        raster->dashLineColor(dynamic(0), kBlack, 0x0202);
        // This only records the incoming segment for the joint; it paints nothing itself.
        raster->startPolyLine(fromX, 10, 10, 10, 11);
        raster->continuePolyLine(10, 10, 10, 20, dynamic(0), 11);
        Rows rows = sketch();
        // The second segment runs down from row 10, so whatever shows in the ten rows above is the
        // corner patch alone.
        rows.resize(10);
        return rows;
    };
    Rows mirrored = patch(20);
    for (std::string& row : mirrored) std::reverse(row.begin(), row.end());
    EXPECT_EQ(mirrored, patch(0));
    EXPECT_EQ(mirrored[9], "..........##..#......");
}

TEST_F(RasterPainter, PolygonsCoverTheirAreaByTheEvenOddRule) {
    reset(6, 4);
    // The sides at x = 1 and 4 cut those columns in half, while y from 1 to 3 fills rows 1 and 2
    // wholly and leaves row 3 blank.
    fillPolygon({1, 4, 4, 1}, {1, 1, 3, 3});
    EXPECT_EQ(sketch(), (Rows{"......", ".+##+.", ".+##+.", "......"}));
    EXPECT_EQ(at(1, 1), grey(128));

    reset(41, 41);
    // A five-pointed star drawn in one stroke: its middle is enclosed twice and stays white, its
    // tips once.
    fillPolygon({20, 32, 1, 39, 8}, {0, 36, 14, 14, 36});
    EXPECT_EQ(at(20, 20), kWhite);
    EXPECT_EQ(at(20, 8), kBlack);

    reset(4, 4);
    // The outline closes itself, as column 0 shows. The next call has three x but two y values and
    // must paint nothing.
    raster->polygon(std::vector{0.0, 3.0, 0.0}, std::vector{0.0, 3.0, 3.0}, kRed, kTransparent);
    raster->polygon(std::vector{0.0, 3.0, 3.0}, std::vector{0.0, 0.0}, kBlue, kBlue);
    EXPECT_EQ(sketch(), (Rows{"r...", "rr..", "r.r.", "rrrr"}));
}

TEST_F(RasterPainter, AnOutlineOfManyEdgesFillsLikeOneOfFew) {
    reset(60, 60);
    // Half-transparent black would show any pixel that is painted twice where edges meet.
    fillPolygon({5.25, 55.25, 30.25}, {5, 5, 55}, kHalfBlack);
    const std::vector<int> expected = pixels();
    reset(60, 60);
    std::vector<double> x, y;
    // The 51 points split the same top edge into 50 pieces.
    for (int i = 0; i <= 50; ++i) x.push_back(5.25 + i), y.push_back(5);
    x.push_back(30.25), y.push_back(55);
    fillPolygon(x, y, kHalfBlack);
    EXPECT_EQ(pixels(), expected);
}

TEST_F(RasterPainter, AnEdgeFromVastlyFarOutCoversWhatItEnclosesInFull) {
    // The triangle (1, 1), (v, 10), (1, 19) covers columns 2 to 19 of rows 2 to 18 wholly however far out v lies, and
    // its mirror image columns 0 to 17; so does the last shape, whose top edge falls by only half a pixel on its way.
    const struct {
        // Already 1e155 squared is beyond the largest double, about 1.8e308, so products of such
        // coordinates become infinite.
        std::vector<double> x, y;
        int firstColumn;
    } shapes[] = {
        {{1, 1e155, 1}, {1, 10, 19}, 2},
        {{1, 1e160, 1}, {1, 10, 19}, 2},
        {{1, 1e300, 1}, {1, 10, 19}, 2},
        {{18, -1e300, 18}, {1, 10, 19}, 0},
        {{1, 1e300, 1e300, 1}, {1, 1.5, 19, 19}, 2},
    };
    for (const bool antiAlias : {true, false}) {
        for (const int color : {kBlack, kHalfBlack}) {
            reset(20, 20);
            raster->setAntiAlias(antiAlias, 0);
            // A shape well beyond the canvas gives the reference colour for full coverage,
            // whichever colour and smoothing are in use.
            fillPolygon({-1, 21, 21, -1}, {-1, -1, 21, 21}, color);
            const int filled = at(10, 10);
            for (const auto& [x, y, firstColumn] : shapes) {
                reset(20, 20);
                raster->setAntiAlias(antiAlias, 0);
                fillPolygon(x, y, color);
                for (int row = 2; row <= 18; ++row) {
                    for (int column = firstColumn; column < firstColumn + 18; ++column) {
                        ASSERT_EQ(at(column, row), filled) << x[1] << " " << column << "," << row << " " << antiAlias;
                    }
                }
            }
        }
    }
}

TEST_F(RasterPainter, ArcsEncloseTheAreaOfTheirSector) {
    const struct {
        double from, to, sweep;
    } cases[] = {{0, 360, 360},   {30, 120, 90}, {120, 300, 180}, {100, 40, 300},
                 {300, 200, 260}, {270, 0, 90},  {300, 60, 120}};
    for (const auto& c : cases) {
        reset(101, 81);
        // Angles run clockwise from the top, and the offsets from the centre count y upwards,
        // hence 40 - y0 below. An end angle below the start passes 360: from 100 to 40 is a sweep
        // of 300.
        const double x0 = 45 * std::sin(toRadians(c.from)), y0 = 35 * std::cos(toRadians(c.from));
        const double x1 = 45 * std::sin(toRadians(c.to)), y1 = 35 * std::cos(toRadians(c.to));
        OutlineBuilder& outline = raster->outline();
        // Centre to arc, along the arc and back to the centre; the three parts must follow each
        // other to enclose the sector.
        outline.addLine(50, 40, 50 + x0, 40 - y0, kTransparent, false);
        outline.addArc2(50, 40, 45, 35, c.from, c.to, x0, y0, x1, y1, kTransparent, false);
        outline.addLine(50 + x1, 40 - y1, 50, 40, kTransparent, false);
        outline.paint(kBlack, false, false);
        // For a sweep of 90 the area is pi * 45 * 35 / 4, about 1237 pixels.
        EXPECT_NEAR(ink(), std::numbers::pi * 45 * 35 * c.sweep / 360, 40) << c.from << " to " << c.to;
    }
}

TEST_F(RasterPainter, ARepeatedDotLooksTheSameAsOnePaintedAlone) {
    const auto dot = [&](int x, int y, int rx, int ry, int edgeColor, int fillColor) {
        OutlineBuilder& outline = raster->outline();
        outline.clear();
        outline.addArc2(x, y, rx, ry, 0, 360, 0, ry, 0, ry, edgeColor, false);
        outline.paint(fillColor, rx % 3 == 0, false);
    };
    for (int radius = 0; radius <= 13; ++radius) {
        for (const int edgeColor : {kBlack, kHalfBlack, kTransparent}) {
            std::vector<int> results[2];
            for (const bool alone : {false, true}) {
                reset(300, 40, radius % 2 ? kWhite : kTransparent);
                raster->setAntiAlias(radius != 4, 0);
                for (int i = 0; i < 80; ++i) {
                    // An invisible dot of another shape comes between the real ones, so nothing
                    // kept from the previous dot can be reused. Both runs must agree.
                    if (alone) dot(150, 20, 1, 1, kTransparent, kTransparent);
                    // The first dot is centred on column 0 and cut by the canvas edge, whereas the
                    // height limit of 9 keeps all dots within the rows. The transparency byte is
                    // eight times the radius, at most 104, so the product fits an int.
                    dot(i * 37 % 300, 10 + i % 20, radius, std::min(radius, 9), edgeColor, radius * 0x08000000 | kRed);
                }
                results[alone] = pixels();
            }
            EXPECT_TRUE(results[0] == results[1]) << radius << " " << edgeColor;
        }
    }
}

TEST_F(RasterPainter, BoxesKeepTheirFillInsideTheirBorder) {
    reset(5, 4);
    // The border colours stand for left, top, right and bottom. Top and bottom take the corners,
    // and 3.6 is rounded to column 4.
    raster->roundedRect(0, 0, 3.6, 3, {0, -1, 0, 0}, {kRed, kGreen, kBlue, kBlack}, kHalfBlack);
    EXPECT_EQ(sketch(), (Rows{"ggggg", "r+++b", "r+++b", "#####"}));

    reset(3, 1);
    // The corners come in reverse order and the box is one pixel high. Its borders coincide, yet
    // each pixel is blended once, and no room is left for the red filling.
    raster->roundedRect(2, 0, 0, 0, {}, {kHalfBlack, kHalfBlack, kHalfBlack, kHalfBlack}, kRed);
    EXPECT_EQ(count(grey(128)), 3);

    reset(40, 40);
    // The right and bottom borders are transparent and their pixels stay white, so the filling
    // does not reach under a border.
    raster->roundedRect(0, 0, 39, 39, {10, 10, 0, 10}, {kRed, kBlue, kTransparent, kTransparent}, kBlack);
    EXPECT_EQ((std::vector{at(0, 0), at(20, 0), at(20, 1), at(0, 20), at(1, 20), at(38, 38), at(39, 20), at(20, 39)}),
              (std::vector{kWhite, kBlue, kBlack, kRed, kBlack, kBlack, kWhite, kWhite}));
    // Along the curve the two border colours blend: nearer the top blue prevails, nearer the left
    // side red.
    EXPECT_GT(blueOf(at(6, 1)), redOf(at(6, 1)));
    EXPECT_GT(redOf(at(1, 6)), blueOf(at(1, 6)));
}

TEST_F(RasterPainter, RoundedClipFadesOutTheGivenCorners) {
    // The corners below change although they lie outside this rectangle, so the rounded clip does
    // not heed it.
    raster->setClipRect(9, 9, 10, 10);
    // A negative radius acts like zero: the lower left corner remains.
    raster->setBgRoundedClip({8, 0, 8, -3}, kTransparent);
    EXPECT_EQ((std::vector{at(0, 0), at(19, 0), at(19, 19), at(0, 19), at(5, 5)}),
              (std::vector{kTransparent, kWhite, kTransparent, kWhite, kWhite}));
    // On the rim only the transparency changes, not the colour.
    EXPECT_EQ(rgbOf(at(2, 2)), 0xFFFFFFu);
    EXPECT_GT(transparencyOf(at(2, 2)), 0);
    EXPECT_EQ(at(2, 2), at(17, 17));
    // With a huge radius the whole canvas lies outside the curve, so all 400 pixels take the new
    // colour.
    raster->setBgRoundedClip({INT_MAX, 0, 0, 0}, kRed);
    EXPECT_EQ(count(kRed), 400);
}

TEST_F(RasterPainter, DropShadowGrowsThePictureAndFadesLikeAGaussian) {
    std::vector<int> results[2];
    for (const bool solidBox : {false, true}) {
        reset(100, 50, solidBox ? kRed : kTransparent);
        // The box reaches one pixel beyond the canvas on each side, so its border falls outside
        // and the red fills all of it.
        raster->roundedRect(-1, -1, 100, 50, {}, {}, kRed);
        raster->setBgDropShadow(kBlack, 3, 5, 4, kWhite);
        // The blur of 4 needs 4 - 3 = 1 column on the left and 3 + 4 = 7 on the right: 108. Above,
        // the offset of 5 exceeds the blur and nothing is added; below it takes 5 + 4 = 9 rows:
        // 59.
        ASSERT_EQ(raster->getWidth(), 108);
        ASSERT_EQ(raster->getHeight(), 59);
        EXPECT_EQ(count(kRed), 5000);
        EXPECT_EQ((std::vector{at(0, 0), at(1, 0), at(100, 49), at(50, 50)}),
                  (std::vector{kWhite, kRed, kRed, kBlack}));
        EXPECT_EQ((std::vector{at(50, 54), at(50, 55), at(50, 58)}), (std::vector{grey(101), grey(153), grey(247)}));
        results[solidBox] = pixels();
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(RasterPainter, AMeshOfTrianglesHasNoSeamsOrOverlaps) {
    for (const bool antiAlias : {true, false}) {
        reset(40, 40);
        raster->setAntiAlias(antiAlias, 0);
        // This lattice puts many samples exactly on edges, but none on a corner.
        std::mt19937 random(1);
        double x[9][9], y[9][9];
        for (int i = 0; i < 9; ++i) {
            for (int j = 0; j < 9; ++j) {
                // Coordinates are multiples of 1/8 and 1/4. The mesh starts at -6.125 or further
                // out and ends at 48 or beyond, so it covers the canvas.
                x[i][j] = i * 7 - 8 + random() % 16 / 8.0;
                y[i][j] = j * 7 - 8 + random() % 8 / 4.0;
            }
        }
        for (int i = 0; i < 8; ++i) {
            for (int j = 0; j < 8; ++j) {
                // Neighbours share exactly equal corners, so a sample on their common edge must go
                // to just one of them.
                raster->exactPolygon(std::vector{x[i][j], x[i + 1][j], x[i + 1][j + 1], x[i][j + 1]},
                                     std::vector{y[i][j], y[i + 1][j], y[i + 1][j + 1], y[i][j + 1]},
                                     antiAlias ? kHalfBlack : kBlack);
            }
        }
        // Samples still pending must be blended before the pixels are counted.
        raster->commitSuperPixels();
        // A gap would leave a pixel lighter and an overlap darker than grey(128). Opaque black can
        // reveal gaps only.
        EXPECT_EQ(count(antiAlias ? grey(128) : kBlack), 1600) << antiAlias;
    }
}

// Its edges meet the one column in rows 41 and 57, in the upper part of the triangle and in the lower one.
TEST_F(RasterPainter, ACrispTriangleFromFarBesideANarrowCanvasPaintsTheRowsWhereItCrossesIt) {
    // At x = 0 the long edge has y = 40 in the first triangle and 40.01 in the second, its mirror
    // image; the lower short edge has about 57.14 and 57.15.
    const std::array<double, 6> triangles[] = {{-4000, 0, -1000, 50, 6000, 100}, {4001, 0, 1001, 50, -5999, 100}};
    Rows expected(100, ".");
    std::fill(expected.begin() + 41, expected.begin() + 58, "#");
    for (const auto& [x0, y0, x1, y1, x2, y2] : triangles) {
        reset(1, 100);
        raster->setAntiAlias(false, 0);
        triangle(x0, y0, x1, y1, x2, y2, kBlack);
        EXPECT_EQ(sketch(), expected) << x0;
    }
}

// The long edge covers the lower two sub-rows of row 40; the lower short edge leaves the upper three of row 57.
TEST_F(RasterPainter, ASmoothTriangleFromFarBesideANarrowCanvasPaintsTheRowsWhereItCrossesIt) {
    const std::array<double, 6> triangles[] = {{-4000, 0, -1000, 50, 6000, 100}, {4001, 0, 1001, 50, -5999, 100}};
    Rows expected(100, ".");
    std::fill(expected.begin() + 41, expected.begin() + 57, "#");
    // Two of four sub-rows give half coverage, grey 128; three of four leave a quarter of white,
    // grey 64.
    expected[40] = expected[57] = "+";
    for (const auto& [x0, y0, x1, y1, x2, y2] : triangles) {
        reset(1, 100);
        triangle(x0, y0, x1, y1, x2, y2, kBlack);
        EXPECT_EQ(sketch(), expected) << x0;
        EXPECT_EQ(at(0, 40), grey(128)) << x0;
        EXPECT_EQ(at(0, 57), grey(64)) << x0;
    }
}

TEST_F(RasterPainter, SuperPixelsMixColorsBySamples) {
    reset(3, 3);
    // The three triangles meet at (1, 1), the middle of the centre pixel, which becomes half red,
    // a quarter green and a quarter blue. The black one has no area and adds nothing.
    triangle(1, -50, 1, 50, -50, 0, kRed);
    triangle(1, 1, 50, 1, 1, -50, kGreen);
    triangle(1, 1, 50, 1, 1, 50, kBlue);
    triangle(0, 0, 1, 1, 2, 2, kBlack);
    EXPECT_EQ(sketch(), (Rows{"r+g", "r++", "r+b"}));
    EXPECT_EQ((std::vector{at(1, 0), at(1, 1), at(2, 1)}), (std::vector{0x808000, 0x804040, 0x008080}));
}

TEST_F(RasterPainter, PaintingOverPendingSuperPixelsKeepsWhatIsBelow) {
    reset(3, 1);
    triangle(1, -50, 1, 50, -50, 0, kBlack);
    // The samples above are still pending here. They belong below the layer and must survive its
    // removal, while the next triangle must vanish with it.
    raster->initDynamicLayer();
    triangle(2, -50, 2, 50, 50, 0, kBlack);
    fillPolygon({-5, 9, 9, -5}, {-5, -5, 5, 5}, kHalfBlack);
    // Columns 1 and 2 are half covered, grey 128, before the half-transparent black halves them
    // again.
    EXPECT_EQ(pixels(), (std::vector{kBlack, grey(65), grey(64)}));
    raster->removeDynamicLayer(true);
    EXPECT_EQ(pixels(), (std::vector{kBlack, grey(128), kWhite}));
}

TEST_F(RasterPainter, MergingAnotherDrawingLeavesNoSeamInAnUnfinishedMesh) {
    const Owned<DrawArea> blank(DrawArea::create());
    const Owned<MetaDraw> label(MetaDraw::create(blank.get()));
    reset(3, 1);
    triangle(1, -50, 1, 50, -50, 0, kBlack);
    // The label is empty, but merging it must not blend the half-covered column 1 yet. Otherwise
    // that column would turn grey 128 first, and the second triangle would only darken it to about
    // 64.
    raster->mergeWithRotation(*label, 0, 0, 30);
    raster->mergeWithScaling(*label, 0, 0, 2, 2, 0);
    triangle(1, -50, 1, 50, 50, 0, kBlack);
    EXPECT_EQ(count(kBlack), 3);
}

TEST_F(RasterPainter, BrightnessVariesLinearlyAcrossATriangle) {
    // Brightness is 0.5 + x / 16, so x = 4 gives 0.75 and 128 * 0.75 = 96. Above 1 it is no plain
    // product: 1.25 would give 160, but 154 is expected.
    raster->gouraudShadedTriangle({0, -40, 0.5}, {0, 40, 0.5}, {16, 0, 1.5}, grey(128));
    EXPECT_EQ((std::vector{at(4, 5), at(8, 5), at(12, 5)}), (std::vector{grey(96), grey(128), 0x9A999A}));
}

TEST_F(RasterPainter, CoordinatesThatAreNotFinitePaintNothingAndHugeOnesAreSafe) {
    const auto paintAll = [&](double v) {
        const int n = truncToInt(v);
        raster->line(v, 3, 9, -v, kBlack, INT_MAX);
        raster->line(v, v, -v, 5, kBlack, 1);
        raster->startPolyLine(0, v, v, v, INT_MAX);
        raster->continuePolyLine(v, v, v, 0, kBlack, INT_MAX);
        fillPolygon({1, 18, v}, {1, 5, -v});
        triangle(1, 1, 18, 5, v, 9, kBlack);
        triangle(1, -v, 18, 5, 3, 9, kBlack);
        raster->roundedRect(1, 1, v, 9, {}, {}, kBlack);
        raster->roundedRect(1, -v, v, v, {n, 3, INT_MAX, n}, {kRed, kBlue, kRed, kRed}, kBlack);
        raster->outline().clear();
        raster->outline().addArc2(v, 5, n, INT_MAX, 90, 45, 3, v, -v, 3, kBlack, true);
        raster->outline().paint(kBlack, true, false);
    };
    for (const bool antiAlias : {true, false}) {
        reset(20, 20);
        raster->setAntiAlias(antiAlias, 0);
        for (const double v : {std::nan(""), HUGE_VAL, -HUGE_VAL}) paintAll(v);
        // None of the calls with NaN or an infinity may leave a mark, not even those whose other
        // coordinates are ordinary.
        EXPECT_EQ(count(kWhite), 400);
        for (const double v : {kNoValue, -kNoValue, 1e100, 3e9, -3e9, 2147483647.0, 1e-310, 10.0}) paintAll(v);
        // For finite values the picture itself is left open; the calls must return and every pixel
        // must stay opaque.
        for (const int pixel : raster->getPixels()) ASSERT_EQ(transparencyOf(pixel), 0);
    }
}

}  // namespace
}  // namespace plotwerk
