/*
 * Lays out a chart's legend once, from the order of its keys to the place of its box. The steps in
 * layout build on each other: icon sizes, gaps and margins have to be settled before the width
 * left for labels is known, and labels have to exist before the keys can be measured. The sizes
 * then go to the functions of legend_flow.h, whose positions become offsets stored in the keys.
 */
#include <algorithm>

#include "chart/legend_box_impl.h"
#include "draw/draw_area.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

constexpr int kUnlimitedKeyWidth = 0x3FFFFFFF;

/// The legend along one axis, horizontal or vertical.
struct LegendSpan {
    // Both references lead into the legend's settings, so placeSpan moves and sizes the real box.
    int& start;   ///< The alignment point, and once the box is placed its left or top edge.
    int& length;  ///< Below 1: fit the content.
    int leadingMargin;
    int64_t margins;  ///< Both together.
    int (*align)(int length, int alignment);
};

/// Gives the box its place and length, and returns how far the content lies from the leading margin.
int placeSpan(LegendSpan span, int contentLength, int alignment, bool isCentered, bool isAtEnd) {
    const int64_t anchor = span.start;
    if (span.length > 0) {
        // align tells how far into a length the alignment point lies. It first sets the box around
        // the anchor, then shares out the room left inside: a length of 200 with margins of 20 and
        // content of 100 leaves 80.
        span.start = clampToInt(anchor - span.align(span.length, alignment));
        return span.align(clampToInt(span.length - span.margins - contentLength), alignment);
    }
    span.length = clampToInt(contentLength + span.margins);
    // The anchor is the last pixel covered: at 99 with a length of 40 the box starts at 60.
    if (isAtEnd) span.start = clampToInt(anchor + 1 - span.length);
    // Centres the content rather than the box, which matters when the margins differ. With anchor
    // 100, leading margin 10 and content 60, the box starts at 60 and the content runs from 70 to
    // 130.
    if (isCentered) span.start = clampToInt(anchor - span.leadingMargin - contentLength / 2);
    return 0;
}

}  // namespace

void LegendBoxImpl::layout(DrawArea* area) {
    if (std::exchange(isLaidOut_, true)) return;
    orderKeys();
    // Even a legend without a place needs its style: mark-up can show its icons elsewhere.
    fitIconsToKeys(*area);
    settleAutomaticSettings();
    if (!isPlaced()) return;

    const int contentWidth = clampToInt(availableWidth(*area) - settings().margins.horizontal());
    layoutLabels(*area, widthForOneKey(contentWidth));
    placeBox(arrangeKeys(contentWidth));
}

void LegendBoxImpl::orderKeys() {
    // Stable, so keys with equal positions stay in the order they had; reversing afterwards turns
    // those round as well.
    std::stable_sort(keys_.begin(), keys_.end(), [](const auto& a, const auto& b) { return a.position < b.position; });
    if (reverse_) std::reverse(keys_.begin(), keys_.end());
}

/// Makes icons large enough for every symbol, and turns to lines where boxes would hide a difference between keys.
void LegendBoxImpl::fitIconsToKeys(DrawArea& area) {
    Size size{truncToInt(getFontWidth()), truncToInt(getFontHeight())};
    int64_t lineStyleWidth = int64_t{2} * size.width;
    bool anySymbol = false;
    bool anyLine = false;

    for (const std::vector<LegendItem>* list : {&hiddenKeys_, &keys_}) {
        for (const LegendItem& key : *list) {
            const bool hasLine = key.lineWidth > 0;
            const Size symbol = key.symbol ? Size{key.symbol->getWidth(), key.symbol->getHeight()} : Size{};
            if (symbol.width > 0 && symbol.height > 0) {
                size = {std::max(size.width, symbol.width), std::max(size.height, symbol.height)};
                // A symbol on a line counts twice its width, so that the line shows beside it: 12
                // pixels make 24, against 16 from a font 8 wide.
                lineStyleWidth = std::max(lineStyleWidth, int64_t{symbol.width} * (hasLine ? 2 : 1));
                anySymbol = true;
            }
            anyLine |= hasLine;
            if (hasLine && isDynamicColor(area.getARGBColor(key.color))) icon_.isLineStyle = true;
        }
    }

    if (anySymbol && anyLine) icon_.isLineStyle = true;
    if (icon_.isLineStyle && anyLine) size.width = clampToInt(lineStyleWidth);
    if (icon_.width == kAutomatic) icon_.width = size.width;
    if (icon_.height == kAutomatic) icon_.height = size.height;
}

