// The web viewer and the image-map handler.
#include "script/method_table.h"
#include "viewer/image_map_handler.h"
#include "viewer/web_chart_viewer.h"

namespace plotwerk::script {
namespace {

void addWebChartViewer(MethodTable& table) {
    const auto method = table.methodsOf<WebChartViewer>();
    table.addFunction("WebChartViewer.create", &WebChartViewer::create);
    method("WebChartViewer.destroy", &WebChartViewer::destroy);
    method("WebChartViewer.getAttrS", &WebChartViewer::getAttrS);
    method("WebChartViewer.getAttrF", &WebChartViewer::getAttrF);
    method("WebChartViewer.putAttrS", &WebChartViewer::putAttrS);
    method("WebChartViewer.putAttrF", &WebChartViewer::putAttrF);
    method("WebChartViewer.partialUpdateChart", &WebChartViewer::partialUpdateChart);
    method("WebChartViewer.renderHTML", &WebChartViewer::renderHTML);
    method("WebChartViewer.compressMap", &WebChartViewer::compressMap);
    method("WebChartViewer.setFullRange", &WebChartViewer::setFullRange);
    method("WebChartViewer.getValueAtViewPort", &WebChartViewer::getValueAtViewPort);
    method("WebChartViewer.getViewPortAtValue", &WebChartViewer::getViewPortAtValue);
    method("WebChartViewer.syncAxisWithViewPort", &WebChartViewer::syncAxisWithViewPort);
}

void addImageMapHandler(MethodTable& table) {
    const auto method = table.methodsOf<ImageMapHandler>();
    table.addFunction("ImageMapHandler.create", &ImageMapHandler::create);
    method("ImageMapHandler.destroy", &ImageMapHandler::destroy);
    method("ImageMapHandler.getHotSpot", &ImageMapHandler::getHotSpot);
    method("ImageMapHandler.getKey", &ImageMapHandler::getKey);
    method("ImageMapHandler.getValue", overload<int>(&ImageMapHandler::getValue));
}

}  // namespace

void bindViewers(MethodTable& table) {
    addWebChartViewer(table);
    addImageMapHandler(table);
}

}  // namespace plotwerk::script
