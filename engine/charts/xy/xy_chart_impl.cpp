/*
 * Lays out, paints and describes an XY chart by directing its axes, its stack of layers and its
 * plot area, which share one plot box in chart pixels. Layout stacks the layers to find the depth
 * of that box, then places the axes around it and scales them, the latter only the first time.
 * Packing needs the axes' thickness, so it runs the layout once to measure and again after
 * changing the box. Painting works from the background forwards and splits the layers at the grid
 * lines.
 */
#include "charts/xy/xy_chart_impl.h"

#include <algorithm>
#include <cstdlib>

#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// A stretch of one screen coordinate.
struct Extent {
    int start;
    // At least 1 when it comes from `packExtent`.
    int length;
};

/// What is left for the plot area between `start` and `end`, when the axes on both sides and the depth have had their
/// room. `depth` is positive where the back wall lies towards `end`. Missing room is taken from outside, on each side
/// in proportion to its axis.
Extent packExtent(int64_t start, int64_t end, int64_t startAxis, int64_t endAxis, int depth, int minLength) {
    const int64_t axes = startAxis + endAxis;
    // From 0 to 100 with axes of 30 and 10, a depth of 5 and a minimum of 80, 25 pixels are
    // missing. The start gets 30 * 25 / 40 = 18 of them and the end the other 7, giving -18 to
    // 107. Without the axes and the depth, 12 to 92 remains, which is the 80 asked for.
    const int64_t missing = axes + std::abs(depth) + std::clamp(minLength, 1, PlotBox::kLimit) - (end - start);
    if (missing > 0) {
        // Without axes there is nothing to divide by, so the sides share equally. The end takes
        // whatever the rounded share leaves, so no pixel is lost.
        const int64_t share = axes == 0 ? missing / 2 : startAxis * missing / axes;
        start -= share;
        end += missing - share;
    }
    start += startAxis + std::max(-depth, 0);
    end -= endAxis + std::max(depth, 0);
    return {PlotBox::limited(start), std::max(PlotBox::limited(end - start), 1)};
}

}  // namespace

XYChart* XYChart::create(int width, int height, int bgColor, int edgeColor, int raisedEffect) {
    return createChart<XYChartImpl>(width, height, bgColor, edgeColor, raisedEffect);
}

// Takes ownership; null is ignored. The layer must be in the stack before `init`, as its index is
// the new size less one: the first layer gets 0.
void XYChartImpl::addLayer(Layer* layer) {
    if (!layer) return;
    layers_.add(std::unique_ptr<Layer>(layer));
    layer->init(layers_.size() - 1, this, getRawDrawArea(), getFormatter());
}

// Counts from the back, the opposite of `frontToBack()`. With three layers, z 0 is position 2 and
// z 2 is position 0. Null if there is no such layer.
Layer* XYChartImpl::getLayerByZ(int z) {
    return hasIndex(layers_, z) ? layers_.frontToBack()[layers_.size() - 1 - z] : nullptr;
}

// ---- Layout ----

void XYChartImpl::setAxisAtOrigin(int originMode, int symmetryMode) {
    axes_.setOriginMode(originMode);
    // Read when the axes are scaled, so it has an effect only before the first layout.
    scaling_.symmetryMode = symmetryMode;
}

PlotArea* XYChartImpl::setPlotArea(int x, int y, int width, int height, int bgColor, int altBgColor, int edgeColor,
                                   int hGridColor, int vGridColor) {
    // The depths become 0 here, and `stackLayers` works them out again at the next layout.
    plotArea_.box() = {PlotBox::limited(x), PlotBox::limited(y), PlotBox::limited(width), PlotBox::limited(height)};
    // Once the axes are scaled they must follow the new box. Before that, layout waits, so that
    // the scales are not fixed while data may still be added.
    if (axesAreScaled_) layoutAxes();
    plotArea_.setBackground(bgColor, altBgColor, edgeColor);
    plotArea_.setGridColor(hGridColor, vGridColor, -1, -1);
    return &plotArea_;
}

// May be called repeatedly: positions are worked out anew, scales are kept. Placing at the origin
// comes last because the origin's pixel depends on the scale.
void XYChartImpl::layoutAxes() {
    stackLayers();
    axes_.placeAround(box());
    if (!axesAreScaled_) scaleAxes(axes_, layers_, scaling_);
    axesAreScaled_ = true;
    axes_.placeAtOrigin(box());
}

