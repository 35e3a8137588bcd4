/*
 * Draws each item as a box between two values, with a whisker behind it and marks across it.
 * Colours come from the data sets or, once `setBoxColors` has been called, from the items, which
 * then have the legend keys and icons as well. `layoutLegend` settles the automatic colours and
 * must run before the paint, because `paintItem` takes the colours as they stand. Marks that
 * follow their item's whisker keep a placeholder colour until they are painted.
 */
#include "layers/box/box_whisker_layer.h"

#include <map>

#include "base/strings.h"
#include "chart/xy_chart.h"
#include "layers/box/base_box_layer_impl.h"
#include "layers/layer_factories.h"
#include "layers/legend_icons.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// The first data sets. The colour of the first fills the boxes, and that of the second draws the whiskers.
enum Role : int { kBoxTop, kBoxBottom, kMaximum, kMinimum };
// In the order of the data sets, since a name's position is its data set's number. The array has
// static storage, so it outlives the layer.
constexpr std::string_view kValueFields[] = {"top", "bottom", "max", "min", "med"};

/// As the colour of a mark: that of the item's whisker.
constexpr int kWhiskerColor = -2;

constexpr bool isUnsettled(int color) { return color == kAutoColor || color == kWhiskerColor; }

class BoxWhiskerLayerImpl final : public BoxWhiskerLayer, public BaseBoxLayerImpl {
public:
    BoxWhiskerLayerImpl() : BaseBoxLayerImpl(kValueFields) {}

    void setBoxColors(IntArray colors, StringArray names) override;
    void setBoxColor(int item, int color) override;
    void setWhiskerBrightness(double brightness) override { setIfFinite(whiskerBrightness_, brightness); }

    void layoutLegend() override;
    const char* getLegendIcon(int index) override;

    int boxColorOf(int item) const;
    const char* nameOf(int item) const { return hasIndex(itemNames_, item) ? itemNames_[item].c_str() : ""; }

private:
    void paintItem(FigurePainter& painter, const FigureSlot& slot) override;
    void addLegendKeys() override;
    const char* getDefaultDataLabel() const override { return "{value}"; }
    const char* getDefaultQueryString() const override {
        return "x={x}&xLabel={xLabel}&top={top}&bottom={bottom}&max={max}&min={min}&med={med}";
    }

    void settleItemColors();
    void settleDataSetColors();

    /// Whether items, not data sets, have the legend keys and decide the colour of the whiskers.
    bool isColoredByItem_ = false;
    // By item. The list may be shorter than the data until `settleItemColors` has run; an item
    // without an entry has the first data set's colour.
    std::vector<int> boxColors_;
    std::vector<std::string> itemNames_;
    // A map leaves its strings in place as it grows, so the pointers from `getLegendIcon` stay
    // valid.
    std::map<int, std::string> itemIconTexts_;
    double whiskerBrightness_ = 0.5;
};

/// The text of an item's legend key.
class ItemLegend final : public LegendText {
public:
    ItemLegend(BoxWhiskerLayerImpl& layer, int item) : layer_(layer), item_(item) {}

    std::string getText(const PreparedTemplate& format) override {
        return expandTemplate(format, layer_.formatter(), [this](KVParser& parser, std::string_view field) {
            // An item takes the part of a data set in the legend, so both fields give the item's
            // name.
            if (field == "label" || field == "dataSetName") return parser.replaceAttr(layer_.nameOf(item_));
            layer_.formatAttr(parser, field, {kBoxTop, item_, layer_.getDataValue(kBoxTop, item_)});
        });
    }

private:
    BoxWhiskerLayerImpl& layer_;
    int item_;
};

/// An item's legend icon for use in mark-up.
class ColorBoxIcon final : public LayerIcon {
public:
    ColorBoxIcon(const BoxWhiskerLayerImpl& layer, int item)
        : LayerIcon(layer.dataSet(kBoxTop)), layer_(layer), item_(item) {}

    void paintAt(DrawArea* area, int x, int y) override {
        // Looked up while painting, so a colour settled after the mark-up was made still shows.
        getLegend().drawIcon(area, x, y, layer_.boxColorOf(item_), 0, nullptr, nullptr, kTransparent);
    }

private:
    const BoxWhiskerLayerImpl& layer_;
    int item_;
};

// ---- Colours ----

void BoxWhiskerLayerImpl::setBoxColors(IntArray colors, StringArray names) {
    isColoredByItem_ = true;
    boxColors_ = colors.toVector();
    itemNames_ = copyTexts(names);
}

void BoxWhiskerLayerImpl::setBoxColor(int item, int color) {
    // The item is checked against the data present now, so the data must come first.
    if (item < 0 || item >= dataLength()) return;
    boxColors_.resize(dataLength(), kAutoColor);
    boxColors_[item] = color;
}

