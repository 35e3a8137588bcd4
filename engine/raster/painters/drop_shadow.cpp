#include <array>
#include <cmath>
#include <vector>

#include "raster/canvas.h"
#include "raster/painters/background.h"
#include "raster/painters/box_painter.h"

namespace plotwerk {
namespace {

/// The transparency of the shadow: that of the picture, with a margin for the blur on every side.
class ShadowMask {
public:
    ShadowMask(const Bitmap& picture, int margin)
        : width_(picture.width + 2 * margin),
          height_(picture.height + 2 * margin),
          values_(static_cast<size_t>(width_) * height_, 255) {
        for (int y = 0; y < picture.height; ++y) {
            std::transform(picture.row(y), picture.row(y) + picture.width, &at(margin, y + margin),
                           [](Pixel pixel) { return static_cast<uint8_t>(transparencyOf(pixel)); });
        }
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Rect bounds() const { return {0, 0, width_ - 1, height_ - 1}; }
    uint8_t& at(int x, int y) { return values_[static_cast<size_t>(y) * width_ + x]; }

private:
    int width_;
    int height_;
    std::vector<uint8_t> values_;
};

class GaussianBlur {
public:
    explicit GaussianBlur(int radius) : radius_(radius) {
        const double sigma = radius * 0.5;
        int64_t sum = 0;
        for (double i = -radius; i <= radius; ++i) {
            sum += roundToInt(std::exp(-i * i / (2 * sigma * sigma)) * 10000);
            runningSums_.push_back(sum);
        }
    }

    int diameter() const { return 2 * radius_; }

    /// The blurred edge of a solid area, `line` lines out from where it starts to fade.
    uint8_t edgeProfile(int line) const { return static_cast<uint8_t>(runningSums_[line] * 255 / total()); }

    /// Blurs a part of the mask as if its outermost values went on beyond it.
    void blurMaskRect(ShadowMask& mask, const Rect& area) {
        for (int y = area.top; y <= area.bottom; ++y) blurLine(&mask.at(area.left, y), area.width(), 1);
        for (int x = area.left; x <= area.right; ++x) blurLine(&mask.at(x, area.top), area.height(), mask.width());
    }

private:
    struct Step {
        int position;
        int rise;
    };

    int64_t total() const { return runningSums_.back(); }

    /// Masks are mostly flat, so the window is summed from the steps in it, each weighted by the kernel beyond it.
    void blurLine(uint8_t* values, int count, ptrdiff_t stride) {
        steps_.clear();
        for (int i = 1; i < count; ++i) {
            if (const int rise = values[i * stride] - values[(i - 1) * stride]) steps_.push_back({i, rise});
        }
        int level = values[0];  // At the start of the window.
        auto first = steps_.begin();
        for (int i = 0; i < count; ++i) {
            for (; first != steps_.end() && first->position <= i - radius_; ++first) level += first->rise;
            int64_t sum = level * total();
            for (auto step = first; step != steps_.end() && step->position <= i + radius_; ++step) {
                sum += step->rise * runningSums_[i + radius_ - step->position];
            }
            values[i * stride] = static_cast<uint8_t>(sum / total());
        }
    }

    int radius_;
    std::vector<int64_t> runningSums_;  ///< Of the kernel's weights, which are symmetric.
    std::vector<Step> steps_;
};

/// A square in a corner of the mask, addressed from that corner inwards.
struct MaskCorner {
    int side;
    bool atRight;
    bool atBottom;

