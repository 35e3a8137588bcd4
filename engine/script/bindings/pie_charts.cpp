// Pie charts and their sectors.
#include "charts/pie/pie_chart.h"
#include "charts/pie/sector.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

void addPieChart(MethodTable& table) {
    const auto method = table.methodsOf<PieChart>();
    table.addFunction("PieChart.create", &PieChart::create);
    method("PieChart.setPieSize", &PieChart::setPieSize);
    method("PieChart.set3D", &PieChart::set3D);
    method("PieChart.setStartAngle", &PieChart::setStartAngle);
    method("PieChart.setLabelFormat", &PieChart::setLabelFormat);
    method("PieChart.setLabelStyle", &PieChart::setLabelStyle);
    method("PieChart.setLabelPos", &PieChart::setLabelPos);
    method("PieChart.setData", overload<DoubleArray, StringArray>(&PieChart::setData));
    method("PieChart.sector", &PieChart::sector);
    method("PieChart.setLabelLayout", &PieChart::setLabelLayout);
    method("PieChart.setLineColor", &PieChart::setLineColor);
    method("PieChart.set3D2", &PieChart::set3D2);
    method("PieChart.setJoinLine", &PieChart::setJoinLine);
    method("PieChart.setExplode", &PieChart::setExplode);
    method("PieChart.setExplodeGroup", &PieChart::setExplodeGroup);
    method("PieChart.setDonutSize", &PieChart::setDonutSize);
    method("PieChart.setSectorStyle", &PieChart::setSectorStyle);
}

void addSector(MethodTable& table) {
    const auto method = table.methodsOf<Sector>();
    method("Sector.setExplode", &Sector::setExplode);
    method("Sector.setLabelFormat", &Sector::setLabelFormat);
    method("Sector.setLabelStyle", &Sector::setLabelStyle);
    method("Sector.setLabelPos", &Sector::setLabelPos);
    method("Sector.setJoinLine", &Sector::setJoinLine);
    method("Sector.setColor", &Sector::setColor);
    method("Sector.getImageCoor", &Sector::getImageCoor);
    method("Sector.getLabelCoor", &Sector::getLabelCoor);
    method("Sector.setLabelLayout", &Sector::setLabelLayout);
    method("Sector.getPercent", &Sector::getPercent);
    method("Sector.setStyle", &Sector::setStyle);
}

}  // namespace

void bindPieCharts(MethodTable& table) {
    addPieChart(table);
    addSector(table);
}

}  // namespace plotwerk::script
