#pragma once

#include <cstdint>

#include "draw/meta_draw.h"

namespace plotwerk {

class EdgeShape;

/// A rectangle of whole pixels with rounded corners. The sides are wide enough for sums of any two ints.
struct RoundedBox {
    int64_t left;
    int64_t top;
    int64_t right;
    int64_t bottom;
    CornerRadii radii;  ///< A radius below 1 is a square corner.

    /// The distances between opposite sides: one less than the size in pixels.
    int64_t width() const { return right - left; }
    int64_t height() const { return bottom - top; }
    bool isEmpty() const { return width() < 0 || height() < 0; }
    bool hasInside() const { return width() > 0 && height() > 0; }

    /// Moves the sides inwards, or outwards for a negative distance. Rounded corners keep their centres.
    RoundedBox inset(int64_t distance) const;
    RoundedBox squared() const { return {left, top, right, bottom, {}}; }
    /// Cuts each radius to the sides that meet at its corner, or to half of a side that it shares with another.
    RoundedBox withFittedRadii() const;

    void record(MetaDraw& recorder, const SideColors& edges, int fillColor) const;
    void record(MetaDraw& recorder, int edgeColor, int fillColor) const {
        record(recorder, {edgeColor, edgeColor, edgeColor, edgeColor}, fillColor);
    }
    /// Adds the outline, clockwise from the lower end of the left side.
    void addEdges(EdgeShape& shape, int color) const;
};

}  // namespace plotwerk
