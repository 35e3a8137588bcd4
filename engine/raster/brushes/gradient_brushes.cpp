/*
 * Turns lists of (position, colour) pairs into brushes that colour a pixel by looking it up in a
 * table computed beforehand. The factories at the end pick the brush: linear and radial gradients
 * get a larger table when `needsPreciseTable` asks for one, while angle gradients have a single
 * size. Each constructor fills its table through `fillGradientTable`, so painting never walks the
 * stops. `getColor` then turns a pixel into a table position, by the steps of ramps.h or by
 * `atan2`, and holds the end colours or repeats the table beyond the ends.
 */
#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include "raster/brushes/brushes.h"
#include "raster/brushes/ramps.h"

namespace plotwerk {
namespace {

/// The position of the far end when the stops give none.
constexpr int kDefaultStopSpan = 256;
constexpr int kPreciseFractionBits = 16;

int lastPosition(std::span<const int> stops) { return stops.size() >= 2 ? stops[stops.size() - 2] : 0; }

/// Three or more stops on a fine scale would lose their places in a table of 256.
bool needsPreciseTable(std::span<const int> stops) {
    // Stops are flat pairs, so three of them take six ints. Stops at 0, 500 and 1000 pass; two
    // stops never do, however far apart.
    return stops.size() >= 5 && lastPosition(stops) > kDefaultStopSpan;
}

/// A fade to the transparent colour keeps the hue of the other end instead of darkening towards black.
Pixel mixStops(Pixel from, Pixel to, int64_t weight) {
    if (from == kTransparentPixel) from = withTransparency(to, 255);
    if (to == kTransparentPixel) to = withTransparency(from, 255);
    // Entries before the first stop or after the last come in with weights below 0 or above 256;
    // the clamp makes them hold that stop's colour.
    return normalizePixel(mixPixels(from, to, static_cast<uint32_t>(std::clamp<int64_t>(weight, 0, 256))));
}

/// Where in its share of the gradient a table entry takes its colour.
enum class Sampling { Start, Middle };

void fillGradientTable(std::span<Pixel> table, std::span<const int> stops, Sampling sampling) {
    if (stops.size() < 2) return std::fill(table.begin(), table.end(), kTransparentPixel);
    // The last stop lands on the table's end: with 256 entries and a last position of 100, a stop
    // at 50 starts at entry 128.
    const int stopSpan = lastPosition(stops) >= 1 ? lastPosition(stops) : kDefaultStopSpan;
    const double scale = static_cast<double>(table.size()) / stopSpan;
    const int bias = sampling == Sampling::Middle ? 128 : 0;

    StopCursor cursor(stops);
    int64_t start = roundToInt(cursor.fromPosition() * scale);
    int64_t end = roundToInt(cursor.toPosition() * scale);
    const auto advance = [&] {
        cursor.next();
        start = end;
        end = roundToInt(cursor.toPosition() * scale);
    };
    for (int i = 0; i < static_cast<int>(table.size()); ++i) {
        // With stops at 0, 128 and 256 in 256 entries, `Start` keeps entry 128 in the first
        // segment at weight 256, the pure second colour. `Middle` has already moved on and gives
        // it weight (0 + 128 + 64) / 128 = 1. `Middle` may pass several short segments at one
        // entry, `Start` one at most.
        if (sampling == Sampling::Middle) {
            while (end <= i && cursor.hasNext()) advance();
        } else if (end < i && cursor.hasNext()) {
            advance();
        }
        // Stops that round to the same entry would otherwise divide by zero below. Adding half the
        // length rounds the weight to the nearest.
        const int64_t length = std::max<int64_t>(1, end - start);
        const int64_t weight = ((i - start) * 256 + bias + length / 2) / length;
        table[i] = mixStops(colorBits(cursor.fromValue()), colorBits(cursor.toValue()), weight);
    }
}

std::vector<Pixel> preciseTable(int64_t size, std::span<const int> stops) {
    std::vector<Pixel> table(static_cast<size_t>(size));
    fillGradientTable(table, stops, Sampling::Middle);
    return table;
}

template <class Ramp>
class GradientBrush final : public ColorBrush {
public:
    GradientBrush(const Ramp& ramp, std::span<const int> stops, bool periodic) : ramp_(ramp), periodic_(periodic) {
        fillGradientTable(table_, stops, Sampling::Start);
        // Must come after the fill, since `table_` holds no defined colours before it.
        givesOnlyPlainColors_ = std::ranges::all_of(table_, isPlainPixel);
    }

    Pixel getColor(int x, int y, int) override { return table_[rampEntry(ramp_.positionAt(x, y), periodic_)]; }

