// The makers of dashes, patterns, gradients and the other paints that go by an id.
#include <algorithm>

#include "draw/surface/draw_area_impl.h"

namespace plotwerk {
namespace {

/// Two (position, colour) pairs.
constexpr int kMinTableSize = 4;

double positiveOrOne(double scale) { return scale <= 0 ? 1.0 : scale; }

/// The gradient table that a table of brightness factors gives for one plain colour.
std::vector<int> applyLighting(IntArray lighting, int color) {
    // Works on a copy, so the caller can use the same lighting for other colours. Only odd entries
    // are factors; the even ones are positions and stay as they are.
    std::vector<int> table = lighting.toVector();
    for (std::size_t i = 1; i < table.size(); i += 2) table[i] = DrawArea::rawColorAdjustBrightness(color, table[i]);
    return table;
}

/// The length of a table that ends with its first position above 255, or after 256 pairs.
int measureTable(const int* table) {
    constexpr int kMaxSize = 512;
    if (!table) return 0;
    // One pair is counted from the start, and the loop tests the position of the last pair
    // counted, so the closing pair is included. For {0, a, 256, b}, position 0 takes the size to
    // 4, then 256 ends the loop and 4 is returned.
    int size = 2;
    while (size < kMaxSize && table[size - 2] <= 255) size += 2;
    return size;
}

}  // namespace

// An id means nothing until a definition is recorded under it. The methods below therefore
// allocate only after their early returns, so that no id is left in use without a definition.
int DrawAreaImpl::newDynamicColor() { return root_.dynamicColors_.allocate(); }

int DrawAreaImpl::releaseDynamicColor(int color) {
    if (!isDynamicColor(color)) return color;
    root_.dynamicColors_.release(color);
    // The offset of the id within the dynamic range: `kDynamicColorBase + 3` returns 3.
    return color - kDynamicColorBase;
}

int DrawAreaImpl::dashLineColor(int color, int dashPattern) {
    if (dashPattern == 0) return color;
    // A late-bound colour is recorded as it stands. Any other is resolved now, so later palette
    // changes do not reach the dash.
    const int base = isLateBound(color) ? color : getARGBColor(color);
    if (isTransparent(base)) return kTransparent;
    const int id = newDynamicColor();
    recorder_->dashLineColor(id, base, dashPattern);
    return id;
}

int DrawAreaImpl::patternColor(IntArray pixels, int height, int startX, int startY) {
    if (pixels.empty() || height < 1) return kTransparent;
    // Keeps the width from becoming 0: 5 pixels with height 8 turn into 5 rows of one pixel. The
    // division below rounds down, so 10 pixels with height 3 make a pattern of 3 by 3 and the
    // tenth pixel falls outside it.
    height = std::min(height, pixels.size());
    const int id = newDynamicColor();
    recorder_->patternColor(id, pixels, pixels.size() / height, height, startX, startY);
    return id;
}

int DrawAreaImpl::patternColor(const int* pixels, int width, int height, int startX, int startY) {
    // Multiplied in 64 bits because the product can exceed an int: 50000 by 50000 is 2.5 billion.
    return patternColor(IntArray(pixels, clampToInt(int64_t{width} * height)), height, startX, startY);
}

int DrawAreaImpl::patternColor2(const char* fileName, int startX, int startY) {
    // The id is returned whatever the file holds, so it does not tell the caller whether the file
    // could be read.
    const int id = newDynamicColor();
    recorder_->patternColor2(id, fileName, startX, startY);
    return id;
}

int DrawAreaImpl::gradientColor(int x1, int y1, int x2, int y2, int color1, int color2) {
    return linearGradientColor(x1, y1, x2, y2, color1, color2, false);
}

int DrawAreaImpl::gradientColor2(IntArray table, double angle, double scale, int startX, int startY) {
    if (table.size() < kMinTableSize) return kTransparent;
    const int id = newDynamicColor();
    recorder_->gradientColor2(id, table, angle, positiveOrOne(scale), startX, startY, true);
    return id;
}

int DrawAreaImpl::gradientColor2a(const int* table, double angle, double scale, int startX, int startY) {
    return gradientColor2(IntArray(table, measureTable(table)), angle, scale, startX, startY);
}

int DrawAreaImpl::linearGradientColor(int x1, int y1, int x2, int y2, int color1, int color2, bool periodic) {
    const int from = getARGBColor(color1);
    const int to = getARGBColor(color2);
    // Comparing resolved values also catches equal colours that were given in different ways, and
    // saves an id and a record.
    if (from == to) return from;
    const int id = newDynamicColor();
    recorder_->linearGradientColor(id, x1, y1, x2, y2, from, to, periodic);
    return id;
}

int DrawAreaImpl::linearGradientColor2(int x1, int y1, int x2, int y2, IntArray table, bool periodic) {
    return exactLinearGradientColor(x1, y1, x2, y2, table, periodic);
}

int DrawAreaImpl::exactLinearGradientColor(double x1, double y1, double x2, double y2, IntArray table, bool periodic) {
    if (table.size() < kMinTableSize) return kTransparent;
    const int id = newDynamicColor();
    recorder_->linearGradientColor2(id, x1, y1, x2, y2, table, periodic);
    return id;
}

int DrawAreaImpl::radialGradientColor(int cx, int cy, int rx, int ry, int color1, int color2, bool periodic) {
    if (rx < 1) return kTransparent;
    const int inner = getARGBColor(color1);
    const int outer = getARGBColor(color2);
    if (inner == outer) return inner;
    const int id = newDynamicColor();
    recorder_->radialGradientColor(id, cx, cy, rx, ry < 1 ? rx : ry, inner, outer, periodic);
    return id;
}

int DrawAreaImpl::radialGradientColor2(int cx, int cy, int rx, int ry, IntArray table, bool periodic) {
    // A single pair is one colour throughout, so it is returned before the radius is looked at.
    if (table.size() == 2) return table[1];
    if (table.size() < kMinTableSize || rx < 1) return kTransparent;
    std::vector<int> fromCentre = table.toVector();
    // Makes the table begin at the centre: {64, a, 256, b} becomes {0, a, 64, a, 256, b}, so the
    // first colour fills the middle.
    if (table[0] != 0) fromCentre.insert(fromCentre.begin(), {0, table[1]});
    const int id = newDynamicColor();
    recorder_->radialGradientColor2(id, cx, cy, rx, ry < 1 ? rx : ry, fromCentre, periodic);
    return id;
}

int DrawAreaImpl::angleGradientColor(double cx, double cy, double a1, double a2, double r1, double r2, IntArray table) {
    if (table.size() < kMinTableSize) return kTransparent;
    // An exact test that does not wrap: 0 and 360 are different angles here and still make a
    // gradient.
    if (a1 == a2) return table[1];
    const int id = newDynamicColor();
    recorder_->angleGradientColor(id, cx, cy, a1, a2, r1, r2, table);
    return id;
}

int DrawAreaImpl::adjustedGradientColor(IntArray lighting, int color, double angle, double scale, int startX,
                                        int startY) {
    const int base = getARGBColor(color);
    if (isTransparent(base) || lighting.size() < kMinTableSize) return base;
    scale = positiveOrOne(scale);
    const int id = newDynamicColor();
    if (startX == kRelativeGradientStart) {
        // A `startY` of 512 gives an offset of 0.5.
        const double offset = startY / 1024.0;
        if (isDynamicColor(base)) {
            recorder_->relativeLinearLightingColor(id, lighting, base, angle, scale, offset);
        } else {
            // A plain colour can be lit right now, so an ordinary gradient is recorded. A dynamic
            // one has no single value to adjust, so its id and the lighting table are recorded
            // together. The sign of the angle differs between the two kinds of record and has to
            // stay with its call.
            recorder_->relativeLinearGradientColor(id, applyLighting(lighting, base), -angle, scale, offset);
        }
    } else if (isDynamicColor(base)) {
        recorder_->lightingColor(id, lighting, base, angle, scale, startX, startY, false);
    } else {
        recorder_->gradientColor2(id, applyLighting(lighting, base), -angle, scale, startX, startY, false);
    }
    return id;
}

int DrawAreaImpl::adjustedLinearGradientColor(IntArray lighting, int color, int x1, int y1, int x2, int y2) {
    const int base = getARGBColor(color);
    if (isTransparent(base) || lighting.size() < kMinTableSize) return base;
    // Must come before an id is allocated, because the method called here allocates its own.
    if (!isDynamicColor(base)) return linearGradientColor2(x1, y1, x2, y2, applyLighting(lighting, base), false);
    const int id = newDynamicColor();
    recorder_->linearLightingColor(id, lighting, base, x1, y1, x2, y2, false);
    return id;
}

int DrawAreaImpl::adjustedRadialGradientColor(IntArray lighting, int color, int cx, int cy, int rx, int ry) {
    const int base = getARGBColor(color);
    if (isTransparent(base) || lighting.size() < kMinTableSize) return base;
    // From here the rules of `radialGradientColor2` hold, so `rx` below 1 gives `kTransparent`.
    if (!isDynamicColor(base)) return radialGradientColor2(cx, cy, rx, ry, applyLighting(lighting, base), false);
    const int id = newDynamicColor();
    recorder_->radialLightingColor(id, lighting, base, cx, cy, rx, ry);
    return id;
}

int DrawAreaImpl::zoneColor(SplitLine* splitLine, int belowColor, int aboveColor) {
    const int id = newDynamicColor();
    recorder_->zoneColor(id, splitLine, belowColor, aboveColor);
    return id;
}

int DrawAreaImpl::transformableZColor(TransformableGradient* gradient) {
    const int id = newDynamicColor();
    recorder_->transformableZColor(id, gradient);
    return id;
}

void DrawAreaImpl::rescaleColor(int color, double a, double b, double c, double brightness) {
    // Allocates no id: the change is recorded for an existing colour, in the list of this surface.
    recorder_->rescaleColor(color, a, b, c, brightness);
}

}  // namespace plotwerk
