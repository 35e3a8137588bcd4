/*
 * Derives the edge and gradient colours of bars from their fill and the layer's effect. The two
 * lighting methods fill a table on the stack and let the draw area turn it, with the fill, into a
 * gradient colour between two points.
 */
#include "layers/bar/bar_shading.h"

#include "base/color.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"

namespace plotwerk {
namespace {

/// The light on round bars whose layer has no cylinder effect.
int defaultCylinderEffect() {
    constexpr double kAmbient = 0.5;
    constexpr double kDiffuse = 0.5;
    constexpr double kSpecular = 0.75;
    constexpr int kShininess = 8;
    return phongLighting(kAmbient, kDiffuse, kSpecular, kShininess);
}

}  // namespace

bool BarShading::hasBarLighting() const { return isBarLighting(effect_); }

int BarShading::edgeColor(int edge, int fill, double brightness) const {
    // Automatic edges vanish here, except on 3-D bars with bar lighting: those go on to the next
    // line and are shaded like `kShadedFillEdge`.
    if (edge == kAutoColor && !(is3D_ && hasBarLighting())) return kTransparent;
    if (edge == kAutoColor || edge == kShadedFillEdge) return area_.adjustBrightness(fill, brightness);
    return area_.getARGBColor(edge);
}

int BarShading::barLighting(int fill, double brightness, Point from, Point to) const {
    int table[kBarLightingTableSize];
    // `table` ends with this call, so the gradient colour has to be made from it before returning.
    const IntArray lighting = getBarLighting(table, effect_, brightness);
    return area_.adjustedLinearGradientColor(lighting, fill, from.x, from.y, to.x, to.y);
}

int BarShading::cylinderLighting(int fill, int width, int depth, Point from, Point to) const {
    // A round bar is thus lit like a cylinder whatever the layer's effect.
    const int effect = isCylinderEffect(effect_) ? effect_ : defaultCylinderEffect();
    int table[kCylinderLightingTableSize];
    const IntArray lighting = getShearedCylinderLighting(table, effect, width, depth);
    return area_.adjustedLinearGradientColor(lighting, fill, from.x, from.y, to.x, to.y);
}

}  // namespace plotwerk
