#pragma once

#include <algorithm>
#include <cstdint>

#include "base/geometry.h"
#include "base/numeric.h"
#include "draw/draw_area.h"
#include "draw/ttf_text.h"

namespace plotwerk {

/// Narrows a size or a position of a text. However absurd the text, a few results can still be added up as `int`.
constexpr int toTextExtent(int64_t pixels) {
    constexpr int64_t kLimit = 1 << 28;
    return static_cast<int>(std::clamp(pixels, -kLimit, kLimit));
}

/// Rounds halves up.
constexpr int roundToTextExtent(double pixels) { return toTextExtent(roundToInt(pixels)); }

/// What layout measures, in pixels.
struct TextMetrics {
    int width = 0;
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int lineDistance = 0;

    /// Of a box that stands on the baseline.
    static constexpr TextMetrics ofBox(int width, int height) { return {width, height, height, 0, height}; }
};

/// A text object that is measured by its layout: a run of glyphs or a block.
class LaidOutText : public TTFText {
public:
    int getWidth() const final { return metrics_.width; }
    int getHeight() const final { return metrics_.height; }
    int getAscent() const final { return metrics_.ascent; }
    int getDescent() const final { return metrics_.descent; }
    int getLineDistance() const final { return metrics_.lineDistance; }

protected:
    using TTFText::TTFText;

    /// The top-left corner of the text when its `alignment` point is at (x, y).
    Point originFor(int x, int y, int alignment) const {
        return {toTextExtent(x) - DrawArea::alignX(metrics_.width, alignment),
                toTextExtent(y) - DrawArea::alignY(metrics_.height, alignment)};
    }

    TextMetrics metrics_;
};

}  // namespace plotwerk
