// A layer's hot spots, as HTML.
#include <algorithm>
#include <array>

#include "base/strings.h"
#include "layers/layer_impl.h"
#include "text/format/image_map.h"
#include "text/format/kv_parser.h"
#include "text/format/outline.h"

namespace plotwerk {
namespace {

/// Left, top, right and bottom.
using HotRect = std::array<int, 4>;
constexpr int kRectSize = 4;

/// A polygon narrower than this is too hard to point at, and gives way to its bounding box.
constexpr int kMinPolygonExtent = 3;

/// The outline as image maps show it: as it is, none, or a rectangle that is kept in `storage`.
IntArray simplified(IntArray outline, HotRect& storage) {
    // Four numbers are already a rectangle, and fewer hold no polygon, so neither needs
    // simplifying.
    if (outline.size() <= kRectSize) return outline;
    const Rect bounds = outlineBounds(outline);
    if (bounds.right == 0 && bounds.bottom == 0) return {};

    const int left = std::max(bounds.left, 0);
    const int top = std::max(bounds.top, 0);
    // The extent is that of the part right of and below 0, in 64 bits so that far-off coordinates
    // cannot overflow. Bounds of 10 to 200 by 50 to 51 are only 1 high and become the rectangle
    // {10, 50, 200, 51}.
    if (std::min(int64_t{bounds.right} - left, int64_t{bounds.bottom} - top) >= kMinPolygonExtent) return outline;
    storage = {left, top, bounds.right, bounds.bottom};
    // The result points into `storage`, which the caller must keep alive for as long as it uses
    // the outline.
    return storage;
}

}  // namespace

/// Writes the areas of one image map into the layer's buffer.
class LayerImpl::ImageMapWriter {
public:
    // One text that depends on the data set is enough to require separate areas. `lastRects_` has
    // a slot even in a layer without data sets, because areas for all sets together use the first
    // one.
    ImageMapWriter(LayerImpl& layer, const std::string& link, const std::string& attributes, Point offset)
        : layer_(layer),
          perDataSet_(layer.isDependOnDataSet(link.c_str()) || layer.isDependOnDataSet(attributes.c_str())),
          link_(link.c_str(), KVParser::kEscapeUrl),
          attributes_(attributes.c_str(), KVParser::kEscapeHtml),
          offset_(offset),
          lastRects_(std::max(layer.getDataSetCount(), 1)) {}

    /// A browser takes the first area under the pointer, so the items that are painted last come first.
    void write() {
        // Items are taken from last to first, or from first to last when the x axis is reversed.
        const bool firstItemFirst = layer_.isXAxisReversed();
        int itemCount = 0;
        for (const auto& set : layer_.dataSets_) itemCount = std::max(itemCount, set->values().size());

        for (int i = 0; i < itemCount; ++i) {
            const int item = firstItemFirst ? i : itemCount - 1 - i;
            // When the texts are the same for all data sets, one area per item covers them
            // together.
            perDataSet_ ? writeValuesOf(item) : writeArea(kAllDataSets, item);
        }
    }

private:
    void writeValuesOf(int item) {
        // Only the span of sets that store something at this item is visited, which spares a layer
        // with many sparse sets from trying each of them for each item.
        const IndexRange sets = layer_.dataSetsAt(item);
        // The layer decides which set goes first: for the range {2, 5} the order is 4, 3, 2 or
        // else 2, 3, 4.
        const bool lastSetFirst = layer_.reverseImageMapOrder();
        for (int i = 0; i < sets.end - sets.begin; ++i)
            writeArea(lastSetFirst ? sets.end - 1 - i : sets.begin + i, item);
    }

