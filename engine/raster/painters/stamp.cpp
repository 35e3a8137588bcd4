/*
 * Records what each pass of painting leaves behind as offsets from a centre, and replays the steps
 * in the order they were recorded, so that later passes blend over earlier ones.
 */
#include "raster/painters/stamp.h"

#include "raster/canvas.h"

namespace plotwerk {

void Stamp::takeFrom(Bitmap& sheet, Point center) {
    for (int y = 0; y < sheet.height; ++y) {
        for (int x = 0; x < sheet.width; ++x) {
            const Pixel color = std::exchange(sheet.at(x, y), kTransparentPixel);
            if (color == kTransparentPixel) continue;
            const Point offset = Point{x, y} - center;
            // Nothing beneath an opaque pixel shows, so the steps it hides need no replaying.
            if (isOpaquePixel(color))
                std::erase_if(steps_, [&](const Step& hidden) { return hidden.offset == offset; });
            steps_.push_back({offset, color});
        }
    }
}

[[gnu::flatten]] void Stamp::apply(Canvas& canvas, Point center) const {
    Pixel* const origin = canvas.row(center.y) + center.x;
    const ptrdiff_t stride = canvas.width();
    for (const Step& step : steps_) canvas.blend(origin[step.offset.y * stride + step.offset.x], step.color);
}

}  // namespace plotwerk
