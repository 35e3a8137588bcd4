// The settings of a polar layer, its layout, its symbols and its data labels.
#include "charts/polar/polar_layer_impl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "axis/axis.h"
#include "base/strings.h"
#include "chart/legend_box.h"
#include "chart/legend_key_position.h"
#include "charts/polar/polar_chart.h"
#include "layers/data_values.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

// Expands the text of a legend key with item -1, which stands for the layer as a whole. It keeps a
// reference, so the layer must live as long as the legend may ask for the text.
class PolarLegend final : public LegendText {
public:
    explicit PolarLegend(const PolarLayerImpl& layer) : layer_(layer) {}

    std::string getText(const PreparedTemplate& format) override { return layer_.formatText(format, -1); }

private:
    const PolarLayerImpl& layer_;
};

/// From the centre of a symbol to the side at which a label of this alignment touches it.
Point labelOffset(int alignment, Size symbol) {
    // A label aligned by its bottom moves up to the top edge of the symbol, one aligned by its top
    // moves down. Integer halves drop the odd pixel: a symbol 7 pixels high shifts the label by 3.
    if (isInBottomRow(alignment)) return {0, -(symbol.height / 2)};
    if (isInTopRow(alignment)) return {0, symbol.height / 2};
    return {alignment == kLeft ? symbol.width / 2 : alignment == kRight ? -(symbol.width / 2) : 0, 0};
}

}  // namespace

// Has to run before layout, painting, templates or image maps, all of which go through the chart
// pointer, null until now. The data and style setters work without it.
void PolarLayerImpl::init(PolarChart& chart, int index) {
    chart_ = &chart;
    index_ = index;
}

DrawArea& PolarLayerImpl::surface() const { return *chart_->getRawDrawArea(); }

Size PolarLayerImpl::pageSize() const { return {surface().getWidth(), surface().getHeight()}; }

// ---- Data ----

void PolarLayerImpl::setData(DoubleArray data, int color, const char* name) {
    radii_ = copyValues(data);
    color_ = color;
    name_ = orEmpty(name);
}

void PolarLayerImpl::setAngles(DoubleArray data) { angles_ = copyValues(data); }

double PolarLayerImpl::getMaxR() const {
    double largest = 0;
    for (const double radius : radii_) {
        // Magnitudes are compared, so -5 and 3 give 5. Missing values have to be skipped here, as
        // a large mark for them would win.
        if (isUsableValue(radius)) largest = std::max(largest, std::abs(radius));
    }
    return largest;
}

double PolarLayerImpl::getMinR() const {
    double smallest = kNoMinimum;
    // std::min returns its first argument when the second is NaN, so a NaN leaves the result as it
    // was. With the arguments swapped it would replace the result.
    for (const double radius : radii_) smallest = std::min(smallest, std::abs(radius));
    return smallest;
}

Point PolarLayerImpl::pixelOf(double radius, double angle) const {
    return {chart_->getXCoor(radius, angle), chart_->getYCoor(radius, angle)};
}

// ---- Symbols ----

void PolarLayerImpl::setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    symbol_.setSymbol(symbol, size, fillColor, edgeColor, lineWidth);
}

void PolarLayerImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    symbol_.setSymbol(polygon, size, fillColor, edgeColor);
}

void PolarLayerImpl::setSymbolScale(DoubleArray sizes, ScaleType scaleType) {
    symbolScale_ = sizes.toVector();
    symbolScaleType_ = scaleType;
}

std::optional<int> PolarLayerImpl::scaledSymbolSize(int item) const {
    double size = DoubleArray(symbolScale_).valueOr(item, kNoValue);
    if (!isUsableValue(size)) return {};
    if (symbolScaleType_ == kAngularAxisScale) {
        size = chart_->angularAxis()->getSpanAngle(size);  // A degree counts as a pixel.
    } else if (symbolScaleType_ == kRadialAxisScale) {
        const Axis& axis = *chart_->radialAxis();
        // The size is a span of the radial axis centred on the point: a size of 4 at radius 10 is
        // the pixel distance between the values 8 and 12. Its sign depends on the direction of the
        // axis, hence the magnitude below.
        size = axis.getExactCoor(radiusAt(item) - size / 2) - axis.getExactCoor(radiusAt(item) + size / 2);
    }
    // The comparison also fails for NaN and infinity, so the rounding only sees numbers that fit
    // an int. Without a result, the caller falls back to the size of the symbol itself.
    return std::abs(size) < INT_MAX ? std::optional(roundToInt(std::abs(size))) : std::nullopt;
}

