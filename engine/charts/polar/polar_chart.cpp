/*
 * Joins a round plot area, a radial axis, an angular axis and a list of layers into one chart.
 * Settings of the plot area are stored until painting, while the start angle goes straight to both
 * axes. Layout gathers the range of the layers, scales the radial axis to it and then lets the
 * layers place themselves, so `pointOf` depends on that step. Painting derives the ticks of the
 * grid once and hands them to the background, the zones and the grid lines, between which the
 * other objects and the layers are painted.
 */
#include "charts/polar/polar_chart.h"

#include <algorithm>

#include "axis/axis.h"
#include "axis/polar/polar_grid.h"
#include "axis/polar/radial_axis.h"
#include "base/strings.h"
#include "chart/base_chart_impl.h"
#include "charts/polar/polar_curve_layers.h"
#include "charts/polar/polar_plot_area.h"
#include "charts/polar/polar_vector_layer.h"
#include "draw/line_obj.h"

namespace plotwerk {
namespace {

class PolarChartImpl final : public PolarChart, public BaseChartImpl {
public:
    PolarChartImpl()
        : radialAxis_(createRadialAxis(this, getRawDrawArea(), getFormatter())),
          angularAxis_(createAngularAxis(*this, *radialAxis_, plotArea_.disc)) {}

    void setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) override;
    void setPlotAreaBg(int bgColor1, int bgColor2, bool altRings) override;
    void setGridColor(int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) override;
    void setGridStyle(bool polygonGrid, bool gridOnTop) override;
    void setStartAngle(double startAngle, bool clockwise) override;
    int getCenterX() const override { return plotArea_.disc.center.x; }
    int getCenterY() const override { return plotArea_.disc.center.y; }
    int getRadius() const override { return plotArea_.disc.radius; }
    bool getGridStyle() const override { return plotArea_.polygonGrid; }

    AngularAxis* angularAxis() override { return angularAxis_.get(); }
    Axis* radialAxis() override { return radialAxis_.get(); }
    double getExactXCoor(double r, double a) const override { return pointOf(r, a).x; }
    double getExactYCoor(double r, double a) const override { return pointOf(r, a).y; }

    PolarAreaLayer* addAreaLayer(DoubleArray data, int color, const char* name) override {
        return addLayer<PolarAreaLayerImpl>(data, color, name);
    }
    PolarLineLayer* addLineLayer(DoubleArray data, int color, const char* name) override {
        return addLayer<PolarLineLayerImpl>(data, color, name);
    }
    PolarSplineLineLayer* addSplineLineLayer(DoubleArray data, int color, const char* name) override {
        return addLayer<PolarSplineLineLayerImpl>(data, color, name);
    }
    PolarSplineAreaLayer* addSplineAreaLayer(DoubleArray data, int color, const char* name) override {
        return addLayer<PolarSplineAreaLayerImpl>(data, color, name);
    }
    PolarVectorLayer* addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale, int color, const char* name) override;

private:
    void onLayoutLegend() override;
    void onLayoutChart() override;
    void onPaint() override;
    const char* onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                  int offsetY) override;

    template <class Kind>
    Kind* addLayer(DoubleArray data, int color, const char* name);
    PointF pointOf(double r, double a) const;
    PolarTicks ticks() const;

    // The order of these members matters, since they are initialised in it: the angular axis is
    // created from the disc and from the radial axis, so both must come before it.
    PolarPlotArea plotArea_;
    Owned<Axis> radialAxis_;
    Owned<AngularAxis> angularAxis_;
    std::vector<std::unique_ptr<PolarLayerImpl>> layers_;
};

// ---- Settings ----

void PolarChartImpl::setPlotArea(int x, int y, int r, int bgColor, int edgeColor, int edgeWidth) {
    // A radius of 0 or below becomes 1, so the disc is never empty. The second background colour
    // and the choice of rings or sectors stay as they are, while the first colour replaces one
    // from `setPlotAreaBg`.
    plotArea_.disc = {{x, y}, std::max(r, 1)};
    plotArea_.bgColor1 = bgColor;
    plotArea_.edge = {edgeColor, edgeWidth};
}

void PolarChartImpl::setPlotAreaBg(int bgColor1, int bgColor2, bool altRings) {
    plotArea_.bgColor1 = bgColor1;
    plotArea_.bgColor2 = bgColor2;
    plotArea_.altRings = altRings;
}

