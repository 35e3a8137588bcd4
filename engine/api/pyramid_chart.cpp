#include "plotwerk/pyramid_chart.h"

#include "api/forward.h"
#include "charts/pyramid/pyramid_chart.h"

using namespace plotwerk;

FORWARD(CPyramidChart_create, 5, &PyramidChart::create)
UPCAST(PyramidChart, BaseChart)
FORWARD(CPyramidChart_setPyramidSize, 5, &PyramidChart::setPyramidSize)
FORWARD(CPyramidChart_setConeSize, 5, &PyramidChart::setConeSize)
FORWARD(CPyramidChart_setFunnelSize, 7, &PyramidChart::setFunnelSize)
FORWARD(CPyramidChart_setPyramidSides, 2, &PyramidChart::setPyramidSides)
FORWARD(CPyramidChart_setViewAngle, 4, &PyramidChart::setViewAngle)
FORWARD(CPyramidChart_setLayerGap, 2, &PyramidChart::setLayerGap)
FORWARD(CPyramidChart_setGradientShading, 3, &PyramidChart::setGradientShading)
FORWARD(CPyramidChart_setLighting, 5, &PyramidChart::setLighting)
FORWARD(CPyramidChart_setLayerBorder, 3, &PyramidChart::setLayerBorder)
FORWARD(CPyramidChart_setCenterLabel, 5, &PyramidChart::setCenterLabel)
FORWARD(CPyramidChart_setRightLabel, 5, &PyramidChart::setRightLabel)
FORWARD(CPyramidChart_setLeftLabel, 5, &PyramidChart::setLeftLabel)
FORWARD(CPyramidChart_setJoinLine, 3, &PyramidChart::setJoinLine)
FORWARD(CPyramidChart_setJoinLineGap, 4, &PyramidChart::setJoinLineGap)
FORWARD(CPyramidChart_setData, 5, &PyramidChart::setData)
FORWARD(CPyramidChart_getLayer, 2, &PyramidChart::getLayer)

FORWARD(CPyramidLayer_setCenterLabel, 5, &PyramidLayer::setCenterLabel)
FORWARD(CPyramidLayer_setRightLabel, 5, &PyramidLayer::setRightLabel)
FORWARD(CPyramidLayer_setLeftLabel, 5, &PyramidLayer::setLeftLabel)
FORWARD(CPyramidLayer_setColor, 2, &PyramidLayer::setColor)
FORWARD(CPyramidLayer_setJoinLine, 3, &PyramidLayer::setJoinLine)
FORWARD(CPyramidLayer_setJoinLineGap, 4, &PyramidLayer::setJoinLineGap)
FORWARD(CPyramidLayer_setLayerGap, 2, &PyramidLayer::setLayerGap)
FORWARD(CPyramidLayer_setLayerBorder, 3, &PyramidLayer::setLayerBorder)
