// The ways of adding each type of layer, with the settings that it starts with.
#include "chart/xy_chart.h"

#include <initializer_list>

#include "axis/axis.h"
#include "layers/area/area_layer.h"
#include "layers/bar/bar_layer.h"
#include "layers/box/box_whisker_layer.h"
#include "layers/box/candle_stick_layer.h"
#include "layers/box/hloc_layer.h"
#include "layers/contour/contour_layer.h"
#include "layers/data_set.h"
#include "layers/layer_factories.h"
#include "layers/line/inter_line_layer.h"
#include "layers/line/spline_layer.h"
#include "layers/line/step_line_layer.h"
#include "layers/trend/trend_layer.h"
#include "layers/vector/vector_layer.h"

namespace plotwerk {
namespace {

// The share of an item's room that stays empty.
constexpr double kCandleStickGap = 0.1;
constexpr double kBoxWhiskerGap = 0.2;

/// As an `HLOCColorMethod`: the one that the colours given call for.
constexpr int kAutoColorMethod = -1;

// Hands the layer over to the chart and keeps a pointer of the concrete type, which has to be
// taken before `release()` empties the `unique_ptr`. The chart owns the layer from then on, so
// callers must not delete what they get. `XYChartImpl::addLayer` also calls `init` on the layer,
// so the settings and data that the functions below apply reach a layer that already knows its
// chart.
template <class Kind>
Kind* add(XYChart& chart, std::unique_ptr<Kind> layer) {
    Kind* added = layer.get();
    chart.addLayer(layer.release());
    return added;
}

// The depth goes to the x direction alone, with 0 for the second argument. Layers added through
// the shorter overload keep the combine method and depth that they were made with, unless their
// caller sets them.
template <class Kind>
Kind* add(XYChart& chart, std::unique_ptr<Kind> layer, int dataCombineMethod, int depth) {
    Kind* added = add(chart, std::move(layer));
    added->setDataCombineMethod(dataCombineMethod);
    added->set3D(depth, 0);
    return added;
}

// Returns the layer rather than the new data set, so that an adding method can end in this call.
// The data set is added even when `data` is empty.
template <class Kind>
Kind* withData(Kind* layer, DoubleArray data, int color, const char* name) {
    layer->addDataSet(data, color, name);
    return layer;
}

/// Leaves room for figures that reach to both sides of their x position, unless the program has decided otherwise.
void indentXAxis(XYChart& chart) {
    // Only the automatic state is changed. A program that has set the indent to true or false
    // before adding the layer keeps its choice.
    if (chart.xAxis()->getIndent() == kSwitchAuto) chart.xAxis()->setIndent(true);
}

/// Adds a layer that draws one figure for each item from all these data sets.
template <class Kind>
Kind* addFigures(XYChart& chart, std::unique_ptr<Kind> layer, std::initializer_list<DoubleArray> dataSets,
                 int color = kAutoColor) {
    // The order of `dataSets` fixes the index of each set, and the callers rely on it when they
    // colour set 0 and set 1 afterwards. An empty array still takes its place in the list, so the
    // sets after it do not move up. An empty list gives a layer without data sets, for the program
    // to fill.
    Kind* added = add(chart, std::move(layer), kOverlay, 0);
    indentXAxis(chart);
    for (const DoubleArray data : dataSets) added->addDataSet(data, color, nullptr);
    return added;
}

// The data set must already have been added, as the result of `getDataSet` is used without a test.
// The last two colours stay automatic.
void colorDataSet(Layer* layer, int dataSet, int dataColor, int edgeColor) {
    layer->getDataSet(dataSet)->setDataColor(dataColor, edgeColor, kAutoColor, kAutoColor);
}

}  // namespace

// ---- Bars, areas and lines ----

BarLayer* XYChart::addBarLayer(DoubleArray data, int color, const char* name, int depth) {
    return withData(addBarLayer2(kOverlay, depth), data, color, name);
}

// Bars spread to both sides of their x position, hence the indent. `addBarLayer` and
// `addBarLayer3` get it by going through here.
BarLayer* XYChart::addBarLayer2(int dataCombineMethod, int depth) {
    indentXAxis(*this);
    return add(*this, makeBarLayer(), dataCombineMethod, depth);
}

// Every item becomes a data set of its own, which lets each bar have its own colour and name. With
// data {5, 7, 9} and two colours there are three data sets, and the third falls back on the
// automatic colour; missing names become null. Empty data gives a layer without data sets.
BarLayer* XYChart::addBarLayer3(DoubleArray data, IntArray colors, StringArray names, int depth) {
    BarLayer* layer = addBarLayer2(kOverlay, depth);
    for (int item = 0; item < data.size(); ++item) {
        layer->addSparseDataSet(data, item, colors.valueOr(item, kAutoColor), names.valueOr(item, nullptr));
    }
    return layer;
}

AreaLayer* XYChart::addAreaLayer(DoubleArray data, int color, const char* name, int depth) {
    return withData(addAreaLayer2(kOverlay, depth), data, color, name);
}

AreaLayer* XYChart::addAreaLayer2(int dataCombineMethod, int depth) {
    return add(*this, makeAreaLayer(), dataCombineMethod, depth);
}

LineLayer* XYChart::addLineLayer(DoubleArray data, int color, const char* name, int depth) {
    return withData(addLineLayer2(kOverlay, depth), data, color, name);
}

LineLayer* XYChart::addLineLayer2(int dataCombineMethod, int depth) {
    return add(*this, makeLineLayer(), dataCombineMethod, depth);
}

// A scatter layer is a line layer whose line has width 0, so that the symbols remain. The fill
// colour goes to the data set while the symbol's own fill is left automatic; the edge colour goes
// to the symbol.
LineLayer* XYChart::addScatterLayer(DoubleArray xData, DoubleArray yData, const char* name, SymbolType symbol,
                                    int symbolSize, int fillColor, int edgeColor) {
    LineLayer* layer = addLineLayer2(kOverlay, 0);
    layer->setXData(xData);
    layer->addDataSet(yData, fillColor, name)->setDataSymbol(symbol, symbolSize, kAutoColor, edgeColor, 1);
    layer->setLineWidth(0);
    layer->setImageMapWidth(0);
    // The data kind belongs to the chart, not to the layer: it is one value, and a later layer
    // that sets another kind replaces it.
    setDataKind(XYDataKind::kScatter);
    return layer;
}

// Empty data means that the program will add its data sets itself, so no empty set is left in
// front of them. The bar, area and line methods have a separate variant for that instead.
SplineLayer* XYChart::addSplineLayer(DoubleArray data, int color, const char* name) {
    SplineLayer* layer = add(*this, makeSplineLayer());
    return data.empty() ? layer : withData(layer, data, color, name);
}

// Treats empty data as `addSplineLayer` does.
StepLineLayer* XYChart::addStepLineLayer(DoubleArray data, int color, const char* name) {
    StepLineLayer* layer = add(*this, makeStepLineLayer());
    return data.empty() ? layer : withData(layer, data, color, name);
}

InterLineLayer* XYChart::addInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21) {
    return add(*this, makeInterLineLayer(line1, line2, color12, color21));
}