    void fillSpan(int x, int y, std::span<Pixel> out, int depth) override {
        if (ramp_.isFlatAlongRows()) return std::fill(out.begin(), out.end(), getColor(x, y, depth));
        if constexpr (std::is_same_v<Ramp, LinearRamp>) {
            // Along a row the unshifted position grows by the same step at every pixel.
            int64_t position = ramp_.unshiftedAt(x, y);
            for (Pixel& pixel : out) {
                // The shift rounds towards minus infinity, as in `positionAt`, so a span gets the
                // same colours as `getColor` pixel by pixel.
                pixel = table_[rampEntry(position >> ramp_.fractionBits, periodic_)];
                position += ramp_.step.x;
            }
        } else {
            fillRadialSpan(int64_t{x} - ramp_.center.x, int64_t{y} - ramp_.center.y, out);
        }
    }

    bool givesOnlyPlainColors() const override { return givesOnlyPlainColors_; }

private:
    /// Fills `out` from the pixel (dx, dy) from the centre along its row. Where the rings are the same either side of
    /// the centre's column, the pixels left of it that mirror pixels of the span right of it are copied.
    void fillRadialSpan(int64_t dx, int64_t dy, std::span<Pixel> out) const {
        const auto fill = [&](int64_t from, int64_t to) {
            Pixel* pixel = out.data() + from;
            ramp_.steps.alongRow(dx + from, dy, static_cast<size_t>(to - from),
                                 [&](int64_t position) { *pixel++ = table_[rampEntry(position, periodic_)]; });
        };
        const auto size = static_cast<int64_t>(out.size());
        // Counts the span's pixels left of the centre, or 0 where dropped fractions make the two
        // sides differ. With dx = -6 and 8 pixels, `left` is 6 and `firstMirrored` is 5: 0 to 4
        // and 6 to 7 are computed, and 5 is copied from 7.
        const int64_t left = ramp_.steps.isSymmetric() ? std::clamp<int64_t>(-dx, 0, size) : 0;
        // Pixel i left of the centre mirrors pixel -2dx - i, which the span holds from this one on.
        const int64_t firstMirrored = std::clamp<int64_t>(-2 * dx - size + 1, 0, left);
        fill(0, firstMirrored);
        fill(left, size);
        // Runs last because it reads what the second fill wrote; each source lies right of the
        // centre, so never among the copies.
        for (int64_t i = firstMirrored; i < left; ++i) out[i] = out[-2 * dx - i];
    }

    Ramp ramp_;
    bool periodic_;
    std::array<Pixel, kRampSize> table_;
    bool givesOnlyPlainColors_ = false;
};

/// A linear gradient with a table entry for every pixel of its length.
class PreciseGradientBrush final : public PerPixelBrush<PreciseGradientBrush> {
public:
    // Reads `stops[1]` unchecked, so at least one pair is needed; `needsPreciseTable` ensures
    // that. The last colour's index skips an unpaired int at the end.
    PreciseGradientBrush(Point from, Point to, std::span<const int> stops, bool periodic, Size surface)
        : origin_(from),
          periodic_(periodic),
          firstColor_(colorBits(stops[1])),
          lastColor_(colorBits(stops[stops.size() / 2 * 2 - 1])) {
        const int64_t dx = int64_t{to.x} - from.x;
        const int64_t dy = int64_t{to.y} - from.y;
        const int64_t length = std::abs(dx) + std::abs(dy);
        // Along an axis there is one entry per pixel, otherwise two per pixel of |dx| + |dy|: from
        // (0, 0) to (300, 400) gives 1400. The step and the table below both depend on this size,
        // so it is set first.
        size_ = dx == 0 || dy == 0 ? std::clamp<int64_t>(length, 2, 16384) : std::clamp<int64_t>(2 * length, 256, 8192);
        step_ = fixedStep(growthAlong(static_cast<double>(dx), static_cast<double>(dy), static_cast<double>(size_)),
                          kPreciseFractionBits, from, surface);
        table_ = preciseTable(size_, stops);
    }

    Pixel getColor(int x, int y, int) override {
        // Half a unit makes the shift round to the nearest entry. It follows the step's own
        // fraction bits, as `fixedStep` may have raised them above 16.
        const int64_t half = int64_t{1} << (step_.fractionBits - 1);
        const int64_t entry =
            ((int64_t{x} - origin_.x) * step_.step.x + (int64_t{y} - origin_.y) * step_.step.y + half) >>
            step_.fractionBits;
        if (entry >= 0 && entry < size_) return table_[static_cast<size_t>(entry)];
        if (periodic_) return table_[static_cast<size_t>(floorMod(entry, size_))];
        // The stops' own colours are used here because the table's end entries are sampled
        // mid-entry and may already be blends.
        return entry < 0 ? firstColor_ : lastColor_;
    }

private:
    Point origin_;
    FixedStep step_;
    bool periodic_;
    Pixel firstColor_;
    Pixel lastColor_;
    int64_t size_;
    std::vector<Pixel> table_;
};

/// A radial gradient with two table entries for every pixel of its radius.
class PreciseRadialGradientBrush final : public PerPixelBrush<PreciseRadialGradientBrush> {
public:
    PreciseRadialGradientBrush(Point center, int rx, int ry, std::span<const int> stops, bool periodic, Size surface)
        : center_(center),
          periodic_(periodic),
          size_(std::clamp<int64_t>(int64_t{2} * std::max(rx, ry), 2, 8192)),
          steps_(RadialSteps::over(rx, ry, static_cast<double>(size_), kPreciseFractionBits, periodic ? size_ : 0,
                                   center, surface)),
          table_(preciseTable(size_, stops)) {}

