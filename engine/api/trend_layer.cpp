#include "plotwerk/trend_layer.h"

#include "api/forward.h"
#include "layers/trend/trend_layer.h"

using namespace plotwerk;

UPCAST(TrendLayer, Layer)

FORWARD(CTrendLayer_setRegressionType, 2, &TrendLayer::setRegressionType)
FORWARD(CTrendLayer_setImageMapWidth, 2, &TrendLayer::setImageMapWidth)
FORWARD(CTrendLayer_getLine, 1, &TrendLayer::getLine)

FORWARD(CTrendLayer_addConfidenceBand, 8, &TrendLayer::addConfidenceBand)
FORWARD(CTrendLayer_addPredictionBand, 8, &TrendLayer::addPredictionBand)

FORWARD(CTrendLayer_getCoefficient, 2, &TrendLayer::getCoefficient)
FORWARD(CTrendLayer_getSlope, 1, &TrendLayer::getSlope)
FORWARD(CTrendLayer_getIntercept, 1, &TrendLayer::getIntercept)
FORWARD(CTrendLayer_getCorrelation, 1, &TrendLayer::getCorrelation)
FORWARD(CTrendLayer_getStdError, 1, &TrendLayer::getStdError)
