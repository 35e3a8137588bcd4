/*
 * Packs a shading description into one int and turns such an int back into numbers a painter can
 * use. Intensities pass through a one-byte code on the way in and out, so what is read back is
 * rounded. The classifying functions tell the kinds of effect apart by their high bits, and their
 * answer has to come before a table is built, since the table writers decode whatever int they
 * get. Nothing is kept between calls: tables go into the caller's buffer.
 */
#include "draw/shading_effect.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "base/alignment.h"
#include "base/numeric.h"
#include "draw/brightness.h"

namespace plotwerk {
namespace {

constexpr int kBarLightingTag = 0x10000000;
constexpr int kOrientationMask = 0x60000000;
constexpr int kLyingBits = 0x20000000;
constexpr int kUprightBits = 0x40000000;
// Automatic sets both bits rather than none, so that a zero field can mean "not a cylinder".
constexpr int kAutoBits = 0x60000000;
constexpr int kShininessShift = 24;
constexpr int kMaxShininess = 32;

constexpr int kLastPosition = 256;

double intensityAt(int effect, int byteIndex) { return decodeIntensity(effect >> (8 * byteIndex) & 0xFF); }

struct PhongLighting {
    explicit PhongLighting(int effect)
        : ambient(intensityAt(effect, 0)),
          diffuse(intensityAt(effect, 1)),
          specular(intensityAt(effect, 2)),
          shininess((effect >> kShininessShift & (kMaxShininess - 1)) + 1) {}

    /// The brightness of a surface whose normal has the given cosine to the light, which stands at the viewer.
    double brightness(double cosine) const {
        constexpr double kHighlightCosine = 0.707;  // Beyond 45 degrees the reflection points away from the viewer.
        double result = ambient;
        if (cosine > 0) result += diffuse * cosine;
        // 2c² - 1 is the cosine of twice the angle, that between reflection and viewer. Without
        // the limit, an even shininess would turn its negative values into a highlight on surfaces
        // seen edge-on.
        if (cosine > kHighlightCosine) result += specular * std::pow(2 * cosine * cosine - 1, shininess);
        return result;
    }

    double ambient;
    double diffuse;
    double specular;
    int shininess;
};

/// Two steps for each pixel of the extent, at least 16, and divided down to fewer than 128.
int cylinderStepCount(double extent) {
    // An extent of 10 gives 20 steps, one of 100 gives 200 / 2 = 100. At most 127 steps come out,
    // whose 128 pairs just fill `kCylinderLightingTableSize`.
    const int64_t wanted = std::max<int64_t>(2 * static_cast<int64_t>(std::ceil(extent)), 16);
    return static_cast<int>(wanted / (wanted / 128 + 1));
}

}  // namespace

bool isFlatBorder(int effect) { return BorderEffect(effect).isFlat(); }

bool isGlassOrCylinderEffect(int effect) {
    return isCylinderEffect(effect) || BorderEffect(effect).glare() != Glare::kNone;
}

int encodeIntensity(double intensity) {
    // An intensity of 2 becomes 64 + 100 = 164, and decoding gives 128 / (228 - 164) = 2. However
    // large the intensity, the code stays within 228 and so within its byte.
    if (intensity > 1) return roundToInt(128 - 128 / intensity) + 100;
    return intensity > 0 ? roundToInt(100 * intensity) : 0;
}

double decodeIntensity(int code) { return code <= 100 ? code / 100.0 : 128 / std::max(228.0 - code, 0.1); }

int encodeBarLighting(double startBrightness, double endBrightness) {
    return kBarLightingTag | encodeIntensity(endBrightness) << 8 | encodeIntensity(startBrightness);
}

// Compares all four top bits because a shininess above 16 sets bit 28 in a cylinder too.
bool isBarLighting(int effect) { return effect >> 28 == kBarLightingTag >> 28; }

IntArray getBarLighting(int* out, int effect, double direction) {
    double start = intensityAt(effect, 0);
    double end = intensityAt(effect, 1);
    if (direction < 0) {
        start = (2 * start + end) / 3;
        // Uses the start just softened, which leaves each end a third of the way to the other: 1
        // and 0.4 become 0.8 and 0.6.
        end = (end + start) / 2;
    }
    const double scale = kUnitBrightness * std::fabs(direction);
    out[0] = 0;
    out[1] = roundToInt(end * scale);
    out[2] = kLastPosition;
    out[3] = roundToInt(start * scale);
    return IntArray(out, kBarLightingTableSize);
}

int cylinderEffect(int orientation, double ambient, double diffuse, double specular, int shininess) {
    // The clamp keeps shininess - 1 in five bits; a larger value would spill into the orientation.
    return encodeCylinderOrientation(orientation) | (std::clamp(shininess, 1, kMaxShininess) - 1) << kShininessShift |
           encodeIntensity(specular) << 16 | encodeIntensity(diffuse) << 8 | encodeIntensity(ambient);
}

int phongLighting(double ambient, double diffuse, double specular, int shininess) {
    return cylinderEffect(kAutoCylinder, ambient, diffuse, specular, shininess);
}

// The sign test matters: small negative border effects have both orientation bits set in two's
// complement.
bool isCylinderEffect(int effect) { return effect > 0 && (effect & kOrientationMask) != 0; }

int encodeCylinderOrientation(int orientation) {
    if (orientation == kBottomCenter || orientation == kTopCenter) return kUprightBits;
    if (orientation == kLeft || orientation == kRight) return kLyingBits;
    return kAutoBits;
}

int getCylinderOrientation(int effect) {
    if (effect < 0) return kAutoCylinder;
    const int bits = effect & kOrientationMask;
    return bits == kLyingBits ? kLyingCylinder : bits == kUprightBits ? kUprightCylinder : kAutoCylinder;
}

int setDefaultCylinderOrientation(int effect, int orientation) {
    if (!isCylinderEffect(effect) || getCylinderOrientation(effect) != kAutoCylinder) return effect;
    // The old bits must be cleared first, or automatic would stay automatic.
    return (effect & ~kOrientationMask) | encodeCylinderOrientation(orientation);
}

DoubleArray getPhongLighting(double* out, int effect) {
    const PhongLighting lighting(effect);
    out[0] = lighting.ambient;
    out[1] = lighting.diffuse;
    out[2] = lighting.specular;
    out[3] = lighting.shininess;
    return DoubleArray(out, 4);
}

IntArray getShearedCylinderLighting(int* out, int effect, int dx, int dy) {
    if (dx == 0 && dy == 0) return {};
    const double extent = std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy);
    const int steps = cylinderStepCount(extent);
    const PhongLighting lighting(effect);
    for (int i = 0; i <= steps; ++i) {
        // Runs from 1 at one rim through 0 on the axis to -1 at the other. With dy = 0 and dx > 0
        // the cosine is then 0, 1 and 0, brightest in the middle.
        const double across = 1 - i * (2.0 / steps);
        // Rounding can take `across` slightly past -1, where the root would be NaN.
        const double towardsViewer = std::sqrt(std::max(1 - across * across, 0.0));
        const double cosine = across * dy / extent + towardsViewer * dx / extent;
        out[2 * i] = kLastPosition * i / steps;
        out[2 * i + 1] = roundToInt(kUnitBrightness * lighting.brightness(cosine));
    }
    return IntArray(out, 2 * steps + 2);
}

}  // namespace plotwerk
