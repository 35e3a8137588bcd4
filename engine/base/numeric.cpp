#include "base/numeric.h"

#include "base/rotation.h"

namespace plotwerk::nqv {
namespace {

/// Hill's Algorithm 396 (Communications of the ACM, 1970) for a two-tailed probability and n > 2.
double hillQuantile(double twoTailed, double n) {
    const double a = 1 / (n - 0.5);
    const double b = 48 / (a * a);
    double c = ((20700 * a / b - 98) * a - 16) * a + 96.36;
    const double d = ((94.5 / (b + c) - 3) / b + 1) * std::sqrt(a * kPi / 2) * n;
    double y = std::pow(d * twoTailed, 2 / n);

    if (y > 0.05 + a) {  // Close enough to the normal distribution to expand about it.
        const double x = invN(twoTailed / 2);
        y = x * x;
        if (n < 5) c += 0.3 * (n - 4.5) * (x + 0.6);
        c = (((0.05 * d * x - 5) * x - 7) * x - 2) * x + b + c;
        y = (((((0.4 * y + 6.3) * y + 36) * y + 94.5) / c - y - 3) / b + 1) * x;
        y = a * y * y;
        y = y > 0.002 ? std::exp(y) - 1 : 0.5 * y * y + y;
    } else {
        const double series = 1 / (((n + 6) / (n * y) - 0.089 * d - 0.822) * (n + 2) * 3) + 0.5 / (n + 4);
        y = (series * y - 1) * (n + 1) / (n + 2) + 1 / y;
    }
    return std::sqrt(n * y);
}

}  // namespace

double pmod(double a, double b) {
    const double remainder = std::fmod(a, b);
    return remainder < 0 ? remainder + b : remainder;
}

double cosDegree(double degrees) { return Rotation::byDegrees(degrees).cosine; }

double atan(double y, double x) { return std::fmod(toDegrees(std::atan2(y, x)) + 360, 360); }

bool isDivisible(double a, double b, double tolerance) {
    const double quotient = a / b;
    return std::abs(quotient - round(quotient)) <= tolerance;
}

// Beasley and Springer's algorithm AS 111 (Applied Statistics, 1977).
double invN(double p) {
    if (p < 0 || p > 1) return 0;
    if (p < 0.5) return -invN(1 - p);

    const double q = p - 0.5;
    if (q <= 0.42) {
        const double r = q * q;
        return q * (((-25.44106049637 * r + 41.39119773534) * r - 18.61500062529) * r + 2.50662823884) /
               ((((3.13082909833 * r - 21.06224101826) * r + 23.08336743743) * r - 8.47351093090) * r + 1);
    }
    const double r = std::sqrt(-std::log(1 - p));
    return (((2.32121276858 * r + 4.85014127135) * r - 2.29796479134) * r - 2.78718931138) /
           ((1.63706781897 * r + 3.54388924762) * r + 1);
}

double invT(double p, int degreesOfFreedom) {
    if (p <= 0 || p >= 1 || degreesOfFreedom < 1) return -1;
    if (p < 0.5) return -invT(1 - p, degreesOfFreedom);

    const double twoTailed = 2 * (1 - p);
    if (degreesOfFreedom == 1) return 1 / std::tan(twoTailed * kPi / 2);
    if (degreesOfFreedom == 2) return std::sqrt(2 / (twoTailed * (2 - twoTailed)) - 2);
    return hillQuantile(twoTailed, degreesOfFreedom);
}

}  // namespace plotwerk::nqv
