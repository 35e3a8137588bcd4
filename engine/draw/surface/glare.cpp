/*
 * Computes the two gradients of a lit box and the geometry of the band that lies on it. The band
 * is first described relative to the lit side, by its inset, its thickness and the shape of its
 * two ends, so that one calculation serves all four sides. Only then is it turned into a box with
 * real coordinates, and its colour is made from that box, because the fade has to start at the
 * band's own edge. Nothing is kept between calls; the result goes to the area's recorder.
 */
#include "draw/surface/glare.h"

#include <algorithm>

#include "draw/surface/draw_area_impl.h"

namespace plotwerk {
namespace {

/// One end of the band.
struct BandEnd {
    int64_t offset;   ///< From the box's corner, along the lit side.
    int outerRadius;  ///< At the corner next to the lit side.
    int innerRadius;
};

/// A band along one side, whose start is its left or upper end.
struct Band {
    int64_t inset;  ///< From the lit side.
    int64_t thickness;
    BandEnd start;
    BandEnd end;
};

bool runsHorizontally(LightSide side) { return side == LightSide::kTop || side == LightSide::kBottom; }

/// The box's radii at the start and the end of a side.
std::pair<int, int> radiiAlong(const CornerRadii& r, LightSide side) {
    switch (side) {
        case LightSide::kTop: return {r.topLeft, r.topRight};
        case LightSide::kLeft: return {r.topLeft, r.bottomLeft};
        case LightSide::kBottom: return {r.bottomLeft, r.bottomRight};
        default: return {r.topRight, r.bottomRight};
    }
}

// The arguments may come in any order: the first two span a range, and the third is moved into it.
int64_t median(int64_t a, int64_t b, int64_t c) { return std::clamp(c, std::min(a, b), std::max(a, b)); }

// The inset follows the corner radius, but is held between the value for the box's size and a
// minimum. With a radius of 10 and a smaller side of 100 the candidates are 4, 7 and 1 or 2, so it
// is 4. The two size formulas meet at 40, where both give 4.
int64_t bandInset(const RoundedBox& box, int cornerRadius, bool hasEdge) {
    const int64_t smallerSide = std::min(box.width(), box.height());
    const int64_t bySize = smallerSide <= 40 ? (smallerSide + 5) / 10 : smallerSide / 20 + 2;
    return median(cornerRadius / 5 + 2, bySize, hasEdge ? 1 : 2);
}

/// Shapes an end of the band to follow the box's corner.
BandEnd fitGlareCorner(int64_t inset, int64_t thickness, int64_t along, int64_t cornerRadius) {
    constexpr int64_t kSmallRadius = 3;
    const bool isRound = cornerRadius > kSmallRadius;
    // A round corner moves the end one pixel further in.
    int64_t offset = inset + isRound;
    // The outer radius may use neither more than half of the length between the ends nor more than
    // the thickness. On a very short side the difference is negative, hence the zero.
    const int64_t room = std::max<int64_t>(std::min((along - 2 * offset) / 2, thickness), 0);
    const int64_t leastRadius = std::min(cornerRadius, kSmallRadius);
    // A curve parallel to the box's corner has a radius smaller by the inset. The inner radius is
    // half of that, but gets only what the outer one leaves of the thickness, so the two together
    // never exceed it.
    int64_t outer = std::min(std::max(leastRadius, cornerRadius - inset), room);
    int64_t inner = std::min(std::max(outer / 2, leastRadius), std::max<int64_t>(thickness - outer, 0));

    // Where the outer curve takes nearly all of the thickness, it gives some to the inner one. Being tighter than the
    // box's corner, it soon has to move away from it.
    int freeSteps = isRound ? 2 : 1;
    // The sum of the radii stays the same. For a corner radius of 12, an inset of 4, a thickness
    // of 8 and a long side, it starts with 8 and 0 at offset 5. Two steps are free, the third
    // moves the end, and the result is 5 and 3 at offset 6.
    while (outer > kSmallRadius && inner < kSmallRadius) {
        --outer;
        ++inner;
        if (outer <= kSmallRadius + 1 || --freeSteps < 0) ++offset;
    }
    return {offset, clampToInt(outer), clampToInt(inner)};
}

// Radii are given clockwise from the upper left. The outer ones go to the two corners at the lit
// side, the inner ones to the opposite two.
RoundedBox placeBand(const RoundedBox& box, LightSide side, const Band& band) {
    const auto& [inset, thickness, a, b] = band;
    // Both edges belong to the band: an inset of 2 and a thickness of 10 cover the rows 2 to 11.
    const int64_t depth = inset + thickness - 1;
    switch (side) {
        case LightSide::kTop:
            return {box.left + a.offset, box.top + inset, box.right - b.offset, box.top + depth,
                    CornerRadii{a.outerRadius, b.outerRadius, b.innerRadius, a.innerRadius}};
        case LightSide::kLeft:
            return {box.left + inset, box.top + a.offset, box.left + depth, box.bottom - b.offset,
                    CornerRadii{a.outerRadius, a.innerRadius, b.innerRadius, b.outerRadius}};
        case LightSide::kBottom:
            return {box.left + a.offset, box.bottom - depth, box.right - b.offset, box.bottom - inset,
                    CornerRadii{a.innerRadius, b.innerRadius, b.outerRadius, a.outerRadius}};
        default:
            return {box.right - depth, box.top + a.offset, box.right - inset, box.bottom - b.offset,
                    CornerRadii{a.innerRadius, a.outerRadius, b.outerRadius, b.innerRadius}};
    }
}

/// The lighter the fill, the more opaque the band has to be to show.
uint32_t bandTransparency(int fillColor) {
    // A dynamic colour has no single luminance to measure, so it gets the same value as a dark
    // fill.
    if (isDynamicColor(fillColor)) return 0x60;
    const uint32_t bits = colorBits(fillColor);
    // The weights add up to 16, which the shift divides out, so white gives 255 and a grey keeps
    // its own value.
    const int luminance = (5 * redOf(bits) + 9 * greenOf(bits) + 2 * blueOf(bits)) >> 4;
    return luminance >= 0xCC ? 0x20 : luminance >= 0xBB ? 0x40 : 0x60;
}

/// Translucent white that fades away from the lit side.
int bandColor(DrawAreaImpl& area, const RoundedBox& band, LightSide side, int64_t thickness, int fillColor) {
    const auto white = [](uint32_t transparency) { return toColor(packColor(transparency, 0xFF, 0xFF, 0xFF)); };
    const uint32_t transparency = bandTransparency(fillColor);
    // The far end is more transparent by 0x40 and is at least 0x80: 0x20 fades to 0x80, and 0x60
    // to 0xA0.
    const int table[] = {0, white(transparency), 256, white(std::max(transparency + 0x40, 0x80u))};
    const auto fadeFrom = [&](int64_t x, int64_t y, double angle) {
        return area.gradientColor2(table, angle, static_cast<double>(thickness) / 255, clampToInt(x), clampToInt(y));
    };
    switch (side) {
        case LightSide::kTop: return fadeFrom(0, band.top, 0);
        case LightSide::kLeft: return fadeFrom(band.left, 0, 270);
        case LightSide::kBottom: return fadeFrom(0, band.bottom, 180);
        default: return fadeFrom(band.right, 0, 90);
    }
}

}  // namespace

int glassFillColor(DrawAreaImpl& area, const RoundedBox& box, LightSide side, int fillColor) {
    static constexpr int kLighting[] = {0, 2048, 128, 1024, 256, 768};
    // Stretches the 256 steps of the table over the box's extent in the direction of the light.
    const double scale = static_cast<double>((runsHorizontally(side) ? box.height() : box.width()) + 1) / 256;
    const auto brightestAt = [&](int64_t x, int64_t y, double angle) {
        return area.adjustedGradientColor(kLighting, fillColor, angle, scale, clampToInt(x), clampToInt(y));
    };
    // The table begins with its highest factor, so each gradient starts at the side opposite the
    // light. The other coordinate can be 0, since the colour does not change along the lit side.
    switch (side) {
        case LightSide::kTop: return brightestAt(0, box.bottom, 180);
        case LightSide::kLeft: return brightestAt(box.right, 0, 270);
        case LightSide::kBottom: return brightestAt(0, box.top, 0);
        default: return brightestAt(box.left, 0, 90);
    }
}

void paintGlareBand(DrawAreaImpl& area, const RoundedBox& box, BorderEffect effect, bool hasEdge, int fillColor) {
    if (effect.glare() != Glare::kReducedBand && effect.glare() != Glare::kNormalBand) return;
    const int percentage = effect.glare() == Glare::kReducedBand ? 35 : 48;
    const LightSide side = effect.lightSide();
    const int64_t along = runsHorizontally(side) ? box.width() : box.height();
    const int64_t across = runsHorizontally(side) ? box.height() : box.width();
    const auto [startRadius, endRadius] = radiiAlong(box.radii, side);

    // Both ends share one inset, taken from the smaller radius, so that the band runs parallel to
    // the side.
    const int64_t inset = bandInset(box, std::min(startRadius, endRadius), hasEdge);
    // The percentage includes the inset: for 100 pixels across, 48 percent and an inset of 4, the
    // band is 44 thick and ends at 48.
    const int64_t thickness = std::max<int64_t>(percentage * across / 100 - inset, 2);
    const Band band{inset, thickness, fitGlareCorner(inset, thickness, along, startRadius),
                    fitGlareCorner(inset, thickness, along, endRadius)};
    // The ends would pass each other, which leaves no band to draw.
    if (band.start.offset + band.end.offset > along) return;

    const RoundedBox bandBox = placeBand(box, side, band);
    const int color = bandColor(area, bandBox, side, thickness, fillColor);
    bandBox.record(area.recorder(), color, color);
}

}  // namespace plotwerk
