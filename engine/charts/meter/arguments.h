// The ways in which a caller leaves an argument to a meter.
#pragma once

#include "charts/meter/base_meter.h"

namespace plotwerk {

/// NaN and infinity leave an argument as the no-value mark does.
inline double givenOr(double argument, double fallback) { return usableOr(argument, fallback); }
constexpr int givenOr(int argument, int fallback) { return argument == BaseMeter::kUnset ? fallback : argument; }

/// An edge colour of -1 is the fill colour.
constexpr int edgeOrFill(int edgeColor, int fillColor) { return edgeColor == kAutoColor ? fillColor : edgeColor; }
/// For shapes that never go without an edge: a transparent one is the fill colour too.
constexpr int visibleEdgeOrFill(int edgeColor, int fillColor) {
    return isTransparent(edgeColor) ? fillColor : edgeOrFill(edgeColor, fillColor);
}

}  // namespace plotwerk
