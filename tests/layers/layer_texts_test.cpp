// What a layer says about its data: legend keys, labels, image maps and the chart model.
#include <gmock/gmock.h>

#include <cmath>
#include <numeric>
#include <sstream>

#include "chart/legend_box.h"
#include "support/probe_layer.h"
#include "text/format/json_builder.h"

namespace plotwerk::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Values = std::vector<double>;

/// The value of one attribute in each area of an image map.
std::vector<std::string> attributes(const char* imageMap, const std::string& name) {
    // The leading space keeps a longer attribute name with the same ending from matching.
    const std::string text = imageMap, opening = ' ' + name + "=\"";
    std::vector<std::string> found;
    for (size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        at += opening.size();
        found.push_back(text.substr(at, text.find('"', at) - at));
    }
    return found;
}

std::string modelOf(Layer& layer) {
    JSONBuilder json;
    layer.JSONize(json);
    return json.toString();
}

Values xValuesInModel(Layer& layer) {
    const std::string model = modelOf(layer);
    // Takes the first list in the model, so the model must hold an explicit list of x values.
    // Reading stops at the bracket that follows the last number.
    std::istringstream list(model.substr(model.find('[') + 1));
    Values values;
    char separator = ',';
    for (double value; separator == ',' && list >> value >> separator;) values.push_back(value);
    return values;
}

TEST(LayerTemplates, KnowEveryField) {
    const ProbeChart chart;
    const char* const labels[] = {"Mon", "Tue", "Wed"};
    const char* const notes[] = {"calm", "busy"};
    chart->xAxis()->setLabels(labels);
    chart->addExtraField(labels);
    chart->addExtraField2(Values{7, 8});
    ProbeLayer& layer = chart.addLayer(kStack);
    // The layer's own extra field takes the place of the chart's field 0, while field 1 still
    // comes from the chart.
    layer.addExtraField(notes);
    layer.add({12, 5, 5});
    layer.addDataGroup("East");
    layer.add({1, 0, 2}, "Tea");
    layer.add({2, 0, -2}, "Jam");
    chart->layout();

    // Shares are taken within the group: 1 of 1 + 2 is 33.33. {gpercent} divides by the sum of the
    // layer, 22 + 3 + 0 = 25, so 1 gives 4.00. Where the values of the group are both 0 they share
    // equally, but 2 and -2 cancel out and leave the share undefined. A field that does not fit
    // the point stays in the text as written.
    const struct {
        DataPoint point;
        const char* format;
        const char* text;
    } cases[] = {
        {{2, 0, 2},
         "{value} {value0} {dataSet} {dataSetName} {dataGroup} {dataGroupName} {layerId}",
         "2 12 2 Jam 1 East 0"},
        {{1, 1, 0}, "{x} {dataItem} {xLabel} {field0} {field1} {unknown}", "1 1 Tue busy 8 {unknown}"},
        {{1, 0, 1}, "{accValue} {totalValue} {percent} {accPercent|0} {gpercent}", "1 3 33.33 33 4.00"},
        {{1, 1, 0}, "{percent} {accPercent}", "50.00 50.00"},
        {{1, 2, 2}, "{percent} {accPercent}", "[undef] [undef]"},
        {{kAllDataSets, 0, 3}, "{totalValue} {percent} {dataSetName} {dataSet}", "15 20.00 Tea {dataSet}"},
        {{groupAsDataSet(1), 0, 3}, "{totalValue} {dataGroupName} {accValue}", "3 East {accValue}"},
        {{1, -1, 0}, "{dataSetName} {x} {percent}", "Tea {x} {percent}"},
    };
    for (const auto& c : cases) EXPECT_EQ(layer.formatTemplate(c.format, c.point, 0), c.text);
}

TEST(LayerLabels, TheMostSpecificStyleWins) {
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    layer.add({1});
    layer.add({1});
    const auto formatAt = [&](int dataSet, int item) -> std::string {
        const TextBoxImpl* style = layer.getDataLabelStyle(dataSet, item);
        return style ? style->getText() : "none";
    };
    EXPECT_EQ(formatAt(0, 0), "none");

    layer.setDataLabelFormat("layer");
    layer.setAggregateLabelFormat("total");
    // This call names no format, so the label keeps its own style but takes its text from the
    // layer.
    const TextBox* own = layer.getDataSet(1)->setDataLabelStyle("", 9, kBlack, 0);
    layer.addCustomDataLabel(0, 1 << 20, "custom", "", 8, kBlack, 0);
    // A custom label in the transparent colour hides the layer's label at this item.
    layer.addCustomDataLabel(0, 2, "hidden", "", 8, kTransparent, 0);
    layer.addCustomAggregateLabel(3, "all groups", "", 8, kBlack, 0);
    layer.addCustomGroupLabel(1, 3, "one group", "", 8, kBlack, 0);

    EXPECT_THAT((std::vector{formatAt(0, 0), formatAt(1, 0), formatAt(0, 1 << 20), formatAt(0, 2)}),
                ElementsAre("layer", "layer", "custom", "none"));
    // Here -2 asks for the label of the whole item and -3 for that of group 1. A custom label
    // again wins over the general format.
    EXPECT_THAT((std::vector{formatAt(-2, 0), formatAt(-2, 3), formatAt(-3, 3)}),
                ElementsAre("total", "all groups", "one group"));
    EXPECT_EQ(layer.getDataLabelStyle(1, 0), own);
    EXPECT_EQ(layer.getDataLabelStyle(0, 0)->settings().alignment, kBottomCenter);
}

