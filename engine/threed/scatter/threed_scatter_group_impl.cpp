/*
 * Turns the display positions and values of one group into symbols, drop lines, legend keys, hot
 * spots and texts. The setters record a symbol and its colours, layout settles what was left
 * automatic and adds the legend key, and painting then goes point by point. What
 * `kSameAsMainColor` stands for is state that `useColor` changes, so the colour of the point or of
 * the legend has to be set before each paint that may use it.
 */
#include "threed/scatter/threed_scatter_group_impl.h"

#include <cmath>

#include "axis/color/color_axis.h"
#include "base/strings.h"
#include "chart/legend_box.h"
#include "layers/data_values.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

/// Leaves room in the legend for a program's own keys between those of the groups.
constexpr int64_t kLegendKeySpacing = 10000;

/// A colour that changes from point to point stays with the symbol; any other is settled at layout.
constexpr int symbolColor(int color) { return color == kSameAsMainColor ? color : kAutoColor; }

double middleValueOf(const Axis& axis) {
    const double min = axis.getMinValue();
    const double max = axis.getMaxValue();
    // On a log scale the middle is the geometric mean: 1 to 100 gives 10, and -100 to -1 gives
    // -10, as `copysign` brings back the sign that the product loses. Limits of opposite sign have
    // no such mean, and 1 serves instead.
    if (!axis.isLogScale()) return (min + max) / 2;
    return min * max < 0 ? 1 : std::copysign(std::sqrt(min * max), min);
}

}  // namespace

/// A key stands for no particular point, so the fields of one are 0.
class ThreeDScatterGroupImpl::ThreeDScatterGroupLegend final : public LegendText {
public:
    explicit ThreeDScatterGroupLegend(const ThreeDScatterGroupImpl& group) : group_(group) {}

    std::string getText(const PreparedTemplate& format) override { return group_.formatTemplate(format, 0, {}); }

private:
    // Not owned: the group has to outlive the key.
    const ThreeDScatterGroupImpl& group_;
};

/// The symbol of a group as a legend icon of another size.
class ThreeDScatterGroupImpl::ResizedSymbol final : public Shape {
public:
    ResizedSymbol(const ThreeDScatterGroupImpl& group, Size size) : group_(group), size_(size) {}

    int getWidth() const override { return size_.width; }
    int getHeight() const override { return size_.height; }
    void paintAt(DrawArea* area, int x, int y) override {
        group_.useLegendColor();
        // The position given is the top left corner, but `paint` takes the centre: x = 10 with a
        // width of 15 gives 17. The sum is made in 64 bits, so it is clamped rather than
        // overflowing.
        group_.symbol_.paint(area, clampToInt(int64_t{x} + size_.width / 2), clampToInt(int64_t{y} + size_.height / 2),
                             size_.width, size_.height);
    }

private:
    const ThreeDScatterGroupImpl& group_;
    Size size_;
};

ThreeDScatterGroupImpl::ThreeDScatterGroupImpl(ThreeDChart& chart, int index, const char* name, ScatterData data)
    : chart_(chart), index_(index), name_(orEmpty(name)), data_(std::move(data)) {}

// ---- Symbols ----

void ThreeDScatterGroupImpl::setDataSymbol(int symbol, int size, int fillColor, int edgeColor, int lineWidth) {
    // An automatic fill becomes a data colour here, chosen by the group's index, while an
    // automatic edge stays open until `layoutSymbol`.
    colors_ = {fillColor == kAutoColor ? kDataColor + index_ : fillColor, edgeColor};
    symbol_.setSymbol(symbol, size, symbolColor(fillColor), symbolColor(edgeColor), lineWidth);
}

void ThreeDScatterGroupImpl::setDataSymbol2(const char* fileName) {
    colors_ = {};
    symbol_.setSymbol(fileName);
}

void ThreeDScatterGroupImpl::setDataSymbol3(const DrawArea* image) {
    colors_ = {};
    symbol_.setSymbol(image);
}

void ThreeDScatterGroupImpl::setDataSymbol4(IntArray polygon, int size, int fillColor, int edgeColor) {
    // Unlike in `setDataSymbol`, an automatic fill is kept as it is and gets no data colour.
    colors_ = {fillColor, edgeColor};
    symbol_.setSymbol(polygon, size, symbolColor(fillColor), symbolColor(edgeColor));
}

Point ThreeDScatterGroupImpl::symbolCenter(PointF position) const {
    // Painting and hot spots both take the centre from here, so they agree to the pixel. The
    // offset is added after rounding: 10.4 moved by 3 gives 13.
    return {clampRound(nqv::round(position.x) + symbolOffset_.x), clampRound(nqv::round(position.y) + symbolOffset_.y)};
}

