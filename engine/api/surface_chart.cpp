#include "plotwerk/surface_chart.h"

#include "api/forward.h"
#include "threed/surface/surface_chart.h"

UPCAST(SurfaceChart, ThreeDChart)
FORWARD(CSurfaceChart_create, 5, &SurfaceChart::create)
FORWARD(CSurfaceChart_setData, 7, &SurfaceChart::setData)
FORWARD(CSurfaceChart_setInterpolation, 4, &SurfaceChart::setInterpolation)
FORWARD(CSurfaceChart_setLighting, 5, &SurfaceChart::setLighting)
FORWARD(CSurfaceChart_setShadingMode, 3, &SurfaceChart::setShadingMode)
FORWARD(CSurfaceChart_setSurfaceAxisGrid, 5, &SurfaceChart::setSurfaceAxisGrid)
FORWARD(CSurfaceChart_setSurfaceDataGrid, 3, &SurfaceChart::setSurfaceDataGrid)
FORWARD(CSurfaceChart_setContourColor, 3, &SurfaceChart::setContourColor)
FORWARD(CSurfaceChart_setBackSideBrightness, 2, &SurfaceChart::setBackSideBrightness)
FORWARD(CSurfaceChart_setBackSideColor, 2, &SurfaceChart::setBackSideColor)
FORWARD(CSurfaceChart_setBackSideLighting, 5, &SurfaceChart::setBackSideLighting)
