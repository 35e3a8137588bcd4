#include "vector/shading.h"

#include <algorithm>
#include <cmath>

namespace plotwerk {

namespace {

bool isOpaque(int color) { return isPlainColor(color) && transparencyOf(colorBits(color)) == 0; }

template <class Recolor>
std::vector<int> recolored(std::span<const int> pixels, Recolor recolor) {
    std::vector<int> result(pixels.size());
    std::transform(pixels.begin(), pixels.end(), result.begin(), recolor);
    return result;
}

}  // namespace

bool isOpaqueGradient(std::span<const int> table) {
    if (table.size() < kStopSize) return false;
    for (size_t i = 1; i < table.size(); i += kStopSize) {
        if (!isOpaque(table[i])) return false;
    }
    return true;
}

/// Of the colours from `first` on, `step` apart.
std::optional<int> transparencyOfEvery(std::span<const int> colors, size_t first, size_t step) {
    if (colors.size() <= first) return std::nullopt;
    const int transparency = transparencyOf(colorBits(colors[first]));
    for (size_t i = first; i < colors.size(); i += step) {
        if (!isPlainColor(colors[i]) || transparencyOf(colorBits(colors[i])) != transparency) return std::nullopt;
    }
    return transparency;
}

std::optional<int> sharedTransparency(std::span<const int> table) { return transparencyOfEvery(table, 1, kStopSize); }

bool hasVaryingTransparency(std::span<const int> table) {
    for (size_t i = 1; i < table.size(); i += kStopSize) {
        if (!isPlainColor(table[i])) return false;
    }
    return table.size() >= kStopSize && !sharedTransparency(table);
}

std::optional<int> sharedPixelTransparency(std::span<const int> pixels) { return transparencyOfEvery(pixels, 0, 1); }

std::vector<int> withoutTransparency(std::span<const int> pixels) {
    return recolored(pixels, [](int pixel) { return withoutTransparency(pixel); });
}

std::vector<int> inWhite(std::span<const int> pixels) {
    return recolored(pixels, [](int pixel) { return inWhite(pixel); });
}

bool areOpaque(std::span<const int> pixels) { return std::all_of(pixels.begin(), pixels.end(), isOpaque); }

int brightnessOverlay(double factor) {
    const bool brightens = factor > 1;
    const int transparency = roundToInt(brightens ? 255 / factor : factor * 255);
    if (transparency >= kInvisible) return kTransparent;
    return toColor(static_cast<uint32_t>(transparency) << 24 | (brightens ? kWhite : kBlack));
}

namespace {

/// The overlay that a brightness in 1/1024 stands for, as the map channel × (1 − opacity) + premultiplied grey that
/// the raster interpolates between stops.
struct PremultipliedOverlay {
    double opacity;
    double gray;

    static PremultipliedOverlay of(int brightness) {
        const double factor = static_cast<double>(brightness) / kNeutralBrightness;
        const double opacity = overlayOpacity(factor);
        return {opacity, factor > 1 ? 255 * opacity : 0};
    }

    PremultipliedOverlay towards(const PremultipliedOverlay& other, double t) const {
        return {opacity + (other.opacity - opacity) * t, gray + (other.gray - gray) * t};
    }
    /// The grey before it is multiplied by the opacity, as a viewer takes it.
    double straightGray() const { return opacity > 0 ? std::clamp(gray / opacity, 0.0, 255.0) : 0; }
};

struct OverlaySpan {
    PremultipliedOverlay from, to;
    double fromT, toT;

