#include "text/format/outline.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/numeric.h"

namespace plotwerk {
namespace {

constexpr double kArcStep = 0.5235987755982984;  // 30 degrees
/// The chords of such steps cut inside the arc; pushed out by this factor, they touch it.
constexpr double kArcWidening = 1.035;
/// Four turns. Beyond the first, an outline only retraces itself.
constexpr int kMaxArcSteps = 48;

}  // namespace

Rect outlineBounds(IntArray outline) {
    Rect bounds{outline[0], outline[1], outline[0], outline[1]};
    for (int i = 2; i + 1 < outline.size(); i += 2) {
        bounds = {std::min(bounds.left, outline[i]), std::min(bounds.top, outline[i + 1]),
                  std::max(bounds.right, outline[i]), std::max(bounds.bottom, outline[i + 1])};
    }
    return bounds;
}

IntArray swapXYCoor(std::span<int> coor) {
    for (size_t i = 1; i < coor.size(); i += 2) std::swap(coor[i - 1], coor[i]);
    return {coor.data(), countOf(coor)};
}

Outline getLineCoor(int x1, int y1, int x2, int y2, int width) {
    if (width <= 0) return {};
    const auto moved = [](int coordinate, int64_t distance) { return clampToInt(coordinate + distance); };

    if (x1 == x2 || y1 == y2) {
        const int acrossX = x1 == x2 ? width : 0;
        const int acrossY = y1 == y2 ? width : 0;
        return {moved(x1, -acrossX / 2), moved(y1, -acrossY / 2), moved(x2, acrossX - acrossX / 2),
                moved(y2, acrossY - acrossY / 2)};
    }

    const double dx = static_cast<double>(x2) - x1;
    const double dy = static_cast<double>(y2) - y1;
    const double scale = width / std::sqrt(dx * dx + dy * dy);
    const int64_t acrossX = roundToInt(-dy * scale);
    const int64_t acrossY = roundToInt(dx * scale);
    const int64_t nearX = acrossX / 2, farX = nearX - acrossX;
    const int64_t nearY = acrossY / 2, farY = nearY - acrossY;
    return Outline({moved(x1, nearX), moved(y1, nearY), moved(x1, farX), moved(y1, farY),  //
                    moved(x2, farX), moved(y2, farY), moved(x2, nearX), moved(y2, nearY)});
}

std::vector<int> getRingCoor(double outerRadiusX, double outerRadiusY, double innerRadiusX, double innerRadiusY,
                             double startAngle, double endAngle) {
    if (startAngle > endAngle) endAngle += kTwoPi;
    if (startAngle == endAngle) return {};

    std::vector<int> coor;
    const auto addPoint = [&](int step, double radiusX, double radiusY) {
        const double angle = std::min(startAngle + step * kArcStep, endAngle);
        coor.push_back(roundToInt(radiusX * kArcWidening * std::sin(angle)));
        coor.push_back(truncToInt(-nqv::round(radiusY * kArcWidening * std::cos(angle))));
    };

    const int steps = std::clamp(ceilToInt((endAngle - startAngle) / kArcStep - 0.05), 1, kMaxArcSteps);
    for (int step = 0; step <= steps; ++step) addPoint(step, outerRadiusX, outerRadiusY);
    if (innerRadiusX > 0 && innerRadiusY > 0) {
        for (int step = steps; step >= 0; --step) addPoint(step, innerRadiusX, innerRadiusY);
    } else {
        coor.insert(coor.end(), {0, 0});
    }
    return coor;
}

}  // namespace plotwerk
