/*
 * Checks how the text of an HTML image map becomes hot spots that can be looked up by point, and
 * what can then be read about the area that was hit. parse() builds a handler from map text,
 * getHotSpot() picks an area and returns its number or 0, and getKey() and getValue() then answer
 * for that area. The order matters: the fields belong to the latest getHotSpot() call, and a miss
 * leaves none. Numbers count tags, not areas, so a <map> tag in front makes the first area number
 * 2.
 */
#include "viewer/image_map_handler.h"

#include <gmock/gmock.h>

#include <array>
#include <climits>

#include "axis/axis.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "layers/bar/bar_layer.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;

Owned<ImageMapHandler> parse(const std::string& map) {
    return Owned<ImageMapHandler>(ImageMapHandler::create(map.c_str()));
}

// Walks the indexes until getKey() returns null. The tests rely on the order that comes out: the
// path, the parameters of the link, then the coordinates and the title.
std::vector<std::string> fieldsOf(ImageMapHandler& handler) {
    std::vector<std::string> fields;
    for (int i = 0; handler.getKey(i); ++i)
        fields.push_back(std::string(handler.getKey(i)) + '=' + handler.getValue(i));
    return fields;
}

TEST(ImageMapHandler, FindsTheItemsOfARealChart) {
    const double values[] = {30, 80, 55};
    const Owned<XYChart> chart(XYChart::create(400, 300, kWhite, kTransparent, 0));
    chart->setPlotArea(50, 20, 300, 240, kTransparent, -1, -1, kTransparent, kTransparent);
    chart->addBarLayer(values, -1, "R&D", 0);
    chart->makeChart3();
    const auto handler = parse(chart->getHTMLImageMap("click", "", "title='{value} €'"));
    for (int item = 0; item < 3; ++item) {
        // Half the value lies in the middle of the bar's height, well inside its area.
        ASSERT_GT(handler->getHotSpot(chart->getXCoor(item), chart->getYCoor(values[item] / 2, nullptr)), 0);
        EXPECT_EQ(handler->getValue("X"), std::to_string(item));
        EXPECT_STREQ(handler->getValue("dataSetName"), "R&D");
        EXPECT_EQ(handler->getValue("title"), std::to_string(static_cast<int>(values[item])) + " €");
    }
    // The first bar ends at 30, so a point at 60 lies above it. The miss must also drop the fields
    // of the third bar, which was hit last.
    EXPECT_EQ(handler->getHotSpot(chart->getXCoor(0), chart->getYCoor(60, nullptr)), 0);
    EXPECT_EQ(handler->getValue("x"), nullptr);
}

TEST(ImageMapHandler, KeepsAQuotedGreaterThanSignOfAChartInItsValue) {
    const double values[] = {150, 50};
    const char* const labels[] = {"Mon", "Tue"};
    const struct {
        const char* attributes;
        std::array<const char*, 2> titles;
    } cases[] = {
        {"title='{value} > 100?'", {"150 > 100?", "50 > 100?"}},
        {"onclick='return a>b' title='{xLabel}'", {"Mon", "Tue"}},
    };
    for (const auto& c : cases) {
        const Owned<XYChart> chart(XYChart::create(300, 200, kWhite, kTransparent, 0));
        chart->setPlotArea(30, 20, 250, 150, kTransparent, -1, -1, kTransparent, kTransparent);
        chart->xAxis()->setLabels(labels);
        chart->addBarLayer(values, -1, "", 0);
        chart->makeChart3();
        const auto handler = parse(chart->getHTMLImageMap("x.php", "", c.attributes));
        // The exact number shows that no tag was split. If the sign in "50 > 100?" ended the first
        // tag, the rest of it would count as a tag of its own and the bar for Mon would get 3
        // instead of 2.
        for (int item = 0; item < 2; ++item) {
            // The areas come last bar first.
            ASSERT_EQ(handler->getHotSpot(chart->getXCoor(item), chart->getYCoor(values[item] / 2, nullptr)), 2 - item)
                << c.attributes;
            EXPECT_STREQ(handler->getValue("xLabel"), labels[item]);
            EXPECT_STREQ(handler->getValue("title"), c.titles[item]);
        }
    }
}

