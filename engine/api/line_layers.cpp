#include "plotwerk/line_layers.h"

#include "api/forward.h"
#include "layers/line/inter_line_layer.h"
#include "layers/line/spline_layer.h"
#include "layers/line/step_line_layer.h"

using namespace plotwerk;

UPCAST(LineLayer, Layer)
FORWARD(CLineLayer_setSymbolScale, 7, &LineLayer::setSymbolScale)
FORWARD(CLineLayer_setGapColor, 3, &LineLayer::setGapColor)
FORWARD(CLineLayer_setFastLineMode, 2, &LineLayer::setFastLineMode)
FORWARD(CLineLayer_setImageMapWidth, 2, &LineLayer::setImageMapWidth)
FORWARD(CLineLayer_getLine, 2, &LineLayer::getLine)

UPCAST(SplineLayer, LineLayer)
FORWARD(CSplineLayer_setTension, 2, &SplineLayer::setTension)
FORWARD(CSplineLayer_setMonotonicity, 2, &SplineLayer::setMonotonicity)

UPCAST(StepLineLayer, LineLayer)
FORWARD(CStepLineLayer_setAlignment, 2, &StepLineLayer::setAlignment)

UPCAST(InterLineLayer, Layer)
FORWARD(CInterLineLayer_setGapColor, 3, &InterLineLayer::setGapColor)
