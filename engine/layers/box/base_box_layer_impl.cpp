/*
 * Places the figures of a box-type layer along the x axis and adds their labels, hot spots and
 * template values. A paint works out the half widths once, turns each item's x value into a slot
 * and hands it to the `paintItem` hook with a fresh painter, whose bounds then place the label.
 * Image maps use the same slots, but take their height from the item's values and not from what
 * was painted.
 */
#include "layers/box/base_box_layer_impl.h"

#include <algorithm>
#include <cmath>

#include "base/scoped_value.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

int limitCoor(int64_t coor) { return static_cast<int>(std::clamp<int64_t>(coor, -kMaxPixelCoor, kMaxPixelCoor)); }

/// Where the `alignment` point of a label goes. `itemCoor` is the item's pixel along the x axis. A label aligned at
/// a side stands outside the figure, against the opposite edge: a bottom-aligned one above it, a left-aligned one
/// (the default of a swapped chart) to its right, so that no line of the figure runs through the text.
Point labelAnchor(const Rect& figure, int itemCoor, bool swapXY, int alignment) {
    // Summed in 64 bits, as two large coordinates could overflow an int.
    const auto middle = [](int a, int b) { return static_cast<int>((int64_t{a} + b) / 2); };
    Point anchor = swapXY ? Point{middle(figure.left, figure.right), itemCoor}
                          : Point{itemCoor, middle(figure.top, figure.bottom)};
    if (isInBottomRow(alignment)) anchor.y = figure.top;
    if (isInTopRow(alignment)) anchor.y = figure.bottom;
    if (alignment == kLeft) anchor.x = figure.right;
    if (alignment == kRight) anchor.x = figure.left;
    return anchor;
}

/// Moves two coordinates apart until they are `distance` from each other.
void spreadTo(int distance, int& a, int& b) {
    // References make this work for either order of `a` and `b`, so also on a reversed y axis. An
    // odd shortfall gives its extra pixel to the larger: 10 and 12 at distance 5 lack 3, so they
    // become 9 and 14.
    int& smaller = a <= b ? a : b;
    int& larger = a <= b ? b : a;
    const int64_t shortfall = int64_t{distance} - (larger - smaller);
    if (shortfall <= 0) return;
    smaller = limitCoor(smaller - shortfall / 2);
    larger = limitCoor(larger + (shortfall - shortfall / 2));
}

}  // namespace

void BaseBoxLayerImpl::setDataWidth(int width) {
    // Turns the gap off, so that `computeHalfWidths` goes by the width until a new gap is set.
    dataGap_ = kNoValue;
    dataWidth_ = width;
}

void BaseBoxLayerImpl::setRoundedCorners(int r1, int r2, int r3, int r4) {
    if (r2 == kNotGiven) {
        radii_ = {r1, r1, r1, r1};
    } else if (r3 == kNotGiven) {
        radii_ = {r1, r1, r2, r2};
    } else {
        radii_ = {r1, r2, r3, r4};
    }
}

void BaseBoxLayerImpl::formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) {
    // The place of a name in `valueFields_` is the number of its data set. Other names go to the
    // base class.
    const auto named = std::find(valueFields_.begin(), valueFields_.end(), field);
    if (named == valueFields_.end()) return LayerImpl::formatAttr(parser, field, point);
    parser.replaceNumber(formatter(), getDataValue(static_cast<int>(named - valueFields_.begin()), point.item));
}

// ---- Places ----

BaseBoxLayerImpl::HalfWidths BaseBoxLayerImpl::computeHalfWidths() const {
    // The centre pixel counts as one: a width of 5 gives 2 and 2, a width of 4 gives 2 and 1.
    if (isNoValue(dataGap_)) return {dataWidth_ / 2, dataWidth_ - dataWidth_ / 2 - 1};

    // Measured from half a unit beyond the outermost x values, so that the first and last items
    // have full room too.
    const double room = std::abs(getXCoor(getMaxX() + 0.5) - getXCoor(getMinX() - 0.5));
    const int width = truncToInt((1 - dataGap_) * room / dataLength());
    if (width < 1) return {};
    const int half = (width - 1) / 2;
    // An even width cannot lie evenly about the centre. Width 6 becomes 3 and 2, which fills it,
    // while width 8 becomes 3 and 3 and so gives up a pixel.
    return {half % 2 == 0 && width % 2 == 0 ? half + 1 : half, half};
}

