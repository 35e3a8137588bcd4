/*
 * Paints the cap of the hub as a back disc and a front disc, in separate calls so that pointers
 * can go between them. With shading, radii come from ratios of the dial's radius and colours may
 * become gradients. Without it, only the front is painted, at a fixed radius in pixels.
 */
#include "charts/meter/angular/dial_cap.h"

#include <algorithm>

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// A thin edge just outside the disc.
constexpr int kPlainEdgeWidth = -1;
constexpr int kFullBrightness = 1024;

int maxLengthIn(Size chart) { return std::max(clampToInt(10 * (int64_t{chart.width} + chart.height)), 1); }

/// 0 for no disc.
int discRadius(const MeterDial& dial, double ratio, Size chartSize) {
    // A ratio of 0.15 on a radius of 100 gives 15. However small, a positive ratio leaves at least
    // 1 pixel.
    return ratio > 0 ? std::clamp(roundToInt(dial.radius * ratio), 1, maxLengthIn(chartSize)) : 0;
}

/// The colour of a disc that is lit from the upper left.
int litColor(DrawArea& area, Point center, int radius, int color, double lightingRatio) {
    const int brightness = roundToInt(kFullBrightness * lightingRatio);
    if (isTransparent(color) || brightness == kFullBrightness) return color;
    // Pairs of position and brightness. A ratio of 0.2 gives 205, so the colour darkens from full
    // to about a fifth.
    const int lighting[] = {0, kFullBrightness, 256, brightness};
    const int64_t reach = int64_t{radius} * 7 / 10;
    return area.adjustedLinearGradientColor(lighting, color, clampToInt(center.x - reach), clampToInt(center.y - reach),
                                            clampToInt(center.x + reach / 2), clampToInt(center.y + reach / 2));
}

}  // namespace

void DialCap::paintBack(DrawArea& area, const MeterDial& dial, Size chartSize) const {
    if (!shading || isTransparent(shading->backColor)) return;
    const int radius = discRadius(dial, shading->backRadius, chartSize);
    if (radius < 1) return;
    const int color = litColor(area, dial.center, radius, shading->backColor, shading->lightingRatio);
    area.circle(dial.center.x, dial.center.y, radius, radius, color, color);
}

void DialCap::paintFront(DrawArea& area, const MeterDial& dial, Size chartSize) const {
    const int radius = shading ? discRadius(dial, shading->frontRadius, chartSize) : plainRadius;
    if (radius < 1) return;

    int edge = edgeColor;
    int edgeWidth = kPlainEdgeWidth;
    if (shading) {
        const int maxWidth = maxLengthIn(chartSize);
        // Negative widths are kept, so the limit applies in both directions.
        edgeWidth = std::clamp(roundToInt(dial.radius * shading->frontEdgeWidth), -maxWidth, maxWidth);
        edge = edgeWidth == 0 ? kTransparent : litColor(area, dial.center, radius, edgeColor, shading->lightingRatio);
    }
    area.angularColorScale(dial.center.x, dial.center.y, radius, 0, 360, frontColor, edge, edgeWidth);
}

}  // namespace plotwerk
