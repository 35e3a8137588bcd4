/*
 * Turns bitmaps into table indices, with at most 256 colours. `makePalette` first tries to number
 * the image's own colours exactly, and falls back to `OctreeQuantizer` when there are too many.
 * The quantizer passes over the image twice: its constructor feeds the octree and fixes the table,
 * then `mapToPalette` chooses an entry for each pixel. `reduceImageColors` goes directly to the
 * quantizer and writes the chosen colours back into the bitmap. Where there is a colour key, it
 * owns index 0 on both routes.
 */
#include "raster/codecs/palette.h"

#include <algorithm>
#include <array>

#include "base/color.h"

namespace plotwerk {
namespace {

constexpr int kPaletteDitherStep = 51;  // The spacing of a 6 x 6 x 6 colour cube.

/// The end of the run of equal pixels that starts at `first`. Charts are mostly long runs, hence the wide steps.
const uint32_t* endOfRun(const uint32_t* first, const uint32_t* end) {
    // `first` must not be `end`. All 32 bits are compared, so pixels that differ only in the top
    // byte fall into separate runs, which `forEachRun` then reports with the same colour.
    constexpr int kStride = 8;
    const uint32_t pixel = *first;
    const uint32_t* p = first + 1;
    if (p == end || *p != pixel) return p;
    for (; end - p >= kStride; p += kStride) {
        uint32_t difference = 0;
        for (int i = 0; i < kStride; ++i) difference |= p[i] ^ pixel;
        // Some pixel of these eight differs, but not yet known which; the single steps below find
        // it within the block. They also handle a tail of fewer than eight.
        if (difference != 0) break;
    }
    while (p != end && *p == pixel) ++p;
    return p;
}

/// Calls `visit(rgb, length)` for each run of equal pixels for as long as it returns true.
template <class Visit>
bool forEachRun(const Bitmap& image, Visit visit) {
    // An empty image gives no visits and returns true. `endOfRun` moves on by at least one pixel,
    // so the loop ends.
    const uint32_t* const end = image.pixels.data() + image.pixels.size();
    for (const uint32_t* p = image.pixels.data(); p != end;) {
        const uint32_t* const next = endOfRun(p, end);
        if (!visit(*p & kRgbMask, size_t(next - p))) return false;
        p = next;
    }
    return true;
}

/// Numbers colours in order of appearance, through an open-addressed hash that is at most a quarter full.
class ColorNumbering {
public:
    ColorNumbering() { keys_.fill(kEmpty); }

    /// Nothing when the colour is new and the table is full.
    std::optional<uint8_t> indexOf(uint32_t rgb) {
        // `rgb` must have its top byte clear, or it could equal `kEmpty`. The shift keeps the top
        // 10 bits of the product, a slot from 0 to 1023.
        uint32_t slot = rgb * 0x9E3779B1u >> (32 - kSlotBits);
        for (; keys_[slot] != kEmpty; slot = (slot + 1) % kSlots) {
            if (keys_[slot] == rgb) return indices_[slot];
        }
        // Checked only after the search, so that colours already numbered are still found in a
        // full table. The 257th distinct colour is the first to be turned down.
        if (table_.count == ColorTable::kCapacity) return std::nullopt;
        keys_[slot] = rgb;
        indices_[slot] = uint8_t(table_.count);
        table_.colors[table_.count++] = rgb;
        return indices_[slot];
    }

    const ColorTable& table() const { return table_; }

private:
    static constexpr int kSlotBits = 10;
    static constexpr uint32_t kSlots = 1u << kSlotBits;
    static constexpr uint32_t kEmpty = 0xFFFFFFFF;

    std::array<uint32_t, kSlots> keys_;
    std::array<uint8_t, kSlots> indices_{};
    ColorTable table_;
};

/// Room for the indices of `image`.
IndexedImage blankLike(const Bitmap& image, bool hasTransparentEntry) {
    return {image.width, image.height, {}, hasTransparentEntry, std::vector<uint8_t>(image.pixels.size())};
}

bool indexExactly(const Bitmap& image, std::optional<uint32_t> colorKey, IndexedImage& result) {
    ColorNumbering numbering;
    // Numbering the key first gives it index 0, even if no pixel has that colour, and leaves 255
    // entries for the others.
    if (colorKey) numbering.indexOf(*colorKey & kRgbMask);
    uint8_t* out = result.indices.data();
    const bool fits = forEachRun(image, [&](uint32_t rgb, size_t length) {
        const std::optional<uint8_t> index = numbering.indexOf(rgb);
        // `out` moves along with the runs. If a colour does not fit, the indices stay partly
        // filled, and `mapToPalette` later overwrites them all.
        if (index) out = std::fill_n(out, length, *index);
        return index.has_value();
    });
    result.table = numbering.table();
    return fits;
}

uint32_t offsetColor(uint32_t color, int red, int green, int blue) {
    // Without the limit a channel could spill over: 250 + 20 becomes 255, not 270.
    const auto limit = [](int value) { return std::clamp(value, 0, 255); };
    return packColor(0, limit(redOf(color) + red), limit(greenOf(color) + green), limit(blueOf(color) + blue));
}

/// A colour table fitted to one image, and the three ways of mapping that image's pixels to it.
class OctreeQuantizer {
public:
    OctreeQuantizer(const Bitmap& image, int maxColors, std::optional<uint32_t> colorKey)
        : image_(image), colorKey_(colorKey), tree_(maxColors, colorKey ? 1 : 0) {
        forEachRun(image, [this](uint32_t rgb, size_t length) {
            // Key pixels are left out so that they neither use up an entry nor pull an average
            // towards the key.
            if (!isKey(rgb)) tree_.addColor(rgb, int64_t(length));
            return true;
        });
        table_ = tree_.fillPalette();
        // The tree numbers its entries from 1 and searches only those, so slot 0 is free for the
        // key, and a pixel of another colour is not mapped to it, even if dithering shifts it onto
        // the key colour.
        if (colorKey) table_.colors[0] = *colorKey;
    }

