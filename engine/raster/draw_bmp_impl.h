/*
 * Declares the raster back-end and the state its groups of methods share. Painting, background and
 * dynamic-colour calls work on one `Canvas`, which holds the bitmap, the clip and the brush table.
 * `background_` and `encoding_` collect what matters later, so the palette, dither and interlace
 * setters change no pixel when called. In use, `setSize` gives the canvas its bitmap, dynamic
 * colours are defined before the calls that paint with them, and the out methods come last.
 */
#pragma once

#include "draw/draw_bmp.h"
#include "draw/text_anti_alias.h"
#include "raster/canvas.h"
#include "raster/painters/line_painter.h"
#include "raster/painters/shape_painter.h"

namespace plotwerk {

// A declaration is enough, as the header only names the type as a result.
struct EncoderSettings;

/// The raster back-end. It keeps the state and hands the work to the painters, brushes, codecs and resamplers, which
/// are plain functions over a `Canvas` or a `Bitmap`.
class DrawBMPImpl final : public DrawBMP {
public:
    // Both pointers may be null. They are not owned, so their objects must live as long as this
    // one uses them.
    DrawBMPImpl(MetaDraw* recorder, DrawBMPImpl* parent) : recorder_(recorder), parent_(parent) {}
    // Copying is ruled out because the shapes and the line painter are tied to the canvas of the
    // object they were built in.
    DrawBMPImpl(const DrawBMPImpl&) = delete;
    DrawBMPImpl& operator=(const DrawBMPImpl&) = delete;

    Canvas& canvas() { return canvas_; }

    // Size, background, settings and single pixels: draw_bmp_impl.cpp

    int getWidth() const override { return canvas_.width(); }
    int getHeight() const override { return canvas_.height(); }
    // A side below 1 counts as 1, so the raster has at least one pixel after this.
    void setSize(int width, int height, int bgColor) override;
    void setClipRect(int left, int top, int right, int bottom) override;
    void setBgColor(int color) override;
    void setBgRoundedClip(const CornerRadii& radii, int color) override;
    void setBgDropShadow(int shadowColor, int offsetX, int offsetY, int blurRadius, int bgColor) override;
    // Call it once the static picture is finished: it saves a copy for `removeDynamicLayer` to
    // restore. With `keepSaved` that copy survives for the next round of drawing and restoring.
    void initDynamicLayer() override;
    void removeDynamicLayer(bool keepSaved) override;

    // For PNG the mode can also name a compression level, which rules out a palette.
    void setPaletteMode(int mode) override { encoding_.paletteMode = mode; }
    void setDitherMethod(int method) override { encoding_.ditherMethod = method; }
    void setTransparentColor(int color) override { encoding_.transparentColor = color; }
    void setInterlace(bool interlace) override { encoding_.interlace = interlace; }
    void setAntiAlias(bool shapes, int textMode) override;

    IntArray getPixels() override;
    int getPixel(int x, int y) override;
    void pixel(int x, int y, int color) override;
    int getARGBColor(int color, int x, int y) override;

    // Painting: draw_bmp_paint.cpp

    void line(double x1, double y1, double x2, double y2, int color, int width) override;
    // A line is built over several calls in the order begin, start, continue, with `polyLine_`
    // keeping its state in between.
    void beginPolyLine() override;
    void startPolyLine(double x0, double y0, double x1, double y1, int width) override;
    void continuePolyLine(double x0, double y0, double x1, double y1, int color, int width) override;
    void polygon(std::span<const double> x, std::span<const double> y, int edgeColor, int fillColor) override;
    void exactPolygon(std::span<const double> x, std::span<const double> y, int color) override;
    void roundedRect(double x1, double y1, double x2, double y2, const CornerRadii& radii, const SideColors& edges,
                     int fillColor) override;
    void gouraudShadedTriangle(const ShadedVertex& p0, const ShadedVertex& p1, const ShadedVertex& p2,
                               int color) override;
    void commitSuperPixels() override;
    // The reference is to a member and ends with this object. `polygon` and `roundedRect` do not
    // disturb that shape, since they use `scratchShape_`.
    OutlineBuilder& outline() override { return outline_; }
    void text(GlyphContainer& glyphs, int first, int end, int x, int y, int color) override;
    void mergeBitMap(std::span<const int> pixels, int width, int x, int y) override;
    void fill(int x, int y, int color) override;
    void fill2(int x, int y, int color, int border) override;