    uint8_t& at(ShadowMask& mask, int column, int row) const {
        return mask.at(atRight ? mask.width() - 1 - column : column, atBottom ? mask.height() - 1 - row : row);
    }
    Rect area(const ShadowMask& mask) const {
        const int left = atRight ? mask.width() - side : 0;
        const int top = atBottom ? mask.height() - side : 0;
        return {left, top, left + side - 1, top + side - 1};
    }
};

bool cornersFit(const CornerRadii& radii, const Bitmap& picture, int blurDiameter) {
    const auto fit = [blurDiameter](int64_t a, int64_t b, int length) { return a + b + blurDiameter <= length; };
    return fit(radii.topLeft, radii.topRight, picture.width) &&
           fit(radii.bottomLeft, radii.bottomRight, picture.width) &&
           fit(radii.topLeft, radii.bottomLeft, picture.height) &&
           fit(radii.topRight, radii.bottomRight, picture.height);
}

/// A corner of the same size as an earlier one is its mirror image.
void blurCorners(ShadowMask& mask, GaussianBlur& blur, const std::array<MaskCorner, 4>& corners) {
    for (auto corner = corners.begin(); corner != corners.end(); ++corner) {
        const auto twin =
            std::find_if(corners.begin(), corner, [&](auto& other) { return other.side == corner->side; });
        if (twin == corner) {
            blur.blurMaskRect(mask, corner->area(mask));
            continue;
        }
        for (int row = 0; row < corner->side; ++row) {
            for (int column = 0; column < corner->side; ++column) {
                corner->at(mask, column, row) = twin->at(mask, column, row);
            }
        }
    }
}

/// Only the corners of a solid box need blurring: between them every side has the same profile.
void blurSolidBox(ShadowMask& mask, GaussianBlur& blur, const CornerRadii& radii) {
    const int band = blur.diameter();
    const MaskCorner topLeft{radii.topLeft + band, false, false};
    const MaskCorner topRight{radii.topRight + band, true, false};
    const MaskCorner bottomRight{radii.bottomRight + band, true, true};
    const MaskCorner bottomLeft{radii.bottomLeft + band, false, true};
    blurCorners(mask, blur, {topLeft, topRight, bottomRight, bottomLeft});

    for (int depth = 0; depth < band; ++depth) {
        const uint8_t value = blur.edgeProfile(band - 1 - depth);
        for (int i = topLeft.side; i < mask.width() - topRight.side; ++i) topLeft.at(mask, i, depth) = value;
        for (int i = bottomLeft.side; i < mask.width() - bottomRight.side; ++i) bottomLeft.at(mask, i, depth) = value;
        for (int i = topLeft.side; i < mask.height() - bottomLeft.side; ++i) topLeft.at(mask, depth, i) = value;
        for (int i = topRight.side; i < mask.height() - bottomRight.side; ++i) topRight.at(mask, depth, i) = value;
    }
}

ShadowMask blurredMask(const Bitmap& picture, int radius, const CornerRadii* solidBox) {
    ShadowMask mask(picture, radius);
    if (radius == 0) return mask;
    GaussianBlur blur(radius);
    if (solidBox && cornersFit(withoutNegatives(*solidBox), picture, blur.diameter())) {
        blurSolidBox(mask, blur, withoutNegatives(*solidBox));
    } else {
        blur.blurMaskRect(mask, mask.bounds());
    }
    return mask;
}

/// Puts the shadow and the backdrop behind `result`, in which the old picture has its top-left corner at `origin`.
/// Dynamic colours keep their places relative to the old picture.
void composeShadow(Bitmap& result, Point origin, ShadowMask& mask, Point maskOrigin, const DropShadow& shadow) {
    const Pixel fringe = shadow.color.at(-origin.x, -origin.y);
    const auto shadowAt = [&](int x, int y) {
        const Point inMask = Point{x, y} - maskOrigin;
        const int clear = mask.bounds().contains(inMask.x, inMask.y) ? mask.at(inMask.x, inMask.y) : 255;
        if (clear == 0) return shadow.color.at(x - origin.x, y - origin.y);
        return normalizePixel(withTransparency(fringe, 255 - (255 - clear) * (255 - transparencyOf(fringe)) / 255));
    };
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            Pixel& pixel = result.at(x, y);
            if (isOpaquePixel(pixel)) continue;
            pixel = blendColors(pixel, blendColors(shadowAt(x, y), shadow.backdrop.at(x - origin.x, y - origin.y)));
        }
    }
}

}  // namespace

void addDropShadow(Canvas& canvas, const DropShadow& shadow, const CornerRadii* solidBox) {
    const Bitmap& picture = canvas.bitmap();
    const int radius = std::max(shadow.blurRadius, 0);
    const auto margin = [radius](int64_t offset) { return std::max<int64_t>(radius + offset, 0); };
    const int64_t dx = shadow.offset.x;
    const int64_t dy = shadow.offset.y;
    // The result is at least as large as the mask, so once it exists all sizes are known to fit an int.
    Bitmap result(picture.width + margin(-dx) + margin(dx), picture.height + margin(-dy) + margin(dy));
    const Point origin{static_cast<int>(margin(-dx)), static_cast<int>(margin(-dy))};
    if (!canvas.isUnsized()) {
        for (int y = 0; y < picture.height; ++y) {
            std::copy_n(picture.row(y), picture.width, result.row(origin.y + y) + origin.x);
        }
    }
    ShadowMask mask = blurredMask(picture, radius, solidBox);
    composeShadow(result, origin, mask, origin + shadow.offset - Point{radius, radius}, shadow);
    canvas.replaceBitmap(std::move(result));
}

}  // namespace plotwerk
