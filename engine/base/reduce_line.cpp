/*
 * Thins a polyline by dividing it into stretches, with a list of pending work in place of
 * recursion. `findSplit` either accepts a stretch's chord or names the point at which to divide
 * it. Inner points of an accepted stretch are marked by overwriting their y with `kNoValue`, which
 * leaves indices valid for the stretches still pending. Only then does `reduceLine` close the gaps
 * in both arrays.
 */
#include "base/reduce_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "base/array_view.h"
#include "base/numeric.h"

namespace plotwerk::nqv {
namespace {

struct Stretch {
    int first;
    int last;
};

/// The earliest of the points with the greatest measure.
struct Farthest {
    double measure = 0;
    std::optional<int> index;

    void consider(double candidateMeasure, int candidate) {
        // Strict, so the first of equal candidates stays, and a point at distance 0 is never
        // chosen.
        if (candidateMeasure > measure) *this = {candidateMeasure, candidate};
    }
};

/// The point that strays furthest from the stretch's chord, unless all lie within the tolerance.
std::optional<int> findSplit(const double* x, const double* y, Stretch stretch, double tolerance) {
    const auto [a, b] = stretch;
    const double dx = x[b] - x[a];
    const double dy = y[b] - y[a];
    // Stays 0 when both ends coincide. `along` is then 0 for the points between, so they are
    // measured from the end `a` and nothing is divided by the length.
    const double chordSquared = dx * dx + dy * dy;

    Farthest beside;  // Measured by its distance from the chord, times the chord's length.
    Farthest beyond;  // Measured by its squared distance from the nearer end.
    for (int i = a + 1; i < b; ++i) {
        if (isNoValue(y[i])) continue;
        const double px = x[i] - x[a];
        const double py = y[i] - y[a];
        const double along = dx * px + dy * py;
        if (along <= 0) {
            beyond.consider(px * px + py * py, i);
        } else if (along > chordSquared) {
            beyond.consider((x[i] - x[b]) * (x[i] - x[b]) + (y[i] - y[b]) * (y[i] - y[b]), i);
        } else {
            // The cross product avoids a root: for a chord from (0, 0) to (10, 0), the point (5,
            // 2) gives 20, its distance 2 times the length 10.
            beside.consider(std::abs(px * dy - py * dx), i);
        }
    }

    const double besideSquared = beside.measure * beside.measure;
    const double toleranceSquared = tolerance * tolerance;
    // Multiplying by the squared chord puts both measures on one scale. In the example above,
    // `besideSquared` is 400 against a `chordSquared` of 100, so a tolerance of 1 splits there and
    // a tolerance of 2 does not.
    if (chordSquared * beyond.measure >= besideSquared) {
        return beyond.measure <= toleranceSquared ? std::nullopt : beyond.index;
    }
    return besideSquared <= toleranceSquared * chordSquared ? std::nullopt : beside.index;
}

void markRedundantPoints(const double* x, double* y, Stretch whole, double tolerance) {
    std::vector<Stretch> pending{whole};
    while (!pending.empty()) {
        const Stretch stretch = pending.back();
        pending.pop_back();
        // Nothing lies between neighbours. This also ends the work for an empty line, whose `last`
        // is -1.
        if (stretch.last - stretch.first < 2) continue;
        // A split lies strictly between the ends, so both parts are shorter and the loop ends.
        if (const std::optional<int> split = findSplit(x, y, stretch, tolerance)) {
            pending.push_back({*split, stretch.last});
            pending.push_back({stretch.first, *split});
        } else {
            // Both ends are spared, as adjoining stretches share them.
            std::fill(y + stretch.first + 1, y + stretch.last, kNoValue);
        }
    }
}

}  // namespace

int reduceLine(double* x, double* y, int first, int last, double tolerance) {
    // Without a positive tolerance nothing is thinned, but the loop below still drops points
    // without a value.
    if (tolerance > 0) markRedundantPoints(x, y, {first, last}, tolerance);

    int kept = 0;
    for (int i = first; i <= last; ++i) {
        if (isNoValue(y[i])) continue;
        // The target never passes `i`, so no unread point is overwritten.
        x[first + kept] = x[i];
        y[first + kept] = y[i];
        ++kept;
    }
    return kept;
}

std::vector<PointF> reducedLine(const std::vector<PointF>& line, double tolerance) {
    std::vector<double> x, y;
    for (const PointF point : line) {
        x.push_back(point.x);
        y.push_back(point.y);
    }
    std::vector<PointF> kept(reduceLine(x.data(), y.data(), 0, countOf(line) - 1, tolerance));
    for (size_t i = 0; i < kept.size(); ++i) kept[i] = {x[i], y[i]};
    return kept;
}

}  // namespace plotwerk::nqv
