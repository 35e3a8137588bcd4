/*
 * Gives C callers flat functions over ImageMapHandler, ViewPortManager and ViewPortControlBase.
 * Each FORWARD line ties an exported name to a member function or to a helper template, and its
 * number counts the object pointer together with the other arguments. Nothing is stored at this
 * level, so whatever lasts between calls lives in the object that the caller passes in. An object
 * starts at the create function of its class, goes through the other functions of that class, and
 * ends at the matching destroy.
 */
#include "plotwerk/viewer.h"

#include "api/forward.h"
#include "viewer/image_map_handler.h"
#include "viewer/view_port_control_base.h"
#include "viewer/view_port_manager.h"

using plotwerk::overload;

namespace {

// Wraps construction in an ordinary function, because a constructor has no address to hand to
// FORWARD. The empty parameter list gives nothing to deduce the class from, so it must be named,
// as in create<ViewPortManager>, and it needs a default constructor.
template <class Object>
Object* create() {
    // Without parentheses this default-initializes the object: a member of built-in type has a
    // definite value only if the class itself gives it one. The caller owns the result.
    return new Object;
}

// Object must be the class that was created. Deleting through another type is valid only for a
// base class with a virtual destructor.
template <class Object>
void destroy(Object* object) {
    // Null does nothing here. Any other pointer must come in once only and is dead afterwards.
    delete object;
}

}  // namespace

// Creation takes one argument here, so the default-constructing template above does not fit and
// the class supplies its own function. C names cannot be overloaded, so the two forms of getValue
// need two names: getValue for const char* and getValue2 for int. The address of an overloaded
// method is ambiguous by itself, and overload<...> selects one by its parameter types.
FORWARD(CImageMapHandler_create, 1, &ImageMapHandler::create)
FORWARD(CImageMapHandler_destroy, 1, &destroy<ImageMapHandler>)
FORWARD(CImageMapHandler_getHotSpot, 3, &ImageMapHandler::getHotSpot)
FORWARD(CImageMapHandler_getKey, 2, &ImageMapHandler::getKey)
FORWARD(CImageMapHandler_getValue, 2, overload<const char*>(&ImageMapHandler::getValue))
FORWARD(CImageMapHandler_getValue2, 2, overload<int>(&ImageMapHandler::getValue))

