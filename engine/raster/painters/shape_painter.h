#pragma once

#include <span>
#include <vector>

#include "draw/backend.h"
#include "raster/painters/dot_painter.h"
#include "raster/painters/edges.h"

namespace plotwerk {

class Canvas;
class Paint;

/// The scan converter: fills an outline of straight and elliptic edges by the even-odd rule, working out the coverage
/// of the pixels along the edges from their distance to them. Its buffers are kept from one outline to the next.
class AAShape final : public OutlineBuilder {
public:
    explicit AAShape(Canvas& canvas) : canvas_(canvas) {}

    void clear() override { edges_.clear(); }
    void addLine(double x0, double y0, double x1, double y1, int color, bool exact) override;
    void addArc(double cx, double cy, int rx, int ry, double dx0, double dy0, double dx1, double dy1,
                int color) override;
    void addArc2(double cx, double cy, int rx, int ry, double a0, double a1, double dx0, double dy0, double dx1,
                 double dy1, int color, bool flip) override;
    /// An outline with a coordinate that is not finite is not filled.
    void paint(int fillColor, bool inset, bool noOutline) override;

    /// Adds the edges of a closed polygon, the closing edge first.
    void addPolygon(std::span<const double> x, std::span<const double> y, int color);
    void addEdge(const AAEdge& edge, int color) { edges_.push_back({edge, color}); }

private:
    static constexpr int kNoEdge = -1;

    struct Crossing {
        ScanInfo scan;
        int edge;

        bool operator<(const Crossing& other) const {
            return scan.x < other.scan.x || (scan.x == other.scan.x && edge < other.edge);
        }
    };
    struct Rows {
        int first = 0;
        int end = 0;
    };

    void fill(const Paint& paint, bool inset);
    Rows rowsToFill(bool inset) const;
    void queueEdges(Rows rows);
    void advanceCrossings(int y);
    void addCrossings(int y, int firstEdge);

    Canvas& canvas_;
    std::vector<ColoredEdge> edges_;
    std::vector<int> startingEdges_;   ///< For each row to fill, the first edge that starts on it.
    std::vector<int> nextOnRow_;       ///< For each edge, the next one that starts on the same row.
    std::vector<Crossing> crossings_;  ///< Of the current row, from left to right.
    std::vector<Crossing> merged_;
    DotPainter dots_;
};

}  // namespace plotwerk
