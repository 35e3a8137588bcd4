#pragma once

#include <vector>

#include "layers/data_values.h"

namespace plotwerk {

/// The x values of a layer's items: a list, an evenly divided range, or else the items' indexes.
class XValues {
public:
    void setList(DoubleArray values);
    void setRange(double first, double last);

    bool hasList() const { return !list_.empty(); }
    bool hasRange() const { return !isNoValue(first_) && !isNoValue(last_); }
    DoubleArray list() const { return list_; }
    double rangeFirst() const { return first_; }
    double rangeLast() const { return last_; }

    /// The x value of one of `itemCount` items. A list ends in `kNoValue`; a range and the indexes go on.
    double at(int item, int itemCount) const {
        if (hasList()) return list().valueOr(item, kNoValue);
        return hasRange() ? withinRange(item, itemCount) : item;
    }

    double reduced(Reducer reduce, int itemCount) const;

private:
    double withinRange(int item, int itemCount) const;

    std::vector<double> list_;
    double first_ = kNoValue;
    double last_ = kNoValue;
};

/// Finds the item nearest to a pixel coordinate in logarithmic time.
class NearestItemFinder {
public:
    NearestItemFinder() = default;
    /// The coordinate of each item, `kNoValue` for one that is not shown.
    explicit NearestItemFinder(std::vector<double> coordinates);

    bool empty() const { return coordinates_.empty(); }
    /// The lower of two that are equally near; the last item if none is shown, and -1 if there is none.
    int find(double coordinate) const;

private:
    std::vector<double> coordinates_;
    std::vector<int> shownItems_;  ///< Sorted by coordinate.
};

}  // namespace plotwerk
