// Every kind of display-list record, each in a cell of its own, through the raster and through both documents.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "base/color.h"
#include "base/ownership.h"
#include "draw/display_list/op_code.h"
#include "draw/draw_area.h"
#include "pdf_reading.h"
#include "scenes.h"
#include "support/outputs.h"

namespace plotwerk::test {
namespace {

// Paints one small picture for each kind of record in the display list and checks that the raster,
// the PDF and the SVG agree on it. kCells ties an op code to a function that should record it, and
// the position in the table decides the place in a grid of 8 columns. The first test runs each
// cell alone and looks for its record in the text dump, then compares the table with the op codes
// that exist, so a new kind without a cell fails. The second paints the cells together, renders
// both documents and compares cell by cell, so that a failure names the record.
constexpr int kCell = 64;
constexpr int kColumns = 8;
constexpr int kRows = 5;
constexpr int kInset = 6;  ///< Of what a cell draws; the rest stays white, so that neighbours cannot bleed in.
// 64 - 2 * 6 = 52 pixels; cells written with plain numbers, such as a centre of 26, count on this.
constexpr int kInner = kCell - 2 * kInset;

constexpr int kRaisedEffect = 3;
constexpr int kPolishedMetal = toColor(0xFF840C84);  // A metal colour with a brushed texture.

/// The top-left corner of what a cell draws.
struct Origin {
    int x, y;
};

// Corners are inclusive, hence the - 1.
void fillCell(DrawArea& area, Origin at, int color) {
    area.rect(at.x, at.y, at.x + kInner - 1, at.y + kInner - 1, color, color);
}

/// A small picture with an opaque and a translucent part, as a PNG file.
const std::string& pictureFile() {
    // Written on the first call and reused from then on, as more than one cell needs the file.
    static const std::string path = [] {
        const Owned<DrawArea> picture(DrawArea::create());
        picture->setSize(20, 16, kYellow);
        picture->rect(0, 0, 9, 7, kRed, kRed);
        picture->rect(10, 8, 19, 15, kGlassBlue, kGlassBlue);
        const std::string file = scratchPath("picture.png");
        picture->outPNG(file.c_str());
        return file;
    }();
    return path;
}

/// Stays inside the surface, which not every viewer clips a symbol to.
void paintBadge(DrawArea& badge) {
    // The centre is at radius + 2 on both axes, so in a surface that is not square the circle sits
    // towards the left or the top. A badge of 34 by 20 has radius 8 and its centre at 10, 10,
    // which makes a wrong turn or scale visible.
    const int radius = std::min(badge.getWidth(), badge.getHeight()) / 2 - 2;
    badge.rect(0, 0, badge.getWidth() - 1, badge.getHeight() - 1, kBlue, kYellow);
    badge.circle(radius + 2, radius + 2, radius, radius, kRed, kRed);
}

/// Where a cell paints. Records that change the drawing as a whole go to a surface of the cell's own, which the cell
/// sizes first and which is then merged into it.
enum class Surface { Shared, Own };

// The painters are plain function pointers, so they cannot capture anything and the table can be
// constexpr. Everything a painter needs comes in through the area and the origin.
struct Cell {
    OpCode op;
    Surface surface;
    void (*paint)(DrawArea& area, Origin at);

