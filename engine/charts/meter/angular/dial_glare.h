#pragma once

#include "charts/meter/angular/dial.h"

namespace plotwerk {

/// The reflection on the glass of an angular meter; see `AngularMeter::addGlare`.
struct DialGlare {
    double outerRadius = 0;
    double span = 0;
    double rotate = 0;
    double innerArcRadius = 0;
    double intensity = 0;

    void paint(DrawArea& area, const MeterDial& dial) const;
};

}  // namespace plotwerk