// Unlike the spline methods, this adds the data set even when `data` is empty. The combine method
// is left as the layer has it.
TrendLayer* XYChart::addTrendLayer(DoubleArray data, int color, const char* name, int depth) {
    TrendLayer* layer = withData(add(*this, makeTrendLayer()), data, color, name);
    layer->set3D(depth, 0);
    return layer;
}

TrendLayer* XYChart::addTrendLayer2(DoubleArray xData, DoubleArray yData, int color, const char* name, int depth) {
    TrendLayer* layer = addTrendLayer(yData, color, name, depth);
    layer->setXData(xData);
    return layer;
}

// ---- Prices and boxes ----

HLOCLayer* XYChart::addHLOCLayer(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close, int color) {
    // One colour serves both directions. If it is automatic, the layer keeps its default colour
    // method; any other colour selects the up and down method with two equal colours, so the
    // symbols still look alike.
    return addHLOCLayer3(high, low, open, close, color, color, kAutoColorMethod, -kNoValue);
}

// Starts without data sets. `addHLOCLayer3` adds them in the order high, low, open, close.
HLOCLayer* XYChart::addHLOCLayer2() {
    setDataKind(XYDataKind::kPrices);
    return addFigures(*this, makeHLOCLayer(), {});
}

HLOCLayer* XYChart::addHLOCLayer3(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close, int upColor,
                                  int downColor, int colorMode, double leadValue) {
    // The method must be chosen before the next line fills in `downColor`, as an automatic down
    // colour is the sign that only one colour was given. With a green `upColor` and an automatic
    // `downColor` the method is the default one; after the next line both would be green and the
    // up and down method would be chosen.
    if (colorMode == kAutoColorMethod) colorMode = downColor == kAutoColor ? kHLOCDefault : kHLOCUpDown;
    if (downColor == kAutoColor) downColor = upColor;

    HLOCLayer* layer = addFigures(*this, makeHLOCLayer(), {high, low, open, close}, upColor);
    // With the default method the data sets' own colour, `upColor`, is all that is needed, and
    // `leadValue` has no effect.
    if (colorMode != kHLOCDefault) layer->setColorMethod(colorMode, upColor, downColor, leadValue);
    setDataKind(XYDataKind::kPrices);
    return layer;
}

