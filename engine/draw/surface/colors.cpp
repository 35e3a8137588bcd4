// From the colour values that callers pass to plain colours and dynamic ids.
#include <algorithm>
#include <utility>

#include "base/metal_code.h"
#include "draw/brightness.h"
#include "draw/surface/draw_area_impl.h"

namespace plotwerk {

void DrawAreaImpl::setColorTable(IntArray colors, int first) {
    first &= kColorIndexMask;
    // Colours that would pass the palette's capacity are left out: ten colours from index 0x7FFE
    // on store only two. A start beyond the capacity gives a negative count and stores nothing.
    const int count = std::min(colors.size(), Palette::kCapacity - first);
    if (count < 1) return;
    palette_.growTo(first + count);
    for (int i = 0; i < count; ++i) palette_.set(first + i, getARGBColor(colors[i]));
}

void DrawAreaImpl::setColorTable(const int* colors, int count, int first) {
    setColorTable(IntArray(colors, count), first);
}

int DrawAreaImpl::getARGBColor(int color) {
    if (isPlainColor(color)) return color;
    // Palette references and metal codes are resolved by the root surface, so that subsurfaces
    // share its palette and ids. Dynamic ids fall through and are returned as they are.
    if (isPaletteColor(color)) return root_.palette_.lookUp(color & kColorIndexMask);
    return MetalCode::matches(color) ? root_.resolveMetalColor(color) : color;
}

int DrawAreaImpl::resolveMetalColor(int code) {
    const DynamicColorIds::Derivation derivation{code, 0};
    if (const auto known = dynamicColors_.find(derivation)) return *known;

    static constexpr int kSheen[] = {0, 1024, 48, 2048, 128, 4096, 208, 2048, 256, 1024};
    const MetalCode metal{colorBits(code)};
    int color = adjustedGradientColor(kSheen, metal.baseColor(), metal.angle(), 1.0, kRelativeGradientStart, 0);
    if (const int strength = metal.textureStrength()) {
        const int polished = color;
        color = newDynamicColor();
        recorder_->brushedTextureColor(color, polished, strength);
    }
    // Only a dynamic id has a slot in the id table, so a plain colour must not be remembered;
    // remember() would index outside the table with it.
    if (isDynamicColor(color)) dynamicColors_.remember(derivation, color);
    return color;
}

int DrawAreaImpl::getARGBColor2(int color, int x, int y) {
    const int paint = defineOnRaster(color);
    return root_.getBMP()->getARGBColor(paint, x, y);
}

// Resolving a metal code comes back to these, and `colors` may be the previous result, so each list is built in the
// buffer of the one before.

std::vector<int> DrawAreaImpl::takeColorBuffer(IntArray values) {
    constexpr std::size_t kMinColorBuffer = 1024;
    // Takes the spare buffer away and copies the input before resolving starts. A nested call then
    // finds an empty spare and builds its list in a buffer of its own.
    std::vector<int> buffer = std::exchange(spareColors_, {});
    buffer.reserve(kMinColorBuffer);
    buffer.assign(values.begin(), values.end());
    return buffer;
}

IntArray DrawAreaImpl::keepResolved(std::vector<int> resolved) {
    // The two buffers change places: the new list becomes the result and the previous result the
    // spare. A returned list thus outlasts one further call and is overwritten by the next after
    // that.
    spareColors_ = std::exchange(resolvedColors_, std::move(resolved));
    return resolvedColors_;
}

IntArray DrawAreaImpl::getARGBColors(int count, const int* colors) {
    std::vector<int> resolved = takeColorBuffer(IntArray(colors, count));
    for (int& color : resolved) color = getARGBColor(color);
    return keepResolved(std::move(resolved));
}

IntArray DrawAreaImpl::getARGBGradient(int count, const int* table) {
    std::vector<int> resolved = takeColorBuffer(IntArray(table, count));
    // Gradient tables hold a position and a colour in turn, so only the odd entries are resolved.
    for (std::size_t i = 1; i < resolved.size(); i += 2) resolved[i] = getARGBColor(resolved[i]);
    return keepResolved(std::move(resolved));
}

bool DrawAreaImpl::isOpaqueColor(int color) { return transparencyOf(colorBits(getARGBColor(color))) == 0; }

bool DrawAreaImpl::isSpecialColor(int color) const { return !isPlainColor(color); }

int DrawArea::rawColorAdjustBrightness(int color, int factor) {
    return toColor(scaleBrightness(colorBits(color), factor));
}

int DrawAreaImpl::adjustBrightness(int color, double factor) {
    // Derived ids are kept on the root, so that the same derivation on different subsurfaces
    // shares one id.
    if (parent_) return root_.adjustBrightness(color, factor);
    // The rounded factor is also the key, so factors that round alike share an id. One that rounds
    // to the unit returns the colour as passed, palette reference included.
    const int scaledFactor = roundToInt(factor * kUnitBrightness);
    if (scaledFactor == kUnitBrightness) return color;

    // A late-bound colour stays a reference and gets a recorded dynamic id; resolving it here
    // would freeze the palette entry's present value. Other colours are resolved, and if the
    // result is not a live dynamic colour, the new brightness is computed at once without using an
    // id.
    if (!isLateBound(color)) {
        color = getARGBColor(color);
        if (!isLiveDynamicColor(color)) return rawColorAdjustBrightness(color, scaledFactor);
    }
    const DynamicColorIds::Derivation derivation{color, scaledFactor};
    if (const auto known = dynamicColors_.find(derivation)) return *known;
    const int id = newDynamicColor();
    recorder_->adjustBrightness(id, color, factor);
    dynamicColors_.remember(derivation, id);
    return id;
}

int DrawAreaImpl::halfColor(int color) { return adjustBrightness(color, 0.5); }

}  // namespace plotwerk
