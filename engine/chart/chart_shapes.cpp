// The outlines of the built-in shapes. Their box runs from -500 to 500 across, and from 0 up to 1000.
#include <algorithm>
#include <cmath>

#include "base/geometry.h"
#include "base/numeric.h"
#include "chart/chart.h"

namespace plotwerk {
namespace {

using Coordinates = std::vector<int>;

constexpr int kHalf = 500;
constexpr int kFull = 1000;
constexpr int kStarInnerRadius = 375;

/// An arrow's proportions, each from 0 to 1, and its direction.
struct Arrow {
    // Both step counts must stay below 64, because a field has six bits. They set the precision:
    // 0.02 for a ratio, 6 degrees for the angle.
    static constexpr int kRatioSteps = 50;
    static constexpr int kAngleSteps = 60;

    double degrees;
    double headWidth;
    double stemWidth;  ///< Relative to the head.
    double stemLength;

    // Stacks the four fields above the shape kind, which has the low eight bits. 90 degrees, 0.5,
    // 0.4 and 1 become 15, 25, 20 and 50 steps at bits 26, 20, 14 and 8. At 192 degrees the angle
    // is 32 steps and reaches the sign bit, so a valid code can be negative.
    int pack() const {
        const auto field = [](double fraction, int steps) {
            return roundToInt(std::clamp(fraction, 0.0, 1.0) * steps);
        };
        return field(nqv::pmod(degrees, 360) / 360, kAngleSteps) << 26 | field(headWidth, kRatioSteps) << 20 |
               field(stemWidth, kRatioSteps) << 14 | field(stemLength, kRatioSteps) << 8 | kArrowShape;
    }

