// The functions that belong to no object.
#include "chart/chart.h"
#include "draw/draw_area.h"
#include "draw/shading_effect.h"
#include "draw/text_anti_alias.h"
#include "script/method_table.h"

namespace plotwerk::script {
namespace {

/// The report of `Chart::testFont`, without its last line feed.
std::string testFontString(const char* font, int fontIndex, double height, double width, double angle) {
    char buffer[DrawArea::kFontReportSize] = "";
    Chart::testFont(font, fontIndex, height, width, angle, buffer);
    std::string report = buffer;
    if (report.ends_with('\n')) report.pop_back();
    return report;
}

}  // namespace

void bindFunctions(MethodTable& table) {
    table.addFunction("getVersion", &Chart::getVersion);
    table.addFunction("getCopyright", &Chart::getCopyright);
    table.addFunction("getDescription", &Chart::getDescription);
    table.addFunction("testFont", &testFontString);
    table.addFunction("chartTime", &Chart::chartTime);
    table.addFunction("chartTime2", &Chart::chartTime2);
    table.addFunction("encodeFilter", &Chart::encodeFilter);
    table.addFunction("metalColor", &Chart::metalColor);
    table.addFunction("getChartYMD", &Chart::getChartYMD);
    table.addFunction("glassEffect", &Chart::glassEffect);
    table.addFunction("softLighting", &Chart::softLighting);
    table.addFunction("barLighting", &Chart::barLighting);
    table.addFunction("cylinderEffect", &cylinderEffect);
    table.addFunction("phongLighting", &phongLighting);
    table.addFunction("bSearch", &Chart::bSearch);
    table.addFunction("ClearTypeMono", &ClearTypeMono);
    table.addFunction("ClearTypeColor", &ClearTypeColor);
}

}  // namespace plotwerk::script
