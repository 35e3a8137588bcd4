// What the image maps of all kinds of chart have in common.
#include <gmock/gmock.h>

#include <functional>
#include <tuple>

#include "axis/axis.h"
#include "axis/polar/angular_axis.h"
#include "base/ownership.h"
#include "chart/legend_box.h"
#include "chart/xy_chart.h"
#include "charts/pie/pie_chart.h"
#include "charts/polar/polar_chart.h"
#include "charts/pyramid/pyramid_chart.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

using testing::HasSubstr;
using testing::Not;
using Values = std::vector<double>;

/// A painted chart of two values.
using MakeChart = std::function<Owned<BaseChart>()>;
/// One of the image maps of a chart, for a link, a query and extra attributes.
using MapOf = std::function<const char*(BaseChart& chart, const char* url, const char* query, const char* extraAttr)>;

// Takes ownership of the raw pointer and lays the chart out first, since the areas of a map come
// from the painted positions. The callers below ask for maps without painting again.
Owned<BaseChart> painted(BaseChart* chart) {
    chart->makeChart3();
    return Owned<BaseChart>(chart);
}

/// Bars on labelled x values, with a legend.
Owned<BaseChart> makeBars() {
    XYChart* chart = XYChart::create(300, 200, kWhite, kTransparent, 0);
    chart->setPlotArea(50, 20, 200, 150, kWhite, -1, kTransparent, kTransparent, kTransparent);
    chart->addBarLayer(Values{1, 2}, kAutoColor, "bars", 0);
    // The labels give the x axis something to make areas for; the legend added next does the same
    // for legendMap(). Without them those rows of the table would have no area to look into.
    chart->xAxis()->setLabels(std::vector<const char*>{"one", "two"});
    chart->addLegend(60, 25);
    return painted(chart);
}

/// A line around a labelled angular axis.
Owned<BaseChart> makePolar() {
    PolarChart* polar = PolarChart::create(300, 200);
    polar->addLineLayer(Values{1, 2}, kAutoColor, "line");
    // Ticks every 90 degrees from 0 to 360 put labels on the angular axis, which angularLabelMap()
    // needs.
    polar->angularAxis()->setLinearScale(0, 360, 90);
    return painted(polar);
}

// This and the next functions bring differently placed map methods to the one signature of MapOf,
// so that a single loop can test them. Each relies on a chart that has the matching part.
const char* chartMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return chart.getHTMLImageMap(url, query, extraAttr);
}

const char* legendMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return chart.getLegend()->getHTMLImageMap(url, query, extraAttr);
}

// The cast is to a reference, so a table row that pairs this function with anything but an XY
// chart ends in std::bad_cast rather than in a null pointer.
const char* xLabelMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return dynamic_cast<XYChart&>(chart).xAxis()->getHTMLImageMap(url, query, extraAttr);
}

const char* xSegmentMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return dynamic_cast<XYChart&>(chart).xAxis()->getAxisImageMap(4, 10, url, query, extraAttr);
}

const char* angularLabelMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return dynamic_cast<PolarChart&>(chart).angularAxis()->getHTMLImageMap(url, query, extraAttr);
}

const char* angularSegmentMap(BaseChart& chart, const char* url, const char* query, const char* extraAttr) {
    return dynamic_cast<PolarChart&>(chart).angularAxis()->getAxisImageMap(4, 10, url, query, extraAttr);
}

// The marker {none} has to vanish from the link, the query and the extra attributes alike, leaving
// the same map as a link without it, a query of one space and empty attributes.
TEST(ChartImageMaps, NoneStandsForNothingInLinksQueriesAndAttributes) {
    const std::tuple<const char*, MakeChart, MapOf> maps[] = {{"bars", makeBars, chartMap},
                                                              {"legend", makeBars, legendMap},
                                                              {"x axis labels", makeBars, xLabelMap},
                                                              {"x axis segments", makeBars, xSegmentMap},
                                                              {"pie",
                                                               [] {
                                                                   PieChart* pie = PieChart::create(300, 200);
                                                                   pie->setData(Values{1, 2});
                                                                   return painted(pie);
                                                               },
                                                               chartMap},
                                                              {"pyramid",
                                                               [] {
                                                                   PyramidChart* pyramid =
                                                                       PyramidChart::create(300, 200);
                                                                   pyramid->setPyramidSize(150, 100, 60, 160);
                                                                   pyramid->setData(Values{1, 2});
                                                                   return painted(pyramid);
                                                               },
                                                               chartMap},
                                                              {"polar", makePolar, chartMap},
                                                              {"angular axis labels", makePolar, angularLabelMap},
                                                              {"angular axis segments", makePolar, angularSegmentMap}};
    for (const auto& [kind, make, map] : maps) {
        const Owned<BaseChart> chart = make();
        // Copying the result into a std::string keeps it for the comparison below, whatever the
        // second call for a map does with the text returned by the first.
        const std::string marked = map(*chart, "u.html?{none}", "{none}", "{none}");
        // The pattern begins with the closing quote of the attribute before href and ends right
        // after the question mark. It matches only if the extra attributes left no text in between
        // and the query added nothing to the link.
        EXPECT_THAT(marked, HasSubstr("\" href=\"u.html?\" />\n")) << kind;
        EXPECT_THAT(marked, Not(HasSubstr("{none}"))) << kind;
        EXPECT_EQ(marked, map(*chart, "u.html?", " ", "")) << kind;
    }
}