    static Arrow unpack(int code) {
        // The mask drops the sign bits that shifting a negative code brings in. Returning a double
        // keeps the divisions by kRatioSteps from truncating, whereas 360 / kAngleSteps is an
        // integer division, exact only while the step count divides 360.
        const auto field = [code](int shift) { return static_cast<double>(code >> shift & 0x3F); };
        return {field(26) * (360 / kAngleSteps), field(20) / kRatioSteps, field(14) / kRatioSteps,
                field(8) / kRatioSteps};
    }
};

// Coordinates are x, y pairs with y growing upwards. The two circles are given as the ends of a
// diameter, not as an outline, and an unknown kind gives an empty result.
Coordinates fixedShape(int kind) {
    switch (kind) {
        case kSquareShape: return {-500, 0, 500, 0, 500, 1000, -500, 1000};
        case kDiamondShape: return {0, 0, 500, 500, 0, 1000, -500, 500};
        case kTriangleShape: return {-500, 0, 500, 0, 0, 1000};
        case kRightTriangleShape: return {-500, 0, 500, 500, -500, 1000};
        case kLeftTriangleShape: return {-500, 500, 500, 0, 500, 1000};
        case kInvertedTriangleShape: return {0, 0, 500, 1000, -500, 1000};
        case kCircleShape: return {0, 0, 0, 1000};
        case kCircleShapeNoShading: return {-500, 500, 500, 500};
        default: return {};
    }
}

// clang-format off
/// `h` is half the width of an arm.
Coordinates uprightCross(int h) {
    // With h = 100 the arms are 200 wide and the crossbar runs from 400 to 600. At 500 the cross
    // fills the whole box.
    const int low = kHalf - h;
    const int high = kHalf + h;
    return {-h, 0,      h, 0,        h, low,
            kHalf, low, kHalf, high, h, high,
            h, kFull,   -h, kFull,   -h, high,
            -kHalf, high, -kHalf, low, -h, low};
}

/// `h` is what an arm takes of each side at its corner.
Coordinates diagonalCross(int h) {
    // With h = 100 the inner corners lie 100 from the middle, at (0, 400), (100, 500), (0, 600)
    // and (-100, 500). At 500 the cross has become a diamond.
    const int k = kHalf - h;
    return {-k, 0,             0, k,         k, 0,
            kHalf, h,          h, kHalf,     kHalf, kFull - h,
            k, kFull,          0, kHalf + h, -k, kFull,
            -kHalf, kFull - h, -h, kHalf,    -kHalf, h};
}

/// The common stars are drawn by hand, to fill their box and keep their edges in line. Empty for the others.
Coordinates handDrawnStar(int points) {
    switch (points) {
        case 3: return {0, 1000, 125, 440, 500, 0, 0, 200, -500, 0, -125, 440};
        case 4: return {0, 1000, 125, 625, 500, 500, 125, 375, 0, 0, -125, 375, -500, 500, -125, 625};
        case 5: return {0, 1000, 118, 637, 500, 637, 191, 412, 309, 50,
                        0, 274, -309, 50, -191, 412, -500, 637, -118, 637};
        case 6: return {0, 1000, 133, 750, 500, 750, 367, 500, 500, 250, 133, 250,
                        0, 0, -133, 250, -500, 250, -367, 500, -500, 750, -133, 750};
        case 8: return {0, 1000, 104, 750, 354, 854, 250, 604, 500, 500, 250, 396, 354, 146, 104, 250,
                        0, 0, -104, 250, -354, 146, -250, 396, -500, 500, -250, 604, -354, 854, -104, 750};
        default: return {};
    }
}
// clang-format on

/// Appends a point at an angle, in radians clockwise from the top, around the middle of the box.
void appendCorner(Coordinates& outline, double radius, double angle) {
    // Sine gives x and cosine y because the angle starts at the top: 0 yields (0, 1000) for a
    // radius of 500, a quarter turn (500, 500).
    outline.push_back(roundToInt(radius * std::sin(angle)));
    outline.push_back(roundToInt(radius * std::cos(angle)) + kHalf);
}

Coordinates regularPolygon(int sides, bool flatTop) {
    if (sides < 3) return fixedShape(kCircleShape);
    // Three and four sides use the fixed shapes, which fill the box; a triangle inscribed in the
    // circle would end at y = 250.
    if (sides == 3) return fixedShape(flatTop ? kInvertedTriangleShape : kTriangleShape);
    if (sides == 4) return fixedShape(flatTop ? kSquareShape : kDiamondShape);

    Coordinates outline;
    // Half a step of rotation puts an edge on top instead of a corner: a flat hexagon starts at
    // (250, 933) and ends at (-250, 933).
    for (int k = 0; k < sides; ++k) appendCorner(outline, kHalf, kTwoPi * k / sides + (flatTop ? kPi / sides : 0));
    return outline;
}

Coordinates star(int points) {
    if (points < 3) return fixedShape(kCircleShape);
    Coordinates outline = handDrawnStar(points);
    if (!outline.empty()) return outline;

    // Outer and inner corners alternate, the inner ones half a step further on. Seven points give
    // 14 corners, starting with (0, 1000) and (163, 838).
    for (int k = 0; k < points; ++k) {
        const double angle = kTwoPi * k / points;
        appendCorner(outline, kHalf, angle);
        appendCorner(outline, kStarInnerRadius, angle + kPi / points);
    }
    return outline;
}

std::vector<PointF> uprightArrow(const Arrow& arrow) {
    const double head = arrow.headWidth * kHalf;
    const double stem = arrow.stemWidth * head;
    const double neck = arrow.stemLength * kFull;
    // Exact comparison with zero works because a field of 0 steps unpacks to exactly 0. Without a
    // head the arrow is a line from the bottom to the neck, or a single point if the stem has no
    // width either.
    if (head == 0) {
        const double foot = arrow.stemWidth == 0 ? neck : 0;
        return {{0, neck}, {0, foot}, {0, foot}, {0, neck}};
    }
    if (stem == 0) return {{0, kFull}, {head, neck}, {-head, neck}};
    return {{0, kFull}, {head, neck}, {stem, neck}, {stem, 0}, {-stem, 0}, {-stem, neck}, {-head, neck}};
}

/// Turns an outline clockwise about the middle of the box, and shrinks it if it then sticks out.
void turnWithinBox(std::vector<PointF>& points, double degrees) {
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    double reach = 0;
    for (PointF& point : points) {
        const double dy = point.y - kHalf;
        // Both new coordinates are computed from the old ones before the assignment. At 90 degrees
        // the tip, 500 above the middle, moves to 500 right of it.
        point = {point.x * cosine + dy * sine, dy * cosine - point.x * sine};
        reach = std::max({reach, std::abs(point.x), std::abs(point.y)});
    }
    // Needs the reach of all turned points, hence the second loop. A corner at (500, 500) from the
    // middle reaches 707 after 45 degrees, so everything shrinks by 0.707; nothing is ever
    // enlarged.
    const double scale = reach > kHalf ? kHalf / reach : 1;
    for (PointF& point : points) point = point * scale + PointF{0, kHalf};
}

Coordinates arrowOutline(const Arrow& arrow) {
    std::vector<PointF> points = uprightArrow(arrow);
    if (arrow.degrees != 0) turnWithinBox(points, arrow.degrees);
    Coordinates outline;
    for (const PointF point : points) outline.insert(outline.end(), {roundToInt(point.x), roundToInt(point.y)});
    return outline;
}

}  // namespace

int Chart::arrowShape(double angle, double widthRatio, double stemWidthRatio, double stemLengthRatio) {
    return Arrow{angle, widthRatio, stemWidthRatio, stemLengthRatio}.pack();
}

std::vector<int> Chart::makePolygon(int code) {
    constexpr int kWidestArm = 4095;
    const int parameter = shapeParameterOf(code);
    switch (shapeKindOf(code)) {
        // Multiplying before dividing keeps the fraction: 819 gives an arm of 100, and 4095 the
        // full 500.
        case kCrossShape: return uprightCross(parameter * kHalf / kWidestArm);
        case kDiagonalCrossShape: return diagonalCross(parameter * kHalf / kWidestArm);
        case kPolygonShape: return regularPolygon(parameter, false);
        case kFlatTopPolygonShape: return regularPolygon(parameter, true);
        case kStarShape: return star(parameter);
        case kArrowShape: return arrowOutline(Arrow::unpack(code));
        default: return fixedShape(shapeKindOf(code));
    }
}

}  // namespace plotwerk
