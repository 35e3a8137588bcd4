/*
 * Keeps partly covered pixels apart until painting is done, so that shapes sharing an edge blend
 * without seams. Such a pixel holds a marker with the index of a record: first one with two
 * colours and a mask, later, if masks overlap in part, one with a colour for each sample. Each
 * record belongs to one marker, and a released index is used again. `commitTouchedRows` finally
 * replaces the markers by average colours and empties the pools.
 */
#include "raster/super_pixels.h"

#include <bit>
#include <cstdlib>

namespace plotwerk {
namespace {

// A marker is nine set bits, one bit for the kind of record, and the record's index.
constexpr Pixel kSamplesKind = 1u << 22;
// The 22 bits below the kind bit, which allows 4194304 records in each pool.
constexpr uint32_t kIndexMask = kSamplesKind - 1;

constexpr Pixel twoColorsMarker(uint32_t index) { return kFirstSpecialPixel | index; }
constexpr Pixel samplesMarker(uint32_t index) { return kFirstSpecialPixel | kSamplesKind | index; }
constexpr bool hasSamples(Pixel marker) { return (marker & kSamplesKind) != 0; }
constexpr uint32_t indexOf(Pixel marker) { return marker & kIndexMask; }

/// Colours this close are mixed into one, which spares most pixels of a smoothly shaded mesh the sixteen samples.
bool areClose(Pixel a, Pixel b) {
    constexpr int kTolerance = 10;
    const auto near = [](int u, int v) { return std::abs(u - v) <= kTolerance; };
    return near(transparencyOf(a), transparencyOf(b)) && near(redOf(a), redOf(b)) && near(greenOf(a), greenOf(b)) &&
           near(blueOf(a), blueOf(b));
}

/// The average of a pixel that shows `cover` on the samples of `mask` and `base` on the others.
Pixel average(Pixel base, Pixel cover, SampleMask mask) {
    // The weight of `cover` is out of 256: 4 samples of 16 give 64.
    return normalizePixel(mixPixels(base, cover, std::popcount(mask) * (256 / kSamplesPerPixel)));
}

Pixel average(const std::array<Pixel, kSamplesPerPixel>& samples) {
    // Adds two channels at a time, each in a 16-bit lane. Sixteen bytes and the starting 8 come to
    // at most 4088, so no lane spills into the next. The 8 rounds the division by 16: eight
    // samples of 255 and eight of 0 give 2048 / 16 = 128.
    constexpr uint32_t kLanes = 0x00FF00FF;
    uint32_t redBlue = 0x00080008;
    uint32_t others = 0x00080008;
    for (const Pixel sample : samples) {
        redBlue += sample & kLanes;
        others += sample >> 8 & kLanes;
    }
    return normalizePixel((redBlue >> 4 & kLanes) | (others << 4 & ~kLanes));
}

}  // namespace

template <class Record>
bool SuperPixels::Pool<Record>::isFull() const {
    // Records are never added past the largest index a marker can hold, but a freed one still
    // makes room.
    return freeIndices.empty() && records.size() > kIndexMask;
}

template <class Record>
uint32_t SuperPixels::Pool<Record>::add(const Record& record) {
    if (freeIndices.empty()) {
        records.push_back(record);
        return static_cast<uint32_t>(records.size() - 1);
    }
    const uint32_t index = freeIndices.back();
    freeIndices.pop_back();
    records[index] = record;
    return index;
}

void SuperPixels::cover(Pixel& pixel, Pixel color, SampleMask samples) {
    if (!isMarker(pixel)) return coverColor(pixel, color, samples);
    if (!hasSamples(pixel)) {
        if (coverTwoColors(pixel, color, samples)) return;
        if (samples_.isFull()) {
            // Without room for samples the pixel is flattened to its average and covered afresh.
            // Resolving has just freed a two-colour record, so `coverColor` is sure to find one.
            pixel = resolve(pixel);
            return coverColor(pixel, color, samples);
        }
        expand(pixel);
    }
    Samples& record = samples_.records[indexOf(pixel)];
    // `rest & (rest - 1)` clears the lowest set bit, so a mask of 0110 visits samples 1 and 2.
    for (SampleMask rest = samples; rest != 0; rest &= rest - 1) {
        Pixel& sample = record[std::countr_zero(rest)];
        sample = blendColors(color, sample);
    }
}

/// When the markers have run out the pixel is mixed at once, at the price of a faint seam.
void SuperPixels::coverColor(Pixel& pixel, Pixel color, SampleMask samples) {
    // The record keeps both the old colour and the blended one, as the samples outside the mask
    // still show the old.
    const Pixel covered = blendColors(color, pixel);
    pixel = twoColors_.isFull() ? average(pixel, covered, samples)
                                : twoColorsMarker(twoColors_.add({pixel, covered, samples}));
}

/// Returns false when two colours cannot describe the result.
bool SuperPixels::coverTwoColors(Pixel& marker, Pixel color, SampleMask samples) {
    TwoColors& record = twoColors_.records[indexOf(marker)];
    // The same samples again: only their colour changes.
    if (samples == record.coverMask) {
        record.cover = blendColors(color, record.cover);
        return true;
    }
    // With a partial overlap some samples would need a third colour.
    if ((samples & record.coverMask) != 0) return false;

    const Pixel added = blendColors(color, record.base);
    const bool close = areClose(added, record.cover);
    // The two masks fill the pixel, so the old base shows nowhere. Close colours are averaged and
    // the record is given up; otherwise the earlier cover becomes the base and the new colour the
    // cover.
    if ((samples | record.coverMask) == kAllSamples) {
        if (close) {
            release(marker);
            marker = average(added, record.cover, record.coverMask);
        } else {
            record = {record.cover, added, samples};
        }
        return true;
    }
    if (!close) return false;
    // Merges two close colours by the samples each one has. With 6 samples covered and 2 new, the
    // earlier cover weighs 192 of 256.
    const int covered = std::popcount(record.coverMask);
    record.cover = normalizePixel(mixPixels(added, record.cover, 256 * covered / (covered + std::popcount(samples))));
    record.coverMask |= samples;
    return true;
}

/// Exchanges a two-colour record for one with sixteen samples.
void SuperPixels::expand(Pixel& marker) {
    // The caller has made sure that there is room for the samples. The reference stays valid while
    // they are added, since they go to the other pool.
    const TwoColors& record = twoColors_.records[indexOf(marker)];
    Samples samples;
    for (int i = 0; i < kSamplesPerPixel; ++i) samples[i] = (record.coverMask >> i & 1) ? record.cover : record.base;
    const uint32_t index = samples_.add(samples);
    release(marker);
    marker = samplesMarker(index);
}

void SuperPixels::coverAll(Pixel& marker, Pixel color) {
    // An opaque colour hides all that the record describes, so the marker gives way to the plain
    // colour.
    if (isOpaquePixel(color)) {
        release(marker);
        marker = color;
    } else if (hasSamples(marker)) {
        for (Pixel& sample : samples_.records[indexOf(marker)]) sample = blendColors(color, sample);
    } else {
        TwoColors& record = twoColors_.records[indexOf(marker)];
        // Both colours lie under the new one, so both are blended and the mask stays as it is.
        record.base = blendColors(color, record.base);
        record.cover = blendColors(color, record.cover);
    }
}

Pixel SuperPixels::colorOf(Pixel marker) const {
    if (hasSamples(marker)) return average(samples_.records[indexOf(marker)]);
    const TwoColors& record = twoColors_.records[indexOf(marker)];
    return average(record.base, record.cover, record.coverMask);
}

Pixel SuperPixels::resolve(Pixel marker) {
    // Releasing only lists the index as free, so the colour can still be read afterwards.
    release(marker);
    return colorOf(marker);
}

/// The record stays readable until the next one is added.
void SuperPixels::release(Pixel marker) {
    (hasSamples(marker) ? samples_.freeIndices : twoColors_.freeIndices).push_back(indexOf(marker));
}

void SuperPixels::commitTouchedRows(Bitmap& bitmap) {
    // The end is the start of the row after the last touched one. There must be a touched row, and
    // all markers must lie within the range: once the pools are cleared, a marker left over would
    // refer to no record.
    for (Pixel *pixel = bitmap.row(top_), *end = bitmap.row(bottom_ + 1); pixel != end; ++pixel) {
        if (isMarker(*pixel)) *pixel = colorOf(*pixel);
    }
    twoColors_.clear();
    samples_.clear();
    top_ = INT_MAX;
    bottom_ = -1;
}

}  // namespace plotwerk
