/*
 * Turns mouse presses, moves and releases over a chart into moves, resizes and selections of the
 * view port of `driven_`, whose spans are fractions of the plot area. A press records the grabbed
 * handle and the view port in `drag_`; moves compute a new view port from that record, and the
 * release applies a selection or a click. What the caller has to refresh afterwards is left as
 * flags in `properties_`. Without a driven control, the mouse handlers change no view port.
 */
#include "viewer/view_port_control_base.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "chart/base_chart.h"
#include "chart/chart.h"
#include "draw/draw_area.h"

namespace plotwerk {
namespace {

/// The handles along one direction: where they lie and how far from there they can be grabbed.
struct Grip {
    double start;
    double end;
    double margin;

    /// The stretch that an edge or the inside covers.
    std::pair<double, double> stretch(bool atStart, bool atEnd) const {
        // In the middle column or row the handle runs the whole length of the view port, without
        // any margin.
        if (!atStart && !atEnd) return {start, end};
        const double edge = atStart ? start : end;
        return {edge - margin, edge + margin};
    }
};

/// A point's place relative to a corner, along one direction.
struct CornerReach {
    double offset;
    bool isOnEdge;  ///< Within the margin of the edge that crosses this direction at the corner.
    bool isOnArm;   ///< From the margin outside the corner to `length` along the edge.