TEST(ImageMapHandler, TellsTheShapeFromTheNumberOfCoordinates) {
    // Three numbers make a circle, four a rectangle with its corners in either order, and more a
    // polygon, where an odd last number is dropped. Circles and rectangles include their border;
    // the square polygon is hit on its top edge but not on its right one. In the large cases
    // 100006 and 100008 are 6 and 8 from the centre, so exactly 10 away. From INT_MIN to INT_MAX
    // is 4294967295, which 32 bits would turn into -1, a false hit.
    const struct {
        const char* coords;
        int x, y;
        bool isHit;
    } cases[] = {
        {"'50,50,10'", 60, 50, true},
        {"'50,50,10'", 61, 50, false},
        {"\"10,10,0,0\"", 10, 10, true},
        {"0,0,10,0,10,10,0,10 shape=rect", 5, 0, true},
        {"0,0,10,0,10,10,0,10", 10, 5, false},
        {"'-10,-10,10,-10,10,10,7'", 8, 2, true},
        {"'5,5'", 5, 5, false},
        {"'99999999999999999999,x,", 0, 0, false},
        // Squares of distances that 32 bits cannot hold.
        {"'100000,100000,10'", 0, 0, false},
        {"'100000,100000,10'", 100006, 100008, true},
        {"'-2147483648,-2147483648,2147483647'", INT_MAX, INT_MIN, false},
        {"'0,0,-2147483648'", INT_MIN, 0, true},
        {"'0,0,2147483647'", 1518500249, 1518500249, true},
        {"'0,0,2147483647'", 1518500250, 1518500249, false},
        {"'-2147483648,-2147483648,2147483647,-2147483648,0,2147483647'", 0, 0, true},
    };
    for (const auto& c : cases) {
        // The <map> tag is number 1, so an area that is hit returns 2.
        EXPECT_EQ(parse(std::string("<map><area coords=") + c.coords + '>')->getHotSpot(c.x, c.y), c.isHit ? 2 : 0)
            << c.coords;
    }
}

TEST(ImageMapHandler, DecodesTheFieldsOfTheLink) {
    // Names ignore case, and values of one name are joined by \x1F, so X and x become one field
    // and the parameter named path joins the link's own path. The single byte %E9 reads as é, a
    // plus sign stays, an empty parameter is skipped, and the unfinished %4 is kept as it is.
    const auto handler = parse("<area COORDS='0,0,9' href='a.html?X=1&x=%E9+&&b&path=%4' title='&#8364;'>");
    ASSERT_EQ(handler->getHotSpot(1, 1), 1);
    EXPECT_THAT(fieldsOf(*handler), ElementsAre("path=a.html\x1F%4", "x=1\x1Fé+", "b=", "coords=0,0,9", "title=€"));
    EXPECT_EQ(handler->getValue(static_cast<const char*>(nullptr)), nullptr);
}

// An area that is hit has its path, coordinates and title as fields even where the tag lacks them;
// they are then empty. Text inside another value, or a longer name such as data-title, must not
// supply them, and of two attributes with the same name the first counts.
TEST(ImageMapHandler, ReadsAnAttributeOnlyWhereOneBegins) {
    const struct {
        const char* area;
        std::vector<std::string> fields;
    } cases[] = {
        {"<area coords=0,0,9 title='y href=evil.html?xLabel=pwn'",
         {"path=", "coords=0,0,9", "title=y href=evil.html?xLabel=pwn"}},
        {"<area alt='coords=5,5,1' coords=\"0,0,9\" data-title=no", {"path=", "coords=0,0,9", "title="}},
        {"<area title=\"a\"href='b.html?x=1'coords=0,0,9", {"path=b.html", "x=1", "coords=0,0,9", "title=a"}},
        {"\n<area\fcoords = 0,0,9\thref=\n'c.html' /", {"path=c.html", "coords=0,0,9", "title="}},
        {"<area coords=0,0,9 title=first TITLE=second", {"path=", "coords=0,0,9", "title=first"}},
    };
    for (const auto& c : cases) {
        const auto handler = parse(std::string(c.area) + '>');
        ASSERT_EQ(handler->getHotSpot(1, 1), 1) << c.area;
        EXPECT_EQ(fieldsOf(*handler), c.fields) << c.area;
    }
    EXPECT_EQ(parse("coords=0,0,9>")->getHotSpot(1, 1), 0) << "text outside a tag has no attributes";
}