    void paintAt(DrawArea& area, Origin at) const {
        if (surface == Surface::Shared) return paint(area, at);
        // Has no size yet. The painter has to set one, or load a picture that does, before the
        // merge.
        const Owned<DrawArea> own(DrawArea::create());
        paint(*own, {0, 0});
        area.merge(own.get(), at.x, at.y, kTopLeft, 0);
    }
};

// An entry's index is also its place in the grid, so inserting one moves the cells after it.
// Painters have to keep inside the inner square and leave the shared surface as they found it.
constexpr Cell kCells[] = {
    {OpCode::SetSize, Surface::Own, [](DrawArea& own, Origin) { own.setSize(kInner, kInner / 2, kGreen); }},
    {OpCode::Resize, Surface::Own,
     [](DrawArea& own, Origin) {
         own.setSize(kInner / 2, kInner / 2, kYellow);
         own.circle(12, 12, 8, 8, kBlack, kRed);
         // Doubles a surface of 26 by 26 to the full 52, after the circle was drawn at the small
         // size.
         own.resize(kInner, kInner, kLinearFilter, 1);
     }},
    {OpCode::AffineTransform, Surface::Own,
     [](DrawArea& own, Origin) {
         own.setSize(kInner, kInner, kWhite);
         own.rect(14, 14, 37, 37, kBlack, kBlue);
         // Turns and shrinks the square; the offsets -4 and 16 keep it near the middle of the
         // cell.
         own.affineTransform(0.8, 0.4, -4, -0.4, 0.8, 16, kYellow, kLinearFilter, 1);
     }},
    {OpCode::SetClipRect, Surface::Shared,
     [](DrawArea& area, Origin at) {
         area.setClipRect(at.x + 10, at.y, at.x + kInner - 1, at.y + kInner - 11);
         // A radius of 40 about 26 would run from -14 to 66 and into the neighbours. The clip is
         // what keeps it inside.
         area.circle(at.x + 26, at.y + 26, 40, 40, kBlack, kGreen);
         // The surface is shared, so the clip has to be opened again or the cells painted later
         // would be cut away.
         area.setClipRect(0, 0, area.getWidth() - 1, area.getHeight() - 1);
     }},
    {OpCode::SetBgColor, Surface::Own,
     [](DrawArea& own, Origin) {
         own.setSize(kInner, kInner, kWhite);
         own.rect(0, 0, 40, 40, kBlack, kRed);  // Lost with the old background.
         own.setBgColor(kBlue);
         own.rect(10, 10, 30, 30, kYellow, kYellow);
     }},
    {OpCode::SetBgRoundedClip, Surface::Own,
     [](DrawArea& own, Origin) {
         own.setSize(kInner, kInner, kGreen);
         own.setBgRoundedClip(20, 4, 12, 0, kTransparent);  // Documents leave the corners empty in any colour.
     }},
    {OpCode::SetBgDropShadow, Surface::Own,
     [](DrawArea& own, Origin) {
         // Starts 12 pixels short of the cell each way, because the shadow makes the surface grow.
         own.setSize(kInner - 12, kInner - 12, kTransparent);
         own.rect(0, 0, kInner - 13, kInner - 13, kBlue, kYellow);
         own.setBgDropShadow(0x40000000, 4, 4, 4, kTransparent);
     }},
    {OpCode::Line, Surface::Shared,
     [](DrawArea& area, Origin at) {
         area.line(at.x, at.y + 4, at.x + kInner - 1, at.y + 40, kRed, 5);
         area.line(at.x, at.y + 48, at.x + kInner - 1, at.y + 48, kBlack, 2);
     }},
    {OpCode::PolyLine, Surface::Shared,
     [](DrawArea& area, Origin at) {
         area.polyLine(at.x + 4, at.y + 48, at.x + 20, at.y + 4, kBlue, 4);
         // Starts where the previous segment ended, in the same colour and width, so the joins are
         // tested as well.
         area.polyLine(at.x + 20, at.y + 4, at.x + 32, at.y + 40, kBlue, 4);
         area.polyLine(at.x + 32, at.y + 40, at.x + 48, at.y + 8, kBlue, 4);
     }},
    {OpCode::MultiLine, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Takes no colour. The two segments that follow start where the last one ended and bring
         // their own, the second with another width too.
         area.multiLine(at.x, at.y + 52, at.x + 4, at.y + 48, 3);
         area.polyLine(at.x + 4, at.y + 48, at.x + 24, at.y + 4, kGreen, 3);
         area.polyLine(at.x + 24, at.y + 4, at.x + 48, at.y + 44, kRed, 5);
     }},
    {OpCode::RoundedRect, Surface::Shared,
     [](DrawArea& area, Origin at) {
         area.rect(at.x, at.y, at.x + 30, at.y + 50, kBlack, kYellow);
         // Overlaps the yellow rectangle in columns 24 to 30, so that the translucent fill has
         // something to show through. Four equal radii and no effect make this a plain rounded
         // rectangle.
         area.box(at.x + 24, at.y + 8, at.x + kInner - 1, at.y + 44, 10, 10, 10, 10, kRed, kGlassBlue, 0);
     }},
    {OpCode::MultiRoundedRect, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Unlike radii together with an effect give the other kind of record.
         area.box(at.x, at.y, at.x + kInner - 1, at.y + kInner - 1, 16, 0, 10, 4, kTransparent, kGreen, kRaisedEffect);
     }},
    {OpCode::Polygon, Surface::Shared,
     [](DrawArea& area, Origin at) {
         Wave high(26, 20, 8);
         Wave low(26, -10, 8);
         area.shape(false, &high, &low, kGreen, kRed, kBlack, kBlack, at.x, at.y, kInner, kInner);
     }},
    {OpCode::ExactPolygon, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const double x[] = {at.x + 2.0, at.x + 50.0, at.x + 44.0, at.x + 8.0};
         const double y[] = {at.y + 4.0, at.y + 10.0, at.y + 50.0, at.y + 40.0};
         area.exactPolygon(DoubleArray(x), DoubleArray(y), kBlue);
     }},
    {OpCode::Shape, Surface::Shared,
     [](DrawArea& area, Origin at) {
         area.sector(at.x + 26, at.y + 26, 24, 20, 30, 290, kBlack, kRed);
         // Shares its centre with the sector and is painted over it.
         area.ring(at.x + 26, at.y + 26, 10, 10, 5, 5, kBlue, kYellow);
     }},
    {OpCode::GouraudShadedTriangle, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Each corner is followed by a value of its own, so the shade changes across the
         // triangle.
         area.gouraudShadedTriangle(at.x, at.y, 0.3, at.x + 51, at.y + 8, 1, at.x + 12, at.y + 51, 1.8, kGreen);
         area.commitSuperPixels();
     }},
    {OpCode::CommitSuperPixels, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Two halves that meet without a seam.
         const double left[] = {at.x + 2.0, at.x + 30.0, at.x + 22.0, at.x + 2.0};
         // Shares the slanted edge from 30, 2 to 22, 50 with the left half; one array of y values
         // serves both, which keeps the corners in step.
         const double right[] = {at.x + 30.0, at.x + 50.0, at.x + 50.0, at.x + 22.0};
         const double y[] = {at.y + 2.0, at.y + 2.0, at.y + 50.0, at.y + 50.0};
         area.exactPolygon(DoubleArray(left), DoubleArray(y), kRed);
         area.exactPolygon(DoubleArray(right), DoubleArray(y), kRed);
         area.commitSuperPixels();
     }},
    {OpCode::Text, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Markup changes the weight here and the colour in the middle of the next text, so a line
         // is made of unlike runs.
         area.text("<*b*>Ag", "arial.ttf", 26, at.x, at.y, kBlue);
         area.text("x<*color=d02020*>y", "arial.ttf", 18, at.x + 4, at.y + 30, kBlack);
     }},
    {OpCode::DefineSymbol, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // One surface merged twice, so that its definition is used more than once. At 52 by 26
         // each, the two copies fill the cell.
         const Owned<DrawArea> badge(area.createSubDrawArea(kInner, kInner / 2));
         paintBadge(*badge);
         area.merge(badge.get(), at.x, at.y, kTopLeft, 0);
         area.merge(badge.get(), at.x, at.y + kInner / 2, kTopLeft, 0);
     }},
    {OpCode::MergeWithScaling, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const Owned<DrawArea> badge(area.createSubDrawArea(24, 24));
         paintBadge(*badge);
         badge->clone(&area, at.x, at.y, kTopLeft, kInner, kInner / 2, kLinearFilter, 1);
         // Half transparent and at its own size, unlike the stretched copy above. It ends at row
         // 28 + 24 = 52, the edge of the cell.
         area.merge(badge.get(), at.x + 14, at.y + 28, kTopLeft, 128);
     }},
    {OpCode::MergeWithRotation, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const Owned<DrawArea> badge(area.createSubDrawArea(34, 20));
         paintBadge(*badge);
         // Turned by 45 degrees, the badge takes (34 + 20) * 0.707, about 38 pixels each way, and
         // still fits into 52.
         badge->mergeIntoParent(at.x, at.y, 45);
     }},
    {OpCode::Tiles, Surface::Own,
     [](DrawArea& own, Origin) {
         own.setSize(kInner, kInner, kWhite);
         // 26 by 13 goes into 52 by 52 as two columns of four whole tiles.
         const Owned<DrawArea> badge(own.createSubDrawArea(kInner / 2, kInner / 4));
         paintBadge(*badge);
         own.tile(badge.get(), 0);
     }},
    {OpCode::MergeBitMap, Surface::Shared,
     [](DrawArea& area, Origin at) {
         std::vector<int> pixels(kInner * kInner);
         // Twenty red columns on the left; the rest is glass blue in the upper 26 rows and yellow
         // below.
         for (size_t i = 0; i < pixels.size(); ++i)
             pixels[i] = i % kInner < 20 ? kRed : i < pixels.size() / 2 ? kGlassBlue : kYellow;
         area.mergeBitMap(IntArray(pixels), kInner, at.x, at.y);
     }},
    {OpCode::LoadStream, Surface::Own, [](DrawArea& own, Origin) { own.loadPNG(pictureFile().c_str()); }},

    {OpCode::SetSubDrawMode, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Made on the parent but used in the sub-area, so the colour has to be found from there.
         // Its coordinates count from the corner of the part and not from the cell.
         const int shared = area.gradientColor(0, 0, kInner, 0, kRed, kBlue);
         const Owned<DrawArea> part(area.createSubDrawArea(kInner, kInner));
         part->circle(26, 26, 24, 24, kBlack, shared);
         part->mergeIntoParent(at.x, at.y, 0);
     }},
    {OpCode::AdjustBrightness, Surface::Shared,
     [](DrawArea& area, Origin at) {
         fillCell(area, at, area.adjustBrightness(area.gradientColor(at.x, 0, at.x + kInner, 0, kYellow, kGreen), 0.5));
     }},
    {OpCode::TransformedColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const int scale = area.transformableZColor(new HeatScale);
         // The term with at.x ties the scale to the left edge of the cell.
         area.rescaleColor(scale, 2, 0, -2.0 * at.x, 1);
         fillCell(area, at, scale);
     }},
    {OpCode::BrushedTextureColor, Surface::Shared,
     [](DrawArea& area, Origin at) { fillCell(area, at, kPolishedMetal); }},
    {OpCode::DashLineColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Six lines, at rows 4 to 44. Their pattern 0x0604 is a dash of 6 and a gap of 4.
         for (int y = 4; y < kInner; y += 8) {
             area.line(at.x, at.y + y, at.x + kInner - 1, at.y + y, area.dashLineColor(kBlue, 0x0604), 3);
         }
     }},
    {OpCode::LinearGradientColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         fillCell(area, at, area.linearGradientColor2(at.x, 0, at.x + kInner, 0, kRainbow, false));
     }},
    {OpCode::RadialGradientColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         fillCell(area, at, area.radialGradientColor2(at.x + 26, at.y + 26, 26, 16, kRainbow, false));
     }},
    {OpCode::AngleGradientColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // Runs from radius 8 to 26, the same radii as the ring that is painted with it.
         const int color = area.angleGradientColor(at.x + 26, at.y + 26, 0, 360, 8, 26, kRainbow);
         area.ring(at.x + 26, at.y + 26, 26, 26, 8, 8, kTransparent, color);
     }},
    {OpCode::RelativeLinearGradientColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // A plain base colour gives a gradient record. The same call on a base that is itself a
         // gradient gives lighting, as in the cell for RelativeLinearLightingColor.
         fillCell(area, at, area.adjustedGradientColor(kHighlight, kGreen, 90, 1, kRelativeGradientStart, 0));
     }},
    {OpCode::LightingColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const int base = area.gradientColor(at.x, 0, at.x + kInner, 0, kRed, kBlue);
         // A start given in coordinates, in place of kRelativeGradientStart, makes this the
         // absolute kind of lighting.
         fillCell(area, at, area.adjustedGradientColor(kHighlight, base, 0, 0.22, at.x, at.y));
     }},
    {OpCode::LinearLightingColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const int base = area.gradientColor(at.x, 0, at.x + kInner, 0, kRed, kBlue);
         // The base runs across and the lighting down, so neither can hide a mistake in the other.
         fillCell(area, at, area.adjustedLinearGradientColor(kHighlight, base, at.x, at.y, at.x, at.y + kInner));
     }},
    {OpCode::RadialLightingColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const int base = area.gradientColor(at.x, 0, at.x + kInner, 0, kRed, kBlue);
         fillCell(area, at, area.adjustedRadialGradientColor(kHighlight, base, at.x + 26, at.y + 26, 30, 20));
     }},
    {OpCode::RelativeLinearLightingColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         const int base = area.gradientColor(at.x, 0, at.x + kInner, 0, kRed, kBlue);
         fillCell(area, at, area.adjustedGradientColor(kHighlight, base, 90, 1, kRelativeGradientStart, 0));
     }},
    {OpCode::PatternColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         std::vector<int> tile(12 * 12);
         // A tile of 12 by 12 with its left half red in rows 0 to 5 and glass blue in rows 6 to
         // 11, and its right half yellow.
         for (size_t i = 0; i < tile.size(); ++i) tile[i] = i % 12 < 6 ? (i < 72 ? kRed : kGlassBlue) : kYellow;
         // Offsets of 3 and 5 put the origin of the pattern away from the corner of the cell, so a
         // wrong phase shows.
         fillCell(area, at, area.patternColor(IntArray(tile), 12, at.x + 3, at.y + 5));
     }},
    {OpCode::PatternColor2, Surface::Shared,
     [](DrawArea& area, Origin at) {
         fillCell(area, at, area.patternColor2(pictureFile().c_str(), at.x + 2, at.y + 4));
     }},
    {OpCode::ZoneColor, Surface::Shared,
     [](DrawArea& area, Origin at) {
         // One zone colour inside another: red on one side of the row at 20, and the other side
         // split again at column 30 into green and blue. The circle uses it for both outline and
         // fill.
         const int color = area.zoneColor(new Split(true, at.y + 20), kRed,
                                          area.zoneColor(new Split(false, at.x + 30), kGreen, kBlue));
         area.circle(at.x + 26, at.y + 26, 25, 25, color, color);
     }},
};
// The 40 cells fill the 8 by 5 grid exactly, so another kind of record needs another row; its cell
// would otherwise lie below the surface.
static_assert(std::size(kCells) <= kColumns * kRows);