    CornerReach(double position, const Grip& grip, bool atStart, double length) {
        const double corner = atStart ? grip.start : grip.end;
        const double opposite = atStart ? grip.end : grip.start;
        // 1 or -1, towards the opposite corner; 0 when the view port has no extent in this
        // direction.
        const int inward = (opposite > corner) - (opposite < corner);
        offset = position - corner;
        isOnEdge = isBetween(offset, -grip.margin, grip.margin);
        // With a margin of 4 and a length of 8, the arm covers offsets -4 to 8 at the start corner
        // and 4 to -8 at the end corner, so isBetween has to take its bounds in either order.
        isOnArm = grip.margin > length ? isOnEdge : isBetween(offset, -inward * grip.margin, inward * length);
    }
};

/// How far a point that hits the handle is from its middle, as four times the squared distance.
std::optional<double> isOnHandle(int handle, PointF point, const Grip& across, const Grip& down, double cornerLength) {
    if (!isInCenterColumn(handle) && !isInMiddleRow(handle)) {
        const CornerReach x(point.x, across, isInLeftColumn(handle), cornerLength);
        const CornerReach y(point.y, down, isInTopRow(handle), cornerLength);
        // A corner is an L of two arms: the point must be on one edge and within the arm that runs
        // along it.
        if (!(x.isOnEdge && y.isOnArm) && !(y.isOnEdge && x.isOnArm)) return std::nullopt;
        return 4 * (x.offset * x.offset + y.offset * y.offset);
    }
    const auto [x1, x2] = across.stretch(isInLeftColumn(handle), isInRightColumn(handle));
    const auto [y1, y2] = down.stretch(isInTopRow(handle), isInBottomRow(handle));
    if (!isBetween(point.x, x1, x2) || !isBetween(point.y, y1, y2)) return std::nullopt;
    // Twice the offset from the middle saves halving x1 + x2. Its square is four times the real
    // one, which is why the corner branch multiplies by 4: both results are compared in
    // getDragState.
    const PointF twiceOffset{2 * point.x - x1 - x2, 2 * point.y - y1 - y2};
    return twiceOffset.x * twiceOffset.x + twiceOffset.y * twiceOffset.y;
}

bool resizesIn(int handle, int zoomDirection) {
    // Zooming in one direction offers just the edges that cross it; corners need both directions.
    if (zoomDirection == kDirectionHorizontal) return isInMiddleRow(handle);
    if (zoomDirection == kDirectionVertical) return isInCenterColumn(handle);
    return zoomDirection == kDirectionHorizontalVertical;
}

// An edge that is dragged past the opposite one flips the span, where there is room for the smallest size.

ViewSpan withStartDragged(ViewSpan span, double delta, double minSize) {
    const double anchor = span.end();
    // The start has passed the end, which becomes the new start. For a span from 0.2 of size 0.3,
    // a delta of 0.5 takes the start to 0.7 and gives a span from 0.5 of size 0.2.
    if (delta > span.size && minSize + anchor <= 1) {
        return {anchor, clampBetween(delta - span.size, minSize, 1 - anchor)};
    }
    // Without a flip the end stays put, and the start stops at 0 or where the smallest size is
    // reached.
    const double start = clampBetween(span.start + delta, 0, anchor - minSize);
    return {start, anchor - start};
}

ViewSpan withEndDragged(ViewSpan span, double delta, double minSize) {
    const double anchor = span.start;
    // The mirror case: a span from 0.5 of size 0.2 with a delta of -0.4 has its end at 0.3, which
    // gives a span from 0.3 to the old start at 0.5.
    if (span.size + delta < 0 && minSize <= anchor) {
        const double start = clampBetween(span.end() + delta, 0, anchor - minSize);
        return {start, anchor - start};
    }
    return {anchor, clampBetween(span.size + delta, minSize, 1 - anchor)};
}

ViewSpan selectedSpan(double from, double to, double minSize) {
    from = clampBetween(from, 0, 1);
    to = clampBetween(to, 0, 1);
    return {std::min(from, to), std::max(std::abs(from - to), minSize)};
}

// The result is not limited to 0 to 1, as a drag may leave the plot area; the callers clamp or
// validate it. The test on the size also keeps a zero out of the division.
double fractionAt(double pixel, int start, int size) { return size < 2 ? 0 : (pixel - start) / size; }

// The offset is rounded before the start is added: 0.2525 of 200 pixels is 50.5, so with a start
// of 100 the pixel is 151.
int pixelAt(double fraction, int start, int size) { return truncToInt(start + std::trunc(size * fraction + 0.5)); }

bool isFinitePosition(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

// With these values an edge can be grabbed 4 pixels to either side, as the mouse margin exceeds
// half the border width.
ViewPortControlBase::ViewPortControlBase() {
    constexpr int kHalfTransparent = 0x7F000000;
    for (const Property on : {DragInsideToMove, DragBorderToResize, DragOutsideToSelect, ClickToCenter}) {
        properties_[on] = true;
    }
    properties_[MouseMargin] = 4;
    properties_[CornerMargin] = 8;
    properties_[ViewPortExternalColor] = kHalfTransparent | kWhite;
    properties_[ViewPortFillColor] = kTransparent;
    properties_[ViewPortBorderColor] = properties_[SelectionBorderColor] = kHalfTransparent | kBlack;
    properties_[ViewPortBorderWidth] = properties_[SelectionBorderWidth] = 1;
}

// Reads the metrics once, at this call. A null chart passes on null metrics, and paintViewPort
// then draws nothing.
void ViewPortControlBase::setChart(BaseChart* chart) {
    chart_ = chart;
    setChartMetrics(chart ? chart->getChartMetrics() : nullptr);
}

// Switches are told by their place in the enumeration, so its order matters: ids up to
// ClickToCenter and from needUpdateDisplay on are stored as 0 or 1, those between as given. An id
// out of range is ignored.
void ViewPortControlBase::setProperty(int id, int value) {
    const bool isSwitch = id <= ClickToCenter || id >= needUpdateDisplay;
    if (hasIndex(properties_, id)) properties_[id] = isSwitch ? value != 0 : value;
}

bool ViewPortControlBase::isOnPlotArea(double x, double y) const {
    const double left = getPlotAreaLeft();
    const double top = getPlotAreaTop();
    return x >= left && x <= left + getPlotAreaWidth() && y >= top && y <= top + getPlotAreaHeight();
}

void ViewPortControlBase::handleMouseDown(double x, double y) {
    properties_[needUpdateChart] = properties_[needUpdateImageMap] = false;
    if (!driven_) return;
    // A position that is not finite points nowhere: the button grabs nothing there and its release clicks nowhere.
    if (!isFinitePosition(x, y)) {
        drag_ = {.hasDragged = true};
        return;
    }
    // The view port is kept as it is now, since draggedViewPort measures the whole drag from it.
    // Assigning a new record also drops the flags of the previous drag.
    drag_ = {getDragState(x, y), {x, y}, {x, y}, driven_->getViewPort()};
}

void ViewPortControlBase::handleMouseMove(double x, double y, bool isDragging) {
    if (!driven_) {
        properties_[Cursor] = kOutside;
        return;
    }
    if (!isFinitePosition(x, y)) return;
    drag_.last = {x, y};
    // While a handle is held the cursor stays with it, even when the mouse runs ahead of the view
    // port.
    properties_[Cursor] = drag_.state == kNoButton ? getDragState(x, y) : drag_.state;

    const bool holdsHandle = drag_.state != kNoButton && drag_.state != kOutside;
    if (drag_.state == kOutside) {
        // Once begun, a selection goes on until the release, whatever later moves say about
        // `isDragging`.
        drag_.isSelecting = drag_.isSelecting || (properties_[DragOutsideToSelect] && isDragging);
        if (drag_.isSelecting) paintViewPort();
    }
    drag_.hasMoved = drag_.hasMoved || holdsHandle;
    drag_.hasDragged = drag_.hasDragged || isDragging;
    // The image map is not asked for during a drag; handleMouseUp does that once at the end. With
    // no handle held, this only validates the current view port.
    updateViewPortIfNecessary(holdsHandle ? draggedViewPort() : driven_->getViewPort(), false);
}

// The position of the release is not used: selection and click work with `drag_.last`, from the
// last press or move.
void ViewPortControlBase::handleMouseUp(double /*x*/, double /*y*/) {
    properties_[needUpdateChart] = properties_[needUpdateImageMap] = false;
    if (!driven_) return;
    drag_.state = kNoButton;
    if (drag_.isSelecting) {
        drag_.isSelecting = false;
        // The validity comes from the last paintSelection, so a box that lay off the plot area
        // changes nothing.
        if (drag_.isSelectionValid) applySelection();
    } else if (drag_.hasMoved) {
        properties_[needUpdateImageMap] = true;  // The chart has followed every move already.
    } else if (properties_[ClickToCenter] && !drag_.hasDragged) {
        centerOnClick();
    }
}

// The selection goes on top of the view port, and painting it also decides whether it is valid.
void ViewPortControlBase::paintViewPort() {
    DrawArea* const layer = driven_ && chart_ ? chart_->initDynamicLayer() : nullptr;
    if (!layer) return;
    const Rect view = pixelsOf(driven_->getViewPort());
    OnPaintViewPort(*layer, view);
    if (drag_.isSelecting) paintSelection(*layer, view);
    properties_[needUpdateDisplay] = true;
}

double ViewPortControlBase::vpXValue(double x) const { return fractionAt(x, getPlotAreaLeft(), getPlotAreaWidth()); }

double ViewPortControlBase::vpYValue(double y) const { return fractionAt(y, getPlotAreaTop(), getPlotAreaHeight()); }

int ViewPortControlBase::vpXCoor(double fraction) const {
    return pixelAt(fraction, getPlotAreaLeft(), getPlotAreaWidth());
}

int ViewPortControlBase::vpYCoor(double fraction) const {
    return pixelAt(fraction, getPlotAreaTop(), getPlotAreaHeight());
}

Rect ViewPortControlBase::pixelsOf(const ViewPort& viewPort) const {
    const auto [across, down] = viewPort;
    return {vpXCoor(across.start), vpYCoor(down.start), vpXCoor(across.end()), vpYCoor(down.end())};
}

/// The nearest of the handles that the point hits.
int ViewPortControlBase::getDragState(double x, double y) const {
    const Rect view = pixelsOf(driven_->getViewPort());
    // A border thicker than twice the mouse margin can be grabbed over its whole width: 12 pixels
    // give a margin of 6, not 4.
    const double margin = std::max(properties_[ViewPortBorderWidth] / 2, properties_[MouseMargin]);
    const Grip across{1.0 * view.left, 1.0 * view.right, margin};
    const Grip down{1.0 * view.top, 1.0 * view.bottom, margin};

    int nearest = kOutside;
    double nearestDistance = HUGE_VAL;
    // The inside overlaps the inner half of the edges, so the distance decides. In a view port of
    // 100 to 300 by 100 to 200, the point (102, 150) scores 38416 for the centre and 16 for the
    // left edge. On a tie the earlier handle wins.
    for (const int handle : {kCenter, kLeft, kRight, kTop, kBottom, kTopLeft, kTopRight, kBottomLeft, kBottomRight}) {
        const bool isOffered = handle == kCenter
                                   ? properties_[DragInsideToMove]
                                   : properties_[DragBorderToResize] && resizesIn(handle, properties_[ZoomDirection]);
        if (!isOffered) continue;
        const auto distance =
            isOnHandle(handle, {nqv::round(x), nqv::round(y)}, across, down, properties_[CornerMargin]);
        if (distance && *distance < nearestDistance) {
            nearest = handle;
            nearestDistance = *distance;
        }
    }
    return nearest;
}

// Works from the view port at the press and the total distance since, not from step to step. So
// clamping at a border does not add up, and dragging back restores the start.
ViewPort ViewPortControlBase::draggedViewPort() const {
    const double dx = vpXValue(drag_.last.x) - vpXValue(drag_.down.x);
    const double dy = vpYValue(drag_.last.y) - vpYValue(drag_.down.y);
    const auto [fromAcross, fromDown] = drag_.viewPortAtDown;
    auto [across, down] = driven_->getViewPort();

    if (drag_.state == kCenter) {
        const int direction = properties_[ScrollDirection];
        const auto slide = [](ViewSpan& span, double to) {
            // Moving keeps the size: a span of size 0.3 that is sent to 0.9 stops at 0.7.
            span.start = std::min(clampBetween(to, 0, 1), 1 - span.size);
        };
        if (includesHorizontal(direction)) slide(across, fromAcross.start + dx);
        if (includesVertical(direction)) slide(down, fromDown.start + dy);
        return {across, down};
    }
    // A corner handle is in an outer column and an outer row, so it passes through both blocks; an
    // edge changes one direction and leaves the other as it is now.
    if (includesHorizontal(properties_[ZoomDirection])) {
        if (isInLeftColumn(drag_.state)) across = withStartDragged(fromAcross, dx, driven_->getZoomInWidthLimit());
        if (isInRightColumn(drag_.state)) across = withEndDragged(fromAcross, dx, driven_->getZoomInWidthLimit());
    }
    if (includesVertical(properties_[ZoomDirection])) {
        if (isInTopRow(drag_.state)) down = withStartDragged(fromDown, dy, driven_->getZoomInHeightLimit());
        if (isInBottomRow(drag_.state)) down = withEndDragged(fromDown, dy, driven_->getZoomInHeightLimit());
    }
    return {across, down};
}

// A direction that does not zoom keeps its current span. Both update flags are set even if the
// view port comes out the same, unlike in updateViewPortIfNecessary.
void ViewPortControlBase::applySelection() {
    auto [across, down] = driven_->getViewPort();
    if (includesHorizontal(properties_[ZoomDirection])) {
        across = selectedSpan(vpXValue(drag_.down.x), vpXValue(drag_.last.x), driven_->getZoomInWidthLimit());
    }
    if (includesVertical(properties_[ZoomDirection])) {
        down = selectedSpan(vpYValue(drag_.down.y), vpYValue(drag_.last.y), driven_->getZoomInHeightLimit());
    }
    driven_->setViewPort({across, down});
    properties_[needUpdateChart] = properties_[needUpdateImageMap] = true;
}

// The start may fall below 0, as for a click at 0.1 with a size of 0.4, which gives -0.1; it is
// validated before it is set.
void ViewPortControlBase::centerOnClick() {
    auto [across, down] = driven_->getViewPort();
    if (includesHorizontal(properties_[ScrollDirection])) across.start = vpXValue(drag_.last.x) - across.size / 2;
    if (includesVertical(properties_[ScrollDirection])) down.start = vpYValue(drag_.last.y) - down.size / 2;
    updateViewPortIfNecessary({across, down}, true);
}

void ViewPortControlBase::updateViewPortIfNecessary(const ViewPort& wanted, bool updateImageMap) {
    const ViewPort valid{wanted.horizontal.validated(), wanted.vertical.validated()};
    // Compared after validation, so that pushing on against a border asks for no new chart.
    if (valid == driven_->getViewPort()) return;
    driven_->setViewPort(valid);
    properties_[needUpdateChart] = true;
    // Overwrites the flag rather than adding to it: a move during a drag clears it.
    properties_[needUpdateImageMap] = updateImageMap;
}

void ViewPortControlBase::OnPaintViewPort(DrawArea& layer, const Rect& view) const {
    const Rect plot = pixelsOf({});
    const auto shade = [&layer, color = properties_[ViewPortExternalColor]](const Rect& part) {
        layer.rect(part.left, part.top, part.right, part.bottom, color, color, 0);
    };
    // The left and right strips take the full height, the upper and lower ones just the width of
    // the view port. No pixel is shaded twice, which would show with a half-transparent colour.
    // For a plot of 100 to 300 and a view of 150 to 250, the sides are 100 to 149 and 251 to 300.
    if (plot.left < view.left) shade({plot.left, plot.top, view.left - 1, plot.bottom});
    if (plot.right > view.right) shade({view.right + 1, plot.top, plot.right, plot.bottom});
    if (plot.top < view.top) shade({view.left, plot.top, view.right, view.top - 1});
    if (plot.bottom > view.bottom) shade({view.left, view.bottom + 1, view.right, plot.bottom});
    layer.rect(view.left, view.top, view.right, view.bottom, properties_[ViewPortBorderColor],
               properties_[ViewPortFillColor], Chart::flatBorder(properties_[ViewPortBorderWidth]));
}

/// In a direction that does not zoom, the selection covers the view port.
void ViewPortControlBase::paintSelection(DrawArea& layer, const Rect& view) {
    const auto [x1, x2] = std::minmax(drag_.down.x, drag_.last.x);
    const auto [y1, y2] = std::minmax(drag_.down.y, drag_.last.y);
    Rect box = Rect{roundToInt(x1), roundToInt(y1), roundToInt(x2), roundToInt(y2)}.intersected(pixelsOf({}));

    const bool zoomsAcross = includesHorizontal(properties_[ZoomDirection]);
    const bool zoomsDown = includesVertical(properties_[ZoomDirection]);
    // A box beside the plot area comes out of the intersection with its borders crossed. That
    // counts only in a direction that zooms, as the other is replaced by the view port below.
    // handleMouseUp reads the result.
    drag_.isSelectionValid = !(zoomsAcross && box.right < box.left) && !(zoomsDown && box.bottom < box.top);
    if (!drag_.isSelectionValid) return;
    if (!zoomsAcross) box = {view.left, box.top, view.right, box.bottom};
    if (!zoomsDown) box = {box.left, view.top, box.right, view.bottom};
    layer.rect(box.left, box.top, box.right, box.bottom, properties_[SelectionBorderColor], kTransparent,
               Chart::flatBorder(properties_[SelectionBorderWidth]));
}

}  // namespace plotwerk
