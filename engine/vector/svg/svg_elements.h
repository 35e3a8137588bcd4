// The elements that take more than a few attributes to write. Each function appends to `out`.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "draw/backend.h"
#include "vector/path.h"
#include "vector/svg/element_writer.h"

namespace plotwerk {

/// The "d" attribute of a path.
void writePathData(SVGElementWriter& path, std::span<const PathEdge> edges, PathEnds ends);
void writeRoundedRectData(SVGElementWriter& path, PointF topLeft, PointF bottomRight, const CornerRadii& radii);
/// Whether a corner of the box lies so far out that it is written as curves of its own: viewers would draw it, and the
/// corners of a "rect" with its radius, off its circle.
bool cornersNeedCurves(PointF topLeft, PointF bottomRight, const CornerRadii& radii);

/// An image file in the document itself.
struct EmbeddedImage {
    Size size;
    std::string_view mediaType;
    std::string_view bytes;
};

void writeImage(std::string& out, Point topLeft, const EmbeddedImage& image);
/// How an image or drawing fills a pattern cell larger than itself.
struct CellFill {
    bool isUniform = false;  ///< All its pixels are alike, and it is stretched over the cell.
    /// Else it is repeated across the cell. Copies that come out smaller than a pixel on the screen let through what
    /// lies beneath them where they meet, so opaque ones lie on their mean colour, which this is.
    std::optional<int> underlay;
};
/// For a tile of these pixels.
CellFill cellFillOf(std::span<const int> pixels);

/// A pattern whose cell, of `cell`, holds the image `tile`: once when they are of one size, else as `fill` says.
void writePattern(std::string& out, SVGId id, Point origin, const EmbeddedImage& tile, Size cell, const CellFill& fill);
inline void writePattern(std::string& out, SVGId id, Point origin, const EmbeddedImage& tile) {
    writePattern(out, id, origin, tile, tile.size, {});
}
/// Writes the underlay if there is one, then `first`, an element of `step` at the top-left corner of a cell of `cell`,
/// and copies of it across the cell: along the first row, then that row down the rest.
void writeRepeated(std::string& out, Size step, Size cell, std::optional<int> underlay,
                   const std::function<void(SVGId)>& first);

/// Some viewers draw a pattern's cell at its size on the screen rounded down, so that a cell that comes out narrower
/// than a pixel there is lost, and they blend the seams of images that meet within a pixel. So the image of a pattern
/// of pixels is its tile repeated along each side that is shorter than this many pixels until it is not,
inline constexpr int kLeastPatternCell = 64;
/// unless the image would then hold more pixels than this.
inline constexpr int64_t kMostRepeatedCellPixels = int64_t{1} << 18;
/// A page shown this many pixels across keeps its patterns: each side of a cell is at least this fraction of the page's
/// longer side, and so comes out at least a pixel long.
inline constexpr int kLeastShownPageSide = 64;
/// Viewers draw a cell on a surface of its size on the screen, which fails past 32,767 pixels a side or 2^31 bytes of
/// 32-bit pixels: this is the longest side of a square cell that a viewer still draws at the page's own size.
inline constexpr int kMostPatternCellSide = 23170;

/// The image of a pattern of a tile of pixels, whose sides are at least 1.
Size patternImageOf(Size tile);
/// The cell of a pattern of a tile or image on a page of `page`: the tile repeated along each side that is shorter than
/// the page shown `kLeastShownPageSide` pixels across needs, as far as viewers draw a cell and the page reaches. A tile
/// with a side of less than a pixel, as a damaged image header may state, shows nothing and is its own cell.
Size patternCellOf(Size tile, Size page);

struct PixelTile {
    std::vector<int> pixels;  ///< Row after row.
    Size size;
};

/// The tile's pixels, repeated to fill `size`, a multiple of the tile's.
PixelTile repeatedTile(std::span<const int> pixels, Size tile, Size size);
/// The pixels of a pattern's image on a page of `page`: the whole cell while it is small enough to be one image, else
/// the tile's image, which the cell then repeats.
PixelTile patternPixels(std::span<const int> pixels, Size tile, Size page);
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
