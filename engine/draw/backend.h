#pragma once

#include <climits>
#include <cstdint>
#include <span>

#include "base/geometry.h"

namespace plotwerk {

class GlyphContainer;
class MetaDraw;

/// The map x' = a·x + b·y + c, y' = d·x + e·y + f.
struct AffineMap {
    double a, b, c, d, e, f;
};

/// Corner radii of a rectangle in pixels, clockwise from the top left.
struct CornerRadii {
    int topLeft, topRight, bottomRight, bottomLeft;

    bool allEqual() const { return topLeft == topRight && topLeft == bottomRight && topLeft == bottomLeft; }
};

/// The colours of the four sides of a rectangle.
struct SideColors {
    int left, top, right, bottom;

    bool allEqual() const { return left == top && left == right && left == bottom; }
};

/// A corner of a shaded triangle. A brightness of 1 leaves the colour as it is.
struct ShadedVertex {
    double x, y, brightness;
};

/// Copies of one drawing laid side by side: one at `origin` and at each multiple of the tile's size from there on that
/// begins within `extent`, at the tile's size.
struct TileGrid {
    /// Up to this many tiles, documents and the text dump show each copy on its own. More make one tiling pattern in
    /// a document and one line in the dump, however many they are.
    static constexpr int64_t kMaxSeparateTiles = 64;

    Point origin;
    Size tile;  ///< At least 1 × 1.
    Size extent;
    int transparency = 0;  ///< From 0 (opaque) to 255.

    int64_t columns() const { return extent.width > 0 ? (int64_t{extent.width} + tile.width - 1) / tile.width : 0; }
    int64_t rows() const { return extent.height > 0 ? (int64_t{extent.height} + tile.height - 1) / tile.height : 0; }
    int64_t count() const { return columns() * rows(); }
    bool isFew() const { return count() <= kMaxSeparateTiles; }
    /// The right and bottom edges of the last tiles, which may lie beyond the extent.
    int64_t right() const { return origin.x + columns() * tile.width; }
    int64_t bottom() const { return origin.y + rows() * tile.height; }

    /// What the tiles cover of `bounds`; an empty rectangle when they miss it.
    Rect coveredWithin(const Rect& bounds) const {
        return {std::max(origin.x, bounds.left), std::max(origin.y, bounds.top),
                static_cast<int>(std::min<int64_t>(right() - 1, bounds.right)),
                static_cast<int>(std::min<int64_t>(bottom() - 1, bounds.bottom))};
    }
    /// The tiles that meet some bounds: the top-left corner of the first, and how many columns and rows of them.
    struct Block {
        Point first;
        int64_t columns = 0;
        int64_t rows = 0;
    };
    Block blockWithin(const Rect& bounds) const {
        const auto firstOf = [](int64_t origin, int64_t step, int64_t edge) {
            return origin + std::max<int64_t>(edge - origin, 0) / step * step;
        };
        const auto countOf = [](int64_t first, int64_t end, int64_t step) {
            return first < end ? (end - first + step - 1) / step : 0;
        };
        const int64_t x = firstOf(origin.x, tile.width, bounds.left);
        const int64_t y = firstOf(origin.y, tile.height, bounds.top);
        return {{static_cast<int>(x), static_cast<int>(y)},
                countOf(x, std::min<int64_t>(right(), int64_t{bounds.right} + 1), tile.width),
                countOf(y, std::min<int64_t>(bottom(), int64_t{bounds.bottom} + 1), tile.height)};
    }
    /// Calls `visit(x, y)` with the top-left corner of each tile that meets `bounds`, row by row.
    template <class Visit>
    void forEachTileWithin(const Rect& bounds, Visit visit) const {
        const Block block = blockWithin(bounds);
        for (int64_t row = 0; row < block.rows; ++row) {
            for (int64_t column = 0; column < block.columns; ++column) {
                visit(static_cast<int>(block.first.x + column * tile.width),
                      static_cast<int>(block.first.y + row * tile.height));
            }
        }
    }
    template <class Visit>
    void forEachTile(Visit visit) const {
        forEachTileWithin({origin.x, origin.y, INT_MAX, INT_MAX}, visit);
    }
};

/// Collects the straight and elliptic edges of one outline and paints it.
///
/// The ends of an arc, (dx0, dy0) and (dx1, dy1), are offsets from its centre with y pointing up.
class OutlineBuilder {
public:
    virtual ~OutlineBuilder() = default;

    /// Forgets all edges.
    virtual void clear() = 0;
    /// Unless `exact` is set, a back-end may snap ends that lie very close to a pixel centre.
    virtual void addLine(double x0, double y0, double x1, double y1, int color, bool exact) = 0;
    /// A clockwise arc that stays on one side of the vertical through its centre.
    virtual void addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1,
                        int color) = 0;
    /// An arc from angle a0 to a1 (degrees clockwise from 12 o'clock), walked backwards when `flip` is set.
    virtual void addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                         double dy1, int color, bool flip) = 0;
    /// Fills by the even-odd rule, then strokes each edge in its own colour unless `noOutline` is set. With `inset` the
    /// fill keeps half a pixel away from the edges. The edges are kept.
    virtual void paint(int fillColor, bool inset, bool noOutline) = 0;
};

