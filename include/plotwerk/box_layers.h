/* The layers that draw one figure for each item from several data sets: price bars, candles and boxes with whiskers. */
#ifndef PLOTWERK_BOX_LAYERS_H
#define PLOTWERK_BOX_LAYERS_H

#include "plotwerk/handles.h"

/* What they share. The gap is a share of an item's room; a negative radius is automatic, and -2147483647 not given. */
PLOTWERK_API Layer* BaseBoxLayer2Layer(BaseBoxLayer* layer);
PLOTWERK_API void CBaseBoxLayer_setDataGap(BaseBoxLayer* layer, double gap);
PLOTWERK_API void CBaseBoxLayer_setDataWidth(BaseBoxLayer* layer, int width);
PLOTWERK_API void CBaseBoxLayer_setRoundedCorners(BaseBoxLayer* layer, int r1, int r2, int r3, int r4);
PLOTWERK_API void CBaseBoxLayer_setMinImageMapSize(BaseBoxLayer* layer, int size);

/* High-low-open-close layers. An item has its data sets' colours (0), or rises and falls by its close against its open
 * (1) or against the close before (2), which is `leadValue` for the first. */
PLOTWERK_API BaseBoxLayer* HLOCLayer2BaseBoxLayer(HLOCLayer* layer);
PLOTWERK_API void CHLOCLayer_setColorMethod(HLOCLayer* layer, int colorMethod, int riseColor, int fallColor,
                                            double leadValue);

/* Candlestick layers. The extra colours are for candles that close below the close before; -1 is not set. */
PLOTWERK_API BaseBoxLayer* CandleStickLayer2BaseBoxLayer(CandleStickLayer* layer);
PLOTWERK_API void CCandleStickLayer_setColors(CandleStickLayer* layer, int upFillColor, int upLineColor,
                                              int downFillColor, int downLineColor);
PLOTWERK_API void CCandleStickLayer_setExtraColors(CandleStickLayer* layer, int upDownFillColor, int upDownLineColor,
                                                   int downDownFillColor, int downDownLineColor, double leadValue);

/* Box-whisker layers. With a list of colours, each named item has a legend key, and whiskers follow their box. */
PLOTWERK_API BaseBoxLayer* BoxWhiskerLayer2BaseBoxLayer(BoxWhiskerLayer* layer);
PLOTWERK_API void CBoxWhiskerLayer_setBoxColors(BoxWhiskerLayer* layer, const int* colors, int colorCount,
                                                const char* const* names, int nameCount);
PLOTWERK_API void CBoxWhiskerLayer_setBoxColor(BoxWhiskerLayer* layer, int item, int color);
PLOTWERK_API void CBoxWhiskerLayer_setWhiskerBrightness(BoxWhiskerLayer* layer, double brightness);

#endif