void PolarChartImpl::setGridColor(int rGridColor, int rGridWidth, int aGridColor, int aGridWidth) {
    // The colour for r belongs to the spokes, along which r grows, and the colour for a to the
    // rings, along which the angle changes.
    plotArea_.spoke = {rGridColor, rGridWidth};
    plotArea_.ring = {aGridColor, aGridWidth};
}

void PolarChartImpl::setGridStyle(bool polygonGrid, bool gridOnTop) {
    plotArea_.polygonGrid = polygonGrid;
    plotArea_.gridOnTop = gridOnTop;
}

void PolarChartImpl::setStartAngle(double startAngle, bool clockwise) {
    // Both axes get the same angle, so the radial axis lies where the angular one begins.
    radialAxis_->setAngle(startAngle);
    angularAxis_->setAngle(startAngle);
    angularAxis_->setReverse(!clockwise);
}

// ---- Layers ----

template <class Kind>
Kind* PolarChartImpl::addLayer(DoubleArray data, int color, const char* name) {
    auto layer = std::make_unique<Kind>();
    // Taken before the move below, which leaves `layer` null. The chart owns the layer, and the
    // caller gets a plain pointer.
    Kind* const added = layer.get();
    // `autoColor` is called just for a layer that asks for it, so one with a given colour does not
    // take a turn.
    layer->setData(data, color == kAutoColor ? autoColor() : color, name);
    // The layer is not in the list yet, so the count is its own index: 0 for the first layer, 1
    // for the second.
    layer->init(*this, countOf(layers_));
    layers_.push_back(std::move(layer));
    return added;
}

PolarVectorLayer* PolarChartImpl::addVectorLayer(DoubleArray rData, DoubleArray aData, DoubleArray lengths,
                                                 DoubleArray directions, int lengthScale, int color, const char* name) {
    // The radial values go in as the data of a common layer. Angles and vectors follow once the
    // layer has been initialised and added to the list.
    PolarVectorLayer* const layer = addLayer<PolarVectorLayerImpl>(rData, color, name);
    layer->setAngles(aData);
    layer->setVector(lengths, directions, lengthScale);
    return layer;
}

// ---- Layout ----

PointF PolarChartImpl::pointOf(double r, double a) const {
    // The radial axis turns r into a distance in pixels, the angular axis turns a into a
    // direction, and both are applied from the centre of the disc.
    return polarPoint(plotArea_.disc.center, radialAxis_->getExactCoor(r), angularAxis_->getAngle(a));
}

void PolarChartImpl::onLayoutLegend() {
    for (const auto& layer : layers_) layer->layoutLegend();
}

void PolarChartImpl::onLayoutChart() {
    // Position and length come before `layout`, since the axis fits its scale into them. They are
    // set anew in each layout, so a later `setPlotArea` takes effect.
    radialAxis_->setPos(getCenterX(), getCenterY());
    radialAxis_->setAlignment(kCenter);
    radialAxis_->setLength(getRadius());

    // Layers that reach from 3 to 40 and from 5 to 90 give 3 and 90. Without layers the axis gets
    // `kNoMinimum` and 0. The largest value starts at 0, so it does not fall below that even if
    // all data is negative.
    double smallest = PolarLayerImpl::kNoMinimum;
    double largest = 0;
    for (const auto& layer : layers_) {
        smallest = std::min(smallest, layer->getMinR());
        largest = std::max(largest, layer->getMaxR());
    }
    radialAxis_->layout(smallest, largest);
    // Layers come last because the radial scale is settled just above.
    for (const auto& layer : layers_) layer->layoutChart();
}

// ---- Painting ----

