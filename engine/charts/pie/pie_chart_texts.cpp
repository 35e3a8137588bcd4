// What a pie chart makes from templates: label texts, legend keys and the image map.
#include "base/strings.h"
#include "chart/legend_box.h"
#include "chart/legend_key_position.h"
#include "charts/pie/pie_chart_impl.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {
namespace {

constexpr char kDefaultQuery[] = "sector={sector}&label={label}&value={value}&percent={percent}";

// Remembers the chart and a number instead of a sector, so the text follows whatever data the
// chart holds when it is asked for. The chart must outlive the key.
class SectorLegend final : public LegendText {
public:
    SectorLegend(const PieChartImpl& chart, int sectorNo) : chart_(chart), sectorNo_(sectorNo) {}

    std::string getText(const PreparedTemplate& format) override { return chart_.formatLabel(sectorNo_, format); }

private:
    const PieChartImpl& chart_;
    int sectorNo_;
};

}  // namespace

const char* PieChartImpl::formatLabel(KVParser& parser, int sectorNo) const {
    // A legend key outlives its sector when the data is replaced.
    if (!hasIndex(sectors_, sectorNo)) return "";

    const SectorImpl& sector = *sectors_[sectorNo];
    const Formatter& formatter = *getFormatter();
    while (const char* field = parser.getNextAttr()) {
        const std::string_view name = field;
        // Fields have two names, so that templates written in terms of data sets work for a pie
        // too.
        if (name == "label" || name == "dataSetName") {
            parser.replaceAttr(sector.name());
        } else if (name == "value") {
            parser.replaceNumber(formatter, sector.value());
        } else if (name == "percent") {
            parser.replacePercent(formatter, sector.getPercent());
        } else if (name == "sector" || name == "dataSet") {
            parser.replaceNumber(formatter, sectorNo);
        } else {
            // Other names go on with `kNoDataSet`, since a pie has sectors but no data sets.
            formatCustomAttr(parser, formatter, kNoDataSet, sectorNo, name);
        }
    }
    return parser.getResult(&formatter);
}

std::string PieChartImpl::formatLabel(int sectorNo, const char* format, int flags) const {
    KVParser parser(format, flags);
    // The result becomes a `std::string` before the local parser is destroyed, so callers need not
    // keep a parser alive.
    return formatLabel(parser, sectorNo);
}

std::string PieChartImpl::formatLabel(int sectorNo, const PreparedTemplate& format) const {
    KVParser parser = format.start();
    return formatLabel(parser, sectorNo);
}

void PieChartImpl::addLegendKeys(LegendBox& legend) {
    const DrawArea* const noSymbol = nullptr;
    for (int i = 0; i < countOf(sectors_); ++i) {
        const SectorImpl& sector = *sectors_[i];
        // A skipped sector still uses up its number: if the second of three has no name, the keys
        // get the positions for 0 and 2, not 0 and 1.
        if (!sector.hasValue() || sector.name().empty()) continue;
        legend.addKey(legendKeyPosition(i), std::make_unique<SectorLegend>(*this, i), sector.color(), 0, noSymbol);
    }
}

const char* PieChartImpl::onGetHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    if (sectors_.empty() || isImageMapDisabled(url)) return nullptr;

    // Both templates are prepared once and expanded for each sector. They differ in escaping,
    // because the fields of one end up in a URL and those of the other in HTML attributes.
    const PreparedTemplate link(imageMapLink(url, queryFormat, kDefaultQuery).c_str(), KVParser::kEscapeUrl);
    const PreparedTemplate extra(stripNoneMarks(extraAttr).c_str(), KVParser::kEscapeHtml);
    nqv::ostrstream& map = startImageMap();
    for (int i = 0; i < countOf(sectors_); ++i) {
        SectorImpl& sector = *sectors_[i];
        // Also false for a sector that has not been laid out, whose geometry would give a
        // meaningless area.
        if (!sector.isShown()) continue;
        const std::string href = formatLabel(i, link);
        const std::string attributes = formatLabel(i, extra);
        makeHTMLImageMap(map, sector.getImageCoor(offsetX, offsetY), href, attributes);
        // A visible label becomes a second area with the same link and attributes as its sector.
        if (const char* label = sector.getLabelCoor(offsetX, offsetY)) makeHTMLImageMap(map, label, href, attributes);
    }
    return map.c_str();
}

}  // namespace plotwerk
