#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/array_view.h"
#include "base/geometry.h"
#include "draw/shape.h"

namespace plotwerk {

class DrawArea;

/// Where an arrow lies on the surface.
struct Arrow {
    Point tail;
    double direction = 0;  ///< Degrees clockwise from straight up.
    double length = 0;     ///< Pixels from the tail to the tip.

    /// The pixel that lies `distance` ahead of the tail.
    Point pointAt(double distance) const;
};

struct ArrowStyle {
    int lineWidth = 1;  ///< Of the built-in stem.
    int headFill = 0;
    int headEdge = 0;
    int stemFill = 0;
    int stemEdge = 0;
};

/// The shape of the arrows of a vector layer, in an XY or a polar chart.
///
/// Outlines hold (across, along) pairs, where "along" runs towards the tip. Those of a head are tenths of its width and
/// length, from the point where the stem ends; those of a stem are tenths of a pixel and hundredths of its length.
class VectorPainter {
public:
    VectorPainter();

    /// In pixels. A length below 1 equals the width.
    void setArrowHead(int width, int length);
    /// Also makes the head 1 pixel in size. Fewer than three points restore the built-in head and its size.
    void setArrowHead(IntArray polygon);
    /// Up to four values restore the built-in stem.
    void setArrowStem(IntArray polygon);
    /// In pixels; 0 or less is automatic.
    void setIconSize(int height, int width) { iconSize_ = {width, height}; }

    void drawArrow(DrawArea* area, const Arrow& arrow, const ArrowStyle& style) const {
        drawScaledArrow(area, arrow, headSize_, style);
    }
    /// With a head of another width and length (`height`).
    void drawScaledArrow(DrawArea* area, const Arrow& arrow, Size headSize, const ArrowStyle& style) const;

    /// The four corners of the box around an arrow, x and y in turn.
    std::array<int, 8> getImageMap(const Arrow& arrow) const;
    /// A legend icon: an arrow that points right. It must not be painted once the painter is gone.
    std::unique_ptr<Shape> getVectorIcon(const ArrowStyle& style) const;

private:
    /// An outline and its extents.
    struct Part {
        std::vector<int> outline;
        int minAcross = 0;
        int maxAcross = 0;
        int minAlong = 0;
        int maxAlong = 0;
    };

    static Part measure(IntArray outline);
    double stemLength(double arrowLength, int headLength) const;

    Part head_;
    Part stem_;  ///< Without an outline for the built-in stem.
    Size headSize_;
    Size iconSize_;
};

}  // namespace plotwerk
