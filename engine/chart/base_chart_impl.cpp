/*
 * Collects a chart's settings, legend and free objects and paints them onto one surface. Setters
 * such as `setThickFrame` only record values; the first `getDrawArea` draws the background, and a
 * later change of size or background repaints it. `makeChart3` runs layout and painting on its
 * first call, and on later calls paints just the objects added since. The marks in `progress_` and
 * the counter `paintedCount_` keep finished steps from running twice, so a step that is called
 * early, such as `layoutLegend`, is skipped when its turn comes.
 */
#include "chart/base_chart_impl.h"

#include <algorithm>

#include "base/palettes.h"
#include "base/strings.h"
#include "chart/legend_box.h"
#include "chart/multi_chart.h"
#include "draw/draw_area.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

// An argument of -1 counts as not given; other negative values pass through unchanged.
constexpr int valueOr(int value, int fallback) { return value == -1 ? fallback : value; }

}  // namespace

BaseChartImpl::BaseChartImpl() : surface_(DrawArea::create()) { surface_->setColorTable(kDefaultPalette, 0); }

BaseChartImpl::~BaseChartImpl() = default;

// ---- Size and place ----

void BaseChartImpl::setSize(int width, int height) {
    size_ = {width, height};
    redrawBackground();
}

int BaseChartImpl::getAbsOffsetX() const { return container() ? container()->getAbsOffsetX(this) : 0; }
int BaseChartImpl::getAbsOffsetY() const { return container() ? container()->getAbsOffsetY(this) : 0; }

void BaseChartImpl::setContainer(MultiChart* container) {
    // The pointer shares ownership with the multi-chart's own token but points at the multi-chart.
    // Since `container_` is weak, the chart does not keep it alive, and `container()` turns null
    // once the token is gone.
    container_ = container ? std::shared_ptr<const MultiChart>(container->weakRef().lock(), container) : nullptr;
}

double BaseChartImpl::getProperty(int id) const {
    switch (id) {
        case kFrameRadiusProperty + kTopLeft: return frame_.radii.topLeft;
        case kFrameRadiusProperty + kTopRight: return frame_.radii.topRight;
        case kFrameRadiusProperty + kBottomRight: return frame_.radii.bottomRight;
        case kFrameRadiusProperty + kBottomLeft: return frame_.radii.bottomLeft;
        // Edges are the coordinates of the last pixel, so a width of 480 gives 479. Left and top
        // reach the default, 0.
        case kDataAreaEdgeProperty + kRight: return size_.width - 1.0;
        case kDataAreaEdgeProperty + kBottom: return size_.height - 1.0;
        default: return 0;
    }
}

// ---- Background and frame ----

void BaseChartImpl::setBackground(int color, int edgeColor, int raisedEffect) {
    // Passing `kBackgroundColor` itself leaves the palette entry as it is.
    if (color != kBackgroundColor) setColor(kBackgroundColor, color);
    frame_.edgeColor = edgeColor;
    frame_.raisedEffect = raisedEffect;
    redrawBackground();
}

void BaseChartImpl::setRoundedFrame(int extColor, int r1, int r2, int r3, int r4) {
    frame_.extColor = extColor;
    // Corners that are not given take the first radius: 10, -1, 0, -1 becomes 10, 10, 0, 10.
    frame_.radii = {r1, valueOr(r2, r1), valueOr(r3, r1), valueOr(r4, r1)};
}

void BaseChartImpl::setThickFrame(int thickness, int frameColor, int outerEdgeColor, int innerEdgeColor) {
    frame_.thickness = std::max(thickness, 0);
    // This must precede the next line, where a missing frame colour falls back to the outer edge
    // colour just stored, not to the former one.
    frame_.edgeColor = valueOr(outerEdgeColor, frame_.edgeColor);
    frame_.color = valueOr(frameColor, frame_.edgeColor);
    frame_.innerEdgeColor = valueOr(innerEdgeColor, frameColor);
}

void BaseChartImpl::setBgImage(const char* fileName, int alignment) {
    backgroundImage_ = {orEmpty(fileName), alignment};
}

void BaseChartImpl::setDropShadow(int color, int offsetX, int offsetY, int blurRadius) {
    frame_.shadow = {color, offsetX, offsetY == kSameAsOffsetX ? offsetX : offsetY, blurRadius};
}

DrawArea* BaseChartImpl::getDrawArea() {
    if (!progress_.backgroundDrawn) drawBackground();
    return surface_.get();
}

void BaseChartImpl::drawBackground() {
    surface_->setSize(size_.width, size_.height, kBackgroundColor);
    backgroundImage_.paint(*surface_, size_);
    progress_.backgroundDrawn = true;
}

void BaseChartImpl::redrawBackground() {
    // Before the first drawing there is nothing to repaint: `drawBackground` will use whatever
    // size and colours are set by then.
    if (!progress_.backgroundDrawn) return;
    surface_->setBgColor(kBackgroundColor);
    drawBackground();
}

// ---- Contents ----

DrawObj* BaseChartImpl::addDrawObj(DrawObj* object) {
    // The chart owns the object from here on, and the returned pointer is only for further
    // styling. Null is passed back without being stored.
    if (object) objects_.push_back(Owned<DrawObj>(object));
    return object;
}

LegendBox* BaseChartImpl::getLegend() {
    // The legend is made on first request. Layout and painting test `legend_` directly instead, so
    // that they do not create one for a chart that has none.
    if (!legend_) {
        legend_.reset(LegendBox::create());
        legend_->setPos(LegendBox::kNotPlaced, LegendBox::kNotPlaced);
    }
    return legend_.get();
}

