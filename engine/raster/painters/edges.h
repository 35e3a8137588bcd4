#pragma once

// The pieces that outlines are made of. An edge crosses the rows y with minY <= y < maxY.

#include <functional>
#include <variant>

#include "raster/painters/line_painter.h"

namespace plotwerk {

/// Where an edge crosses a row.
struct ScanInfo {
    double x;
    double distScale;   ///< Turns a horizontal distance from the edge into the perpendicular distance.
    double minX, maxX;  ///< The columns within which the edge may fade pixels.
};

class AALineEdge {
public:
    /// Unless `exact` is set, the fill takes coordinates that are nearly whole, or nearly equal, to be so.
    AALineEdge(double x0, double y0, double x1, double y1, bool exact);

    double getMinY() const { return minY_; }
    double getMaxY() const { return maxY_; }
    bool isFinite() const;
    ScanInfo getScanInfo(int y) const;
    void drawOutline(Canvas& canvas, const Paint& paint) const;

private:
    double x0_, y0_, x1_, y1_;  ///< As given, for the stroke.
    double minX_, maxX_, minY_, maxY_;
    double invSlope_ = 0;
    double xAtZero_ = 0;
    double distScale_ = 0;
};

/// A piece of an axis-aligned ellipse that lies on one side of the vertical through its centre.
class AAEllipseEdge {
public:
    struct Ellipse {
        double cx, cy;  ///< Whole numbers.
        int rx, ry;

        bool operator==(const Ellipse&) const = default;
    };
    /// A point of the ellipse relative to its centre, with y pointing up.
    struct Offset {
        double dx, dy;

        bool operator==(const Offset&) const = default;
    };

    /// `flip` strokes the piece from `to` to `from`.
    AAEllipseEdge(const Ellipse& ellipse, Offset from, Offset to, bool flip = false);

    bool operator==(const AAEllipseEdge&) const = default;

    const Ellipse& ellipse() const { return ellipse_; }
    /// The same piece about another centre.
    AAEllipseEdge centeredAt(int x, int y) const;
    bool endsWithinRadii() const;

    double getMinY() const { return ellipse_.cy - top_.dy; }
    double getMaxY() const { return ellipse_.cy - bottom_.dy; }
    bool isFinite() const;
    ScanInfo getScanInfo(int y) const;
    void drawOutline(Canvas& canvas, const Paint& paint) const;
    /// The lines that make up the stroke, about one a row, as far as they can touch a canvas of that height.
    void forEachChord(int canvasHeight, const std::function<void(const LineSegment&)>& visit) const;

private:
    double squaredHalfWidth(double y) const;
    double xAt(double squaredHalfWidth) const;
    bool isPole(double y) const;

    Ellipse ellipse_;
    Offset top_, bottom_;  ///< The ends.
    double aspect_;        ///< rx² / ry²
    bool left_;
    bool upward_;  ///< The direction of the stroke.
};

using AAEdge = std::variant<AALineEdge, AAEllipseEdge>;

struct ColoredEdge {
    AAEdge edge;
    int color;
};

/// Draws an edge as a line of one pixel.
inline void strokeEdge(Canvas& canvas, const AAEdge& edge, const Paint& paint) {
    std::visit([&](const auto& piece) { piece.drawOutline(canvas, paint); }, edge);
}

}  // namespace plotwerk
