// What a polar layer makes from templates, and its hot spots.
#include "base/strings.h"
#include "charts/polar/polar_chart.h"
#include "charts/polar/polar_layer_impl.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"

namespace plotwerk {

// ---- Templates ----

std::string PolarLayerImpl::formatText(const char* format, int flags, int item) const {
    return formatText(PreparedTemplate(format, flags), item);
}

std::string PolarLayerImpl::formatText(const PreparedTemplate& format, int item) const {
    return expandTemplate(format, *chart_->getFormatter(),
                          [&](KVParser& parser, std::string_view name) { formatAttr(parser, item, name); });
}

void PolarLayerImpl::formatAttr(KVParser& parser, int item, std::string_view name) const {
    const Formatter& formatter = *chart_->getFormatter();
    // Tested before the item number, so {value3} gives the radial value of item 3 for every point
    // and in the legend as well. Plain {value} with item -1 finds no item and yields `kNoValue`.
    if (name.starts_with("value")) {
        // "value-1" names an item that does not exist, although its index reads like the mark for none.
        const int index = getAttrIndex(name, "value");
        const bool ownItem = index == kAttrWithoutIndex && !name.starts_with("value-");
        return parser.replaceNumber(formatter, radiusAt(ownItem ? item : index));
    }
    if (name == "dataSetName" || name == "name") return parser.replaceAttr(name_);

    // For the whole layer these names are not replaced here but go on to the chart below, like any
    // name this method does not know.
    if (item >= 0) {
        if (name == "radius") return parser.replaceNumber(formatter, radiusAt(item));
        if (name == "x" || name == "angle") return parser.replaceNumber(formatter, angleAt(item));
        if (name == "dataItem" || name == "i") return parser.replaceNumber(formatter, item);
        // Without a symbol scale, or beyond its end, {z} is 0 rather than a missing value.
        if (name == "z") return parser.replaceNumber(formatter, DoubleArray(symbolScale_).valueOr(item, 0));
        if (name == "xLabel" || name == "label") {
            return parser.replaceAttr(chart_->angularAxis()->getFormattedLabel(angleAt(item)));
        }
    }
    chart_->formatCustomAttr(parser, formatter, index_, item, name);
}

// ---- Image maps ----

void PolarLayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMap_.url = orEmpty(url);
    imageMap_.queryFormat = orEmpty(queryFormat);
    imageMap_.extraAttr = orEmpty(extraAttr);
}

Outline PolarLayerImpl::hotSpot(int item) const {
    if (!hasPoint(item)) return {};
    const Size size = symbolSize(item).value_or(Size{imageMap_.width, imageMap_.width});
    const Point point = pixelOf(radiusAt(item), angleAt(item));
    // A symbol scaled to 0 is not painted, so its hot spot stays at the point itself, without the
    // symbol offset, and takes the image map width below.
    const Point center = size.width != 0 && size.height != 0 ? symbolCenter(point) : point;

    const int64_t width = size.width != 0 ? size.width : imageMap_.width;
    const int64_t height = size.height != 0 ? size.height : imageMap_.width;
    // Rounding the right half up keeps odd sizes exact: a width of 7 around x = 100 runs from 97
    // to 104. The 64-bit sizes keep the sums from overflowing before they are clamped.
    return {clampToInt(center.x - width / 2), clampToInt(center.y - height / 2), clampToInt(center.x + (width + 1) / 2),
            clampToInt(center.y + (height + 1) / 2)};
}

const char* PolarLayerImpl::getImageCoor(int dataItem, int offsetX, int offsetY) {
    // The buffer is shared with getHTMLImageMap, so either call overwrites the text the other
    // returned. An item number out of range is treated like a missing point, since it has no
    // radial value.
    imageMapText_.clear();
    return makeImageCoor(imageMapText_, hotSpot(dataItem), offsetX, offsetY) ? imageMapText_.c_str() : nullptr;
}

const char* PolarLayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr,
                                            int offsetX, int offsetY) {
    const std::string target = combineQuery(imageMap_.url.c_str(), url);
    // Leaves before the buffer is cleared, so a disabled link does not touch an earlier result.
    if (isImageMapDisabled(target.c_str())) return nullptr;
    const std::string query = combineQuery(imageMap_.queryFormat.c_str(), queryFormat);
    const std::string link = imageMapLink(target.c_str(), query.c_str(), getDefaultQueryString());
    const std::string attributes = stripNoneMarks(combineQuery(imageMap_.extraAttr.c_str(), extraAttr).c_str());
    // Both templates are parsed once, ahead of the loop, and expanded for each point. They stay
    // separate because values need URL escaping in the link but HTML escaping in the attributes.
    const PreparedTemplate linkTemplate(link.c_str(), KVParser::kEscapeUrl);
    const PreparedTemplate attributesTemplate(attributes.c_str(), KVParser::kEscapeHtml);

    imageMapText_.clear();
    for (int item = 0; item < countOf(radii_); ++item) {
        // Missing points get no area. If all are missing, the result is still a string and not
        // null, which is kept for disabled links.
        if (!hasPoint(item)) continue;
        makeHTMLImageMap(imageMapText_, hotSpot(item), offsetX, offsetY, formatText(linkTemplate, item),
                         formatText(attributesTemplate, item));
    }
    return imageMapText_.c_str();
}

}  // namespace plotwerk
