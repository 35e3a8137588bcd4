#pragma once

#include <optional>

#include "base/color.h"
#include "charts/meter/angular/dial.h"

namespace plotwerk {

/// The cover of the hub of an angular meter: a front disc over the pointers and, if shaded, a back disc under them.
struct DialCap {
    /// Radii and width are fractions of the dial's radius.
    struct Shading {
        int backColor;
        double lightingRatio;  ///< The brightness at the lower right.
        double backRadius;
        double frontRadius;
        double frontEdgeWidth;
    };

    int frontColor = 0xDDDDDD;
    int edgeColor = kBlack;
    int plainRadius = 3;  ///< In pixels, for a cap without shading.
    std::optional<Shading> shading = std::nullopt;

    /// The size of the chart keeps absurd ratios in check.
    void paintBack(DrawArea& area, const MeterDial& dial, Size chartSize) const;
    void paintFront(DrawArea& area, const MeterDial& dial, Size chartSize) const;
};

}  // namespace plotwerk
