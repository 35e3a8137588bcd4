#pragma once

#include <optional>

#include "base/array_view.h"
#include "base/geometry.h"
#include "draw/backend.h"

namespace plotwerk {

namespace nqv {
class ostream;
}

/// The raster back-end: 32-bit pixels 0xTTRRGGBB, where TT is the transparency (0 opaque, 255 invisible).
///
/// Besides what a replay needs, it has the operations that act on pixels directly and the image encoders. Colours are
/// plain or dynamic ids; any other special value counts as transparent. One thread uses a raster at a time.
class DrawBMP : public Backend {
public:
    /// One transparent pixel. `recorder` loads the image files of patterns; `parent` lends its dynamic colours once
    /// `setSubDrawMode` has been called. Either may be null, and both must outlive the painting on this raster.
    static DrawBMP* create(MetaDraw* recorder, DrawBMP* parent);
    void destroy() { delete this; }

    /// Whether `setSize` can give a raster this size, rather than fail for want of memory.
    static bool canHaveSize(int width, int height);
    /// The size that `loadStream` would give a raster; nothing when the image cannot be decoded.
    static std::optional<Size> decodedSize(std::span<const char> bytes, int imageType);
    /// The same, but keeps the decoded image, to spare the `loadStream` of these bytes a second decoding.
    virtual std::optional<Size> prepareImage(std::span<const char> bytes, int imageType) = 0;

    // Settings

    virtual void setPaletteMode(int mode) = 0;
    virtual void setDitherMethod(int method) = 0;
    /// Besides a colour: -1 always asks for an alpha channel, -2 when the background has transparency.
    virtual void setTransparentColor(int color) = 0;
    virtual void setAntiAlias(bool shapes, int textMode) = 0;
    virtual void setInterlace(bool interlace) = 0;

    // Pixels

    /// Row by row from the top; valid until the size changes or the picture is transformed.
    virtual IntArray getPixels() = 0;
    /// -1 outside the raster. The clip rectangle plays no part.
    virtual int getPixel(int x, int y) = 0;
    /// Lays `color` over one pixel inside the clip rectangle.
    virtual void pixel(int x, int y, int color) = 0;
    /// The plain colour that `color` has at a pixel.
    virtual int getARGBColor(int color, int x, int y) = 0;
    /// Replaces the 4-connected region that has the colour of (x, y).
    virtual void fill(int x, int y, int color) = 0;
    /// Paints the 4-connected region around (x, y) up to pixels of colour `border`.
    virtual void fill2(int x, int y, int color, int border) = 0;
    /// Returns the number of colours that are left, at most `maxColors` (2 to 256).
    virtual int reduceColors(int maxColors, bool greyscale) = 0;

    // Transforms of the clip rectangle. Uncovered pixels become `bgColor`; `blur` widens the filter (1 is none).

    /// `map` takes a target pixel to the source point that it shows.
    virtual void rAffineTransform(const AffineMap& map, int bgColor, int filter, double blur) = 0;
    virtual void shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) = 0;
    virtual void sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) = 0;
    virtual void hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) = 0;
    virtual void vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) = 0;
    /// -1 stands for the raster's height or width.
    virtual void vTriangleTransform(int tHeight, int bgColor, int filter, double blur) = 0;
    virtual void hTriangleTransform(int tWidth, int bgColor, int filter, double blur) = 0;
    /// `direction` and `startAngle` are in degrees.
    virtual void waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                               int bgColor, int filter, double blur) = 0;

    // Encoders. They give false when the image could not be written.

    virtual bool outGIF(nqv::ostream& stream) = 0;
    virtual bool outPNG(nqv::ostream& stream) = 0;
    /// A quality below 0 is the codec's default.
    virtual bool outJPG(nqv::ostream& stream, int quality) = 0;
    virtual bool outBMP(nqv::ostream& stream) = 0;
    virtual bool outWMP(nqv::ostream& stream) = 0;
    /// The quickest form: BMP, or uncompressed PNG when the picture has transparency.
    virtual bool outQTIMG(nqv::ostream& stream) = 0;
    /// Writes any block of pixels as a PNG with an alpha channel.
    static bool encodePNG(nqv::ostream& stream, const int* pixels, int width, int height);

    // Dynamic layer. Both operations reset the clip rectangle.

    /// Saves the picture and its size.
    virtual void initDynamicLayer() = 0;
    /// Brings the saved picture and size back. With `keepSaved` they stay saved for the next layer; otherwise they
    /// change places with the layer.
    virtual void removeDynamicLayer(bool keepSaved) = 0;
};

}  // namespace plotwerk
