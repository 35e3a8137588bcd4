#pragma once

#include <cstdint>

#include "base/geometry.h"
#include "draw/draw_obj.h"

namespace plotwerk {

class BoxContainer;

/// In pixels. A negative radius is not given: the corner follows the chart's frame if the box spans that side of the
/// chart, and is square otherwise.
struct BoxCornerRadii {
    int topLeft = -1;
    int topRight = -1;
    int bottomRight = -1;
    int bottomLeft = -1;
};

/// A rectangle with a background: the base of titles, labels, legends and table cells. All measures are in pixels.
class Box : public DrawObj {
public:
    Box(const Box&) = delete;
    Box& operator=(const Box&) = delete;

    virtual void setPos(int x, int y) = 0;
    /// An extent of 0 fits the content.
    virtual void setSize(int width, int height) = 0;
    /// An edge colour of -1 is the fill colour. `raisedEffect` is a border effect (draw/shading_effect.h).
    virtual void setBackground(int color, int edgeColor = -1, int raisedEffect = 0) = 0;
    /// The radii clockwise from the top left corner; -1 for any of the last three repeats the first.
    virtual void setRoundedCorners(int r1, int r2 = -1, int r3 = -1, int r4 = -1);
    /// Names the chart whose frame the corners follow. It must outlive the box; null for none.
    virtual void setContainer(const BoxContainer* container) { container_ = container; }

    virtual int getLeftX() const = 0;
    virtual int getTopY() const = 0;
    virtual int getWidth() const = 0;
    virtual int getHeight() const = 0;
    /// The shape and coords attributes of the box, moved by the offsets, for an image map. Valid until the next call.
    virtual const char* getImageCoor(int offsetX, int offsetY) = 0;

    const BoxCornerRadii& getCornerRadii() const { return radii_; }
    /// Takes over the container and the corner radii of another box.
    void copy(const Box& other);

    /// Paints a rectangle with this box's corners.
    void paintBackground(DrawArea* area, const Rect& bounds, int edgeColor, int fillColor, int raisedEffect) const;
    /// Paints a rectangle with the given corners; `container` may be null.
    static void paintBackground(DrawArea* area, const BoxContainer* container, const Rect& bounds, BoxCornerRadii radii,
                                int edgeColor, int fillColor, int raisedEffect);

protected:
    Box() = default;

    /// The pixels of a box of this place and size, kept within the range of coordinates.
    static Rect boundsOf(int64_t left, int64_t top, int width, int height);

private:
    const BoxContainer* container_ = nullptr;
    BoxCornerRadii radii_;
};

}  // namespace plotwerk
