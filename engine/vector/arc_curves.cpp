/*
 * Fits one cubic curve to a piece of an ellipse and measures its error, working on a unit circle
 * turned so that the arc's middle lies straight outwards.
 */
#include "vector/arc_curves.h"

#include <cmath>

#include "base/numeric.h"

namespace plotwerk {

Curve curveAlong(const PathArc& arc, double start, double sweep) {
    const double half = toRadians(sweep / 2);
    const double middle = toRadians(start + sweep / 2);
    const auto onPage = [&, sine = std::sin(middle), cosine = std::cos(middle)](double outwards, double onwards) {
        return PointF{arc.centre.x + arc.rx * (outwards * sine + onwards * cosine),
                      arc.centre.y - arc.ry * (outwards * cosine - onwards * sine)};
    };

    const double c = std::cos(half);
    const double s = std::sin(half);
    // These handles keep the ends tangent to the circle and put the curve's midpoint at (2c + 6 *
    // handleOut) / 8 = 1, on it.
    const double handleOut = (4 - c) / 3;
    // A zero sweep would divide 0 by 0; with 0 here all four points coincide.
    const double handleOn = s == 0 ? 0 : (1 - c) * (3 - c) / (3 * s);
    return {onPage(c, -s), onPage(handleOut, -handleOn), onPage(handleOut, handleOn), onPage(c, s)};
}

double curveDeviation(double radius, double sweep) {
    // The curve runs outside the circle between its middle and its ends, furthest by this much of the radius.
    const double quarter = toRadians(std::abs(sweep) / 4);
    const double sine = std::sin(quarter);
    const double cosine = std::cos(quarter);
    // A quarter turn at radius 1000 strays by about 0.27.
    return std::abs(radius) * 2 / 27 * std::pow(sine, 6) / (cosine * cosine);
}

}  // namespace plotwerk
