#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "draw/backend.h"
#include "vector/page_reach.h"
#include "vector/paint_passes.h"
#include "vector/path.h"

namespace plotwerk {

struct BrightnessPlane;
struct VectorGlyphRun;
class VectorWriter;

/// A translucent plain colour laid over another colour, which is how documents adjust brightness.
struct ColorOverlay {
    int base;
    int overlay;
};

/// The width of the wider and the height of the higher.
inline Size largerOf(Size a, Size b) { return {std::max(a.width, b.width), std::max(a.height, b.height)}; }

/// What a dynamic colour stands for in a document. Each format derives its own kinds.
class VectorBrush {
public:
    virtual ~VectorBrush() = default;

    /// Whether the brush covers every point of a shape opaquely in one layer, so that a shape outlined in it paints no
    /// point twice with a translucent layer. `writer` answers this for the colours that the brush builds on.
    virtual bool isSolid(const VectorWriter& /*writer*/) const { return false; }
    /// The colour under the overlay, for a brush that is no more than a plain overlay on another colour.
    virtual std::optional<ColorOverlay> overlay() const { return std::nullopt; }
    /// The transparency of every point that the brush paints, unless it varies. `writer` answers this for the colours
    /// that the brush builds on.
    virtual std::optional<int> constantTransparency(const VectorWriter& /*writer*/) const { return std::nullopt; }
    /// Whether the transparency is known to differ from point to point; false where the brush cannot tell.
    virtual bool variesInTransparency(const VectorWriter& /*writer*/) const { return false; }
};

/// Whether a zone colour of these two colours lets through more at some points than at others.
bool variesAcrossZones(const VectorWriter& writer, int colorBeyond, int colorUpTo);

/// The part of a back-end that does not depend on the document format: it keeps the size and the dynamic colours, and
/// reduces joined lines, outlines, rectangles, shaded triangles and text to the few `paint…` operations of a format.
class VectorWriter : public virtual Backend, private OutlineBuilder {
public:
    int getWidth() const final { return size_.width; }
    int getHeight() const final { return size_.height; }
    void setSubDrawMode() final { sharesParentColors_ = true; }

    /// Documents join segments by themselves and need no lead-in.
    void beginPolyLine() final {}
    void startPolyLine(double, double, double, double, int) final {}
    void continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) final;

    void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) final;
    void exactPolygon(std::span<const double> x, std::span<const double> y, int color) final;
    void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& edges,
                     int fillColor) final;
    void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2, int color) final;
    void commitSuperPixels() final {}
    OutlineBuilder& outline() final { return *this; }
    void beginGroup(int transparency) final;
    void endGroup() final;
    void text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) final;

    void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0, double y0,
                       bool periodic) final;

    /// The brush of a dynamic colour of this writer or, in a sub-drawing, of one above it; null when there is none.
    VectorBrush* findBrush(int color) const;
    /// Whether `color` covers every point opaquely in one layer: a plain opaque colour or a solid brush.
    bool isSolid(int color) const;
    /// The transparency of every point that `color` paints, unless it varies.
    std::optional<int> constantTransparency(int color) const;
    /// Whether `color` lets what lies behind it show through by the same amount everywhere. An overlay that lights or
    /// darkens such a colour has to leave what shows through as it is.
    bool isEvenlyTranslucent(int color) const;
    /// Whether `color` is known to let through more at some points than at others. An overlay that lights or darkens
    /// such a colour is masked by its alpha.
    bool variesInTransparency(int color) const;
    /// The length of one round of the dash pattern of a line colour made by `dashLineColor`, or 0.
    int dashPeriodOf(int color) const;
    /// Whether the paint of the shape that follows leaves out its transparency, which the open group carries. The
    /// overlays that light or darken a mesh piece keep theirs.
    bool paintsOpaquely() const { return groupTransparency_ && !paintsOverlay_; }

protected:
    /// `held` says how far the format's viewers hold coordinates.
    VectorWriter(const VectorWriter* parent, HeldCoordinates held) : parent_(parent), held_(held) {}

    Size size() const { return size_; }
    /// The largest width and height that the drawing has had. What was drawn keeps the coordinates of its time.
    Size largestSize() const { return largestSize_; }
    /// Where shapes may reach on the drawing at its largest, with how far the format's viewers hold coordinates.
    PageReach pageReach() const { return PageReach(largestSize_, held_); }
    /// Whether what lies within the box from `low` to `high` runs so far out that viewers cannot place it, and never
    /// reaches near enough to the page to show. `placed` holds the numbers that place it in the file, in pairs.
    bool liesFarOutOfSight(PointF low, PointF high, std::initializer_list<PointF> placed) const;
    void storeSize(int width, int height);
    /// Whether a clip rectangle with these inclusive bounds cuts nothing off.
    bool coversDrawing(int left, int top, int right, int bottom) const;
    /// Enlarges the drawing to hold a drop shadow; returns how far its content has to move.
    Point growForShadow(int offsetX, int offsetY, int blurRadius);

    /// Gives `id` this meaning from now on.
    void registerBrush(int id, std::unique_ptr<VectorBrush> brush);
    /// Notes that `id` is a line colour with the dash pattern of `code`.
    void noteDashCode(int id, int code) { dashCodes_[id] = code; }

    /// Paints the pending joined line. A format calls this before it adds anything else to the drawing.
    void flushPolyLine();
    void discardPolyLine() { polyLine_.points.clear(); }

    // What a format provides. All coordinates are page coordinates, and either colour may be `kTransparent`.

    /// The last point of a closed line is not repeated. This must not call `flushPolyLine`.
    virtual void paintPolyLine(std::span<const PointF> points, PathEnds ends, int color, int width) = 0;
    /// One path with butt caps and a stroke one pixel wide. The colours of the edges play no part.
    virtual void paintPath(std::span<const PathEdge> edges, PathEnds ends, int strokeColor, int fillColor,
                           LineJoin join = LineJoin::Miter) = 0;
    /// Fills the closed path that was painted last once more. Of a dashed path that is its fill, so one painted without
    /// a fill is not painted over, and neither is a path of which nothing can show.
    virtual void paintOver(int fillColor) = 0;
    virtual void paintRect(PointF topLeft, PointF bottomRight, const CornerRadii& radii, int strokeColor,
                           int fillColor) = 0;
    virtual void paintTextRun(const VectorGlyphRun& run) = 0;
    /// Gives `id` the meaning of `color` with `overlay` laid over it, which lights or darkens it.
    virtual void overlaidColor(int id, int color, int overlay) = 0;
    /// Starts and ends a layer of the drawing that is painted as a whole, and then let through by `transparency`. The
    /// layer is cut to `outline`, the exact pieces of its mesh, since their own paint reaches half a pixel beyond.
    virtual void openGroup(int transparency) = 0;
    virtual void closeGroup(std::span<const PathEdge> outline) = 0;

