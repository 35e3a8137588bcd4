#pragma once

#include <optional>
#include <span>
#include <vector>

#include "raster/painters/edges.h"
#include "raster/painters/stamp.h"

namespace plotwerk {

/// A short cut for one small circle or ellipse in plain colours that is painted over and over, as in a scatter chart.
class DotPainter {
public:
    /// Paints the outline and returns true if it is such a dot and has come often enough in a row to earn a stamp.
    bool paint(Canvas& canvas, std::span<const ColoredEdge> edges, int fillColor, bool inset, bool noOutline);

private:
    /// Everything that decides a dot's pixels, apart from its place.
    struct Dot {
        AAEllipseEdge first, second;
        int firstColor, secondColor, fillColor;
        bool inset, antiAlias;

        bool operator==(const Dot&) const = default;
    };

    void makeStamp(const Dot& dot);

    std::optional<Dot> last_;
    int repeats_ = 0;
    Stamp stamp_;
};

}  // namespace plotwerk
