/*
 * Checks what a chart viewer on a server writes for the browser, and that its state comes back
 * unchanged. Attributes go in by name, and renderHTML() or partialUpdateChart() writes them as a
 * page or as a script in a comment. The tests then read that output with a real HTML parser or
 * script engine, not by comparing escapes, and hand the state to a second viewer through ":state",
 * as a later request would. Names that begin with a colon hold the id, addresses, map and model;
 * they are not part of the state and cannot be set through it.
 */
#include "viewer/web_chart_viewer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "axis/axis.h"
#include "base/ownership.h"
#include "chart/xy_chart.h"
#include "layers/bar/bar_layer.h"
#include "support/script_reading.h"
#include "support/system.h"
#include "text/format/image_map.h"

namespace plotwerk {
namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// Each test gets a fresh viewer with the id "c", which is why the hidden fields are named
// c_VelkaroViewerState and c_callBackURL.
class WebViewer : public testing::Test {
protected:
    WebViewer() { viewer_->putAttrS(":id", "c"); }

    /// The value of a hidden field, as a browser would post it. Before it reads any tag, the browser's HTML parser
    /// turns each carriage return and each pair of carriage return and line feed into a line feed.
    std::string field(const std::string& name, const char* query = nullptr) {
        // The page goes through a file because its quotes and line breaks would not survive a
        // shell command line. `name` does stand in the command, so it has to be a plain word.
        const std::string page = test::writeScratchFile("page.html", viewer_->renderHTML("page", query, nullptr));
        // The value is written as bytes, so Python neither changes its line breaks nor depends on
        // the encoding of the locale.
        return test::runCommand(
                   "python3 -c \"import html.parser as h, sys\n"
                   "class P(h.HTMLParser):\n"
                   "  def handle_starttag(s, tag, a):\n"
                   "    if ('name', '" +
                   name +
                   "') in a: sys.stdout.buffer.write(dict(a)['value'].encode())\n"
                   "page = open(sys.argv[1], 'rb').read().decode()\n"
                   "P().feed(page.replace('\\r\\n', '\\n').replace('\\r', '\\n'))\" " +
                   page)
            .output;
    }

    /// The state as a form posts it: the browser writes each line break in a value as a carriage return and a line
    /// feed.
    std::string postedState() {
        // The order matters. Pairs go first, because replacing a lone carriage return first would
        // turn each pair into two line breaks.
        const std::string lineFeeds = replaceString(field("c_VelkaroViewerState").c_str(), "\r\n", "\n");
        return replaceString(replaceString(lineFeeds.c_str(), "\r", "\n").c_str(), "\n", "\r\n");
    }

