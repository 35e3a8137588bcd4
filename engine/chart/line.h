#pragma once

#include "draw/draw_obj.h"

namespace plotwerk {

/// A straight line among a chart's free objects.
class Line : public DrawObj {
public:
    /// A line of no length, one pixel wide, in the palette's line colour. The caller destroys it.
    static Line* create();

    virtual void setPos(int x1, int y1, int x2, int y2) = 0;
    virtual void setColor(int color) = 0;
    virtual void setWidth(int width) = 0;
};

}  // namespace plotwerk