    /// How far a viewer strays from the raster halfway along, in levels of a channel.
    double strayAtMiddle() const {
        const PremultipliedOverlay middle = from.towards(to, 0.5);
        const double viewerGray = (from.straightGray() + to.straightGray()) / 2 * middle.opacity;
        return std::abs(viewerGray - middle.gray);
    }
};

/// Halves a span until a viewer's blend along each piece stays within the tolerance, and collects the inner ends.
void splitOverlaySpan(const OverlaySpan& span, const PremultipliedOverlay& start, const PremultipliedOverlay& end,
                      int depth, std::vector<double>& cuts) {
    constexpr double kTolerance = 0.5;  // Levels.
    constexpr int kMaxDepth = 8;        // At most 255 points between two stops.
    if (depth >= kMaxDepth || span.strayAtMiddle() <= kTolerance) return;
    const double middleT = (span.fromT + span.toT) / 2;
    const PremultipliedOverlay middle = start.towards(end, middleT);
    splitOverlaySpan({span.from, middle, span.fromT, middleT}, start, end, depth + 1, cuts);
    cuts.push_back(middleT);
    splitOverlaySpan({middle, span.to, middleT, span.toT}, start, end, depth + 1, cuts);
}

}  // namespace

std::vector<OverlayPoint> overlayPointsBetween(double fromPosition, int fromBrightness, double toPosition,
                                               int toBrightness) {
    if ((fromBrightness > kNeutralBrightness) == (toBrightness > kNeutralBrightness) ||
        fromBrightness == kNeutralBrightness || toBrightness == kNeutralBrightness || !(toPosition > fromPosition)) {
        return {};
    }
    const PremultipliedOverlay start = PremultipliedOverlay::of(fromBrightness);
    const PremultipliedOverlay end = PremultipliedOverlay::of(toBrightness);
    std::vector<double> cuts;
    splitOverlaySpan({start, end, 0, 1}, start, end, 0, cuts);

    std::vector<OverlayPoint> points;
    for (const double t : cuts) {
        const PremultipliedOverlay overlay = start.towards(end, t);
        points.push_back({fromPosition + (toPosition - fromPosition) * t, overlay.straightGray(), overlay.opacity});
    }
    return points;
}

std::optional<BrightnessPlane> BrightnessPlane::through(const ShadedVertex& p0, const ShadedVertex& p1,
                                                        const ShadedVertex& p2) {
    // Twice the area, in square pixels: a sliver that thin shows nothing, and over its area the brightness would change
    // without bound.
    constexpr double kMinDoubleArea = 0.001;
    const ShadedVertex u{p1.x - p0.x, p1.y - p0.y, p1.brightness - p0.brightness};
    const ShadedVertex v{p2.x - p0.x, p2.y - p0.y, p2.brightness - p0.brightness};
    const double det = u.x * v.y - v.x * u.y;
    if (!std::isfinite(det) || std::abs(det) < kMinDoubleArea) return std::nullopt;

    const double dx = (v.y * u.brightness - u.y * v.brightness) / det;
    const double dy = (u.x * v.brightness - u.brightness * v.x) / det;
    return BrightnessPlane{dx, dy, p0.brightness - dx * p0.x - dy * p0.y};
}

bool BrightnessPlane::isLevel() const { return std::abs(dx) < 1e-9 && std::abs(dy) < 1e-9; }

AffineMap BrightnessPlane::ontoRamp() const {
    // The ramp takes 256 pixels for each unit of brightness, and maps count in 1/4096 pixel.
    constexpr double k = 256 * 4096;
    return {k * dx, k * dy, k * atOrigin, -k * dy, k * dx, 0};
}

int blendedColor(int from, int to, double share) {
    uint32_t color = 0;
    for (const int shift : {24, 16, 8, 0}) {
        const double a = colorBits(from) >> shift & 0xFF;
        const double b = colorBits(to) >> shift & 0xFF;
        color |= static_cast<uint32_t>(roundToInt(a + (b - a) * share)) << shift;
    }
    return toColor(color);
}

std::pair<int, int> fadedEnds(int from, int to) {
    if (isTransparent(to)) to = from | kTransparent;
    if (isTransparent(from)) from = to | kTransparent;
    return {from, to};
}

AngleGradientImage renderAngleGradient(double cx, double cy, double startAngle, double endAngle, double r1, double r2,
                                       std::span<const int> table) {
    // Pixels past each radius, so that where a viewer smooths the edge of the shape, or the centre is rounded to a
    // pixel, the shape still finds the gradient.
    constexpr double kMargin = 4;
    constexpr int kMaxRadius = 5590;  // 125 million pixels, as for images that are loaded.
    const int inner = std::max(truncToInt(std::min(r1, r2) - kMargin), 0);
    const int outer = std::max(ceilToInt(std::max(r1, r2) + kMargin), 0);
    if (outer > kMaxRadius) return {};

    Owned<DrawArea> surface(DrawArea::create());
    surface->setSize(2 * outer, 2 * outer, kTransparent);
    const int gradient =
        surface->angleGradientColor(outer, outer, startAngle, endAngle, r1, r2, {table.data(), countOf(table)});
    surface->ring(outer, outer, inner, inner, outer, outer, kTransparent, gradient);
    return {std::move(surface), {truncToInt(nqv::round(cx) - outer), truncToInt(nqv::round(cy) - outer)}};
}

}  // namespace plotwerk
