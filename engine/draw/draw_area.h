#pragma once

#include <cstdio>

#include "base/array_view.h"
#include "base/geometry.h"

namespace plotwerk {

class DrawBMP;
class GlyphContainer;
class LineObj;
class Shape;
class SplitLine;
class TransformableGradient;
class TTFText;

namespace nqv {
class ostream;
}

/// Codes that `DrawArea::getImageType` answers.
enum ImageType : int { kUnknownImage = -1, kPngImage = 0, kGifImage = 1, kJpegImage = 2, kBmpImage = 4 };

struct ImageSize {
    int width = 0;
    int height = 0;
};

/// As the `startX` of `adjustedGradientColor`: the gradient spans the target instead of starting at a pixel.
inline constexpr int kRelativeGradientStart = static_cast<int>(0x80000001);

/// The drawing surface that every chart, text box and host drawing call paints into.
///
/// A call paints nothing at once: it adds records to the surface's display list, which is replayed when pixels or a
/// document are asked for. Operations marked "raster only" are the exception and are missing from SVG and PDF.
///
/// Coordinates are pixels with y downwards, and rectangles include both corners. Angles of round shapes are degrees
/// clockwise from 12 o'clock. A colour is a plain 0xTTRRGGBB value, a palette reference, a metal code or a dynamic id
/// made by this surface or one of its sub-surfaces. A surface is used by one thread at a time.
class DrawArea {
public:
    // ---- Life ----

    /// A transparent 1 x 1 surface. The caller holds its one reference.
    static DrawArea* create();
    /// Takes one more reference and returns the surface.
    virtual DrawArea* addRef() = 0;
    /// Drops one reference; the last one deletes the surface.
    virtual void destroy() = 0;

    /// A transparent surface that shares this one's palette, colour ids and shapes. The caller holds its one
    /// reference; this surface must live for as long as it is drawn into or output.
    virtual DrawArea* createSubDrawArea(int width, int height) = 0;
    /// Places a sub-surface in its parent, turned counter-clockwise by `angle` degrees; (x, y) is the top-left corner
    /// of the box around the turned surface. Does nothing on a surface without a parent.
    virtual void mergeIntoParent(int x, int y, double angle) = 0;
    /// The part of a sub-surface of `size`, merged by `mergeIntoParent(x, y, angle)`, that can show within this
    /// surface's clip rectangle, in the sub-surface's pixels, with a margin for the resampling and for what fades at
    /// a cut edge. Empty when nothing of it shows.
    Rect partShownOfTurned(Point corner, Size size, double angle) const;
    /// Places a sub-surface that holds the part of a larger picture of `wholeSize` starting at `part`, where
    /// `mergeIntoParent(corner.x, corner.y, angle)` would place that whole picture.
    void mergePartIntoParent(Point corner, Size wholeSize, Point part, double angle);

    // ---- Size, clip and background ----

    /// True until something has been recorded.
    virtual bool isEmpty() const = 0;
    /// Sets the size (at least 1 x 1) and lifts the clip. Only a new surface is filled with `bgColor`.
    virtual void setSize(int width, int height, int bgColor) = 0;
    /// Scales the content to a new size. `filter` and `blur` have no effect.
    virtual void resize(int width, int height, int filter, double blur) = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// Limits later drawing to a rectangle, which is cut to the surface.
    virtual void setClipRect(int left, int top, int right, int bottom) = 0;
    /// Writes left, top, right and bottom into four ints.
    virtual void getClipRect(int* rect) const = 0;
    virtual void setBgColor(int color) = 0;
    /// Rounds the corners of the picture (top-left, top-right, bottom-right, bottom-left); `extColor` paints outside.
    virtual void setBgRoundedClip(int r1, int r2, int r3, int r4, int extColor) = 0;
    /// Puts a shadow behind the picture. The surface grows to hold it, and the new margin is painted in `extColor`.
    virtual void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int extColor) = 0;

    /// Saves the picture, so that what is drawn from now on can be taken away again. A second call does that first.
    virtual void initDynamicLayer() = 0;
    /// Returns to the saved picture and forgets the colours made since. `keepOriginal` keeps the saved copy as well.
    virtual void removeDynamicLayer(bool keepOriginal) = 0;

    // ---- Pixels (raster only) ----

