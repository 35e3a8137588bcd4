// Brushes that change another colour: lighting, brightness, texture and transformation.

#include <array>

#include "draw/brightness.h"
#include "raster/brushes/brushes.h"
#include "raster/brushes/ramps.h"

namespace plotwerk {
namespace {

/// Applies `change` to red, green and blue, limits them to a byte and keeps the transparency.
template <class Change>
Pixel changeChannels(Pixel color, Change change) {
    const auto channel = [&](int value) { return static_cast<uint32_t>(std::clamp(change(value), 0, 255)); };
    return packColor(transparencyOf(color), channel(redOf(color)), channel(greenOf(color)), channel(blueOf(color)));
}

/// Shows the base colour after `Effect`, a function from a plain colour and its pixel to a plain colour.
template <class Effect>
class EffectBrush final : public ColorBrush {
public:
    EffectBrush(BaseColor base, const Effect& effect) : base_(base), effect_(effect) {}

    Pixel getColor(int x, int y, int depth) override { return effect_(base_.paint(depth).at(x, y), x, y); }

    void fillSpan(int x, int y, std::span<Pixel> out, int depth) override {
        base_.paint(depth).fillSpan(x, y, out);
        for (Pixel& pixel : out) pixel = effect_(pixel, x++, y);
    }

private:
    BaseColor base_;
    Effect effect_;
};

template <class Effect>
BrushPtr makeEffectBrush(BaseColor base, const Effect& effect) {
    return std::make_unique<EffectBrush<Effect>>(base, effect);
}

/// A brightness as the map channel × mult / 1024 + add, which unlike the brightness itself can be interpolated.
struct Light {
    int mult = kUnitBrightness;
    int add = 0;

    static Light of(int brightness) {
        if (brightness <= kUnitBrightness) return {brightness, 0};
        return {kUnitBrightness * kUnitBrightness / brightness, 255 - 255 * kUnitBrightness / brightness};
    }
};

/// The rounded value `offset` steps along a line that goes from `from` to `to` in `length` steps.
int interpolateLight(int from, int to, int64_t offset, int64_t length) {
    constexpr int kLimit = 1 << 22;  // Far beyond black and white, and small enough to multiply by a channel.
    const int64_t sum =
        std::clamp(from, -kLimit, kLimit) * (length - offset) + std::clamp(to, -kLimit, kLimit) * offset;
    return static_cast<int>(std::clamp<int64_t>((sum + length / 2) / length, -kLimit, kLimit));
}

std::array<Light, kRampSize> lightingTable(std::span<const int> stops) {
    std::array<Light, kRampSize> table;
    if (stops.size() < 2) return table;
    StopCursor cursor(stops);
    for (int i = 0; i < kRampSize; ++i) {
        if (i > cursor.toPosition() && cursor.hasNext()) cursor.next();
        const int64_t length = std::max<int64_t>(1, int64_t{cursor.toPosition()} - cursor.fromPosition());
        const int64_t offset = int64_t{i} - cursor.fromPosition();
        const Light from = Light::of(cursor.fromValue());
        const Light to = Light::of(cursor.toValue());
        table[i] = {interpolateLight(from.mult, to.mult, offset, length),
                    interpolateLight(from.add, to.add, offset, length)};
    }
    return table;
}

template <class Ramp>
BrushPtr makeLighting(BaseColor base, std::span<const int> stops, const Ramp& ramp) {
    return makeEffectBrush(base, [ramp, table = lightingTable(stops)](Pixel color, int x, int y) {
        if (isInvisiblePixel(color)) return color;
        const Light light = table[rampEntry(ramp.positionAt(x, y), false)];
        return changeChannels(color, [light](int channel) { return (channel * light.mult >> 10) + light.add; });
    });
}

/// White noise summed over a window that slides along the row, which draws it out into streaks.
class StreakNoise {
public:
    static constexpr int kWindow = 100;
    static constexpr uint32_t kMean = kWindow * 0x8000;

