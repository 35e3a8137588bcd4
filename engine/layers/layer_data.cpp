// A layer's data: its sets and groups, their sums, and the ranges that the axes must cover.
#include <algorithm>
#include <cmath>

#include "base/strings.h"
#include "chart/xy_chart.h"
#include "layers/layer_impl.h"

namespace plotwerk {

// Without a group there is nothing to own the set, so an unnamed one is begun first. The set's
// index is the count before it is added, and its group is the latest one.
DataSetImpl* LayerImpl::addDataSet(DoubleArray data, int color, const char* name) {
    if (groups_.empty()) addDataGroup("");
    dataSets_.push_back(std::make_unique<DataSetImpl>(*this, getDataSetCount(), dataGroupCount() - 1));
    // The range is half-open: a group begun after three sets holds {3, 3}, and its first set turns
    // that into {3, 4}.
    groups_.back().dataSets.end = getDataSetCount();

    DataSetImpl& set = *dataSets_.back();
    set.setData(data);
    set.style().dataColor = color;
    set.setDataName(name);
    dataLength_ = std::max(dataLength_, set.values().size());
    return &set;
}

// The set is first added without values, then gets a view of the whole window in which one item is
// marked as stored.
DataSetImpl* LayerImpl::addSparseDataSet(DoubleArray data, int item, int color, const char* name) {
    DataSetImpl* set = addDataSet({}, color, name);
    const DoubleArray window = chart_->filterData(data);
    if (window.empty()) return set;

    // `item` counts from the start of `data`, the set from the start of the window: item 12 in a
    // window that begins at 10 becomes 2. The subtraction needs the window to point into the same
    // array as `data`.
    const int index = hasIndex(data, item) ? item - static_cast<int>(window.data - data.data) : -1;
    set->setValues(DataValues(window, {index, index + 1}));
    // The full window counts, although one value is stored, so that items keep their places along
    // the x axis.
    dataLength_ = std::max(dataLength_, window.size());
    return set;
}

void LayerImpl::addDataGroup(const char* name) {
    groups_.push_back({orEmpty(name), {getDataSetCount(), getDataSetCount()}});
}

// The same trimming as for the data sets keeps the x values and the y values of an item at one
// index.
void LayerImpl::setXData(DoubleArray xData) { xValues_.setList(chart_->filterData(xData)); }

void LayerImpl::setUseYAxis2(bool useSecond) { yAxis_ = useSecond ? chart_->yAxis2() : chart_->yAxis(); }

const Axis* LayerImpl::yAxisOr(const Axis* axis) const { return axis ? axis : yAxis_ ? yAxis_ : chart_->yAxis(); }

// ---- Sums ----

IndexRange LayerImpl::dataSetsOfGroup(int group) const {
    if (group == kAllDataSets) return {0, getDataSetCount()};
    return hasIndex(groups_, group) ? groups_[group].dataSets : IndexRange{};
}

// The index is built at the first call and then kept. An empty one means that nothing narrows the
// choice, and all sets are returned.
IndexRange LayerImpl::dataSetsAt(int item) const {
    if (!dataSetsByItem_) dataSetsByItem_ = indexDataSetsByItem();
    if (dataSetsByItem_->empty()) return {0, getDataSetCount()};
    return hasIndex(*dataSetsByItem_, item) ? (*dataSetsByItem_)[item] : IndexRange{};
}

// Gives the span from the first to the last data set that stores an item. If sparse sets 0 and 2
// store item 5, and set 1 stores item 7, then item 5 has {0, 3} and item 7 has {1, 2}. A span may
// thus include sets without a value there.
std::vector<IndexRange> LayerImpl::indexDataSetsByItem() const {
    std::vector<IndexRange> index;
    if (std::none_of(dataSets_.begin(), dataSets_.end(), [](const auto& set) { return set->values().isSparse(); })) {
        return index;
    }
    for (const auto& set : dataSets_) {
        const IndexRange items = set->values().storedItems();
        // Without the check, a set that ends earlier would cut off entries made for the sets
        // before it.
        if (countOf(index) < items.end) index.resize(items.end);
        for (int item = items.begin; item < items.end; ++item) {
            if (index[item].empty()) index[item].begin = set->index();
            index[item].end = set->index() + 1;
        }
    }
    return index;
}

// Percentages are shares of the magnitudes: -30 and 70 add up to 100 there, but to 40 with the
// other methods.
double LayerImpl::getAccValue(IndexRange sets, int item) const {
    double sum = 0;
    forEachValue(sets, item,
                 [&](int, double value) { sum += combineMethod_ == kPercentage ? std::abs(value) : value; });
    return sum;
}

// One value other than 0 makes the result -1. With no values at all it is 0.
int LayerImpl::countAllZero(IndexRange sets, int item) const {
    int count = 0;
    bool allZero = true;
    forEachValue(sets, item, [&](int, double value) {
        ++count;
        allZero = allZero && value == 0;
    });
    return allZero ? count : -1;
}

// ---- Ranges ----

/// A group stands on the axis of its first data set.
bool LayerImpl::isGroupOnAxis(const DataGroup& group, const Axis* axis) const {
    // The test for emptiness must come first: the range of an empty last group begins one past the
    // last data set.
    return !group.dataSets.empty() && dataSet(group.dataSets.begin).getUseYAxis() == axis;
}

bool LayerImpl::yIsPercentage(const Axis* axis) const {
    const auto isOnAxis = [&](const DataGroup& group) { return isGroupOnAxis(group, yAxisOr(axis)); };
    return combineMethod_ == kPercentage && std::any_of(groups_.begin(), groups_.end(), isOnAxis);
}

double LayerImpl::getReducedY(const Axis* axis, Reducer reduce) const {
    axis = yAxisOr(axis);
    if (combineMethod_ == kStack) return reduceStacks(axis, reduce);
    // A plain minimum gets 0 from this, and a plain maximum 100, whatever the values are.
    if (yIsPercentage(axis)) return reduce(0, 100);

    double result = neutralValueOf(reduce);
    for (const auto& set : dataSets_) {
        if (set->getUseYAxis() == axis) result = reduceValues(set->values().stored(), reduce, result);
    }
    return result;
}

double LayerImpl::reduceStacks(const Axis* axis, Reducer reduce) const {
    std::vector<IndexRange> stacks;
    for (const DataGroup& group : groups_) {
        if (isGroupOnAxis(group, axis)) stacks.push_back(group.dataSets);
    }

    const double neutral = neutralValueOf(reduce);
    double result = neutral;
    for (int item = 0; item < dataLength_ && !stacks.empty(); ++item) {
        for (const IndexRange stack : stacks) {
            double positiveSum = 0;
            double negativeSum = 0;
            // Single values count as well as the sums. For 3, -2 and 4 the sums are 7 and -2, so a
            // maximum ends at 7 and a minimum at -2.
            forEachValue(stack, item, [&](int, double value) {
                result = reduce(result, value);
                (value >= 0 ? positiveSum : negativeSum) += value;
            });
            // A stack without values counts as 0 once there has been any value.
            if (result == neutral) continue;
            // The sign of the result picks the sum. For -2 and -3 the positive sum is 0 only
            // because nothing was added to it, and a maximum must stay at -2.
            if (result > 0) result = reduce(result, positiveSum);
            if (result < 0) result = reduce(result, negativeSum);
        }
    }
    return result;
}

}  // namespace plotwerk