    /// The raster, brought up to date. It belongs to the surface.
    virtual DrawBMP* getBMP() = 0;
    /// All pixels, row by row; valid until the raster changes.
    virtual IntArray getPixels() = 0;
    virtual void pixel(int x, int y, int color) = 0;
    /// The pixel's colour, or -1 outside the surface.
    virtual int getPixel(int x, int y) = 0;
    /// Recolours the connected region that has the colour found at (x, y).
    virtual void fill(int x, int y, int color) = 0;
    /// Recolours outwards from (x, y) up to pixels of `borderColor`.
    virtual void fill2(int x, int y, int color, int borderColor) = 0;
    /// Reduces the picture to at most `colorCount` colours and returns how many it then has.
    virtual int reduceColors(int colorCount, bool grey) = 0;

    // ---- Lines ----

    virtual void hline(int x1, int x2, int y, int color) = 0;
    virtual void vline(int y1, int y2, int x, int color) = 0;
    virtual void line(double x1, double y1, double x2, double y2, int color, int lineWidth = 1) = 0;
    /// Adds a segment to the pending run. Segments that continue each other are painted as one joined line.
    virtual void polyLine(double x1, double y1, double x2, double y2, int color, int lineWidth) = 0;
    /// Starts a run with a segment that is not painted but shapes the first join: a closed path passes its last one.
    virtual void multiLine(double x1, double y1, double x2, double y2, int lineWidth) = 0;
    /// Ends the pending run.
    virtual void flushLines() = 0;

    // ---- Boxes ----

