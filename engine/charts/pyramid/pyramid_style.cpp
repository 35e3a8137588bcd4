#include "charts/pyramid/pyramid_style.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {
namespace {

constexpr int kMaxPyramidSides = 1024;
constexpr int kDefaultConeSegments = 120;
/// Beyond this a cone looks no rounder, and only takes more memory.
constexpr int kMaxConeSegments = 4096;

}  // namespace

int PyramidShape::segmentCount() const {
    if (!isCone()) return std::min(sides, kMaxPyramidSides);
    return sides < -1 ? -std::max(sides, -kMaxConeSegments) : kDefaultConeSegments;
}

bool PyramidShape::isSideOn() const {
    if (std::fmod(elevation, 180) != 0) return false;
    // The turn from face to face counts in whole degrees. Below one the remainder is NaN, and no view is side-on.
    const int faceToFace = 360 / segmentCount();
    return isCone() || std::fmod(rotation, faceToFace) == 0;
}

void PyramidLayerStyle::Line::update(const Line& other) {
    if (other.color != kAutoColor) color = other.color;
    if (other.width >= 0) width = other.width;
}

void PyramidLayerStyle::JoinGaps::update(const JoinGaps& other) {
    if (other.pyramidGap >= kSmallest) pyramidGap = other.pyramidGap;
    if (other.pyramidMargin >= kSmallest) pyramidMargin = other.pyramidMargin;
    if (other.textGap >= kSmallest) textGap = other.textGap;
}

PyramidLayerStyle PyramidLayerStyle::over(PyramidLayerStyle defaults) const {
    if (!isNoValue(gap)) defaults.gap = gap;
    defaults.border.update(border);
    defaults.joinLine.update(joinLine);
    defaults.joinGaps.update(joinGaps);
    return defaults;
}

}  // namespace plotwerk
