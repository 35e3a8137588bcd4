#pragma once

#include <optional>

#include "base/ownership.h"
#include "draw/draw_svg.h"
#include "vector/drawing_text.h"
#include "vector/stroke_plan.h"
#include "vector/svg/svg_brushes.h"

namespace plotwerk {

/// Implemented by topic in svg_document.cpp, svg_drawing.cpp and svg_colors.cpp.
class DrawSVGImpl final : public DrawSVG, public VectorWriter {
public:
    DrawSVGImpl(MetaDraw& source, const DrawSVGImpl* parent)
        : VectorWriter(parent, kSVGHeldCoordinates), source_(source), parentWriter_(parent) {}

    bool outSVG(nqv::ostream& out) override;

    void setSize(int width, int height, int bgColor) override;
    void resize(int width, int height) override;
    void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(int color) override;
    void setBgRoundedClip(const CornerRadii& radii, int color) override;
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) override;
    void loadStream(std::span<const char> bytes, int imageType, int width, int height) override;

    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    void mergeBitMap(std::span<const int> pixels, int width, int x, int y) override;
    void defineSymbol(MetaDraw& symbol) override;
    void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) override;
    void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) override;
    /// Many tiles are one rectangle filled with a pattern of the symbol.
    void mergeTiles(MetaDraw& symbol, const TileGrid& grid) override;

    void adjustBrightness(int id, int color, double factor) override;
    void dashLineColor(int id, int color, int dashPattern) override;
    void brushedTextureColor(int id, int color, int strength) override;
    void transformedColor(int id, int color, const AffineMap& map) override;
    void zoneColor(int id, bool byY, int coordinate, int colorBeyond, int colorUpTo) override;
    void linearGradientColor(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                             bool periodic) override;
    void radialGradientColor(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                             bool periodic) override;
    void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                            std::span<const int> table) override;
    void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2, double y2,
                             bool periodic) override;
    void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) override;
    void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) override;
    void patternColor2(int id, const char* fileName, int originX, int originY) override;

private:
    /// The page that the cells of pattern colours are sized for.
    Size patternPage() const;

    /// What the drawn elements refer to.
    struct Definitions {
        std::string elements;
        PaintTwins twins;  ///< Among the elements.
        std::vector<ZoneSplit> zones;
        /// The largest size of the symbols placed, and of theirs. Zones may have to split their drawings too.
        Size symbolExtent;
        bool hasBrushes = false;

        void takeOver(Definitions& other);
    };

    struct Symbol {
        Owned<DrawSVGImpl> writer;  ///< Null for a drawing that is merged into itself.
        bool isInBody = false;
    };

    /// Strokes each run of a dashed line on its own, with the pattern as far on as the whole line has it there.
    void paintDashedRuns(std::span<const DashedRun> runs, int color, int width, LineJoin join);
    void paintPolyLine(std::span<const PointF> points, PathEnds ends, int color, int width) override;
    /// Writes the outline of a path as a shape, cut to the reach as `cut` holds, or whole where it is null.
    void writeOutline(std::span<const PathEdge> edges, PathEnds ends, const CutRuns* cut, LineJoin join);
    void paintPath(std::span<const PathEdge> edges, PathEnds ends, int strokeColor, int fillColor,
                   LineJoin join) override;
    void paintOver(int fillColor) override;
    void overlaidColor(int id, int color, int overlay) override;
    void openGroup(int transparency) override;
    void closeGroup(std::span<const PathEdge> outline) override;
    void paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                   int fillColor) override;
    void paintTextRun(const VectorGlyphRun& run) override;

    /// The end of the drawing, after the pending joined line.
    std::string& bodyEnd();
    /// Starts a shape at the end of the drawing. Once it is written, `paintShape` makes it visible.
    SVGElementWriter startShape(std::string_view name);
    void paintShape(int strokeColor, int fillColor);

    void closeClip();
    /// Puts everything drawn so far into a group and returns its start tag, for attributes and `open`.
    SVGElementWriter wrapBody();
    void discardBody();
    void addBrush(int id, std::unique_ptr<SVGBrush> brush);

    /// Sees to it that the body defines `symbol`. Returns its writer, or null when it cannot be shown.
    const DrawSVGImpl* placeSymbol(const MetaDraw& symbol);
    /// A pattern of the tiles of `grid` from `origin` that repeats the pixels the raster draws of the tile, where
    /// they are those of one tile; none where they are not or cannot be encoded.
    std::optional<SVGId> tilePatternOfPixels(MetaDraw& symbol, const TileGrid& grid, Point origin);
    /// A pattern of the tiles of `grid` from `origin` that places the symbol itself; none when it cannot be shown.
    std::optional<SVGId> tilePatternOfSymbol(MetaDraw& symbol, const TileGrid& grid, Point origin);
    /// Hands the whole drawing to `write`, piece by piece.
    template <class Write>
    void writeBody(const Write& write);
    std::string rootStartTag() const;

    MetaDraw& source_;
    const DrawSVGImpl* parentWriter_;
    const SVGId symbolId_ = nextSVGId().withPrefix("g");
    DrawingText body_;
    Definitions defs_;
    /// Of the shape written last, which `paintOver` paints; none where nothing of it was written.
    std::optional<SVGId> lastShape_;
    SVGId groupClip_{};                        ///< Of the open group.
    std::unordered_map<int, Symbol> symbols_;  ///< By the id of their recorder.
};

}  // namespace plotwerk