    /// A rectangle; `effect` is a code of draw/shading_effect.h.
    virtual void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int effect = 0) = 0;
    /// A rectangle with corner radii (top-left, top-right, bottom-right, bottom-left).
    virtual void box(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor, int fillColor,
                     int effect) = 0;
    /// A frame that is square outside and rounded inside, with a rounded outline in `edgeColor`.
    virtual void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int thickness,
                             int frameColor, int edgeColor, int innerEdgeColor) = 0;

    // ---- Polygons and curves ----

    /// A closed polygon of as many points as the shorter array has.
    virtual void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) = 0;
    virtual void polygon2(IntArray x, IntArray y, int edgeColor, int fillColor) = 0;
    virtual void polygon(const int* x, const int* y, int pointCount, int edgeColor, int fillColor) = 0;
    /// `xy` holds `valueCount` doubles: x and y of each point in turn.
    virtual void polygon(int valueCount, const double* xy, int edgeColor, int fillColor) = 0;
    /// An outline of `valueCount` ints (x, y in turn, y upwards): scaled, turned clockwise and placed at (x0, y0).
    virtual void transformedPolygon(int valueCount, const int* xy, double x0, double y0, double angle, double scaleX,
                                    double scaleY, int edgeColor, int fillColor) = 0;
    /// A polygon without an edge that meets its neighbours without a seam, once `commitSuperPixels` is called.
    virtual void exactPolygon(DoubleArray x, DoubleArray y, int color) = 0;
    /// A triangle whose brightness (1 leaves the colour as it is) is interpolated between its corners.
    virtual void gouraudShadedTriangle(double x1, double y1, double brightness1, double x2, double y2,
                                       double brightness2, double x3, double y3, double brightness3, int color) = 0;
    /// Blends the edge coverage that exact polygons and shaded triangles have gathered into the pixels.
    virtual void commitSuperPixels() = 0;
    /// Encloses a mesh: shapes that meet edge to edge without overlapping, in colours that all let through
    /// `transparency` (1 to 254). PDF and SVG lay such a mesh on as one translucent layer, which leaves no seams
    /// between its pieces. The raster is not affected.
    virtual void beginGroup(int transparency) = 0;
    virtual void endGroup() = 0;
    /// The face that a segment sweeps when it is moved by (depthX, -depthY).
    virtual void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                         int fillColor) = 0;
    /// As `surface`. Gradients and patterns slant at 45 degrees, or along the depth with `shearByDepth`.
    virtual void paintSurface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                              int fillColor, bool shearByDepth) = 0;
    /// Fills between two lines over the columns 0 to width - 1 of a box at (x, y). `color21` paints where line 2 has
    /// the smaller y, `color12` elsewhere; the gap colours replace them where either line bridges missing data.
    virtual void shape(bool swapXY, LineObj* line1, LineObj* line2, int color12, int color21, int gapColor12,
                       int gapColor21, int x, int y, int width, int height) = 0;
    /// A smooth curve from the second to the second-to-last of the given points (x, y in turn), as points in the same
    /// form. Without `reset` it is appended to the previous result. Valid until the next call.
    virtual DoubleArray bezierToPolygon(int valueCount, const double* xy, bool reset) = 0;

    // ---- Round shapes ----

    virtual void arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) = 0;
    virtual void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) = 0;
    virtual void sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) = 0;
    /// The wall that an arc sweeps when it is moved by (depthX, depthY).
    virtual void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                          int fillColor) = 0;
    /// The area between two ellipses, given in either order.
    virtual void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) = 0;
    /// A ring with edges of any width; thick edges are both in `outerEdgeColor`. `inset` keeps the fill half a pixel
    /// from a thin edge; `trimEdge` makes a thick edge one pixel thinner.
    virtual void paintRing(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerEdgeColor, int innerEdgeColor,
                           int edgeWidth, int fillColor, bool inset, bool trimEdge) = 0;
    virtual void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                            int fillColor) = 0;
    /// A ring sector with a colour for each edge; thick edges are all in `outerEdgeColor`.
    virtual void paintRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2,
                                 int startEdgeColor, int endEdgeColor, int outerEdgeColor, int innerEdgeColor,
                                 int edgeWidth, int fillColor) = 0;
    /// A circular arc closed by its chord, with an edge that grows inwards (positive width) or outwards (negative).
    virtual void angularColorScale(int cx, int cy, int r, double a1, double a2, int fillColor, int edgeColor,
                                   int edgeWidth) = 0;

    // ---- Text ----

    /// Lays out mark-up text. Sizes are points; a `widthLimit` of 0 never wraps. The caller releases it with `close`.
    virtual TTFText* createText(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                                double angle, bool vertical, int widthLimit, int maxLines) = 0;
    virtual TTFText* createTextW(const wchar_t* text, const char* font, int fontIndex, double fontHeight,
                                 double fontWidth, double angle, bool vertical, int widthLimit, int maxLines) = 0;
    /// `createText` without limits.
    virtual TTFText* text4(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                           double angle, bool vertical) = 0;
    virtual TTFText* text4w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                            double angle, bool vertical) = 0;
    virtual TTFText* text3(const char* text, const char* font, double fontSize) = 0;
    virtual TTFText* text3w(const wchar_t* text, const char* font, double fontSize) = 0;
    /// Releases a text; null is allowed.
    virtual void close(TTFText* text) = 0;
    /// Draws a text with its `alignment` point at (x, y).
    virtual void text2(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                       double angle, bool vertical, int x, int y, int color, int alignment) = 0;
    virtual void text2w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                        double angle, bool vertical, int x, int y, int color, int alignment) = 0;
    /// Draws a text with its top-left corner at (x, y).
    virtual void text(const char* text, const char* font, double fontSize, int x, int y, int color) = 0;
    virtual void textw(const wchar_t* text, const char* font, double fontSize, int x, int y, int color) = 0;
    /// Records the laid-out glyphs `first` to `end` - 1 at (x, y), taking a reference to their container.
    virtual void textBlock(GlyphContainer* glyphs, int first, int end, int x, int y, int color) = 0;

    // ---- Fonts ----

    /// Replaces font table entries 0 to 3; null or empty keeps an entry.
    virtual void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) = 0;
    /// Sets the font that the name "font<index>" stands for, for indices 0 to 255.
    virtual void setFontTable(int index, const char* font) = 0;
    /// The table entry behind "normal", "bold", "italic", "boldItalic", "font<n>" or no name; any other name itself.
    /// Valid until the font table changes.
    virtual const char* resolveFontName(const char* font) const = 0;
    /// Sets a mode of draw/text_anti_alias.h.
    virtual void setAntiAliasText(int mode) = 0;
    /// The mode, without gamma bits, that new texts are laid out for.
    virtual int textModeForLayout() const = 0;

    /// The process-wide font folders. A result is never null, and valid until the calling thread asks again.
    static void setFontSearchPath(const char* path);
    static const char* getFontSearchPath();
    static void setCustomFontSearchPath(const char* path);
    static const char* getCustomFontSearchPath();
    /// The mode that automatic text anti-aliasing stands for.
    static int getDefaultTextAA();
    static constexpr int kFontReportSize = 2048;
    /// Loads a font and describes the outcome in `report`, which has room for `kFontReportSize` bytes.
    static bool testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                         char* report);

    // ---- Palette and colour resolution ----

    /// Stores colours in the palette from entry `first` (its low 16 bits) on, resolving each as it is stored.
    virtual void setColorTable(IntArray colors, int first) = 0;
    virtual void setColorTable(const int* colors, int count, int first) = 0;
    /// Resolves palette references and metal codes. The result is a plain colour or a dynamic id.
    virtual int getARGBColor(int color) = 0;
    /// The plain colour that `color` paints at a pixel.
    virtual int getARGBColor2(int color, int x, int y) = 0;
    /// Every colour resolved. Valid until the next `getARGBColors` or `getARGBGradient`.
    virtual IntArray getARGBColors(int count, const int* colors) = 0;
    /// (position, colour) pairs with the colours resolved. Valid as long as `getARGBColors`' result.
    virtual IntArray getARGBGradient(int count, const int* table) = 0;
    /// True for a colour that resolves to a plain one without any transparency.
    virtual bool isOpaqueColor(int color) = 0;
    /// True for palette references, metal codes and dynamic ids.
    virtual bool isSpecialColor(int color) const = 0;
    /// Darkens (factor below 1) or whitens (above 1) any colour. The result follows later changes of palette entries
    /// 4 to 7.
    virtual int adjustBrightness(int color, double factor) = 0;
    virtual int halfColor(int color) = 0;
    /// `adjustBrightness` for a plain colour, with the factor in 1/1024.
    static int rawColorAdjustBrightness(int color, int factor);

    // ---- Dynamic colours ----
    // A maker returns a new id, or a plain or transparent colour when that is all its arguments amount to. A gradient
    // table holds at least two (position, colour) pairs, rising from 0 to the last position, which is usually 256.

    /// Hands out the next id, which has no definition yet.
    virtual int newDynamicColor() = 0;
    /// Gives back an id, if it is the newest one. Returns its index, or the argument when that is no id.
    virtual int releaseDynamicColor(int color) = 0;
    /// `dashPattern` holds up to two (dash, gap) pairs of lengths, a byte each.
    virtual int dashLineColor(int color, int dashPattern) = 0;
    /// Repeats a block of pixels, `height` rows high, whose top-left corner lies at (startX, startY).
    virtual int patternColor(IntArray pixels, int height, int startX, int startY) = 0;
    virtual int patternColor(const int* pixels, int width, int height, int startX, int startY) = 0;
    /// Repeats an image file.
    virtual int patternColor2(const char* fileName, int startX, int startY) = 0;
    virtual int gradientColor(int x1, int y1, int x2, int y2, int color1, int color2) = 0;
    /// A periodic gradient from (startX, startY) along `angle`, with `scale` pixels for each table position.
    virtual int gradientColor2(IntArray table, double angle, double scale, int startX, int startY) = 0;
    /// `gradientColor2` for a table that ends with its first position above 255.
    virtual int gradientColor2a(const int* table, double angle, double scale, int startX, int startY) = 0;
    virtual int linearGradientColor(int x1, int y1, int x2, int y2, int color1, int color2, bool periodic) = 0;
    virtual int linearGradientColor2(int x1, int y1, int x2, int y2, IntArray table, bool periodic) = 0;
    virtual int exactLinearGradientColor(double x1, double y1, double x2, double y2, IntArray table, bool periodic) = 0;
    virtual int radialGradientColor(int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) = 0;
    virtual int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray table, bool periodic) = 0;
    /// A gradient that runs around (cx, cy) from angle `a1` to `a2`, for a band between two radii.
    virtual int angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2,
                                   IntArray table) = 0;
    /// Gradients of one base colour: `lighting` holds (position, brightness in 1/1024) pairs. With `startX` equal to
    /// `kRelativeGradientStart` the gradient spans the target, shifted by `startY` / 1024 of it.
    virtual int adjustedGradientColor(IntArray lighting, int color, double angle, double scale, int startX,
                                      int startY) = 0;
    virtual int adjustedLinearGradientColor(IntArray lighting, int color, int x1, int y1, int x2, int y2) = 0;
    virtual int adjustedRadialGradientColor(IntArray lighting, int color, int cx, int cy, int rx, int ry) = 0;
    /// One colour on each side of a line, which is asked for its place at first use. Takes over `splitLine`.
    virtual int zoneColor(SplitLine* splitLine, int belowColor, int aboveColor) = 0;
    /// A colour that paints a scale of values laid over the plane by `rescaleColor`. Takes over `gradient`.
    virtual int transformableZColor(TransformableGradient* gradient) = 0;
    /// From now on the transformable `color` paints at (x, y) the colour of the value a x + b y + c.
    virtual void rescaleColor(int color, double a, double b, double c, double brightness) = 0;

    // ---- Images ----

    /// Sets the folders, separated by ";" or ":", in which relative file names are tried first.
    virtual void setSearchPath(const char* path) = 0;
    /// Null when there is none.
    virtual const char* getSearchPath() const = 0;
    /// Opens a file through the search path; null on failure. The caller closes it.
    virtual std::FILE* openFile(const char* fileName, const char* mode) const = 0;

    /// Replaces content and size by an image file's. On failure the surface stays as it was. `load` chooses by the
    /// file's ending and takes every unknown one for GIF; WBMP files never load.
    virtual bool load(const char* fileName) = 0;
    virtual bool loadGIF(const char* fileName) = 0;
    virtual bool loadPNG(const char* fileName) = 0;
    virtual bool loadJPG(const char* fileName) = 0;
    virtual bool loadWMP(const char* fileName) = 0;
    /// A new sub-surface that holds the image, or null. The caller holds its one reference.
    virtual DrawArea* loadDrawArea(const char* fileName) = 0;

    /// An `ImageType`, judged by the first bytes.
    static int getImageType(MemBlock image);
    /// The size that the image's header states, or 0 x 0.
    static ImageSize getImageSize(MemBlock image);
    static const char* getMediaType(int imageType);

    /// Draws `source` with its `alignment` point at (x, y); `transparency` runs from 0 to 255. The source is kept
    /// alive and shows what it holds when this surface is replayed.
    virtual void merge(const DrawArea* source, int x, int y, int alignment, int transparency) = 0;
    /// Repeats `source` over the whole surface.
    virtual void tile(const DrawArea* source, int transparency) = 0;
    /// Repeats `source` with a tile's top-left corner at (x, y), for as long as a tile begins less than `width` to the
    /// right and `height` below it. What lies outside the clip rectangle is cut off. However many tiles there are, the
    /// display list holds one record of them.
    virtual void tileFrom(const DrawArea* source, int x, int y, int width, int height, int transparency) = 0;
    /// Draws this surface into `target`, scaled; -1 keeps the width or height. `filter` and `blur` have no effect.
    virtual void clone(DrawArea* target, int x, int y, int alignment, int width, int height, int filter,
                       double blur) = 0;
    /// Draws a copy of whole rows of pixels with its top-left corner at (x, y).
    virtual void mergeBitMap(IntArray pixels, int width, int x, int y) = 0;

    /// Registers an image for the mark-up language, taking over one reference. The first of equal names holds.
    virtual void addNamedDrawArea(const char* name, DrawArea* image) = 0;
    virtual const DrawArea* getNamedDrawArea(const char* name) const = 0;
    /// Registers a symbol for the mark-up language, taking it over, and returns its index.
    virtual int addShape(Shape* shape) = 0;
    /// Null for an unknown index. A sub-surface answers with its parent's shapes.
    virtual Shape* getShape(int index) const = 0;

    /// The offset of an alignment point from the top-left pixel of a box.
    static int alignX(int width, int alignment);
    static int alignY(int height, int alignment);

    // ---- Transforms of the whole picture ----
    // `bgColor` fills what the picture no longer covers, `filter` is a resampling filter, and a `blur` of 1 is none.

    /// Shifts the picture left by `xOffset` and down by `yOffset`.
    virtual void move(double xOffset, double yOffset, int bgColor, int filter, double blur) = 0;
    /// Turns the picture about (cx, cy); -1 stands for the middle.
    virtual void rotate(double angle, int bgColor, double cx, double cy, int filter, double blur) = 0;
    virtual void hFlip() = 0;
    virtual void vFlip() = 0;
    /// Moves the pixel at (x, y) to (a x + b y + c, d x + e y + f). A singular matrix does nothing.
    virtual void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                 double blur) = 0;
    /// `affineTransform` with the inverse of the matrix.
    virtual void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                                  double blur) = 0;
    virtual void shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) = 0;

    /// Distortions (raster only). For the triangles, -1 stands for the surface's own height or width.
    virtual void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) = 0;
    virtual void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) = 0;
    virtual void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) = 0;
    virtual void vTriangleTransform(int triangleHeight, int bgColor, int filter, double blur) = 0;
    virtual void hTriangleTransform(int triangleWidth, int bgColor, int filter, double blur) = 0;
    virtual void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                               int bgColor, int filter, double blur) = 0;

    // ---- Output settings ----

    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;
    /// The colour that GIF and PNG files show as transparent. -1 always writes an alpha channel, -2 when the
    /// background has transparency.
    virtual void setTransparentColor(int color) = 0;
    virtual void setAntiAlias(bool shapeAntiAlias, int textMode) = 0;
    virtual void setInterlace(bool interlace) = 0;
    /// "key=value" pairs separated by ";", which last for the next SVG, PDF or text output.
    virtual void setOutputOptions(const char* options) = 0;
    /// Vector output is always available; these remain for callers that ask for it.
    virtual void enableVectorOutput() = 0;
    virtual bool isVectorOutputEnabled() const = 0;

    // ---- Output to files; false when the file could not be written in full ----

    /// Chooses the format by the file's ending; PNG for an unknown one.
    virtual bool out(const char* fileName) = 0;
    virtual bool outGIF(const char* fileName) = 0;
    virtual bool outPNG(const char* fileName) = 0;
    virtual bool outJPG(const char* fileName, int quality) = 0;
    virtual bool outWMP(const char* fileName) = 0;
    virtual bool outBMP(const char* fileName) = 0;
    /// `options`, unless null, replace those of `setOutputOptions`.
    virtual bool outSVG(const char* fileName, const char* options) = 0;
    virtual bool outPDF(const char* fileName) = 0;
    /// The display list as text.
    virtual bool outAGF(const char* fileName) = 0;

    // ---- Output to memory; empty on failure, and valid until the next such output or `cacheOutput` ----

    virtual MemBlock outGIF() = 0;
    virtual MemBlock outPNG() = 0;
    virtual MemBlock outJPG(int quality) = 0;
    virtual MemBlock outWMP() = 0;
    virtual MemBlock outBMP() = 0;
    virtual MemBlock outSVG() = 0;
    virtual MemBlock outSVG2(const char* options) = 0;
    virtual MemBlock outPDF2() = 0;
    virtual MemBlock outAGF2() = 0;
    /// The quickest form for showing on screen: BMP, or uncompressed PNG when the picture has transparency.
    virtual MemBlock outQTIMG2() = 0;
    virtual bool outGIF2(const char** data, int* length) = 0;
    virtual bool outPNG2(const char** data, int* length) = 0;
    virtual bool outJPG2(const char** data, int* length, int quality) = 0;
    virtual bool outWMP2(const char** data, int* length) = 0;
    virtual bool outBMP2(const char** data, int* length) = 0;

    static bool encodePNG(nqv::ostream& out, const int* pixels, int width, int height);

    // ---- The process-wide cache of outputs ----

    /// Moves the latest in-memory output into the cache, locked once. False when the name is empty or taken.
    virtual bool cacheOutput(const char* name) = 0;
    /// Locks and returns a cached block; empty for an unknown name.
    static MemBlock getCache(const char* name);
    /// Unlocks a block and keeps it for at least `seconds` more.
    static void deRefCache(const char* name, int seconds);
    /// "name|address|length|expiry|locks" of each block, joined by ",". Valid until the calling thread asks again.
    static const char* listCache();

protected:
    DrawArea() = default;
    DrawArea(const DrawArea&) = delete;
    DrawArea& operator=(const DrawArea&) = delete;
    virtual ~DrawArea() = default;
};

}  // namespace plotwerk
