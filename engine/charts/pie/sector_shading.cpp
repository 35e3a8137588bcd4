// Paints the surfaces of a sector. Lighting tables are pairs of a position, 0 to 256, and a brightness in 1/1024.
#include <algorithm>
#include <array>
#include <cmath>

#include "charts/pie/sector_surfaces.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

// Lighting tables run over this length whatever the size in pixels. A caller that lights a stretch
// of h pixels passes h / 256 as the scale, so 128 in a table falls on the middle of the stretch.
constexpr int kGradientLength = 256;

// The directions of `DrawArea::adjustedGradientColor`.
constexpr double kDownwards = 0;
constexpr double kRightwards = 90;
constexpr double kLeftwards = 270;

/// `kSameAsMainColor` for an edge that is not to stand out from the fill.
int edgeColorOf(const SectorImpl& sector) {
    // A width of 0 or less counts as no edge, even if an edge colour is set.
    return sector.style().edgeWidth > 0 ? sector.style().edgeColor : kSameAsMainColor;
}

struct FaceColors {
    int edge;
    int fill;
};

/// The colours of a sector in some light; `light` turns a colour into its lit form.
template <class Light>
FaceColors litColors(const SectorImpl& sector, Light light) {
    // The fill is lit first because an edge without a colour of its own takes the lit fill as it
    // is. `kSameAsMainColor` is a marker and must not go through `light` as if it were a colour.
    const int fill = light(sector.color());
    const int edge = edgeColorOf(sector);
    return {edge == kSameAsMainColor ? fill : light(edge), fill};
}

FaceColors shadowColors(DrawArea& area, const SectorImpl& sector) {
    return litColors(sector, [&](int color) { return area.halfColor(color); });
}

// ---- Walls ----

/// Across a cylinder that is lit from the front.
constexpr auto kWallLighting = [] {
    // One half of the wall, from its dark edge to its bright middle. The loop below mirrors it, so
    // a change here keeps both sides alike.
    constexpr int kEdgeToMiddle[] = {205, 306, 347, 378, 403, 425, 444, 461, 476, 490, 503,
                                     516, 528, 541, 553, 566, 580, 595, 611, 627, 645, 664,
                                     684, 704, 724, 743, 761, 777, 792, 803, 812, 817, 819};
    // The 33 values give 64 steps, with the middle value used once. Step 0 becomes the pair 0,
    // 205, step 32 the pair 128, 819, and step 64 the pair 256, 205.
    constexpr int kSteps = 2 * (countOf(kEdgeToMiddle) - 1);
    std::array<int, 2 * (kSteps + 1)> table{};
    for (int step = 0; step <= kSteps; ++step) {
        table[2 * step] = step * kGradientLength / kSteps;
        table[2 * step + 1] = kEdgeToMiddle[std::min(step, kSteps - step)];
    }
    return table;
}();

bool hasLitWalls(const SectorImpl& sector) {
    const int shading = sector.style().shading;
    // With any sideways depth, or with one of these four shadings, walls get the even half colour
    // of `shadowColors`. Other shadings, the concave and radial ones among them, keep the cylinder
    // light.
    return sector.geometry().depth.x == 0 && shading != kFlatShading && shading != kRoundedEdgeNoGlareShading &&
           shading != kRoundedEdgeShading && shading != kRingShading;
}

// Lays the wall table across the whole width of the ellipse, not just across the arc, so that all
// pieces of a wall are lit as one cylinder. With a radius of 100 the reach is 101 and the table
// covers 204 pixels. It starts 101 pixels to one side of the centre and ends 103 pixels to the
// other, so the wall lies within it. The table is symmetric, so the direction merely decides which
// side has the longer margin.
int createLighting(DrawArea& area, const CylinderSectorSurface& wall, Point center, int color) {
    const double startDegrees = nqv::pmod(toDegrees(wall.arc.start), 360);
    const bool fromRight = startDegrees < 90 || startDegrees >= 270;
    const double reach = wall.radii.x + 1.0;
    return area.adjustedGradientColor(kWallLighting, color, fromRight ? kLeftwards : kRightwards,
                                      2 * (reach + 1) / kGradientLength,
                                      truncToInt(center.x + (fromRight ? reach : -reach)), center.y);
}

// ---- Top faces ----

struct RingEdges {
    int cuts;  ///< The two straight edges.
    int outer;
    int inner;
    int width = 1;

    static RingEdges all(int color, int width = 1) { return {color, color, color, width}; }
};

/// Radii in `numerator` / `denominator` of their size, after adding `bias` to round with.
PieRadii scaled(PieRadii radii, int numerator, int denominator, int bias = 0) {
    // The product is taken in 64 bits, as a large radius times the numerator can exceed an int.
    // The division cuts off: 236/256 of 70 gives 64 without a bias, but 65 with a bias of 128,
    // which is half the denominator.
    const auto scale = [&](int64_t radius) { return static_cast<int>((radius * numerator + bias) / denominator); };
    return {scale(radii.x), scale(radii.y)};
}

