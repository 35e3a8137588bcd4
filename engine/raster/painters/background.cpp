/*
 * Fills the clip rectangle of a canvas, changes the size of its bitmap and cuts its corners round,
 * asking the Paint for a colour at the place of the pixel it goes to. Rounding works through a
 * mask: cornerMask draws a quarter disc on a small canvas of its own whose pixels are weights,
 * applyCornerMask lays it, mirrored as needed, over one corner, and replaceInPart mixes picture
 * and paint by the weight found there.
 */
#include "raster/painters/background.h"

#include <map>

#include "raster/canvas.h"
#include "raster/painters/shape_painter.h"

namespace plotwerk {
namespace {

/// The weight in a corner mask that replaces a pixel wholly; 0 keeps it.
constexpr int kFullWeight = 128;

/// The weights for the top-left corner, as far as they can fall on `target`.
Bitmap cornerMask(int radius, const Canvas& target) {
    // The margin keeps the softened ends of cut lines out of the part that is used.
    constexpr int kMargin = 2;
    // The sheet starts at full weight and the quarter disc is painted over it with 0, so weight
    // remains only outside the arc. A radius of 500 on a target of 100 by 80 needs a mask of just
    // 102 by 82.
    Canvas mask(
        Bitmap(std::min(radius, target.width() + kMargin), std::min(radius, target.height() + kMargin), kFullWeight));
    mask.setAntiAlias(target.antiAlias());
    const double r = radius;
    AAShape quarter(mask);
    quarter.addArc(r, r, radius, radius, -r, 0, 0, r, 0);
    quarter.addLine(r, 0, r, r, 0, true);
    quarter.addLine(r, r, 0, r, 0, true);
    quarter.paint(0, /*inset=*/false, /*noOutline=*/false);
    return std::move(mask.bitmap());
}

/// An invisible colour fades the pixel without lending it its hue.
Pixel replaceInPart(Pixel pixel, Pixel color, int weight) {
    if (weight >= kFullWeight) return color;
    // With weight 32, a kept 0 and an added 100 give (0 * 96 + 100 * 32) / 128 = 25.
    const auto mix = [weight](int kept, int added) {
        return static_cast<uint32_t>((kept * (kFullWeight - weight) + added * weight) / kFullWeight);
    };
    const Pixel hue = isInvisiblePixel(color) ? pixel : color;
    return normalizePixel(packColor(mix(transparencyOf(pixel), transparencyOf(color)), mix(redOf(pixel), redOf(hue)),
                                    mix(greenOf(pixel), greenOf(hue)), mix(blueOf(pixel), blueOf(hue))));
}

void applyCornerMask(Bitmap& bitmap, const Bitmap& mask, bool atRight, bool atBottom, const Paint& paint) {
    for (int row = 0; row < std::min(mask.height, bitmap.height); ++row) {
        const int y = atBottom ? bitmap.height - 1 - row : row;
        for (int column = 0; column < std::min(mask.width, bitmap.width); ++column) {
            // The mask is made for the top left, so in a bitmap 10 wide its column 0 lands on x =
            // 9 at the right.
            const int x = atRight ? bitmap.width - 1 - column : column;
            const auto weight = static_cast<int>(mask.at(column, row));
            if (weight != 0) bitmap.at(x, y) = replaceInPart(bitmap.at(x, y), paint.at(x, y), weight);
        }
    }
}

}  // namespace

void fillBackground(Canvas& canvas, const Paint& paint) {
    const Paint stored = paint.isPlain() ? Paint(normalizePixel(paint.color())) : paint;
    const Rect& clip = canvas.clip();
    for (int y = clip.top; y <= clip.bottom; ++y) {
        stored.fillSpan(clip.left, y, {canvas.row(y) + clip.left, static_cast<size_t>(clip.width())});
    }
}

void cropOrExtend(Canvas& canvas, int width, int height, const Paint& paint) {
    const Bitmap& old = canvas.bitmap();
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        // Going from 100 to 150 columns copies 100 and paints 100 to 149; a row below the old
        // picture keeps 0 and is painted whole.
        const int kept = y < old.height ? std::min(width, old.width) : 0;
        if (kept > 0) std::copy_n(old.row(y), kept, resized.row(y));
        paint.fillSpan(kept, y, {resized.row(y) + kept, resized.row(y) + width});
    }
    // This must come last, since `old` refers to the bitmap being replaced.
    canvas.replaceBitmap(std::move(resized));
}

void roundCorners(Canvas& canvas, const CornerRadii& radii, const Paint& paint) {
    std::map<int, Bitmap> masks;
    const auto round = [&](int radius, bool atRight, bool atBottom) {
        if (radius <= 0) return;
        Bitmap& mask = masks[radius];
        // Corners of equal radius share one mask; an entry without pixels has just been created by
        // the lookup.
        if (mask.pixels.empty()) mask = cornerMask(radius, canvas);
        applyCornerMask(canvas.bitmap(), mask, atRight, atBottom, paint);
    };
    round(radii.topLeft, false, false);
    round(radii.topRight, true, false);
    round(radii.bottomRight, true, true);
    round(radii.bottomLeft, false, true);
}

}  // namespace plotwerk
