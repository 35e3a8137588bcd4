#include "plotwerk/vector_layer.h"

#include "api/forward.h"
#include "layers/vector/vector_layer.h"

using namespace plotwerk;

UPCAST(VectorLayer, Layer)

FORWARD(CVectorLayer_setVector, 6, &VectorLayer::setVector)
FORWARD(CVectorLayer_setArrowAlignment, 2, &VectorLayer::setArrowAlignment)
FORWARD(CVectorLayer_setVectorMargin, 3, &VectorLayer::setVectorMargin)
FORWARD(CVectorLayer_setArrowHead, 3, &VectorLayer::setArrowHead)
FORWARD(CVectorLayer_setArrowHead2, 3, &VectorLayer::setArrowHead2)
FORWARD(CVectorLayer_setArrowStem, 3, &VectorLayer::setArrowStem)

// The engine takes the two sizes the other way round, and callers rely on this order.
extern "C" void CVectorLayer_setIconSize(VectorLayer* layer, int length, int breadth) {
    layer->setIconSize(breadth, length);
}
