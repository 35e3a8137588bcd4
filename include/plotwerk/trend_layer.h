/* The layer that draws the least-squares curve through its data. */
#ifndef PLOTWERK_TREND_LAYER_H
#define PLOTWERK_TREND_LAYER_H

#include "plotwerk/handles.h"

PLOTWERK_API Layer* TrendLayer2Layer(TrendLayer* layer);

/* The curve: logarithmic (-2), exponential (-1), straight through the origin (0), straight (1) or a polynomial of the
 * order given (2 to 255). */
PLOTWERK_API void CTrendLayer_setRegressionType(TrendLayer* layer, int regressionType);
PLOTWERK_API void CTrendLayer_setImageMapWidth(TrendLayer* layer, int width);
PLOTWERK_API LineObj* CTrendLayer_getLine(TrendLayer* layer);

/* Bands. The confidence is a fraction such as 0.95, and -1 for the lower half follows the upper. */
PLOTWERK_API void CTrendLayer_addConfidenceBand(TrendLayer* layer, double confidence, int upperFillColor,
                                                int upperEdgeColor, int upperLineWidth, int lowerFillColor,
                                                int lowerEdgeColor, int lowerLineWidth);
PLOTWERK_API void CTrendLayer_addPredictionBand(TrendLayer* layer, double confidence, int upperFillColor,
                                                int upperEdgeColor, int upperLineWidth, int lowerFillColor,
                                                int lowerEdgeColor, int lowerLineWidth);

/* Statistics, in data units; 1.7e308 where there is none. Intercept and slope are coefficients 0 and 1. */
PLOTWERK_API double CTrendLayer_getCoefficient(TrendLayer* layer, int index);
PLOTWERK_API double CTrendLayer_getSlope(TrendLayer* layer);
PLOTWERK_API double CTrendLayer_getIntercept(TrendLayer* layer);
PLOTWERK_API double CTrendLayer_getCorrelation(TrendLayer* layer);
PLOTWERK_API double CTrendLayer_getStdError(TrendLayer* layer);

#endif
