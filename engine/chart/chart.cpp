/*
 * Packs shading effects, colours and label filters into single integers, converts calendar times,
 * and finds positions among sorted values. The functions keep no state of their own; font tests
 * and the output cache are passed on to `DrawArea`. Thickness, glare and margin are limited before
 * they are packed, so that a large argument cannot spill into a neighbouring field.
 */
#include "chart/chart.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "base/color.h"
#include "base/date_time.h"
#include "base/metal_code.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"

namespace plotwerk {
namespace {

LightSide lightSideOf(int direction) {
    switch (direction) {
        case kLeft: return LightSide::kLeft;
        case kBottom: return LightSide::kBottom;
        case kRight: return LightSide::kRight;
        default: return LightSide::kTop;
    }
}

// Takes 64 bits so that callers can add to an `int` or negate the smallest one without overflow.
// Only the upper end is limited; callers pass values that are not negative.
int limitedThickness(int64_t thickness) {
    return static_cast<int>(std::min<int64_t>(thickness, BorderEffect::kThicknessMask));
}

int packMetal(uint32_t baseColor, int angle) {
    // Angles half a turn apart count as the same direction, and adding 22 rounds to the nearest
    // step of 45: 60 gives 82 / 45 = 1, 90 gives 2, and -45 becomes 135 and gives 3.
    const auto direction = static_cast<uint32_t>((floorMod(angle, 180) + 22) / 45);
    return MetalCode::pack(baseColor, direction);
}

// The 16 levels lie 17 apart, as 15 * 17 = 255. Adding 8 rounds to the nearest: 100 gives 6, and
// 255 gives 15.
uint32_t toFourBits(int channel) { return static_cast<uint32_t>((channel + 8) / 17); }

}  // namespace

int Chart::getVersion() { return 0x6000000; }
const char* Chart::getDescription() { return "Korvane"; }
const char* Chart::getCopyright() { return "Copyright (c) the Plotwerk authors"; }

// ---- Packed codes ----

int Chart::glassEffect(int glareSize, int glareDirection, int raisedEffect) {
    constexpr int kGlassRim = BorderEffect::kRelativeThickness | BorderEffect::kSoftProfile | BorderEffect::kNoTopEdge |
                              BorderEffect::kDarkLeftEdge;
    constexpr int kMaxPercentage = 50;
    // One field holds both units: 0 to 50 is a percentage, anything above is pixels plus 50. So 5
    // pixels become 55, -4 becomes 4, and -80 is held at 50.
    const int thickness = raisedEffect > 0 ? limitedThickness(int64_t{raisedEffect} + kMaxPercentage)
                                           : -std::max(raisedEffect, -kMaxPercentage);
    const int glare = std::clamp(glareSize, 0, static_cast<int>(Glare::kNormalBand));
    return kGlassRim | thickness | glare << BorderEffect::kGlareShift |
           static_cast<int>(lightSideOf(glareDirection)) << BorderEffect::kLightSideShift;
}

int Chart::softLighting(int direction, int raisedEffect) {
    // Unknown directions must become `kTop` before the reflection, since the default in
    // `lightSideOf` sees only the reflected side.
    const bool isKnown = direction == kLeft || direction == kBottom || direction == kRight;
    return glassEffect(static_cast<int>(Glare::kGradient), reflectAlignment(isKnown ? direction : kTop), raisedEffect);
}

int Chart::flatBorder(int thickness) {
    const int code = BorderEffect::kFlat | limitedThickness(std::abs(int64_t{thickness}));
    // The sign of the whole code tells an outer border from an inner one, so the fields have to be
    // read from its absolute value.
    return thickness < 0 ? -code : code;
}

int Chart::barLighting(double startBrightness, double endBrightness) {
    return encodeBarLighting(startBrightness, endBrightness);
}

int Chart::metalColor(int color, int angle) {
    uint32_t bits = colorBits(color);
    // Only the index is packed here, not the colour that it stands for.
    if (isDynamicColor(color)) return packMetal(MetalCode::kOfDynamicColor | (bits & MetalCode::kIndexMask), angle);
    if (color == kAutoColor) return kTransparent;
    if (isPaletteColor(color)) {
        // The upper half of the palette's range holds no entries: there the index is itself a plain colour.
        bits &= kColorIndexMask;
        if (bits < 0x8000) return packMetal(MetalCode::kOfPaletteColor | (bits & MetalCode::kIndexMask), angle);
    }

    const uint32_t transparency = toFourBits(transparencyOf(bits));
    // Transparencies from 247 up round to 15 and give plain `kTransparent`. Otherwise the channels
    // fill four bits each: opaque 0x336699 becomes 0x0369.
    if (transparency == 0xF) return kTransparent;
    return packMetal(
        transparency << 12 | toFourBits(redOf(bits)) << 8 | toFourBits(greenOf(bits)) << 4 | toFourBits(blueOf(bits)),
        angle);
}

int Chart::encodeFilter(int tag, int step, double margin) {
    // Clamping keeps the scaled margin within its 12 bits: 0.2 gives 819, and anything from 1 up
    // gives 4095. Only the low 16 bits of `step` survive.
    return packFilter(tag, roundToInt(std::clamp(margin, 0.0, 1.0) * kFilterMarginScale), step);
}

// ---- Times and searching ----

double Chart::chartTime(int year, int month, int day, int hour, int minute, int second) {
    return static_cast<double>(nqv::DateTime(year, month, day, hour, minute, second).getTime());
}

double Chart::chartTime2(int unixTime) {
    const std::time_t time = std::max(unixTime, 0);
    std::tm local{};
    localtime_r(&time, &local);
    // `tm_year` counts from 1900 and `tm_mon` from 0, hence the two corrections.
    return chartTime(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
}

int Chart::getChartYMD(double time) { return nqv::DateTime::getYMD(truncToInt64(time)); }
int Chart::getChartWeekDay(double time) { return nqv::DateTime::getWeekDay(truncToInt64(time)); }

double Chart::bSearch(DoubleArray values, double value) {
    const auto index = static_cast<int>(std::lower_bound(values.begin(), values.end(), value) - values.begin());
    // This test comes before any element is read. It yields the last index for a value above all
    // others, and -1 for an empty list.
    if (index == values.size()) return index - 1;
    if (index == 0 || values[index] == value) return index;
    // Here the value lies strictly between two neighbours, so the divisor is not zero. Among 10,
    // 20 and 40, the value 25 gives 2 - 15 / 20 = 1.25.
    return index - (values[index] - value) / (values[index] - values[index - 1]);
}

// ---- Fonts and the output cache ----

bool Chart::testFont(const char* font, int fontIndex, double fontHeight, double fontWidth, double angle, char* report) {
    return DrawArea::testFont(font, fontIndex, fontHeight, fontWidth, angle, report);
}

const char* Chart::listCache() { return DrawArea::listCache(); }
void Chart::deRefCache(const char* name, int seconds) { DrawArea::deRefCache(name, seconds); }

void Chart::getCache(const char* name, const char** data, int* length) {
    handOut(DrawArea::getCache(name), data, length);
}

}  // namespace plotwerk