// Paints one top face and keeps just references, so the area, the sector and the face must outlive
// it. Each shading comes down to one or more rings that go through `paintRingEx`.
class TopFacePainter {
public:
    TopFacePainter(DrawArea& area, const SectorImpl& sector, const TopSectorSurface& face)
        : area_(area), sector_(sector), geometry_(sector.geometry()), face_(face) {}

    void paint() {
        // The position of the inner rim in a radial table: radii of 50 and 100 give 128. The outer
        // radius must not be 0, because the division takes place for every shading.
        const int hole = static_cast<int>(int64_t{kGradientLength} * geometry_.inner.x / geometry_.outer.x);
        switch (sector_.style().shading) {
            case kLocalGradientShading: return paintPlain(localGradient());
            case kGlobalGradientShading: return paintPlain(globalGradient());
            case kConcaveShading: return paintConcave();
            case kRoundedEdgeNoGlareShading: return paintRoundedEdge();
            case kRoundedEdgeShading: paintRoundedEdge(); return paintGlare();
            case kRadialShading: return paintPlain(radialGradient(std::array{0, 1536, hole, 1536, 256, 720}));
            case kRingShading:
                // Brightest halfway between the rims. With the hole at 128, the light rises from
                // 512 there to 1280 at 192 and falls back to 512 at 256.
                return paintPlain(radialGradient(std::array{0, 512, hole, 512, (hole + 256) / 2, 1280, 256, 512}));
            default: return paintPlain(sector_.color());
        }
    }

private:
    // From half the brightness at the top to two and a half times at the bottom, as 1024 leaves a
    // colour unchanged.
    static constexpr int kSlopeLighting[] = {0, 512, 64, 768, 192, 1440, 256, 2560};
    static constexpr int kDishLighting[] = {0, 820, 128, 1024, 256, 4096};
    /// The position of the brightest line of a rounded edge.
    static constexpr int kCrest = 236;
    // The colour stays as it is up to 216, rises to one and a half times at the crest and drops to
    // half at the rim.
    static constexpr int kRoundedEdgeLighting[] = {0, 1024, 216, 1024, kCrest, 1536, 256, 512};

    int verticalGradient(IntArray lighting, double top, double height) {
        return area_.adjustedGradientColor(lighting, sector_.color(), kDownwards, height / kGradientLength, 0,
                                           truncToInt(top));
    }

    int radialGradient(IntArray lighting) {
        return area_.adjustedRadialGradientColor(lighting, sector_.color(), geometry_.center.x, geometry_.center.y,
                                                 geometry_.outer.x, geometry_.outer.y);
    }

    // Spans the height of the whole ellipse, so sectors with the same centre and radii share one
    // run of light. A centre at y = 200 and a radius of 100 give a start at 99 and a length of
    // 202.
    int globalGradient() {
        const double ry = geometry_.outer.y;
        return verticalGradient(kSlopeLighting, geometry_.center.y - ry - 1, 2 * ry + 2);
    }

    // Fits the gradient to the height of this piece, including the centre. Heights count upwards
    // from there. A quarter from 0 to 90 degrees with a radius of 100 reaches from 100 down to 0,
    // so the gradient starts 101 pixels above the centre and is 103 long.
    int localGradient() {
        const PieArc& arc = face_.arc;
        // Angle 0 is the top, so an arc whose start is greater than its end has passed it. Its
        // ends alone would then miss the highest point.
        const bool passesTop = arc.isFullTurn() || arc.start > arc.end;
        // The same test after half a turn, which brings the bottom to angle 0. An arc from 170 to
        // 190 degrees becomes 350 to 10 and so passes the bottom.
        const bool passesBottom = arc.isFullTurn() || PieArc::wrap(arc.start + kPi) > PieArc::wrap(arc.end + kPi);
        const double ry = geometry_.outer.y;
        const double startHeight = std::trunc(ry * std::cos(arc.start));
        const double endHeight = std::trunc(ry * std::cos(arc.end));
        const double highest = passesTop ? ry : std::max({0.0, startHeight, endHeight});
        const double lowest = passesBottom ? -ry : std::min({0.0, startHeight, endHeight});
        return verticalGradient(kSlopeLighting, geometry_.center.y - highest - 1, highest - lowest + 3);
    }

    void paintPlain(int fill) {
        paintRingEx(geometry_.outer, geometry_.inner, RingEdges::all(edgeColorOf(sector_), sector_.style().edgeWidth),
                    fill);
    }