    Owned<WebChartViewer> viewer_{WebChartViewer::create()};
};

// In the state, a number follows one "*" and a text two. Records end at \036, and the record 24
// holds the attributes with other names, separated by \037. An octal escape takes at most three
// digits, so "\03624" is the separator and then 24. Attribute "25" is set but must not appear in
// the state.
TEST_F(WebViewer, WritesThePageFragment) {
    viewer_->putAttrF("4", 0.5);
    viewer_->putAttrF("25", 1);
    viewer_->putAttrF("x_min", 10);
    viewer_->putAttrS(":url", "it's.png");
    viewer_->putAttrS(":map", " <area>");
    viewer_->putAttrS(":model", "{}");
    EXPECT_STREQ(
        viewer_->renderHTML("page", "a=1", "alt=''"),
        "<input type='hidden' id='c_VelkaroViewerState' name='c_VelkaroViewerState' value='4*0.5\03624**x_min*10' />"
        "<input type='hidden' id='c_callBackURL' name='c_callBackURL' value='page?a=1&amp;kvLoopBack=1' />"
        "<script type='text/javascript'>window.c_chartModel={};</script>"
        "<map id='map_c' name='map_c'> <area></map><img id='c' src='it%27s.png' border='0' alt='' usemap='#map_c'>");
    // A leading "?" is dropped, and so is everything from an earlier loop-back pair on. A page
    // that calls itself again and again thus keeps a single pair.
    EXPECT_EQ(field("c_callBackURL", "?a=1&kvLoopBack=1&b=2"), "page?a=1&kvLoopBack=1");
    // At most 255 characters of the query are kept, so 2 of the 257 are cut.
    EXPECT_EQ(field("c_callBackURL", std::string(257, 'q').c_str()), "page?" + std::string(255, 'q') + "&kvLoopBack=1");
    // A key without a value that is also the name of a character reference, right before the loop-back pair.
    EXPECT_EQ(field("c_callBackURL", "a=1&not"), "page?a=1&not&kvLoopBack=1");
}

/// Each attribute of each element of a page, as the browser reads it: "tag name=value".
std::vector<std::string> attributesOf(const std::string& page) {
    const std::string file = test::writeScratchFile("page.html", page);
    const std::string read = test::runCommand(
                                 "python3 -c \"import html.parser as h, sys\n"
                                 "class P(h.HTMLParser):\n"
                                 "  def handle_starttag(s, tag, a):\n"
                                 "    for n, v in a: sys.stdout.buffer.write(f'{tag} {n}={v}\\x1e'.encode())\n"
                                 "page = open(sys.argv[1], 'rb').read().decode()\n"
                                 "P().feed(page.replace('\\r\\n', '\\n').replace('\\r', '\\n'))\" " +
                                 file)
                                 .output;
    std::vector<std::string> attributes;
    // The script writes \x1e after each attribute, the last one too, so each search finds an end.
    // An attribute value may contain line breaks, which therefore cannot serve as the separator.
    for (std::size_t at = 0; at < read.size(); at = read.find('\x1e', at) + 1) {
        attributes.push_back(read.substr(at, read.find('\x1e', at) - at));
    }
    return attributes;
}

TEST_F(WebViewer, TheElementIdReadsBackAsTheSameTextAndAddsNoAttribute) {
    // The first id tries to close the attribute and add another. The second holds text that looks
    // like a reference and must be read back literally, and a carriage return, which a browser
    // would turn into a line feed if it stood there raw.
    for (const std::string id : {"c' onmouseover='alert(1)", "R&amp;D\r's \"x\" <y>", "chart1"}) {
        SCOPED_TRACE(testing::PrintToString(id));
        viewer_->putAttrS(":id", id.c_str());
        viewer_->putAttrS(":map", "<area>");
        const std::string page = viewer_->renderHTML(nullptr, nullptr, nullptr);
        const std::string state = id + "_VelkaroViewerState";
        const std::string callBack = id + "_callBackURL";
        // The list is complete and in order, so an attribute that an id smuggled in would show up
        // as an extra entry.
        EXPECT_THAT(
            attributesOf(page),
            testing::ElementsAre("input type=hidden", "input id=" + state, "input name=" + state, "input value=24**",
                                 "input type=hidden", "input id=" + callBack, "input name=" + callBack,
                                 "input value=?kvLoopBack=1", "map id=map_" + id, "map name=map_" + id, "img id=" + id,
                                 "img src=", "img border=0", "img usemap=#map_" + id));
    }
    // Relies on "chart1" being the last id of the loop. A plain id is written without any escapes.
    EXPECT_THAT(viewer_->renderHTML(nullptr, nullptr, nullptr), HasSubstr("<img id='chart1' src=''"));
}

/// Runs the chart model scripts of a page and of a partial update, each cut where the browser ends it, and writes the
/// globals that they left and the text in each model.
constexpr std::string_view kModelGlobals =
    "const window = {};\n"
    "const imgObj = {};\n"
    "const imgBuffer = {};\n"
    "eval(pageScript);\n"
    "(function () { eval(updateScript); }).call({decodeState() {}, onPartialLoad() {}});\n"
    "writeHexLine(Object.keys(window).join(' '));\n"
    "writeHexLine(window[id + '_chartModel'].t);\n"
    "writeHexLine(window[id + '_pending_chartModel'].t);\n";

TEST_F(WebViewer, TheElementIdNamesTheChartModelAndWritesNoScript) {
    // The ids try to end the string, the script element and the comment around an update, or
    // cannot be written as plain identifiers, such as "1st" and the empty one. The last bytes of
    // the seventh are U+2028, which counts as a line break in scripts, and a "c", written as \x63
    // because a plain one would be read as a further digit of \xA8.
    const std::string ids[] = {"chart1",
                               "c' onmouseover='alert(1)",
                               "x</script><script>alert(1)//",
                               "a\"]=1;alert(1);//",
                               "c-->alert(1)<!--",
                               "1st",
                               "a\\b\n\xE2\x80\xA8\x63",
                               ""};
    for (const std::string& id : ids) {
        SCOPED_TRACE(testing::PrintToString(id));
        viewer_->putAttrS(":id", id.c_str());
        viewer_->putAttrS(":model", "{\"t\":\"v\"}");
        const std::string page = viewer_->renderHTML(nullptr, nullptr, nullptr);
        // 31 is the length of the opening tag, and the 10 further down that of "KV_SCRIPT " with
        // its space.
        const std::size_t pageStart = page.find("<script type='text/javascript'>") + 31;
        // The script is cut at the first closing tag, wherever it comes from, because the browser
        // does the same. An id that wrote one would leave a broken script here.
        const std::string pageScript = page.substr(pageStart, page.find("</script>", pageStart) - pageStart);
        const std::string update = viewer_->partialUpdateChart(nullptr, 0);
        const std::size_t updateStart = update.find("KV_SCRIPT ") + 10;
        const std::string updateScript = update.substr(updateStart, update.find("-->", updateStart) - updateStart);
        // Proves that the comment was not closed early. It also makes it valid to cut the last 10
        // characters off below.
        ASSERT_THAT(updateScript, EndsWith(" KV_SCRIPT"));
        const std::string read = test::runScript(
            std::string(test::kWriteHexLine) + "const id = " + test::scriptTextOf(id) +
            ";\nconst pageScript = " + test::scriptTextOf(pageScript) + ";\nconst updateScript = " +
            test::scriptTextOf(updateScript.substr(0, updateScript.size() - 10)) + ";\n" + std::string(kModelGlobals));
        std::vector<std::string> lines;
        // Each text arrives as a line of hexadecimal digits, so a line break inside an id cannot
        // split it.
        for (std::size_t at = 0; at < read.size(); at = read.find('\n', at) + 1) {
            lines.push_back(test::bytesOfHex(read.substr(at, read.find('\n', at) - at)));
        }
        // The first line names all globals in the order they were made. A third name would mean
        // that an id had run as code.
        EXPECT_THAT(lines, testing::ElementsAre(id + "_chartModel " + id + "_pending_chartModel", "v", "v"));
    }
    viewer_->putAttrS(":id", "chart1");
    // An id that is a valid identifier gets the shorter form with a dot instead of a quoted name
    // in brackets.
    EXPECT_THAT(viewer_->renderHTML(nullptr, nullptr, nullptr), HasSubstr(">window.chart1_chartModel={\"t\":\"v\"};<"));
}

TEST_F(WebViewer, LetsTheBrowserLoadAMapFromItsAddress) {
    // This map is an address, not a list of areas, so the browser has to fetch it. The page stores
    // it under the image's id and starts loading only if the viewer script is already there;
    // otherwise the entry waits.
    viewer_->putAttrS(":map", "map?a='");
    EXPECT_THAT(viewer_->renderHTML(nullptr, nullptr, nullptr),
                EndsWith("[this.id] = 'map?a=%27'; if (window.VelkaroViewer) VelkaroViewer.loadPendingMap();\">"));
    // "24**" is a state without any attributes, and {} stands in for the model that was not set.
    // No image address is written because ":url" is not set either.
    EXPECT_STREQ(viewer_->partialUpdateChart("a\n\"b\"", 7),
                 "<body><!--KV_SCRIPT this.decodeState(\"24**\");"
                 "imgObj.onUpdateCompleted=function() {this._vkr.msgBox(\"a\\n\\\"b\\\"\",7);};"
                 "imgObj.loadImageMap=function() {VelkaroViewer.loadMap(this, 'map?a=%27');};"
                 "this.onPartialLoad(false);window.c_pending_chartModel={}; KV_SCRIPT--></body>");
}

TEST_F(WebViewer, StateSurvivesTheTripThroughTheBrowser) {
    // While this object lives, numbers are formatted with a decimal comma. The state must use a
    // point all the same, or 0.1 would not be read back.
    const test::DecimalCommaLocale locale;
    const Owned<XYChart> chart(XYChart::create(600, 300, kWhite, kTransparent, 0));
    chart->setPlotArea(100, 50, 400, 200, kTransparent, -1, -1, kTransparent, kTransparent);
    chart->xAxis()->setLinearScale(10, 20);
    viewer_->putAttrF("6", 0.1);
    viewer_->putAttrS("note's", "R&D's \"x\"");
    // A null axis is accepted and must not disturb the state.
    viewer_->syncAxisWithViewPort(nullptr, "y", kScaleLinear);
    // No full range is known for x yet. It is worked out from the axis when the page is rendered:
    // 10 to 20 fills a width of 0.1 from the left end, so the full range is 10 to 110.
    viewer_->syncAxisWithViewPort(chart->xAxis(), "x", kScaleLinear);
    chart->layout();
    viewer_->putAttrS(":metrics", chart->getChartMetrics());

    const Owned<WebChartViewer> next(WebChartViewer::create());
    next->putAttrF("stale", 1);
    // A new state replaces all that was set before, so "stale" is gone afterwards.
    next->putAttrS(":state", postedState().c_str());
    EXPECT_EQ(next->getAttrF("6", -1), 0.1);
    EXPECT_STREQ(next->getAttrS("2", ""), "400");
    EXPECT_STREQ(next->getAttrS("note's", ""), "R&D's \"x\"");
    EXPECT_EQ(next->getAttrF("stale", -1), -1);

    next->putAttrF("4", 0.5);
    const Owned<XYChart> scrolled(XYChart::create(600, 300, kWhite, kTransparent, 0));
    next->syncAxisWithViewPort(scrolled->xAxis(), "x", kScaleLinear);
    scrolled->layout();
    // The second chart has no scale of its own. Its minimum comes from the range that travelled
    // with the state: 10 + 0.5 * 100 = 60.
    EXPECT_NEAR(scrolled->xAxis()->getMinValue(), 60, 1e-9);
}

TEST_F(WebViewer, APostedViewPortThatIsNotFiniteLeavesTheAxisAsItWas) {
    const double newYear = 63113904000;
    // The first four are not finite as read, whether written as numbers or as texts, and -1e999
    // becomes infinite only when it is converted. The last two are finite but take the ends of the
    // axis beyond what a double can hold.
    const char* const posted[] = {"4*nan", "6*inf", "7*-1e999", "4**nan\0366**-inf", "4*-1e308\0366*1e308", "6*1e308"};
    for (const char* state : posted) {
        SCOPED_TRACE(testing::PrintToString(state));
        const Owned<WebChartViewer> viewer(WebChartViewer::create());
        viewer->putAttrS(":state", state);
        // The default passed here is 0, so a rejected value reads as finite. Only one that was
        // stored as NaN or infinity fails.
        for (const char* id : {"4", "5", "6", "7"}) EXPECT_TRUE(std::isfinite(viewer->getAttrF(id, 0))) << id;

        const Owned<XYChart> chart(XYChart::create(600, 300, kWhite, kTransparent, 0));
        chart->xAxis()->setDateScale(newYear, newYear + 864000);
        viewer->setFullRange("x", newYear, newYear + 864000);
        viewer->syncAxisWithViewPort(chart->xAxis(), "x", kScaleDate);
        chart->layout();
        EXPECT_EQ(chart->xAxis()->getMinValue(), newYear);
        EXPECT_EQ(chart->xAxis()->getMaxValue(), newYear + 864000);
    }
    viewer_->putAttrF("4", 0.5);
    // The setters refuse such values as the state does. The earlier 0.5 stays, and the range with
    // an infinite end is not stored at all.
    viewer_->putAttrF("4", NAN);
    viewer_->setFullRange("x", 0, HUGE_VAL);
    EXPECT_EQ(viewer_->getAttrF("4", 0), 0.5);
    EXPECT_EQ(viewer_->getAttrF("x_max", -1), -1);
}

TEST_F(WebViewer, DerivesOnlyFiniteFullRanges) {
    const Owned<XYChart> chart(XYChart::create(600, 300, kWhite, kTransparent, 0));
    chart->xAxis()->setLinearScale(10, 20);
    // The posted range has finite ends, but its length of 2e308 overflows. It cannot serve as a
    // full range, so one has to be derived from the axis when the page is rendered.
    viewer_->putAttrS(":state", "6*0\03624**x_max*1e308\037x_min*-1e308");
    viewer_->syncAxisWithViewPort(chart->xAxis(), "x", kScaleLinear);
    chart->layout();
    viewer_->renderHTML(nullptr, nullptr, nullptr);
    EXPECT_EQ(viewer_->getAttrF("x_max", 0), 1e308) << "a view port without width shows no part of any range";

    viewer_->putAttrF("6", 0.5);
    viewer_->renderHTML(nullptr, nullptr, nullptr);
    // The request made before the first rendering is still open and succeeds now. Half the range
    // shows 10 to 20, so it is 20 long and starts at 10.
    EXPECT_EQ(viewer_->getAttrF("x_min", 0), 10);
    EXPECT_EQ(viewer_->getAttrF("x_max", 0), 30);
}

TEST_F(WebViewer, SkipsMalformedAndPrivateRecords) {
    // Skipped are records without a name, without a "*" or with nothing behind it, and those whose
    // name begins with a colon, so a posted form cannot set the image address or the model. Of two
    // records with the same name the first counts, which leaves 4 at 1, not 2.
    viewer_->putAttrS(":state", "*1\036a\036b*\036c**\03623*1\0364*1\0364*2\036:url**evil\03624**:model**evil\03724*");
    EXPECT_EQ(field("c_VelkaroViewerState"), "4*1\03624**");
    EXPECT_EQ(viewer_->getAttrS(":url", nullptr), nullptr);
    EXPECT_EQ(viewer_->getAttrS(":model", nullptr), nullptr);
}

TEST_F(WebViewer, NoTextBreaksOutOfItsPlace) {
    const std::string attack = "'\"--></script><evil>";
    // The same text serves as a name and as a value, since both are written into the page.
    viewer_->putAttrS(":state", (attack + "**" + attack).c_str());
    viewer_->putAttrS(":model", "{\"label\":\"--></script><evil>\"}");
    EXPECT_EQ(field("c_VelkaroViewerState"), "24**" + attack + "**" + attack);
    EXPECT_THAT(viewer_->renderHTML("", "", ""),
                HasSubstr(R"("--\u003e\u003c/script\u003e\u003cevil\u003e"};</script>)"));

    viewer_->putAttrS(":url", attack.c_str());
    viewer_->putAttrS(":map", attack.c_str());
    const std::string update = viewer_->partialUpdateChart(attack.c_str(), 0);
    // sizeof counts the final null, so the search starts at 7, behind the ">" of "<body>" at 5.
    // The next such sign has to be the one that closes the comment; any text that wrote a raw ">"
    // would be found first.
    EXPECT_EQ(update.substr(update.find('>', sizeof "<body>")), "></body>");
}

/// Stand-ins for the browser-side viewer, which run `script` from a partial update and `handler`, the image's onload
/// attribute, as the browser decodes it. They write, one a line, the state, message, map address and image address that
/// the update hands over, the map address that the page leaves for the viewer, and the text in the chart model.
constexpr std::string_view kBrowserSide =
    "if (/[\\0-\\x1d\\x7f\\u2028\\u2029]/.test(script + handler)) {\n"
    "  console.error('holds a raw control or line break');\n"
    "  process.exitCode = 1;\n"
    "}\n"
    "const got = {};\n"
    "const window = {};\n"
    "const imgObj = {_vkr: {msgBox: (message) => { got.message = message; }}};\n"
    "const imgBuffer = {};\n"
    "const VelkaroViewer = {loadMap: (image, map) => { got.map = map; }};\n"
    "(function () { eval(script); }).call({decodeState: (state) => { got.state = state; }, onPartialLoad() {}});\n"
    "imgObj.onUpdateCompleted();\n"
    "imgObj.loadImageMap();\n"
    "(function () { eval(decodeAttribute(handler)); }).call({id: 'c'});\n"
    "[got.state, got.message, got.map, imgBuffer.src, window._vkrPendingMap.c, window.c_pending_chartModel.t]"
    ".forEach(writeHexLine);\n";

/// What the browser-side viewer gets from a partial update and a page, as bytes.
std::vector<std::string> readInBrowser(const std::string& update, const std::string& page) {
    // The null that sizeof counts makes up for the space after the word, so this is the first
    // character of the script. The same trick below accounts for the quote after "onload=".
    const std::size_t start = update.find("KV_SCRIPT ") + sizeof "KV_SCRIPT";
    const std::string script = update.substr(start, update.find(" KV_SCRIPT-->") - start);
    const std::size_t onload = page.find("onload=\"") + sizeof "onload=";
    // Ends at the first raw quote, as the browser's reading of the attribute does. A quote that
    // was not escaped would cut the handler short.
    const std::string handler = page.substr(onload, page.find('"', onload) - onload);
    // The handler is still encoded as an attribute here and is decoded only inside the script. The
    // update stands in a comment and is run as it is.
    const std::string read = test::runScript(std::string(test::kWriteHexLine) + std::string(test::kDecodeAttribute) +
                                             "const script = " + test::scriptTextOf(script) + ";\nconst handler = " +
                                             test::scriptTextOf(handler) + ";\n" + std::string(kBrowserSide));
    // Six lines are expected, in the order in which kBrowserSide writes them. Fewer mean that the
    // script stopped early.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < read.size(); at = read.find('\n', at) + 1) {
        lines.push_back(test::bytesOfHex(read.substr(at, read.find('\n', at) - at)));
    }
    return lines;
}

