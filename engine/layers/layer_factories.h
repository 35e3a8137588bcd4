// Each function makes an empty layer, which is of use once a chart has added it. The layer types define them.
#pragma once

#include <memory>

namespace plotwerk {

class AreaLayer;
class BarLayer;
class BoxWhiskerLayer;
class CandleStickLayer;
class ContourLayer;
class HLOCLayer;
class InterLineLayer;
class LineLayer;
class LineObj;
class SplineLayer;
class StepLineLayer;
class TrendLayer;
class VectorLayer;

std::unique_ptr<BarLayer> makeBarLayer();
std::unique_ptr<AreaLayer> makeAreaLayer();
std::unique_ptr<LineLayer> makeLineLayer();
std::unique_ptr<SplineLayer> makeSplineLayer();
std::unique_ptr<StepLineLayer> makeStepLineLayer();
/// The lines stay their owners'. A `color21` of -1 is `color12`.
std::unique_ptr<InterLineLayer> makeInterLineLayer(LineObj* line1, LineObj* line2, int color12, int color21);
std::unique_ptr<HLOCLayer> makeHLOCLayer();
std::unique_ptr<CandleStickLayer> makeCandleStickLayer();
std::unique_ptr<BoxWhiskerLayer> makeBoxWhiskerLayer();
std::unique_ptr<TrendLayer> makeTrendLayer();
std::unique_ptr<VectorLayer> makeVectorLayer();
std::unique_ptr<ContourLayer> makeContourLayer();

}  // namespace plotwerk
