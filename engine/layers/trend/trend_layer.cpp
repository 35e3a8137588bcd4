/*
 * Fits a curve to the points of its data sets and draws it with its error bands, legend key and
 * hot spot. Layout converts the points to pixels and makes the fit that painting and the image map
 * read, so both do nothing before it. The statistics, and the text fields that show them, come
 * from a second fit, made from the data values on first request and then kept. The line object
 * given out for filling holds a pointer to the first fit and is renewed whenever that is replaced.
 */
#include "layers/trend/trend_layer.h"

#include <algorithm>
#include <cmath>

#include "axis/axis.h"
#include "chart/xy_chart.h"
#include "layers/layer_factories.h"
#include "layers/legend_icons.h"
#include "layers/line/line_drawing.h"
#include "layers/trend/polynomial_regression.h"
#include "layers/trend/trend_geometry.h"
#include "text/format/kv_parser.h"
#include "text/format/outline.h"

namespace plotwerk {
namespace {

constexpr int kMinPolynomialOrder = 2;
constexpr int kMaxPolynomialOrder = 255;
constexpr double kMinConfidence = 1e-05;
constexpr double kMaxConfidence = 99.99999;

std::unique_ptr<nqv::Regression> makeRegression(int type) {
    if (type == kExponentialRegression) return std::make_unique<nqv::ExpRegression>();
    if (type == kLogarithmicRegression) return std::make_unique<nqv::LogRegression>();
    if (type == kConstrainedLinearRegression) return std::make_unique<nqv::ConstrainedLinearRegression>();
    // The named types are tested first, so what is left outside 2 to 255 becomes a straight line:
    // 1, but also 256 or -7.
    if (type < kMinPolynomialOrder || type > kMaxPolynomialOrder) return std::make_unique<nqv::LinearRegression>();
    return std::make_unique<nqv::PolynomialRegression>(type);
}

/// The value that counts as zero on an axis: on a logarithmic one, that whose logarithm is.
double originOf(const Axis& axis) {
    if (!axis.isLogScale()) return 0;
    const double end = axis.getMaxValue();
    // Both 1 and -1 have a logarithm of 0 once the sign is dropped; the sign of the axis's upper
    // end decides which of them applies.
    return end > 0 ? 1 : end < 0 ? -1 : 0;
}

struct HalfBand {
    int fillColor;
    int edgeColor;
    int lineWidth;

    // Fills what was left open on this side from the other one: a width of -1 beside a width of 2
    // becomes 2, while 0 stays 0.
    HalfBand completedBy(const HalfBand& other) const {
        return {colorOr(fillColor, other.fillColor), colorOr(edgeColor, other.edgeColor),
                lineWidth == -1 ? other.lineWidth : lineWidth};
    }
};

struct Band {
    bool isConfidence;  ///< Else it is a prediction band.
    double confidence;
    HalfBand upper;
    HalfBand lower;
};

class TrendLayerIcon final : public LayerIcon {
public:
    using LayerIcon::LayerIcon;

    void paintAt(DrawArea* area, int x, int y) override {
        const DataSetStyle& style = dataSet().style();
        getLegend().drawIcon(area, x, y, style.dataColor, style.lineWidth, nullptr, nullptr, kTransparent);
    }
};

/// Keeps two fits. The one that is drawn is made in pixels, so that it follows the scales of the axes; the one that is
/// reported is made in data units, or their logarithms where an axis is logarithmic.
class TrendLayerImpl final : public TrendLayer, public LayerImpl {
public:
    void setRegressionType(int regressionType) override { regressionType_ = regressionType; }
    void addConfidenceBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override {
        addBand(true, confidence, {upperFillColor, upperEdgeColor, upperLineWidth},
                {lowerFillColor, lowerEdgeColor, lowerLineWidth});
    }
    void addPredictionBand(double confidence, int upperFillColor, int upperEdgeColor, int upperLineWidth,
                           int lowerFillColor, int lowerEdgeColor, int lowerLineWidth) override {
        addBand(false, confidence, {upperFillColor, upperEdgeColor, upperLineWidth},
                {lowerFillColor, lowerEdgeColor, lowerLineWidth});
    }

    double getCoefficient(int index) override { return finiteOrNoValue(reportingFit().getParam(index)); }
    double getSlope() override { return getCoefficient(1); }
    double getIntercept() override { return getCoefficient(0); }
    double getCorrelation() override { return finiteOrNoValue(reportingFit().getCorr()); }
    double getStdError() override { return finiteOrNoValue(reportingFit().getStdErr()); }

    void setImageMapWidth(int width) override { imageMapWidth_ = std::max(width, 0); }
    LineObj* getLine() override { return &trendLine_; }

    void layoutChart() override;
    void paint() override;
    void formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) override;

private:
    void addLegendKey(int index) override {
        addLineKey(index, getLegendZ(index), std::make_unique<LayerLegend>(*this, index));
    }
    void addDummyKey(int index) override { addLineKey(index, LegendBox::kHiddenKey, nullptr); }
    int onGetIcon(int index) override {
        return drawArea().addShape(std::make_unique<TrendLayerIcon>(dataSet(index)).release());
    }