int BaseChartImpl::autoColor() { return nextAutoColor_++; }

// ---- Formatting ----

void BaseChartImpl::setNumberFormat(char thousandSeparator, char decimalPointChar, char signChar) {
    formatter_.setNumberFormat(thousandSeparator, decimalPointChar, signChar);
}

const char* BaseChartImpl::formatValue(double value, const char* format) {
    const bool isTemplate = std::string_view(orEmpty(format)).find('{') != std::string_view::npos;
    const auto resolve = [&](KVParser& parser, std::string_view name) {
        if (name == "value") parser.replaceNumber(formatter_, value);
    };
    // The text lives in `resultText_`, which `getChartMetrics` also overwrites, so the pointer
    // holds only until the next call of either.
    resultText_ = isTemplate ? expandTemplate(format, KVParser::kOldDelimiters, formatter_, resolve)
                             : formatter_.format(format, value);
    return resultText_.c_str();
}

bool BaseChartImpl::formatCustomAttr(KVParser& parser, const Formatter& formatter, int dataSet, int dataItem,
                                     std::string_view name) const {
    return extraFields_.formatAttr(parser, formatter, dataSet, dataItem, name);
}

// ---- Layout and painting ----

LegendBox* BaseChartImpl::layoutLegend() {
    // The mark is set before the work, so a hook that asks for the legend layout again does not
    // recurse. `legend_` is tested after the hook, which may be what creates it.
    if (!std::exchange(progress_.legendLaidOut, true)) {
        DrawArea* surface = getDrawArea();
        onLayoutLegend();
        if (legend_) legend_->layout(surface);
    }
    return legend_.get();
}

void BaseChartImpl::layout() {
    if (std::exchange(progress_.laidOut, true)) return;
    layoutLegend();
    onLayoutChart();
}

DrawArea* BaseChartImpl::makeChart3() {
    // With three objects painted and a fourth added, a second call paints only the fourth, on top
    // of the finished picture and its frame.
    if (std::exchange(progress_.painted, true)) {
        paintObjectsUpTo(INT_MAX);
    } else {
        paintFirstTime();
    }
    return surface_.get();
}

DrawArea* BaseChartImpl::initDynamicLayer() {
    // The chart is painted first, so that the surface already holds it when the layer starts.
    makeChart3()->initDynamicLayer();
    return surface_.get();
}

void BaseChartImpl::paintFirstTime() {
    sortObjects();
    const std::size_t countBeforeLayout = objects_.size();
    layout();
    // Layout may append objects behind the sorted ones. They have to be sorted in before painting
    // starts, because `paintedCount_` relies on the order staying fixed from then on.
    if (objects_.size() > countBeforeLayout) sortObjects();

    paintObjectsUpTo(kPlotAreaZ - 1);
    onPaint();
    if (legend_) legend_->paint(surface_.get());
    paintObjectsUpTo(INT_MAX);
    frame_.paint(*surface_);
}

void BaseChartImpl::sortObjects() {
    // A stable sort keeps objects that compare equal in the order in which they were added.
    std::stable_sort(objects_.begin(), objects_.end(), [](const auto& a, const auto& b) { return *a < *b; });
}

// Continues from `paintedCount_` and stops at the first object above `maxZ`. With z-orders 1, 5
// and 9 and a limit of 5 it paints two and leaves the third for a later call.
void BaseChartImpl::paintObjectsUpTo(int maxZ) {
    // By index, because an object may add others as it paints.
    while (paintedCount_ < objects_.size() && objects_[paintedCount_]->getZOrder() <= maxZ) {
        // The counter moves on before `paint` runs, so a nested call does not paint the same
        // object again.
        objects_[paintedCount_++]->paint(surface_.get());
    }
}

// ---- Descriptions of the picture ----

nqv::ostrstream& BaseChartImpl::startImageMap() {
    imageMap_.clear();
    return imageMap_;
}

const char* BaseChartImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                           int offsetY) {
    const Point shift = frame_.shadow.chartOffset();
    // The sums are formed in 64 bits and then clamped, since adding two large `int` offsets could
    // overflow.
    return onGetHTMLImageMap(url, queryFormat, extraAttr, clampToInt(int64_t{offsetX} + shift.x),
                             clampToInt(int64_t{offsetY} + shift.y));
}

const char* BaseChartImpl::getChartMetrics() {
    // Edges are widened to 64 bits so that their differences cannot overflow. With the default
    // data area, 480 by 360 gives `vw=479` and `vh=359`, one less than the size.
    const auto edge = [this](int side) -> int64_t { return truncToInt(getProperty(kDataAreaEdgeProperty + side)); };
    const int64_t left = edge(kLeft);
    const int64_t top = edge(kTop);
    using std::to_string;
    resultText_ = "w=" + to_string(surface_->getWidth()) + "&h=" + to_string(surface_->getHeight()) +
                  "&vl=" + to_string(left) + "&vt=" + to_string(top) + "&vw=" + to_string(edge(kRight) - left) +
                  "&vh=" + to_string(edge(kBottom) - top);
    return resultText_.c_str();
}

const char* BaseChartImpl::getVelkaroModel(const char* /*options*/) {
    // A fresh builder keeps a second call from adding to the previous model.
    model_ = {};
    onJSONize(model_.startObj());
    return model_.endObj().toString();
}

}  // namespace plotwerk