TEST_F(WebViewer, ScriptTextsReadBackAsTheSameText) {
    const std::vector<std::string> texts = test::scriptBreakingTexts();
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        const std::string address = "m?" + text;
        // The text is used as a value of "note" and as a name with the value "x", since both pass
        // through the same quoting.
        viewer_->putAttrS(":state", ("4*0.5\03624**note**" + text + "\037" + text + "**x").c_str());
        viewer_->putAttrS(":url", address.c_str());
        viewer_->putAttrS(":map", address.c_str());
        // JSON holds no control characters in its strings, and what else would end a string there it writes as escapes.
        std::string modelText = text;
        std::erase_if(modelText, [](unsigned char c) { return c < 0x20 || c == 0x7F || c == '"' || c == '\\'; });
        viewer_->putAttrS(":model", ("{\"t\":\"" + modelText + "\"}").c_str());
        const std::string page = viewer_->renderHTML(nullptr, nullptr, nullptr);
        const std::vector<std::string> lines = readInBrowser(viewer_->partialUpdateChart(text.c_str(), 0), page);
        if (lines.size() != 6) continue;  // The script failed, and said why.
        const Owned<WebChartViewer> next(WebChartViewer::create());
        // The state is taken as the script decoded it, without the changes to line breaks that a
        // posted form makes. HiddenFieldsReadBackAsTheSameText covers the other way.
        next->putAttrS(":state", lines[0].c_str());
        EXPECT_EQ(next->getAttrF("4", 0), 0.5);
        EXPECT_STREQ(next->getAttrS("note", ""), text.c_str());
        EXPECT_STREQ(next->getAttrS(text.c_str(), ""), "x");
        EXPECT_EQ(lines[1], text);
        // Addresses keep their quotes percent-encoded.
        EXPECT_EQ(lines[2], replaceString(address.c_str(), "'", "%27"));
        // The three addresses stand in different quotes. The map of the update has its single
        // quotes encoded, the image address its double ones, and the map in the page's handler
        // both, because it sits in single quotes within a double-quoted attribute.
        EXPECT_EQ(lines[3], replaceString(address.c_str(), "\"", "%22"));
        EXPECT_EQ(lines[4], replaceString(replaceString(address.c_str(), "'", "%27").c_str(), "\"", "%22"));
        EXPECT_EQ(lines[5], modelText);
    }
}

