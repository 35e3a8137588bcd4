#pragma once

#include <cstdio>
#include <span>
#include <vector>

#include "base/geometry.h"
#include "draw/backend.h"

namespace plotwerk {

namespace nqv {
class ostream;
}
class DrawArea;
class DrawBMP;
class DrawPDF;
class DrawSVG;
class LineObj;
class SplitLine;
class TransformableGradient;

/// The colours of a band between two lines a and b, by which of them is on top.
struct BandColors {
    int aSide;     ///< Where b's y is at least a's.
    int bSide;     ///< Where b's y is less than a's.
    int aSideGap;  ///< Take the place of the two above where either line bridges a gap.
    int bSideGap;
};

/// The recorder of a drawing surface: keeps every drawing call in a display list and replays it onto a `Backend`.
///
/// Drawing and colour operations mean what those of `Backend` mean. They accept palette references as colours, copy
/// the arrays and texts that they are given, and validate nothing.
class MetaDraw {
public:
    using MetaShape = OutlineBuilder;

    /// `owner` resolves colours and opens files, and outlives the recorder. It is not called before the first record.
    static MetaDraw* create(DrawArea* owner);
    virtual ~MetaDraw() = default;
    void destroy() { delete this; }

    /// Unique in the process.
    virtual int getId() const = 0;
    /// True until something other than a colour definition is recorded.
    virtual bool isEmpty() const = 0;
    /// The surfaces that merging has made this recorder hold, once for each reference.
    virtual std::vector<DrawArea*> heldSurfaces() const = 0;
    /// Lets go of those, and of all else that the records refer to.
    virtual void releaseResources() = 0;
    /// Makes this the recorder of a sub-surface, which shares the dynamic colours of `parent`.
    virtual void setSubDrawMode(MetaDraw* parent) = 0;

    // The owner's services, for back-ends

    virtual FILE* openFile(const char* fileName, const char* mode) = 0;
    virtual DrawArea* loadDrawArea(const char* fileName) = 0;
    /// The owner's raster, brought up to date unless this list is being replayed just now.
    virtual DrawBMP* getBMP() = 0;
    /// The owner's size now. The list may hold colours that are defined before the size that they are drawn at.
    virtual Size ownerSize() const = 0;

    // Replay and output. Each does nothing while another of them runs on the same recorder.

    /// Replays the records from position `start` on and returns the position to go on from next time.
    virtual int replay(Backend& target, int start) = 0;
    virtual int replayBMP(DrawBMP* target, int start) = 0;
    /// The whole list on a new writer, which the caller destroys; null when busy.
    virtual DrawSVG* replaySVG(DrawSVG* parent) = 0;
    virtual DrawPDF* replayPDF(DrawPDF* parent) = 0;
    virtual bool outSVG(nqv::ostream& out) = 0;
    virtual bool outPDF(nqv::ostream& out) = 0;
    /// The list as text for people to read, one record a line.
    virtual void outAGF(nqv::ostream& out) = 0;

    // Output options

    /// Replaces the options with those of a text such as "width=300; bitmap". Keys and values are lower-cased.
    virtual void setOutputOptions(const char* options) = 0;
    /// Reads the options of `source` instead of this recorder's own; null ends that.
    virtual void setOptionSource(MetaDraw* source) = 0;
    /// The value of a lower-case key: empty when it was given without one, null when it was not given.
    virtual const char* getOutputOption(const char* key) const = 0;
    /// The option as a number; `defaultValue` when it is missing or empty.
    virtual double getOutputOptionNumber(const char* key, double defaultValue) const = 0;
    /// The same, and `defaultValue` also when the number is not above 0.
    virtual double getPositiveOutputOption(const char* key, double defaultValue) const = 0;

    // Dynamic layer. `raster` must be up to date.

    /// Has the raster save its pixels, and marks and returns the position that it has been replayed up to.
    virtual int initDynamicLayer(DrawBMP* raster) = 0;
    /// Has the raster restore its pixels and drops everything recorded since the mark. Returns the new replay position.
    virtual int removeDynamicLayer(bool keepSaved, DrawBMP* raster) = 0;

    // The drawing as a whole

