// Brushes that choose between given colours: zones, dashes and tiled patterns.

#include <cstdlib>
#include <vector>

#include "raster/brushes/brushes.h"

namespace plotwerk {
namespace {

class ZoneBrush final : public PerPixelBrush<ZoneBrush> {
public:
    ZoneBrush(bool byY, int threshold, Pixel colorBeyond, Pixel colorUpTo)
        : byY_(byY), threshold_(threshold), colorBeyond_(colorBeyond), colorUpTo_(colorUpTo) {}

    // The threshold itself still belongs to `colorUpTo_`.
    Pixel getColor(int x, int y, int) override { return (byY_ ? y : x) <= threshold_ ? colorUpTo_ : colorBeyond_; }

private:
    bool byY_;
    int threshold_;
    Pixel colorBeyond_;
    Pixel colorUpTo_;
};

// Keeps its place in the pattern between calls, so the colour depends on the order in which pixels
// are asked for: they must come along the line.
class DashLineBrush final : public PerPixelBrush<DashLineBrush> {
public:
    DashLineBrush(Pixel color, uint32_t pattern)
        : color_(color),
          firstGap_(static_cast<int>(pattern >> 24)),
          secondDash_(firstGap_ + static_cast<int>(pattern >> 16 & 0xFF)),
          secondGap_(secondDash_ + static_cast<int>(pattern >> 8 & 0xFF)),
          length_(secondGap_ + static_cast<int>(pattern & 0xFF)),
          position_(length_) {}

    Pixel getColor(int x, int y, int) override {
        // Asking for the same pixel again doesn't advance the pattern. A neighbour, diagonal ones
        // included, moves it one on; a larger jump starts it over.
        if (Point{x, y} != last_) {
            const bool jumped = std::abs(int64_t{x} - last_.x) > 1 || std::abs(int64_t{y} - last_.y) > 1;
            position_ = jumped ? 0 : position_ + 1;
            last_ = {x, y};
        }
        // An all-zero pattern has length 0, stays at position 0 and paints nothing.
        if (position_ >= length_) position_ = 0;
        const bool on = position_ < firstGap_ || (position_ >= secondDash_ && position_ < secondGap_);
        return on ? color_ : kTransparentPixel;
    }

private:
    Pixel color_;
    int firstGap_, secondDash_, secondGap_;  ///< Where these runs start.
    int length_;
    int position_;
    Point last_;
};

class PatternBrush final : public ColorBrush {
public:
    PatternBrush(std::span<const int> pixels, int width, int height, Point origin)
        : pixels_(pixels.begin(), pixels.end()), width_(width), height_(height), origin_(origin) {}

    Pixel getColor(int x, int y, int) override { return rowAt(y)[columnAt(x)]; }

    void fillSpan(int x, int y, std::span<Pixel> out, int) override {
        const Pixel* const row = rowAt(y);
        int column = columnAt(x);
        for (Pixel& pixel : out) {
            pixel = row[column];
            // Wrapping by comparison spares a modulo per pixel: a width of 3 entered at column 2
            // gives 2, 0, 1, 2.
            if (++column == width_) column = 0;
        }
    }

private:
    // `floorMod` keeps pixels before the origin inside the tile. Both sides must be at least 1,
    // which `makePatternBrush` ensures.
    const Pixel* rowAt(int y) const { return pixels_.data() + floorMod(int64_t{y} - origin_.y, height_) * width_; }
    int columnAt(int x) const { return static_cast<int>(floorMod(int64_t{x} - origin_.x, width_)); }

    std::vector<Pixel> pixels_;
    int width_;
    int height_;
    Point origin_;
};

}  // namespace

BrushPtr makeZoneBrush(bool byY, int threshold, Pixel colorBeyond, Pixel colorUpTo) {
    return std::make_unique<ZoneBrush>(byY, threshold, colorBeyond, colorUpTo);
}

BrushPtr makeDashBrush(Pixel color, uint32_t pattern) { return std::make_unique<DashLineBrush>(color, pattern); }

BrushPtr makePatternBrush(std::span<const int> pixels, int width, int height, Point origin) {
    constexpr int kMaxSide = 65535;
    // Taken in 64 bits, as two sides of 65535 would overflow an int.
    const int64_t count = int64_t{width} * height;
    if (width < 1 || width > kMaxSide || height < 1 || height > kMaxSide || count > std::ssize(pixels)) {
        // Unusable sizes, or too few pixels for them, give a transparent tile of one pixel instead
        // of a failure. Surplus pixels are merely cut off below.
        return std::make_unique<PatternBrush>(std::span(&kTransparent, 1), 1, 1, origin);
    }
    return std::make_unique<PatternBrush>(pixels.first(static_cast<size_t>(count)), width, height, origin);
}

}  // namespace plotwerk
