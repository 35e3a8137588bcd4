// How many digits an arc's numbers take. Viewers find an arc's centre again from its ends, radii and flags, and the
// nearer its chord comes to a diameter, the further a small error in an end moves the centre.
#pragma once

#include <optional>
#include <string>

#include "base/geometry.h"
#include "vector/svg/element_writer.h"

namespace plotwerk {

/// The numbers that a viewer finds an arc's centre from: its ends and radii, in page units.
struct ArcNumbers {
    PointF from;
    PointF to;
    double rx, ry;
};

/// Whether an arc sweeps more than half its ellipse, as the large-arc flag of an arc command says.
enum class ArcSize { Small, Large };

/// Six significant digits keep a number below this to a tenth of a pixel at least, and an arc whose numbers all stay
/// below it is written so. Further out, each number keeps hundredths, and an arc may need finer ones.
inline constexpr double kLeastFarArcNumber = kLeastFarNumber;
/// The most that the rounding of an arc's numbers may move the centre a viewer finds; the viewer's own arithmetic has
/// the rest of a pixel.
inline constexpr double kMostArcCentreShift = 0.5;

/// The most that curves may take for an arc; the radii that the page holds need no more than about twenty for an
/// ellipse.
inline constexpr int kMostArcCurves = 64;
/// The decimals of the points of far arcs written as curves, which keep them within a two-hundredth of a pixel.
inline constexpr int kCurveDecimals = 2;

/// The furthest a viewer may put the arc's centre when each of its numbers is off by up to `error`.
double arcCentreShift(const ArcNumbers& arc, double error);

/// The furthest a viewer may draw any point of the arc from where it belongs when each of its numbers is off by up to
/// `error`. Short arcs move little with their centres.
double arcPathShift(const ArcNumbers& arc, ArcSize size, double error);

/// How many cubic curves to write an arc of `sweep` degrees as, so that every viewer keeps it on its ellipse; none for
/// an arc that one arc command keeps there. That takes numbers below `kLeastFarArcNumber`, or a radius small enough
/// that the curves viewers draw arcs with, a quarter at most, keep to it, and a chord whose ends single precision
/// keeps the arc with.
int arcCurveCount(const ArcNumbers& arc, ArcSize size, double sweep);

/// The decimals that the arc's numbers need to keep its centre within `kMostArcCentreShift`, or none when its numbers
/// all stay below `kLeastFarArcNumber` or six significant digits keep the centre as well.
std::optional<int> arcDecimals(const ArcNumbers& arc);

/// How an arc is written, worked out once from its numbers: as one arc command or as curves, and to how many decimals.
struct ArcEdgePlan {
    int curves;                   ///< As `arcCurveCount`: none for one arc command.
    double sweep;                 ///< The degrees that the curves divide.
    std::optional<int> decimals;  ///< `kCurveDecimals` for curves, else as `arcDecimals`.
};

/// The plan for an arc of `sweep` degrees between the ends that `arc` gives.
ArcEdgePlan planArcEdge(const ArcNumbers& arc, ArcSize size, double sweep);

/// The finer of two needs; none is the coarsest.
std::optional<int> finerDecimals(std::optional<int> a, std::optional<int> b);

/// Appends `value` to at least `decimals` places, and to six significant digits and the hundredths of a far number at
/// least, as `appendNumber` writes it; never to more digits than a double has.
void appendToDecimals(std::string& out, double value, int decimals);

}  // namespace plotwerk
