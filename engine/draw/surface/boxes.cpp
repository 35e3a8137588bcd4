// Boxes with their shading effects, and rounded frames.
#include <algorithm>

#include "draw/shading_effect.h"
#include "draw/surface/draw_area_impl.h"
#include "draw/surface/edge_shape.h"
#include "draw/surface/glare.h"
#include "draw/surface/rounded_box.h"

namespace plotwerk {
namespace {

/// Paints the area between two outlines.
void paintFrame(MetaDraw& recorder, const RoundedBox& outer, int outerEdge, const RoundedBox& inner, int innerEdge,
                int fill) {
    // Both outlines go into one EdgeShape before the single paint call, so that the inner one
    // bounds the fill; two separate shapes would paint over the middle.
    EdgeShape shape(recorder);
    outer.addEdges(shape, outerEdge);
    inner.addEdges(shape, innerEdge);
    shape.paint(fill, true);
}

// Builds a gradient that shades the box like a cylinder. With kAutoCylinder the longer side gives
// the axis: a box 40 wide and 100 high stands upright and gets radius 40 / 2 + 1 = 21. A square
// counts as lying, since the comparison is strict.
int cylinderFillColor(DrawAreaImpl& area, const RoundedBox& box, int effect, int fill) {
    const int orientation = getCylinderOrientation(effect);
    const bool upright = orientation == kAutoCylinder ? box.width() < box.height() : orientation == kUprightCylinder;
    const int radius = clampToInt((upright ? box.width() : box.height()) / 2 + 1);
    int table[kCylinderLightingTableSize];
    const IntArray lighting = getShearedCylinderLighting(table, effect, radius, 0);
    // The gradient runs across the axis, from left to right for an upright cylinder, and the other
    // coordinate stays 0 because the shade does not vary along the axis.
    if (upright)
        return area.adjustedLinearGradientColor(lighting, fill, clampToInt(box.left), 0, clampToInt(box.right), 0);
    return area.adjustedLinearGradientColor(lighting, fill, 0, clampToInt(box.top), 0, clampToInt(box.bottom));
}

/// A box whose edge is a solid ring, which grows inwards for a raised effect and outwards for a sunken one.
void paintFlatBorderedBox(DrawAreaImpl& area, const RoundedBox& box, BorderEffect effect, int edge, int fill) {
    // The outlines on both sides of the ring are drawn as well and add a pixel, hence the 1 taken
    // off: thickness 5 puts the second outline 4 pixels away. The caller ensures a thickness of at
    // least 2, so the two outlines differ.
    MetaDraw& recorder = area.recorder();
    const int reach = effect.thickness() - 1;
    const RoundedBox other = box.inset(effect.sunken ? -reach : reach);
    // Where the fill goes depends on the ring. A sunken ring lies outside, so the whole box is
    // filled.
    if (effect.sunken) {
        box.record(recorder, fill, fill);
    } else if (!area.isOpaqueColor(edge)) {
        // A raised ring that is not opaque lets the fill show through, so the fill has to reach
        // under it.
        box.record(recorder, kTransparent, fill);
    } else if (!other.isEmpty()) {
        // An opaque raised ring hides what is below it, so only the inside is filled.
        other.record(recorder, fill, fill);
    }
    // A raised ring wide enough to meet itself in the middle leaves no inner outline, and the edge
    // colour then covers the whole box.
    if (other.isEmpty()) {
        box.record(recorder, edge, edge);
    } else {
        paintFrame(recorder, box, edge, other, edge, edge);
    }
}

void paintBody(DrawAreaImpl& area, const RoundedBox& box, BorderEffect effect, int edge, int fill) {
    if (isTransparent(edge) && isTransparent(fill)) return;
    // The glass fill replaces the plain one before the border is chosen, so both ways of painting
    // below use it. The change stays in this function's copy; box() goes on with the plain fill.
    if (effect.glare() != Glare::kNone) fill = glassFillColor(area, box, effect.lightSide(), fill);
    // A border of one pixel needs no ring, because the outline that record() draws is already that
    // wide.
    if (effect.isFlat() && effect.thickness() >= 2 && !isTransparent(edge)) {
        paintFlatBorderedBox(area, box, effect, edge, fill);
    } else {
        box.record(area.recorder(), edge, fill);
    }
}

// Returns the bevel's thickness in pixels. With kRelativeThickness, values up to 50 are a
// percentage of the shorter side, rounded: 10 on a side of 64 gives (640 + 50) / 100 = 6. Larger
// values are pixels again after 50 is taken off, so 53 means 3.
int bevelThickness(const RoundedBox& box, BorderEffect effect) {
    constexpr int kMaxPercentage = 50;
    constexpr int64_t kMaxThickness = 0x7FFF;  // Each pixel of it is a record, and a box may be absurdly large.
    const int thickness = effect.thickness();
    if (!effect.has(BorderEffect::kRelativeThickness)) return thickness;
    if (thickness > kMaxPercentage) return thickness - kMaxPercentage;
    return static_cast<int>(std::min((std::min(box.width(), box.height()) * thickness + 50) / 100, kMaxThickness));
}

/// The transparency of one ring of a bevel, counted from the outside.
uint32_t ringTransparency(BorderEffect effect, int ring, int ringCount) {
    constexpr int kSoftProfile[] = {0xB8, 0xD8, 0xF0, 0xFA};
    if (!effect.has(BorderEffect::kSoftProfile)) return 0x60;
    // A single ring has no span to spread the profile over, and the division below would be by
    // zero.
    if (ringCount == 1) return kSoftProfile[0];
    // The rings are spread evenly over the four profile samples, at positions 0 to 3, with linear
    // blending between neighbours. Of 7 rings, ring 1 lies at 0.5 and gets halfway between 0xB8
    // and 0xD8, which is 0xC8.
    const double position = 3.0 * ring / (ringCount - 1);
    const int k = truncToInt(position);
    // The last ring sits exactly on the last sample; blending there would read past the table.
    if (k >= 3) return kSoftProfile[3];
    return roundToInt((k + 1 - position) * kSoftProfile[k] + (position - k) * kSoftProfile[k + 1]);
}

// Sunken effects swap white and black first, and the flags then choose between the swapped
// colours. kDarkLeftEdge on a sunken box therefore gives a white left side.
SideColors ringColors(BorderEffect effect, uint32_t transparency) {
    const int white = toColor(packColor(transparency, 0xFF, 0xFF, 0xFF));
    const int black = toColor(packColor(transparency, 0, 0, 0));
    const int light = effect.sunken ? black : white;
    const int dark = effect.sunken ? white : black;
    return {.left = effect.has(BorderEffect::kDarkLeftEdge) ? dark : light,
            .top = effect.has(BorderEffect::kNoTopEdge) ? kTransparent : light,
            .right = effect.has(BorderEffect::kLightRightEdge) ? light : dark,
            .bottom = effect.has(BorderEffect::kLightBottomEdge) ? light : dark};
}

/// The 3-D border: translucent rings just inside the edge.
void paintBevel(MetaDraw& recorder, const RoundedBox& box, BorderEffect effect) {
    const int ringCount = bevelThickness(box, effect);
    for (int i = 0; i < ringCount; ++i) {
        // The first ring is inset by one pixel so that the box's own outline stays visible.
        const RoundedBox ring = box.inset(i + 1);
        // A small box runs out of room before all rings are drawn. The profile is still spread
        // over the full count, so the rings that fit keep their shades.
        if (!ring.hasInside()) break;
        ring.record(recorder, ringColors(effect, ringTransparency(effect, i, ringCount)), kTransparent);
    }
}

}  // namespace

void DrawAreaImpl::rect(int x1, int y1, int x2, int y2, int edgeColor, int fillColor, int effect) {
    box(x1, y1, x2, y2, 0, 0, 0, 0, edgeColor, fillColor, effect);
}

void DrawAreaImpl::box(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int edgeColor, int fillColor,
                       int effect) {
    // The clip test below needs sorted corners: x1 = 50 with x2 = 10 would otherwise be compared
    // from the wrong ends.
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    if (x1 > clip_.right || x2 < clip_.left || y1 > clip_.bottom || y2 < clip_.top) return;
    const RoundedBox outline = RoundedBox{x1, y1, x2, y2, {r1, r2, r3, r4}}.withFittedRadii();
    int edge = getARGBColor(edgeColor);
    const int fill = getARGBColor(fillColor);

    // Cylinder effects are sorted out first and return, so that their codes are never read as a
    // BorderEffect.
    if (isCylinderEffect(effect)) {
        if (isTransparent(edge) && isTransparent(fill)) return;
        outline.record(*recorder_, edge, cylinderFillColor(*this, outline, effect, fill));
        return;
    }

    const BorderEffect border(effect);
    // A flat border without thickness has no edge. This has to be settled before the body and the
    // glare band, which both depend on it.
    if (border.isFlat() && border.thickness() == 0) edge = kTransparent;
    // The order matters, as later layers cover earlier ones: body, then glare, then the bevel
    // rings on top.
    paintBody(*this, outline, border, edge, fill);
    paintGlareBand(*this, outline, border, !isTransparent(edge), fill);
    if (!border.isFlat()) paintBevel(*recorder_, outline, border);
}

void DrawAreaImpl::roundedRect(int x1, int y1, int x2, int y2, int r1, int r2, int r3, int r4, int thickness,
                               int frameColor, int edgeColor, int innerEdgeColor) {
    const int frame = getARGBColor(frameColor);
    const int edge = getARGBColor(edgeColor);
    const int innerEdge = getARGBColor(innerEdgeColor);
    if (thickness < 1) return;
    const RoundedBox outline{x1, y1, x2, y2, {r1, r2, r3, r4}};

    if (!isTransparent(frame)) {
        // The square outline gets the frame's colour only if there is no separate edge colour;
        // otherwise the rounded outline drawn last provides the edge.
        const int squareEdge = isTransparent(edge) ? frame : kTransparent;
        // Thickness 1 gives an inset of 0, so the frame then fills just the corners between the
        // square and the rounded outline.
        const RoundedBox inner = outline.inset(thickness - 1);
        if (inner.hasInside()) {
            paintFrame(*recorder_, outline.squared(), squareEdge, inner, isTransparent(innerEdge) ? frame : innerEdge,
                       frame);
        } else {
            // A frame too thick to leave an inside covers the whole square box.
            outline.squared().record(*recorder_, squareEdge, frame);
        }
    }
    if (!isTransparent(edge)) outline.record(*recorder_, edge, kTransparent);
}

}  // namespace plotwerk
