// The pieces of an area's picture. Coordinates are in the layer's own orientation.
#pragma once

#include <optional>
#include <vector>

#include "base/color.h"
#include "base/geometry.h"
#include "layers/layer_painter.h"

namespace plotwerk {

/// A value that an area shows.
struct AreaPoint {
    int x = 0;
    int y = 0;
    int base = 0;  ///< Where the area ends under it: on the base line, or on the area below.
    int item = 0;
    bool gapAfter = false;
};

// Both classes take the points of a run, a stretch without a break, one by one. The colour that comes with a point
// fills the area between it and the previous one.

/// The faces that show the depth of a 3-D area. It draws nothing for a flat one.
class AreaFaces {
public:
    /// `toBack` leads from the front to the back. With `baseY`, the base line shows where the area hangs below it.
    AreaFaces(const LayerPainter& painter, Point toBack, std::optional<int> baseY, int edgeColor)
        : painter_(painter), toBack_(toBack), baseY_(baseY), edgeColor_(edgeColor) {}

    void add(const AreaPoint& point, int fillColor);
    void endRun(int fillColor);

private:
    /// A stretch of the base line that is being drawn.
    struct BaseFace {
        int startX = 0;
        int doneX = 0;
    };

    bool isBelowBase(int y) const;
    void traceBase(Point point, int fillColor);
    void fillBaseUpTo(int x, int color);
    void closeBaseFace(int x, int fillColor);
    void changeBaseColor(int fillColor);
    void face(Point from, Point to, int fillColor) const;
    void backEdge(Point from, Point to) const;
    void depthEdge(Point point) const;

    LayerPainter painter_;
    Point toBack_;
    std::optional<int> baseY_;
    int edgeColor_;
    std::optional<AreaPoint> previous_;
    std::optional<BaseFace> baseFace_;
    int baseColor_ = kTransparent;
};

/// The front of an area, with its edges other than the top line.
class AreaFront {
public:
    AreaFront(const LayerPainter& painter, int baseY, int edgeColor)
        : painter_(painter), baseY_(baseY), edgeColor_(edgeColor) {}

    void add(const AreaPoint& point, int fillColor);
    void endRun();

private:
    void flushStrip();
    void fillStrip() const;

    LayerPainter painter_;
    int baseY_;
    int edgeColor_;
    std::optional<AreaPoint> previous_;
    int runFirstX_ = 0;
    bool needsLeftEdge_ = false;
    std::vector<AreaPoint> strip_;  ///< The part of one colour that is yet to be filled.
    int stripColor_ = kTransparent;
};

/// The part of an area that belongs to one value: from half-way to each neighbour.
struct AreaHotSpot {
    struct Column {
        int x = 0;
        int top = 0;
        int bottom = 0;
    };

    /// Records the stretch between two points in the hot spots of their items, as far as the list has them.
    static void join(const AreaPoint& from, const AreaPoint& to, std::vector<AreaHotSpot>& spots);
    /// Grows to cover the hot spot of another data set at the same item.
    void include(const AreaHotSpot& other);
    /// Empty for a value without neighbours.
    std::vector<Point> outline() const;

    std::optional<Column> left;
    std::optional<Column> middle;
    std::optional<Column> right;
};

}  // namespace plotwerk