    void writeArea(int dataSet, int item) {
        // Data sets may differ in length, so an item that exists in one can lie past the end of
        // another.
        if (!layer_.hasPoint(dataSet, item)) return;
        HotRect storage;
        const IntArray outline = simplified(layer_.getImageMap(dataSet, item), storage);
        if (outline.empty()) return;

        if (outline.size() == kRectSize) {
            // `kAllDataSets` is negative and shares the first slot. The two uses do not mix, as
            // one writer works either per data set or for all together.
            HotRect& last = lastRects_[std::max(dataSet, 0)];
            // The earlier area would take the pointer anyway. After {10, 10, 40, 40}, a rectangle
            // {12, 12, 30, 30} of the same set is left out. Only the last rectangle written is
            // compared, and polygons are not.
            if (layer_.isAinB(outline, last)) return;
            std::copy(outline.begin(), outline.end(), last.begin());
        }

        const DataPoint point{dataSet, item, layer_.getDataValue(dataSet, item)};
        // The templates are filled in only now, so areas that were left out above cost no
        // formatting.
        const std::string link = layer_.formatTemplate(link_, point);
        const std::string attributes = layer_.formatTemplate(attributes_, point);
        makeHTMLImageMap(layer_.imageMapText_, outline, offset_.x, offset_.y, link, attributes);
    }

    LayerImpl& layer_;
    const bool perDataSet_;  ///< Whether the texts differ between the data sets at one item.
    const PreparedTemplate link_;
    const PreparedTemplate attributes_;
    const Point offset_;
    std::vector<HotRect> lastRects_;  ///< For each data set.
};

void LayerImpl::setHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr) {
    imageMapTemplates_ = {orEmpty(url), orEmpty(queryFormat), orEmpty(extraAttr)};
}

const char* LayerImpl::getDefaultQueryString() const {
    return combineMethod_ == kPercentage
               ? "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}&percent={percent}"
               : "x={x}&xLabel={xLabel}&dataSet={dataSet}&dataSetName={dataSetName}&value={value}";
}

const char* LayerImpl::getHTMLImageMap(const char* url, const char* queryFormat, const char* extraAttr, int offsetX,
                                       int offsetY) {
    // The layer's own templates come first and the caller's second, for the link, the query and
    // the attributes alike.
    const std::string target = combineQuery(imageMapTemplates_.url.c_str(), url);
    // This returns before the buffer is cleared, so a text handed out earlier survives a disabled
    // map.
    if (isImageMapDisabled(target.c_str())) return nullptr;
    const std::string givenQuery = combineQuery(imageMapTemplates_.query.c_str(), queryFormat);
    const std::string attributes = combineQuery(imageMapTemplates_.extraAttr.c_str(), extraAttr);
    const std::string link = imageMapLink(target.c_str(), givenQuery.c_str(), getDefaultQueryString());

    // The writer appends to the buffer, so the areas of an earlier call have to go first.
    imageMapText_.clear();
    ImageMapWriter(*this, link, stripNoneMarks(attributes.c_str()), {offsetX, offsetY}).write();
    return imageMapText_.c_str();
}

const char* LayerImpl::getImageCoor(int dataSet, int item, int offsetX, int offsetY) {
    // The buffer is shared with `getHTMLImageMap`. It is cleared before the test, so even a call
    // that returns null ends the life of an earlier text.
    imageMapText_.clear();
    if (!hasPoint(dataSet, item)) return nullptr;
    HotRect storage;
    const IntArray outline = simplified(getImageMap(dataSet, item), storage);
    return makeImageCoor(imageMapText_, outline, offsetX, offsetY) ? imageMapText_.c_str() : nullptr;
}

// A negative index stands for all data sets and is bounded by the longest. An unknown set has a
// count of 0, which no item passes.
bool LayerImpl::hasPoint(int index, int item) const {
    const int itemCount = index < 0 ? dataLength_ : hasDataSet(index) ? dataSet(index).values().size() : 0;
    return item >= 0 && item < itemCount;
}

// A rectangle lies inside another exactly when cutting it to that other leaves it unchanged, so
// equal ones count as inside. Polygons are judged by their bounds.
bool LayerImpl::isAinB(IntArray a, IntArray b) const {
    const Rect inner = outlineBounds(a);
    return inner.intersected(outlineBounds(b)) == inner;
}

}  // namespace plotwerk
