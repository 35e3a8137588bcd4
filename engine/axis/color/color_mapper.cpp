#include "axis/color/color_mapper.h"

#include <cmath>
#include <cstdint>

namespace plotwerk {
namespace {

constexpr int kMaxContinuousTicks = 1024;

/// Into how many bands each interval between the stops of a smooth scale is cut.
int bandsPerInterval(int stopCount) { return std::max((stopCount + 1022) / (stopCount - 1), 2); }

/// The place of one of several things spread from 0 to 1; a single one lies in the middle.
double fractionOf(int index, int count) { return count > 1 ? static_cast<double>(index) / (count - 1) : 0.5; }

/// The colours with those that are `kAutoColor` taken from their place in the palette.
std::vector<int> filledFromPalette(IntArray colors, IntArray palette) {
    std::vector<int> filled = colors.toVector();
    for (int i = 0; i < colors.size(); ++i) {
        if (filled[i] == kAutoColor) filled[i] = ColorMapper::interpolateColor(palette, fractionOf(i, colors.size()));
    }
    return filled;
}

/// Combines two colours channel by channel.
template <class Mix>
uint32_t mixChannels(int from, int to, Mix mix) {
    uint32_t mixed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        mixed |= static_cast<uint32_t>(mix(colorBits(from) >> shift & 0xFF, colorBits(to) >> shift & 0xFF)) << shift;
    }
    return mixed;
}

/// A blend that has faded out altogether must lose its channels, or they would be read as a palette reference.
int asBlendOf(int from, int to, uint32_t mixed) {
    const bool fades = isPlainColor(from) && isPlainColor(to);
    return fades && !isPlainColor(toColor(mixed)) ? kTransparent : toColor(mixed);
}

}  // namespace

ColorMapper::ColorMapper(DoubleArray colorStops, IntArray palette, OutOfRangeColors outOfRange) {
    std::vector<int> colors;
    for (int i = 0; i < colorStops.size(); i += 2) stops_.push_back(colorStops[i]);
    for (int i = 1; i < colorStops.size(); i += 2) colors.push_back(colorFromDouble(nqv::round(colorStops[i])));
    if (stops_.front() > stops_.back()) {
        std::ranges::reverse(stops_);
        std::ranges::reverse(colors);
    }

    colors = filledFromPalette(colors, palette);
    if (colors.size() == stops_.size()) {
        addBlends(colors);
    } else {
        bounds_ = stops_;
        colors_ = colors;
    }
    close(outOfRange, colors_.front(), colors_.back());
}

/// The bands are centred on the points whose colours they have, so that each stop has exactly its own.
void ColorMapper::addBlends(IntArray stopColors) {
    const int bands = bandsPerInterval(countOf(stops_));
    bounds_.push_back(stops_.front());
    for (int i = 1; i < countOf(stops_); ++i) {
        const double width = (stops_[i] - stops_[i - 1]) / bands;
        const int from = stopColors[i - 1];
        const int to = stopColors[i];
        for (int band = 0; band < bands; ++band) {
            const uint32_t weight = (256 * band + bands / 2) / bands;
            const auto mix = [weight](uint32_t a, uint32_t b) { return (b * weight + a * (256 - weight) + 128) / 256; };
            colors_.push_back(asBlendOf(from, to, mixChannels(from, to, mix)));
            bounds_.push_back(stops_[i - 1] + (band + 0.5) * width);
        }
    }
    colors_.push_back(stopColors.back());
    bounds_.push_back(stops_.back());
}

ColorMapper ColorMapper::overTicks(DoubleArray ticks, bool continuous, IntArray palette, OutOfRangeColors outOfRange) {
    ColorMapper mapper;
    mapper.stops_ = ticks.empty() ? std::vector<double>{0} : ticks.toVector();

    const bool blends = continuous && ticks.size() >= 2 && ticks.size() <= kMaxContinuousTicks;
    const int bands = blends ? bandsPerInterval(ticks.size()) : 1;
    for (int i = 1; i < ticks.size(); ++i) {
        for (int band = 0; band < bands; ++band) {
            mapper.bounds_.push_back(ticks[i - 1] + band * (ticks[i] - ticks[i - 1]) / bands);
        }
    }
    mapper.colors_ = filledFromPalette(std::vector<int>(mapper.bounds_.size(), kAutoColor), palette);
    mapper.bounds_.push_back(mapper.stops_.back());
    mapper.close(outOfRange, palette.front(), palette.back());
    return mapper;
}

/// Adds the colours beyond both ends, and raises the last bound so that the top stop still lies within the scale.
void ColorMapper::close(OutOfRangeColors outOfRange, int firstColor, int lastColor) {
    double& top = bounds_.back();
    top = top == 0 ? 1e-300 : top + std::abs(top) / 1e12;
    colors_.insert(colors_.begin(), outOfRange.underflow == kAutoColor ? firstColor : outOfRange.underflow);
    colors_.push_back(outOfRange.overflow == kAutoColor ? lastColor : outOfRange.overflow);
}

std::optional<int> ColorMapper::sharedTransparency() const {
    const int first = colors_.front();
    const auto isLikeFirst = [first](int color) {
        return isPlainColor(color) && transparencyOf(colorBits(color)) == transparencyOf(colorBits(first));
    };
    if (!std::ranges::all_of(colors_, isLikeFirst)) return std::nullopt;
    return transparencyOf(colorBits(first));
}

int ColorMapper::interpolateColor(IntArray palette, double fraction) {
    const double position = (palette.size() - 1) * fraction;
    if (!(position > 0)) return palette.front();
    if (position >= palette.size() - 1) return palette.back();
    const int index = floorToInt(position);
    const double weight = position - index;
    if (weight == 0) return palette[index];

    // A colour fades toward transparency as itself, not by way of black.
    const int from = palette[index];
    const int to = palette[index + 1];
    const auto mix = [weight](uint32_t a, uint32_t b) { return a * (1 - weight) + b * weight + 0.5; };
    return asBlendOf(
        from, to,
        mixChannels(isTransparent(from) ? to | kTransparent : from, isTransparent(to) ? from | kTransparent : to, mix));
}

}  // namespace plotwerk
