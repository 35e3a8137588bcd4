/*
 * Defines the kernels that weigh source pixels by their distance from a sample, and the table from
 * which `filterFor` picks one. The sampler divides distances by its scale before it calls a kernel
 * and divides the result by the sum of the weights, so a kernel need not add up to 1.
 */
#include "raster/resample/filters.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "base/numeric.h"

namespace plotwerk {
namespace {

double box(double x) { return x >= -0.5 && x < 0.5 ? 1 : 0; }

double linear(double x) {
    const double t = std::abs(x);
    return t < 1 ? 1 - t : 0;
}

double quadratic(double x) {
    const double t = std::abs(x);
    if (t < 0.5) return 0.75 - t * t;
    return t < 1.5 ? 0.5 * (t - 1.5) * (t - 1.5) : 0;
}

double bSpline(double x) {
    const double t = std::abs(x);
    if (t < 1) return 0.5 * t * t * t - t * t + 2.0 / 3;
    return t < 2 ? (2 - t) * (2 - t) * (2 - t) / 6 : 0;
}

double hermite(double x) {
    const double t = std::abs(x);
    return t < 1 ? (2 * t - 3) * t * t + 1 : 0;
}

double catmullRom(double x) {
    const double t = std::abs(x);
    if (t < 1) return (1.5 * t - 2.5) * t * t + 1;
    return t < 2 ? ((-0.5 * t + 2.5) * t - 4) * t + 2 : 0;
}

/// Mitchell and Netravali's cubic with B = C = 1/3.
double mitchell(double x) {
    const double t = std::abs(x);
    if (t < 1) return (7.0 / 6 * t - 2) * t * t + 8.0 / 9;
    return t < 2 ? ((-7.0 / 18 * t + 2) * t - 10.0 / 3) * t + 16.0 / 9 : 0;
}

// The value at 0 is the limit, which the quotient cannot give.
double sinc(double x) { return x == 0 ? 1 : std::sin(kPi * x) / (kPi * x); }

double lanczos(double x) {
    const double t = std::abs(x);
    return t < 3 ? sinc(t) * sinc(t / 3) : 0;
}

double gaussian(double x) {
    constexpr double kRootOfTwoOverPi = 0.7978845608028658;
    return std::exp(-2 * x * x) * kRootOfTwoOverPi;
}

// The cosine windows have no cut-off of their own: at a distance of 2 this one is back at 1.
// Callers must keep to the support in the table.
double hanning(double x) { return 0.5 + 0.5 * std::cos(kPi * x); }
double hamming(double x) { return 0.54 + 0.46 * std::cos(kPi * x); }
double blackman(double x) { return 0.42 + 0.5 * std::cos(kPi * x) + 0.08 * std::cos(2 * kPi * x); }
double bessel(double x) { return x == 0 ? kPi / 4 : ::j1(kPi * x) / (2 * x); }

// Indexed by `FilterCode`, so the order must match the enum. The assertion below checks only the
// length.
constexpr ResampleFilter kFilters[] = {
    {box, 0.5}, {linear, 1},  {quadratic, 1.5}, {bSpline, 2}, {hermite, 1}, {catmullRom, 2}, {mitchell, 2},
    {sinc, 4},  {lanczos, 3}, {gaussian, 1.25}, {hanning, 1}, {hamming, 1}, {blackman, 1},   {bessel, 3.2383},
};
static_assert(std::size(kFilters) == kBesselFilter + 1);

}  // namespace

const ResampleFilter& filterFor(int code) { return kFilters[std::clamp<int>(code, kBoxFilter, kBesselFilter)]; }

}  // namespace plotwerk
