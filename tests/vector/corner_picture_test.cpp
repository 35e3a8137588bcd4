// The corners of stroked lines and outlines in the documents, held against those of the raster.
#include <gtest/gtest.h>

#include <cmath>

#include "base/color.h"
#include "base/geometry.h"
#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

/// How dark a pixel is, from 0 for white to 1 for black.
double inkAt(DrawArea& picture, Point at) {
    // Pixels lie row by row, so y counts whole widths. Only red is read, which is enough for
    // black, white and greys. Nothing checks the bounds, so the caller must keep the point inside
    // the picture.
    return (255 - redOf(picture.getPixels()[at.y * picture.getWidth() + at.x])) / 255.0;
}

enum class Stroke { OpenLine, ClosedLine, Outline };

/// A corner that points to the right, at `apex`, between two legs that open by `angle` degrees.
struct Corner {
    Stroke stroke;
    double angle;
    // Polygon takes no width, so for an Outline this only sets where inkBeyond starts counting.
    int width;
    Point apex;

    // Takes -1 or 1 as the side. A bearing of 180 degrees points left, and half the angle swings
    // the leg off it. With 90 degrees at (290, 160), side 1 gives 225 degrees and an end near
    // (247.6, 117.6).
    PointF leg(double side) const {
        constexpr double kLength = 60;
        const double bearing = toRadians(180 + side * angle / 2);
        return {apex.x + kLength * std::cos(bearing), apex.y + kLength * std::sin(bearing)};
    }

    void draw(DrawArea& area) const {
        const PointF upper = leg(-1);
        const PointF lower = leg(1);
        const PointF tip = toPointF(apex);
        switch (stroke) {
            case Stroke::OpenLine:
                area.polyLine(upper.x, upper.y, tip.x, tip.y, kBlack, width);
                area.polyLine(tip.x, tip.y, lower.x, lower.y, kBlack, width);
                break;
            case Stroke::ClosedLine:
                area.multiLine(upper.x, upper.y, tip.x, tip.y, width);
                area.polyLine(tip.x, tip.y, lower.x, lower.y, kBlack, width);
                area.polyLine(lower.x, lower.y, upper.x, upper.y, kBlack, width);
                area.polyLine(upper.x, upper.y, tip.x, tip.y, kBlack, width);
                break;
            case Stroke::Outline: {
                const double x[] = {tip.x, lower.x, upper.x};
                const double y[] = {tip.y, lower.y, upper.y};
                area.polygon(x, y, kBlack, kTransparent);
                break;
            }
        }
        area.flushLines();
    }

    /// The ink, in pixels, that lies further right of the apex than half the stroke's width.
    double inkBeyond(DrawArea& picture) const {
        double ink = 0;
        for (int y = apex.y - 12; y <= apex.y + 12; ++y) {
            // The halving is in whole numbers: widths 6, 5 and 1 start 4, 3 and 1 pixels right of
            // the apex. Partly covered pixels add their fraction.
            for (int x = apex.x + 1 + width / 2; x < apex.x + 24; ++x) ink += inkAt(picture, {x, y});
        }
        return ink;
    }
};

// An apex needs 23 pixels of picture to its right and 12 above and below, because inkBeyond reads
// them unchecked. The spacing also keeps neighbouring strokes out of those windows.
constexpr Corner kCorners[] = {
    {Stroke::OpenLine, 20, 6, {130, 40}},
    {Stroke::OpenLine, 40, 6, {290, 40}},
    {Stroke::ClosedLine, 40, 5, {130, 100}},
    {Stroke::Outline, 20, 1, {290, 100}},
    {Stroke::Outline, 30, 1, {130, 160}},
    {Stroke::OpenLine, 90, 6, {290, 160}},  // Thick lines bevel even a right angle.
};

// Either picture may be empty, so the tests assert both before reading them.
struct Renderings {
    Owned<DrawArea> fromPdf;
    Owned<DrawArea> fromSvg;
};

Renderings render(DrawArea& area) {
    const std::string pdf = scratchPath("corners.pdf");
    const std::string svg = scratchPath("corners.svg");
    // EXPECT rather than ASSERT, since a fatal assertion can't be used in a function that returns
    // a value.
    EXPECT_TRUE(area.outPDF(pdf.c_str()));
    EXPECT_TRUE(area.outSVG(svg.c_str(), nullptr));
    return {loadPicture(renderPdf(pdf)), loadPicture(renderSvg(svg))};
}

TEST(CornerPicture, SharpCornersReachNoFurtherThanOnTheRaster) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(320, 200, kWhite);
    for (const Corner& corner : kCorners) corner.draw(*area);
    const auto [fromPdf, fromSvg] = render(*area);
    ASSERT_TRUE(fromPdf && fromSvg);

    for (const Corner& corner : kCorners) {
        // The raster's own ink sets the limit, so a blunt tip is measured against a blunt tip.
        const double drawn = corner.inkBeyond(*area);
        EXPECT_LE(corner.inkBeyond(*fromPdf), drawn + 0.25) << corner.angle << " degrees, PDF";
        EXPECT_LE(corner.inkBeyond(*fromSvg), drawn + 0.25) << corner.angle << " degrees, SVG";
        // The limits above let too little ink pass, so the area around the tip, mostly on the side
        // of the legs, is compared as well.
        const Rect nearApex{corner.apex.x - 24, corner.apex.y - 12, corner.apex.x + 8, corner.apex.y + 4};
        EXPECT_LE(pictureDistance(*area, *fromPdf, nearApex), kSamePicture) << corner.angle << " degrees, PDF";
        EXPECT_LE(pictureDistance(*area, *fromSvg, nearApex), kSamePicture) << corner.angle << " degrees, SVG";
    }
}

TEST(CornerPicture, RightAnglesOfOutlinesAreSquare) {
    const Owned<DrawArea> area(DrawArea::create());
    area->setSize(100, 100, kWhite);
    const double x[] = {20, 70, 70, 20};
    const double y[] = {20, 20, 70, 70};
    area->polygon(x, y, kBlack, kTransparent);
    const auto [fromPdf, fromSvg] = render(*area);
    ASSERT_TRUE(fromPdf && fromSvg);

    // These repeat the polygon's vertices and must change with them. A bevelled corner would leave
    // its vertex pixel partly white; 0.95 allows a red of at most 12.
    for (const Point corner : {Point{20, 20}, Point{70, 20}, Point{70, 70}, Point{20, 70}}) {
        EXPECT_GE(inkAt(*fromPdf, corner), 0.95) << corner.x << ", " << corner.y;
        EXPECT_GE(inkAt(*fromSvg, corner), 0.95) << corner.x << ", " << corner.y;
    }
}

}  // namespace
}  // namespace plotwerk::test
