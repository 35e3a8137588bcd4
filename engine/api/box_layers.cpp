/*
 * Exports the box-shaped layers to C callers. Settings shared by the three concrete layers are
 * exported once, on BaseBoxLayer, and the concrete types add only their colour settings.
 */
#include "plotwerk/box_layers.h"

#include "api/forward.h"
#include "layers/box/box_whisker_layer.h"
#include "layers/box/candle_stick_layer.h"
#include "layers/box/hloc_layer.h"

using namespace plotwerk;

// Conversions go one level at a time: an HLOCLayer becomes a BaseBoxLayer first, and only that
// becomes a Layer.
UPCAST(BaseBoxLayer, Layer)
FORWARD(CBaseBoxLayer_setDataGap, 2, &BaseBoxLayer::setDataGap)
FORWARD(CBaseBoxLayer_setDataWidth, 2, &BaseBoxLayer::setDataWidth)
FORWARD(CBaseBoxLayer_setRoundedCorners, 5, &BaseBoxLayer::setRoundedCorners)
FORWARD(CBaseBoxLayer_setMinImageMapSize, 2, &BaseBoxLayer::setMinImageMapSize)

UPCAST(HLOCLayer, BaseBoxLayer)
FORWARD(CHLOCLayer_setColorMethod, 5, &HLOCLayer::setColorMethod)

UPCAST(CandleStickLayer, BaseBoxLayer)
FORWARD(CCandleStickLayer_setColors, 5, &CandleStickLayer::setColors)
FORWARD(CCandleStickLayer_setExtraColors, 6, &CandleStickLayer::setExtraColors)

UPCAST(BoxWhiskerLayer, BaseBoxLayer)
FORWARD(CBoxWhiskerLayer_setBoxColors, 5, &BoxWhiskerLayer::setBoxColors)
FORWARD(CBoxWhiskerLayer_setBoxColor, 3, &BoxWhiskerLayer::setBoxColor)
FORWARD(CBoxWhiskerLayer_setWhiskerBrightness, 2, &BoxWhiskerLayer::setWhiskerBrightness)