    // Dynamic colours: draw_bmp_colors.cpp

    void setSubDrawMode() override;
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
    void lightingColor(int id, std::span<const int> table, int color, double angle, double scale, double x0, double y0,
                       bool periodic) override;
    void linearLightingColor(int id, std::span<const int> table, int color, double x1, double y1, double x2, double y2,
                             bool periodic) override;
    void radialLightingColor(int id, std::span<const int> table, int color, int cx, int cy, int rx, int ry) override;
    void patternColor(int id, std::span<const int> pixels, int width, int height, int originX, int originY) override;
    void patternColor2(int id, const char* fileName, int originX, int originY) override;

    // Reading and writing images: codecs/

    std::optional<Size> prepareImage(std::span<const char> bytes, int imageType) override;
    void loadStream(std::span<const char> bytes, int imageType, int width, int height) override;
    int reduceColors(int maxColors, bool greyscale) override;
    bool outGIF(nqv::ostream& stream) override;
    bool outPNG(nqv::ostream& stream) override;
    bool outJPG(nqv::ostream& stream, int quality) override;
    bool outBMP(nqv::ostream& stream) override;
    bool outWMP(nqv::ostream& stream) override;
    bool outQTIMG(nqv::ostream& stream) override;

    // Scaling, transforms and distortions: resample/

    void resize(int width, int height) override;
    void mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) override;
    void mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) override;
    /// Only the tiles that meet the raster: there are no more of them than its pixels, whatever the grid.
    void mergeTiles(MetaDraw& symbol, const TileGrid& grid) override;
    void affineTransform(const AffineMap& map, int bgColor, int filter, double blur) override;
    void rAffineTransform(const AffineMap& map, int bgColor, int filter, double blur) override;
    void shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) override;
    void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) override;
    void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) override;
    void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) override;
    void vTriangleTransform(int tHeight, int bgColor, int filter, double blur) override;
    void hTriangleTransform(int tWidth, int bgColor, int filter, double blur) override;
    void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                       int bgColor, int filter, double blur) override;

private:
    // Facts about the background that the pixels alone do not tell, noted by the background
    // methods for later calls.
    struct Background {
        // Stored as given, so it may be a dynamic colour. `setBgDropShadow` compares it with
        // `kTransparentPixel` to tell a solid box from a free shape.
        Pixel color = kTransparentPixel;
        bool hasTransparency = false;  ///< Makes the encoders write an alpha channel.
        CornerRadii corners{};         ///< Of the rounded clip.
    };
    struct Encoding {
        int paletteMode = 0;
        int ditherMethod = 0;
        int transparentColor = kTransparent;
        bool interlace = false;
    };

    // Keeps encoded bytes and a picture together, so that both are replaced or dropped as one.
    struct PreparedImage {
        std::vector<char> bytes;
        Bitmap picture;
    };

    EncoderSettings encoderSettings() const;
    // The brush is moved into the table, so the caller has nothing to free.
    void setBrush(int id, std::unique_ptr<ColorBrush> brush) { canvas_.brushes().setBrush(id, std::move(brush)); }

    // Loads the images for `patternColor2`, which falls back to an empty pattern without it.
    MetaDraw* recorder_;
    // `setSubDrawMode` takes brushes from this raster; when it is null there are none to inherit.
    DrawBMPImpl* parent_;

    // Must stay above the shapes and the line painter: members are built in order of declaration,
    // and those are constructed from the canvas.
    Canvas canvas_;
    Background background_;
    Encoding encoding_;
    int textAntiAlias_ = kAutoAntiAlias;
    Bitmap savedLayer_;  ///< Has no pixels before the first dynamic layer.
    std::optional<PreparedImage> prepared_;

    AAShape outline_{canvas_};  ///< Belongs to the replay.
    // Cleared by `polygon` at the start of its work and lent to `roundedRect`. Using `outline_`
    // for this would wipe an outline that is still being built.
    AAShape scratchShape_{canvas_};
    // A member rather than a local object, because one line spans several calls.
    PolyLinePainter polyLine_{canvas_};
};

}  // namespace plotwerk
