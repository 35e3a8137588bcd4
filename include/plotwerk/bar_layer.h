/* Bar layers. The bars at one x position form a group. */
#ifndef PLOTWERK_BAR_LAYER_H
#define PLOTWERK_BAR_LAYER_H

#include "plotwerk/handles.h"

PLOTWERK_API Layer* BarLayer2Layer(BarLayer* layer);

/* Widths: gaps are shares of an item's room and of a bar's width, widths are pixels */
PLOTWERK_API void CBarLayer_setBarGap(BarLayer* layer, double barGap, double subBarGap);
PLOTWERK_API void CBarLayer_setBarWidth(BarLayer* layer, int barWidth, int subBarWidth);
PLOTWERK_API void CBarLayer_setOverlapRatio(BarLayer* layer, double overlapRatio, bool firstOnTop);

/* Shapes. A data group or item of -1 means all of them. */
PLOTWERK_API void CBarLayer_setBarShape(BarLayer* layer, int shape, int dataGroup, int dataItem);
PLOTWERK_API void CBarLayer_setBarShape2(BarLayer* layer, const int* outline, int outlineCount, int dataGroup,
                                         int dataItem);
PLOTWERK_API void CBarLayer_setRoundedCorners(BarLayer* layer, int r1, int r2, int r3, int r4);

/* Labels, hot spots and legend icons, in pixels */
PLOTWERK_API void CBarLayer_setMinLabelSize(BarLayer* layer, int size);
PLOTWERK_API void CBarLayer_setMinImageMapSize(BarLayer* layer, int size);
PLOTWERK_API void CBarLayer_setIconSize(BarLayer* layer, int height, int width);

#endif