    const char* getDefaultQueryString() const override { return "dataSetName={dataSetName}"; }
    bool isDependOnDataSet(const char* /*text*/) const override { return false; }
    IntArray getImageMap(int index, int item) override;

    void addBand(bool isConfidence, double confidence, const HalfBand& upper, const HalfBand& lower);
    void addLineKey(int index, int position, std::unique_ptr<LegendText> text) const;

    /// Calls `visit(dataSet, x, y)` for the points that have both values.
    template <class Visit>
    void forEachPoint(Visit&& visit) const;
    // The first data set's axis speaks for the whole layer where a single one is needed, as for
    // the origin and the scale of the reported fit.
    const Axis& yAxis() const { return hasDataSet(0) ? *dataSet(0).getUseYAxis() : *yAxisOr(nullptr); }
    double yOriginCoor() const { return getExactYCoor(originOf(yAxis()), &yAxis()); }
    const nqv::Regression& reportingFit();

    bool isStraight() const {
        return regressionType_ == kLinearRegression || regressionType_ == kConstrainedLinearRegression;
    }
    Point plotCorner() const { return {frame().x, frame().y}; }
    Point drawingOrigin() const;
    void paintBand(const LayerPainter& painter, const Band& band);
    void paintStraightLine(const LayerPainter& painter) const;

    int regressionType_ = kLinearRegression;
    std::vector<Band> bands_;
    int imageMapWidth_ = 5;