void LegendBoxImpl::settleAutomaticSettings() {
    TextBoxSettings& box = settings();
    if (box.text.empty()) box.text = "{dataSetName}";
    if (box.edgeColor == kAutoColor) box.edgeColor = isGrid() ? kLineColor : kTransparent;

    const auto settle = [](int& setting, double value) {
        if (setting == kAutomatic) setting = truncToInt(value);
    };
    settle(icon_.gap, getFontWidth() * 0.5);
    settle(spacing_.across, getFontWidth() * (isGrid() ? 2 : 3));
    settle(spacing_.down, getFontHeight() * 0.2);
    settle(box.margins.left, getFontWidth());
    // Has to follow the left margin: if that was given as 5, an automatic right margin becomes 5
    // too.
    settle(box.margins.right, box.margins.left);
    settle(box.margins.top, getFontHeight());
    settle(box.margins.bottom, box.margins.top);
}

/// The widest that the box may become: as given, or else as far as it can grow from its position within the chart.
int LegendBoxImpl::availableWidth(const DrawArea& area) const {
    const TextBoxSettings& box = settings();
    if (box.maxWidth > 0) return box.maxWidth;
    if (box.width > 0) return box.width;

    const int64_t toLeft = box.x;
    const int64_t toRight = area.getWidth() - toLeft;
    if (isInRightColumn(box.alignment)) return clampToInt(toLeft);
    // A centred box grows both ways, so the nearer chart edge limits it: at 200 in a chart 600
    // wide it gets 400.
    return clampToInt(isInCenterColumn(box.alignment) ? 2 * std::min(toLeft, toRight) : toRight);
}

/// The width at which a key's label has to wrap, icon included.
int LegendBoxImpl::widthForOneKey(int contentWidth) const {
    if (columns_ == kFlowingRows || columns_ == 1) return settings().maxWidth > 0 ? contentWidth : kUnlimitedKeyWidth;
    if (!isGrid() || columns_ < 1) return contentWidth;
    // Three columns in 300 with gaps of 20 leave (300 - 40) / 3 = 86 each.
    return clampToInt((contentWidth - int64_t{columns_ - 1} * spacing_.across) / columns_);
}

void LegendBoxImpl::layoutLabels(DrawArea& area, int keyWidth) {
    const TextBoxSettings& box = settings();
    // Icon and gap can use up a narrow key, so the limit is kept from reaching zero or less.
    const int widthLimit = std::max(clampToInt(int64_t{keyWidth} - icon_.width - icon_.gap), 1);
    const PreparedTemplate format(box.text.c_str(), KVParser::kPlainText);
    for (LegendItem& key : keys_) {
        const std::string label = key.text->getText(format);
        key.label.reset(area.createText(label.c_str(), box.font.c_str(), box.fontIndex, box.fontHeight, box.fontWidth,
                                        0, false, widthLimit, box.maxLines));
    }
}

KeyArrangement LegendBoxImpl::arrangeKeys(int contentWidth) const {
    std::vector<Size> sizes;
    sizes.reserve(keys_.size());
    int widest = 0;
    for (const LegendItem& key : keys_) widest = std::max(widest, sizes.emplace_back(sizeOf(key)).width);
    if (!isGrid()) return arrangeKeysInRows(sizes, contentWidth, spacing_);

    const int64_t gap = spacing_.across;
    const int64_t pitch = widest + gap;
    // n columns need only n - 1 gaps, hence the extra gap in the sum: 300 wide with keys of 80 and
    // gaps of 20 gives 320 / 100 = 3. A pitch below 1 must not become the divisor.
    const int fitting = pitch < 1 ? 1 : std::max(clampToInt((contentWidth + gap) / pitch), 1);
    const int columns = columns_ > 0 ? columns_ : fitting;

    const TextBoxSettings& box = settings();
    if (box.width < 1) return arrangeKeysInGrid(sizes, columns, widest, spacing_);
    const auto widthOfColumns = static_cast<double>(box.width - box.margins.horizontal() - (columns - 1) * gap);
    return arrangeKeysInGrid(sizes, columns, std::max(widthOfColumns / columns, 1.0), spacing_);
}

void LegendBoxImpl::placeBox(const KeyArrangement& arrangement) {
    TextBoxSettings& box = settings();
    const int alignment = box.alignment;
    const int64_t shiftX =
        placeSpan({box.x, box.width, box.margins.left, box.margins.horizontal(), DrawArea::alignX},
                  arrangement.size.width, alignment, isInCenterColumn(alignment), isInRightColumn(alignment));
    const int64_t shiftY =
        placeSpan({box.y, box.height, box.margins.top, box.margins.vertical(), DrawArea::alignY},
                  arrangement.size.height, alignment, isInMiddleRow(alignment), isInBottomRow(alignment));

    // The positions match keys_ by index, so keys_ must keep its order from arrangeKeys up to
    // here. Offsets count from the inner corner of the left and top margins.
    for (std::size_t i = 0; i < keys_.size(); ++i) {
        const Point position = arrangement.positions[i];
        keys_[i].offset = {clampToInt(position.x + shiftX), clampToInt(position.y + shiftY)};
    }
}

}  // namespace plotwerk
