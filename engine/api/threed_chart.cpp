#include "plotwerk/threed_chart.h"

#include "api/forward.h"
#include "threed/scatter/threed_scatter_chart.h"

UPCAST(ThreeDChart, BaseChart)
FORWARD(CThreeDChart_setPlotRegion, 6, &ThreeDChart::setPlotRegion)
FORWARD(CThreeDChart_setViewAngle, 4, &ThreeDChart::setViewAngle)
FORWARD(CThreeDChart_setPerspective, 2, &ThreeDChart::setPerspective)
FORWARD(CThreeDChart_getXCoor, 4, &ThreeDChart::getXCoor)
FORWARD(CThreeDChart_getYCoor, 4, &ThreeDChart::getYCoor)
FORWARD(CThreeDChart_xAxis, 1, &ThreeDChart::xAxis)
FORWARD(CThreeDChart_yAxis, 1, &ThreeDChart::yAxis)
FORWARD(CThreeDChart_zAxis, 1, &ThreeDChart::zAxis)
FORWARD(CThreeDChart_setZAxisPos, 2, &ThreeDChart::setZAxisPos)
FORWARD(CThreeDChart_setColorAxis, 6, &ThreeDChart::setColorAxis)
FORWARD(CThreeDChart_colorAxis, 1, &ThreeDChart::colorAxis)
FORWARD(CThreeDChart_setWallVisibility, 4, &ThreeDChart::setWallVisibility)
FORWARD(CThreeDChart_setWallColor, 5, &ThreeDChart::setWallColor)
FORWARD(CThreeDChart_setWallThickness, 4, &ThreeDChart::setWallThickness)
FORWARD(CThreeDChart_setWallGrid, 7, &ThreeDChart::setWallGrid)

UPCAST(ThreeDScatterChart, ThreeDChart)
FORWARD(CThreeDScatterChart_create, 5, &ThreeDScatterChart::create)
FORWARD(CThreeDScatterChart_addScatterGroup, 12, &ThreeDScatterChart::addScatterGroup)

FORWARD(CThreeDScatterGroup_setDataSymbol, 6, &ThreeDScatterGroup::setDataSymbol)
FORWARD(CThreeDScatterGroup_setDataSymbol2, 2, &ThreeDScatterGroup::setDataSymbol2)
FORWARD(CThreeDScatterGroup_setDataSymbol3, 2, &ThreeDScatterGroup::setDataSymbol3)
FORWARD(CThreeDScatterGroup_setDataSymbol4, 6, &ThreeDScatterGroup::setDataSymbol4)
FORWARD(CThreeDScatterGroup_setSymbolOffset, 3, &ThreeDScatterGroup::setSymbolOffset)
FORWARD(CThreeDScatterGroup_setDropLine, 3, &ThreeDScatterGroup::setDropLine)
FORWARD(CThreeDScatterGroup_setLegendIcon, 4, &ThreeDScatterGroup::setLegendIcon)
