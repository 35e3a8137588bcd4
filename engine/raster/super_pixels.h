#pragma once

#include <array>
#include <climits>
#include <cstdint>
#include <vector>

#include "raster/bitmap.h"

namespace plotwerk {

/// One bit for each of a pixel's 4 × 4 samples.
using SampleMask = uint32_t;
inline constexpr int kSamplesPerPixel = 16;
inline constexpr SampleMask kAllSamples = 0xFFFF;

/// Remembers which samples of a partly covered pixel show which colour, so that triangles that share an edge cover it
/// together and no background shines through between them.
///
/// Such a pixel holds a marker, a value that is not plain, in place of a colour. The marker names a record here.
/// Nothing else that is not plain may ever be stored in a canvas.
class SuperPixels {
public:
    static bool isMarker(Pixel p) { return !isPlainPixel(p); }

    /// Must be told of the rows in which `cover` is used, so that `commit` need not search the others.
    void touchRows(int top, int bottom) {
        top_ = std::min(top_, top);
        bottom_ = std::max(bottom_, bottom);
    }
    /// Lays `color` over some, but not all, of the samples of `pixel`, which may be a colour or a marker.
    void cover(Pixel& pixel, Pixel color, SampleMask samples);
    /// Lays `color` over every sample of a marker. An opaque colour replaces the marker.
    void coverAll(Pixel& marker, Pixel color);
    /// Frees the marker's record and gives the average of its samples.
    Pixel resolve(Pixel marker);
    /// Turns every marker of `bitmap` into a colour.
    void commit(Bitmap& bitmap) {
        if (top_ <= bottom_) commitTouchedRows(bitmap);
    }

private:
    /// The common case of one edge through the pixel.
    struct TwoColors {
        Pixel base;
        Pixel cover;
        SampleMask coverMask;  ///< The samples that show `cover`.
    };
    using Samples = std::array<Pixel, kSamplesPerPixel>;

    /// The records of one kind, with the indices that are free for reuse.
    template <class Record>
    struct Pool {
        std::vector<Record> records;
        std::vector<uint32_t> freeIndices;

        bool isFull() const;
        uint32_t add(const Record& record);
        void clear() {
            records.clear();
            freeIndices.clear();
        }
    };

    void coverColor(Pixel& pixel, Pixel color, SampleMask samples);
    bool coverTwoColors(Pixel& marker, Pixel color, SampleMask samples);
    void expand(Pixel& marker);
    Pixel colorOf(Pixel marker) const;
    void release(Pixel marker);
    void commitTouchedRows(Bitmap& bitmap);

    Pool<TwoColors> twoColors_;
    Pool<Samples> samples_;
    int top_ = INT_MAX;
    int bottom_ = -1;
};

}  // namespace plotwerk
