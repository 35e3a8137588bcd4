// A line layer's data symbols and data labels.
#include <cmath>

#include "base/alignment.h"
#include "layers/line/line_layer_impl.h"

namespace plotwerk {
namespace {

/// The point on the rim of a symbol from which a label of this alignment points away.
Point besideSymbol(Point center, Size symbol, int alignment) {
    // A label aligned by its bottom stands above the symbol, so it is attached to the top rim: a
    // centre at y 50 and a height of 8 give y 46. Corner alignments move vertically too, as the
    // rows are tested before left and right.
    if (isInBottomRow(alignment)) return {center.x, center.y - symbol.height / 2};
    if (isInTopRow(alignment)) return {center.x, center.y + symbol.height / 2};
    if (alignment == kLeft) return {center.x + symbol.width / 2, center.y};
    if (alignment == kRight) return {center.x - symbol.width / 2, center.y};
    return center;
}

/// Turns a label above or below a point at a side of the plot area inwards.
int turnedInwards(int alignment, int x, const LayerFrame& frame) {
    if (!isInBottomRow(alignment) && !isInTopRow(alignment)) return alignment;
    // The frame is in the layer's orientation but `x` is on the screen, so with swapped axes the
    // horizontal range comes from the frame's y and height.
    const int64_t left = frame.swapXY ? frame.y : frame.x;
    const int64_t right = left + (frame.swapXY ? frame.height : frame.width);
    // In a plot area from 50 with a width of 200, a label above a point at x 51 or less is aligned
    // to the left and so extends rightwards; from x 248 on it extends leftwards.
    if (x <= left + 1) return isInTopRow(alignment) ? kTopLeft : kBottomLeft;
    if (x >= right - 2) return isInTopRow(alignment) ? kTopRight : kBottomRight;
    return alignment;
}

}  // namespace

/// Whole pixels, in the layer's orientation and without depth.
std::optional<PointF> LineLayerImpl::pixelOf(const DataSetImpl& set, int item) const {
    const double x = getXValue(item);
    const double y = set.getValue(item);
    // Callers take an empty result as "nothing to show here": such an item gets neither a symbol
    // nor a label nor a hot spot.
    if (!isUsableValue(x) || !isUsableValue(y)) return std::nullopt;
    return PointF{static_cast<double>(getXCoor(x)), static_cast<double>(getYCoor2(y, set.getUseYAxis()))};
}

std::optional<int> LineLayerImpl::scaledExtent(const SymbolScale& scale, const DataSetImpl& set, int item) const {
    // No result means that no size was given, which lets `getSymbolDimension` fall back to another
    // one. An unusable size is a given size of 0 and has no such fallback.
    if (!hasIndex(scale.sizes, item)) return std::nullopt;
    const double z = scale.sizes[item];
    if (!isUsableValue(z)) return 0;

    if (scale.type == kXAxisScale) {
        const double x = getXValue(item);
        // The size is in axis units, centred on the value: a size of 4 at x 10 gives the pixel
        // distance between 8 and 12.
        return std::abs(getXCoor(x + 0.5 * z) - getXCoor(x - 0.5 * z));
    }
    if (scale.type == kYAxisScale) {
        const double y = set.getValue(item);
        const Axis* axis = set.getUseYAxis();
        return std::abs(getYCoor2(y - 0.5 * z, axis) - getYCoor2(y + 0.5 * z, axis));
    }
    // Other scale types take the size as pixels and ignore its sign, so -6.4 becomes 6.
    return roundToInt(std::abs(z));
}

/// On the screen.
Size LineLayerImpl::getSymbolDimension(const DataSetImpl& set, int item) const {
    std::optional<int> width = scaledExtent(scaleX_, set, item);
    std::optional<int> height = scaledExtent(scaleY_, set, item);
    // The scales follow the layer's x and y, so swapped axes exchange width and height on the
    // screen.
    if (frame().swapXY) std::swap(width, height);
    // One given extent serves for both: a width of 12 alone makes a symbol of 12 by 12.
    if (width || height) return {width ? *width : *height, height ? *height : *width};

    // With no scaled size for this item, the symbol keeps the size of its image.
    const DrawArea* image = set.getSymbol();
    return image ? Size{image->getWidth(), image->getHeight()} : Size{};
}

void LineLayerImpl::drawLabels(const DataSetImpl& set) {
    const bool hasSymbol = set.getSymbol() != nullptr;
    if (!hasSymbol && !mayHaveDataLabels(set.index())) return;
    const PointF depth = depthOffset(set.index());
    const Point shift = set.style().symbolOffset;
    const bool reversed = isXAxisReversed();
    const int count = set.values().size();

    for (int i = 0; i < count; ++i) {
        // On a reversed x axis the items are taken from last to first, matching the order in which
        // `feedPoints` delivers them.
        const int item = reversed ? count - 1 - i : i;
        const TextBoxImpl* label = getDataLabelStyle(set.index(), item);
        if (!label && !hasSymbol) continue;
        const std::optional<PointF> pixel = pixelOf(set, item);
        if (!pixel) continue;

        // Depth is added in the layer's orientation and the symbol offset on the screen, so
        // transposing has to come between them. With swapped axes, no depth and an offset of (5,
        // 0), (30, 80) becomes (80, 30) and then (85, 30).
        const PointF onScreen = frame().swapXY ? (*pixel + depth).transposed() : *pixel + depth;
        const Point center{clampRound(onScreen.x + shift.x), clampRound(onScreen.y + shift.y)};
        // Without a symbol the size is zero, so the label is attached to the point itself.
        const Size size = hasSymbol ? getSymbolDimension(set, item) : Size{};
        set.symbol().paint(&drawArea(), center.x, center.y, size.width, size.height);

        if (!label) continue;
        const int alignment = label->settings().alignment;
        drawTextLabel({set.index(), item, set.getValue(item)}, label, besideSymbol(center, size, alignment),
                      turnedInwards(alignment, center.x, frame()));
    }
}

}  // namespace plotwerk