private:
    /// Whether an outline in the colour of its fill is stroked over it.
    enum class SameColorEdges { Stroked, Skipped };
    /// What of an outline is painted: its edges and its fill, or the fill alone.
    enum class OutlineParts { EdgesAndFill, FillOnly };
    /// Where a fill without an outline ends: where its edges lie, or on the rows that the raster's scan converter ends
    /// it on.
    enum class FillEnds { AtEdges, OnRasterRows };
    /// Which way an arc runs: clockwise, or walked backwards.
    enum class ArcWay { Clockwise, Reversed };

    struct PolyLine {
        std::vector<PointF> points;
        int color = 0;
        int width = 0;
    };

    void clear() final {
        edges_.clear();
        hasUnplacedEdge_ = false;
    }
    void addLine(double x0, double y0, double x1, double y1, int color, bool exact) final;
    void addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1, int color) final;
    void addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                 double dy1, int color, bool flip) final;
    void paint(int fillColor, bool skipSameColorOutline, bool fillOnly) final;
    void paintOutline(int fillColor, SameColorEdges sameColor, OutlineParts parts, FillEnds fillEnds);
    /// Paints the outline as one path, which is closed where it is filled or comes back to its start.
    void paintAsOnePath(int strokeColor, int fillColor, FillEnds fillEnds);
    void addPolygon(std::span<const double> x, std::span<const double> y, int edgeColor);
    void meshPolygon(std::span<const double> x, std::span<const double> y, int fillColor);

    void addEllipticEdge(const PathArc& arc, PointF startOffset, PointF endOffset, int color);
    /// An arc that stays on one side of the vertical through its centre.
    void addOneSidedArc(PointF centre, int rx, int ry, PointF startOffset, PointF endOffset, int color, ArcWay way);
    /// The pieces of an arc with an angle or an end that is not finite that its finite ends place, as the raster draws
    /// them.
    void addPlacedArcPieces(PointF centre, int rx, int ry, double a0, double a1, PointF startOffset, PointF endOffset,
                            int color, ArcWay way);
    /// Strokes the edges of an outline that has a value that is not finite, or an arc which could not be placed whole,
    /// as the raster does: each edge whose values are finite, and no fill.
    void strokePlacedEdges(OutlineParts parts);
    void plainRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, int edgeColor, int fillColor);
    void bevelledRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& sides,
                      int fillColor);
    /// The left side, the top corners and sides, and the right side of a bevelled box, in the order its outline runs.
    void addBevelledTop(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& sides);
    /// The bottom corners and side of a bevelled box, after its right side.
    void addBevelledBottom(double x1, double x2, double y2, const CornerRadii& radii, const SideColors& sides);
    int cornerColor(int id, double edgeY, int horizontalColor, double farY, int verticalColor);
    void addToGroupOutline(std::span<const double> x, std::span<const double> y);
    /// Whether `color` covers every point in one layer that is opaque, or made opaque by the open group.
    bool paintsSolid(int color) const;
    bool outlinesMeshPiece(std::span<const double> x, std::span<const double> y, int color) const;
    void solidMeshPiece(std::span<const double> x, std::span<const double> y, int color, int overlay);
    /// A mesh triangle of one brightness throughout.
    void levelMeshPiece(std::span<const double> x, std::span<const double> y, int color, double brightness);
    /// Makes `kTriangleColor` the brightness ramp laid along `plane`.
    void defineTriangleRamp(const BrightnessPlane& plane);
    /// A mesh triangle whose brightness varies, in `color` under the ramp of `kTriangleColor`.
    void shadedMeshPiece(std::span<const double> x, std::span<const double> y, int color);

    const VectorWriter* parent_;
    HeldCoordinates held_;
    bool sharesParentColors_ = false;
    Size size_{1, 1};
    Size largestSize_ = size_;
    std::unordered_map<int, std::unique_ptr<VectorBrush>> brushes_;
    std::unordered_map<int, int> dashCodes_;  ///< Of the line colours made by `dashLineColor`, by their id.
    mutable ColorChain solidityChain_;        ///< Of the brushes that `isSolid` and its kin are looking into.
    PolyLine polyLine_;
    std::vector<PathEdge> edges_;
    bool hasUnplacedEdge_ = false;  ///< Whether an arc of the outline has a piece with an end that is not finite.
    std::optional<int> groupTransparency_;  ///< Of the open group; none outside one.
    std::vector<PathEdge> groupOutline_;    ///< Of the pieces in the open group.
    bool paintsOverlay_ = false;
};

}  // namespace plotwerk
