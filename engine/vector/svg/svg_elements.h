// The elements that take more than a few attributes to write. Each function appends to `out`.
#pragma once

#include <span>
#include <vector>

#include "draw/backend.h"
#include "vector/path.h"
#include "vector/svg/element_writer.h"

namespace plotwerk {

/// The "d" attribute of a path.
void writePathData(SVGElementWriter& path, std::span<const PathEdge> edges, bool isClosed);
void writeRoundedRectData(SVGElementWriter& path, PointF topLeft, PointF bottomRight, const CornerRadii& radii);

/// An image file in the document itself.
struct EmbeddedImage {
    Size size;
    std::string_view mediaType;
    std::string_view bytes;
};

void writeImage(std::string& out, Point topLeft, const EmbeddedImage& image);
void writePattern(std::string& out, SVGId id, Point origin, const EmbeddedImage& tile);

/// Some viewers draw a pattern's cell at its size on the screen rounded down, so that a cell that comes out narrower
/// than a pixel there is lost, and they blend the seams of images that meet within a pixel. So the cell of a pattern is
/// one image, its tile repeated along each side that is shorter than this many pixels until it is not,
inline constexpr int kLeastPatternCell = 64;
/// unless the cell would then hold more pixels than this.
inline constexpr int64_t kMostRepeatedCellPixels = int64_t{1} << 18;

/// The cell of a pattern of a tile whose sides are at least 1.
Size patternCellOf(Size tile);

struct PixelTile {
    std::vector<int> pixels;  ///< Row after row.
    Size size;
};

/// The tile's pixels, repeated to fill its pattern cell.
PixelTile repeatedTile(std::span<const int> pixels, Size size);
/// A clip path made of one rectangle.
void writeClipRect(std::string& out, SVGId id, double x, double y, double width, double height);

struct SVGShadow {
    int color;
    Point offset;
    int blurRadius;
};

/// A filter that moves a drawing of `oldSize` by `shift` and puts its shadow behind it, within `newSize`.
void writeShadowFilter(std::string& out, SVGId id, const SVGShadow& shadow, Size oldSize, Size newSize, Point shift);
/// A filter that makes a drawing more transparent (0 to 255).
void writeFadeFilter(std::string& out, SVGId id, int transparency);

}  // namespace plotwerk
