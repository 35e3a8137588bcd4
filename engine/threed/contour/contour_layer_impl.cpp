#include "threed/contour/contour_layer_impl.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>

#include "axis/mark.h"
#include "chart/xy_chart.h"
#include "draw/draw_area.h"
#include "draw/line_obj.h"
#include "layers/layer_factories.h"
#include "threed/contour/contour_tracer.h"
#include "threed/grid/gridding.h"
#include "threed/grid/node_grid.h"

namespace plotwerk {
namespace {

constexpr int kUnitsPerPixel = 16;           ///< Of gridding coordinates.
constexpr double kThinningTolerance = 0.33;  ///< In pixels.
constexpr double kUnbounded = 1.69e308;      ///< Short of `kNoValue`, so that no value is clamped into a hole.
constexpr double kGridReach = kMaxGridCoor;  ///< Of gridding coordinates either way.

/// A raster of up to this many points is made whole wherever the plot area lies: it costs no more than a large page.
constexpr int64_t kMostWholePoints = int64_t{1} << 22;
/// A larger raster is made along each side of the plot area as far as it comes within `kOffSurfaceReach` of the page,
/// so that it draws as it always has, while it keeps to this many points.
constexpr int64_t kMostReachingPoints = int64_t{1} << 23;
/// Otherwise the pixels kept beyond each edge of the page: far more than half of any contour line's width.
constexpr int kKeptMargin = 256;
/// At most this many points of a plot area whose raster is not made whole give its colour axis the values beside the
/// page.
constexpr int64_t kMostSampledPoints = int64_t{1} << 20;

/// The pixels of a plot area `length` long along a page `extent` long, from `offset` on, that are resampled when its
/// raster is not made whole: all of them while the plot area comes no further than `kOffSurfaceReach` past the page,
/// else those that lie on the page or close to it.
ColumnRange reachingPixels(int offset, int length, int extent) {
    const ColumnRange reaching = visibleColumns(offset, length, extent, kOffSurfaceReach);
    return reaching.count() == length ? reaching : visibleColumns(offset, length, extent, kKeptMargin);
}

/// The pixels apart, the same along both sides, at which at most `kMostSampledPoints` points of a plot area lie.
int samplingSpacing(int width, int height) {
    const auto points = [&](int apart) { return (int64_t{width} / apart + 1) * (int64_t{height} / apart + 1); };
    int apart = std::max(1, static_cast<int>(std::sqrt(static_cast<double>(width) * height / kMostSampledPoints)));
    while (points(apart) > kMostSampledPoints) ++apart;
    return apart;
}

bool isNumericBound(double bound) { return !isNoValue(bound) && bound != kDataBound; }

double resolveBound(double bound, double dataEnd, double unbounded) {
    if (isNoValue(bound) || std::isnan(bound)) return unbounded;
    return bound == kDataBound ? dataEnd : std::clamp(bound, -kUnbounded, kUnbounded);
}

/// The span of the values at those of the data's points whose x and y values lie on the plot area.
template <class IsOnPlotArea>
ValueSpan spanOfPointsOn(const XYZData& data, const IsOnPlotArea& xIsOn, const IsOnPlotArea& yIsOn) {
    ValueSpan span;
    const auto take = [&span](double z) {
        if (isUsableValue(z)) span.widen({z, z});
    };
    if (data.isGrid()) {
        std::vector<std::size_t> columns;
        for (std::size_t i = 0; i < data.x.size(); ++i) {
            if (xIsOn(data.x[i])) columns.push_back(i);
        }
        for (std::size_t j = 0; j < data.y.size(); ++j) {
            if (!yIsOn(data.y[j])) continue;
            for (const std::size_t i : columns) take(data.z[j * data.x.size() + i]);
        }
    } else {
        const std::size_t count = std::min({data.x.size(), data.y.size(), data.z.size()});
        for (std::size_t i = 0; i < count; ++i) {
            if (xIsOn(data.x[i]) && yIsOn(data.y[i])) take(data.z[i]);
        }
    }
    return span;
}

}  // namespace

std::unique_ptr<ContourLayer> makeContourLayer() { return std::make_unique<ContourLayerImpl>(); }

// ---- Settings ----

void ContourLayerImpl::init(int layerId, XYChart* chart, DrawArea* drawArea, const Formatter* formatter) {
    LayerImpl::init(layerId, chart, drawArea, formatter);
    colorAxis_.reset(ColorAxis::create(chart, drawArea, formatter));
}

void ContourLayerImpl::setZData(DoubleArray zData) { zData_ = copyValues(chart().filterData(zData)); }

void ContourLayerImpl::setZBounds(double minZ, double maxZ) {
    // NaN and infinity bound nothing, as the no-value mark does.
    minZ = finiteOrNoValue(minZ);
    maxZ = finiteOrNoValue(maxZ);
    if (isNumericBound(minZ) && isNumericBound(maxZ) && minZ > maxZ) std::swap(minZ, maxZ);
    minBound_ = minZ;
    maxBound_ = maxZ;
}

void ContourLayerImpl::setContourColor(int contourColor, int minorContourColor) {
    if (minorContourColor == kAutoColor) minorContourColor = contourColor;
    if (contourColor != kAutoColor) majorLine_.color = contourColor;
    if (minorContourColor != kAutoColor) minorLine_.color = minorContourColor;
}

void ContourLayerImpl::setContourWidth(int contourWidth, int minorContourWidth) {
    if (minorContourWidth == -1) minorContourWidth = contourWidth;
    if (contourWidth >= 0) majorLine_.width = contourWidth;
    if (minorContourWidth >= 0) minorLine_.width = minorContourWidth;
}

void ContourLayerImpl::setExactContour(bool contour, bool markContour) {
    exactTickContours_ = contour;
    exactMarkContours_ = markContour;
}

ColorAxis* ContourLayerImpl::setColorAxis(int x, int y, int alignment, int length, int orientation) {
    colorAxis_->setAxisPos(x, y, alignment);
    colorAxis_->setLength(length);
    colorAxis_->setAlignment(orientation);
    return colorAxis();
}

// ---- Layout ----

void ContourLayerImpl::layoutChart() {
    LayerImpl::layoutChart();
    fillRaster();
    const ValueSpan shown = rasterSpan_.empty() ? rasterSpan_ : applyBounds();
    colorAxis_->layout(shown.min, shown.max);
    colorAxis_->computeScale();
}

/// The layer keeps its data in the new form too.
XYZData ContourLayerImpl::takeDataAsGridIfComplete() {
    XYZData data{xValues().list().toVector(), dataSet(0).values().stored().toVector(), std::move(zData_)};
    convertToGrid(data);
    if (xValues().hasList()) replaceXValues(data.x);
    dataSet(0).setValues(DataValues(data.y));
    zData_ = data.z;
    return data;
}

void ContourLayerImpl::fillRaster() {
    raster_.clear();
    rasterSpan_ = {};
    if (!hasDataSet(0) || dataSet(0).values().stored().empty() || zData_.empty()) return;
    XYZData data = takeDataAsGridIfComplete();
    if (data.x.empty()) data.x = ordinals(countOf(data.z) / countOf(data.y));
    if (data.isGrid()) data.z.resize(data.x.size() * data.y.size());  // A gap among surplus values is no hole.

    const LayerFrame& area = frame();
    const int alongX = area.swapXY ? drawArea().getHeight() : drawArea().getWidth();
    const int alongY = area.swapXY ? drawArea().getWidth() : drawArea().getHeight();
    // Both edges of the plot area hold a point.
    const auto pointsAlong = [](int pixels) { return std::max(clampToInt(int64_t{pixels} + 1), 0); };
    const int columnsAlong = pointsAlong(area.width);
    const int rowsAlong = pointsAlong(area.height);
    // A node's value depends only on where it lies, so a part of the raster shows on the page the bands that the
    // whole would.
    ColumnRange columns{0, columnsAlong};
    ColumnRange rows{0, rowsAlong};
    if (int64_t{columnsAlong} * rowsAlong > kMostWholePoints) {
        columns = reachingPixels(area.x, columnsAlong, alongX);
        rows = reachingPixels(area.y, rowsAlong, alongY);
        if (int64_t{columns.count()} * rows.count() > kMostReachingPoints) {
            columns = visibleColumns(area.x, columnsAlong, alongX, kKeptMargin);
            rows = visibleColumns(area.y, rowsAlong, alongY, kKeptMargin);
        }
    }
    const bool isWhole = columns.count() == columnsAlong && rows.count() == rowsAlong;
    // In gridding units from the plot area's corner, along the layer's axes.
    const Axis* yAxis = dataSet(0).getUseYAxis();
    const auto placeX = [&](double x) { return (getExactXCoor(x) - area.x) * kUnitsPerPixel; };
    const auto placeY = [&](double y) { return (getExactYCoor(y, yAxis) - area.y) * kUnitsPerPixel; };

    // The kept part is placed as the whole plot area would be, moved by a whole number of pixels: a point that lies
    // further from it than gridding coordinates reach could only be placed somewhere else, so then nothing is kept.
    const double shiftX = double{kUnitsPerPixel} * columns.first;
    const double shiftY = double{kUnitsPerPixel} * rows.first;
    const auto keptX = [&](double x) { return std::clamp(placeX(x), -kGridReach, kGridReach) - shiftX; };
    const auto keptY = [&](double y) { return std::clamp(placeY(y), -kGridReach, kGridReach) - shiftY; };
    const auto isWithinReach = [](const std::vector<double>& values, const auto& place) {
        return std::ranges::none_of(
            values, [&](double value) { return !isNoValue(value) && std::abs(place(value)) > kGridReach; });
    };
    if (columns.count() > 0 && rows.count() > 0 && isFeasibleGrid(columns.count(), rows.count()) &&
        (isWhole || (isWithinReach(data.x, keptX) && isWithinReach(data.y, keptY)))) {
        raster_ = resampleToGrid(data, {columns.count(), keptX}, {rows.count(), keptY}, kUnitsPerPixel, smooth_);
        rasterColumns_ = columns.count();
        rasterOrigin_ = {columns.first, rows.first};
        rasterSpan_ = spanOf(raster_);
    }
    // The colour axis spans the values of the whole plot area, most of which lie too far off the page to be kept.
    if (!isWhole) rasterSpan_.widen(spanOverPlotArea(data, placeX, placeY));
}

/// The span of the values at the data's points that lie on the plot area, and at points spread evenly over it, at
/// most `kMostSampledPoints` of them. While its sides keep within gridding reach, these are points of its raster, at
/// every so many pixels along both sides; further out, each side is placed in coarser units, about 1025 points along
/// it.
ValueSpan ContourLayerImpl::spanOverPlotArea(const XYZData& data, const std::function<double(double)>& placeX,
                                             const std::function<double(double)>& placeY) const {
    const LayerFrame& area = frame();
    const int width = std::max(area.width, 0);
    const int height = std::max(area.height, 0);
    // In gridding units, a value's place lies from 0 to the number of pixels times `kUnitsPerPixel` along its side.
    const auto isOn = [](const std::function<double(double)>& place, int pixels) {
        return [&place, pixels](double value) {
            const double units = isNoValue(value) ? -1 : place(value);
            return units >= 0 && units <= double{kUnitsPerPixel} * pixels;
        };
    };
    ValueSpan span = spanOfPointsOn(data, isOn(placeX, width), isOn(placeY, height));
    if (int64_t{std::max(width, height)} * kUnitsPerPixel <= kGridReach) {
        const int apart = samplingSpacing(width, height);
        span.widen(spanOf(resampleToGrid(data, {width / apart + 1, placeX}, {height / apart + 1, placeY},
                                         kUnitsPerPixel * apart, smooth_)));
        return span;
    }
    constexpr int kSpans = 1024;
    const auto coarse = [](int pixels, const std::function<double(double)>& place) {
        const int pixelsApart = pixels / kSpans + 1;
        return GridAxis{pixels / pixelsApart + 1,
                        [&place, pixelsApart](double value) { return place(value) / pixelsApart; }};
    };
    span.widen(spanOf(resampleToGrid(data, coarse(width, placeX), coarse(height, placeY), kUnitsPerPixel, smooth_)));
    return span;
}

/// Clamps the raster, and returns the range that the colour axis has to show.
ValueSpan ContourLayerImpl::applyBounds() {
    double low = resolveBound(minBound_, rasterSpan_.min, -kUnbounded);
    double high = resolveBound(maxBound_, rasterSpan_.max, kUnbounded);
    if (high < low) low = high = maxBound_ == kDataBound ? low : high;
    if (low <= rasterSpan_.min && rasterSpan_.max <= high) return rasterSpan_;

    for (double& value : raster_) {
        if (!isNoValue(value)) value = std::clamp(value, low, high);
    }
    rasterSpan_ = {std::clamp(rasterSpan_.min, low, high), std::clamp(rasterSpan_.max, low, high)};
    if (rasterSpan_.min < rasterSpan_.max) return rasterSpan_;

    // With a single value left, the bounds make the better scale.
    return {low == -kUnbounded ? rasterSpan_.min : low, high == kUnbounded ? rasterSpan_.max : high};
}

// ---- Painting ----

void ContourLayerImpl::paint() {
    if (dataLength() < 1 || raster_.empty()) return;
    paintBands();
    if (const std::vector<Contour> contours = listContours(); !contours.empty()) paintContours(contours);
}

/// On the screen, without the last row and column of the raster.
Rect ContourLayerImpl::plotRect() const {
    const LayerFrame& area = frame();
    const int xEnd = clampToInt(int64_t{area.x} + area.width - 1);
    const int yEnd = clampToInt(int64_t{area.y} + area.height - 1);
    return area.swapXY ? Rect{area.y, area.x, yEnd, xEnd} : Rect{area.x, area.y, xEnd, yEnd};
}

/// On the screen, where the raster's first point lies.
Point ContourLayerImpl::rasterCorner() const {
    const LayerFrame& area = frame();
    const int x = clampToInt(int64_t{area.x} + rasterOrigin_.x);
    const int y = clampToInt(int64_t{area.y} + rasterOrigin_.y);
    return area.swapXY ? Point{y, x} : Point{x, y};
}

void ContourLayerImpl::paintBands() const {
    const LayerFrame& area = frame();
    std::vector<int> colors(raster_.size(), kTransparent);
    colorAxis_->getColors(colors, raster_, rasterColumns_, area.swapXY);
    const int rasterRows = countOf(raster_) / rasterColumns_;
    const Point corner = rasterCorner();
    drawArea().mergeBitMap(colors, area.swapXY ? rasterRows : rasterColumns_, corner.x, corner.y);
}

/// The visible contours of the ticks and then of the marks. A mark replaces the tick at its value.
std::vector<ContourLayerImpl::Contour> ContourLayerImpl::listContours() const {
    std::vector<const Mark*> marks;
    while (const Mark* mark = colorAxis_->getMark(countOf(marks))) marks.push_back(mark);

    double* ticks = nullptr;
    char* isMinor = nullptr;
    const int tickCount = colorAxis_->getVisibleTicks(&ticks, &isMinor);

    // Nothing lies above the last tick for a plateau to belong to.
    const auto modeOf = [](bool exact, bool isLast) {
        return exact ? PlateauMode::kOutline : isLast ? PlateauMode::kBelow : PlateauMode::kAbove;
    };
    std::vector<Contour> contours;
    for (int i = 0; i < tickCount; ++i) {
        const LineStyle& style = isMinor[i] ? minorLine_ : majorLine_;
        if (!style.isVisible() || std::ranges::find(marks, ticks[i], &Mark::getValue) != marks.end()) continue;
        contours.push_back({ticks[i], style, modeOf(exactTickContours_, i == tickCount - 1)});
    }
    for (const Mark* mark : marks) {
        const double level = mark->getValue();
        if (!mark->isLineVisible() || !rasterSpan_.contains(level)) continue;
        const PlateauMode mode = modeOf(exactMarkContours_, tickCount > 0 && level == ticks[tickCount - 1]);
        contours.push_back({level, {mark->getLineColor(), mark->getLineWidth()}, mode});
    }
    return contours;
}

void ContourLayerImpl::paintContours(const std::vector<Contour>& contours) const {
    DrawArea& surface = drawArea();
    int saved[4];
    surface.getClipRect(saved);
    const Rect clip = plotRect().intersected({saved[0], saved[1], saved[2], saved[3]});
    surface.setClipRect(clip.left, clip.top, clip.right, clip.bottom);

    const LayerFrame& area = frame();
    const auto originX = static_cast<double>(int64_t{area.x} + rasterOrigin_.x);
    const auto originY = static_cast<double>(int64_t{area.y} + rasterOrigin_.y);
    ContourTracer tracer(raster_, rasterColumns_);
    for (const auto& [level, style, mode] : contours) {
        setMainColor(colorAxis_->getColor(level));
        tracer.traceContour(level, mode);
        tracer.render(&surface, originX, originY, style.color, style.width, kThinningTolerance, area.swapXY, false);
    }
    surface.setClipRect(saved[0], saved[1], saved[2], saved[3]);
}

}  // namespace plotwerk