TEST_F(WebViewer, HiddenFieldsReadBackAsTheSameText) {
    for (const std::string& text : test::scriptBreakingTexts()) {
        SCOPED_TRACE(testing::PrintToString(text));
        viewer_->putAttrS(":state", ("4*0.5\03624**note**" + text + "\037" + text + "**x").c_str());
        const Owned<WebChartViewer> next(WebChartViewer::create());
        // This way leads through the HTML parser and the rewriting of line breaks by the form, so
        // a carriage return in a text survives only if the state does not contain it raw.
        next->putAttrS(":state", postedState().c_str());
        EXPECT_STREQ(next->getAttrS("note", ""), text.c_str());
        EXPECT_STREQ(next->getAttrS(text.c_str(), ""), "x");
        const std::string query = "a=" + text;
        // Single quotes are percent-encoded in the address. All other characters come back
        // unchanged.
        EXPECT_EQ(field("c_callBackURL", query.c_str()),
                  "page?" + replaceString(query.c_str(), "'", "%27") + "&kvLoopBack=1");
    }
}

// The byte \032 starts an escape and two hexadecimal digits follow, so the separator \036 is
// written as \032 and "1E". Line breaks are escaped as well, because a form would make all three
// kinds the same. The text that already looks like a row of escapes has to come back as it is, not
// decoded.
TEST_F(WebViewer, RecordsHoldTheirSeparatorsAndEscapes) {
    const std::string texts[] = {
        "x\0364*0.9\0366*0.05", "a\rb\nc\r\nd", "\03724**y**z\037", "\032", "\0321E\0320A\0322a", "a*b**c", "*"};
    viewer_->putAttrS(":url", "u");
    viewer_->putAttrS(":map", "m");
    for (const std::string& text : texts) {
        SCOPED_TRACE(testing::PrintToString(text));
        // Clears the names from the text before. The difficult texts are then set as attributes,
        // not through a state, where their separators would have their usual meaning.
        viewer_->putAttrS(":state", "4*0.5");
        viewer_->putAttrS("note", text.c_str());
        viewer_->putAttrS(text.c_str(), "x");
        viewer_->putAttrS(("30" + text).c_str(), text.c_str());
        const std::string page = viewer_->renderHTML(nullptr, nullptr, nullptr);
        const std::vector<std::string> script = readInBrowser(viewer_->partialUpdateChart("m", 0), page);
        // Both ways back are tried, the posted form and the script. If the script failed, the
        // empty state makes the checks below fail instead of being passed over.
        for (const std::string& posted : {postedState(), script.empty() ? "" : script[0]}) {
            const Owned<WebChartViewer> next(WebChartViewer::create());
            next->putAttrS(":state", posted.c_str());
            EXPECT_EQ(next->getAttrF("4", -1), 0.5);
            // The telling check: the first text contains records for 4 and 6. Nothing sets 6 here,
            // so any value would have come out of that text.
            EXPECT_EQ(next->getAttrF("6", -1), -1);
            EXPECT_STREQ(next->getAttrS("note", ""), text.c_str());
            EXPECT_STREQ(next->getAttrS(text.c_str(), ""), "x");
            EXPECT_STREQ(next->getAttrS(("30" + text).c_str(), ""), text.c_str());
        }
    }
    // An empty state removes all attributes of the loop, so the field below holds only the two set
    // next.
    viewer_->putAttrS(":state", "");
    viewer_->putAttrS("note", "x\0364*0.9\0366*0.05");
    viewer_->putAttrS("plain", "R&D's \"x\" %41 a\\b*c\tz \u00e9");
    EXPECT_EQ(field("c_VelkaroViewerState"),
              "24**note**x\0321E4*0.9\0321E6*0.05\037plain**R&D's \"x\" %41 a\\b*c\tz \u00e9")
        << "a text without separators, line breaks or escape bytes keeps its bytes";
}

