/*
 * Builds the colour scale of a colour axis and fits the ticks to it. The scale, `mapper_`, comes
 * either from `setColorScale` at once or from `layout`, which spreads the palette over the
 * finished ticks when there is none yet. Both read the palette and the out-of-range colours as
 * they are at that moment, so `setColorGradient` has to be called before them. Colour lookups in
 * bulk go through the same `mapper_` and leave their output alone until it exists.
 */
#include <algorithm>

#include "axis/color/color_axis_impl.h"

namespace plotwerk {
namespace {

constexpr int kBlueToRed[] = {0x0000C0, 0x0000FF, 0x0030FF, 0x0060FF, 0x0090FF, 0x00C0FF, 0x00FFFF, 0x30FFC0,
                              0x60FF90, 0x90FF60, 0xC0FF30, 0xFFFF00, 0xFFCC00, 0xFF8800, 0xFF5500, 0xFF0000};

/// Some callers write a colour without red as a 16-bit number, which arrives here with its sign extended.
int withoutSignExtension(int color) { return color >= INT16_MIN && color < kAutoColor ? color & 0xFFFF : color; }

}  // namespace

ColorAxis* ColorAxis::create(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    return new ColorAxisImpl(chart, drawArea, formatter);
}

ColorAxisImpl::ColorAxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter)
    : AxisImpl(chart, drawArea, formatter) {
    constexpr int kPixelsPerLevel = 50;
    setAutoScale(kNoValue, kNoValue, 0);
    // Makes `getExactCoor` take positions from `toScaleValue` and pass over any link.
    scale_.customMapping = true;
    painter_.noAxisLine = true;
    setWidth(15);
    setLabelGap(3);
    // With the default of 16 levels this gives 800 pixels. A later `setLevels` does not change the
    // length.
    setLength(levels_ * kPixelsPerLevel);
    setVisible(true);
}

IntArray ColorAxisImpl::palette() const { return gradientColors_.empty() ? IntArray(kBlueToRed) : gradientColors_; }

void ColorAxisImpl::setColorGradient(bool isContinuous, IntArray colors, int underflowColor, int overflowColor) {
    continuous_ = isContinuous;
    gradientColors_ = colors.toVector();
    // A colour written as the 16-bit number 0x80FF arrives as -32513 and becomes 0x80FF again if
    // it is below `kAutoColor`; values from there up stay as they are.
    std::ranges::transform(gradientColors_, gradientColors_.begin(), withoutSignExtension);
    outOfRange_ = {underflowColor, overflowColor};
}

void ColorAxisImpl::setColorScale(DoubleArray colorStops, int underflowColor, int overflowColor) {
    outOfRange_ = {underflowColor, overflowColor};
    if (colorStops.size() < 3) {
        // With no scale left, the next `layout` builds one over the ticks.
        mapper_.reset();
    } else {
        mapper_ = ColorMapper(colorStops, palette(), outOfRange_);
    }
}

void ColorAxisImpl::getColors(std::span<int> colors, DoubleArray values, int rowLength, bool transpose) const {
    if (!transpose) rowLength = values.size();  // A single row is its own transposition.
    if (!mapper_ || rowLength < 1) return;

    // An incomplete last row is dropped. Six values in rows of 3 make 2 rows, and value 4, in row
    // 1 and column 1, goes to colour 1 * 2 + 1 = 3. The entry of a missing value keeps what the
    // caller put there.
    const int rows = values.size() / rowLength;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < rowLength; ++column) {
            const double value = values[row * rowLength + column];
            if (!isNoValue(value)) colors[column * rows + row] = mapper_->colorOf(value);
        }
    }
}

void ColorAxisImpl::layout(double minValue, double maxValue) {
    // Read before `limitTicksToLevels` changes the density, because `shrinkToTicks` needs the
    // spacing that the labels ask for.
    const int spacing = scale_.tickDensity.major < 1 ? defaultTickSpacing() : scale_.tickDensity.major;
    limitTicksToLevels(spacing);
    // On an automatic scale the stops of the mapper become the ends and the ticks, so that labels
    // stand where the colours change.
    if (mapper_ && scale_.isAutomatic()) {
        const DoubleArray stops = mapper_->stops();
        setLinearScale2(stops.front(), stops.back(), {});
        publishTicks(stops, {});
    }
    AxisImpl::layout(minValue, maxValue);
    computeScale();
    if (compact_) shrinkToTicks(spacing);

    // This has to follow `computeScale`, since the visible ticks become the stops.
    if (!mapper_) {
        double* ticks = nullptr;
        char* minorFlags = nullptr;
        const int count = getVisibleTicks(&ticks, &minorFlags);
        mapper_ = ColorMapper::overTicks({ticks, count}, continuous_, palette(), outOfRange_);
    }
    laidOut_ = true;
}

/// Every tick, major or minor, begins a band of colour, so they all keep the length of one level apart.
void ColorAxisImpl::limitTicksToLevels(int spacing) {
    // With 800 pixels and 8 levels a level is 100 long. A spacing of 50 is then raised to 100, and
    // a minor spacing of 20 likewise. With 16 levels the level is 50, so the major spacing stays
    // and only the minor one is raised to 50.
    const int levelLength = length_ / (levels_ > 0 ? levels_ : kDefaultLevels);
    const int minorSpacing = scale_.tickDensity.minor;
    if (levelLength > spacing) {
        setTickDensity(levelLength, minorSpacing > 0 ? std::max(levelLength, minorSpacing) : -1);
    } else if (minorSpacing > 0 && minorSpacing < levelLength) {
        setTickDensity(spacing, levelLength);
    }
}

void ColorAxisImpl::shrinkToTicks(int spacing) {
    double* ticks = nullptr;
    char* minorFlags = nullptr;
    const int count = getVisibleTicks(&ticks, &minorFlags);
    const int64_t majorTicks = std::count(minorFlags, minorFlags + count, 0);
    // Five major ticks at a spacing of 50 give 4 * 50 = 200 pixels. Fewer than two ticks still get
    // one interval, so the length does not drop to zero.
    setLength(clampToInt(std::max<int64_t>(majorTicks - 1, 1) * spacing));
}

}  // namespace plotwerk
