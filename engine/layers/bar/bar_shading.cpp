#include "layers/bar/bar_shading.h"

#include "base/color.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"

namespace plotwerk {

bool BarShading::hasBarLighting() const { return isBarLighting(effect_); }

int BarShading::edgeColor(int edge, int fill, double brightness) const {
    if (edge == kAutoColor && !(is3D_ && hasBarLighting())) return kTransparent;
    if (edge == kAutoColor || edge == kShadedFillEdge) return area_.adjustBrightness(fill, brightness);
    return area_.getARGBColor(edge);
}

int BarShading::barLighting(int fill, double brightness, Point from, Point to) const {
    int table[kBarLightingTableSize];
    const IntArray lighting = getBarLighting(table, effect_, brightness);
    return area_.adjustedLinearGradientColor(lighting, fill, from.x, from.y, to.x, to.y);
}

int BarShading::cylinderLighting(int fill, int width, int depth, Point from, Point to) const {
    const int effect = isCylinderEffect(effect_) ? effect_ : phongLighting(0.5, 0.5, 0.75, 8);
    int table[kCylinderLightingTableSize];
    const IntArray lighting = getShearedCylinderLighting(table, effect, width, depth);
    return area_.adjustedLinearGradientColor(lighting, fill, from.x, from.y, to.x, to.y);
}

}  // namespace plotwerk
