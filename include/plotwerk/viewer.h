/* Interactive viewing: image maps, zooming and scrolling. The destroy functions here accept null. */
#ifndef PLOTWERK_VIEWER_H
#define PLOTWERK_VIEWER_H

#include "plotwerk/handles.h"

/* The image-map handler finds the area of an HTML image map under a point; areas count from 1, and 0 is none. */
PLOTWERK_API ImageMapHandler* CImageMapHandler_create(const char* imageMap);
PLOTWERK_API void CImageMapHandler_destroy(ImageMapHandler* handler);
PLOTWERK_API int CImageMapHandler_getHotSpot(ImageMapHandler* handler, int x, int y);

/* The fields of the area hit last: path, those of the link's query, coords and title. Null for none. */
PLOTWERK_API const char* CImageMapHandler_getKey(ImageMapHandler* handler, int index);
PLOTWERK_API const char* CImageMapHandler_getValue(ImageMapHandler* handler, const char* key);
PLOTWERK_API const char* CImageMapHandler_getValue2(ImageMapHandler* handler, int index);

/* The view-port manager keeps the zoom and scroll state of a chart. */
PLOTWERK_API ViewPortManager* CViewPortManager_create(void);
PLOTWERK_API void CViewPortManager_destroy(ViewPortManager* manager);

/* The chart's geometry, from CBaseChart_getChartMetrics. */
PLOTWERK_API void CViewPortManager_setChartMetrics(ViewPortManager* manager, const char* metrics);
PLOTWERK_API int CViewPortManager_getPlotAreaLeft(ViewPortManager* manager);
PLOTWERK_API int CViewPortManager_getPlotAreaTop(ViewPortManager* manager);
PLOTWERK_API int CViewPortManager_getPlotAreaWidth(ViewPortManager* manager);
PLOTWERK_API int CViewPortManager_getPlotAreaHeight(ViewPortManager* manager);
PLOTWERK_API void CViewPortManager_setPlotAreaMouseMargin(ViewPortManager* manager, int left, int right, int top,
                                                          int bottom);
PLOTWERK_API bool CViewPortManager_inPlotArea(ViewPortManager* manager, int x, int y);
PLOTWERK_API bool CViewPortManager_inExtendedPlotArea(ViewPortManager* manager, int x, int y);

