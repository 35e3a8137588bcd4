/*
 * Draws arrows for the items of its data sets, with labels, legend keys and hot spots. Painting,
 * labels and the image map get their arrow from the same lookup, which reads the point and its
 * vector, converts them to pixels and has the vector field align and trim the result, so the three
 * agree on where an arrow is and whether there is one. In end-point mode the length and direction
 * lists hold x and y of the tips, and these also take part in the reduced x and y values.
 */
#include "layers/vector/vector_layer.h"

#include <cmath>

#include "chart/xy_chart.h"
#include "layers/layer_factories.h"
#include "layers/layer_impl.h"
#include "layers/legend_icons.h"
#include "layers/vector/vector_field.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

ArrowStyle arrowStyleOf(const DataSetImpl& set) {
    const DataSetStyle& style = set.style();
    return {style.lineWidth, style.dataColor, style.edgeColor, style.shadowColor, style.shadowEdgeColor};
}

/// Puts a label on the side of the tail that faces away from the arrow.
int alignmentAtTail(double direction) {
    // The modulus brings negative directions into range first: -30 becomes 330, which counts as
    // upwards, and the label hangs below the tail.
    const double angle = nqv::pmod(direction, 360);
    return angle <= 90 || angle >= 270 ? kTopCenter : kBottomCenter;
}

/// Puts a label beside the middle of an arrow. The label style's own alignment only chooses the side.
int alignmentAtMiddle(double direction, int styleAlignment) {
    if (styleAlignment == kCenter) return kCenter;
    // An arrow and its reverse lie on the same line and get the same side: 200 becomes 20, hence
    // kLeft.
    const double slant = std::fmod(direction, 180);
    const int alignment = slant <= 30 || slant >= 150 ? kLeft
                          : slant <= 85               ? kTopLeft
                          : slant < 90                ? kTopCenter
                          : slant < 95                ? kBottomCenter
                                                      : kBottomLeft;
    // Styles aligned at the top centre or in the right column ask for the other side, so the
    // choice is mirrored.
    return styleAlignment == kTopCenter || isInRightColumn(styleAlignment) ? reflectAlignment(alignment) : alignment;
}

class VectorLayerIcon final : public LayerIcon {
public:
    VectorLayerIcon(const DataSetImpl& set, const VectorPainter& painter) : LayerIcon(set), painter_(painter) {}

    void paintAt(DrawArea* area, int x, int y) override {
        const auto arrow = painter_.getVectorIcon(arrowStyleOf(dataSet()));
        getLegend().drawIcon(area, x, y, dataSet().getDataColor(), 0, arrow.get(), nullptr, kTransparent);
    }

private:
    // Refers to the layer's own painter, so the layer has to outlive its icons.
    const VectorPainter& painter_;
};

class VectorLayerImpl final : public VectorLayer, public LayerImpl {
public:
    void setVector(DoubleArray lengths, DoubleArray directions, int lengthScale) override {
        vectors_.setVector(lengths, directions, lengthScale);
    }
    void setArrowHead(int width, int height) override { painter_.setArrowHead(width, height); }
    void setArrowHead2(IntArray polygon) override { painter_.setArrowHead(polygon); }
    void setArrowStem(IntArray polygon) override { painter_.setArrowStem(polygon); }
    void setArrowAlignment(int alignment) override { vectors_.setAlignment(alignment); }
    void setIconSize(int height, int width) override { painter_.setIconSize(height, width); }
    void setVectorMargin(double startMargin, double endMargin) override { vectors_.setMargin(startMargin, endMargin); }

    void layoutLegend() override;
    void paint() override;
    void formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) override;