    void mapToPalette(Dither dither, IndexedImage& result) const {
        result.table = table_;
        switch (dither) {
            case Dither::Ordered: return mapOrdered(result.indices.data());
            case Dither::ErrorDiffusion: return mapDiffused(result.indices.data());
            default: return mapPlain(result.indices.data());
        }
    }

private:
    bool isKey(uint32_t pixel) const { return colorKey_ && ((pixel ^ *colorKey_) & kRgbMask) == 0; }

    void mapPlain(uint8_t* out) const {
        forEachRun(image_, [&](uint32_t rgb, size_t length) {
            // One lookup serves a whole run, which works because without dithering the index
            // depends on the colour alone.
            out = std::fill_n(out, length, uint8_t(isKey(rgb) ? 0 : tree_.mapColor(rgb)));
            return true;
        });
    }

    void mapOrdered(uint8_t* out) const {
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x) {
                const uint32_t pixel = image_.at(x, y);
                // The offset depends on the position, so equal neighbours may get different
                // entries and runs cannot be used. All three channels shift by the same amount.
                const int offset = orderedDitherOffset(x, y, kPaletteDitherStep);
                *out++ = uint8_t(isKey(pixel) ? 0 : tree_.mapColor(offsetColor(pixel, offset, offset, offset)));
            }
        }
    }

    void mapDiffused(uint8_t* out) const {
        ErrorDiffuser red(image_.width), green(image_.width), blue(image_.width);
        for (int y = 0; y < image_.height; ++y) {
            for (int x = 0; x < image_.width; ++x, ++out) {
                const uint32_t pixel = image_.at(x, y);
                if (isKey(pixel)) {
                    *out = 0;
                    // A key pixel neither takes up error nor spreads any; the loop header still
                    // advances `out`.
                    continue;
                }
                const uint32_t wanted = offsetColor(pixel, red.carried(x), green.carried(x), blue.carried(x));
                *out = uint8_t(tree_.mapColor(wanted));
                const uint32_t chosen = table_.colors[*out];
                // The error is measured from the limited colour, so what the limit cut off is
                // dropped. With red 250, 20 carried and an entry of 240, `wanted` is 255 and 15 is
                // spread, not 30.
                red.spread(x, redOf(wanted) - redOf(chosen));
                green.spread(x, greenOf(wanted) - greenOf(chosen));
                blue.spread(x, blueOf(wanted) - blueOf(chosen));
            }
            for (ErrorDiffuser* channel : {&red, &green, &blue}) channel->nextRow();
        }
    }

    const Bitmap& image_;
    std::optional<uint32_t> colorKey_;
    Octree tree_;
    ColorTable table_;
};

uint32_t toGrey(uint32_t pixel) {
    // The plain mean, rounded down: pure red gives 255 / 3 = 85.
    const int grey = (redOf(pixel) + greenOf(pixel) + blueOf(pixel)) / 3;
    return packColor(0, grey, grey, grey);
}

}  // namespace

std::optional<IndexedImage> makePalette(const Bitmap& image, const PaletteOptions& options) {
    IndexedImage result = blankLike(image, options.colorKey.has_value());
    if (indexExactly(image, options.colorKey, result)) return result;
    // A key leads to quantizing even without `force`; only an image with neither gets no result.
    if (!options.force && !options.colorKey) return std::nullopt;
    OctreeQuantizer(image, ColorTable::kCapacity, options.colorKey).mapToPalette(options.dither, result);
    return result;
}

int reduceImageColors(Bitmap& image, int maxColors, bool greyscale, Dither dither) {
    if (greyscale) std::transform(image.pixels.begin(), image.pixels.end(), image.pixels.begin(), toGrey);
    IndexedImage reduced = blankLike(image, false);
    // Without dithering, an image that has no more than the allowed number of colours keeps them,
    // as the tree then merges nothing. The quantizer reads `image` while mapping, so the pixels
    // are replaced only after all indices are known.
    OctreeQuantizer(image, std::clamp(maxColors, 2, ColorTable::kCapacity), std::nullopt).mapToPalette(dither, reduced);
    std::transform(reduced.indices.begin(), reduced.indices.end(), image.pixels.begin(),
                   [&](uint8_t index) { return reduced.table.colors[index]; });
    return reduced.table.count;
}

}  // namespace plotwerk
