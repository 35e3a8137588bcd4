// A layer's part of the JSON chart model.
#include <algorithm>
#include <cmath>

#include "chart/xy_chart.h"
#include "layers/layer_impl.h"
#include "text/format/json_builder.h"

namespace plotwerk {
namespace {

/// Keeps at most three items for each pixel column: the one nearest its centre and, on a side where the next column is
/// empty, the outermost one. A viewer that looks for the item nearest to a pixel finds among these what it would find
/// among all.
class ColumnSampler {
public:
    ColumnSampler(int firstPixel, int length) : firstPixel_(firstPixel), columns_(length + 1) {}

    void add(int item, double coordinate) {
        const double pixel = nqv::round(coordinate);
        if (!(pixel >= firstPixel_ && pixel < firstPixel_ + countOf(columns_))) return;
        const int index = truncToInt(pixel) - firstPixel_;
        const Sample sample{item, coordinate - pixel};

        Column& column = columns_[index];
        if (column.middle.item != kFree) return column.add(sample);
        column.middle = sample;
        if (index > 0) columns_[index - 1].right.item = kNotNeeded;
        if (index + 1 < countOf(columns_)) columns_[index + 1].left.item = kNotNeeded;
    }

    /// In ascending order.
    std::vector<int> items() const {
        std::vector<int> items;
        for (const Column& column : columns_) {
            for (const int item : {column.left.item, column.middle.item, column.right.item}) {
                if (item >= 0) items.push_back(item);
            }
        }
        std::sort(items.begin(), items.end());
        return items;
    }

private:
    static constexpr int kFree = -1;
    static constexpr int kNotNeeded = -2;

    struct Sample {
        int item = kFree;
        double offset = 0;  ///< From the centre of the column.
    };

    struct Column {
        Sample left;
        Sample middle;
        Sample right;

        Sample& sideOf(const Sample& sample) { return sample.offset <= 0 ? left : right; }

        void add(const Sample& sample) {
            if (sample.offset == middle.offset) return;
            if (std::abs(sample.offset) < std::abs(middle.offset)) {
                if (Sample& side = sideOf(middle); side.item == kFree) side = middle;
                middle = sample;
                return;
            }
            Sample& side = sideOf(sample);
            if (side.item == kFree || (side.item >= 0 && std::abs(sample.offset) > std::abs(side.offset)))
                side = sample;
        }
    };

    int firstPixel_;
    std::vector<Column> columns_;
};

}  // namespace

/// Nothing when the items are few enough to be written in full.
std::optional<std::vector<int>> LayerImpl::selectModelItems() const {
    const PlotArea& plot = *chart_->getPlotArea();
    const int firstPixel = frame_.swapXY ? plot.getTopY() : plot.getLeftX();
    const int length = frame_.swapXY ? plot.getHeight() : plot.getWidth();
    const int itemCount = xValues_.hasList() ? xValues_.list().size() : dataLength_;
    if (length <= 0 || int64_t{3} * length >= int64_t{2} * itemCount) return std::nullopt;

    ColumnSampler sampler(firstPixel, length);
    for (int item = 0; item < itemCount; ++item) sampler.add(item, getSweepXCoor(item));
    return sampler.items();
}

void LayerImpl::JSONize(JSONBuilder& json) {
    const std::optional<std::vector<int>> selection = selectModelItems();
    json.startObj().av("id", layerId_);
    if (selection) {
        json.attr("xValues").startArray();
        for (const int item : *selection) json.val(getXValue(item));
        json.endArray();
    } else if (xValues_.hasList()) {
        json.av("xValues", xValues_.list());
    } else if (xValues_.hasRange()) {
        json.av("minX", xValues_.rangeFirst()).av("maxX", xValues_.rangeLast()).av("dss", dataLength_);
    }

    json.attr("dataSets").startArray();
    for (const auto& set : dataSets_) set->JSONize(json, selection ? IntArray(*selection) : IntArray());
    json.endArray().av("dcm", combineMethod_).endObj();
}

}  // namespace plotwerk
