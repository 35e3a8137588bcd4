/*
 * Turns the lines of a line layer into smooth curves. The base class asks for a line object per
 * data set, then has it laid out here, where the layer's tension, monotonicity and chart size are
 * handed over before the points are bent. Hot spots come after that, since they are cut from the
 * finished curve.
 */
#include "layers/line/spline_layer.h"

#include "chart/xy_chart.h"
#include "layers/layer_factories.h"
#include "layers/line/cardinal_spline.h"
#include "layers/line/line_layer_impl.h"

namespace plotwerk {
namespace {

class SplineLayerImpl final : public SplineLayer, public LineLayerImpl {
public:
    SplineLayerImpl() { setGapColor(kSameAsMainColor, -1); }

    void setTension(double tension) override { setIfFinite(tension_, tension); }
    void setMonotonicity(int monotonicity) override { monotonicity_ = monotonicity; }

private:
    bool isCurved() const override { return true; }
    std::unique_ptr<MultiLine> createLineObj() const override { return std::make_unique<CardinalSpline>(); }

    void layoutLineObj(MultiLine& line, PointF origin) override {
        // Holds because `createLineObj` makes no other kind of line.
        auto& spline = static_cast<CardinalSpline&>(line);
        // The first curve decides for all data sets.
        if (monotonicity_ == kMonotonicAuto && spline.hasPointsToBend())
            monotonicity_ = detectMonotonicity(spline.points());

        // The shape wants the size in the points' orientation, so with swapped axes a chart of 600
        // by 400 counts as 400 by 600.
        Size chartSize{chart().getWidth(), chart().getHeight()};
        if (frame().swapXY) std::swap(chartSize.width, chartSize.height);
        // While no curve has had points to bend, the setting is still automatic and both flags are
        // false.
        spline.setShape({.tension = tension_,
                         .monotonicX = monotonicity_ == kMonotonicX || monotonicity_ == kMonotonicXY,
                         .monotonicY = monotonicity_ == kMonotonicY || monotonicity_ == kMonotonicXY,
                         .chartSize = chartSize});
        spline.layout(origin);
    }

    HotSpot getHotSpot(int dataSet, int item) override {
        const auto& spline = static_cast<const CardinalSpline&>(*getLine(dataSet));
        if (!spline.isBent()) return LineLayerImpl::getHotSpot(dataSet, item);

        std::vector<PointF> piece = spline.pieceAround(item, bridgesGaps());
        // Nothing is drawn around such an item, so it gets an empty spot; otherwise a ribbon with
        // depth takes an extruded shape, and a flat line a band of the image map's width.
        if (piece.empty()) return {};
        if (const std::optional<PointF> depth = hotRibbonDepth()) return makeImageMap3D(std::move(piece), *depth);
        return bandAlongCurve(piece, imageMapHalfWidth());
    }

    double tension_ = 0;
    int monotonicity_ = kMonotonicAuto;
};

}  // namespace

std::unique_ptr<SplineLayer> makeSplineLayer() { return std::make_unique<SplineLayerImpl>(); }

}  // namespace plotwerk
