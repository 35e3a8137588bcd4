// How many digits an arc's numbers take. Viewers find an arc's centre again from its ends, radii and flags, and the
// nearer its chord comes to a diameter, the further a small error in an end moves the centre.
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"

namespace plotwerk {

/// The numbers that a viewer finds an arc's centre from: its ends and radii, in page units.
struct ArcNumbers {
    PointF from;
    PointF to;
    double rx, ry;
};

/// Six significant digits keep a number below this to a tenth of a pixel at least, and an arc whose numbers all stay
/// below it is written so; above it they keep no more than whole pixels.
inline constexpr double kLeastFarArcNumber = 100'000;
/// The most that the rounding of an arc's numbers may move the centre a viewer finds; the viewer's own arithmetic has
/// the rest of a pixel.
inline constexpr double kMostArcCentreShift = 0.5;

/// The furthest a viewer may put the arc's centre when each of its numbers is off by up to `error`.
double arcCentreShift(const ArcNumbers& arc, double error);

/// The decimals that the arc's numbers need to keep its centre within `kMostArcCentreShift`, or none when its numbers
/// all stay below `kLeastFarArcNumber` or six significant digits keep the centre as well.
std::optional<int> arcDecimals(const ArcNumbers& arc);

/// The finer of two needs; none is the coarsest.
std::optional<int> finerDecimals(std::optional<int> a, std::optional<int> b);

/// Appends `value` to at least `decimals` places, and to six significant digits at least, as "%g" writes it; never to
/// more digits than a double has.
void appendToDecimals(std::string& out, double value, int decimals);

}  // namespace plotwerk