// Index 9 is column 1 and row 1, so its origin is 64 + 6 = 70 both ways.
Origin originOf(int index) { return {index % kColumns * kCell + kInset, index / kColumns * kCell + kInset}; }

Owned<DrawArea> drawAllCells() {
    Owned<DrawArea> area(DrawArea::create());
    area->setSize(kColumns * kCell, kRows * kCell, kWhite);
    for (int i = 0; i < countOf(kCells); ++i) kCells[i].paintAt(*area, originOf(i));
    return area;
}

std::vector<OpCode> allOpCodes() {
    // Tiles is put in by hand, and nameOf names it without asking opCodeInfo.
    std::vector<OpCode> codes{OpCode::Tiles};
    for (const OpCode first : {OpCode::SetSize, OpCode::SetSubDrawMode}) {
        // Walks upwards from the first code of each group until a number has no info, so codes
        // added at the end of a group are found without a change here. A gap in the numbers would
        // end the walk early.
        for (auto op = first; opCodeInfo(op); op = static_cast<OpCode>(static_cast<uint32_t>(op) + 1)) {
            codes.push_back(op);
        }
    }
    return codes;
}

std::string nameOf(OpCode op) { return op == OpCode::Tiles ? "Tiles" : opCodeInfo(op)->name; }

/// How a record shows in the text dump, which writes tiles as the merges that they stand for.
std::string dumpName(OpCode op) { return op == OpCode::Tiles ? "MergeWithScaling" : nameOf(op); }

