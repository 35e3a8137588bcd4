/* Area layers. */
#ifndef PLOTWERK_AREA_LAYER_H
#define PLOTWERK_AREA_LAYER_H

#include "plotwerk/handles.h"

PLOTWERK_API Layer* AreaLayer2Layer(AreaLayer* layer);

/* The least thickness in pixels at which a stacked area gets a label; negative: any into which the label fits */
PLOTWERK_API void CAreaLayer_setMinLabelSize(AreaLayer* layer, int size);
/* The colour that bridges missing values; the transparent colour leaves a gap */
PLOTWERK_API void CAreaLayer_setGapColor(AreaLayer* layer, int color);

#endif