    void paintConcave() {
        const PieRadii outer = geometry_.outer;
        const PieRadii inner = geometry_.inner;
        const PieRadii dish = scaled(outer, 9, 10);
        const int color = sector_.color();
        // A hole as wide as the dish leaves no room for it, and just the rim remains.
        if (dish.x <= inner.x) return paintPlain(color);

        const int dishFill =
            verticalGradient(kDishLighting, static_cast<double>(geometry_.center.y) - dish.y, 2.0 * dish.y);
        const int edge = edgeColorOf(sector_);
        if (edge == kSameAsMainColor || sector_.style().edgeWidth <= 1) {
            // Dish and rim each draw their part of a thin edge. Where they meet, both use their
            // own fill as the edge, so no line shows between them.
            paintRingEx(dish, inner, {edge, dishFill, edge}, dishFill);
            paintRingEx(outer, dish, {edge, edge, color}, color);
            return;
        }
        // A thick edge goes around dish and rim together, which keep a pixel short of it so as not to show beyond it.
        paintRingEx(dish, {inner.x + 1, inner.y}, RingEdges::all(kTransparent), dishFill);
        // Nine tenths of a radius, cut off, is at least 1 less than any radius from 1 up. The
        // maximum therefore matters for a radius of 0, which would otherwise become -1.
        paintRingEx({std::max(dish.x, outer.x - 1), std::max(dish.y, outer.y - 1)}, dish,
                    {kTransparent, kTransparent, color}, color);
        // Draws the edge alone. It has a colour of its own here, so `paintRingEx` does not turn it
        // into the transparent fill.
        paintPlain(kTransparent);
    }

    void paintRoundedEdge() { paintPlain(radialGradient(kRoundedEdgeLighting)); }

    // Lays a white veil over the face inside the crest, from half opaque at the crest's top to
    // clear at the height of the centre. It must follow `paintRoundedEdge`, whose fill would cover
    // it. If the hole reaches the crest in either direction, there is no glare.
    void paintGlare() {
        constexpr int kHalfWhite = toColor(0x80FFFFFF);
        const PieRadii crest = scaled(geometry_.outer, kCrest, kGradientLength, kGradientLength / 2);
        if (crest.x <= geometry_.inner.x || crest.y <= geometry_.inner.y) return;
        const int centerY = geometry_.center.y;
        const int glare = area_.linearGradientColor(0, clampToInt(int64_t{centerY} - crest.y), 0, centerY, kHalfWhite,
                                                    kTransparent, false);
        paintRingEx(crest, geometry_.inner, RingEdges::all(kTransparent), glare);
    }

    /// Paints the part of the face between two rims.
    void paintRingEx(PieRadii outer, PieRadii inner, const RingEdges& edges, int fill) {
        using HiddenEdge = TopSectorSurface::HiddenEdge;
        // An edge without a colour takes the fill, gradient included, and so blends into it.
        const auto resolve = [&](int edge) { return edge == kSameAsMainColor ? fill : edge; };
        // The cut where two pieces of a split face meet stays transparent, or a line would run
        // across the sector.
        const auto cut = [&](HiddenEdge which) {
            return face_.hiddenEdge == which ? kTransparent : resolve(edges.cuts);
        };
        const Point center = geometry_.center;
        // A full turn has no straight edges, so `cuts` and the hidden edge play no part.
        if (face_.arc.isFullTurn()) {
            area_.paintRing(center.x, center.y, outer.x, outer.y, inner.x, inner.y, resolve(edges.outer),
                            resolve(edges.inner), edges.width, fill, false, false);
        } else {
            area_.paintRingSector(center.x, center.y, outer.x, outer.y, inner.x, inner.y, toDegrees(face_.arc.start),
                                  toDegrees(face_.arc.end), cut(HiddenEdge::kStart), cut(HiddenEdge::kEnd),
                                  resolve(edges.outer), resolve(edges.inner), edges.width, fill);
        }
    }

    DrawArea& area_;
    const SectorImpl& sector_;
    const SectorGeometry& geometry_;
    const TopSectorSurface& face_;
};

}  // namespace

// Spans the face from the inner to the outer rim at its angle and extends it by the depth. Its
// colour is the even shadow one for every shading.
void SideSectorSurface::paint(DrawArea& area, const SectorImpl& sector) const {
    const SectorGeometry& geometry = sector.geometry();
    const PointF from = geometry.pointOn(geometry.inner, angle);
    const PointF to = geometry.pointOn(geometry.outer, angle);
    const FaceColors colors = shadowColors(area, sector);
    area.surface(from.x, from.y, to.x, to.y, geometry.depth.x, geometry.depth.y, colors.edge, colors.fill);
}

void CylinderSectorSurface::paint(DrawArea& area, const SectorImpl& sector) const {
    const SectorGeometry& geometry = sector.geometry();
    // `litColors` calls this once for the fill and again for an edge with its own colour, so each
    // gets its own gradient over the same stretch.
    const auto light = [&](int color) { return createLighting(area, *this, geometry.center, color); };
    const FaceColors colors = hasLitWalls(sector) ? litColors(sector, light) : shadowColors(area, sector);
    // The vertical depth goes in with its sign turned, unlike in `SideSectorSurface::paint`. It is
    // negated in 64 bits because the lowest int has no positive counterpart.
    area.cylinder(geometry.center.x, geometry.center.y, radii.x, radii.y, toDegrees(arc.start), toDegrees(arc.end),
                  geometry.depth.x, clampToInt(-int64_t{geometry.depth.y}), colors.edge, colors.fill);
}

void TopSectorSurface::paint(DrawArea& area, const SectorImpl& sector) const {
    TopFacePainter(area, sector, *this).paint();
}

}  // namespace plotwerk
