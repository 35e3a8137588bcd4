// Where the sectors of a pie lie on the screen. Angles are radians clockwise from the top, unless named as degrees.
#pragma once

#include <span>
#include <vector>

#include "base/geometry.h"
#include "base/numeric.h"

namespace plotwerk {

/// The angles from `start` clockwise to `end`, through the top if `start` is the larger.
struct PieArc {
    double start = 0;
    double end = 0;

    /// Brings an angle into one turn.
    static double wrap(double angle) { return nqv::pmod(angle, kTwoPi); }
    static PieArc fullTurn() { return {0, kTwoPi}; }
    static PieArc halfAround(double direction) { return {wrap(direction - kPi / 2), wrap(direction + kPi / 2)}; }

    bool isFullTurn() const { return start == 0 && end == kTwoPi; }
    /// How far an angle lies past the start.
    double offsetOf(double angle) const { return wrap(angle - start); }
    bool contains(double angle) const { return offsetOf(angle) < offsetOf(end); }
    double bisector() const { return end <= start ? wrap((start + end) / 2 + kPi) : (start + end) / 2; }
    /// The rest of the circle.
    PieArc complement() const { return {end, start}; }
};

/// The half axes of a rim as it appears on the screen.
struct PieRadii {
    int x = 0;
    int y = 0;
};

struct SectorGeometry {
    Point center;  ///< Of the top face, after explosion.
    PieRadii outer;
    PieRadii inner;
    PieArc arc;
    Point depth;             ///< From the top face to the bottom face, with y upwards.
    double viewAngle = kPi;  ///< The direction that faces the viewer.
    bool hasSectorDepths = false;

    /// False until the pie is laid out.
    bool isPlaced() const { return outer.x > 0; }
    bool isSolid() const { return depth != Point{}; }
    bool hasHole() const { return inner.x > 0 || inner.y > 0; }
    double midAngle() const { return arc.bisector(); }
    double awayAngle() const { return PieArc::wrap(viewAngle + kPi); }

    /// The point of a rim of the top face.
    PointF pointOn(PieRadii rim, double angle) const;
    /// The pixel on the bisector that lies `gap` beyond the rim, or within it if that is negative. Outside the front
    /// half of a solid it lies beyond the wall too.
    Point pointBeyondRim(int gap, bool outside) const;
};

struct ExplodeGroup {
    int startSector;
    int endSector;
    int distance;
};

/// What the chart says about the pie as a whole.
struct PieShape {
    Point center{150, 100};
    int radius = 70;
    int innerRadius = 0;
    /// In [0, 360) for a clockwise pie; 360 less for an anticlockwise one.
    double startDegrees = 0;
    double tiltDegrees = 0;
    double depth = 0;
    std::vector<double> sectorDepths;
    bool shadowMode = false;
    std::vector<ExplodeGroup> explodeGroups;

    bool isClockwise() const { return !(startDegrees < 0); }
};

/// What a sector says about its own place.
struct SectorShare {
    double fraction = 0;
    int explodeDistance = 0;
};

/// The place of each sector, in data order.
std::vector<SectorGeometry> placeSectors(const PieShape& shape, std::span<const SectorShare> shares);

}  // namespace plotwerk
