/*
 * Sets up the radial axis of a polar chart as an ordinary axis with boxed labels, and draws the
 * bands and lines that belong to it around the centre. The two painting methods are members of the
 * general axis class; they turn values into radii and leave it to the polar grid functions whether
 * the spokes make circles or polygons.
 */
#include "axis/polar/radial_axis.h"

#include "axis/axis_impl.h"
#include "axis/polar/polar_grid.h"

namespace plotwerk {
namespace {

/// Labels lie over the grid and the data, and need a box to be legible.
void putInBox(TextBox& label) { label.setBackground(kBackgroundColor, kLineColor); }

class RadialAxisImpl final : public AxisImpl {
public:
    RadialAxisImpl(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter)
        : AxisImpl(chart, drawArea, formatter) {
        // No gap and centred boxes put the labels right on the axis line.
        setLabelGap(0);
        TextBox& style = *setLabelStyle();
        style.setAlignment(kCenter);
        putInBox(style);
        setAutoScale(0, 0, 1);
    }

    Mark* addMark(double value, int color, const char* text, const char* font, double fontSize) override {
        Mark* const mark = AxisImpl::addMark(value, color, text, font, fontSize);
        // Boxed after the base class has made the mark, so the caller can still change the look
        // through the returned pointer.
        putInBox(*mark);
        return mark;
    }
};

}  // namespace

Axis* createRadialAxis(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    return new RadialAxisImpl(chart, drawArea, formatter);
}

void AxisImpl::paintRadialZones(int centerX, int centerY, DoubleArray spokes) {
    // With 1000 zones and 100 spokes, 100000 pieces exceed the limit of 65536, and only those that
    // can show are drawn.
    const double reach = gridReach(std::ssize(painter_.zones), spokes.size());
    for (const AxisZone& zone : painter_.zones) {
        if (!zone.hasPlace()) continue;
        drawRadialZone(*drawArea_, {centerX, centerY}, coorWithinAxis(*this, zone.start),
                       coorWithinAxis(*this, zone.end), spokes, zone.color, reach);
    }
}

void AxisImpl::paintRadialGrid(int centerX, int centerY, DoubleArray spokes, bool onTop) {
    // Counts the marks of both layers, so that both passes draw equally far out.
    const double reach = gridReach(std::ssize(painter_.marks), spokes.size());
    for (const auto& mark : painter_.marks) {
        // A mark is painted only in the pass that matches its layer, so the grid needs one call
        // for each.
        if (mark->getDrawOnTop() != onTop || !mark->isInRange()) continue;
        drawRadialGrid(*drawArea_, {centerX, centerY}, getCoor(mark->getValue()), spokes, mark->getLineColor(),
                       mark->getLineWidth(), reach);
    }
}

}  // namespace plotwerk
