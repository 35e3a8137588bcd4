#pragma once

#include <string>

#include "base/alignment.h"
#include "base/color.h"
#include "base/geometry.h"
#include "base/ownership.h"
#include "text/box/box.h"

namespace plotwerk {

/// An image file behind a chart or its plot area.
struct BackgroundImage {
    std::string fileName;  ///< Empty for none.
    int alignment = kCenter;

    /// Anything but an alignment code tiles the image.
    bool isTiled() const { return alignment < kBottomLeft || alignment > kTopRight; }
    /// Null if there is no file or it cannot be read.
    Owned<DrawArea> load(DrawArea& surface) const;
    /// Covers a surface that has the chart's size. A file that cannot be read leaves it as it is.
    void paint(DrawArea& surface, Size chartSize) const;
};

struct DropShadow {
    int color = kTransparent;
    int offsetX = 10;
    int offsetY = 10;
    int blurRadius = 10;

    bool isVisible() const { return !isTransparent(color); }
    /// How far the margin that holds the shadow moves the chart from the top left corner of the picture.
    Point chartOffset() const;
};

/// What surrounds a chart: its border, a thick frame, rounded corners and a shadow.
struct ChartFrame {
    int edgeColor = kTransparent;
    int raisedEffect = 0;
    BoxCornerRadii radii{0, 0, 0, 0};
    int extColor = kWhite;  ///< Outside the corners and around the shadow.

    int thickness = 0;  ///< Of the thick frame; 0 for none.
    int color = kLineColor;
    int innerEdgeColor = kTransparent;

    DropShadow shadow;

    /// Finishes a painted surface, which grows if there is a shadow.
    void paint(DrawArea& surface) const;
};

}  // namespace plotwerk