    Pixel getColor(int x, int y, int) override {
        int64_t entry = steps_.positionAt(int64_t{x} - center_.x, int64_t{y} - center_.y);
        // A distance is never negative, so plain `%` is enough. With both radii 300 the table has
        // 600 entries, and a pixel 300 from the centre reaches 600: entry 0 when periodic, else
        // 599.
        if (entry >= size_) entry = periodic_ ? entry % size_ : size_ - 1;
        return table_[static_cast<size_t>(entry)];
    }

private:
    Point center_;
    bool periodic_;
    // Must stay declared before `steps_` and `table_`, whose initialisers read it.
    int64_t size_;
    RadialSteps steps_;
    std::vector<Pixel> table_;
};

/// Counts angles in thousandths of a degree.
class AngleGradientBrush final : public PerPixelBrush<AngleGradientBrush> {
public:
    AngleGradientBrush(PointF center, double startAngle, double endAngle, std::span<const int> stops)
        : center_(center),
          start_(roundToInt(std::fmod(std::min(startAngle, endAngle), 360) * 1000)),
          extent_(std::clamp(roundToInt(std::abs(endAngle - startAngle) * 1000), 1, kFullTurn)),
          step_((kSize << kPreciseFractionBits) / extent_) {
        fillGradientTable(table_, stops, Sampling::Middle);
        // The arc is always counted from the smaller angle, so a gradient given from 90 to 0
        // degrees needs its table turned round to start at 90.
        if (startAngle > endAngle) std::reverse(table_.begin(), table_.end());
    }

    Pixel getColor(int x, int y, int) override {
        constexpr double kUnitsPerRadian = 57295.77951308238;
        // Zero points towards smaller y and angles grow towards larger x, so a pixel level with
        // the centre on its right gives 90000.
        const int direction = roundToInt(std::atan2(x - center_.x, center_.y - y) * kUnitsPerRadian);
        const auto angle = static_cast<int>(floorMod(direction - start_, kFullTurn));
        // The product stays within 1000 << 16, which fits an int. At `angle == extent_` it can
        // reach entry 1000, hence the `min`.
        if (angle <= extent_) return table_[std::min(kSize - 1, angle * step_ >> kPreciseFractionBits)];
        // The gap outside the arc is split halfway, each half taking the nearer end's colour. For
        // an extent of 90000 the split is at 225000.
        return angle > extent_ / 2 + kFullTurn / 2 ? table_.front() : table_.back();
    }

private:
    static constexpr int kSize = 1000;
    static constexpr int kFullTurn = 360000;

    PointF center_;
    int start_;
    int extent_;
    int step_;
    std::array<Pixel, kSize> table_;
};

}  // namespace

BrushPtr makeLinearGradient(PointF from, PointF to, std::span<const int> stops, bool periodic, Size surface) {
    if (needsPreciseTable(stops)) {
        return std::make_unique<PreciseGradientBrush>(roundPoint(from), roundPoint(to), stops, periodic, surface);
    }
    return std::make_unique<GradientBrush<LinearRamp>>(LinearRamp::between(from, to, surface), stops, periodic);
}

BrushPtr makeRadialGradient(Point center, int rx, int ry, std::span<const int> stops, bool periodic, Size surface) {
    // `RadialSteps::over` divides by both radii.
    if (rx == 0) rx = 1;
    if (ry == 0) ry = 1;
    if (needsPreciseTable(stops))
        return std::make_unique<PreciseRadialGradientBrush>(center, rx, ry, stops, periodic, surface);
    return std::make_unique<GradientBrush<RadialRamp>>(
        RadialRamp::around(center, rx, ry, periodic ? RampEnds::Repeat : RampEnds::Hold, surface), stops, periodic);
}

BrushPtr makeAngleGradient(PointF center, double startAngle, double endAngle, std::span<const int> stops) {
    return std::make_unique<AngleGradientBrush>(center, startAngle, endAngle, stops);
}

}  // namespace plotwerk
