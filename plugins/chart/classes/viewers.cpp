// Zooming, scrolling and hit-testing.
#include "plugins/chart/binder/binder.h"

namespace plotwerk::plugin {
namespace {

/// The charts of the axes that the engine has noted for the next commit.
using PendingCharts = std::vector<std::shared_ptr<Lifetime>>;

PendingCharts& pendingChartsOf(Wrapped<ViewPortManager> manager) { return manager->lifetime()->state<PendingCharts>(); }

template <void (*kSync)(ViewPortManager*, const char*, Axis*)>
void syncAxis(Wrapped<ViewPortManager> manager, const char* id, Wrapped<Axis> axis) {
    const auto valueAt = [&](double ratio) { return CViewPortManager_getValueAtViewPort(manager, id, ratio, false); };
    const bool lacksFullRange = valueAt(0) == valueAt(1);
    if (lacksFullRange) pendingChartsOf(manager).push_back(axis->lifetime());
    kSync(manager, id, axis);
}

void commitPendingSyncAxis(Wrapped<ViewPortManager> manager, BaseChart* chart) {
    CViewPortManager_commitPendingSyncAxis(manager, chart);
    pendingChartsOf(manager).clear();
}

void clearAllRanges(Wrapped<ViewPortManager> manager) {
    CViewPortManager_clearAllRanges(manager);
    pendingChartsOf(manager).clear();
}

constexpr Row kViewPortManager[] = {
    constructor<CViewPortManager_create, "Constructor">,
    method<CViewPortManager_setChartMetrics, "setChartMetrics(metrics as string)">,
    method<CViewPortManager_getPlotAreaLeft, "getPlotAreaLeft as integer">,
    method<CViewPortManager_getPlotAreaTop, "getPlotAreaTop as integer">,
    method<CViewPortManager_getPlotAreaWidth, "getPlotAreaWidth as integer">,
    method<CViewPortManager_getPlotAreaHeight, "getPlotAreaHeight as integer">,
    method<CViewPortManager_getViewPortLeft, "getViewPortLeft as double">,
    method<CViewPortManager_getViewPortTop, "getViewPortTop as double">,
    method<CViewPortManager_getViewPortWidth, "getViewPortWidth as double">,
    method<CViewPortManager_getViewPortHeight, "getViewPortHeight as double">,
    method<CViewPortManager_setViewPortLeft, "setViewPortLeft(value as double)">,
    method<CViewPortManager_setViewPortTop, "setViewPortTop(value as double)">,
    method<CViewPortManager_setViewPortWidth, "setViewPortWidth(value as double)">,
    method<CViewPortManager_setViewPortHeight, "setViewPortHeight(value as double)">,
    method<CViewPortManager_getZoomInWidthLimit, "getZoomInWidthLimit as double">,
    method<CViewPortManager_getZoomInHeightLimit, "getZoomInHeightLimit as double">,
    method<CViewPortManager_getZoomOutWidthLimit, "getZoomOutWidthLimit as double">,
    method<CViewPortManager_getZoomOutHeightLimit, "getZoomOutHeightLimit as double">,
    method<CViewPortManager_setZoomInWidthLimit, "setZoomInWidthLimit(value as double)">,
    method<CViewPortManager_setZoomInHeightLimit, "setZoomInHeightLimit(value as double)">,
    method<CViewPortManager_setZoomOutWidthLimit, "setZoomOutWidthLimit(value as double)">,
    method<CViewPortManager_setZoomOutHeightLimit, "setZoomOutHeightLimit(value as double)">,
    method<CViewPortManager_validateViewPort, "validateViewPort">,
    method<CViewPortManager_inPlotArea, "inPlotArea(x as integer, y as integer) as boolean">,
    method<CViewPortManager_inExtendedPlotArea, "inExtendedPlotArea(x as integer, y as integer) as boolean">,
    method<CViewPortManager_setPlotAreaMouseMargin,
           "setPlotAreaMouseMargin(leftMargin as integer, rightMargin as integer, topMargin as integer, bottomMargin as integer)">,
    method<CViewPortManager_startDrag, "startDrag">,
    method<CViewPortManager_dragTo, "dragTo(scrollDirection as integer, x as integer, y as integer) as boolean">,
    method<CViewPortManager_canZoomIn, "canZoomIn(zoomDirection as integer) as boolean">,
    method<CViewPortManager_canZoomOut, "canZoomOut(zoomDirection as integer) as boolean">,
    method<CViewPortManager_zoomTo,
           "zoomTo(zoomDirection as integer, x1 as integer, y1 as integer, x2 as integer, y2 as integer) as boolean">,
    method<CViewPortManager_zoomAt,
           "zoomAt(zoomDirection as integer, x as integer, y as integer, zoomRatio as double) as boolean">,
    method<CViewPortManager_zoomAround,
           "zoomAround(x as integer, y as integer, xZoomRatio as double, yZoomRatio as double) as boolean">,
    method<clearAllRanges, "clearAllRanges">,
    method<CViewPortManager_setFullRange, "setFullRange(ID as string, minValue as double, maxValue as double)">,
    method<CViewPortManager_updateFullRangeHV,
           "updateFullRangeH(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean",
           defaults(true)>,
    method<CViewPortManager_updateFullRangeHV,
           "updateFullRangeV(id as string, minValue as double, maxValue as double, updateType as Integer) as boolean",
           defaults(false)>,
    method<CViewPortManager_getValueAtViewPort,
           "getValueAtViewPort(id as string, ratio as double, isLogScale as boolean = false) as double">,
    method<CViewPortManager_getViewPortAtValue,
           "getViewPortAtValue(id as string, ratio as double, isLogScale as boolean = false) as double">,
    method<syncAxis<CViewPortManager_syncLinearAxisWithViewPort>,
           "syncLinearAxisWithViewPort(id as string, axis as KVAxisTQZ)",
           required("axis", "axis is nil")>,
    method<syncAxis<CViewPortManager_syncLogAxisWithViewPort>,
           "syncLogAxisWithViewPort(id as string, axis as KVAxisTQZ)",
           required("axis", "axis is nil")>,
    method<syncAxis<CViewPortManager_syncDateAxisWithViewPort>,
           "syncDateAxisWithViewPort(id as string, axis as KVAxisTQZ)",
           required("axis", "axis is nil")>,
    method<commitPendingSyncAxis, "commitPendingSyncAxis(baseChart as KVBaseChartTQZ)">,
};

// Rows in the order in which the host lists the records.
constexpr Row kImageMapHandler[] = {
    method<CImageMapHandler_getHotSpot, "getHotSpot(x as integer, y as integer) as integer">,
    method<CImageMapHandler_getKey, "getKey(i as integer) as string">,
    method<CImageMapHandler_getValue2, "getValue(i as integer) as string">,
    method<CImageMapHandler_getValue, "getValue(key as string) as string", nullIfEmpty("key")>,
    constructor<CImageMapHandler_create, "Constructor(ImageMap as string)">,
};

const HostClass viewPortManager("KVViewPortManagerTQZ", kViewPortManager);
const HostClass imageMapHandler("KVImageMapHandlerTQZ", kImageMapHandler);

}  // namespace
}  // namespace plotwerk::plugin
