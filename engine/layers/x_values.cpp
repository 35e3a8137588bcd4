/*
 * Derives x values and their extremes from whichever source is set, and finds nearest items by
 * binary search in an index that is sorted once.
 */
#include "layers/x_values.h"

#include <algorithm>
#include <utility>

#include "base/numeric.h"

namespace plotwerk {

void XValues::setList(DoubleArray values) {
    list_ = copyValues(values);
    // Each setter drops the other source, so an empty list falls back to the indexes, not to an
    // earlier range.
    first_ = last_ = kNoValue;
}

void XValues::setRange(double first, double last) {
    list_.clear();
    first_ = finiteOrNoValue(first);
    last_ = finiteOrNoValue(last);
}

double XValues::withinRange(int item, int itemCount) const {
    if (itemCount == 1 && item != 0) return kNoValue;
    // A single item takes the middle, which also avoids dividing by zero. Five items from 0 to 10
    // are 2.5 apart.
    const double x = itemCount == 1 ? (first_ + last_) / 2 : first_ + (last_ - first_) * item / (itemCount - 1);
    return nanAsNoValue(x);
}

double XValues::reduced(Reducer reduce, int itemCount) const {
    if (hasList()) return reduceValues(list_, reduce, neutralValueOf(reduce));
    if (hasRange()) return reduce(first_, last_);
    return itemCount > 0 ? reduce(0, itemCount - 1) : neutralValueOf(reduce);
}

NearestItemFinder::NearestItemFinder(std::vector<double> coordinates) : coordinates_(std::move(coordinates)) {
    for (int item = 0; item < countOf(coordinates_); ++item) {
        // A NaN would break the strict ordering that the sort and the binary search depend on.
        if (!isNoValue(coordinates_[item]) && !std::isnan(coordinates_[item])) shownItems_.push_back(item);
    }
    std::stable_sort(shownItems_.begin(), shownItems_.end(),
                     [this](int a, int b) { return coordinates_[a] < coordinates_[b]; });
}

int NearestItemFinder::find(double coordinate) const {
    if (shownItems_.empty()) return countOf(coordinates_) - 1;
    const auto next = std::partition_point(shownItems_.begin(), shownItems_.end(),
                                           [&](int item) { return coordinates_[item] < coordinate; });
    if (next == shownItems_.end()) return shownItems_.back();
    if (next == shownItems_.begin()) return *next;
    const int previous = next[-1];
    // A tie goes to the lower coordinate: 15 between 10 and 20 finds the item at 10.
    return coordinate - coordinates_[previous] <= coordinates_[*next] - coordinate ? previous : *next;
}

}  // namespace plotwerk
