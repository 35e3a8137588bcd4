/*
 * Checks the pieces of an HTML image map: area tags written from coordinates, links joined with
 * query strings, and outlines computed for lines and rings. Outlines are flat lists of x and y.
 * Four numbers describe a rectangle by two corners, longer lists a polygon. An empty list means
 * that there is nothing to click on.
 */
#include "text/format/image_map.h"

#include <gmock/gmock.h>

#include <cmath>

#include "base/alignment.h"
#include "base/numeric.h"

namespace plotwerk {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

std::vector<int> valuesOf(IntArray coor) { return coor.toVector(); }

TEST(ImageMap, WritesRectanglesAndPolygonsAndSkipsTheRest) {
    nqv::ostrstream out;
    // The offset is added and the corners are sorted: x 10 and 5 plus 100 become 105 and 110.
    makeHTMLImageMap(out, std::vector{10, 20, 5, 8}, 100, 200, "a.html", "title='x'");
    makeHTMLImageMap(out, std::vector{0, 0, 0, 0}, 1, 1, "a.html", "");
    makeHTMLImageMap(out, std::vector{1, 2}, 0, 0, "a.html", "");
    // The seventh number has no partner and is dropped; the offset of 10 applies to y.
    makeHTMLImageMap(out, makeImageCoor(std::vector{1, 2, 3, 4, 5, 6, 7}, 0, 10).c_str(), "", "");
    // The cast gives both elements one type, without which the list could not be deduced.
    for (const char* noCoords : {"", static_cast<const char*>(nullptr)}) makeHTMLImageMap(out, noCoords, "a.html", "");
    EXPECT_EQ(out.view(),
              "<area shape=\"rect\" coords=\"105,208,110,220\" title='x' href=\"a.html\" />\n"
              "<area shape=\"poly\" coords=\"1,12,3,14,5,16\" />\n");
}

TEST(ImageMap, JoinsLinksAndQueries) {
    // The joining character is "&" once the address has a "?", and none is added to a query that
    // starts with "&". Inside {queryParam} the "&" becomes byte 0x1E.
    const char* cases[][3] = {{"a.php", "x=1", "a.php?x=1"},  {"a.php?y=2", "x=1", "a.php?y=2&x=1"},
                              {"a.php", "&x=1", "a.php&x=1"}, {"a.php", " ", "a.php"},
                              {nullptr, "x=1", ""},           {"a?{queryParam}#b", "x=1&y=2", "a?x=1\x1Ey=2#b"}};
    for (const auto& [url, query, link] : cases) EXPECT_EQ(urlJoin(url, query), link);

    // The inserted text is not searched again, so its own {default} remains.
    EXPECT_EQ(combineQuery("{default}&z=3", "x={default}"), "x={default}&z=3");
    EXPECT_EQ(combineQuery("", "x=1"), "x=1");
    EXPECT_EQ(replaceString("abc", "", "x"), "abc");
}

TEST(ImageMap, DecodesCharacterReferencesOnce) {
    // "&#38;#39;" yields "&#39;", which is not decoded a second time. A reference without its
    // semicolon stays as it is.
    const char* cases[][2] = {{"A&#233;&#8364;&#128512;B", "Aé€😀B"},
                              {"&#38;#39; &#39", "&#39; &#39"},
                              // Beyond Unicode.
                              {"&#2147483647;&#2147483648;", "\uFFFD\uFFFD"}};
    for (const auto& [encoded, decoded] : cases) {
        std::string text = encoded;
        EXPECT_EQ(decodeNumericCharRefs(text), decoded);
    }
}

TEST(Outline, SurroundsALine) {
    EXPECT_THAT(valuesOf(getLineCoor(0, 0, 0, 10, 5)), ElementsAre(-2, 0, 3, 10));
    EXPECT_THAT(valuesOf(getLineCoor(1, 1, 1, 1, 5)), ElementsAre(-1, -1, 4, 4));
    // The line is 50 long, so half its width, 2.5, gives an offset of 2.5 * 40 / 50 = 2 in x and
    // 1.5 in y. Corners are rounded down: -1.5 becomes -2.
    EXPECT_THAT(valuesOf(getLineCoor(0, 0, 30, 40, 5)), ElementsAre(-2, 1, 2, -2, 32, 38, 28, 41));
    EXPECT_THAT(valuesOf(getLineCoor(0, 0, 30, 40, 0)), IsEmpty());

    Outline line = getLineCoor(0, 0, 10, 0, 2);
    EXPECT_THAT(valuesOf(swapXYCoor(line)), ElementsAre(-1, 0, 1, 10));
}

TEST(Outline, FollowsARingInStepsOfThirtyDegrees) {
    // Radii are divided by the cosine of 15 degrees, 1000 giving 1035, so that the straight sides
    // do not cut into the curve. The list closes at the centre because there is no inner radius.
    EXPECT_THAT(getRingCoor(1000, 200, 0, 0, 0, kPi / 2), ElementsAre(0, -207, 517, -179, 896, -104, 1035, 0, 0, 0));
    EXPECT_THAT(getRingCoor(200, 200, 60, 60, 0, 0.1), ElementsAre(0, -207, 21, -206, 6, -62, 0, -62));
    EXPECT_THAT(getRingCoor(9, 9, 0, 0, 1, 1), IsEmpty());
    // An end before the start wraps round: 2 pi - 1 is about 303 degrees, hence 11 steps, 12 outer
    // points and the centre.
    EXPECT_EQ(getRingCoor(9, 9, 0, 0, 1, 0).size(), 2 * 11 + 4);
    EXPECT_LT(getRingCoor(NAN, 9, 1, 1, 0, INFINITY).size(), 1000);
}

TEST(Alignment, ReflectsOnlyTheKeypadCodes) {
    // Codes 1 to 9 lie as on a keypad; 0 and 10 map to themselves.
    const int horizontal[] = {0, 3, 2, 1, 6, 5, 4, 9, 8, 7, 10};
    const int vertical[] = {0, 7, 8, 9, 4, 5, 6, 1, 2, 3, 10};
    for (int code = 0; code <= 10; ++code) {
        EXPECT_EQ(hReflectAlignment(code), horizontal[code]);
        EXPECT_EQ(vReflectAlignment(code), vertical[code]);
    }
}

}  // namespace
}  // namespace plotwerk
