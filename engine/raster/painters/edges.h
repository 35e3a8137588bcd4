#pragma once

// The pieces that outlines are made of. An edge crosses the rows y with minY <= y < maxY.

#include <variant>

namespace plotwerk {

class Canvas;
class Paint;

/// Where an edge crosses a row.
struct ScanInfo {
    double x;
    double distScale;   ///< Turns a horizontal distance from the edge into the perpendicular distance.
    double minX, maxX;  ///< The columns within which the edge may fade pixels.
};

class LineEdge {
public:
    /// Unless `exact` is set, the fill takes coordinates that are nearly whole, or nearly equal, to be so.
    LineEdge(double x0, double y0, double x1, double y1, bool exact);

    double minY() const { return minY_; }
    double maxY() const { return maxY_; }
    bool isFinite() const;
    ScanInfo scan(int y) const;
    void stroke(Canvas& canvas, const Paint& paint) const;

private:
    double x0_, y0_, x1_, y1_;  ///< As given, for the stroke.
    double minX_, maxX_, minY_, maxY_;
    double invSlope_ = 0;
    double xAtZero_ = 0;
    double distScale_ = 0;
};

/// A piece of an axis-aligned ellipse that lies on one side of the vertical through its centre.
class EllipseEdge {
public:
    struct Ellipse {
        double cx, cy;  ///< Whole numbers.
        int rx, ry;
    };
    /// A point of the ellipse relative to its centre, with y pointing up.
    struct Offset {
        double dx, dy;
    };

    /// `flip` strokes the piece from `to` to `from`.
    EllipseEdge(const Ellipse& ellipse, Offset from, Offset to, bool flip = false);

    double minY() const { return minY_; }
    double maxY() const { return maxY_; }
    bool isFinite() const;
    ScanInfo scan(int y) const;
    void stroke(Canvas& canvas, const Paint& paint) const;

private:
    double squaredHalfWidth(double y) const;
    double xAt(double squaredHalfWidth) const;
    bool isPole(double y) const;

    Ellipse ellipse_;
    double minY_, maxY_, xAtMinY_, xAtMaxY_;
    double aspect_;  ///< rx² / ry²
    bool left_;
    bool upward_;  ///< The direction of the stroke.
};

using Edge = std::variant<LineEdge, EllipseEdge>;

/// Draws an edge as a line of one pixel.
inline void strokeEdge(Canvas& canvas, const Edge& edge, const Paint& paint) {
    std::visit([&](const auto& piece) { piece.stroke(canvas, paint); }, edge);
}

}  // namespace plotwerk