TEST(ImageMapHandler, EndsATagAtTheFirstGreaterThanSignOutsideAQuotedValue) {
    const struct {
        const char* map;
        std::vector<std::string> fields;  ///< Of the area at (1, 1), which is the first; none without one.
    } cases[] = {
        {"<area coords=0,0,9 title='a > b' href=\"x.html?k=>\">",
         {"path=x.html", "k=>", "coords=0,0,9", "title=a > b"}},
        {"<area coords=0,0,9 onclick=\"return a>b\" title='it\"s'>", {"path=", "coords=0,0,9", "title=it\"s"}},
        {"<area alt='>' coords = '0,0,9' title = \">\">", {"path=", "coords=0,0,9", "title=>"}},
        {"<area coords=0,0,9 title='a=' href='>'>", {"path=>", "coords=0,0,9", "title=a="}},
        // Only a quote right after "=" opens a value.
        {"<area coords=0,0,9 title=a>b' href=x.html'>", {"path=", "coords=0,0,9", "title=a"}},
        {"<area coords=0,0,9 title=a'b>c' href=x.html>", {"path=", "coords=0,0,9", "title=a'b"}},
        {"<area coords=0,0,9 x'y='>' title=t>", {"path=", "coords=0,0,9", "title=t"}},
        {"<area coords=0,0,9 title='a'\"b>\" href=x.html>", {"path=", "coords=0,0,9", "title=a"}},
        {"<area coords=0,0,9 ='>' title=t>", {"path=", "coords=0,0,9", "title="}},
        {"<area coords=0,0,9 / 'x>' title=t>", {"path=", "coords=0,0,9", "title="}},
        // A quote that is never closed takes the rest of the map, and its tag never ends.
        {"<area coords=0,0,9 title='to the end>", {}},
        {"<area coords=0,0,9 title='x><area coords=0,0,5,5>", {}},
    };
    // In the case with title=a>b' the value is unquoted, so the tag ends at that sign with the
    // title "a", and the href after it is no longer part of the area.
    for (const auto& c : cases) {
        const auto handler = parse(c.map);
        ASSERT_EQ(handler->getHotSpot(1, 1), c.fields.empty() ? 0 : 1) << c.map;
        EXPECT_EQ(fieldsOf(*handler), c.fields) << c.map;
    }
    // The quoted sign in the map's name must not count as a tag, or the two areas would be 3 and 4
    // instead of 2 and 3.
    const auto handler =
        parse("<map name='>'>\n<area coords=0,0,9 title='>'>\n<area coords='20,0,29,9' title=\"'>'\">");
    EXPECT_EQ(handler->getHotSpot(1, 1), 2);
    ASSERT_EQ(handler->getHotSpot(25, 5), 3);
    EXPECT_STREQ(handler->getValue("title"), "'>'");
}

// 4294967335 is 2^32 + 39, so a 32-bit sum would wrap to 39, a single quote. Values past U+10FFFF,
// zero and surrogates become U+FFFD, while leading zeros do no harm. Named references and those
// without digits or a semicolon stay as text, and reading resumes soon enough to decode the &#65;
// in "&#&#65;".
TEST(ImageMapHandler, DecodesOnlyWholeNumericReferencesWithinUnicode) {
    const struct {
        const char* title;
        const char* decoded;
    } cases[] = {
        {"&#233;&#xE9;&#Xe9;&#00065;", "\u00e9\u00e9\u00e9A"},
        {"&#x10FFFF;&#128;", "\U0010FFFF\u0080"},
        {"x&#4294967335;y", "x\uFFFDy"},
        {"&#1114112;&#x110000;&#0;&#xD800;&#57343;&#x0000000000000041;", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDA"},
        {"Q&#A; answers", "Q&#A; answers"},
        {"&#; &#x; &#xG; &#65 &#65x; &#", "&#; &#x; &#xG; &#65 &#65x; &#"},
        {"&#&#65;&amp;&lt;", "&#A&amp;&lt;"},
    };
    for (const auto& c : cases) {
        const auto handler = parse(std::string("<area coords=0,0,9 title=\"") + c.title + "\">");
        ASSERT_EQ(handler->getHotSpot(1, 1), 1);
        EXPECT_STREQ(handler->getValue("title"), c.decoded) << c.title;
    }
    // References are decoded before the link is split at "&". Otherwise the one after x=1 would
    // start a new parameter.
    const auto handler = parse("<area coords=0,0,9 href='a.html?x=1&#4294967335;y&b=&#39;'>");
    ASSERT_EQ(handler->getHotSpot(1, 1), 1);
    EXPECT_THAT(fieldsOf(*handler), ElementsAre("path=a.html", "x=1\uFFFDy", "b='", "coords=0,0,9", "title="));
}

TEST(ImageMapHandler, PrefersTheLastHitOnlyInALargeMap) {
    // Each extra ">" counts as a tag, which brings the map to exactly 200 or 201. Both areas hold
    // (1, 1), but only the second reaches (8, 8). Up to 200 tags the first hit wins, and above
    // that the last.
    for (const int areas : {200, 201}) {
        const auto handler = parse("<area coords=0,0,5,5><area coords=0,0,9,9>" + std::string(areas - 2, '>'));
        ASSERT_EQ(handler->getHotSpot(8, 8), 2);
        EXPECT_EQ(handler->getHotSpot(1, 1), areas > 200 ? 2 : 1);
    }
}

}  // namespace
}  // namespace plotwerk
