// Surface and 3-D scatter charts.
#include "script/method_table.h"
#include "threed/scatter/threed_scatter_chart.h"
#include "threed/surface/surface_chart.h"
#include "threed/threed_chart.h"

namespace plotwerk::script {
namespace {

void addThreeDChart(MethodTable& table) {
    const auto method = table.methodsOf<ThreeDChart>();
    method("ThreeDChart.setPlotRegion", &ThreeDChart::setPlotRegion);
    method("ThreeDChart.setViewAngle", &ThreeDChart::setViewAngle);
    method("ThreeDChart.setPerspective", &ThreeDChart::setPerspective);
    method("ThreeDChart.xAxis", &ThreeDChart::xAxis);
    method("ThreeDChart.yAxis", &ThreeDChart::yAxis);
    method("ThreeDChart.zAxis", &ThreeDChart::zAxis);
    method("ThreeDChart.setZAxisPos", &ThreeDChart::setZAxisPos);
    method("ThreeDChart.setColorAxis", &ThreeDChart::setColorAxis);
    method("ThreeDChart.colorAxis", &ThreeDChart::colorAxis);
    method("ThreeDChart.setWallVisibility", &ThreeDChart::setWallVisibility);
    method("ThreeDChart.setWallColor", &ThreeDChart::setWallColor);
    method("ThreeDChart.setWallThickness", &ThreeDChart::setWallThickness);
    method("ThreeDChart.setWallGrid", &ThreeDChart::setWallGrid);
}

void addSurfaceChart(MethodTable& table) {
    const auto method = table.methodsOf<SurfaceChart>();
    table.addFunction("SurfaceChart.create", &SurfaceChart::create);
    method("SurfaceChart.setData", &SurfaceChart::setData);
    method("SurfaceChart.setInterpolation", &SurfaceChart::setInterpolation);
    method("SurfaceChart.setLighting", &SurfaceChart::setLighting);
    method("SurfaceChart.setShadingMode", &SurfaceChart::setShadingMode);
    method("SurfaceChart.setSurfaceAxisGrid", &SurfaceChart::setSurfaceAxisGrid);
    method("SurfaceChart.setSurfaceDataGrid", &SurfaceChart::setSurfaceDataGrid);
    method("SurfaceChart.setContourColor", &SurfaceChart::setContourColor);
    method("SurfaceChart.setBackSideBrightness", &SurfaceChart::setBackSideBrightness);
    method("SurfaceChart.setBackSideColor", &SurfaceChart::setBackSideColor);
    method("SurfaceChart.setBackSideLighting", &SurfaceChart::setBackSideLighting);
}

void addThreeDScatterChart(MethodTable& table) {
    const auto method = table.methodsOf<ThreeDScatterChart>();
    table.addFunction("ThreeDScatterChart.create", &ThreeDScatterChart::create);
    method("ThreeDScatterChart.addScatterGroup", &ThreeDScatterChart::addScatterGroup);
}

void addThreeDScatterGroup(MethodTable& table) {
    const auto method = table.methodsOf<ThreeDScatterGroup>();
    method("ThreeDScatterGroup.setDataSymbol", &ThreeDScatterGroup::setDataSymbol);
    method("ThreeDScatterGroup.setDataSymbol2", &ThreeDScatterGroup::setDataSymbol2);
    method("ThreeDScatterGroup.setDataSymbol3", &ThreeDScatterGroup::setDataSymbol3);
    method("ThreeDScatterGroup.setDataSymbol4", &ThreeDScatterGroup::setDataSymbol4);
    method("ThreeDScatterGroup.setDropLine", &ThreeDScatterGroup::setDropLine);
    method("ThreeDScatterGroup.setLegendIcon", &ThreeDScatterGroup::setLegendIcon);
}

}  // namespace

void bindThreeDCharts(MethodTable& table) {
    addThreeDChart(table);
    addSurfaceChart(table);
    addThreeDScatterChart(table);
    addThreeDScatterGroup(table);
}

}  // namespace plotwerk::script