// The whole cell with its white margin, so paint that strays out of a neighbour counts against
// this one. Both corners are inclusive: index 9 gives 64 to 127 each way.
Rect cellAt(int index) {
    const int left = index % kColumns * kCell;
    const int top = index / kColumns * kCell;
    return {left, top, left + kCell - 1, top + kCell - 1};
}

TEST(RecordCells, EveryRecordHasACellThatRecordsIt) {
    std::set<OpCode> covered;
    for (const Cell& cell : kCells) {
        // A surface for each cell, so a record left by another cell cannot pass for its own.
        const Owned<DrawArea> area(DrawArea::create());
        area->setSize(kCell, kCell, kWhite);
        cell.paintAt(*area, {kInset, kInset});
        // The line break in front and the parenthesis behind make the name match as a whole.
        // Without them Line would be found in PolyLine. The break added before the dump lets its
        // first line match too.
        EXPECT_NE(("\n" + textOf(area->outAGF2())).find('\n' + dumpName(cell.op) + '('), std::string::npos)
            << nameOf(cell.op);
        // insert reports false for a code that is already in the set.
        EXPECT_TRUE(covered.insert(cell.op).second) << nameOf(cell.op) << " has two cells";
    }
    for (const OpCode op : allOpCodes()) EXPECT_TRUE(covered.contains(op)) << nameOf(op) << " has no cell";
}

