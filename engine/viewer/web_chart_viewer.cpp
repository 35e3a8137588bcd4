#include "viewer/web_chart_viewer.h"

#include <algorithm>
#include <vector>

#include "base/compression.h"
#include "base/stream.h"
#include "base/strings.h"
#include "text/format/escaping.h"
#include "viewer/chart_metrics.h"
#include "viewer/view_range.h"
#include "viewer/viewer_state.h"

namespace plotwerk {
namespace {

// Hidden fields stand in single-quoted attributes, where the HTML parser reads a raw carriage return as a line feed.
constexpr CharEscape kStateInField[] = {{'&', "&amp;"}, {'\'', "&#39;"}, {'\r', "&#13;"}};
constexpr CharEscape kLinkInAttribute[] = {{'\'', "%27"}};
// The call-back address comes from the request, whose query may hold what reads as a character reference.
constexpr CharEscape kCallBackInField[] = {{'\'', "%27"}, {'&', "&amp;"}, {'\r', "&#13;"}};
// The element id stands in single-quoted attributes, and the browser reads it back as the same text.
constexpr CharEscape kIdInAttribute[] = {{'&', "&amp;"}, {'\'', "&#39;"}, {'\r', "&#13;"}};

// Addresses in script strings keep their quotes percent-encoded, as links have them. A partial update stands in an
// HTML comment, so no ">" may reach its scripts from outside.
constexpr CharEscape kMapInAttribute[] = {{'"', "%22"}, {'\'', "%27"}, {'\\', "\\x5c"}};
constexpr CharEscape kStateInScript[] = {{'\\', "\\x5c"}, {'"', "\\x22"}, {'>', "\\x3e"}};
constexpr CharEscape kMapInScript[] = {{'\'', "%27"}, {'>', "\\x3e"}, {'\\', "\\x5c"}};
constexpr CharEscape kUrlInScript[] = {{'"', "%22"}, {'>', "\\x3e"}, {'\\', "\\x5c"}};
constexpr CharEscape kMessageInScript[] = {{'\r', "\\r"}, {'\n', "\\n"}, {'"', "\\\""}, {'\\', "\\\\"}, {'>', "\\x3e"}};
// A name in a script string may end neither the script element of a page nor the comment of a partial update.
constexpr CharEscape kNameInScript[] = {{'\\', "\\x5c"}, {'"', "\\x22"}, {'<', "\\x3c"}, {'>', "\\x3e"}};

std::string stateInField(std::string_view text) { return escapeCharacters(text, kStateInField); }

std::string stateInScript(std::string_view text) { return escapeInScriptString(text, kStateInScript); }

/// Whether `name` can follow "window." in a script as it is.
bool isScriptName(std::string_view name) {
    const auto isNameCharacter = [](char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_' || c == '$'; };
    return !name.empty() && !isAsciiDigit(name.front()) && std::ranges::all_of(name, isNameCharacter);
}

/// The script expression for the global that the browser-side viewer reads under the element's id: a property name
/// where the id makes one, else a string, so that no id can write script of its own.
std::string globalOfElement(std::string_view id, std::string_view ending) {
    const std::string name = std::string(id).append(ending);
    return isScriptName(name) ? "window." + name : "window[\"" + escapeInScriptString(name, kNameInScript) + "\"]";
}

/// The map is either a run of area elements, or the address from which the browser loads them.
bool isMapAddress(std::string_view map) {
    const std::size_t first = map.find_first_not_of(" \t");
    return first != std::string_view::npos && map[first] != '<';
}

/// The page's address, marked as a call from the viewer.
std::string callBackAddress(std::string_view url, std::string_view query) {
    constexpr std::string_view kLoopBack = "kvLoopBack";
    constexpr std::size_t kLongestQuery = 256;

    std::string address(url);
    if (!query.starts_with('?')) address += '?';
    if (const std::size_t earlier = query.find(kLoopBack); earlier != std::string_view::npos) {
        address += query.substr(0, earlier);
    } else if (!query.empty()) {
        address.append(query.size() > kLongestQuery ? query.substr(0, kLongestQuery - 1) : query).append("&");
    }
    return address.append(kLoopBack).append("=1");
}

class WebChartViewerImpl final : public WebChartViewer {
public:
    double getAttrF(const char* name, double defaultValue) override {
        return state_.number(orEmpty(name), defaultValue);
    }
    const char* getAttrS(const char* name, const char* defaultValue) override {
        return state_.text(orEmpty(name), defaultValue);
    }
    void putAttrF(const char* name, double value) override {
        if (!isNullOrEmpty(name)) state_.setNumber(name, value);
    }
    void putAttrS(const char* name, const char* value) override;

    void setFullRange(const char* id, double minValue, double maxValue) override {
        if (!FullRange{minValue, maxValue}.isFinite()) return;
        state_.setNumber(minNameOf(id), minValue);
        state_.setNumber(maxNameOf(id), maxValue);
    }
    double getValueAtViewPort(const char* id, double ratio, bool isLogScale) override {
        return fullRange(id).valueAt(ratio, isLogScale);
    }
    double getViewPortAtValue(const char* id, double value, bool isLogScale) override {
        return fullRange(id).fractionOf(value, isLogScale);
    }
    void syncAxisWithViewPort(Axis* axis, const char* id, int scaleType) override;

    const char* renderHTML(const char* url, const char* query, const char* extraAttrs) override;
    const char* partialUpdateChart(const char* message, int timeout) override;
    MemBlock compressMap(const char* map, int level) override;

private:
    std::string_view attribute(std::string_view name) { return state_.text(name, ""); }
    FullRange fullRange(const char* id) const {
        return {state_.number(minNameOf(id), 0), state_.number(maxNameOf(id), 0)};
    }
    ViewPort viewPort() const {
        return {{state_.number("4", 0), state_.number("6", 1)}, {state_.number("5", 0), state_.number("7", 1)}};
    }

    void readMetrics(std::string_view metrics);
    void commitPendingAxes();
    void writeHiddenField(std::string_view nameEnding, std::string_view value);
    void writeImage(std::string_view extraAttrs);
    void writeMessageBox(std::string_view message, int timeout);

    ViewerState state_;
    std::vector<PendingSyncAxis> pendingAxes_;
    nqv::ostrstream out_;
    std::string compressedMap_;
};

void WebChartViewerImpl::putAttrS(const char* name, const char* value) {
    const std::string key = orEmpty(name);
    if (key.empty()) return;
    state_.setText(key, orEmpty(value));
    if (key == ":metrics") readMetrics(attribute(key));
    if (key == ":state") state_.decode(attribute(key));
}

void WebChartViewerImpl::readMetrics(std::string_view metrics) {
    if (metrics.empty()) metrics = "vl=0&vt=0&vw=0&vh=0";
    if (metrics.ends_with('=')) metrics.remove_suffix(1);  // A last pair without a value is no pair.

    // The plot area's attributes are named by the numbers of their metrics.
    readChartMetrics(metrics, [this](Metric metric, int value) {
        if (metric <= Metric::kPlotHeight) state_.setNumber(std::to_string(static_cast<int>(metric)), value);
    });
}

void WebChartViewerImpl::syncAxisWithViewPort(Axis* axis, const char* id, int scaleType) {
    if (!axis) return;
    if (const FullRange range = fullRange(id); range.isSet()) {
        showViewPort(*axis, viewPort(), range, scaleType);
    } else {
        pendingAxes_.push_back({axis, orEmpty(id)});
    }
}

void WebChartViewerImpl::commitPendingAxes() {
    for (const auto& [axis, id] : pendingAxes_) {
        if (fullRange(id.c_str()).isSet()) continue;
        const FullRange range = fullRangeAround(*axis, viewPort());
        setFullRange(id.c_str(), range.min, range.max);
    }
}

const char* WebChartViewerImpl::renderHTML(const char* url, const char* query, const char* extraAttrs) {
    commitPendingAxes();
    out_.clear();
    writeHiddenField("_VelkaroViewerState", state_.encode(stateInField));
    writeHiddenField("_callBackURL", escapeCharacters(callBackAddress(orEmpty(url), orEmpty(query)), kCallBackInField));

    const std::string_view id = attribute(":id");
    if (const std::string_view model = attribute(":model"); !model.empty()) {
        out_ << "<script type='text/javascript'>" << globalOfElement(id, "_chartModel") << '='
             << escapeJsonForScript(model) << ";</script>";
    }
    if (const std::string_view map = attribute(":map"); !map.empty()) {
        const std::string mapId = escapeCharacters(id, kIdInAttribute);
        out_ << "<map id='map_" << mapId << "' name='map_" << mapId << "'>" << (isMapAddress(map) ? "" : map)
             << "</map>";
    }
    writeImage(orEmpty(extraAttrs));
    return out_.c_str();
}

void WebChartViewerImpl::writeHiddenField(std::string_view nameEnding, std::string_view value) {
    const std::string name = escapeCharacters(attribute(":id"), kIdInAttribute).append(nameEnding);
    out_ << "<input type='hidden' id='" << name << "' name='" << name << "' value='" << value << "' />";
}

void WebChartViewerImpl::writeImage(std::string_view extraAttrs) {
    const std::string id = escapeCharacters(attribute(":id"), kIdInAttribute);
    const std::string_view map = attribute(":map");
    out_ << "<img id='" << id << "' src='" << escapeCharacters(attribute(":url"), kLinkInAttribute) << "' border='0'";
    if (!extraAttrs.empty()) out_ << ' ' << extraAttrs;
    if (!map.empty()) out_ << " usemap='#map_" << id << "'";
    if (isMapAddress(map)) {
        out_ << " onload=\"if (!window._vkrPendingMap) window._vkrPendingMap = {}; window._vkrPendingMap[this.id] = '"
             << escapeInScriptString(map, kMapInAttribute)
             << "'; if (window.VelkaroViewer) VelkaroViewer.loadPendingMap();\"";
    }
    out_ << '>';
}

const char* WebChartViewerImpl::partialUpdateChart(const char* message, int timeout) {
    out_.clear();
    out_ << "<body><!--KV_SCRIPT this.decodeState(\"" << state_.encode(stateInScript) << "\");";
    if (!isNullOrEmpty(message)) writeMessageBox(message, timeout);

    const std::string_view map = attribute(":map");
    if (isMapAddress(map)) {
        out_ << "imgObj.loadImageMap=function() {VelkaroViewer.loadMap(this, '"
             << escapeInScriptString(map, kMapInScript) << "');};";
    }
    if (const std::string_view url = attribute(":url"); !url.empty()) {
        out_ << "imgBuffer.src=\"" << escapeInScriptString(url, kUrlInScript) << "\";";
    } else {
        out_ << "this.onPartialLoad(false);";
    }
    out_ << globalOfElement(attribute(":id"), "_pending_chartModel") << '='
         << escapeJsonForScript(state_.text(":model", "{}")) << "; KV_SCRIPT-->";

    if (!map.empty() && !isMapAddress(map)) out_ << "<!--KV_MAP " << map << " KV_MAP-->";
    out_ << "</body>";
    return out_.c_str();
}

void WebChartViewerImpl::writeMessageBox(std::string_view message, int timeout) {
    out_ << "imgObj.onUpdateCompleted=function() {this._vkr.msgBox(\""
         << escapeInScriptString(message, kMessageInScript) << "\"," << timeout << ");};";
}

MemBlock WebChartViewerImpl::compressMap(const char* map, int level) {
    if (isNullOrEmpty(map)) return {};
    compressedMap_ = nqv::gzipCompress(map, level);
    const std::string_view result = compressedMap_.empty() ? std::string_view(map) : compressedMap_;
    return {result.data(), countOf(result)};
}

}  // namespace

WebChartViewer* WebChartViewer::create() { return new WebChartViewerImpl; }

}  // namespace plotwerk