std::optional<FigureSlot> BaseBoxLayerImpl::slotOf(int item, HalfWidths halfWidths) const {
    const double xValue = getXValue(item);
    if (isNoValue(xValue)) return {};
    const int x = getXCoor(xValue);
    return FigureSlot{item, limitCoor(int64_t{x} - halfWidths.left), x, limitCoor(int64_t{x} + halfWidths.right)};
}

// ---- Painting ----

void BaseBoxLayerImpl::paint() {
    if (dataLength() < 1 || getDataSetCount() < 2) return;
    // A reversed x axis mirrors the figure, so the two radii at each end change places.
    const FigureRadii radii = isXAxisReversed() ? FigureRadii{radii_[1], radii_[0], radii_[3], radii_[2]} : radii_;
    const FigureStyle figureStyle{style().lineWidth, style().lightingEffect, radii};
    const HalfWidths halfWidths = computeHalfWidths();

    for (int item = 0; item < dataLength(); ++item) {
        const auto slot = slotOf(item, halfWidths);
        if (!slot) continue;
        // A painter per item keeps the bounds, and so the label, to this item's figure.
        FigurePainter painter(drawArea(), frame().swapXY, figureStyle);
        paintItem(painter, *slot);
        if (painter.bounds()) paintLabel(*slot, *painter.bounds());
    }
}

void BaseBoxLayerImpl::paintStem(FigurePainter& painter, const FigureSlot& slot, int fromDataSet, int toDataSet,
                                 int color) const {
    const double from = getDataValue(fromDataSet, slot.item);
    const double to = getDataValue(toDataSet, slot.item);
    if (isNoValue(from) || isNoValue(to)) return;
    painter.line({slot.center, yCoorOf(from)}, {slot.center, yCoorOf(to)}, color);
}

/// The label has the style of the first data set, and speaks of the first value that the item has.
void BaseBoxLayerImpl::paintLabel(const FigureSlot& slot, const Rect& figure) {
    const TextBoxImpl* labelStyle = getDataLabelStyle(0, slot.item);
    if (!labelStyle) return;
    const int alignment = labelStyle->settings().alignment;
    for (const auto& set : dataSets()) {
        const double value = set->getValue(slot.item);
        if (isNoValue(value)) continue;
        return drawTextLabel({set->index(), slot.item, value}, labelStyle,
                             labelAnchor(figure, slot.center, frame().swapXY, alignment), alignment);
    }
}

// ---- Hot spots ----

const char* BaseBoxLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                              int offsetX, int offsetY) {
    // Held for the whole map, so that `getImageMap` need not work them out again for each item.
    const ScopedValue halfWidths(imageMapHalfWidths_, std::optional(computeHalfWidths()));
    return LayerImpl::getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
}

IntArray BaseBoxLayerImpl::getImageMap(int /*dataSet*/, int item) {
    // The limits start crossed. If they still are after the loop, the item has no value and gets
    // no hot spot.
    double smallest = kNoValue;
    double largest = -kNoValue;
    forEachValue(dataSetsOfGroup(kAllDataSets), item, [&](int, double value) {
        smallest = std::min(smallest, value);
        largest = std::max(largest, value);
    });
    if (smallest > largest) return {};

    const auto slot = slotOf(item, imageMapHalfWidths_ ? *imageMapHalfWidths_ : computeHalfWidths());
    const int plotLeft = frame().x;
    const int plotRight = clampToInt(int64_t{frame().x} + frame().width);
    // An item wholly beside the plot gets no hot spot; one partly inside is cut to the plot's
    // sides below.
    if (!slot || slot->right < plotLeft || slot->left > plotRight) return {};

    int top = yCoorOf(largest);
    int bottom = yCoorOf(smallest);
    spreadTo(minImageMapSize_, top, bottom);
    hotSpot_ = {std::max(slot->left, plotLeft), top, std::min(slot->right, plotRight), bottom};
    return frame().swapXY ? swapXYCoor(hotSpot_) : hotSpot_;
}

}  // namespace plotwerk
