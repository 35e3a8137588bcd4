// Round shapes in both kinds of document, held against the raster.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "pdf_reading.h"
#include "scenes.h"

namespace plotwerk::test {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The raster cuts an arc at the top and the bottom of its ellipse and draws the pieces that its finite angle places,
// without a fill: from the top round to an end that is finite, or from a start that is finite round to the top. The
// documents draw the same, in plain and in dashed outlines, rather than running an edge to the corner of the page.
// Negative radii turn or mirror the ellipse, and a radius of 0 flattens it, for the documents as for the raster.
TEST(RoundShapePicture, AnglesThatAreNotFiniteDrawWhatTheRasterDraws) {
    struct Call {
        const char* name;
        void (*draw)(DrawArea& area, int rx, int ry, double start, double end, int edge, int fill);
    };
    const Call calls[] = {
        {"arc", [](DrawArea& area, int rx, int ry, double a1, double a2, int edge,
                   int) { area.arc(150, 90, rx, ry, a1, a2, edge); }},
        {"sector", [](DrawArea& area, int rx, int ry, double a1, double a2, int edge,
                      int fill) { area.sector(150, 90, rx, ry, a1, a2, edge, fill); }},
        {"cylinder", [](DrawArea& area, int rx, int ry, double a1, double a2, int edge,
                        int fill) { area.cylinder(150, 90, rx, ry, a1, a2, 0, 30, edge, fill); }},
        {"ringSector", [](DrawArea& area, int rx, int ry, double a1, double a2, int edge,
                          int fill) { area.ringSector(150, 90, rx, ry, rx / 2, ry / 2, a1, a2, edge, fill); }},
        {"thickEdgedSector",
         [](DrawArea& area, int rx, int ry, double a1, double a2, int edge, int fill) {
             area.paintRingSector(150, 90, rx, ry, 0, 0, a1, a2, edge, edge, edge, edge, 3, fill);
         }},
    };
    struct Radii {
        int rx, ry;
    };
    const Radii radii[] = {{80, 60}, {-80, -60}, {-80, 60}, {80, -60}, {80, 0}};
    // A start of 60 runs through the bottom to the top; an end of 250 from the top through the bottom.
    struct Angles {
        double start, end;
    };
    const Angles angles[] = {{kInfinity, 250}, {-kInfinity, 250}, {kNaN, 250},
                             {60, kInfinity},  {60, -kInfinity},  {60, kNaN}};
    for (const auto& call : calls) {
        for (const Radii& radius : radii) {
            for (const Angles& angle : angles) {
                for (const bool isDashed : {false, true}) {
                    const std::string stem = std::string(call.name) + "_" + std::to_string(radius.rx) + "_" +
                                             std::to_string(radius.ry) + "_" + std::to_string(angle.start) + "_" +
                                             std::to_string(angle.end) + (isDashed ? "_d" : "");
                    SCOPED_TRACE(stem);
                    const Owned<DrawArea> area = whitePage({300, 200}, [&](DrawArea& page) {
                        const int edge = isDashed ? page.dashLineColor(kBlue, 0x0505) : kBlue;
                        call.draw(page, radius.rx, radius.ry, angle.start, angle.end, edge, kRed);
                    });
                    const std::string svg = scratchPath(stem + ".svg");
                    const std::string pdf = scratchPath(stem + ".pdf");
                    ASSERT_TRUE(area->outSVG(svg.c_str(), nullptr) && area->outPDF(pdf.c_str()));
                    expectPicturesToShowTheRaster(*area, {renderSvg(svg), renderPdf(pdf)});
                }
            }
        }
    }
}

}  // namespace
}  // namespace plotwerk::test