/// Stands each layer behind the one before it. Their depths add up to that of the plot area.
void XYChartImpl::stackLayers() {
    PlotBox& plot = plotArea_.box();
    // Without this reset, each further layout would add the depths again.
    plot.depthX = plot.depthY = 0;
    for (Layer* layer : layers_.frontToBack()) {
        layer->setSize(plot.left + plot.depthX, plot.top - plot.depthY, plot.width, plot.height, isSwapped());
        // Added after the layer is placed, so it moves only those behind. With left 50 and depths
        // 10 and 5, the layers stand at 50 and 60 and the plot is 15 deep.
        plot.depthX = PlotBox::limited(int64_t{plot.depthX} + layer->getDepthX());
        plot.depthY = PlotBox::limited(int64_t{plot.depthY} + layer->getDepthY());
    }
}

void XYChartImpl::packPlotArea(int leftX, int topY, int rightX, int bottomY, int minWidth, int minHeight) {
    // Gives the axes their scales and the box its depth, both needed for the room taken below. A
    // direction whose end is not beyond its start keeps its present position and size.
    layoutAxes();
    PlotBox& plot = plotArea_.box();
    const auto thickness = [this](int side) { return PlotBox::limited(axes_.onSide(side).getThickness()); };
    if (leftX < rightX) {
        const Extent across = packExtent(leftX, rightX, thickness(kLeft), thickness(kRight), plot.depthX, minWidth);
        plot.left = across.start;
        plot.width = across.length;
    }
    if (topY < bottomY) {
        // Pixels grow downwards but the back wall lies upwards, hence the minus: a depth of 10
        // takes its room at the top.
        const Extent down = packExtent(topY, bottomY, thickness(kTop), thickness(kBottom), -plot.depthY, minHeight);
        plot.top = down.start;
        plot.height = down.length;
    }
    layoutAxes();
}

void XYChartImpl::onLayoutLegend() {
    for (Layer* layer : layers_.frontToBack()) layer->layoutLegend();
}

void XYChartImpl::onLayoutChart() {
    layoutAxes();
    for (Layer* layer : layers_.frontToBack()) layer->layoutChart();
}

// ---- Painting ----

void XYChartImpl::onPaint() {
    plotArea_.paintBackground();
    axes_.paintZones(box());
    paintObjectsUpTo(kGridLinesZ - 1);
    // Positions from `gridPosition()` on are behind the grid, those before it in front.
    paintLayers(layers_.gridPosition(), layers_.size());

    plotArea_.paintGrid();
    plotArea_.paintWallOutlines();
    axes_.paintAxisPass(box(), false);
    paintObjectsUpTo(kChartFrontZ - 1);
    paintLayers(0, layers_.gridPosition());
    // A separate pass after all layers, so that no layer's body covers what another adds here. It
    // also runs outside the clipping of `paintLayers`.
    for (int z = 0; z < layers_.size(); ++z) getLayerByZ(z)->postPaint();

    plotArea_.paintBorder();
    axes_.paint();
    axes_.paintAxisPass(box(), true);
}

/// Paints the layers from the position before `back` up to `front`.
void XYChartImpl::paintLayers(int front, int back) {
    DrawArea& surface = *getRawDrawArea();
    const std::optional<Rect> clip = plotArea_.getOuterRect();
    if (clip) surface.setClipRect(clip->left, clip->top, clip->right, clip->bottom);
    // Runs from rear to front, so that nearer layers cover those behind; `back` itself is not
    // painted.
    for (int position = back - 1; position >= front; --position) layers_.frontToBack()[position]->paint();
    if (clip) liftClip(surface);
}

// ---- Describing the chart ----

const char* XYChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    const auto areasOf = [&](Layer* layer) {
        return layer->getHTMLImageMap(url, queryFormat, extraAttr, offsetX, offsetY);
    };
    if (layers_.size() == 0) return nullptr;
    if (layers_.size() == 1) return areasOf(layers_.byAge(0));

    nqv::ostrstream& areas = startImageMap();
    // Front first, because in an HTML image map the earlier of two overlapping areas gets the
    // click.
    for (Layer* layer : layers_.frontToBack()) areas << areasOf(layer);
    return areas.c_str();
}

void XYChartImpl::onJSONize(JSONBuilder& json) {
    json.attr("axes").startArray();
    for (int index = 0; index < axes_.size(); ++index) axes_[index].JSONize(json);
    json.endArray().attr("layers").startArray();
    for (int z = 0; z < layers_.size(); ++z) getLayerByZ(z)->JSONize(json);
    json.endArray().attr("plotarea").startObj();
    json.av("x", box().left).av("y", box().top).av("w", box().width).av("h", box().height).endObj();
}

// The edges are those of the front face, without the depth.
double XYChartImpl::getProperty(int id) const {
    switch (id) {
        case kDataAreaEdgeProperty + kLeft: return box().left;
        case kDataAreaEdgeProperty + kRight: return box().right();
        case kDataAreaEdgeProperty + kTop: return box().top;
        case kDataAreaEdgeProperty + kBottom: return box().bottom();
        default: return BaseChartImpl::getProperty(id);
    }
}

}  // namespace plotwerk
