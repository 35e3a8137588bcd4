#pragma once

// The kinds of dynamic colour.

#include <memory>
#include <span>

#include "base/geometry.h"
#include "draw/backend.h"
#include "raster/brushes/brush_table.h"

namespace plotwerk {

using BrushPtr = std::unique_ptr<ColorBrush>;

/// The colour that a brush is built on. It is looked up whenever the brush is used, so it may be redefined later.
struct BaseColor {
    const BrushTable* table;
    Pixel color;

    Paint paint(int depth) const { return table->paint(color, depth); }
};

// Gradients. `stops` is a run of (position, colour) pairs; the last position stands for the far end. `surface` is the
// size of the surface that the brush paints, whose pixels keep their places on a far gradient.

BrushPtr makeLinearGradient(PointF from, PointF to, std::span<const int> stops, bool periodic, Size surface);
BrushPtr makeRadialGradient(Point center, int rx, int ry, std::span<const int> stops, bool periodic, Size surface);
/// Angles are in degrees clockwise from 12 o'clock. Outside the arc a pixel takes the colour of the nearer end.
BrushPtr makeAngleGradient(PointF center, double startAngle, double endAngle, std::span<const int> stops);

// Lighting. `stops` is a run of (position 0 to 255, brightness in 1/1024) pairs.

/// Advances one position every `stepLength` pixels along the direction `angle` (degrees, 0 is down, 90 is right).
BrushPtr makeAngledLighting(BaseColor base, std::span<const int> stops, PointF origin, double angle, double stepLength,
                            Size surface);
BrushPtr makeLinearLighting(BaseColor base, std::span<const int> stops, PointF from, PointF to, Size surface);
BrushPtr makeRadialLighting(BaseColor base, std::span<const int> stops, Point center, int rx, int ry, Size surface);

// Effects on another colour

/// `factor` is in 1/1024.
BrushPtr makeBrightnessBrush(BaseColor base, int factor);
/// `map` takes a pixel to the point of the base colour that it shows, in units of 1/4096.
BrushPtr makeTransformedBrush(BaseColor base, const AffineMap& map);
/// Adds horizontal streaks of noise, like those of brushed metal.
BrushPtr makeTextureBrush(BaseColor base, int strength);

// Choices between colours

BrushPtr makeZoneBrush(bool byY, int threshold, Pixel colorBeyond, Pixel colorUpTo);
/// The bytes of `pattern`, from the top, are run lengths: on, off, on, off. The runs follow the order in which
/// neighbouring pixels are asked for, and start again after a jump.
BrushPtr makeDashBrush(Pixel color, uint32_t pattern);
/// Tiles the plane. It is transparent unless each side is 1 to 65535 and `pixels` holds that many.
BrushPtr makePatternBrush(std::span<const int> pixels, int width, int height, Point origin);

}  // namespace plotwerk
