// Drawings that between them use every kind of dynamic colour and every record but the drop shadow, and the
// yardstick that holds a rendered document against the raster.
#pragma once

#include <ostream>
#include <span>
#include <string>

#include "base/geometry.h"
#include "base/ownership.h"
#include "draw/draw_area.h"

namespace plotwerk::test {

struct Scene {
    const char* name;
    void (*paint)(DrawArea& area);

    /// A white surface of 320 × 200 pixels with the scene on it.
    Owned<DrawArea> draw() const;

    friend std::ostream& operator<<(std::ostream& out, const Scene& scene) { return out << scene.name; }
};

std::span<const Scene> allScenes();

/// Values that no document may choke on: not finite, huge and negative. What it looks like does not matter.
extern const Scene kHostileScene;

/// How far a PNG file is from the surface's pixels, both laid on white: the largest difference between the means of a
/// colour channel over any block of 8 × 8 pixels, from 0 to 255. Averaging forgives differences in anti-aliasing,
/// and each block may be displaced by one pixel.
double pictureDistance(DrawArea& area, const std::string& pngPath);
/// The same between two pictures of one size, over the blocks that start in `region`.
double pictureDistance(DrawArea& area, DrawArea& other, const Rect& region);

/// Null when the file is no PNG image.
Owned<DrawArea> loadPicture(const std::string& pngPath);

/// What two renderers of one drawing stay within. A missing line one pixel wide, in a strong colour, gives about 32.
inline constexpr double kSamePicture = 24;

}  // namespace plotwerk::test