PolarTicks PolarChartImpl::ticks() const {
    PolarTicks ticks{.spokes = angularAxis_->getTickValues(false, false).toVector(),
                     .reversed = angularAxis_->isReversed(),
                     .rings = radialAxis_->getTickCoors(false).toVector()};
    // The ticks arrive as values of the axis and are turned into directions in place. `corners` is
    // asked further down and must find directions here.
    for (double& spoke : ticks.spokes) spoke = angularAxis_->getAngle(spoke);
    // Rings that keep far off the page cannot show; the first of them still bounds the outermost band that can, and
    // two rings still bound a band, so the background keeps alternating. The rings run outwards, or inwards on a
    // reversed axis, where those left out count on for the bands' alternation.
    const Point center = {getCenterX(), getCenterY()};
    // A reference, so rings dropped below are gone from the `ticks` that is passed to `corners`
    // and returned.
    std::vector<int>& rings = ticks.rings;
    // Drops the rings beyond the first one that lies past the outermost radius, and keeps at least
    // two. With rings at 100, 200, 300, 400 and 500 and an outermost radius of 250, the rings at
    // 100, 200 and 300 remain.
    const auto dropRingsPast = [&](double reach) {
        const double outermost =
            outermostReachingRadius(center, getWidth(), getHeight(), plotArea_.corners(ticks), reach);
        // Tells rings that run inwards. Fewer than two have no direction and fall to the other
        // branch, whose loop then does nothing.
        if (rings.size() >= 2 && rings.front() > rings.back()) {
            // Looks one ring ahead, so the last ring past the limit stays as a bound. For 500,
            // 400, 300, 200, 100 and a limit of 250 it stops at 2, and 300 becomes the first ring.
            size_t first = 0;
            while (rings.size() - first > 2 && rings[first + 1] > outermost) ++first;
            rings.erase(rings.begin(), rings.begin() + static_cast<std::ptrdiff_t>(first));
            // Adds up, as this may run twice. Rings dropped from the far end in the other branch
            // need no count, because the places of the remaining ones do not shift.
            ticks.ringsLeftOut += static_cast<int>(first);
        } else {
            while (rings.size() > 2 && rings[rings.size() - 2] > outermost) rings.pop_back();
        }
    };
    // This comes before the count below, which would otherwise include rings far outside the page.
    dropRingsPast(kOffSurfaceReach);
    // Rings that keep inside the nearest reach of the page cannot show either; the edge is one more ring.
    const double innermost = innermostReachingRadius(center, getWidth(), getHeight(), kOffSurfaceReach);
    // Rings may run either way here, so all are tested instead of searching for the first that
    // reaches.
    const auto reaching = std::ranges::count_if(rings, [innermost](int ring) { return ring >= innermost; });
    // The number of lines and of corners on each decides how far out the grid is still drawn. The
    // 1 stands for the edge of the plot area.
    ticks.reach = gridReach(reaching + 1, std::ssize(plotArea_.corners(ticks)));
    ticks.isDense = ticks.reach < kOffSurfaceReach;
    // A dense grid is cut a second time, to its shorter reach. The line width is added so that a
    // wide ring whose middle lies just outside is kept, and a negative width must not shorten the
    // reach.
    if (ticks.isDense) dropRingsPast(ticks.reach + std::max(plotArea_.ring.width, 0));
    return ticks;
}

void PolarChartImpl::onPaint() {
    DrawArea& area = *getRawDrawArea();
    // Computed once, so that background, zones and grid lines follow the same outlines.
    const PolarTicks grid = ticks();
    const DoubleArray corners = plotArea_.corners(grid);
    // Runs once below the layers and once above them. The plot area paints its grid in just one of
    // the two passes, while the radial axis is called in both and told which one it is.
    const auto paintLines = [&](bool onTop) {
        if (plotArea_.gridOnTop == onTop) plotArea_.paintGrid(area, grid);
        radialAxis_->paintRadialGrid(getCenterX(), getCenterY(), corners, onTop);
    };

    plotArea_.paintBackground(area, grid);
    radialAxis_->paintRadialZones(getCenterX(), getCenterY(), corners);
    angularAxis_->paint(plotArea_.polygonGrid);
    // Objects are painted in two batches around the lower grid pass: those below `kGridLinesZ`
    // before it, and the rest of those below `kChartFrontZ` after it but still under the layers.
    paintObjectsUpTo(kGridLinesZ - 1);
    paintLines(false);
    paintObjectsUpTo(kChartFrontZ - 1);
    // The order of adding is the order of painting, so a later layer covers an earlier one.
    for (const auto& layer : layers_) layer->paint();
    paintLines(true);
    angularAxis_->layout();
    // The radial axis comes last, so layers and grid lines do not cover it.
    radialAxis_->paint();
}

const char* PolarChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                              int offsetX, int offsetY) {
    const auto mapOf = [&](PolarLayer& layer) {
        return layer.getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    };
    // A single layer's map is handed on as it is, and a chart without layers returns null, not an
    // empty text.
    if (layers_.size() < 2) return layers_.empty() ? nullptr : mapOf(*layers_.front());

    nqv::ostrstream& map = startImageMap();
    // The maps are joined in the order of the layers. `orEmpty` keeps a null from a layer out of
    // the stream, which cannot take one.
    for (const auto& layer : layers_) map << orEmpty(mapOf(*layer));
    return map.c_str();
}

}  // namespace

// The class has no name outside this source, so the chart is created here and handed out as its
// interface.
PolarChart* PolarChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<PolarChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

}  // namespace plotwerk