TEST(LayerLabels, ALabelMayReachItsHeightLimitButNotItsWidthLimit) {
    const auto isDrawn = [](int maxHeight, int maxWidth) {
        const ProbeChart chart;
        ProbeLayer& layer = chart.addLayer();
        TextBox* style = layer.setDataLabelStyle("", 8, kBlack, 0);
        style->setBackground(0xFF0000);
        style->setMargin(5);
        // Without margins the label is 40 by 20 pixels. The height may equal its limit, the width
        // must stay below it, and -1 sets no limit.
        style->setSize(50, 30);
        layer.onPaint = [&] {
            layer.drawTextLabel({0, 0, 1}, layer.getDataLabelStyle(0, 0), {100, 100}, kTopLeft, maxHeight, maxWidth);
        };
        return chart.pixel(102, 102) == 0xFF0000;
    };
    EXPECT_TRUE(isDrawn(-1, -1));
    EXPECT_TRUE(isDrawn(20, 41));
    EXPECT_FALSE(isDrawn(19, -1));
    EXPECT_FALSE(isDrawn(-1, 40));
}

TEST(LayerLegend, ListsNamedDataSetsInTheOrderAskedFor) {
    const ProbeChart chart;
    LegendBox* legend = chart->addLegend(60, 40, true, "", 8);
    // The default order of normal layers comes before 15000 and that of reversed ones after it, so
    // g and h stand between them.
    for (const auto& [names, mode, order] : {std::tuple{"ab", kNormalLegend, -1},
                                             {"cd", kReverseLegend, -1},
                                             {"ef", kNoLegend, -1},
                                             {"gh", kNormalLegend, 15000}}) {
        ProbeLayer& layer = chart.addLayer();
        layer.setLegendOrder(mode, order);
        for (const char name : std::string(names)) layer.add({1}, std::string(1, name).c_str());
        // Has no name and so gets no key.
        layer.add({1});
    }
    chart->makeChart3();
    EXPECT_THAT(attributes(legend->getHTMLImageMap("{dataSetName}", " "), "href"),
                ElementsAre("a", "b", "g", "h", "d", "c"));
}

TEST(LayerLegend, AnIconShowsTheDataSetsColourEvenWithoutALegend) {
    for (const int mode : {kNormalLegend, kNoLegend}) {
        const ProbeChart chart;
        ProbeLayer& layer = chart.addLayer();
        layer.setLegend(mode);
        // The icon is markup for a text, so it can be drawn anywhere, with or without a legend.
        const std::string icon = layer.addDataSet(Values{1}, 0x00FF00, "")->getLegendIcon();
        EXPECT_EQ(icon, layer.getLegendIcon(0));
        EXPECT_EQ(layer.getLegendIcon(1), nullptr);
        chart->addText(100, 100, icon.c_str(), "", 8, kBlack, kCenter, 0, false);
        EXPECT_EQ(chart.pixel(100, 100), 0x00FF00) << mode;
    }
}

TEST(LayerImageMap, ListsWhatIsPaintedLastFirst) {
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    layer.add({1, 2});
    layer.add({3});
    const auto links = [&] { return attributes(chart->getHTMLImageMap("{dataSet}/{x}", "{none}"), "href"); };
    // A browser takes the first area that contains the pointer, so the figure painted last, which
    // lies on top, must come first.
    EXPECT_THAT(links(), ElementsAre("0/1", "0/0", "1/0"));
    layer.lastDataSetFirst = true;
    chart->xAxis()->setReverse();
    chart->layout();
    EXPECT_THAT(links(), ElementsAre("1/0", "0/0", "0/1"));
    // One area now covers an item in both data sets, so {dataSet} has no value and stays as
    // written.
    layer.areaPerValue = false;
    EXPECT_THAT(links(), ElementsAre("{dataSet}/0", "{dataSet}/1"));
}