std::optional<Size> PolarLayerImpl::symbolSize(int item) const {
    // A scaled size takes precedence over the symbol's own, even when it is 0. That still counts
    // as a size, so it hides the symbol instead of falling back to the image.
    if (const auto scaled = scaledSymbolSize(item)) return Size{*scaled, *scaled};
    if (const DrawArea* image = symbol_.getSymbol()) return Size{image->getWidth(), image->getHeight()};
    return {};
}

Point PolarLayerImpl::symbolCenter(Point point) const {
    // The sum is made in 64 bits because a point far off the page plus an offset could overflow an
    // int.
    return {clampToInt(int64_t{point.x} + symbolOffset_.x), clampToInt(int64_t{point.y} + symbolOffset_.y)};
}

// ---- Data labels ----

TextBox* PolarLayerImpl::setDataLabelStyle(const char* font, double fontSize, int fontColor, double fontAngle) {
    return labelStyle_.setFont(font, fontSize, fontColor, fontAngle);
}

TextBox* PolarLayerImpl::addCustomDataLabel(int dataItem, const char* label, const char* font, double fontSize,
                                            int fontColor, double fontAngle) {
    // A second call for the same item reuses its entry, replacing the text and setting the
    // alignment back to bottom centre.
    LabelStyle& style = customLabels_[dataItem];
    style.setText(label);
    style.setAlignment(kBottomCenter);
    return style.setFont(font, fontSize, fontColor, fontAngle);
}

void PolarLayerImpl::paintLabel(int item, Point center, Size symbol) const {
    const auto custom = customLabels_.find(item);
    // A custom style replaces that of the layer entirely; nothing is merged. Only an empty text
    // falls back, and then to the default template of the layer kind, not to the layer's own
    // format.
    const LabelStyle& style = custom != customLabels_.end() ? custom->second : labelStyle_;
    if (!style.isOn()) return;

    const char* format = isNullOrEmpty(style.getText()) ? getDefaultDataLabel() : style.getText();
    const Point offset = labelOffset(style.settings().alignment, symbol);
    // Text and position are set on a box made for this point, so the shared style stays unchanged
    // for the next one. The position in the style acts as an extra offset from the symbol.
    TextBoxImpl label(style);
    label.setText(formatText(format, KVParser::kPlainText, item).c_str());
    label.settings().x = clampToInt(int64_t{style.getLeftX()} + center.x + offset.x);
    label.settings().y = clampToInt(int64_t{style.getTopY()} + center.y + offset.y);
    label.paint(&surface());
}

// ---- Layout and painting ----

void PolarLayerImpl::layoutLegend() {
    // Resolved before the return for layers without a name, since they too pass this colour on to
    // their symbols in layoutChart and to the outline of areas. The legend layout therefore has to
    // come before the chart layout.
    if (borderColor_ == kAutoColor) borderColor_ = getDefaultBorderColor();
    symbol_.layoutLegend(&surface());
    if (name_.empty()) return;
    addLegendKey(*chart_->getLegend(), legendKeyPosition(index_), std::make_unique<PolarLegend>(*this));
}

void PolarLayerImpl::addLegendKey(LegendBox& legend, int position, std::unique_ptr<LegendText> text) const {
    legend.addKey(position, std::move(text), color_, lineWidth_, symbol_.makeIcon());
}

void PolarLayerImpl::layoutChart() {
    symbol_.layoutChart(&surface(), color_, borderColor_);
    // Starting afresh lets the layout run again without doubling points. Each entry keeps its item
    // number, because missing points are left out and the position in the list no longer tells
    // which item it is.
    plotted_.clear();
    for (int item = 0; item < countOf(radii_); ++item) {
        if (!hasPoint(item)) continue;
        const double radius = radiusAt(item);
        const double angle = angleAt(item);
        plotted_.push_back({{chart_->getExactXCoor(radius, angle), chart_->getExactYCoor(radius, angle)}, item});
    }
}

void PolarLayerImpl::paint() {
    if (radii_.empty()) return;
    surface().setColorTable(&color_, 1, kSameAsMainColor);
    // The areas, lines or arrows come first, so that symbols and labels lie on top of them.
    paintData();
    for (const auto& [position, item] : plotted_) {
        const Point center = symbolCenter({roundToInt(position.x), roundToInt(position.y)});
        // A point without any size gets no symbol, yet its label is still painted, directly at the
        // centre.
        const Size size = symbolSize(item).value_or(Size{});
        if (size.width > 0 && size.height > 0) symbol_.paint(&surface(), center.x, center.y, size.width, size.height);
        paintLabel(item, center, size);
    }
}

}  // namespace plotwerk