// A \032 without two hexadecimal digits behind it is no escape and stays in the text, as before
// the space, before the "z" and in front of the single digit at the end. Numbers keep all their
// digits when they are read as texts.
TEST_F(WebViewer, ReadsStatesWrittenBeforeRecordsHadEscapes) {
    // As an earlier version wrote them, and a form posted them with its line breaks as pairs.
    const struct {
        const char* posted;
        std::vector<std::pair<std::string, std::string>> attributes;
    } cases[] = {
        {"30**zoom in\0364*0.25\0366*0.5\03624**note**R&D's \"x\" <b> a\\b %41 *c** \u00e9 \035\032 tab\there"
         "\037x_max*12345678.900000000373\037x_min*-1.4999999999999999321e-07",
         {{"30", "zoom in"},
          {"4", "0.25"},
          {"6", "0.5"},
          {"note", "R&D's \"x\" <b> a\\b %41 *c** \u00e9 \035\032 tab\there"},
          {"x_max", "12345678.900000000373"},
          {"x_min", "-1.4999999999999999321e-07"}}},
        {"24**k**a\r\nb\r\n\037s**\032z\0321", {{"k", "a\r\nb\r\n"}, {"s", "\032z\0321"}}},
    };
    for (const auto& c : cases) {
        viewer_->putAttrS(":state", c.posted);
        for (const auto& [name, value] : c.attributes) EXPECT_STREQ(viewer_->getAttrS(name.c_str(), ""), value.c_str());
        // A state read in the old form is written in the new one, where no line break stands as
        // itself. The field is searched after decoding, so a carriage return written as a
        // character reference would be found too.
        EXPECT_EQ(field("c_VelkaroViewerState").find('\r'), std::string::npos);
    }
}

