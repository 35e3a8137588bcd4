#include "plotwerk/pie_chart.h"

#include "api/forward.h"
#include "charts/pie/pie_chart.h"

using namespace plotwerk;

FORWARD(CPieChart_create, 5, &PieChart::create)
UPCAST(PieChart, BaseChart)
FORWARD(CPieChart_setPieSize, 4, &PieChart::setPieSize)
FORWARD(CPieChart_setDonutSize, 5, &PieChart::setDonutSize)
FORWARD(CPieChart_set3D, 4, &PieChart::set3D)
FORWARD(CPieChart_set3D2, 5, &PieChart::set3D2)
FORWARD(CPieChart_setSectorStyle, 4, &PieChart::setSectorStyle)
FORWARD(CPieChart_setStartAngle, 3, &PieChart::setStartAngle)
FORWARD(CPieChart_setExplode, 3, &PieChart::setExplode)
FORWARD(CPieChart_setExplodeGroup, 4, &PieChart::setExplodeGroup)
FORWARD(CPieChart_setLabelFormat, 2, &PieChart::setLabelFormat)
FORWARD(CPieChart_setLabelStyle, 4, &PieChart::setLabelStyle)
FORWARD(CPieChart_setLabelPos, 3, &PieChart::setLabelPos)
FORWARD(CPieChart_setLabelLayout, 5, &PieChart::setLabelLayout)
FORWARD(CPieChart_setJoinLine, 3, &PieChart::setJoinLine)
FORWARD(CPieChart_setLineColor, 3, &PieChart::setLineColor)
FORWARD(CPieChart_setData, 5, overload<DoubleArray, StringArray>(&PieChart::setData))
FORWARD(CPieChart_sector, 2, &PieChart::sector)

FORWARD(CSector_setExplode, 2, &Sector::setExplode)
FORWARD(CSector_setLabelFormat, 2, &Sector::setLabelFormat)
FORWARD(CSector_setLabelStyle, 4, &Sector::setLabelStyle)
FORWARD(CSector_setLabelPos, 3, &Sector::setLabelPos)
FORWARD(CSector_setLabelLayout, 3, &Sector::setLabelLayout)
FORWARD(CSector_setJoinLine, 3, &Sector::setJoinLine)
FORWARD(CSector_setColor, 4, &Sector::setColor)
FORWARD(CSector_setStyle, 4, &Sector::setStyle)
FORWARD(CSector_getImageCoor, 3, &Sector::getImageCoor)
FORWARD(CSector_getLabelCoor, 3, &Sector::getLabelCoor)