/// The layer must have a data set.
int BoxWhiskerLayerImpl::boxColorOf(int item) const {
    return colorOr(IntArray(boxColors_).valueOr(item, kAutoColor), dataSet(kBoxTop).getDataColor());
}

void BoxWhiskerLayerImpl::settleItemColors() {
    // The boxes go first, because a first data set without a colour then takes that of the first
    // box, or becomes transparent if there are no items.
    boxColors_.resize(dataLength(), kAutoColor);
    for (int& color : boxColors_) {
        if (isUnsettled(color)) color = chart().autoColor();
    }
    for (const auto& set : dataSets()) {
        int& color = set->style().dataColor;
        if (color == kAutoColor) {
            // Other data sets without a colour wait for `paintItem`, as the whisker's colour
            // differs from item to item.
            color = set->index() == kBoxTop ? IntArray(boxColors_).valueOr(0, kTransparent) : kWhiskerColor;
        }
    }
}

void BoxWhiskerLayerImpl::settleDataSetColors() {
    if (!hasDataSet(kBoxBottom)) return;
    int& fillColor = dataSet(kBoxTop).style().dataColor;
    int& whiskerColor = dataSet(kBoxBottom).style().dataColor;
    // The order matters: an automatic whisker colour is derived from the settled fill, and the
    // unsettled data sets then take the colour of the whiskers.
    if (fillColor == kAutoColor) fillColor = chart().autoColor();
    if (whiskerColor == kAutoColor) whiskerColor = drawArea().halfColor(fillColor);
    for (const auto& set : dataSets()) {
        if (isUnsettled(set->getDataColor())) set->style().dataColor = whiskerColor;
    }
}

// ---- Legend ----

void BoxWhiskerLayerImpl::layoutLegend() {
    isColoredByItem_ ? settleItemColors() : settleDataSetColors();
    LayerImpl::layoutLegend();
}

void BoxWhiskerLayerImpl::addLegendKeys() {
    if (!isColoredByItem_) return LayerImpl::addLegendKeys();
    for (int item = 0; item < countOf(boxColors_); ++item) {
        // Items without a name get no key.
        if (isNullOrEmpty(nameOf(item))) continue;
        chart().getLegend()->addKey(getLegendZ(item), std::make_unique<ItemLegend>(*this, item), boxColorOf(item), 0,
                                    std::unique_ptr<Shape>());
    }
}

const char* BoxWhiskerLayerImpl::getLegendIcon(int index) {
    if (!isColoredByItem_) return LayerImpl::getLegendIcon(index);
    if (index < 0 || index >= dataLength()) return nullptr;
    std::string& text = itemIconTexts_[index];
    // Made on first request. `release` leaves the icon to the draw area, and later calls return
    // the same text without adding another shape.
    if (text.empty()) text = iconMarkUp(drawArea().addShape(std::make_unique<ColorBoxIcon>(*this, index).release()));
    return text.c_str();
}

// ---- Painting ----

void BoxWhiskerLayerImpl::paintItem(FigurePainter& painter, const FigureSlot& slot) {
    const int fillColor = boxColorOf(slot.item);
    // `drawBox` fills with the main colour, so it has to be set first.
    setMainColor(fillColor);
    const int whiskerColor = isColoredByItem_ ? drawArea().adjustBrightness(fillColor, whiskerBrightness_)
                                              : dataSet(kBoxBottom).getDataColor();
    // The whisker comes before the box, so that the fill covers its middle, and the marks come
    // last, so that the median shows on top of the box.
    paintStem(painter, slot, kMaximum, kMinimum, whiskerColor);

    const double top = getDataValue(kBoxTop, slot.item);
    const double bottom = getDataValue(kBoxBottom, slot.item);
    if (!isNoValue(top) && !isNoValue(bottom)) {
        // Starts at the top value, so the first two radii round that end even where it is the
        // lower of the two.
        painter.drawBox({slot.left, yCoorOf(top)}, {slot.right, yCoorOf(bottom)}, dataSet(kBoxTop).style().edgeColor);
    }

    forEachValue({kMaximum, getDataSetCount()}, slot.item, [&](int index, double value) {
        const int color = dataSet(index).getDataColor();
        const int y = yCoorOf(value);
        painter.line({slot.left, y}, {slot.right, y}, color == kWhiskerColor ? whiskerColor : color);
    });
}

}  // namespace

std::unique_ptr<BoxWhiskerLayer> makeBoxWhiskerLayer() { return std::make_unique<BoxWhiskerLayerImpl>(); }

}  // namespace plotwerk