/// What a display list is replayed onto: the raster, the PDF writer or the SVG writer. One record makes one call.
///
/// Colours are plain or dynamic ids. The colour operations give the dynamic `id` a (new) meaning and draw nothing.
/// A gradient table is a run of (position, colour) pairs; a lighting table has a brightness × 1024 in place of the
/// colour. Tables may be short or of odd length. Spans and texts are valid during the call only.
class Backend {
public:
    virtual ~Backend() = default;

    // The drawing as a whole

    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    virtual void setSize(int width, int height, int bgColor) = 0;
    /// Scales what has been drawn.
    virtual void resize(int width, int height) = 0;
    virtual void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) = 0;
    /// All four bounds are inclusive.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    virtual void setBgColor(int color) = 0;
    virtual void setBgRoundedClip(const CornerRadii& radii, int color) = 0;
    virtual void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) = 0;
    /// Replaces the drawing with an encoded image.
    virtual void loadStream(std::span<const char> bytes, int imageType, int width, int height) = 0;
    /// From now on, dynamic colours that are not defined here are looked up in the parent back-end.
    virtual void setSubDrawMode() = 0;

    // Lines

    virtual void line(double x1, double y1, double x2, double y2, int color, int width) = 0;
    /// Starts a joined line that has no segment before it.
    virtual void beginPolyLine() = 0;
    /// Starts a joined line with a lead-in: a segment that shapes the first join and is not painted.
    virtual void startPolyLine(double x0, double y0, double x1, double y1, int width) = 0;
    virtual void continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) = 0;

    // Areas

    virtual void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) = 0;
    /// A polygon without edges that meets its neighbours seamlessly.
    virtual void exactPolygon(std::span<const double> x, std::span<const double> y, int color) = 0;
    virtual void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                             const SideColors& edges, int fillColor) = 0;
    virtual void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                                       int color) = 0;
    /// Ends a batch of exact polygons and shaded triangles.
    virtual void commitSuperPixels() = 0;
    /// The back-end's one reusable outline builder, which paints onto this back-end.
    virtual OutlineBuilder& outline() = 0;

    // Groups

    /// What is drawn from here to `endGroup` are the pieces of a mesh, exact polygons and shaded triangles that do not
    /// overlap, in colours that all let through `transparency` (1 to 254). A document paints them opaquely into one
    /// group, cut to the pieces, and lets the group through by that much once, which keeps the seams between them as
    /// closed as an opaque mesh has them. The raster, whose pieces meet without seams anyway, paints them as they
    /// come. A group ends early where the drawing as a whole or its clip changes.
    virtual void beginGroup(int /*transparency*/) {}
    virtual void endGroup() {}

    // Text, images and symbols

    /// Glyphs first to end - 1 with their origin at (x, y). `color` is for glyphs that have none of their own.
    virtual void text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) = 0;
    /// Places rows of `width` pixels with their top-left corner at (x, y).
    virtual void mergeBitMap(std::span<const int> pixels, int width, int x, int y) = 0;
    /// Announces another drawing before its first merge. A writer replays it onto a child writer here. The raster
    /// needs nothing, and keeps no table of symbols: it asks for `symbol.getBMP()` at every merge, which is always safe
    /// and gives the target raster itself when a drawing is merged into itself.
    virtual void defineSymbol(MetaDraw& /*symbol*/) {}
    /// `transparency` runs from 0 (opaque) to 255.
    virtual void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) = 0;
    /// Turns the symbol anticlockwise by `angle` degrees about its top-left corner, which lands on (x, y).
    virtual void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) = 0;
    /// What `mergeWithScaling` of each tile of `grid` would draw.
    virtual void mergeTiles(MetaDraw& symbol, const TileGrid& grid) {
        grid.forEachTile([&](int x, int y) {
            mergeWithScaling(symbol, x, y, grid.tile.width, grid.tile.height, grid.transparency);
        });
    }

    // Dynamic colours

    virtual void adjustBrightness(int id, int color, double factor) = 0;
    virtual void dashLineColor(int id, int color, int dashPattern) = 0;
    virtual void brushedTextureColor(int id, int color, int strength) = 0;
    /// `map` takes a point of the drawing to a point of the base colour, in units of 1/4096.
    virtual void transformedColor(int id, int color, const AffineMap& map) = 0;
    /// Splits the plane at a y (`byY`) or x coordinate.
    virtual void zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) = 0;
    virtual void linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                     bool periodic) = 0;
    virtual void radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                     bool periodic) = 0;
    virtual void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1,
                                    double r2, std::span<const int> table) = 0;
    virtual void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0,
                               double y0, bool periodic) = 0;
    virtual void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                     double y2, bool periodic) = 0;
    virtual void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) = 0;
    virtual void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) = 0;
    virtual void patternColor2(int id, const char* fileName, int originX, int originY) = 0;

    /// Hears of a record that the replay had to skip.
    virtual void reportError(const char* /*message*/) {}
};

}  // namespace plotwerk
