/*
 * Collects the keys of a legend, paints them and describes them as an HTML image map. `addKey`
 * sorts them into shown and hidden ones; `paint` has them laid out, then draws the box and each
 * key. Painting and image map both take a key's place from `keyBounds`, so the areas match the
 * picture. The image map functions do not lay out the legend themselves, so `layout` or `paint`
 * must come first.
 */
#include "base/strings.h"
#include "chart/draw_area_shape.h"
#include "chart/legend_box_impl.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// The text of a key that the caller added by hand. It is the label whatever the legend's template says.
class UserLegendText final : public LegendText {
public:
    explicit UserLegendText(const char* text) : text_(orEmpty(text)) {}

    std::string getText(const PreparedTemplate& format) override {
        // Without escapes the template is the one for the label, which the caller's text replaces
        // as a whole.
        if (format.flags() == KVParser::kPlainText) return text_;
        return expandTemplate(format, Formatter(), [this](KVParser& parser, std::string_view name) {
            if (name == "label" || name == "dataSetName") parser.replaceAttr(text_);
        });
    }

private:
    std::string text_;
};

}  // namespace

LegendBox* LegendBox::create() { return new LegendBoxImpl; }

// A grid, which together with the initial `columns_` of 1 makes a single column.
LegendBoxImpl::LegendBoxImpl() {
    settings().fontHeight = 10;
    settings().alignment = kTopLeft;
    settings().vertical = true;
}

void LegendBoxImpl::setCols(int columns) {
    columns_ = columns;
    // Of the values below 1 only `kAutoGrid` makes a grid; 0 and other negative numbers give
    // flowing rows.
    settings().vertical = columns > 0 || columns == kAutoGrid;
}

void LegendBoxImpl::setKeySize(int width, int height, int gap) {
    icon_.width = width;
    icon_.height = height;
    icon_.gap = gap;
}

void LegendBoxImpl::setKeyBorder(int edgeColor, int raisedEffect) {
    icon_.edgeColor = edgeColor;
    icon_.raisedEffect = raisedEffect;
}

// ---- Keys ----

void LegendBoxImpl::addKey(const char* text, int color, int lineWidth, const DrawArea* symbol) {
    // Only shown keys are counted. After one key added at position 10, this one gets position 2
    // and stands before it.
    addKey2(countOf(keys_) + 1, text, color, lineWidth, symbol);
}

void LegendBoxImpl::addKey2(int position, const char* text, int color, int lineWidth, const DrawArea* symbol) {
    addKey(position, std::make_unique<UserLegendText>(text), color, lineWidth, symbol);
}

void LegendBoxImpl::addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                           const DrawArea* symbol) {
    // The wrapped symbol, or a null one, selects the overload that takes a `Shape`.
    addKey(position, std::move(text), color, lineWidth, symbol ? std::make_unique<DrawAreaShape>(*symbol) : nullptr);
}

void LegendBoxImpl::addKey(int position, std::unique_ptr<LegendText> text, int color, int lineWidth,
                           std::unique_ptr<Shape> symbol) {
    // The list is chosen while `text` still holds its object, as the next line moves it away. Keys
    // in `keys_` therefore have a text, which the image map relies on.
    std::vector<LegendItem>& list = text && position != kHiddenKey ? keys_ : hiddenKeys_;
    list.push_back({position, std::move(text), color, lineWidth, std::move(symbol)});
}

// ---- Geometry ----

/// Positions anywhere near `kNotPlaced` count as it, so that moving an unplaced legend does not place it.
bool LegendBoxImpl::isPlaced() const {
    // Far above `kNotPlaced`, to leave room for moves: -8388607 moved by 500 is -8388107, still
    // without a place. One such coordinate is enough.
    constexpr int kLowestPlace = -1048574;
    return settings().x >= kLowestPlace && settings().y >= kLowestPlace;
}

// Uses the icon's measures as they are, so automatic ones must have been replaced by real sizes
// before. The height is that of the taller part: an icon of 20 and a label of 14 give 21.
Size LegendBoxImpl::sizeOf(const LegendItem& key) const {
    const Size label = key.label ? Size{key.label->getWidth(), key.label->getLineDistance()} : Size{};
    return {clampToInt(int64_t{icon_.width} + icon_.gap + label.width),
            std::max(clampToInt(int64_t{icon_.height} + 1), label.height)};
}

