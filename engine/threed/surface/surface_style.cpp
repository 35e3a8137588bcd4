/*
 * Turns the reflection settings of a surface into brightness for its triangles and colours for
 * lines on its back. The setters put `kNoValue` into one field of `back_` to select its mode, and
 * the readers test for that before calculating.
 */
#include "threed/surface/surface_style.h"

#include <cmath>

#include "draw/draw_area.h"
#include "threed/threed_engine.h"

namespace plotwerk {

void SurfaceLighting::update(Reflection& reflection, const Reflection& given) {
    for (const auto field :
         {&Reflection::ambient, &Reflection::diffuse, &Reflection::specular, &Reflection::shininess}) {
        // A field that is negative or not finite keeps its former value, so a caller can change
        // some fields alone.
        if (given.*field >= 0 && std::isfinite(given.*field)) reflection.*field = given.*field;
    }
}

void SurfaceLighting::setBackBrightness(double brightness) {
    if (!std::isfinite(brightness)) return;
    back_.ambient = brightness;
    back_.diffuse = kNoValue;
}

void SurfaceLighting::setBackColor(int color) {
    back_.ambient = kNoValue;
    back_.diffuse = colorBits(color);
}

int SurfaceLighting::backColor() const {
    // The range test keeps a value that fits no 32-bit colour, NaN included, out of the
    // conversion.
    return std::abs(back_.diffuse) <= UINT32_MAX ? colorFromDouble(back_.diffuse) : kBlack;
}

double SurfaceLighting::getBrightness(const ThreeDEngine& engine, const Point3D& normal, bool backSide) const {
    // The engine's two lights shine at half strength, and a negative diffuse term lights the back.
    const auto brightnessOf = [&](const Reflection& r, double strength) {
        const double gain = 2 * strength;
        return engine.computeBrightness(&normal, gain * r.ambient, (backSide ? -gain : gain) * r.diffuse,
                                        gain * r.specular, r.shininess);
    };
    if (!backSide) return brightnessOf(front_, 1);
    if (hasPlainBack()) return 1;
    // A dimmed back reuses the front's reflection: brightness 0.5 makes the gain 1 instead of 2.
    return hasDimmedBack() ? brightnessOf(front_, back_.ambient) : brightnessOf(back_, 1);
}

int SurfaceLighting::backSideLineColor(DrawArea& area, int color) const {
    // Plain and dimmed backs must return first, as each holds a `kNoValue` that must not enter the
    // sums below.
    if (hasPlainBack()) return backColor();
    if (hasDimmedBack()) return area.adjustBrightness(color, back_.ambient);

    constexpr double kTypicalIncidence = 0.7;
    const double front = front_.ambient + kTypicalIncidence * front_.diffuse;
    const double back = back_.diffuse + kTypicalIncidence * back_.diffuse;
    if (back == 0) return kBlack;
    return front == 0 || front == back ? color : area.adjustBrightness(color, back / front);
}

}  // namespace plotwerk
