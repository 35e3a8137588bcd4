#pragma once

#include "chart/xy_chart.h"

namespace plotwerk {

class AxisSet;
class LayerStack;

struct ScalingOptions {
    XYDataKind dataKind = XYDataKind::kOrdinary;
    int symmetryMode = 0;  ///< `SymmetryMode` bits.
};

/// Gives every axis its scale from the data of the layers. The axes must have their lengths.
void scaleAxes(const AxisSet& axes, const LayerStack& layers, const ScalingOptions& options);

}  // namespace plotwerk