private:
    double getReducedX(Reducer reduce) const override;
    double getReducedY(const Axis* axis, Reducer reduce) const override;

    void addLegendKey(int index) override {
        addArrowKey(index, getLegendZ(index), std::make_unique<LayerLegend>(*this, index));
    }
    void addDummyKey(int index) override { addArrowKey(index, LegendBox::kHiddenKey, nullptr); }
    int onGetIcon(int index) override {
        return drawArea().addShape(std::make_unique<VectorLayerIcon>(dataSet(index), painter_).release());
    }

    const char* getDefaultDataLabel() const override { return vectors_.defaultDataLabel(); }
    const char* getDefaultQueryString() const override {
        return "x={x}&xLabel={xLabel}&dataSetName={dataSetName}&value={value}&dir={dir}&len={len}";
    }
    IntArray getImageMap(int index, int item) override;

    double directionAt(int item) const;
    double lengthAt(int item) const;
    double toPixelLength(double length, PointF point, const Axis* yAxis) const;
    std::optional<Arrow> arrowAt(const DataSetImpl& set, int item) const;
    void paintArrows(const DataSetImpl& set) const;
    void paintLabels(const DataSetImpl& set);
    void addArrowKey(int index, int position, std::unique_ptr<LegendText> text) const;

    VectorField vectors_;
    VectorPainter painter_;
    // A member, so that the coordinates remain after getImageMap returns; the next arrow looked up
    // there overwrites them.
    std::array<int, 8> hotSpot_{};
};

// ---- Data ----

double VectorLayerImpl::directionAt(int item) const {
    // Without tips of their own the arrows link the points: item 0 ends at item 1. The y comes
    // from the first data set, whichever set is drawn.
    if (vectors_.hasEndPoints() && vectors_.directions().empty()) return getDataValue(0, item + 1);
    return vectors_.directions().valueOr(item, kNoValue);
}

double VectorLayerImpl::lengthAt(int item) const {
    if (vectors_.hasEndPoints() && vectors_.lengths().empty()) return getXValue(item + 1);
    return vectors_.lengths().valueOr(item, kNoValue);
}

double VectorLayerImpl::getReducedX(Reducer reduce) const {
    const double ofPoints = LayerImpl::getReducedX(reduce);
    // Tips may lie beyond the points, so they are combined with the points' result. In the other
    // modes lengths are not x values and stay out.
    return vectors_.hasEndPoints() ? reduceValues(vectors_.lengths(), reduce, ofPoints) : ofPoints;
}

double VectorLayerImpl::getReducedY(const Axis* axis, Reducer reduce) const {
    const double ofPoints = LayerImpl::getReducedY(axis, reduce);
    // Tips are counted on the first data set's axis only; for another axis the points alone
    // decide.
    const bool hasTipsOnAxis = vectors_.hasEndPoints() && hasDataSet(0) && dataSet(0).getUseYAxis() == yAxisOr(axis);
    return hasTipsOnAxis ? reduceValues(vectors_.directions(), reduce, ofPoints) : ofPoints;
}

void VectorLayerImpl::formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) {
    if (point.item >= 0 && field == "dir") return parser.replaceNumber(formatter(), directionAt(point.item));
    if (point.item >= 0 && field == "len") return parser.replaceNumber(formatter(), lengthAt(point.item));
    LayerImpl::formatAttr(parser, field, point);
}

// ---- Arrows ----

/// `point` holds the data values from which the length is measured, which matters on a logarithmic axis.
double VectorLayerImpl::toPixelLength(double length, PointF point, const Axis* yAxis) const {
    switch (vectors_.lengthScale()) {
        // Takes the distance between two places on the axis, not the length times a scale: on a
        // logarithmic axis 10 to 20 covers more pixels than 110 to 120.
        case kXAxisScale: return getExactXCoor(point.x + length) - getExactXCoor(point.x);
        case kYAxisScale: return getExactYCoor(point.y + length, yAxis) - getExactYCoor(point.y, yAxis);
        default: return length;
    }
}