TEST(LayerImageMap, CombinesTheLayersTemplatesWithTheCallers) {
    const ProbeChart chart;
    EXPECT_EQ(chart->getHTMLImageMap("u"), nullptr);
    ProbeLayer& first = chart.addLayer();
    first.add({5}, "A&\"B");
    // The ampersand is encoded for the link, the quotation mark for the HTML attribute around it.
    EXPECT_THAT(chart->getHTMLImageMap("u"), HasSubstr("dataSetName=A%26&#34;B"));

    chart.addLayer().add({6});
    // {default} stands for what the caller passes, u and q, so the value 5 gives x/u?q-5. The
    // other layer shows the caller's text unchanged.
    first.setHTMLImageMap("x/{default}", "{default}-{value}", "title=\"{dataSetName}\"");
    const char* map = chart->getHTMLImageMap("u", "q", "", 1, 2);
    EXPECT_THAT(attributes(map, "href"), ElementsAre("x/u?q-5", "u?q"));
    EXPECT_THAT(attributes(map, "coords"), ElementsAre("11,12,16,17", "11,12,16,17"));
    EXPECT_THAT(attributes(map, "title"), ElementsAre(testing::EndsWith(";B")));

    // Takes only this layer out of the chart's map.
    first.setHTMLImageMap("{disable}", nullptr, nullptr);
    EXPECT_EQ(first.getHTMLImageMap("u", "", "", 0, 0), nullptr);
    EXPECT_THAT(attributes(chart->getHTMLImageMap("u", "q"), "href"), ElementsAre("u?q"));
}

TEST(LayerImageMap, DropsHiddenRectanglesAndSquaresThinPolygons) {
    // Item 0 has no extent and gets no area. Item 2 is a polygon of which only the columns 0 to 2
    // are visible, so it becomes a rectangle. Item 3 lies inside item 4, which is painted later,
    // so the chart's map drops it, though asked for by itself it still has coordinates.
    const std::vector<int> outlines[] = {
        {0, 0, 0, 0, 0, 0}, {1, 1, 9, 1, 5, 9}, {-4, 5, 2, 5, 1, 50}, {20, 20, 25, 25}, {10, 10, 25, 25}};
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer();
    layer.add(Values(5, 1));
    layer.hotSpot = [&](int, int item) { return outlines[item]; };
    EXPECT_THAT(attributes(chart->getHTMLImageMap("u"), "coords"),
                ElementsAre("10,10,25,25", "0,5,2,50", "1,1,9,1,5,9"));
    EXPECT_THAT(layer.getImageCoor(0, 3, 0, 0), HasSubstr("20,20,25,25"));
    EXPECT_THAT(layer.getImageCoor2(2, 0, 0), HasSubstr("0,5,2,50"));
    for (const int item : {kNotGiven, -1, 0, 5}) EXPECT_EQ(layer.getImageCoor(0, item, 0, 0), nullptr);
    EXPECT_EQ(layer.getImageCoor(1, 1, 0, 0), nullptr);
}

TEST(LayerModel, HoldsAllValuesOfASmallLayer) {
    const ProbeChart chart;
    ProbeLayer& layer = chart.addLayer(kStack);
    layer.addDataSet(Values{1, NAN}, 255, "A")->setUseYAxis2(true);
    const std::string dataSets = R"("dataSets":[{"id":"A","g":0,"color":255,"axis":3,"data":[1,null]}],"dcm":1})";
    EXPECT_EQ(modelOf(layer), R"({"id":0,)" + dataSets);
    // An x range is written as its two ends, an explicit list in full.
    layer.setXData2(2, 4);
    EXPECT_EQ(modelOf(layer), R"({"id":0,"minX":2,"maxX":4,"dss":2,)" + dataSets);
    layer.setXData(Values{7, 8});
    EXPECT_EQ(modelOf(layer), R"({"id":0,"xValues":[7,8],)" + dataSets);
}

TEST(LayerModel, KeepsOneItemForEachPixelOfDenseDataInEitherOrientation) {
    for (const bool swapped : {false, true}) {
        const ProbeChart chart;
        chart->swapXY(swapped);
        chart->xAxis()->setLinearScale(0, 6000);
        ProbeLayer& layer = chart.addLayer();
        layer.add(Values(7000, 1));
        chart->layout();

        const Values kept = xValuesInModel(layer);
        // The x axis is 400 pixels long, or 300 when swapped, so one pixel holds 6000 / 400 = 15
        // items or 6000 / 300 = 20. The values past 6000 lie off the axis.
        const int itemsPerPixel = swapped ? 20 : 15;
        // The binary search needs the kept values in ascending order.
        for (int x = 0; x <= 6000; x += itemsPerPixel)
            ASSERT_TRUE(std::binary_search(kept.begin(), kept.end(), x)) << x;
        EXPECT_LE(countOf(kept), 6000 / itemsPerPixel + 2);
    }
}

TEST(LayerModel, KeepsTheOutermostItemsOfAnIsolatedColumn) {
    const ProbeChart chart;
    chart->xAxis()->setLinearScale(0, 400);
    // One x unit is one pixel, so these seven share a column. The one in its middle and the
    // outermost two are kept, in the order of the list. Eighths are exact in binary, so they can
    // be compared for equality.
    Values x{10.125, 9.75, 10.25, 10, 9.625, 10.375, 9.875};
    // Missing values fill the list up to 1000, which makes it long enough to be thinned out.
    x.resize(1000, kNoValue);
    ProbeLayer& layer = chart.addLayer();
    layer.setXData(x);
    chart->layout();
    EXPECT_THAT(xValuesInModel(layer), ElementsAre(10, 9.625, 10.375));
}

}  // namespace
}  // namespace plotwerk::test
