/*
 * Turns the shape of the pie and the fractions of its sectors into a centre, rims, an arc and a
 * depth for each sector. `placeSectors` starts every sector from what `project` finds common to
 * all, then adds up the spans in data order, so that each arc begins where the one before ended.
 * Explosion only moves centres, and groups come after the sectors' own distances, so the moves add
 * up. A tilt flattens the rims, except in shadow mode, where they stay round and it turns the
 * depth instead.
 */
#include "charts/pie/pie_geometry.h"

#include <algorithm>
#include <cmath>

#include "base/array_view.h"

namespace plotwerk {
namespace {

// The ends of a sector never coincide, so that its arc tells an empty sector from a whole pie.
constexpr double kMinSpan = 1e-9;
// Two pi less about 1e-9. A full turn would wrap to the angle it started from.
constexpr double kMaxSpan = 6.28318530617958;

constexpr int kEverySector = -1;
constexpr int kAutoDistance = -1;

/// Moves a pixel by whole numbers, saturating.
Point moved(Point point, double right, double up) { return {truncToInt(point.x + right), truncToInt(point.y - up)}; }

/// What all sectors of a pie have in common.
SectorGeometry project(const PieShape& shape) {
    const double tilt = toRadians(shape.tiltDegrees);
    // At a tilt of 60 degrees a radius of 70 gives half axes of 70 and 35.
    const double flattening = shape.shadowMode ? 1 : std::abs(std::cos(tilt));
    SectorGeometry geometry;
    geometry.outer = {shape.radius, truncToInt(shape.radius * flattening)};
    geometry.inner = {shape.innerRadius, truncToInt(shape.innerRadius * flattening)};
    geometry.viewAngle = shape.shadowMode ? tilt : kPi;
    geometry.hasSectorDepths = !shape.sectorDepths.empty();
    return geometry;
}

/// A depth as whole pixels on the screen, with y upwards.
PointF depthVector(const PieShape& shape, double depth) {
    const double tilt = toRadians(shape.tiltDegrees);
    // A depth of 20 points straight down as {0, -20}; in shadow mode with a tilt of 90 degrees it
    // points right as {20, 0}.
    const PointF direction = shape.shadowMode ? PointF{std::sin(tilt), std::cos(tilt)} : PointF{0, -1};
    return {static_cast<double>(roundToInt(depth * direction.x)), static_cast<double>(roundToInt(depth * direction.y))};
}

/// The arc of the sector that covers `from` to `to`, counted along the pie from its start.
PieArc arcOf(const PieShape& shape, double from, double to) {
    const double origin = std::abs(toRadians(shape.startDegrees));
    if (shape.isClockwise()) return {PieArc::wrap(from + origin), PieArc::wrap(to + origin)};
    // Arcs run clockwise, so an anticlockwise sector swaps its ends. A start of 30 degrees is held
    // as -330, which makes `origin` 330; a first quarter then runs from -420, wrapped to 300, to
    // -330, wrapped to 30.
    return {PieArc::wrap(-to - origin), PieArc::wrap(-from - origin)};
}

int resolveDistance(const PieShape& shape, int distance) {
    // Whole pixels: a radius of 70 gives 17. Other negative distances pass through, and the
    // callers ignore them.
    return distance == kAutoDistance ? shape.radius / 4 : distance;
}

void explodeSector(SectorGeometry& sector, double distance) {
    const double direction = sector.midAngle();
    // The vertical part shrinks with the rim, so that a tilted pie comes apart within its own
    // plane.
    sector.center = moved(sector.center, nqv::round(distance * std::sin(direction)),
                          nqv::round(sector.outer.y * distance * std::cos(direction) / sector.outer.x));
}

/// Moves the sectors from `first` to `last` along their common bisector, unless they are the whole pie.
void explodeRun(std::span<SectorGeometry> sectors, int first, int last, int distance, bool clockwise) {
    const int count = countOf(sectors);
    // A run may pass the end of the data: in a pie of four, 3 to 0 moves sectors 3 and 0. Both 0
    // to 3 and 2 to 1 cover everything and move nothing.
    if ((last + 1) % count == first) return;

    // In an anticlockwise pie the last sector of the run comes first when going clockwise.
    const PieArc arc = clockwise ? PieArc{sectors[first].arc.start, sectors[last].arc.end}
                                 : PieArc{sectors[last].arc.start, sectors[first].arc.end};
    const double flattening = static_cast<double>(sectors[first].outer.y) / sectors[first].outer.x;
    const double right = nqv::round(distance * std::sin(arc.bisector()));
    const double up = nqv::round(distance * std::cos(arc.bisector()) * flattening);
    for (int i = first; i != (last + 1) % count; i = (i + 1) % count) {
        sectors[i].center = moved(sectors[i].center, right, up);
    }
}

void explodeGroup(std::span<SectorGeometry> sectors, const PieShape& shape, const ExplodeGroup& group) {
    const int distance = resolveDistance(shape, group.distance);
    if (distance <= 0 || sectors.empty()) return;

    const int last = countOf(sectors) - 1;
    // Each sector is a run of its own here, so they all move apart. Otherwise the ends are
    // clamped: 2 to 9 in a pie of five moves 2 to 4 as one piece.
    if (group.startSector == kEverySector && group.endSector == kEverySector) {
        for (int i = 0; i <= last; ++i) explodeRun(sectors, i, i, distance, shape.isClockwise());
    } else {
        explodeRun(sectors, std::clamp(group.startSector, 0, last), std::clamp(group.endSector, 0, last), distance,
                   shape.isClockwise());
    }
}

}  // namespace

PointF SectorGeometry::pointOn(PieRadii rim, double angle) const {
    return {center.x + rim.x * std::sin(angle), center.y - rim.y * std::cos(angle)};
}

Point SectorGeometry::pointBeyondRim(int gap, bool outside) const {
    const double direction = midAngle();
    const bool facesViewer = PieArc::halfAround(viewAngle).offsetOf(direction) < kPi;
    const Point origin = outside && facesViewer ? moved(center, depth.x, depth.y) : center;
    const auto reachX = static_cast<double>(int64_t{gap} + outer.x);
    // The gap is flattened like the rim: 20 beyond half axes of 100 and 50 reaches 120 across but
    // 60 up. The 64-bit sum keeps a large gap from overflowing.
    const auto reachY = static_cast<double>(int64_t{gap} * outer.y / outer.x + outer.y);
    return moved(origin, nqv::round(reachX * std::sin(direction)), nqv::round(reachY * std::cos(direction)));
}

std::vector<SectorGeometry> placeSectors(const PieShape& shape, std::span<const SectorShare> shares) {
    std::vector<SectorGeometry> sectors(shares.size(), project(shape));
    const PointF sharedDepth = depthVector(shape, shape.depth);
    double covered = 0;
    for (int i = 0; i < countOf(sectors); ++i) {
        SectorGeometry& sector = sectors[i];
        const double span = std::clamp(kTwoPi * shares[i].fraction, kMinSpan, kMaxSpan);
        sector.arc = arcOf(shape, covered, covered + span);
        // Adds the clamped span, so that even an empty sector leaves the next one starting at its
        // end.
        covered += span;

        // The bottom faces lie in one plane, so a sector's own depth lifts its top face.
        const PointF ownDepth = depthVector(shape, DoubleArray(shape.sectorDepths).valueOr(i, 0));
        sector.center = moved(shape.center, -ownDepth.x, -ownDepth.y);
        // With an own depth of 10 and a shared one of 20, outside shadow mode, the top face rises
        // 10 pixels and the wall is 30 high.
        sector.depth = {truncToInt(ownDepth.x + sharedDepth.x), truncToInt(ownDepth.y + sharedDepth.y)};

        if (const int distance = resolveDistance(shape, shares[i].explodeDistance); distance > 0) {
            explodeSector(sector, distance);
        }
    }
    for (const ExplodeGroup& group : shape.explodeGroups) explodeGroup(sectors, shape, group);
    return sectors;
}

}  // namespace plotwerk
