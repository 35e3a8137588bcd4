// The glass look of a box: a fill that darkens towards the light, and a translucent band along the lit side.
#pragma once

#include "draw/shading_effect.h"
#include "draw/surface/rounded_box.h"

namespace plotwerk {

class DrawAreaImpl;

/// The gradient of `fillColor` across a box that is lit from `side`.
int glassFillColor(DrawAreaImpl& area, const RoundedBox& box, LightSide side, int fillColor);

/// Paints the band, if the effect has one and it fits. `fillColor` is the resolved colour under it.
void paintGlareBand(DrawAreaImpl& area, const RoundedBox& box, BorderEffect effect, bool hasEdge, int fillColor);

}  // namespace plotwerk