    virtual void setSize(int width, int height, int bgColor) = 0;
    virtual void resize(int width, int height) = 0;
    /// `bgColor` is recorded as given.
    virtual void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) = 0;
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    virtual void setBgColor(int color) = 0;
    virtual void setBgRoundedClip(const CornerRadii& radii, int color) = 0;
    /// `shadowColor` is recorded as given.
    virtual void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) = 0;
    virtual void loadStream(std::span<const char> bytes, int imageType, int width, int height) = 0;

    // Lines

    virtual void line(double x1, double y1, double x2, double y2, int color, int width) = 0;
    /// Starts a joined line with a lead-in: a segment that shapes the first join and is not painted.
    virtual void multiLine(double x1, double y1, double x2, double y2, int width) = 0;
    /// Adds a segment to the pending joined line, or starts a new one when it does not begin at the last point.
    virtual void polyLine(double x1, double y1, double x2, double y2, int color, int width) = 0;
    /// Ends the pending joined line, as every other drawing call does too.
    virtual void flushLines() = 0;

    // Areas

    virtual void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) = 0;
    virtual void exactPolygon(std::span<const double> x, std::span<const double> y, int color) = 0;
    virtual void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii,
                             const SideColors& edges, int fillColor) = 0;
    virtual void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                                       int color) = 0;
    virtual void commitSuperPixels() = 0;
    /// Marks shapes of one transparency that documents lay on as one layer: see `Backend::beginGroup`.
    virtual void beginGroup(int transparency) = 0;
    virtual void endGroup() = 0;
    /// The recorder's one outline builder; its `paint` records the outline here. Clear it before each outline.
    virtual MetaShape& outline() = 0;
    /// Fills between two lines sampled at columns 0 to `columns` - 1. Their y values are kept half a pixel inside 0 to
    /// `limit`; then the offsets are added, and x and y are exchanged when `swapXY` is set.
    virtual void shape(bool swapXY, LineObj* a, LineObj* b, const BandColors& colors, int offsetX, int offsetY,
                       int columns, int limit) = 0;

    // Text, images and symbols

    /// Takes a reference to `glyphs` and resolves the colours of glyphs first to end - 1 in place.
    virtual void text(GlyphContainer* glyphs, int first, int end, int x, int y, int color) = 0;
    virtual void mergeBitMap(std::span<const int> pixels, int width, int x, int y) = 0;
    /// These merges keep the surface of `source` alive. They show what it holds when this list is replayed.
    virtual void mergeWithScaling(MetaDraw* source, int x, int y, int width, int height, int transparency) = 0;
    virtual void mergeWithRotation(MetaDraw* source, double x, double y, double angle) = 0;
    /// A `mergeWithScaling` of each tile of `grid`, kept as one record however many tiles there are.
    virtual void mergeTiles(MetaDraw* source, const TileGrid& grid) = 0;

    /// What a drawing record does with its colours: resolves one, and records its definition if that is still due.
    virtual int resolveColor(int color) = 0;

    // Dynamic colours that are recorded at once

    /// A linear gradient of 255 × `scale` pixels from the start point in the direction `angle`.
    virtual void gradientColor2(int id, std::span<const int> table, double angle, double scale, double startX,
                                double startY, bool periodic) = 0;
    virtual void linearGradientColor(int id, double x1, double y1, double x2, double y2, int color1, int color2,
                                     bool periodic) = 0;
    virtual void linearGradientColor2(int id, double x1, double y1, double x2, double y2, std::span<const int> table,
                                      bool periodic) = 0;
    virtual void radialGradientColor(int id, int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) = 0;
    virtual void radialGradientColor2(int id, int cx, int cy, int rx, int ry, std::span<const int> table,
                                      bool periodic) = 0;
    virtual void angleGradientColor(int id, double cx, double cy, double startAngle, double endAngle, double r1,
                                    double r2, std::span<const int> table) = 0;
    virtual void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) = 0;
    virtual void patternColor2(int id, const char* fileName, int originX, int originY) = 0;
    virtual void transformedColor(int id, int color, const AffineMap& map) = 0;
    virtual void brushedTextureColor(int id, int color, int strength) = 0;
    virtual void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0,
                               double y0, bool periodic) = 0;
    virtual void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2,
                                     double y2, bool periodic) = 0;
    virtual void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) = 0;

    // Dynamic colours that are recorded when first used, and again when a colour that they build on has changed

    virtual void adjustBrightness(int id, int color, double factor) = 0;
    virtual void dashLineColor(int id, int color, int dashPattern) = 0;
    /// A gradient that spans `scale` times the size of the drawing and starts `offset` such spans from its origin.
    virtual void relativeLinearGradientColor(int id, std::span<const int> table, double angle, double scale,
                                             double offset) = 0;
    virtual void relativeLinearLightingColor(int id, std::span<const int> table, int color, double angle, double scale,
                                             double offset) = 0;
    /// Takes over `splitLine`, which is asked for its position at the colour's first use.
    virtual void zoneColor(int id, SplitLine* splitLine, int colorA, int colorB) = 0;
    /// Takes over `source`. The colour paints nothing until `rescaleColor` has placed it.
    virtual void transformableZColor(int id, TransformableGradient* source) = 0;
    /// Fits a colour made by `transformableZColor` to the plane z = dzdx·x + dzdy·y + z0. Other ids are ignored.
    virtual void rescaleColor(int id, double dzdx, double dzdy, double z0, double brightness) = 0;
};

}  // namespace plotwerk
