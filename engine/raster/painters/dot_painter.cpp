/*
 * Recognises a small dot made of two ellipse edges and, once it has been repeated often enough,
 * paints it from a prepared stamp. paint returns false whenever it has painted nothing, which
 * leaves the dot to the caller. It compares each candidate with the last one, moved to a common
 * centre, and counts repeats; makeStamp then records the dot on a small sheet, one pass at a time,
 * in the order in which the passes are to be applied.
 */
#include "raster/painters/dot_painter.h"

#include "raster/canvas.h"
#include "raster/painters/shape_painter.h"

namespace plotwerk {
namespace {

constexpr int kMaxRadius = 12;
/// Making a stamp costs about as much as painting this many dots.
constexpr int kRepeatsBeforeStamp = 16;
/// How far anti-aliasing may reach beyond the radius.
constexpr int kFringe = 2;

int reachOf(const AAEllipseEdge& edge) { return std::max(edge.ellipse().rx, edge.ellipse().ry) + kFringe; }

// A null edge, from an outline piece that is a line, gives false. Ends within the radii guarantee
// that the piece fits the sheet made for the stamp.
bool isSmall(const AAEllipseEdge* edge) {
    const auto fits = [](int radius) { return radius >= 1 && radius <= kMaxRadius; };
    return edge && fits(edge->ellipse().rx) && fits(edge->ellipse().ry) && edge->endsWithinRadii();
}

}  // namespace

bool DotPainter::paint(Canvas& canvas, std::span<const ColoredEdge> edges, int fillColor, bool inset, bool noOutline) {
    if (edges.size() != 2) return false;
    const auto* first = std::get_if<AAEllipseEdge>(&edges[0].edge);
    const auto* second = std::get_if<AAEllipseEdge>(&edges[1].edge);
    if (!isSmall(first) || !isSmall(second) || first->ellipse() != second->ellipse()) return false;

    const int firstColor = noOutline ? kTransparent : edges[0].color;
    const int secondColor = noOutline ? kTransparent : edges[1].color;
    if (!isPlainColor(fillColor) || !isPlainColor(firstColor) || !isPlainColor(secondColor)) return false;

    const int reach = reachOf(*first);
    const Point center{truncToInt(first->ellipse().cx), truncToInt(first->ellipse().cy)};
    const Rect& clip = canvas.clip();
    // The whole stamp must lie within the clip rectangle. With a clip from 0 to 99 and a reach of
    // 7, centres from 7 to 92 qualify. A dot refused here or earlier leaves the count as it was.
    const Rect room{clip.left + reach, clip.top + reach, clip.right - reach, clip.bottom - reach};
    if (!room.contains(center.x, center.y)) return false;

    // Both pieces are moved to the same centre, so equal dots at different places compare equal.
    const Dot dot{first->centeredAt(reach, reach),
                  second->centeredAt(reach, reach),
                  firstColor,
                  secondColor,
                  fillColor,
                  inset,
                  canvas.antiAlias()};
    if (last_ != dot) {
        last_ = dot;
        repeats_ = 0;
    }
    if (repeats_ < kRepeatsBeforeStamp) {
        // The 16th equal dot makes the stamp but is still left to the caller; the 17th is the
        // first to use it.
        if (repeats_ == kRepeatsBeforeStamp - 1) makeStamp(dot);
        ++repeats_;
        return false;
    }
    stamp_.apply(canvas, center);
    return true;
}

/// The fill has one span a row and each chord is one line, so none of these passes touches a pixel twice.
void DotPainter::makeStamp(const Dot& dot) {
    // Radii of 5 and 3 give a reach of 7 and a sheet of 15 by 15, with the dot's centre at (7, 7).
    const int reach = reachOf(dot.first);
    Canvas sheet(Bitmap(2 * reach + 1, 2 * reach + 1));
    sheet.setAntiAlias(dot.antiAlias);
    const auto endPass = [&] { stamp_.takeFrom(sheet.bitmap(), {reach, reach}); };
    stamp_.clear();

    AAShape shape(sheet);
    shape.addEdge(dot.first, kTransparent);
    shape.addEdge(dot.second, kTransparent);
    shape.paint(dot.fillColor, dot.inset, /*noOutline=*/true);
    endPass();

    const auto stroke = [&](const AAEllipseEdge& edge, int color) {
        edge.forEachChord(sheet.height(), [&](const LineSegment& chord) {
            paintLine(sheet, chord, sheet.paint(color), 1);
            // Each chord starts where the last one ended, so it needs a pass of its own: a
            // translucent colour may fall on the shared pixel twice.
            endPass();
        });
    };
    stroke(dot.first, dot.firstColor);
    stroke(dot.second, dot.secondColor);
}

}  // namespace plotwerk