    /// The sum over the window that ends at (x, y). It is quickest near the pixel that was asked for last.
    uint32_t sumAt(int x, int y) {
        if (!started_ || y != y_ || std::abs(x - x_) >= kWindow / 2) {
            started_ = true;
            x_ = x;
            y_ = y;
            sum_ = 0;
            for (int i = 0; i < kWindow; ++i) sum_ += noise(x_ - i);
        }
        for (; x_ < x; ++x_) sum_ += noise(x_ + 1) - noise(x_ + 1 - kWindow);
        for (; x_ > x; --x_) sum_ += noise(x_ - kWindow) - noise(x_);
        return sum_;
    }

private:
    uint32_t noise(int64_t x) const {
        uint32_t hash = (static_cast<uint32_t>(y_) << 16) + static_cast<uint32_t>(x);
        hash = (hash << 15) + ~hash;
        hash = (hash ^ hash >> 12) * 5;
        hash = (hash ^ hash >> 4) * 2057;
        return (hash ^ hash >> 16) & 0xFFFF;
    }

    bool started_ = false;
    int64_t x_ = 0;
    int y_ = 0;
    uint32_t sum_ = 0;
};

class TransformedBrush final : public ColorBrush {
public:
    TransformedBrush(BaseColor base, const AffineMap& map)
        : base_(base), toX_(map.a, map.b, map.c), toY_(map.d, map.e, map.f) {}

    Pixel getColor(int x, int y, int depth) override { return base_.paint(depth).at(toX_(x, y), toY_(x, y)); }

    void fillSpan(int x, int y, std::span<Pixel> out, int depth) override {
        const Paint base = base_.paint(depth);
        for (Pixel& pixel : out) {
            pixel = base.at(toX_(x, y), toY_(x, y));
            ++x;
        }
    }

private:
    /// One row of the map. Its terms are unsigned so that absurd coefficients wrap instead of overflowing.
    class Coordinate {
    public:
        Coordinate(double perX, double perY, double offset)
            : perX_(whole(perX)), perY_(whole(perY)), offset_(whole(offset)) {}

        int operator()(int x, int y) const {
            const uint64_t sum = perX_ * static_cast<uint64_t>(x) + perY_ * static_cast<uint64_t>(y) + offset_;
            return clampToInt(static_cast<int64_t>(sum) >> kRampFractionBits);
        }

    private:
        static uint64_t whole(double value) { return static_cast<uint64_t>(truncToInt64(nqv::round(value))); }

        uint64_t perX_, perY_, offset_;
    };

    BaseColor base_;
    Coordinate toX_;
    Coordinate toY_;
};

}  // namespace

BrushPtr makeAngledLighting(BaseColor base, std::span<const int> stops, PointF origin, double angle, double stepLength,
                            Size surface) {
    const double length = stepLength > 0 ? stepLength : 1;
    const double radians = toRadians(angle);
    const Point start = roundPoint(origin);
    const FixedStep fixed =
        fixedStep({std::sin(radians) / length, std::cos(radians) / length}, kRampFractionBits, start, surface);
    return makeLighting(base, stops, LinearRamp{start, fixed.step, fixed.fractionBits});
}

BrushPtr makeLinearLighting(BaseColor base, std::span<const int> stops, PointF from, PointF to, Size surface) {
    return makeLighting(base, stops, LinearRamp::between(from, to, surface));
}

BrushPtr makeRadialLighting(BaseColor base, std::span<const int> stops, Point center, int rx, int ry, Size surface) {
    return makeLighting(base, stops,
                        RadialRamp::around(center, std::max(rx, 1), std::max(ry, 1), RampEnds::Hold, surface));
}

BrushPtr makeBrightnessBrush(BaseColor base, int factor) {
    return makeEffectBrush(base, [factor](Pixel color, int, int) { return scaleBrightness(color, factor); });
}

BrushPtr makeTextureBrush(BaseColor base, int strength) {
    return makeEffectBrush(base, [strength, noise = StreakNoise()](Pixel color, int x, int y) mutable {
        if (isInvisiblePixel(color)) return kTransparentPixel;
        // The product wraps at 32 bits, which only very strong textures reach.
        const uint32_t product = (noise.sumAt(x, y) - StreakNoise::kMean) * static_cast<uint32_t>(strength);
        const int delta = static_cast<int32_t>(product) >> 20;
        return changeChannels(color, [delta](int channel) { return channel + delta; });
    });
}

BrushPtr makeTransformedBrush(BaseColor base, const AffineMap& map) {
    return std::make_unique<TransformedBrush>(base, map);
}

}  // namespace plotwerk
