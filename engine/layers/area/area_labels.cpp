// The data labels of areas.
#include <cstdlib>

#include "base/alignment.h"
#include "layers/area/area_layer_impl.h"

namespace plotwerk {
namespace {

/// Turns a label that is centred on a point at either end of the x axis towards the inside of the plot area.
int turnedInwards(int alignment, int x, const LayerFrame& plot) {
    // Relies on the alignment codes lying in a grid, so that adding the difference of two
    // neighbours moves the anchor by one column or row. A kTop label at the left edge of the plot
    // is then anchored at its left corner and extends inwards.
    constexpr int kColumnStep = kCenter - kLeft;
    constexpr int kRowStep = kTop - kCenter;
    const int towardsStart = plot.swapXY ? kRowStep : -kColumnStep;
    if (x <= plot.x) return alignment + towardsStart;
    return x >= plot.x + plot.width ? alignment - towardsStart : alignment;
}

}  // namespace

void AreaLayerImpl::paintLabels(const Points& points, const DataValues& values, const LabelRow& row) {
    for (const AreaPoint& point : points) {
        if (const double value = values[point.item]; !isNoValue(value)) paintLabel(point, value, row);
    }
}

void AreaLayerImpl::paintLabel(const AreaPoint& point, double value, const LabelRow& row) {
    const TextBoxImpl* style = getDataLabelStyle(row.dataSet, point.item);
    if (!style) return;

    const bool swapXY = frame().swapXY;
    const bool isAboveBase = swapXY ? point.y >= row.baseY : point.y <= row.baseY;
    // Outside the area a label stands clear of it; inside a band it hangs from the edge away from
    // the base line. With y at 50 and the base line at 200, an outside label gets kBottom and an
    // inside one kTop.
    const bool hangsDown = isAboveBase == row.inside;
    int alignment = swapXY ? (hangsDown ? kRight : kLeft) : (hangsDown ? kTop : kBottom);
    Point anchor{point.x, point.y};
    int maxExtent = -1;
    if (row.inside) {
        const int thickness = std::abs(point.y - point.base);
        // The default of -1 skips no label and hands the band's thickness to drawTextLabel
        // instead; from 0 on, thinner bands go unlabelled.
        if (thickness < minLabelSize_) return;
        if (minLabelSize_ < 0) maxExtent = thickness;
        if (style->settings().alignment == kCenter) {
            anchor.y = (point.y + point.base) / 2;
            alignment = kCenter;
        }
    } else if (isAboveBase) {
        anchor = anchor + row.toBack;
    }

    drawTextLabel({row.dataSet, point.item, value}, style, swapXY ? anchor.transposed() : anchor,
                  turnedInwards(alignment, point.x, frame()), swapXY ? -1 : maxExtent, swapXY ? maxExtent : -1);
}

}  // namespace plotwerk
