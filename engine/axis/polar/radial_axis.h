#pragma once

namespace plotwerk {

class Axis;
class BaseChart;
class DrawArea;
class Formatter;

/// The axis that runs from the centre of a polar chart to its rim. It starts at 0 unless it is told otherwise, and its
/// labels stand in boxes on the line. The caller destroys it, and does so before the three things that it is given.
Axis* createRadialAxis(BaseChart* chart, DrawArea* drawArea, const Formatter* formatter);

}  // namespace plotwerk
