#pragma once

#include <array>

#include "base/array_view.h"
#include "base/geometry.h"
#include "viewer/view_port_manager.h"

namespace plotwerk {

class DrawArea;

/// A navigation control: a chart of the whole data range on which another chart's view port is a rectangle that the
/// user moves, resizes, selects anew or centres with a click. After each mouse event the caller reads the `Cursor`
/// and `needUpdate...` properties. The chart and the manager belong to the caller and must outlive their use.
class ViewPortControlBase : private ViewPortManager {
public:
    enum Property : int {
        DragInsideToMove,
        DragBorderToResize,
        DragOutsideToSelect,
        ClickToCenter,
        MouseMargin,
        CornerMargin,
        ViewPortExternalColor,
        ViewPortBorderColor,
        ViewPortFillColor,
        ViewPortBorderWidth,
        SelectionBorderColor,
        SelectionBorderWidth,
        ZoomDirection,
        ScrollDirection,
        Cursor,             ///< The `Alignment` of the handle under the mouse; 0 outside the view port.
        needUpdateDisplay,  ///< Only the caller clears this one.
        needUpdateChart,
        needUpdateImageMap,
        kPropertyCount,
    };

    ViewPortControlBase();
    virtual ~ViewPortControlBase() = default;

    /// The chart on which the view port is drawn. It must be laid out.
    virtual void setChart(BaseChart* chart);
    /// The manager whose view port is shown and changed.
    virtual void setViewPortManager(ViewPortManager* manager) { driven_ = manager; }

    // In the pixels of the attached chart. A position that is not finite moves, grabs and clicks nothing.
    virtual void handleMouseDown(double x, double y);
    virtual void handleMouseMove(double x, double y, bool isDragging);
    /// Acts at the last point that the press or a move gave; the point of the release is not used.
    virtual void handleMouseUp(double x, double y);
    virtual bool isOnPlotArea(double x, double y) const;

    /// Paints the rectangle, and a selection in progress, on the attached chart's dynamic layer.
    virtual void paintViewPort();

    /// An unknown id reads as 0 and cannot be set.
    virtual int getProperty(int id) const { return IntArray(properties_).valueOr(id, 0); }
    virtual void setProperty(int id, int value);

private:
    static constexpr int kNoButton = -1;
    static constexpr int kOutside = 0;

    /// One press of the mouse button.
    struct Drag {
        int state = kNoButton;  ///< Else the handle that was grabbed, or `kOutside`.
        PointF down;
        PointF last;
        ViewPort viewPortAtDown;
        bool isSelecting = false;
        bool isSelectionValid = false;
        bool hasMoved = false;
        bool hasDragged = false;
    };

    // Between pixels and fractions of the plot area.
    double vpXValue(double x) const;
    double vpYValue(double y) const;
    int vpXCoor(double fraction) const;
    int vpYCoor(double fraction) const;
    Rect pixelsOf(const ViewPort& viewPort) const;

    int getDragState(double x, double y) const;
    ViewPort draggedViewPort() const;
    void applySelection();
    void centerOnClick();
    void updateViewPortIfNecessary(const ViewPort& wanted, bool updateImageMap);
    void OnPaintViewPort(DrawArea& layer, const Rect& view) const;
    void paintSelection(DrawArea& layer, const Rect& view);

    BaseChart* chart_ = nullptr;
    ViewPortManager* driven_ = nullptr;
    std::array<int, kPropertyCount> properties_{};
    Drag drag_;
};

}  // namespace plotwerk
