/*
 * Keeps a surface in two forms: a display list held by a `MetaDraw` recorder, which the vector
 * formats are written from, and a raster that is brought up to date by replaying that list. Paints
 * such as dashes and gradients get an integer id, are defined in the list under that id, and are
 * then passed wherever a colour is expected. A sub-surface has its own list but takes its ids from
 * the topmost surface, so one tree of surfaces shares a single set of ids. Results lent to callers
 * sit in buffers of the surface, so a later call can overwrite them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "base/stream.h"
#include "draw/draw_area.h"
#include "draw/draw_bmp.h"
#include "draw/meta_draw.h"
#include "draw/shape.h"
#include "draw/surface/color_tables.h"
#include "draw/surface/font_table.h"
#include "draw/text_anti_alias.h"

namespace plotwerk {

/// The one implementation of `DrawArea`. A sub-surface is one that has a parent: it keeps its own size, display list
/// and settings, and goes to the topmost surface for colours and shapes.
class DrawAreaImpl final : public DrawArea {
public:
    /// `parent` is null for a surface of its own, and is not owned.
    explicit DrawAreaImpl(DrawAreaImpl* parent);

    // Const, yet the recorder it yields can be changed, because the constness of the surface does
    // not reach through the owning pointer. The reference is good only as long as the surface
    // lives.
    MetaDraw& recorder() const { return *recorder_; }
    /// The recorder of any surface. Merging from a surface takes a reference to it, even through a const pointer.
    static MetaDraw* recorderOf(const DrawArea& area) { return static_cast<const DrawAreaImpl&>(area).recorder_.get(); }

    // draw_area_impl.cpp
    DrawArea* addRef() override;
    // Drops one reference. The count starts at one for whoever made the surface, and the
    // destructor is private, so holders let go through this and not through `delete`. Merged
    // surfaces can hold each other in a ring, which a plain count would never bring down to zero;
    // `isHeldOnlyByRing` is there to recognise that case.
    void destroy() override;
    // The new surface points back at this one without owning it and goes to the topmost surface
    // for its ids, so it must not be used once either of them is gone.
    DrawArea* createSubDrawArea(int width, int height) override;
    void mergeIntoParent(int x, int y, double angle) override;
    /// Places this sub-surface in its parent with its top-left corner at `corner`, turned by `angle` degrees.
    void mergeIntoParentAt(PointF corner, double angle);
    bool isEmpty() const override;
    void setSize(int width, int height, int bgColor) override;
    void resize(int width, int height, int filter, double blur) override;
    int getWidth() const override;
    int getHeight() const override;
    // Right and bottom lie inside the clip: `liftClip` passes width - 1 and height - 1 to cover
    // the whole surface.
    void setClipRect(int left, int top, int right, int bottom) override;
    void getClipRect(int* rect) const override;
    void setBgColor(int color) override;
    void setBgRoundedClip(int r1, int r2, int r3, int r4, int extColor) override;
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int extColor) override;
    void initDynamicLayer() override;
    void removeDynamicLayer(bool keepOriginal) override;
    DrawBMP* getBMP() override;
    IntArray getPixels() override;
    void pixel(int x, int y, int color) override;
    int getPixel(int x, int y) override;
    void fill(int x, int y, int color) override;
    void fill2(int x, int y, int color, int borderColor) override;
    int reduceColors(int colorCount, bool grey) override;

    // lines.cpp
    void hline(int x1, int x2, int y, int color) override;
    void vline(int y1, int y2, int x, int color) override;
    void line(double x1, double y1, double x2, double y2, int color, int lineWidth) override;
    void polyLine(double x1, double y1, double x2, double y2, int color, int lineWidth) override;
    void multiLine(double x1, double y1, double x2, double y2, int lineWidth) override;
    void flushLines() override;

    // boxes.cpp
    void rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int effect) override;
    void box(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor, int fillColor,
             int effect) override;
    void roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int thickness, int frameColor,
                     int edgeColor, int innerEdgeColor) override;

    // polygons.cpp
    void polygon(DoubleArray x, DoubleArray y, int edgeColor, int fillColor) override;
    void polygon2(IntArray x, IntArray y, int edgeColor, int fillColor) override;
    void polygon(const int* x, const int* y, int pointCount, int edgeColor, int fillColor) override;
    void polygon(int valueCount, const double* xy, int edgeColor, int fillColor) override;
    void transformedPolygon(int valueCount, const int* xy, double x0, double y0, double angle, double scaleX,
                            double scaleY, int edgeColor, int fillColor) override;
    void exactPolygon(DoubleArray x, DoubleArray y, int color) override;
    void gouraudShadedTriangle(double x1, double y1, double brightness1, double x2, double y2, double brightness2,
                               double x3, double y3, double brightness3, int color) override;
    void commitSuperPixels() override;
    void beginGroup(int transparency) override;
    void endGroup() override;
    void surface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor,
                 int fillColor) override;
    void paintSurface(double x1, double y1, double x2, double y2, int depthX, int depthY, int edgeColor, int fillColor,
                      bool shearByDepth) override;
    void shape(bool swapXY, LineObj* line1, LineObj* line2, int color12, int color21, int gapColor12, int gapColor21,
               int x, int y, int width, int height) override;
    DoubleArray bezierToPolygon(int valueCount, const double* xy, bool reset) override;

    // round_shapes.cpp
    void arc(int cx, int cy, int rx, int ry, double a1, double a2, int color) override;
    void circle(int cx, int cy, int rx, int ry, int edgeColor, int fillColor) override;
    void sector(int cx, int cy, int rx, int ry, double a1, double a2, int edgeColor, int fillColor) override;
    void cylinder(int cx, int cy, int rx, int ry, double a1, double a2, int depthX, int depthY, int edgeColor,
                  int fillColor) override;
    void ring(int cx, int cy, int rx, int ry, int rx2, int ry2, int edgeColor, int fillColor) override;
    void paintRing(int cx, int cy, int rx, int ry, int rx2, int ry2, int outerEdgeColor, int innerEdgeColor,
                   int edgeWidth, int fillColor, bool inset, bool trimEdge) override;
    void ringSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int edgeColor,
                    int fillColor) override;
    void paintRingSector(int cx, int cy, int rx, int ry, int rx2, int ry2, double a1, double a2, int startEdgeColor,
                         int endEdgeColor, int outerEdgeColor, int innerEdgeColor, int edgeWidth,
                         int fillColor) override;
    void angularColorScale(int cx, int cy, int r, double a1, double a2, int fillColor, int edgeColor,
                           int edgeWidth) override;

    // text.cpp
    TTFText* createText(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                        double angle, bool vertical, int widthLimit, int maxLines) override;
    TTFText* createTextW(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                         double angle, bool vertical, int widthLimit, int maxLines) override;
    TTFText* text4(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                   bool vertical) override;
    TTFText* text4w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth,
                    double angle, bool vertical) override;
    TTFText* text3(const char* text, const char* font, double fontSize) override;
    TTFText* text3w(const wchar_t* text, const char* font, double fontSize) override;
    void close(TTFText* text) override;
    void text2(const char* text, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
               bool vertical, int x, int y, int color, int alignment) override;
    void text2w(const wchar_t* text, const char* font, int fontIndex, double fontHeight, double fontWidth, double angle,
                bool vertical, int x, int y, int color, int alignment) override;
    void text(const char* text, const char* font, double fontSize, int x, int y, int color) override;
    void textw(const wchar_t* text, const char* font, double fontSize, int x, int y, int color) override;
    void textBlock(GlyphContainer* glyphs, int first, int end, int x, int y, int color) override;
    void setDefaultFonts(const char* normal, const char* bold, const char* italic, const char* boldItalic) override;
    void setFontTable(int index, const char* font) override;
    const char* resolveFontName(const char* font) const override;
    void setAntiAliasText(int mode) override;
    int textModeForLayout() const override;

    // colors.cpp
    void setColorTable(IntArray colors, int first) override;
    void setColorTable(const int* colors, int count, int first) override;
    // The result can still be a dynamic id, so code that needs a plain colour has to test for one,
    // as the `adjusted...` gradients do before they work out brightness.
    int getARGBColor(int color) override;
    int getARGBColor2(int color, int x, int y) override;
    IntArray getARGBColors(int count, const int* colors) override;
    IntArray getARGBGradient(int count, const int* table) override;
    bool isOpaqueColor(int color) override;
    bool isSpecialColor(int color) const override;
    int adjustBrightness(int color, double factor) override;
    int halfColor(int color) override;

    // dynamic_colors.cpp
    int newDynamicColor() override;
    int releaseDynamicColor(int color) override;
    // The result is not always a dynamic id: pattern 0 returns `color` itself, and a colour that
    // resolves to transparent returns `kTransparent`. Passing such a result to
    // `releaseDynamicColor` does no harm, since that ignores what is not a dynamic id.
    int dashLineColor(int color, int dashPattern) override;
    int patternColor(IntArray pixels, int height, int startX, int startY) override;
    int patternColor(const int* pixels, int width, int height, int startX, int startY) override;
    int patternColor2(const char* fileName, int startX, int startY) override;
    int gradientColor(int x1, int y1, int x2, int y2, int color1, int color2) override;
    // `table` holds (position, colour) pairs, and fewer than two pairs give `kTransparent`. A
    // `scale` of zero or below counts as 1.
    int gradientColor2(IntArray table, double angle, double scale, int startX, int startY) override;
    // For a table without a stated length. It is read up to and including the first position above
    // 255, so the caller must end it with such a pair unless it holds 256 pairs. A null table
    // gives `kTransparent`.
    int gradientColor2a(const int* table, double angle, double scale, int startX, int startY) override;
    int linearGradientColor(int x1, int y1, int x2, int y2, int color1, int color2, bool periodic) override;
    int linearGradientColor2(int x1, int y1, int x2, int y2, IntArray table, bool periodic) override;
    int exactLinearGradientColor(double x1, double y1, double x2, double y2, IntArray table, bool periodic) override;
    // `rx` below 1 gives `kTransparent`, even for two equal colours, because it is tested before
    // they are compared. `ry` below 1 means the same radius as `rx`, so 40 and 0 make a circle of
    // radius 40.
    int radialGradientColor(int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) override;
    int radialGradientColor2(int cx, int cy, int rx, int ry, IntArray table, bool periodic) override;
    int angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2, IntArray table) override;
    // `lighting` holds (position, brightness factor) pairs. With fewer than two pairs, or a
    // transparent colour, the resolved colour comes back unlit. `startX` doubles as a switch: when
    // it is `kRelativeGradientStart`, `startY` is no longer a coordinate but an offset in units of
    // 1/1024.
    int adjustedGradientColor(IntArray lighting, int color, double angle, double scale, int startX,
                              int startY) override;
    int adjustedLinearGradientColor(IntArray lighting, int color, int x1, int y1, int x2, int y2) override;
    int adjustedRadialGradientColor(IntArray lighting, int color, int cx, int cy, int rx, int ry) override;
    int zoneColor(SplitLine* splitLine, int belowColor, int aboveColor) override;
    int transformableZColor(TransformableGradient* gradient) override;
    void rescaleColor(int color, double a, double b, double c, double brightness) override;

    // images.cpp
    void setSearchPath(const char* path) override;
    const char* getSearchPath() const override;
    std::FILE* openFile(const char* fileName, const char* mode) const override;
    bool load(const char* fileName) override;
    bool loadGIF(const char* fileName) override;
    bool loadPNG(const char* fileName) override;
    bool loadJPG(const char* fileName) override;
    bool loadWMP(const char* fileName) override;
    DrawArea* loadDrawArea(const char* fileName) override;
    void merge(const DrawArea* source, int x, int y, int alignment, int transparency) override;
    void tile(const DrawArea* source, int transparency) override;
    void tileFrom(const DrawArea* source, int x, int y, int width, int height, int transparency) override;
    void clone(DrawArea* target, int x, int y, int alignment, int width, int height, int filter, double blur) override;
    void mergeBitMap(IntArray pixels, int width, int x, int y) override;
    // The image is kept in an `Owned` pointer, so the surface shares in its lifetime from here on.
    void addNamedDrawArea(const char* name, DrawArea* image) override;
    const DrawArea* getNamedDrawArea(const char* name) const override;
    // Shapes are kept by `unique_ptr`, so the caller gives `shape` up here and must not delete it
    // afterwards.
    int addShape(Shape* shape) override;
    Shape* getShape(int index) const override;

    // transforms.cpp
    void move(double xOffset, double yOffset, int bgColor, int filter, double blur) override;
    void rotate(double angle, int bgColor, double cx, double cy, int filter, double blur) override;
    void hFlip() override;
    void vFlip() override;
    void affineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                         double blur) override;
    void rAffineTransform(double a, double b, double c, double d, double e, double f, int bgColor, int filter,
                          double blur) override;
    void shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) override;
    void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) override;
    void vTriangleTransform(int triangleHeight, int bgColor, int filter, double blur) override;
    void hTriangleTransform(int triangleWidth, int bgColor, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                       int bgColor, int filter, double blur) override;

    // outputs.cpp
    void setPaletteMode(int mode) override;
    void setDitherMethod(int method) override;
    void setTransparentColor(int color) override;
    void setAntiAlias(bool shapeAntiAlias, int textMode) override;
    void setInterlace(bool interlace) override;
    void setOutputOptions(const char* options) override;
    void enableVectorOutput() override;
    bool isVectorOutputEnabled() const override;
    bool out(const char* fileName) override;
    bool outGIF(const char* fileName) override;
    bool outPNG(const char* fileName) override;
    bool outJPG(const char* fileName, int quality) override;
    bool outWMP(const char* fileName) override;
    bool outBMP(const char* fileName) override;
    bool outSVG(const char* fileName, const char* options) override;
    bool outPDF(const char* fileName) override;
    bool outAGF(const char* fileName) override;
    MemBlock outGIF() override;
    MemBlock outPNG() override;
    MemBlock outJPG(int quality) override;
    MemBlock outWMP() override;
    MemBlock outBMP() override;
    MemBlock outSVG() override;
    MemBlock outSVG2(const char* options) override;
    MemBlock outPDF2() override;
    MemBlock outAGF2() override;
    MemBlock outQTIMG2() override;
    bool outGIF2(const char** data, int* length) override;
    bool outPNG2(const char** data, int* length) override;
    bool outJPG2(const char** data, int* length, int quality) override;
    bool outWMP2(const char** data, int* length) override;
    bool outBMP2(const char** data, int* length) override;
    bool cacheOutput(const char* name) override;

private:
    /// What the raster is told before every replay.
    struct RasterSettings {
        bool shapeAntiAlias = true;
        int textAntiAlias = kAutoAntiAlias;
        bool interlace = false;
        int transparentColor = kTransparent;
        int ditherMethod = 0;
        int paletteMode = 0;
    };

    struct DynamicLayer {
        bool active = false;
        Size savedSize;
    };

    /// Writes one format to a stream; false on failure.
    using Encoder = std::function<bool(nqv::ostream&)>;

    // Private, so code outside the class can neither put a surface on the stack nor delete one
    // through this type while others still hold references.
    ~DrawAreaImpl() override;

    /// A buffer holding `values`, for a colour list that is resolved in place.
    std::vector<int> takeColorBuffer(IntArray values);
    /// Lends `resolved` out until the next colour list.
    IntArray keepResolved(std::vector<int> resolved);

    /// The raster as it stands, made on first use.
    DrawBMP* getRawBMP();
    /// Resolves a colour for an operation that goes straight to the raster. No drawing record will use the colour, so
    /// its definition is recorded now; call this before `getBMP`.
    int defineOnRaster(int color);
    /// Takes on a size that the display list has just been given, and lifts the clip.
    void adoptSize(int width, int height);
    /// Whether, but for one reference that is being dropped, only surfaces that were merged into each other hold this.
    bool isHeldOnlyByRing();
    // For a surface of 100 by 50 this sets 0, 0, 99, 49. It reads `size_`, so a new size must be
    // stored first, or the clip would keep the old bounds.
    void liftClip() { setClipRect(0, 0, size_.width - 1, size_.height - 1); }

    int resolveMetalColor(int code);
    /// Whether `color` is a dynamic id that has been handed out.
    bool isLiveDynamicColor(int color) const { return root_.dynamicColors_.contains(color); }

    bool loadImage(const char* fileName, ImageType type);

    // Takes a writer of `DrawBMP` that needs nothing but a stream, so formats without options can
    // share one path to files and to memory.
    Encoder rasterEncoder(bool (DrawBMP::*format)(nqv::ostream&));
    // Separate from `rasterEncoder` because the quality has to be bound into the encoder, and the
    // signature there leaves no room for it.
    Encoder jpegEncoder(int quality);
    MemBlock outToMemory(const Encoder& encode);
    bool outSVGStream(nqv::ostream& stream, const char* options);
    bool outPDFStream(nqv::ostream& stream);
    bool outAGFStream(nqv::ostream& stream);
    // The counterpart of `rasterEncoder` for formats that `MetaDraw` writes, which come from the
    // display list and not from pixels.
    bool writeVector(nqv::ostream& stream, bool (MetaDraw::*format)(nqv::ostream&));

    // Declared before `root_`, and so initialised before it, which lets the initialiser of `root_`
    // follow the parent.
    DrawAreaImpl* const parent_;
    DrawAreaImpl& root_;  ///< The topmost surface: this one, unless it has a parent.
    // A plain int, so references must not be taken and dropped on several threads at once without
    // a lock outside.
    int referenceCount_ = 1;

    // A new surface is one pixel in size. The clip below matches it: with inclusive edges, 0, 0,
    // 0, 0 is exactly that pixel.
    Size size_{1, 1};
    Rect clip_{0, 0, 0, 0};
    RasterSettings settings_;
    DynamicLayer layer_;

    Palette palette_;
    // Reached through `root_` when ids are allocated, released or looked up. Using this member
    // directly on a sub-surface would consult a different set of ids, and one id could then stand
    // for two paints.
    DynamicColorIds dynamicColors_;
    FontTable fonts_;
    std::string searchPath_;

    // Results that callers borrow.
    std::vector<int> resolvedColors_;
    // Holding two buffers means that a new list need not be written over the last result, which a
    // caller may still be reading.
    std::vector<int> spareColors_;  ///< The memory of the result before.
    // Points borrowed from here are good only until the vector next changes, since growing it can
    // move its memory.
    std::vector<double> curvePoints_;
    // There is one stream for each surface, so a caller who wants to keep encoded bytes past the
    // next output must copy them.
    nqv::ostrstream output_;

    // Sub-surfaces refer to the raster and the recorder, so those who hold sub-surfaces are declared later and go
    // first.
    Owned<DrawBMP> raster_;
    // Belongs together with `raster_`: 0 goes with a raster that shows nothing yet. Whoever
    // replaces the raster with a blank one must set this back to 0, or the records before this
    // position would be missing from the picture.
    int replayPosition_ = 0;  ///< How much of the display list the raster shows.
    // Paints are defined in the recorder of the surface that made them, although their ids come
    // from the topmost surface.
    Owned<MetaDraw> recorder_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    // A multimap, so an image added under a name already in use can join the older one without
    // destroying it, and pointers handed out earlier stay valid. `std::less<>` allows a lookup by
    // C string without building a `std::string`.
    std::multimap<std::string, Owned<DrawArea>, std::less<>> namedImages_;
};

}  // namespace plotwerk
