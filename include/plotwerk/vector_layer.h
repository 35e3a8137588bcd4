/* The layer that draws an arrow at each point. */
#ifndef PLOTWERK_VECTOR_LAYER_H
#define PLOTWERK_VECTOR_LAYER_H

#include "plotwerk/handles.h"

PLOTWERK_API Layer* VectorLayer2Layer(VectorLayer* layer);

/* Directions are degrees clockwise from straight up, and lengths are in pixels (0) or in units of the x axis (1) or the
 * y axis (2). With a scale of 3, lengths and directions are the x and y values of the arrows' tips. */
PLOTWERK_API void CVectorLayer_setVector(VectorLayer* layer, const double* lengths, int lengthCount,
                                         const double* directions, int directionCount, int lengthScale);

/* An arrow's tail (2), middle (5) or tip (8) lies at its point. An end margin of 1.7e308 equals the start margin. */
PLOTWERK_API void CVectorLayer_setArrowAlignment(VectorLayer* layer, int alignment);
PLOTWERK_API void CVectorLayer_setVectorMargin(VectorLayer* layer, double startMargin, double endMargin);

/* The looks of the arrows. A polygon holds x and y in turn, for an arrow that points up. */
PLOTWERK_API void CVectorLayer_setArrowHead(VectorLayer* layer, int width, int height);
PLOTWERK_API void CVectorLayer_setArrowHead2(VectorLayer* layer, const int* polygon, int polygonCount);
PLOTWERK_API void CVectorLayer_setArrowStem(VectorLayer* layer, const int* polygon, int polygonCount);
/* The legend icon points right: it is `length` pixels long, and its head `breadth` pixels high. 0 is automatic. */
PLOTWERK_API void CVectorLayer_setIconSize(VectorLayer* layer, int length, int breadth);

#endif
