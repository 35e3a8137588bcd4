// The parts of a linear meter that lie under its scale: zones, bars and colour scales.
#include <algorithm>

#include "charts/meter/arguments.h"
#include "charts/meter/linear/linear_meter_impl.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "text/box/text_box_impl2.h"

namespace plotwerk {
namespace {

/// The colour of a bar between two coordinates, lit from its right or upper end.
int litBarColor(DrawArea& area, const MeterTrack& track, double start, double end, int color, int effect) {
    const auto [low, high] = std::minmax({roundToInt(start), roundToInt(end)});
    // The gradient starts at the lit end. Between 20 and 80 it runs from x = 80 to 20 on a
    // horizontal track, but from y = 20 to 80 on an upright one, where the smaller coordinate is
    // the upper end.
    const Point from = track.toScreen(track.isHorizontal() ? high : low, 0);
    const Point to = track.toScreen(track.isHorizontal() ? low : high, 0);
    int lighting[kBarLightingTableSize];
    return area.adjustedLinearGradientColor(getBarLighting(lighting, effect, 1), color, from.x, from.y, to.x, to.y);
}

/// Rounds the two corners of a bar that lie at the coordinate `end`.
void roundEnd(TextBox& bar, const MeterTrack& track, double start, double end, int radius) {
    // The corners go clockwise from the top left. A horizontal bar from 80 down to 20 with radius
    // 5 gets 5, 0, 0, 5, which rounds its left side.
    const int low = end < start ? radius : 0;
    const int high = end < start ? 0 : radius;
    if (track.isHorizontal()) {
        bar.setRoundedCorners(low, high, high, low);
    } else {
        bar.setRoundedCorners(low, low, high, high);
    }
}

}  // namespace

// ---- Zones and bars ----

class LinearMeterImpl::MeterZone final : public TextBoxImpl2 {
public:
    // Keeps the values and a reference to the meter rather than coordinates, so a zone follows
    // later changes of the track or the scale. The meter must outlive it.
    MeterZone(const LinearMeterImpl& meter, double startValue, double endValue)
        : TextBoxImpl2(meter.getRawDrawArea()), meter_(meter), startValue_(startValue), endValue_(endValue) {}

    using TextBoxImpl2::paint;
    void paint(DrawArea* area) override {
        if (!meter_.hasPlace(startValue_) || !meter_.hasPlace(endValue_)) return;
        const MeterTrack& track = meter_.track_;
        const auto [low, high] = std::minmax({meter_.getCoor(startValue_), meter_.getCoor(endValue_)});
        const Point corner = track.toScreen(low, track.acrossStart());
        // Both end pixels belong to the zone, so coordinates 20 to 80 make it 61 long. The sums
        // are widened to 64 bits before they are clamped, and `toScreen` here only puts the two
        // sizes into x and y order.
        const Point extent =
            track.toScreen(clampToInt(int64_t{high} + 1 - low), clampToInt(int64_t{track.thickness()} + 1));
        setOrigin(corner.x, corner.y, kTopLeft);
        setSize(extent.x, extent.y);
        TextBoxImpl2::paint(area);
    }

private:
    const LinearMeterImpl& meter_;
    double startValue_;
    double endValue_;
};

TextBox* LinearMeterImpl::addZone(double startValue, double endValue, int color, const char* label) {
    auto zone = std::make_unique<MeterZone>(*this, startValue, endValue);
    zone->setBackground(color);
    zone->setText(label);
    zone->setFontStyle("bold");
    // The plain pointer is taken before the move, which leaves `zone` empty. The meter keeps the
    // box, and the caller may go on styling it.
    TextBox* box = zone.get();
    addUnderScale(std::move(zone));
    return box;
}

TextBox* LinearMeterImpl::addBar(double startValue, double endValue, int color, int effect, int roundedCorner) {
    // A bar changes the look of the meter even where it cannot be painted.
    hasBar_ = true;
    TextBox* bar = addZone(startValue, endValue, kAutoColor, nullptr);
    if (!hasPlace(startValue) || !hasPlace(endValue)) return bar;
    // Lighting and rounded end are worked out from the track and the scale as they are now,
    // whereas the zone finds its place anew at each painting. Set the meter and its scale before
    // adding bars.
    const double start = getExactCoor(startValue);
    const double end = getExactCoor(endValue);
    if (isBarLighting(effect)) {
        const int lit = litBarColor(*getRawDrawArea(), track_, start, end, color, effect);
        // The lighting is already in the gradient colour, so the box itself gets no raised effect.
        bar->setBackground(lit, lit, 0);
    } else {
        const int orientation = track_.isHorizontal() ? kLyingCylinder : kUprightCylinder;
        bar->setBackground(color, color, setDefaultCylinderOrientation(effect, orientation));
    }
    // The unrounded coordinates keep the direction of a very short bar: 50.4 to 50.1 is a single
    // pixel, yet its end is still the lower side.
    roundEnd(*bar, track_, start, end, roundedCorner);
    return bar;
}

// ---- Colour scales ----

class LinearMeterImpl::LinearColorScale final : public DrawObj {
public:
    LinearColorScale(const LinearMeterImpl& meter, MeterColorBand band) : meter_(meter), band_(std::move(band)) {}

    void paint(DrawArea* area) override {
        // Equal values would make `gradientTable` divide by zero.
        if (band_.firstValue() == band_.lastValue()) return;
        if (!meter_.hasPlace(band_.firstValue()) || !meter_.hasPlace(band_.lastValue())) return;

        const MeterTrack& track = meter_.track_;
        const double start = meter_.getExactCoor(band_.firstValue());
        const double end = meter_.getExactCoor(band_.lastValue());
        // The gradient runs from the first value to the last, not from low to high coordinates, so
        // the colours stay with their values on a reversed scale.
        const Point from = track.toScreen(roundToInt(start), 0);
        const Point to = track.toScreen(roundToInt(end), 0);
        const int fill = area->linearGradientColor2(from.x, from.y, to.x, to.y, band_.gradientTable(), false);

        // Only the edges across the scale are clamped, since they come straight from the caller's
        // numbers: a band at 0 that is 5000000 wide ends at 4194303.
        const auto edges = band_.edges(track.acrossStart(), track.thickness()).clamped(-kMaxCoordinate, kMaxCoordinate);
        const double along[] = {start, start, end, end};
        // The corners go around the band, so the far edge comes first at the end; the order near,
        // far, near, far would make the outline cross itself.
        const double across[] = {edges.nearStart, edges.farStart, edges.farEnd, edges.nearEnd};
        const auto [x, y] = track.toScreen<DoubleArray>(along, across);
        area->polygon(x, y, visibleEdgeOrFill(band_.edgeColor, fill), fill);
    }

private:
    static constexpr double kMaxCoordinate = 4194303;

    const LinearMeterImpl& meter_;
    MeterColorBand band_;
};

std::unique_ptr<DrawObj> LinearMeterImpl::createColorScale(MeterColorBand band) const {
    return std::make_unique<LinearColorScale>(*this, std::move(band));
}

}  // namespace plotwerk
