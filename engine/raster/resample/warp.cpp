/*
 * Rebuilds the clip rectangle by asking the transform, for each target pixel, which source point
 * it shows. The canvas is also the source, so the new pixels gather in a bitmap of their own and
 * are stored only after the last sample has been read.
 */
#include "raster/resample/warp.h"

#include <algorithm>

#include "raster/resample/sampler.h"

namespace plotwerk {

void applyXYTransform(Canvas& canvas, const XYTransform& transform, const WarpOptions& options) {
    const Rect clip = canvas.clip();
    if (clip.isEmpty()) return;

    Bitmap& source = canvas.bitmap();
    Sampler sampler(source, options.filter);
    const auto footprint = [&](double scale) { return std::max(1.0, options.blur * scale); };  // 1 for NaN too.

    Bitmap result(clip.width(), clip.height());
    Pixel* out = result.pixels.data();
    for (int y = clip.top; y <= clip.bottom; ++y) {
        for (int x = clip.left; x <= clip.right; ++x) {
            const SourcePoint p = transform.transform(x, y);
            // Written as conditions to be met, so that a NaN coordinate fails them and gets the
            // background.
            const bool isCovered = p.x >= 0 && p.x <= source.width - 1 && p.y >= 0 && p.y <= source.height - 1;
            *out++ = isCovered ? sampler.sampleFiltered(p.x, p.y, footprint(p.scaleX), footprint(p.scaleY))
                               : options.background.at(x, y);
        }
    }

    // A clip rectangle that spans the whole canvas allows a move instead of a copy.
    if (clip == source.bounds()) {
        source = std::move(result);
        return;
    }
    for (int y = 0; y < result.height; ++y) {
        std::copy_n(result.row(y), result.width, source.row(clip.top + y) + clip.left);
    }
}

}  // namespace plotwerk