/* The view port and its limits, in fractions of the full range, from the top left. */
PLOTWERK_API double CViewPortManager_getViewPortLeft(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getViewPortTop(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getViewPortWidth(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getViewPortHeight(ViewPortManager* manager);
PLOTWERK_API void CViewPortManager_setViewPortLeft(ViewPortManager* manager, double fraction);
PLOTWERK_API void CViewPortManager_setViewPortTop(ViewPortManager* manager, double fraction);
PLOTWERK_API void CViewPortManager_setViewPortWidth(ViewPortManager* manager, double fraction);
PLOTWERK_API void CViewPortManager_setViewPortHeight(ViewPortManager* manager, double fraction);
PLOTWERK_API void CViewPortManager_validateViewPort(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getZoomInWidthLimit(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getZoomOutWidthLimit(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getZoomInHeightLimit(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getZoomOutHeightLimit(ViewPortManager* manager);
PLOTWERK_API void CViewPortManager_setZoomInWidthLimit(ViewPortManager* manager, double limit);
PLOTWERK_API void CViewPortManager_setZoomOutWidthLimit(ViewPortManager* manager, double limit);
PLOTWERK_API void CViewPortManager_setZoomInHeightLimit(ViewPortManager* manager, double limit);
PLOTWERK_API void CViewPortManager_setZoomOutHeightLimit(ViewPortManager* manager, double limit);

/* Mouse actions, true when they changed the view port. Directions: 0 horizontal, 1 vertical, 2 both. */
PLOTWERK_API bool CViewPortManager_canZoomIn(ViewPortManager* manager, int direction);
PLOTWERK_API bool CViewPortManager_canZoomOut(ViewPortManager* manager, int direction);
PLOTWERK_API void CViewPortManager_startDrag(ViewPortManager* manager);
PLOTWERK_API bool CViewPortManager_dragTo(ViewPortManager* manager, int direction, int dx, int dy);
PLOTWERK_API bool CViewPortManager_zoomAt(ViewPortManager* manager, int direction, int x, int y, double zoomRatio);
PLOTWERK_API bool CViewPortManager_zoomTo(ViewPortManager* manager, int direction, int x1, int y1, int x2, int y2);
PLOTWERK_API bool CViewPortManager_zoomAround(ViewPortManager* manager, int x, int y, double xZoomRatio,
                                              double yZoomRatio);

/* Full ranges by axis id. Update types: 0 keeps the fractions, 1 the values, 2 follows the maximum, 3 the minimum. */
PLOTWERK_API void CViewPortManager_setFullRange(ViewPortManager* manager, const char* id, double minValue,
                                                double maxValue);
PLOTWERK_API bool CViewPortManager_updateFullRangeHV(ViewPortManager* manager, const char* id, double minValue,
                                                     double maxValue, int updateType, bool isHorizontal);
PLOTWERK_API void CViewPortManager_clearAllRanges(ViewPortManager* manager);
PLOTWERK_API double CViewPortManager_getValueAtViewPort(ViewPortManager* manager, const char* id, double ratio,
                                                        bool isLogScale);
PLOTWERK_API double CViewPortManager_getViewPortAtValue(ViewPortManager* manager, const char* id, double value,
                                                        bool isLogScale);

/* An axis whose id has no full range yet must live until commitPendingSyncAxis, which derives one from it. */
PLOTWERK_API void CViewPortManager_syncLinearAxisWithViewPort(ViewPortManager* manager, const char* id, Axis* axis);
PLOTWERK_API void CViewPortManager_syncLogAxisWithViewPort(ViewPortManager* manager, const char* id, Axis* axis);
PLOTWERK_API void CViewPortManager_syncDateAxisWithViewPort(ViewPortManager* manager, const char* id, Axis* axis);
PLOTWERK_API void CViewPortManager_commitPendingSyncAxis(ViewPortManager* manager, BaseChart* chart);

/* The controller lets the user change a manager's view port on a navigation chart. It owns neither. */
PLOTWERK_API ViewPortControlBase* CViewPortControlBase_create(void);
PLOTWERK_API void CViewPortControlBase_destroy(ViewPortControlBase* control);
PLOTWERK_API void CViewPortControlBase_setChart(ViewPortControlBase* control, BaseChart* chart);
PLOTWERK_API void CViewPortControlBase_setViewPortManager(ViewPortControlBase* control, ViewPortManager* manager);
PLOTWERK_API void CViewPortControlBase_handleMouseDown(ViewPortControlBase* control, double x, double y);
PLOTWERK_API void CViewPortControlBase_handleMouseMove(ViewPortControlBase* control, double x, double y,
                                                       bool isDragging);
/* Acts at the last point that the press or a move gave; the point of the release is not used. */
PLOTWERK_API void CViewPortControlBase_handleMouseUp(ViewPortControlBase* control, double x, double y);
PLOTWERK_API bool CViewPortControlBase_isOnPlotArea(ViewPortControlBase* control, double x, double y);
PLOTWERK_API void CViewPortControlBase_paintViewPort(ViewPortControlBase* control);

/* Properties. 0 to 3: drag to move, to resize, to select, and click to centre. 4, 5: mouse and corner margin. 6 to 9:
 * the view port's outside, border and fill colour and border width. 10, 11: the selection's border colour and width.
 * 12, 13: zoom and scroll direction. 14: cursor. 15 to 17: the display, the chart or its image map needs an update. */
PLOTWERK_API int CViewPortControlBase_getProperty(ViewPortControlBase* control, int id);
PLOTWERK_API void CViewPortControlBase_setProperty(ViewPortControlBase* control, int id, int value);

#endif
