// The colours of bars and of their legend icons.
#pragma once

#include "base/geometry.h"

namespace plotwerk {

class DrawArea;

/// As an edge colour: the fill, shaded.
inline constexpr int kShadedFillEdge = -2;
/// How much darker than its face the edge of an angular bar is.
inline constexpr double kBarEdgeBrightness = 0.75;

/// Makes colours for a layer's lighting effect.
class BarShading {
public:
    BarShading(DrawArea& area, int effect, bool is3D) : area_(area), effect_(effect), is3D_(is3D) {}

    int effect() const { return effect_; }
    bool hasBarLighting() const;

    /// The colour to draw an edge in. -1 is none, except that 3-D bars with bar lighting take it as `kShadedFillEdge`.
    int edgeColor(int edge, int fill, double brightness) const;
    /// The layer's bar lighting from one point to another; see `getBarLighting` for `brightness`.
    int barLighting(int fill, double brightness, Point from, Point to) const;
    /// The light on a cylinder of a width and a depth, from one side to the other.
    int cylinderLighting(int fill, int width, int depth, Point from, Point to) const;

private:
    DrawArea& area_;
    int effect_;
    bool is3D_;
};

}  // namespace plotwerk
