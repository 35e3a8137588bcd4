#pragma once

#include <algorithm>
#include <cstdint>

#include "base/geometry.h"

namespace plotwerk {

/// The plot area as a body, in chart pixels: its front face, and how far right and up its back wall lies from that.
struct PlotBox {
    /// No measure is larger, so that any sum of them fits an int.
    static constexpr int kLimit = 1 << 28;

    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    int depthX = 0;
    int depthY = 0;

    static constexpr int limited(int64_t measure) {
        return static_cast<int>(std::clamp<int64_t>(measure, -kLimit, kLimit));
    }

    int right() const { return left + width; }
    int bottom() const { return top + height; }
    bool is3D() const { return depthX != 0 || depthY != 0; }
    Rect backWall() const { return {left + depthX, top - depthY, right() + depthX, bottom() - depthY}; }
};

}  // namespace plotwerk