CandleStickLayer* XYChart::addCandleStickLayer(DoubleArray high, DoubleArray low, DoubleArray open, DoubleArray close,
                                               int riseColor, int fallColor, int edgeColor) {
    CandleStickLayer* layer = addFigures(*this, makeCandleStickLayer(), {high, low, open, close});
    layer->setDataGap(kCandleStickGap);
    // Sets 0 and 1 hold the highs and lows, but their colours serve the whole figure: the first
    // carries the colour for rising items, the second that for falling ones.
    colorDataSet(layer, 0, riseColor, edgeColor);
    colorDataSet(layer, 1, fallColor, edgeColor);
    setDataKind(XYDataKind::kPrices);
    return layer;
}

BoxWhiskerLayer* XYChart::addBoxWhiskerLayer(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                             DoubleArray minData, DoubleArray midData, int fillColor, int whiskerColor,
                                             int edgeColor) {
    BoxWhiskerLayer* layer = addFigures(*this, makeBoxWhiskerLayer(), {boxTop, boxBottom, maxData, minData, midData});
    layer->setDataGap(kBoxWhiskerGap);
    // The colours of set 0 are those of the box, and the data colour of set 1 is that of the
    // whiskers. The other three sets keep the automatic colour.
    colorDataSet(layer, 0, fillColor, edgeColor);
    colorDataSet(layer, 1, whiskerColor, kAutoColor);
    return layer;
}

BoxWhiskerLayer* XYChart::addBoxWhiskerLayer2(DoubleArray boxTop, DoubleArray boxBottom, DoubleArray maxData,
                                              DoubleArray minData, DoubleArray midData, IntArray fillColors,
                                              double whiskerBrightness, StringArray names) {
    BoxWhiskerLayer* layer = addFigures(*this, makeBoxWhiskerLayer(), {boxTop, boxBottom, maxData, minData, midData});
    layer->setDataGap(kBoxWhiskerGap);
    // Here the boxes are coloured one by one, so no colour is put on the data sets as in
    // `addBoxWhiskerLayer`.
    layer->setBoxColors(fillColors, names);
    layer->setWhiskerBrightness(whiskerBrightness);
    return layer;
}

// A box without whiskers or middle mark: the three empty arrays still become data sets 2 to 4. The
// name goes to set 0, which also carries the box colour, because `addFigures` adds its sets
// without names.
BoxWhiskerLayer* XYChart::addBoxLayer(DoubleArray boxTop, DoubleArray boxBottom, int color, const char* name) {
    BoxWhiskerLayer* layer = addBoxWhiskerLayer(boxTop, boxBottom, {}, {}, {}, color, color, kAutoColor);
    layer->getDataSet(0)->setDataName(name);
    return layer;
}

// ---- Fields over the plane ----

VectorLayer* XYChart::addVectorLayer(DoubleArray xData, DoubleArray yData, DoubleArray lengths, DoubleArray directions,
                                     int lengthScale, int color, const char* name) {
    VectorLayer* layer = add(*this, makeVectorLayer());
    // The automatic colour is only a start, as `setDataColor` at once puts `color` in all four
    // places.
    layer->addDataSet(yData, kAutoColor, name)->setDataColor(color, color, color, color);
    layer->setXData(xData);
    layer->setVector(lengths, directions, lengthScale);
    // With `kEndPoints` the chart keeps the data kind it had.
    if (lengthScale != kEndPoints) setDataKind(XYDataKind::kVector);
    return layer;
}

// The y coordinates form the one data set, while x and z are handed over separately. The layer is
// flat, with depth 0.
ContourLayer* XYChart::addContourLayer(DoubleArray xData, DoubleArray yData, DoubleArray zData) {
    ContourLayer* layer = withData(add(*this, makeContourLayer(), kOverlay, 0), yData, kAutoColor, nullptr);
    layer->setXData(xData);
    layer->setZData(zData);
    setDataKind(XYDataKind::kContour);
    return layer;
}

}  // namespace plotwerk