FORWARD(CViewPortManager_create, 0, &create<ViewPortManager>)
FORWARD(CViewPortManager_destroy, 1, &destroy<ViewPortManager>)
FORWARD(CViewPortManager_setChartMetrics, 2, &ViewPortManager::setChartMetrics)
FORWARD(CViewPortManager_getPlotAreaLeft, 1, &ViewPortManager::getPlotAreaLeft)
FORWARD(CViewPortManager_getPlotAreaTop, 1, &ViewPortManager::getPlotAreaTop)
FORWARD(CViewPortManager_getPlotAreaWidth, 1, &ViewPortManager::getPlotAreaWidth)
FORWARD(CViewPortManager_getPlotAreaHeight, 1, &ViewPortManager::getPlotAreaHeight)
FORWARD(CViewPortManager_setPlotAreaMouseMargin, 5, &ViewPortManager::setPlotAreaMouseMargin)
FORWARD(CViewPortManager_inPlotArea, 3, &ViewPortManager::inPlotArea)
FORWARD(CViewPortManager_inExtendedPlotArea, 3, &ViewPortManager::inExtendedPlotArea)
FORWARD(CViewPortManager_getViewPortLeft, 1, &ViewPortManager::getViewPortLeft)
FORWARD(CViewPortManager_getViewPortTop, 1, &ViewPortManager::getViewPortTop)
FORWARD(CViewPortManager_getViewPortWidth, 1, &ViewPortManager::getViewPortWidth)
FORWARD(CViewPortManager_getViewPortHeight, 1, &ViewPortManager::getViewPortHeight)
FORWARD(CViewPortManager_setViewPortLeft, 2, &ViewPortManager::setViewPortLeft)
FORWARD(CViewPortManager_setViewPortTop, 2, &ViewPortManager::setViewPortTop)
FORWARD(CViewPortManager_setViewPortWidth, 2, &ViewPortManager::setViewPortWidth)
FORWARD(CViewPortManager_setViewPortHeight, 2, &ViewPortManager::setViewPortHeight)
FORWARD(CViewPortManager_validateViewPort, 1, &ViewPortManager::validateViewPort)
FORWARD(CViewPortManager_getZoomInWidthLimit, 1, &ViewPortManager::getZoomInWidthLimit)
FORWARD(CViewPortManager_getZoomOutWidthLimit, 1, &ViewPortManager::getZoomOutWidthLimit)
FORWARD(CViewPortManager_getZoomInHeightLimit, 1, &ViewPortManager::getZoomInHeightLimit)
FORWARD(CViewPortManager_getZoomOutHeightLimit, 1, &ViewPortManager::getZoomOutHeightLimit)
FORWARD(CViewPortManager_setZoomInWidthLimit, 2, &ViewPortManager::setZoomInWidthLimit)
FORWARD(CViewPortManager_setZoomOutWidthLimit, 2, &ViewPortManager::setZoomOutWidthLimit)
FORWARD(CViewPortManager_setZoomInHeightLimit, 2, &ViewPortManager::setZoomInHeightLimit)
FORWARD(CViewPortManager_setZoomOutHeightLimit, 2, &ViewPortManager::setZoomOutHeightLimit)
FORWARD(CViewPortManager_canZoomIn, 2, &ViewPortManager::canZoomIn)
FORWARD(CViewPortManager_canZoomOut, 2, &ViewPortManager::canZoomOut)
FORWARD(CViewPortManager_startDrag, 1, &ViewPortManager::startDrag)
FORWARD(CViewPortManager_dragTo, 4, &ViewPortManager::dragTo)
FORWARD(CViewPortManager_zoomAt, 5, &ViewPortManager::zoomAt)
FORWARD(CViewPortManager_zoomTo, 6, &ViewPortManager::zoomTo)
FORWARD(CViewPortManager_zoomAround, 5, &ViewPortManager::zoomAround)
FORWARD(CViewPortManager_setFullRange, 4, &ViewPortManager::setFullRange)
FORWARD(CViewPortManager_updateFullRangeHV, 6, &ViewPortManager::updateFullRangeHV)
FORWARD(CViewPortManager_clearAllRanges, 1, &ViewPortManager::clearAllRanges)
FORWARD(CViewPortManager_getValueAtViewPort, 4, &ViewPortManager::getValueAtViewPort)
FORWARD(CViewPortManager_getViewPortAtValue, 4, &ViewPortManager::getViewPortAtValue)
FORWARD(CViewPortManager_syncLinearAxisWithViewPort, 3, &ViewPortManager::syncLinearAxisWithViewPort)
FORWARD(CViewPortManager_syncLogAxisWithViewPort, 3, &ViewPortManager::syncLogAxisWithViewPort)
FORWARD(CViewPortManager_syncDateAxisWithViewPort, 3, &ViewPortManager::syncDateAxisWithViewPort)
FORWARD(CViewPortManager_commitPendingSyncAxis, 2, &ViewPortManager::commitPendingSyncAxis)

FORWARD(CViewPortControlBase_create, 0, &create<ViewPortControlBase>)
FORWARD(CViewPortControlBase_destroy, 1, &destroy<ViewPortControlBase>)
FORWARD(CViewPortControlBase_setChart, 2, &ViewPortControlBase::setChart)
FORWARD(CViewPortControlBase_setViewPortManager, 2, &ViewPortControlBase::setViewPortManager)
FORWARD(CViewPortControlBase_handleMouseDown, 3, &ViewPortControlBase::handleMouseDown)
FORWARD(CViewPortControlBase_handleMouseMove, 4, &ViewPortControlBase::handleMouseMove)
FORWARD(CViewPortControlBase_handleMouseUp, 3, &ViewPortControlBase::handleMouseUp)
FORWARD(CViewPortControlBase_isOnPlotArea, 3, &ViewPortControlBase::isOnPlotArea)
FORWARD(CViewPortControlBase_paintViewPort, 1, &ViewPortControlBase::paintViewPort)
FORWARD(CViewPortControlBase_getProperty, 2, &ViewPortControlBase::getProperty)
FORWARD(CViewPortControlBase_setProperty, 3, &ViewPortControlBase::setProperty)