    std::unique_ptr<nqv::Regression> drawingFit_;    ///< Null before layout, and without any point.
    std::unique_ptr<nqv::Regression> reportingFit_;  ///< Made when first asked for, and never again.
    TrendLine trendLine_;
    // A member, so that the coordinates outlast getImageMap; the next hot spot overwrites them.
    std::vector<int> hotSpot_;
};

void TrendLayerImpl::addBand(bool isConfidence, double confidence, const HalfBand& upper, const HalfBand& lower) {
    bands_.push_back(
        {isConfidence, std::clamp(confidence, kMinConfidence, kMaxConfidence), upper, lower.completedBy(upper)});
}

void TrendLayerImpl::addLineKey(int index, int position, std::unique_ptr<LegendText> text) const {
    const DataSetStyle& style = dataSet(index).style();
    chart().getLegend()->addKey(position, std::move(text), style.dataColor, style.lineWidth, std::unique_ptr<Shape>());
}

// ---- Fits ----

template <class Visit>
void TrendLayerImpl::forEachPoint(Visit&& visit) const {
    for (const auto& set : dataSets()) {
        for (int item = 0; item < set->values().size(); ++item) {
            const double x = getXValue(item);
            const double y = set->getValue(item);
            if (!isNoValue(x) && !isNoValue(y)) visit(*set, x, y);
        }
    }
}

void TrendLayerImpl::layoutChart() {
    LayerImpl::layoutChart();

    auto fit = makeRegression(regressionType_);
    // The fit works in pixels, where the zero of the axes lies at some column and row of the
    // chart, which need not be (0, 0).
    fit->setOrigin(getExactXCoor(originOf(*chart().xAxis())), yOriginCoor());
    bool hasPoints = false;
    forEachPoint([&](const DataSetImpl& set, double x, double y) {
        // Each set is converted with its own y axis, so sets on different axes still join in one
        // fit.
        fit->setData(getExactXCoor(x), getExactYCoor(y, set.getUseYAxis()));
        hasPoints = true;
    });
    drawingFit_ = hasPoints ? std::move(fit) : nullptr;
    // The line object still points to the old fit, which the assignment above has destroyed, so it
    // must be reset at once. Null is allowed and leaves it without values.
    trendLine_.setFit(drawingFit_.get(), plotCorner());
}

// Builds the fit on the first call and returns it unchanged afterwards, so data, regression type
// and axis scales must be settled before a statistic is read.
const nqv::Regression& TrendLayerImpl::reportingFit() {
    if (reportingFit_) return *reportingFit_;

    const bool isLogX = chart().xAxis()->isLogScale();
    const bool isLogY = yAxis().isLogScale();
    auto fit = makeRegression(regressionType_);
    forEachPoint([&](const DataSetImpl&, double x, double y) {
        // The sign is dropped first, since a logarithmic axis may run through negative values.
        // With both axes logarithmic, the point (100, -1000) enters as about (4.605, 6.908).
        fit->setData(isLogX ? std::log(std::abs(x)) : x, isLogY ? std::log(std::abs(y)) : y);
    });
    reportingFit_ = std::move(fit);
    return *reportingFit_;
}

void TrendLayerImpl::formatAttr(KVParser& parser, std::string_view field, const DataPoint& point) {
    const auto show = [&](double value) { parser.replaceNumber(formatter(), value); };
    if (field == "slope") return show(getSlope());
    if (field == "intercept") return show(getIntercept());
    if (field == "corr") return show(getCorrelation());
    if (field == "stderr") return show(getStdError());
    if (const int power = getAttrIndex(field, "coeff"); power >= 0) return show(getCoefficient(power));
    LayerImpl::formatAttr(parser, field, point);
}

// ---- Painting ----

/// The plot area's corner on the back face of the layer, where curves and bands are drawn.
Point TrendLayerImpl::drawingOrigin() const {
    // Depth runs right and up on an ordinary chart, and the other way in these coordinates when
    // the axes are swapped: corner (50, 20) with depth 10 by 10 gives (60, 10) or (40, 30).
    const Point depth{frame().depthX, -frame().depthY};
    return frame().swapXY ? plotCorner() - depth : plotCorner() + depth;
}

void TrendLayerImpl::paint() {
    if (dataLength() < 1 || !drawingFit_) return;
    const DataSetStyle& style = dataSet(0).style();
    setMainColor(style.dataColor);
    const LayerPainter painter(&drawArea(), frame().swapXY, frame().depthX, frame().depthY);

    // The bands need more points than the curve has parameters: a straight line through two points
    // has no degree of freedom left, and no quantile exists for it.
    if (drawingFit_->getDOF() >= 1) {
        // Runs backwards, so that the band added first ends up on top; the curve is drawn after
        // them and stays visible.
        std::for_each(bands_.rbegin(), bands_.rend(), [&](const Band& band) { paintBand(painter, band); });
    }
    if (isStraight()) return paintStraightLine(painter);
    const auto [x, y] = drawingOrigin();
    LineObjDraw(painter, &trendLine_, style.dataColor, style.lineWidth, x, y, frame().width, frame().height);
}

void TrendLayerImpl::paintBand(const LayerPainter& painter, const Band& band) {
    // The probability left out is split between the two edges, so a confidence of 0.95 asks for
    // the 0.975 quantile.
    const double quantile = nqv::invT((1 + band.confidence) * 0.5, drawingFit_->getDOF());
    const auto growthOrigin = regressionType_ == kExponentialRegression ? std::optional(yOriginCoor()) : std::nullopt;
    const Point origin = drawingOrigin();

    const auto paintHalf = [&](const HalfBand& half, double errors) {
        ErrBand edge(*drawingFit_, plotCorner(), {band.isConfidence, errors, growthOrigin});
        // Each half is filled from its edge to the curve alone, so the two can differ in colour.
        // The edge line comes after the fill, which would otherwise cover part of it.
        LineObjFill(painter, &edge, &trendLine_, half.fillColor, half.fillColor, origin.x, origin.y, frame().width,
                    frame().height);
        LineObjDraw(painter, &edge, half.edgeColor, half.lineWidth, origin.x, origin.y, frame().width, frame().height);
    };
    paintHalf(band.upper, quantile);
    paintHalf(band.lower, -quantile);
}

void TrendLayerImpl::paintStraightLine(const LayerPainter& painter) const {
    const auto segment = computeTrendLine(*drawingFit_, frame());
    if (!segment) return;
    const auto [from, to] = *segment;
    const DataSetStyle& style = dataSet(0).style();
    if (frame().is3D()) return painter.surface(from.x, from.y, to.x, to.y, style.edgeColor, style.dataColor);

    // The ends may lie on the border of the plot area, where a thick line would stick out. The
    // clip cuts that off and has to be undone before returning.
    const Rect previousClip = painter.pushClipRect(frame().x, frame().y, frame().width, frame().height);
    painter.line(from.x, from.y, to.x, to.y, style.dataColor, style.lineWidth);
    painter.popClipRect(previousClip);
}

/// The layer's one hot spot goes by the name of the first item.
IntArray TrendLayerImpl::getImageMap(int index, int item) {
    // The hot spot belongs to the layer and not to a data set, so it is asked for with a negative
    // index.
    if (index >= 0 || item != 0 || imageMapWidth_ == 0 || !drawingFit_) return {};

    if (isStraight()) {
        const auto segment = computeTrendLine(*drawingFit_, frame());
        if (!segment) return {};
        const auto [from, to] = *segment;
        // The reach counts to each side, so the width passed on is double: 5 gives 10. The product
        // is formed in 64 bits, since doubling a large int would overflow before it could be
        // clamped.
        const Outline strip = getLineCoor(from.x, from.y, to.x, to.y, clampToInt(int64_t{2} * imageMapWidth_));
        hotSpot_.assign(strip.begin(), strip.end());
    } else {
        // Only the part of the curve on the chart can be pointed at.
        const Point corner = drawingOrigin();
        const ColumnRange onChart =
            LayerPainter(&drawArea(), frame().swapXY)
                .visibleColumns(corner.x, frame().width, kOffSurfaceReach + int64_t{2} * imageMapWidth_);
        hotSpot_ = outlineOfCurve(trendLine_, corner, frame().height, onChart, imageMapWidth_);
    }
    // Both branches work in the layer's own orientation, so the coordinates are exchanged last.
    return frame().swapXY ? swapXYCoor(hotSpot_) : hotSpot_;
}

}  // namespace

std::unique_ptr<TrendLayer> makeTrendLayer() { return std::make_unique<TrendLayerImpl>(); }

}  // namespace plotwerk
