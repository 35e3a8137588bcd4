#include "plotwerk/polar_chart.h"

#include "api/forward.h"
#include "charts/polar/polar_chart.h"

using namespace plotwerk;

FORWARD(CPolarChart_create, 5, &PolarChart::create)
UPCAST(PolarChart, BaseChart)
FORWARD(CPolarChart_setPlotArea, 7, &PolarChart::setPlotArea)
FORWARD(CPolarChart_setPlotAreaBg, 4, &PolarChart::setPlotAreaBg)
FORWARD(CPolarChart_setGridColor, 5, &PolarChart::setGridColor)
FORWARD(CPolarChart_setGridStyle, 3, &PolarChart::setGridStyle)
FORWARD(CPolarChart_setStartAngle, 3, &PolarChart::setStartAngle)
FORWARD(CPolarChart_angularAxis, 1, &PolarChart::angularAxis)
FORWARD(CPolarChart_radialAxis, 1, &PolarChart::radialAxis)
FORWARD(CPolarChart_getXCoor, 3, &PolarChart::getXCoor)
FORWARD(CPolarChart_getYCoor, 3, &PolarChart::getYCoor)
FORWARD(CPolarChart_addAreaLayer, 5, &PolarChart::addAreaLayer)
FORWARD(CPolarChart_addLineLayer, 5, &PolarChart::addLineLayer)
FORWARD(CPolarChart_addSplineLineLayer, 5, &PolarChart::addSplineLineLayer)
FORWARD(CPolarChart_addSplineAreaLayer, 5, &PolarChart::addSplineAreaLayer)
FORWARD(CPolarChart_addVectorLayer, 12, &PolarChart::addVectorLayer)

FORWARD(CAngularAxis_setLabelStyle, 5, &AngularAxis::setLabelStyle)
FORWARD(CAngularAxis_setLabelGap, 2, &AngularAxis::setLabelGap)
FORWARD(CAngularAxis_setLabels, 3, &AngularAxis::setLabels)
FORWARD(CAngularAxis_setLabels2, 4, &AngularAxis::setLabels2)
FORWARD(CAngularAxis_setLinearScale, 5, &AngularAxis::setLinearScale)
FORWARD(CAngularAxis_setLinearScale2, 5, &AngularAxis::setLinearScale2)
FORWARD(CAngularAxis_addLabel, 3, &AngularAxis::addLabel)
FORWARD(CAngularAxis_addZone, 7, &AngularAxis::addZone)
FORWARD(CAngularAxis_addZone2, 5, &AngularAxis::addZone2)
FORWARD(CAngularAxis_getAxisImageMap, 8, &AngularAxis::getAxisImageMap)
FORWARD(CAngularAxis_getHTMLImageMap, 6, &AngularAxis::getHTMLImageMap)

FORWARD(CPolarLayer_setData, 5, &PolarLayer::setData)
FORWARD(CPolarLayer_setAngles, 3, &PolarLayer::setAngles)
FORWARD(CPolarLayer_setBorderColor, 2, &PolarLayer::setBorderColor)
FORWARD(CPolarLayer_setLineWidth, 2, &PolarLayer::setLineWidth)
FORWARD(CPolarLayer_setDataSymbol, 6, &PolarLayer::setDataSymbol)
FORWARD(CPolarLayer_setDataSymbol2, 2, &PolarLayer::setDataSymbol2)
FORWARD(CPolarLayer_setDataSymbol3, 2, &PolarLayer::setDataSymbol3)
FORWARD(CPolarLayer_setDataSymbol4, 6, &PolarLayer::setDataSymbol4)
FORWARD(CPolarLayer_setSymbolOffset, 3, &PolarLayer::setSymbolOffset)
FORWARD(CPolarLayer_setSymbolScale, 4, &PolarLayer::setSymbolScale)
FORWARD(CPolarLayer_setDataLabelFormat, 2, &PolarLayer::setDataLabelFormat)
FORWARD(CPolarLayer_setDataLabelStyle, 5, &PolarLayer::setDataLabelStyle)
FORWARD(CPolarLayer_addCustomDataLabel, 7, &PolarLayer::addCustomDataLabel)
FORWARD(CPolarLayer_setImageMapWidth, 2, &PolarLayer::setImageMapWidth)
FORWARD(CPolarLayer_setHTMLImageMap, 4, &PolarLayer::setHTMLImageMap)
FORWARD(CPolarLayer_getImageCoor, 4, &PolarLayer::getImageCoor)
FORWARD(CPolarLayer_getHTMLImageMap, 6, &PolarLayer::getHTMLImageMap)

UPCAST(PolarAreaLayer, PolarLayer)

UPCAST(PolarLineLayer, PolarLayer)
FORWARD(CPolarLineLayer_setCloseLoop, 2, &PolarLineLayer::setCloseLoop)
FORWARD(CPolarLineLayer_setGapColor, 3, &PolarLineLayer::setGapColor)

UPCAST(PolarSplineAreaLayer, PolarAreaLayer)
FORWARD(CPolarSplineAreaLayer_setTension, 2, &PolarSplineAreaLayer::setTension)

UPCAST(PolarSplineLineLayer, PolarLineLayer)
FORWARD(CPolarSplineLineLayer_setTension, 2, &PolarSplineLineLayer::setTension)

UPCAST(PolarVectorLayer, PolarLayer)
FORWARD(CPolarVectorLayer_setVector, 6, &PolarVectorLayer::setVector)
FORWARD(CPolarVectorLayer_setArrowAlignment, 2, &PolarVectorLayer::setArrowAlignment)
FORWARD(CPolarVectorLayer_setVectorMargin, 3, &PolarVectorLayer::setVectorMargin)
FORWARD(CPolarVectorLayer_setArrowHead, 3, &PolarVectorLayer::setArrowHead)
FORWARD(CPolarVectorLayer_setArrowHead2, 3, &PolarVectorLayer::setArrowHead2)
FORWARD(CPolarVectorLayer_setArrowStem, 3, &PolarVectorLayer::setArrowStem)

// The engine takes the two sizes the other way round, and callers rely on this order.
extern "C" void CPolarVectorLayer_setIconSize(PolarVectorLayer* layer, int length, int breadth) {
    layer->setIconSize(breadth, length);
}
