#pragma once

#include <memory>
#include <vector>

#include "axis/axis.h"
#include "charts/xy/plot_box.h"

namespace plotwerk {

/// The axes of an XY chart: the four main ones, which share the sides of the plot area, and any further ones.
class AxisSet {
public:
    /// What decides the sides of the main axes.
    struct Arrangement {
        bool swapXY = false;
        bool xAxisOnTop = false;
        bool yAxisOnRight = false;
        int originMode = 0;  ///< `OriginMode` bits.
    };

    /// The indexes of the main axes. Further axes follow in the order added.
    enum MainAxis : int { kX, kX2, kY, kY2, kMainCount };

    explicit AxisSet(BaseChart& chart);

    /// Null unless `side` names a side.
    Axis* add(int side, int offset);

    const Arrangement& arrangement() const { return arrangement_; }
    /// Changes one of the arrangement's flags, and gives the main axes their new sides.
    void rearrange(bool Arrangement::*flag, bool value);
    void setOriginMode(int mode) { arrangement_.originMode = mode; }

    int size() const { return countOf(axes_); }
    Axis& operator[](int index) const { return *axes_[index]; }
    /// -1 for an axis that is not here.
    int indexOf(const Axis* axis) const;
    /// The main axis that belongs to a side, wherever the origin has moved it.
    Axis& onSide(int side) const;
    /// Whether an axis runs the way that the x axes do.
    bool isXType(const Axis& axis) const { return axis.isVertical() == arrangement_.swapXY; }

    /// Puts each axis on its side of the box and gives it its length.
    void placeAround(const PlotBox& box) const;
    /// Moves the axes that the origin mode names to where the other axis shows 0. The scales must be known.
    void placeAtOrigin(const PlotBox& box) const;

    void paintZones(const PlotBox& box) const;
    /// The marks that belong over the layers, or those that belong behind them.
    void paintAxisPass(const PlotBox& box, bool onTop) const;
    void paint() const;

private:
    Axis& append();
    void assignSides();
    std::vector<Axis*> inOrderOfDecoration() const;

    BaseChart& chart_;
    std::vector<std::unique_ptr<Axis>> axes_;
    Arrangement arrangement_;
};

}  // namespace plotwerk