Size ThreeDScatterGroupImpl::symbolSize() const {
    const DrawArea* const image = symbol_.getSymbol();
    return image ? Size{image->getWidth(), image->getHeight()} : Size{};
}

// ---- Colours ----

void ThreeDScatterGroupImpl::usePointColor(double zValue) const {
    useColor(colors_.fill == kSameAsMainColor ? chart_.colorAxis()->getColor(zValue) : colors_.fill);
}

void ThreeDScatterGroupImpl::useLegendColor() const {
    if (legendIcon_.color == kAutoColor) {
        // The middle value counts only if the fill follows the z values; with any other fill
        // `usePointColor` ignores it.
        usePointColor(middleValueOf(*chart_.colorAxis()));
    } else {
        useColor(legendIcon_.color);
    }
}

// ---- Layout ----

void ThreeDScatterGroupImpl::layoutLegend() {
    symbol_.layoutLegend(&surface());
    const auto [width, height] = legendIcon_.size;
    if (name_.empty() || width == 0 || height == 0) return;

    const auto addKey = [&](auto icon) {
        // Group 0 gets the key 10000 and group 1 gets 20000. The product is 64 bits wide and is
        // clamped to an `int`.
        chart_.getLegend()->addKey(clampToInt((index_ + 1) * kLegendKeySpacing),
                                   std::make_unique<ThreeDScatterGroupLegend>(*this), kTransparent, 0, std::move(icon));
    };
    if (width < 0) {
        addKey(symbol_.makeIcon());
    } else {
        addKey(std::make_unique<ResizedSymbol>(*this, Size{width, height < 0 ? width : height}));
    }
}

void ThreeDScatterGroupImpl::layoutSymbol() {
    useLegendColor();
    symbol_.layoutChart(&surface(), colors_.fill, colors_.edge == kAutoColor ? kLineColor : colors_.edge);
}

// ---- Painting ----

void ThreeDScatterGroupImpl::paintDropLine(PointF position, PointF foot, double zValue) const {
    if (!hasDropLines()) return;
    // Has to precede the line, whose own colour may be `kSameAsMainColor`.
    usePointColor(zValue);
    const auto [dx, dy] = symbolOffset_;
    surface().line(position.x + dx, position.y + dy, foot.x + dx, foot.y + dy, dropLine_.color, dropLine_.width);
}

void ThreeDScatterGroupImpl::paintSymbol(PointF position, double zValue) const {
    usePointColor(zValue);
    const Point center = symbolCenter(position);
    const Size size = symbolSize();
    symbol_.paint(&surface(), center.x, center.y, size.width, size.height);
}

// ---- Texts and hot spots ----

std::array<int, 4> ThreeDScatterGroupImpl::hotSpot(PointF position) const {
    const auto [x, y] = symbolCenter(position);
    const auto [width, height] = symbolSize();
    // The right and lower halves take the odd pixel, so the full size is covered: a width of 5
    // around x = 10 gives 8 to 13.
    return {x - width / 2, y - height / 2, x + (width - width / 2), y + (height - height / 2)};
}

std::string ThreeDScatterGroupImpl::formatTemplate(const PreparedTemplate& format, int item,
                                                   const ScatterValue& value) const {
    const Formatter& formatter = *chart_.getFormatter();
    return expandTemplate(format, formatter, [&](KVParser& parser, std::string_view name) {
        const auto number = [&](double shown) { parser.replaceNumber(formatter, shown); };
        const auto label = [&](const Axis* axis, double at) {
            // The axis itself writes the label, so the text can differ from the plain number that
            // {x}, {y} or {z} gives for the same value.
            parser.replaceAttr(axis->formatLabel(parser.getFormatString(), at));
        };
        if (name == "x") return number(value.x);
        if (name == "y") return number(value.y);
        if (name == "z") return number(value.z);
        if (name == "xLabel") return label(chart_.xAxis(), value.x);
        if (name == "yLabel") return label(chart_.yAxis(), value.y);
        if (name == "zLabel") return label(chart_.zAxis(), value.z);
        if (name == "dataSetName" || name == "name") return parser.replaceAttr(name_);
        if (name == "dataItem") return number(item);
        if (name == "dataSet" || name == "dataSetNo") return number(index_);
        // Names not matched above go to the chart, with the group and the item, so that an extra
        // field can vary by point.
        chart_.formatCustomAttr(parser, formatter, index_, item, name);
    });
}

}  // namespace plotwerk