std::optional<Arrow> VectorLayerImpl::arrowAt(const DataSetImpl& set, int item) const {
    const PointF point{getXValue(item), set.getValue(item)};
    const double direction = directionAt(item);
    const double length = lengthAt(item);
    // One missing value among the four is enough to leave the arrow out.
    for (const double value : {point.x, point.y, direction, length}) {
        if (!isUsableValue(value)) return {};
    }

    const Axis* yAxis = set.getUseYAxis();
    const auto pixelOf = [&](double x, double y) {
        const Point pixel{getXCoor(x), getYCoor2(y, yAxis)};
        // Transposing here lets angles and lengths be measured as they appear on the finished
        // chart.
        return frame().swapXY ? pixel.transposed() : pixel;
    };
    const Point tail = pixelOf(point.x, point.y);
    if (!vectors_.hasEndPoints()) {
        // The turn is decided by the sign of the length as given. The pixel length can be negative
        // for a positive one, as rows grow downwards, and place uses only its size.
        return vectors_.place({tail, VectorField::directionOf(direction, length), toPixelLength(length, point, yAxis)});
    }
    const Point tip = pixelOf(length, direction);
    const double right = tip.x - tail.x;
    // Rows grow downwards, so the difference is reversed to count upwards: tail (100, 200) and tip
    // (130, 160) give right 30, up 40 and length 50.
    const double up = tail.y - tip.y;
    return vectors_.place({tail, nqv::atan(right, up), std::sqrt(right * right + up * up)});
}

void VectorLayerImpl::paint() {
    // The arrows of all sets come before the first label, so that no arrow covers the label of an
    // earlier set.
    for (const auto& set : dataSets()) paintArrows(*set);
    for (const auto& set : dataSets()) paintLabels(*set);
}

void VectorLayerImpl::paintArrows(const DataSetImpl& set) const {
    setMainColor(set.getDataColor());
    const ArrowStyle style = arrowStyleOf(set);
    for (int item = 0; item < set.values().size(); ++item) {
        if (const auto arrow = arrowAt(set, item)) painter_.drawArrow(&drawArea(), *arrow, style);
    }
}

void VectorLayerImpl::paintLabels(const DataSetImpl& set) {
    setMainColor(set.getDataColor());
    for (int item = 0; item < set.values().size(); ++item) {
        const TextBoxImpl* style = getDataLabelStyle(set.index(), item);
        // Looked up only for items with a label style; an item without an arrow gets no label
        // either.
        const auto arrow = style ? arrowAt(set, item) : std::nullopt;
        if (!arrow) continue;

        const DataPoint point{set.index(), item, set.getValue(item)};
        if (vectors_.hasEndPoints()) {
            // The position follows the arrow as drawn, after alignment and margins, not the data
            // point.
            drawTextLabel(point, style, arrow->pointAt(arrow->length * 0.5),
                          alignmentAtMiddle(arrow->direction, style->settings().alignment));
        } else {
            drawTextLabel(point, style, arrow->tail, alignmentAtTail(arrow->direction));
        }
    }
}

IntArray VectorLayerImpl::getImageMap(int index, int item) {
    // An index without a data set gives an empty result before any point is read.
    const auto arrow = hasDataSet(index) ? arrowAt(dataSet(index), item) : std::nullopt;
    if (!arrow) return {};
    hotSpot_ = painter_.getImageMap(*arrow);
    return hotSpot_;
}

// ---- Legend ----

/// Unless the program says otherwise, the whole arrow has the data colour.
void VectorLayerImpl::layoutLegend() {
    for (const auto& set : dataSets()) {
        DataSetStyle& style = set->style();
        // The data colour is settled first, since the other three are copied from it.
        if (style.dataColor == kAutoColor) style.dataColor = chart().autoColor();
        for (int* color : {&style.edgeColor, &style.shadowColor, &style.shadowEdgeColor}) {
            if (*color == kAutoColor) *color = style.dataColor;
        }
    }
    // Comes after the loop, so that the base class starts with the automatic colours replaced.
    LayerImpl::layoutLegend();
}

void VectorLayerImpl::addArrowKey(int index, int position, std::unique_ptr<LegendText> text) const {
    const DataSetImpl& set = dataSet(index);
    chart().getLegend()->addKey(position, std::move(text), set.getDataColor(), 0,
                                painter_.getVectorIcon(arrowStyleOf(set)));
}

}  // namespace

std::unique_ptr<VectorLayer> makeVectorLayer() { return std::make_unique<VectorLayerImpl>(); }

}  // namespace plotwerk