/// The end of the area of an item whose field `field` holds `value`, as a link and attributes written with those
/// templates give it, each expanded on its own.
std::string areaEnd(const char* link, const char* attributes, std::string_view field, const char* value) {
    // The callback fills in the one field under test and leaves other names to the parser. The
    // flags choose the escaping that the template starts with; templates can switch it themselves
    // through fields such as {escape_url}.
    const auto expand = [&](const char* text, int flags) {
        return expandTemplate(text, flags, Formatter(), [&](KVParser& parser, std::string_view name) {
            if (name == field) parser.replaceAttr(value);
        });
    };
    // Attributes start out with HTML escaping and the link with URL escaping, so the same value
    // can come out differently in the two places.
    const std::string attributeText = expand(attributes, KVParser::kEscapeHtml);
    // The separating space is added only when there is attribute text. With the empty attributes
    // of the last template, the end begins directly with the single space before href.
    return (attributeText.empty() ? "" : " " + attributeText) + " href=\"" + expand(link, KVParser::kEscapeUrl) +
           "\" />\n";
}

// A map reads its templates once and expands them for each area: every area reads as if its own were expanded anew.
TEST(ChartImageMaps, EachAreaHasTheTextsOfItsOwnExpansion) {
    // The first name gathers characters that matter in HTML, URLs or scripts. The second holds a
    // line break, a closing tag and {label}, which is itself the field of the pie and the pyramid,
    // so a value that was expanded a second time after being inserted would show up as a
    // difference.
    const std::vector<const char*> names = {"a b'\"&%?#\\", "x\n{label}</area>"};
    // Each entry returns a raw pointer that painted() takes over, and names the field by which
    // that kind of chart knows its labels. The lambdas capture the names by reference, which holds
    // because they run inside this test.
    const std::tuple<const char*, std::function<BaseChart*()>, const char*> kinds[] = {
        {"bars",
         [&] {
             XYChart* chart = XYChart::create(300, 200, kWhite, kTransparent, 0);
             chart->setPlotArea(50, 20, 200, 150, kWhite, -1, kTransparent, kTransparent, kTransparent);
             chart->addBarLayer(Values{1, 2}, kAutoColor, "bars", 0);
             chart->xAxis()->setLabels(names);
             return chart;
         },
         "xLabel"},
        {"pie",
         [&] {
             PieChart* pie = PieChart::create(300, 200);
             pie->setData(Values{1, 2}, names);
             return pie;
         },
         "label"},
        {"pyramid",
         [&] {
             PyramidChart* pyramid = PyramidChart::create(300, 200);
             pyramid->setPyramidSize(150, 100, 60, 160);
             pyramid->setData(Values{1, 2}, names);
             return pyramid;
         },
         "label"}};
    // FIELD is a placeholder swapped for the field name first, so {FIELD} becomes {xLabel} for
    // bars and {label} for the others. The pairs cover plain links, script links in plain and
    // disguised spelling, escaping that changes midway, a calculation, an unclosed brace at the
    // end and empty attributes. In the last link the field comes before the script prefix, so the
    // link's beginning depends on the value.
    const std::pair<const char*, const char*> templates[] = {
        {"show.php?k=v&x={FIELD}", "onclick='show({FIELD})' title='{FIELD}:'"},
        {"javascript:go('{FIELD}')", "title='{ =1+2|0}{FIELD}'"},
        {" \x01\t{escape_url}JAVA&#115;cript&colon;go('{FIELD}')", "{noescape_html}{FIELD}{escape_js}'{FIELD}'"},
        {"{noescape_url}javascript:{escape_url}go({FIELD})", "{escape_url}{FIELD}{"},
        {"{FIELD}javascript:go({FIELD})", ""}};
    for (const auto& [kind, make, field] : kinds) {
        const Owned<BaseChart> chart = painted(make());
        for (const auto& [linkPattern, attributesPattern] : templates) {
            const std::string link = replaceString(linkPattern, "FIELD", field);
            const std::string attributes = replaceString(attributesPattern, "FIELD", field);
            // One map is made from the templates and then searched for the end of each name's
            // area. That shows both texts are present, though not which of the areas carries
            // which.
            const std::string map = chart->getHTMLImageMap(link.c_str(), " ", attributes.c_str());
            for (const char* name : names) {
                EXPECT_THAT(map, HasSubstr(areaEnd(link.c_str(), attributes.c_str(), field, name)))
                    << kind << " " << link << " " << attributes;
            }
        }
    }
}

}  // namespace
}  // namespace plotwerk