TEST(RecordCells, DocumentsShowEachCellAsTheRasterDoes) {
    const Owned<DrawArea> area = drawAllCells();
    const std::string pdf = scratchPath("cells.pdf");
    const std::string svg = scratchPath("cells.svg");
    ASSERT_TRUE(area->outPDF(pdf.c_str()) && area->outSVG(svg.c_str(), nullptr));
    const Owned<DrawArea> fromPdf = loadPicture(renderPdf(pdf));
    const Owned<DrawArea> fromSvg = loadPicture(renderSvg(svg));
    for (const DrawArea* picture : {fromPdf.get(), fromSvg.get()}) {
        // Cells are compared by position, which means nothing unless all the pictures have the
        // same size.
        ASSERT_TRUE(picture && picture->getWidth() == area->getWidth() && picture->getHeight() == area->getHeight());
    }
    for (int i = 0; i < countOf(kCells); ++i) {
        const std::string name = nameOf(kCells[i].op);
        // Comes before the exception for the shadow, so the SVG is held to that cell as well.
        EXPECT_LE(pictureDistance(*area, *fromSvg, cellAt(i)), kSamePicture) << "SVG " << name;
        if (kCells[i].op == OpCode::SetBgDropShadow) continue;  // PDF makes room for the shadow but paints none.
        EXPECT_LE(pictureDistance(*area, *fromPdf, cellAt(i)), kSamePicture) << "PDF " << name;
    }
}

}  // namespace
}  // namespace plotwerk::test
