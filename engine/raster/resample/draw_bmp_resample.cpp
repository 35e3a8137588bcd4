// The raster back-end's scaling, transforms and distortions.

#include <algorithm>
#include <vector>

#include "draw/meta_draw.h"
#include "raster/draw_bmp_impl.h"
#include "raster/resample/affine.h"
#include "raster/resample/distortions.h"
#include "raster/resample/merge.h"

namespace plotwerk {
namespace {

/// The up-to-date pixels of another drawing, or null.
const Bitmap* pictureOf(MetaDraw& symbol) {
    // The cast is unchecked, so `getBMP()` must give a `DrawBMPImpl` or null. A null pointer stays
    // null through the cast and is passed on to the callers, which then paint nothing.
    auto* raster = static_cast<DrawBMPImpl*>(symbol.getBMP());
    return raster ? &raster->canvas().bitmap() : nullptr;
}

/// Runs `paint(picture)` on a picture that the painting cannot change, even when it is the target's own.
template <class PaintPicture>
void withStablePicture(const Bitmap& picture, const Canvas& target, PaintPicture paint) {
    // Painting writes to the target while it still reads the picture. If both were the same
    // pixels, later reads would see what earlier writes left, so `paint` gets a temporary copy
    // that lives until it returns.
    if (target.owns(picture)) return paint(Bitmap(picture));
    paint(picture);
}

Size sizeOf(const Canvas& canvas) { return {canvas.width(), canvas.height()}; }

// Turns the script-like arguments into what the warp loop needs: the canvas makes a paint of the
// colour, and `filterFor` clamps the filter code, so a code out of range still gives a usable
// kernel.
WarpOptions warpOptions(const Canvas& canvas, int bgColor, int filter, double blur) {
    return {canvas.paint(bgColor), filterFor(filter), blur};
}

}  // namespace

void DrawBMPImpl::resize(int width, int height) {
    // The new bitmap is at least one pixel each way, but `scaleInto` gets the sizes as they were
    // passed. With a width of 0 its area is empty and the one-pixel column keeps its initial
    // contents.
    Canvas resized(Bitmap(std::max(width, 1), std::max(height, 1)));
    scaleInto(canvas_.bitmap(), resized, 0, 0, width, height);
    // The old bitmap is the source of the scaling, so it can be replaced only once that is done.
    canvas_.replaceBitmap(std::move(resized.bitmap()));
}

void DrawBMPImpl::mergeWithScaling(MetaDraw& symbol, int x, int y, int width, int height, int transparency) {
    // At 255 nothing would show, so the symbol is not even asked for its picture.
    const Bitmap* picture = transparency < 255 ? pictureOf(symbol) : nullptr;
    if (!picture) return;
    // A picture that already has the wanted size needs no resampling and goes straight to `merge`.
    if (picture->width == width && picture->height == height) {
        return canvas_.merge(picture->pixels, width, x, y, transparency);
    }
    withStablePicture(*picture, canvas_,
                      [&](const Bitmap& source) { scaleInto(source, canvas_, x, y, width, height); });
}

void DrawBMPImpl::mergeTiles(MetaDraw& symbol, const TileGrid& grid) {
    const Rect bounds{0, 0, canvas_.width() - 1, canvas_.height() - 1};
    const int width = grid.tile.width;
    const int height = grid.tile.height;
    // The tiles that touch the canvas, as a first position and a number of columns and rows. Tiles
    // outside it cost nothing.
    const TileGrid::Block block = grid.blockWithin(bounds);
    // Narrow tiles are merged a row of them at a time, which paints the same pixels in far fewer merges.
    constexpr int64_t kMostRowPixels = int64_t{1} << 22;
    // The shortcut needs tiles that are not scaled, at least two columns and a row buffer of at
    // most 4194304 pixels. The buffer is a copy made before the first merge, so the canvas's own
    // picture, which the merging would change, is left to the loop at the end.
    const Bitmap* picture = grid.transparency < kInvisible ? pictureOf(symbol) : nullptr;
    if (picture && picture->width == width && picture->height == height && !canvas_.owns(*picture) &&
        block.columns > 1 && block.columns * width * height <= kMostRowPixels) {
        // The limit just checked lets the product fit an int.
        const int rowWidth = static_cast<int>(block.columns * width);
        std::vector<Pixel> row(static_cast<std::size_t>(rowWidth) * height);
        for (int y = 0; y < height; ++y) {
            const Pixel* source = picture->pixels.data() + static_cast<std::size_t>(y) * width;
            // Repeats one line of the tile across the buffer. A tile 3 wide in 4 columns gives a
            // row width of 12 and copies starting at 0, 3, 6 and 9.
            for (int x = 0; x < rowWidth; x += width) std::copy_n(source, width, &row[std::size_t(y) * rowWidth + x]);
        }
        // Only y moves, as the buffer spans all the columns. With a first y of -4 and a height of
        // 10 the rows go to -4, 6 and 16.
        for (int64_t y = 0; y < block.rows; ++y) {
            canvas_.merge(row, rowWidth, block.first.x, static_cast<int>(block.first.y + y * height),
                          grid.transparency);
        }
        return;
    }
    // One merge for each tile. `mergeWithScaling` does its own checks, so a missing or invisible
    // picture also ends up here and paints nothing.
    grid.forEachTileWithin(bounds,
                           [&](int x, int y) { mergeWithScaling(symbol, x, y, width, height, grid.transparency); });
}

void DrawBMPImpl::mergeWithRotation(MetaDraw& symbol, double x, double y, double angle) {
    const Bitmap* picture = pictureOf(symbol);
    if (!picture) return;
    withStablePicture(*picture, canvas_, [&](const Bitmap& source) { rotateInto(source, canvas_, x, y, angle); });
}

void DrawBMPImpl::affineTransform(const AffineMap& map, int bgColor, int filter, double blur) {
    applyAffine(canvas_, map, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::rAffineTransform(const AffineMap& map, int bgColor, int filter, double blur) {
    applyReverseAffine(canvas_, map, warpOptions(canvas_, bgColor, filter, blur));
}

// With a = xShear and b = yShear the shears give x' = x + a·y and y' = y + b·x'. Solved for the
// source, x = (1 + a·b)·x' - a·y' and y = y' - b·x', which are the two rows passed on. Shears of
// 0.5 and 0.2 give {1.1, -0.5, 0, -0.2, 1, 0}. The determinant is 1 for all finite shears.
void DrawBMPImpl::shearTransform(double xShear, double yShear, int bgColor, int filter, double blur) {
    // Undoes a horizontal shear followed by a vertical one.
    rAffineTransform({1 + xShear * yShear, -xShear, 0, -yShear, 1, 0}, bgColor, filter, blur);
}

// The shape is fitted to the whole canvas, as in the transforms below, although `applyXYTransform`
// changes only the pixels inside the clip rectangle.
void DrawBMPImpl::sphereTransform(int xDiameter, int yDiameter, int bgColor, int filter, double blur) {
    const SphereTransform sphere(sizeOf(canvas_), xDiameter, yDiameter);
    applyXYTransform(canvas_, sphere, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::hCylinderTransform(int yDiameter, int bgColor, int filter, double blur) {
    const CylinderTransform cylinder(sizeOf(canvas_), Upright::No, yDiameter);
    applyXYTransform(canvas_, cylinder, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::vCylinderTransform(int xDiameter, int bgColor, int filter, double blur) {
    const CylinderTransform cylinder(sizeOf(canvas_), Upright::Yes, xDiameter);
    applyXYTransform(canvas_, cylinder, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::vTriangleTransform(int tHeight, int bgColor, int filter, double blur) {
    const TriangleTransform triangle(sizeOf(canvas_), Upright::Yes, tHeight);
    applyXYTransform(canvas_, triangle, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::hTriangleTransform(int tWidth, int bgColor, int filter, double blur) {
    const TriangleTransform triangle(sizeOf(canvas_), Upright::No, tWidth);
    applyXYTransform(canvas_, triangle, warpOptions(canvas_, bgColor, filter, blur));
}

void DrawBMPImpl::waveTransform(int period, double amplitude, double direction, double startAngle, bool longitudinal,
                                int bgColor, int filter, double blur) {
    // A period below 1 leaves the picture as it is.
    if (period < 1) return;
    const WaveTransform wave(sizeOf(canvas_), {period, amplitude, direction, startAngle, longitudinal});
    applyXYTransform(canvas_, wave, warpOptions(canvas_, bgColor, filter, blur));
}

}  // namespace plotwerk