TEST_F(WebViewer, NoLabelBreaksOutOfAChartsMap) {
    // The label is used for the axis and for the data set, so it reaches the link and the title of
    // the area.
    const char* const labels[] = {"' evil='\"--></script><evil>"};
    const double values[] = {1};
    const Owned<XYChart> chart(XYChart::create(400, 300, kWhite, kTransparent, 0));
    chart->setPlotArea(50, 20, 300, 240, kTransparent, -1, -1, kTransparent, kTransparent);
    chart->addBarLayer(values, -1, labels[0], 0);
    chart->xAxis()->setLabels(labels);
    chart->makeChart3();
    viewer_->putAttrS(":map", chart->getHTMLImageMap("click", "", "title='{xLabel} {dataSetName}'"));

    const std::string update = viewer_->partialUpdateChart(nullptr, 0);
    // The update carries the map inside its comment, so a label could close not only an attribute
    // but the comment too.
    const std::string map = update.substr(update.find("<area"));
    EXPECT_THAT(map, Not(HasSubstr("evil='")));
    EXPECT_THAT(map, Not(HasSubstr("<evil>")));
    // The first end of a comment after the areas has to be the real one, with nothing but the end
    // of the body behind it.
    EXPECT_EQ(map.substr(map.find("-->")), "--></body>");
}

TEST_F(WebViewer, CompressesAMapForGzip) {
    const std::string map(3000, 'a');
    const MemBlock packed = viewer_->compressMap(map.c_str(), 6);
    const std::string path = test::writeScratchFile("map.gz", {packed.begin(), packed.end()});
    // The gzip tool itself unpacks the block, which checks the header and the checksum as well as
    // the data.
    EXPECT_EQ(test::runCommand("gzip -dc " + path).output, map);
    EXPECT_TRUE(viewer_->compressMap("", 6).empty());
    // Three bytes are fewer than a gzip header needs, so the text is expected back without
    // compression.
    EXPECT_EQ(viewer_->compressMap("abc", 99).size(), 3);
}

}  // namespace
}  // namespace plotwerk
