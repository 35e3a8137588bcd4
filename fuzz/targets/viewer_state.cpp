// Answers a browser's request as a web page does: reads the posted state, scales axes by it and writes it back.
#include "axis/axis.h"
#include "base/color.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "fuzz/support/target.h"
#include "viewer/web_chart_viewer.h"

namespace plotwerk::fuzz {

void run(std::string_view input) {
    constexpr int kScaleTypes[] = {kScaleLinear, kScaleLog, kScaleDate};
    const std::string posted(input);
    const Owned<WebChartViewer> viewer(WebChartViewer::create());
    viewer->putAttrS(":id", "chart");
    viewer->putAttrS(":state", posted.c_str());

    const Owned<XYChart> chart(XYChart::create(200, 150, kWhite, kBlack, 0));
    const int scaleType = kScaleTypes[input.size() % std::size(kScaleTypes)];
    viewer->getViewPortAtValue("x", viewer->getValueAtViewPort("x", 0.5, true), false);
    viewer->syncAxisWithViewPort(chart->xAxis(), "x", scaleType);
    viewer->syncAxisWithViewPort(chart->yAxis(), "y", scaleType);
    chart->layoutAxes();

    viewer->putAttrS(":metrics", posted.c_str());
    viewer->renderHTML("page", "a=1", "");
    viewer->partialUpdateChart(posted.c_str(), 0);
}

}  // namespace plotwerk::fuzz