Rect LegendBoxImpl::keyBounds(const LegendItem& key, int offsetX, int offsetY) const {
    const TextBoxSettings& box = settings();
    const Size size = sizeOf(key);
    // Summed in 64 bits, so that large offsets cannot overflow on the way: an offset of 5, a box
    // at 100, a margin of 4 and a key at 30 give 139.
    return boundsOf(int64_t{offsetX} + box.x + box.margins.left + key.offset.x,
                    int64_t{offsetY} + box.y + box.margins.top + key.offset.y, size.width, size.height);
}

// ---- Painting ----

void LegendBoxImpl::paint(DrawArea* area, int offsetX, int offsetY) {
    if (!isPlaced()) return;
    // Must come before the box and the keys are drawn, as it determines the size of the one and
    // the labels and offsets of the others.
    layout(area);
    paintBox(area, offsetX, offsetY);
    for (const LegendItem& key : keys_) {
        // Set again for each key, as the entry holds that key's own colour.
        area->setColorTable(&key.color, 1, kSameAsMainColor);
        const Rect bounds = keyBounds(key, offsetX, offsetY);
        drawIcon(area, bounds.left, bounds.top, key.color, key.lineWidth, key.symbol.get(), key.label.get(),
                 settings().fontColor);
    }
}

void LegendBoxImpl::drawIcon(DrawArea* area, int x, int y, int color, int lineWidth, Shape* symbol,
                             const TTFText* label, int fontColor) const {
    // Falls back on the font's height for automatic measures, so an icon has a size even before
    // layout.
    const Size size{getPreferredKeyWidth(), getPreferredKeyHeight()};
    // The icon and the label's first line are centred on each other, within the taller of the two.
    const int64_t labelHeight = label ? label->getLineHeight() : size.height;
    const int64_t height = std::max<int64_t>(labelHeight, size.height);
    // With an icon 10 high and a label line of 16, the icon starts 3 below `y` and the label at
    // `y`.
    const Rect icon = boundsOf(x, y + (height - size.height) / 2, size.width, size.height);

    // A symbol brings a line with it even if the legend shows boxes. The line is drawn first, so
    // that the symbol lies on top.
    if (symbol || (lineWidth > 0 && icon_.isLineStyle)) {
        const int64_t middle = y + height / 2;
        area->line(icon.left, clampToInt(middle), icon.right, clampToInt(middle), color, lineWidth);
        if (symbol) {
            // A symbol wider than the icon sticks out equally on both sides: 20 on an icon of 10
            // starts 5 to the left of it.
            symbol->paintAt(area, clampToInt(x + (int64_t{size.width} - symbol->getWidth()) / 2),
                            clampToInt(middle - symbol->getHeight() / 2));
        }
    } else {
        area->rect(icon.left, icon.top, icon.right, icon.bottom, icon_.edgeColor, color, icon_.raisedEffect);
    }

    if (label) {
        label->draw(clampToInt(int64_t{x} + size.width + icon_.gap), clampToInt(y + (height - labelHeight) / 2),
                    fontColor, kTopLeft);
    }
}

// ---- Image map ----

const char* LegendBoxImpl::getImageCoor(int index, int offsetX, int offsetY) {
    if (!hasIndex(keys_, index)) return nullptr;
    keyCoordinates_ = rectCoordinates(keyBounds(keys_[index], offsetX, offsetY));
    return keyCoordinates_.c_str();
}

const char* LegendBoxImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    if (!isPlaced()) return nullptr;
    // Both templates are prepared once and then expanded for each key. They differ in their
    // escapes, as one becomes a URL and the other HTML attributes.
    const PreparedTemplate link(imageMapLink(url, queryFormat, "dataSet={dataSet}&dataSetName={dataSetName}").c_str(),
                                KVParser::kEscapeUrl);
    const PreparedTemplate attributes(stripNoneMarks(extraAttr).c_str(), KVParser::kEscapeHtml);
    // The stream is a member that keeps its contents, so the areas of an earlier call would
    // otherwise come again.
    imageMap_.clear();
    for (const LegendItem& key : keys_) {
        makeHTMLImageMap(imageMap_, rectCoordinates(keyBounds(key, offsetX, offsetY)).c_str(), key.text->getText(link),
                         key.text->getText(attributes));
    }
    return imageMap_.c_str();
}

}  // namespace plotwerk
