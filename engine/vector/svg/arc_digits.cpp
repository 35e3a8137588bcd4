#include "vector/svg/arc_digits.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "vector/arc_curves.h"
#include "vector/page_reach.h"

namespace plotwerk {
namespace {

constexpr int kUsualDigits = 6;  // The significant digits that every other number of a document is written with.
constexpr int kMostDigits = std::numeric_limits<double>::max_digits10;

/// The power of ten of a number's first digit; that of 1 for 0.
int magnitudeOf(double value) {
    const double size = std::abs(value);
    return size >= 1 && std::isfinite(size) ? static_cast<int>(std::floor(std::log10(size))) : 0;
}

/// Half a unit of the last of `decimals` places.
double roundingOf(int decimals) { return 0.5 * std::pow(10.0, -decimals); }

double largestOf(const ArcNumbers& arc) {
    return std::max({std::abs(arc.from.x), std::abs(arc.from.y), std::abs(arc.to.x), std::abs(arc.to.y),
                     std::abs(arc.rx), std::abs(arc.ry)});
}

/// How the rounding of an arc's numbers moves the circle that a viewer finds from them, in the space where the
/// ellipse is a circle of the larger radius.
struct ChordShift {
    double radius;          ///< The larger radius.
    double halfChord;       ///< Half the length of the chord.
    double centreOffChord;  ///< How far the centre lies off the chord's midpoint, square to it.
    double endShift;        ///< How far an end may move.
    double offChordShift;   ///< How far the centre may move square to the chord.
    double chordTurn;       ///< How far the chord may turn, in radians.
};

/// How the circle moves when each of the arc's numbers is off by up to `error`; none when it may be anywhere.
std::optional<ChordShift> chordShiftOf(const ArcNumbers& arc, double error) {
    // Each end is off by up to e and the radius by up to rho. The centre lies off the chord's midpoint by
    // h = sqrt(R^2 - a^2), square to the chord; it moves with the midpoint, with h, and as the chord turns.
    const double radius = std::max(arc.rx, arc.ry);
    if (!(std::min(arc.rx, arc.ry) > 0)) return std::nullopt;
    const double stretchX = radius / arc.rx;
    const double stretchY = radius / arc.ry;
    const double rho = std::max(stretchX, stretchY) * error;
    const double e = std::sqrt(2.0) * rho;
    const double a = std::hypot((arc.to.x - arc.from.x) * stretchX, (arc.to.y - arc.from.y) * stretchY) / 2;
    if (!(e < a)) return std::nullopt;
    const double h = std::sqrt(std::max(radius * radius - a * a, 0.0));
    // |h'^2 - h^2| stays within q, so h moves by no more than sqrt(q), nor than q / h.
    const double q = 2 * a * e + e * e + 2 * radius * rho + rho * rho;
    const double shiftOfH = h > 0 ? std::min(std::sqrt(q), q / h) : std::sqrt(q);
    // The chord turns by no more than asin(e / a), which e / (a - e) bounds.
    return ChordShift{radius, a, h, e, shiftOfH, e / (a - e)};
}

}  // namespace

double arcCentreShift(const ArcNumbers& arc, double error) {
    const std::optional<ChordShift> shift = chordShiftOf(arc, error);
    if (!shift) return std::numeric_limits<double>::infinity();
    return shift->endShift + shift->offChordShift + (shift->centreOffChord + shift->offChordShift) * shift->chordTurn;
}

double arcPathShift(const ArcNumbers& arc, ArcSize size, double error) {
    const std::optional<ChordShift> shift = chordShiftOf(arc, error);
    if (!shift) return std::numeric_limits<double>::infinity();
    // An arc within half its circle keeps within half its chord of the chord's midpoint; a larger one reaches the far
    // side of the circle.
    const double reach = size == ArcSize::Large ? shift->centreOffChord + shift->radius : shift->halfChord;
    return shift->endShift + shift->offChordShift + (reach + shift->offChordShift) * shift->chordTurn;
}

int arcCurveCount(const ArcNumbers& arc, ArcSize size, double sweep) {
    // Single precision rounds a number to 24 bits.
    constexpr double kSinglePrecision = 0x1p-24;
    constexpr double kViewerCurveSweep = 90;
    const double largest = largestOf(arc);
    if (!(largest >= kLeastFarArcNumber) || !std::isfinite(largest) || !(sweep > 0)) return 0;
    const double radius = std::max(std::abs(arc.rx), std::abs(arc.ry));
    const int viewerCurves = std::max(static_cast<int>(std::ceil(sweep / kViewerCurveSweep)), 1);
    if (curveDeviation(radius, sweep / viewerCurves) <= kShownTolerance &&
        arcPathShift(arc, size, largest * kSinglePrecision) <= kMostArcCentreShift) {
        return 0;
    }
    int curves = viewerCurves;
    while (curves < kMostArcCurves && curveDeviation(radius, sweep / curves) > kShownTolerance) ++curves;
    return curves;
}

std::optional<int> arcDecimals(const ArcNumbers& arc) {
    const double largest = largestOf(arc);
    if (!(largest >= kLeastFarArcNumber) || !std::isfinite(largest)) return std::nullopt;
    // Six significant digits leave the largest number this many decimals, fewer than none out here.
    const int usual = kUsualDigits - 1 - magnitudeOf(largest);
    const int most = kMostDigits - 1 - magnitudeOf(largest);
    if (arcCentreShift(arc, roundingOf(usual)) <= kMostArcCentreShift) return std::nullopt;
    int decimals = usual + 1;
    while (decimals < most && arcCentreShift(arc, roundingOf(decimals)) > kMostArcCentreShift) ++decimals;
    return decimals;
}

ArcEdgePlan planArcEdge(const ArcNumbers& arc, ArcSize size, double sweep) {
    if (const int curves = arcCurveCount(arc, size, sweep); curves > 0) return {curves, sweep, kCurveDecimals};
    return {0, sweep, arcDecimals(arc)};
}

std::optional<int> finerDecimals(std::optional<int> a, std::optional<int> b) {
    if (!a) return b;
    if (!b) return a;
    return std::max(*a, *b);
}

void appendToDecimals(std::string& out, double value, int decimals) {
    appendNumber(out, value, std::clamp(magnitudeOf(value) + 1 + decimals, kUsualDigits, kMostDigits));
}

}  // namespace plotwerk
