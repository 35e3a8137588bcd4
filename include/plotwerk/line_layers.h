/* The layers that join points by lines, curves or steps, and the one that fills between two lines. */
#ifndef PLOTWERK_LINE_LAYERS_H
#define PLOTWERK_LINE_LAYERS_H

#include "plotwerk/handles.h"

/* Line and scatter layers. Symbol sizes are in pixels (0) or in units of the x axis (1) or the y axis (2). A gap width
 * of -1 is the data set's, and an index out of range has no line. */
PLOTWERK_API Layer* LineLayer2Layer(LineLayer* layer);
PLOTWERK_API void CLineLayer_setSymbolScale(LineLayer* layer, const double* zDataX, int zDataXCount, int scaleTypeX,
                                            const double* zDataY, int zDataYCount, int scaleTypeY);
PLOTWERK_API void CLineLayer_setGapColor(LineLayer* layer, int lineColor, int lineWidth);
PLOTWERK_API void CLineLayer_setFastLineMode(LineLayer* layer, bool fast);
PLOTWERK_API void CLineLayer_setImageMapWidth(LineLayer* layer, int width);
PLOTWERK_API LineObj* CLineLayer_getLine(LineLayer* layer, int dataSet);

/* Spline layers. A curve is kept from overshooting in no direction (0), x (1), y (2), both (3) or as suits the data
 * (4). */
PLOTWERK_API LineLayer* SplineLayer2LineLayer(SplineLayer* layer);
PLOTWERK_API void CSplineLayer_setTension(SplineLayer* layer, double tension);
PLOTWERK_API void CSplineLayer_setMonotonicity(SplineLayer* layer, int monotonicity);

/* Step line layers. A point lies at the left (4), centre (5) or right (6) of its step. */
PLOTWERK_API LineLayer* StepLineLayer2LineLayer(StepLineLayer* layer);
PLOTWERK_API void CStepLineLayer_setAlignment(StepLineLayer* layer, int alignment);

/* Inter-line layers. A second colour of -1 equals the first. */
PLOTWERK_API Layer* InterLineLayer2Layer(InterLineLayer* layer);
PLOTWERK_API void CInterLineLayer_setGapColor(InterLineLayer* layer, int gapColor12, int gapColor21);

#endif
