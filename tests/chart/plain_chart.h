#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <string>

#include "chart/base_chart_impl.h"
#include "draw/draw_area.h"
#include "text/format/image_map.h"

namespace plotwerk::test {

/// A kind of chart without content of its own. Its image map is one area of 10 x 10 pixels at its top left corner.
class PlainChart final : public BaseChartImpl {
public:
    static Owned<PlainChart> create(int width, int height, int bgColor = kWhite, int edgeColor = kTransparent,
                                    int raisedEffect = 0) {
        return Owned<PlainChart>(createChart<PlainChart>(width, height, bgColor, edgeColor, raisedEffect));
    }

    using BaseChartImpl::paintObjectsUpTo;

    /// The colour that the finished picture has at a point.
    int pixelAt(int x, int y) { return makeChart3()->getPixel(x, y); }

    std::function<void()> layoutLegendHook = [] {};
    std::function<void()> layoutHook = [] {};
    std::function<void()> paintHook = [] {};

private:
    void onLayoutLegend() override { layoutLegendHook(); }
    void onLayoutChart() override { layoutHook(); }
    void onPaint() override { paintHook(); }

    const char* onGetHTMLImageMap(const char* url, const char*, const char*, int offsetX, int offsetY) override {
        nqv::ostrstream& areas = startImageMap();
        makeHTMLImageMap(areas, Outline(0, 0, 9, 9), offsetX, offsetY, url, "");
        return areas.c_str();
    }
};

/// What `PlainChart` gives as its image map when it lies at (x, y) and links to "u".
inline std::string plainChartArea(int x, int y) {
    return "<area shape=\"rect\" coords=\"" + std::to_string(x) + ',' + std::to_string(y) + ',' +
           std::to_string(x + 9) + ',' + std::to_string(y + 9) + "\" href=\"u\" />\n";
}

}  // namespace plotwerk::test
